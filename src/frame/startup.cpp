// What start-up leaves for the whole program, and its steps without the kit.
#include "frame/startup.h"
#include "platform/strings.h"

#include <cmath>
#include <filesystem>
#include <thread>

#include "frame/admin.h"
#include "frame/globals.h"
#include "platform/paths.h"
#include "platform/sqlpool.h"
#include "platform/textvalue.h"

char gInstanceName[40] = {};
float gFormMinW = 0, gFormMinH = 0;
float gFormMaxW = 0, gFormMaxH = 0;
float gWorkAreaW = 0, gWorkAreaH = 0;
std::string gFontCheck;
int gCustomPointers = 0;
int gAllSeasons = 0;
int gListFont = 0, gListFontSet = 0;
int gTransitionDelay = 0;
StrArray<1> gUpdateFtpHost, gUpdateFtpUser, gUpdateFtpPassword;
std::string gUpdateFolder;
int gFtpServerIndex = 0;
int gSelPitcherSlot = 0, gSelBatterSlot = 0, gLineupPlanDay = 0, gSelPickRow = 0, gDraftListMode = 0;
int gContractSide = 1;
std::string gDesignerBuffer;

const char* const kRequiredFiles[14] = {
    "dat\\db1_struct.db", "dat\\db2_struct.db",      "dat\\db3_struct.db",  "dat\\simpit1.db",
    "dat\\simpit2.db",    "dat\\simbat1.db",         "dat\\AT_INDEX.DB",    "dat\\ca.pem",
    "dat\\id_structure.db", "dat\\hlxparkconfig.db", "dat\\player_photos.db", "dat\\player_photos_index.db",
    "dat\\rankings.db",   "dat\\b_structure.db"};

const char* const kTextProcessRunning =
    "A copy of this software is already running. If you don't see evidence of it, "
    "it may mean that a windows thread did not close properly. In that case, (1) reboot your machine "
    "or (2) use Ctl-Alt-Del to open the Windows Task Manager, then end the task named Halcyra Sim Dozidevo (hlx.exe).";

const char* const kTextRegistryAlert =
    "A data directory for this application is missing from the registry. This software "
    "may have been installed by someone without adminsitrative rights. A reinstallation "
    "by a user with administrative rights is needed.";

namespace {

bool fileExists(const std::string& programPath)
{
    std::error_code ec;
    return std::filesystem::exists(nativePath(programPath), ec);
}

} // namespace

long wholeNumber(const std::string& text)
{
    const double v = roundHalfEven(valText(text));
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return 0;
    return static_cast<long>(v);
}

std::string normaliseDataFolder(std::string folder)
{
    folder = replaceAll(folder, "\\\\", "\\");
    // a native folder may end in "/" instead: that separator serves as well
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += "\\";
    return folder;
}

std::string missingFilesText(const std::string& fullPath)
{
    return "The following critical file is missing in this installation: " + fullPath +
           ". Reinstall software or contact " + programSetting(kSetSupportEmail) +
           " for assistance. Application now closing.{!}";
}

std::string firstMissingRequiredFile()
{
    for (const char* f : kRequiredFiles)
        if (!fileExists(nb_data_loc + f))
            return f;
    return "";
}

namespace {

// The driver check asked ahead, on a helper thread of its own: the driver
// manager starts and reads its configuration there, beside the start-up,
// instead of on the GUI thread as the launcher is made.
struct DriverCheckAhead {
    std::thread helper;
    std::string driver; // the driver asked for
    int answer = 0;     // written by the helper, read once it has been joined
    ~DriverCheckAhead()
    {
        if (helper.joinable())
            helper.join();
    }
};
DriverCheckAhead gDriverAhead;

} // namespace

void askOdbcDriverAhead()
{
    if (gDriverAhead.helper.joinable())
        return;
    gDriverAhead.driver = gServerLink.driver;
    gDriverAhead.helper = std::thread([] { gDriverAhead.answer = odbcDriverInstalled(gDriverAhead.driver); });
}

int odbcDriverInstalled()
{
    // the answer asked ahead, when it was asked for the same driver
    if (gDriverAhead.helper.joinable()) {
        gDriverAhead.helper.join();
        if (gDriverAhead.driver == gServerLink.driver)
            return gDriverAhead.answer;
    }
    return odbcDriverInstalled(gServerLink.driver);
}
