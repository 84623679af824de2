// Program start-up: the kit's start callback and the start-up sequence.
#include "app/startup.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "app/fontsetup.h"
#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/glossary.h"
#include "frame/instance.h"
#include "frame/message.h"
#include "frame/random.h"
#include "frame/settings.h"
#include "frame/skins.h"
#include "frame/tables.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/units.h"
#include "platform/strings.h"
#include "platform/atomic_write.h"
#include "platform/desktop.h"
#include "platform/ftp.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textvalue.h"
#include "server/packetimport.h"
#include "server/serverlink.h"
#include "ui/palette.h"
#include "ui/places.h"
#include "ui/statusimages.h"
#include "windows/portal/launcher_window_controls.h"

StartupLinks gStartupLinks;

namespace {

constexpr const char* kInstance = "Halcyra Sim Dozidevo Launcher";
const std::string kDataFolderKey = std::string(kProgramKey) + "\\nb_data_loc";
const std::string kProgramFolderKey = std::string(kProgramKey) + "\\nb_prog_loc";

// Row 1 of the update-server table, from the program's settings. Nothing is
// copied into the key store: the update window reads the same settings.
void updateServerFill()
{
    gUpdateFtpHost.dim(ArrayBounds{1, 1});
    gUpdateFtpUser.dim(ArrayBounds{1, 1});
    gUpdateFtpPassword.dim(ArrayBounds{1, 1});
    gUpdateFtpHost.set(1, programSetting(kSetUpdateHost));
    gUpdateFolder = programSetting(kSetUpdateFolder);
    gUpdateFtpUser.set(1, programSetting(kSetUpdateUser));
    gUpdateFtpPassword.set(1, programSetting(kSetUpdatePassword));
    registerSecret(gUpdateFtpPassword.get(1));
}

// The form limits, the work area below a menu bar of the height given and
// the place limits that follow them.
void screenLimitsSet(int menuBarPx)
{
    int right = 0, bottom = 0;
    desktopWorkAreaEdges(right, bottom);
    ScreenLimits s = screenLimits(right, bottom, menuBarPx);
    gFormMinW = 158;
    gFormMinH = 47;
    gFormMaxW = s.maxW;
    gFormMaxH = s.maxH;
    gWorkAreaW = s.workW;
    gWorkAreaH = s.workH;
    setPlaceLimits(PlaceLimits{gFormMinW, gFormMinH, gWorkAreaW, gWorkAreaH});
}

void identityRead()
{
    nb_data_loc = regReadString(HKEY_CURRENT_USER, kDataFolderKey, "");
    const std::string prog = regReadString(HKEY_LOCAL_MACHINE, kProgramFolderKey, "");
    nb_prog_loc = prog.empty() ? std::string() : normaliseDataFolder(prog);
    const std::string id = regReadString(HKEY_CURRENT_USER, kProgramKey, "accessory_kit");
    gUserId = wholeNumber(id);
    gUserName = regReadString(HKEY_CURRENT_USER, kProgramKey, "username");
    gInstallCode = regReadString(HKEY_CURRENT_USER, kProgramKey, "installCode");
    gUserEmail = regReadString(HKEY_CURRENT_USER, kProgramKey, "email");
    gAdminPhrase = regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "adminpassword");
    registerSecret(gInstallCode);
    registerSecret(gAdminPhrase);
}

} // namespace

ScreenLimits screenLimits(int rightPx, int bottomPx, int menuBarPx)
{
    ScreenLimits s;
    const float w = static_cast<float>(kit::pixelsToColumns(rightPx));
    const float h = static_cast<float>(kit::pixelsToRows(bottomPx));
    s.maxW = w > 260 ? 260 : w;
    s.maxH = h > 72 ? 72 : h;
    s.workW = w;
    s.workH = static_cast<float>(kit::pixelsToRows(bottomPx - menuBarPx));
    return s;
}

int programStartup()
{
    // 1. random numbers
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::srand(static_cast<unsigned>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
    mwcRandom(1);

    // 2. the badge font, the palette and the list bar; the display helpers
    // read and write their settings through the settings store
    defineBadgeFont();
    definePalette();
    listBarRegister(1);
    setUiSettings(&settings);

    // 3. work buffers
    gDesignerBuffer.assign(50, ' ');
    clearServerLinkPool();

    // 4. one copy at a time
    std::memset(gInstanceName, 0, sizeof gInstanceName);
    std::strncpy(gInstanceName, kInstance, sizeof gInstanceName - 1);
    if (instanceGuard(gInstanceName) == 0) {
        kit::msgBoxPlain("Process Already Running", kTextProcessRunning);
        return 0;
    }

    // 6.-8. identity, administrator mode, data folder (the screen, step 5,
    // comes after the arrays)
    identityRead();
    // the league office's password is asked for, never read from a file here
    adminModeApply([] {
        return kit::inputBox("", "Enter the league office's password:", "Administrator Mode", "", true);
    });
    nb_data_loc = normaliseDataFolder(nb_data_loc);
    serverLinkFromSettings();
    // the launcher's driver check, answered beside the rest of the start-up
    askOdbcDriverAhead();
    // the program folder is known: the launcher's pictures are decoded while the rest is read
    if (gStartupLinks.prefetchLauncherPictures)
        gStartupLinks.prefetchLauncherPictures();

    // 9. fonts: the program's faces are installed on a helper thread while
    // the steps below run (it waits for the font database, which the kit
    // reads beside them); nothing draws text until it has ended. The faces it
    // found reach gFontCheck on the GUI thread once it has ended.
    std::string fontCheck;
    std::thread fontsInstalling([&fontCheck] {
        // one listing of the font database for the check and the six faces
        const std::vector<std::string> faces = installedFontFaces();
        fontCheck = fontFaceText(faces);
        programFontsInstall(fontCheck, faces);
    });
    struct FontsInstalled {
        std::thread& t;
        std::string& found;
        void wait()
        {
            if (t.joinable()) {
                t.join();
                gFontCheck = found;
            }
            applyFontFaceAliases(); // the faces' names, given here on the GUI thread
        }
        ~FontsInstalled() { wait(); }
    } fontsInstalled{fontsInstalling, fontCheck};

    // 10. the data folder must be known
    if (nb_data_loc == "\\") {
        fontsInstalled.wait();
        kit::msgBox("Form1", "Registry Alert!!!", kTextRegistryAlert, "OK");
        return 0;
    }

    // temporary files that a write cut short by a crash left in the league
    // folders, and the staging folders of imports cut short; none that a
    // running writer or import holds. The league folders are walked on a
    // helper beside the steps below, and the start-up ends with it.
    std::thread leftoversRemoving([leagues = nativePath(nb_data_loc + "Leagues")] {
        removeLeftoverTemporaries(leagues);
        removeLeftoverImportStaging(leagues);
    });
    struct LeftoversRemoved {
        std::thread& t;
        ~LeftoversRemoved()
        {
            if (t.joinable())
                t.join();
        }
    } leftoversRemoved{leftoversRemoving};

    // 11.-13. global arrays, program-wide tables, selection state
    if (gStartupLinks.allocateGlobalArrays)
        gStartupLinks.allocateGlobalArrays();
    if (gStartupLinks.rivalryGroupsFill)
        gStartupLinks.rivalryGroupsFill();
    programTablesFill();
    gSelPitcherSlot = 0;
    gSelBatterSlot = 0;
    gSelPickRow = 1;
    gDraftListMode = 1;
    gLineupPlanDay = 0;
    gFtpServerIndex = 1;

    // 5. the screen: the window sizes of the default settings follow it, so
    // this comes before any settings are written. The work area's height
    // under the menu bar needs the font database: it is measured once the
    // launcher has been drawn (the launcher has a place of its own); until
    // then the place limits take the whole height.
    screenLimitsSet(0);

    // 14. installed leagues: with none, the program-wide settings start afresh
    const int leagues = gStartupLinks.leagueListing ? gStartupLinks.leagueListing() : 0;
    if (leagues == 0)
        settingsStartAfresh("[INSTALLCODE]", "Not Yet Entered");

    // 15.-19. update server, program-wide settings, list fonts
    updateServerFill();
    settings("", "", "G", 1);
    const std::string s = settings("[DISPOINTER]|[DISIMAGE1]|[DISTOOLTIPSTATE]|[DBSHOWDEPTH]|[LVBORDERSTYLE]|"
                                   "[LVFONT]|[DISHOMEROTATOR]|[DISTRANSITION]|[DISTRANSPEED]",
                                   "", "G", 0);
    gFtpTimeout = 5000;
    gFtpPort = 21;
    gCustomPointers = fieldOfText(s, 1, '|') == "Windows Defaults" ? 0 : 1;
    gTooltipsOff = fieldOfText(s, 3, '|') == "Disabled" ? 1 : 0;
    gAllSeasons = fieldOfText(s, 4, '|') == "All Historical Seasons" ? 1 : 0;
    listFontsDefine(fieldOfText(s, 6, '|'));
    gTransitionDelay = static_cast<int>(wholeNumber(fieldOfText(s, 9, '|')));

    // 20. image list 1, the status pictures of the list views: made once the
    // launcher has been drawn (startupAfterLauncherDrawn); the launcher has no list view
    // 21. notify and cursor events on; the program's pointers 13 to 20
    kit::setEventSwitch(kit::EventSwitch::Notify, 1);
    kit::setEventSwitch(kit::EventSwitch::Cursor, 1);
    // (the pointers are loaded once the launcher has been drawn, startupAfterLauncherDrawn)

    // 23. fonts of the windows
    kit::defineFont(11, "Verdana", 10, "B");
    kit::defineFont(12, "Segoe Script", 10, "B");
    kit::defineFont(13, "Segoe Script", 8, "B");
    kit::defineFont(14, "Arial", 18, "B");

    // 25.-26. glossary, key events
    glossaryBuild();
    kit::setEventSwitch(kit::EventSwitch::Key, 1);

    // 27. the required data files
    const std::string missing = firstMissingRequiredFile();
    if (!missing.empty()) {
        fontsInstalled.wait();
        kit::msgBoxPlain("Missing Files", missingFilesText(nb_data_loc + missing), "OK");
        return 0;
    }

    // 28. the player index and the pool index are read once the launcher
    // has been drawn (startupAfterLauncherDrawn): nothing uses them before
    // its loading stage

    // the end of 9.: the faces are installed before any text is drawn
    fontsInstalled.wait();

    // 29.
    kit::defineColor(201, 32, 46, 31);
    return 1;
}

void EZ_Main(int)
{
    kit::setEventSwitch(kit::EventSwitch::Command, 0);
    kit::setEventSwitch(kit::EventSwitch::Notify, 1);
    kit::setEventSwitch(kit::EventSwitch::Key, 2);
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
    kit::setEventSwitch(kit::EventSwitch::Cursor, 1);

    kit::defineFont(6, "Arial", 10, "V");
    kit::defineFont(7, "Courier New", 10, "F");
    kit::defineFont(8, "Segoe UI", 11, "L+V");
    kit::defineFont(9, "Modern", 10, "V");

    kit::defineSystemColor(32, 4);
    kit::defineSystemColor(33, 5);
    kit::defineSystemColor(34, 15);
    kit::defineSystemColor(35, 24);
    kit::defineColor(36, 46, 46, 46);
    kit::defineColor(37, 238, 240, 239);
    kit::defineColor(38, 117, 0, 0);
    kit::defineColor(39, 73, 95, 65);
    kit::defineColor(40, 68, 68, 68);
    kit::defineColor(41, 62, 106, 158); // a little darker: its text and white text on it read (4.5:1)
    kit::defineColor(42, 143, 163, 177);
    kit::defineColor(43, 77, 95, 102);

    if (programStartup() != 0 && gStartupLinks.openLauncher) {
        gStartupLinks.openLauncher("");
        // in the same turn as the launcher's link check starts, so before its
        // answer is taken; at once when no launcher window was opened
        if (kit::formExists(kLauncherWindow.formName()))
            kit::formWhenDrawn(kLauncherWindow.formName(), startupAfterLauncherDrawn);
        else
            startupAfterLauncherDrawn();
    }
}

void startupAfterLauncherDrawn()
{
    // the work area under the menu bar, now that the fonts have been read
    screenLimitsSet(desktopMenuBarHeight());
    statusImagesBuild();
    programCursorsLoad();
    if (gStartupLinks.atIndexLoad)
        gStartupLinks.atIndexLoad();
    if (gStartupLinks.poolIndexBuild)
        gStartupLinks.poolIndexBuild();
}
