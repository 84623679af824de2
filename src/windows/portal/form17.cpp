#include "windows/portal/form17.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "leaguedata/playerdb_files.h"
#include "platform/ftp.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/textvalue.h"
#include "platform/unzip.h"
#include "server/buildcheck.h"
#include "windows/portal/form17_controls.h"

namespace fs = std::filesystem;

const UpdateModule updateModule[7] = {
    {"", "", ""},
    {"v7_dat", "Data Files", "Installing database update ..."},
    {"v7_pho", "Player Photos", "Installing player photo update ..."},
    {"v7_xgr", "Graphics", "Installing graphics update ..."},
    {"v7_log", "Logo Collection", "Installing logo collection update ..."},
    {"v7_skn", "Skin Graphics", "Installing skin graphics update ..."},
    {"v7_app", "Main Engine", ""},
};

namespace {

const char* const kForm = "FORM17";
constexpr int kMainEngine = 6;
// Column widths of the module list, in characters:
// "Module{8}|Description{24}|Current Build{12}|New Build{12}|Status{12}".
constexpr int kColumnWidths[5] = {8, 24, 12, 12, 12};

// The window's module list; the list control shows it row by row.
std::vector<Form17Row> gRows;

int id(Form17 c) { return static_cast<int>(c); }

std::string buildText(double build)
{
    std::string t = singleDigits(static_cast<float>(build));
    return t.empty() ? "0" : t;
}

std::string rowText(const Form17Row& row)
{
    std::string line;
    for (int c = 0; c < 5; ++c) {
        std::string cell = " " + row[static_cast<size_t>(c)];
        if (c < 4 && static_cast<int>(cell.size()) < kColumnWidths[c] + 1)
            cell.resize(static_cast<size_t>(kColumnWidths[c] + 1), ' ');
        line += cell;
    }
    return line;
}

void showRows()
{
    kit::clearItems(kForm, id(Form17::ModuleList));
    for (const Form17Row& row : gRows)
        kit::addItem(kForm, id(Form17::ModuleList), rowText(row));
}

void setStatus(int row, const std::string& status)
{
    if (row < 0 || row >= static_cast<int>(gRows.size()))
        return;
    gRows[static_cast<size_t>(row)][4] = status;
    showRows();
}

void step(const std::string& text) { kit::setText(kForm, id(Form17::StepDetails), text); }

void stopRun(const std::string& text)
{
    step(text);
    kit::enable(kForm, id(Form17::Install), true);
}

// Waits `ms` while the window keeps processing its events.
void pause(int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool outdated(int module) { return moduleOutdated(versionInfo, gServerVersions, module); }

std::string dataFile(const std::string& name) { return nativePath(nb_data_loc + name).string(); }

// The five value files that the data module replaces while the program keeps
// them open.
void closeValueFiles()
{
    for (RecordFile* f : {&gDb2File, &gDb3File, &gSim1File, &gSim2File, &gSim3File})
        f->close();
}

void reopenValueFiles()
{
    struct File {
        RecordFile& file;
        const char* name;
        RecordFile::Access access;
    };
    const File files[] = {{gDb2File, "dat\\db2_struct.db", RecordFile::Access::ReadWrite},
                          {gDb3File, "dat\\db3_struct.db", RecordFile::Access::ReadWrite},
                          {gSim1File, "dat\\simpit1.db", RecordFile::Access::ReadWrite},
                          {gSim2File, "dat\\simpit2.db", RecordFile::Access::Read},
                          {gSim3File, "dat\\simbat1.db", RecordFile::Access::Read}};
    for (const File& f : files)
        f.file.open(dataFilePath(f.name), f.access);
}

// Unpacks the module's archive into its folder and records its new build
// and completion flag, as the module's installer did. True when the key
// store then shows the server's build with the flag set.
bool installModule(int module, const std::string& archive)
{
    const std::string key = updateModule[module].key;
    regWriteString(HKEY_LOCAL_MACHINE, kProgramRegistryKey, key + "_done", "0");
    const std::string folder = moduleFolder(module);
    if (folder.empty() || !zipEntriesSafe(archive, folder))
        return false;
    if (unzipToFolder(archive, folder) < 1)
        return false;
    const double build = serverBuild(gServerVersions, module);
    regWriteString(HKEY_LOCAL_MACHINE, kProgramRegistryKey, key, buildText(build));
    regWriteString(HKEY_LOCAL_MACHINE, kProgramRegistryKey, key + "_done", "1");
    // the same test that waited for an installer's handshake
    return valText(regReadString(HKEY_LOCAL_MACHINE, kProgramRegistryKey, key + "_done")) == 1 &&
           valText(regReadString(HKEY_LOCAL_MACHINE, kProgramRegistryKey, key)) >= build;
}

void installFtpHooks()
{
    gFtpWindowHooks.setProgress = [](const std::string& form, int control, int position) {
        kit::setProgress(form, control, position);
    };
    gFtpWindowHooks.doEvents = [] { kit::doEvents(); };
}

} // namespace

UpdateServerAccount updateServerAccount()
{
    UpdateServerAccount a;
    a.host = programSetting(kSetUpdateHost);
    a.user = programSetting(kSetUpdateUser);
    a.password = programSetting(kSetUpdatePassword);
    a.folder = programSetting(kSetUpdateFolder);
    registerSecret(a.password);
    return a;
}

std::string moduleFolder(int module)
{
    switch (module) {
    case 1:
    case 2: return nativePath(nb_data_loc + "dat\\").string();
    case 3: return nativePath(nb_prog_loc + "xgr\\").string();
    case 4: return nativePath(nb_prog_loc + "log\\").string();
    case 5: return nativePath(nb_prog_loc + "skn\\").string();
    default: return "";
    }
}

std::vector<Form17Row> form17Rows() { return gRows; }

void FORM17_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Halcyra Sim Dozidevo - Required Update", 0, 0, 95, 25, "CMR", parent);
}

void FORM17_Design()
{
    using kit::ControlKind;
    // The picture of the window sits in a frame the width of the window.
    kit::controlCreate(kForm, id(Form17::Picture), ControlKind::Label, "", 0, 0, 95, 4);
    kit::controlCreate(kForm, id(Form17::Notice), ControlKind::Label,
                       "A new build is required for your version of HLX. You must complete this update to continue.",
                       2, 4.5, 91, 2);
    kit::controlCreate(kForm, id(Form17::ModuleList), ControlKind::ListBox, "", 2, 6.5, 91, 7);
    kit::controlCreate(kForm, id(Form17::OverallLabel), ControlKind::Label, "Overall Progress", 2, 14, 20, 1);
    kit::controlCreate(kForm, id(Form17::Progress), ControlKind::ProgressBar, "", 2, 15, 91, 1.25);
    kit::setProgressRange(kForm, id(Form17::Progress), 1, 100);
    kit::controlCreate(kForm, id(Form17::StepLabel), ControlKind::Label, "Current Step:", 2, 16.75, 14, 1);
    kit::controlCreate(kForm, id(Form17::StepDetails), ControlKind::Label, "", 16, 16.75, 77, 1);
    kit::controlCreate(kForm, id(Form17::CurrentBuild), ControlKind::Label, "Current Build: ", 2, 18.25, 60, 1);
    kit::controlCreate(kForm, id(Form17::Warning), ControlKind::Label,
                       "  Please do not close this window or turn off your computer.|  Your software may restart "
                       "automatically after the update.",
                       2, 20, 62, 3);
    kit::controlCreate(kForm, id(Form17::Install), ControlKind::Button, "INSTALL UPDATES", 70, 20.5, 23, 2);
    Form17_ModuleListFill();
}

void FORM17_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form17>(cid)) {
    case Form17::ModuleList: Form17_ListEvents(cid, cmsg, cval, cancel); break;
    case Form17::Install: Form17_InstallUpdates(cid, cmsg, cval, cancel); break;
    default: Form17_FormEvents(cid, cmsg, cval, cancel); break;
    }
}

void Form17_FormEvents(int& cid, int& cmsg, int&, int&)
{
    if (cid != 0)
        return;
    if (cmsg == kit::EvShown) {
        Form17_ModuleListFill();
    } else if (cmsg == kit::EvStarted) {
        kit::setText(kForm, id(Form17::CurrentBuild), "Current Build: " + versionInfo);
        step("Required updates are ready to install.");
    }
}

void Form17_ListEvents(int&, int&, int&, int&) {}

void Form17_ModuleListFill()
{
    gRows.clear();
    for (int k = 1; k <= kModuleCount; ++k) {
        if (!outdated(k))
            continue;
        gRows.push_back({updateModule[k].key, updateModule[k].description,
                         buildText(installedBuild(versionInfo, k)), buildText(serverBuild(gServerVersions, k)),
                         "Required"});
    }
    showRows();
}

void Form17_InstallUpdates(int&, int& cmsg, int&, int&)
{
    if (cmsg != kit::EvClick)
        return;
    kit::enable(kForm, id(Form17::Install), false);
    installFtpHooks();
    const UpdateServerAccount account = updateServerAccount();

    // Download phase: one connection per module. The main engine is not
    // fetched: it is never installed by the program itself.
    int row = -1;
    for (int k = 1; k <= kModuleCount; ++k) {
        if (!outdated(k))
            continue;
        ++row;
        if (k == kMainEngine)
            continue;
        const std::string file = std::string(updateModule[k].key) + ".zip";
        setStatus(row, "Downloading");
        step("Downloading " + file + " ...");
        kit::doEvents();
        int conn = ftpConnect(account.host, account.user, account.password);
        if (ftpChangeDir(conn, account.folder) != 1) {
            ftpQuit(conn);
            setStatus(row, "Download Failed");
            stopRun("Couldn't connect to the software update folder. Try again later.");
            return;
        }
        if (ftpGetFile(conn, 1, account.host, file, dataFile(file), "Form17", id(Form17::Progress)) != 1) {
            ftpQuit(conn);
            setStatus(row, "Download Failed");
            stopRun("Couldn't download " + file + ". Try again later.");
            return;
        }
        setStatus(row, "Downloaded");
        ftpQuit(conn);
    }

    // Install phase: modules 1 to 5.
    row = -1;
    for (int k = 1; k < kMainEngine; ++k) {
        if (!outdated(k))
            continue;
        ++row;
        const std::string file = std::string(updateModule[k].key) + ".zip";
        const std::string archive = dataFile(file);
        if (!fs::exists(archive)) {
            setStatus(row, "Missing File");
            stopRun("Required update file " + file + " is missing.");
            return;
        }
        step(updateModule[k].installing);
        if (k == 1)
            closeValueFiles();
        setStatus(row, "Installing");
        kit::doEvents();
        const bool ok = installModule(k, archive);
        if (k == 1)
            reopenValueFiles();
        if (!ok) {
            setStatus(row, "Failed");
            stopRun("The " + std::string(updateModule[k].key) + " update did not complete correctly.");
            return;
        }
        std::error_code ec;
        fs::remove(archive, ec);
        gRows[static_cast<size_t>(row)][2] = buildText(serverBuild(gServerVersions, k));
        setStatus(row, "Installed");
    }

    versionInfo = readVersionInfo();
    kit::setText(kForm, id(Form17::CurrentBuild), "Current Build: " + versionInfo);

    if (outdated(kMainEngine)) {
        setStatus(static_cast<int>(gRows.size()) - 1, "New Version Required");
        const std::string text =
            "Updates are installed. A new version of HLX must be installed to complete the main engine update.";
        step(text);
        gRestartForUpdate = 1;
        kit::doEvents();
        kit::msgBox(kForm, "Required Update", text + "{i}", "");
        pause(1000);
        kit::formClose(kForm);
        return;
    }
    step("All required updates were installed successfully.");
    gSoftwareUpToDate = 0;
    kit::doEvents();
    pause(750);
    kit::formClose(kForm);
}

void registerForm17() { registerWindow("FORM17", FORM17_Design, FORM17_Events, FORM17_Display); }
