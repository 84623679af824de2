// The required-update window FORM17: the outdated modules, their signed
// download on a worker thread and their install.
#include "windows/portal/required_update.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/netsettings.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "leaguedata/playerdb_files.h"
#include "platform/ftp.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/shown_text.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/unzip.h"
#include "platform/updatelist.h"
#include "server/buildcheck.h"
#include "server/threads.h"
#include "ui/pictures.h"
#include "windows/portal/required_update_controls.h"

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

namespace required_update_cpp {
namespace {

using C = RequiredUpdateControl;
const char* const kForm = kRequiredUpdate.formName();
constexpr int kMainEngine = 6;
// The module list's columns, widths in characters.
const char* const kModuleColumns = "Module{8}|Description{24}|Current Build{12}|New Build{12}|Status{12}";

const char* const kUpdateRequiredNotice =
    "A new build is required for your version of HLX. You must complete this update to continue.";
const char* const kUpToDateNotice = "Your software is up to date. No update is required.";

// The window's module list; the list control shows it row by row.
std::vector<Form17Row> gRows;

std::string buildText(double build)
{
    std::string t = singleDigits(static_cast<float>(build));
    return t.empty() ? "0" : t;
}

void showRows()
{
    kRequiredUpdate.call(kit::lvClear, C::ModuleList);
    for (const Form17Row& row : gRows)
        kRequiredUpdate.call(kit::lvAddRow, C::ModuleList, std::vector<std::string>(row.begin(), row.end()));
}

void setStatus(int row, const std::string& status)
{
    if (row < 0 || row >= static_cast<int>(gRows.size()))
        return;
    gRows[static_cast<size_t>(row)][4] = status;
    showRows();
}

void step(const std::string& text) { kRequiredUpdate.setText(C::StepDetails, text); }

void stopRun(const std::string& text)
{
    step(text);
    kRequiredUpdate.enable(C::Install, true);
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

// Why an install of a module's archive stopped, for the owner.
std::string installFailure(const UnzipReport& r)
{
    const std::string entry = shownName(r.entry);
    switch (r.fault) {
    case UnzipFault::CannotOpen: return "its file is not a readable zip archive";
    case UnzipFault::UnsafeEntry: return "its entry " + entry + " would be written outside the program's folders";
    case UnzipFault::DamagedEntry: return "its entry " + entry + " is damaged";
    case UnzipFault::ClashingEntry:
    case UnzipFault::PlaceRefused: return "its entry " + entry + " has the name of a folder";
    case UnzipFault::DiskFull: return "the disk filled while " + entry + " was written";
    case UnzipFault::WriteFailed: return entry + " could not be written";
    case UnzipFault::TooManyEntries:
    case UnzipFault::EntryTooLarge:
    case UnzipFault::ArchiveTooLarge: return "it is larger than an update may be";
    case UnzipFault::None: break;
    }
    return "it holds no files";
}

// Unpacks the module's archive over its folder, all or nothing
// (platform/unzip.h: every file written and checked beside the old ones,
// then swapped in), and only then records the module's new build and its
// completion flag, as the module's installer did. "" when the key store
// then shows the server's build with the flag set; else why not, for the
// owner, and whether the program's files are still as they were.
std::string installModule(int module, const std::string& archive, const std::string& sha256)
{
    const std::string key = updateModule[module].key;
    const std::string folder = moduleFolder(module);
    const std::string untouched = ". Nothing of it was installed: the program's files are as they were.";
    // the archive is still the one that passed the signed list
    if (folder.empty() || sha256.empty() || fileSha256(archive) != sha256)
        return "its file changed after it was checked" + untouched;
    const UnzipReport r = unzipInstall(archive, folder);
    if (!r.whole() || r.written + static_cast<int>(r.emptyEntries.size()) == 0)
        return installFailure(r) + untouched;
    const double build = serverBuild(gServerVersions, module);
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, key, buildText(build));
    regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, key + "_done", "1");
    // the same test that waited for an installer's handshake
    if (valText(regReadString(HKEY_LOCAL_MACHINE, kProgramKey, key + "_done")) == 1 &&
        valText(regReadString(HKEY_LOCAL_MACHINE, kProgramKey, key)) >= build)
        return "";
    return "its files were installed, but the new build could not be recorded in the program's settings.";
}

// ---- The download worker ---------------------------------------------------------

// Posted events of the download worker (the kit's posted event, 410, to these
// controls): a new step text or row status, the progress bar's position, and
// the end of the download phase (value 1 when every file arrived and passed
// the signed list).
constexpr C kStepPosted = C::StepDetails;
constexpr C kProgressPosted = C::Progress;
constexpr C kDonePosted = C::Install;

// One module archive to fetch.
struct UpdateJob {
    int row = 0;
    int module = 0;
    std::string file;      // "v7_dat.zip"
    double build = 0;      // the server's build, which the signed list must name
    std::string localPath; // native path in the data folder
    std::string sha256;    // set by the worker once the file passed the list
};

// What a run shares between the GUI thread and the worker: the GUI thread
// fills the first part before the worker starts; the worker writes the
// second under `lock` and posts; the GUI thread reads it when the post arrives.
struct UpdateRun {
    UpdateServerAccount account;
    std::string publicKey;
    std::string listPath, signaturePath;
    std::vector<UpdateJob> jobs;

    std::mutex lock;
    std::vector<std::pair<int, std::string>> statuses; // row, status; not yet shown
    std::string step;
    std::string reason; // why the run stopped, for the diagnostics
};

std::shared_ptr<UpdateRun> gRun;
std::string gFailureReason;
ServerThread gDownloadThread;

void report(UpdateRun& run, int row, const std::string& status, const std::string& step)
{
    {
        std::lock_guard guard(run.lock);
        if (row >= 0)
            run.statuses.emplace_back(row, status);
        if (!step.empty())
            run.step = step;
    }
    kRequiredUpdate.call(kit::post, kStepPosted, kit::EvPosted, 0);
}

// Logs in and changes to the update folder; -1 (the connection already
// closed) when either fails.
int openUpdateFolder(const UpdateServerAccount& account)
{
    int conn = ftpConnect(account.host, account.user, account.password);
    if (ftpChangeDir(conn, account.folder) != 1) {
        ftpQuit(conn);
        return -1;
    }
    return conn;
}

std::string readSmallFile(const std::string& path)
{
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && text.size() < static_cast<size_t>(kUpdateListLimit))
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

// Fetches the signed list of the update folder and checks it; false (the run
// stopped and reported) when it cannot be had or does not pass.
bool fetchSignedList(UpdateRun& run, std::vector<UpdateListEntry>& entries)
{
    const int firstRow = run.jobs.front().row;
    const int conn = openUpdateFolder(run.account);
    if (conn < 0) {
        run.reason = ftpLastFailure();
        report(run, firstRow, "Download Failed", "Couldn't connect to the software update folder. Try again later.");
        return false;
    }
    const TransferLimits limits = gFtpLimits;
    gFtpLimits.maxBytes = kUpdateListLimit;
    const bool fetched = ftpGetFile(conn, 0, run.account.host, kUpdateListName, run.listPath) == 1 &&
                         ftpGetFile(conn, 0, run.account.host, kUpdateSignatureName, run.signaturePath) == 1;
    gFtpLimits = limits;
    ftpQuit(conn);
    const std::string list = readSmallFile(run.listPath), signature = readSmallFile(run.signaturePath);
    std::error_code ec;
    fs::remove(run.listPath, ec);
    fs::remove(run.signaturePath, ec);
    std::string why = fetched ? std::string() : "no signed update list: " + ftpLastFailure();
    if (fetched && readSignedUpdateList(list, signature, run.publicKey, entries, why))
        return true;
    run.reason = why;
    report(run, firstRow, "Refused", "The update could not be verified. Nothing was installed.");
    return false;
}

// The worker: the signed list, then every archive, each checked against the
// list. It never touches a window: it reports through posted events.
int downloadPass(int)
{
    std::shared_ptr<UpdateRun> run = gRun;
    std::vector<UpdateListEntry> entries;
    bool ok = fetchSignedList(*run, entries);
    for (size_t i = 0; ok && i < run->jobs.size(); ++i) {
        UpdateJob& job = run->jobs[i];
        report(*run, job.row, "Downloading", "Downloading " + job.file + " ...");
        const int conn = openUpdateFolder(run->account);
        if (conn < 0) {
            run->reason = ftpLastFailure();
            report(*run, job.row, "Download Failed", "Couldn't connect to the software update folder. Try again later.");
            ok = false;
            break;
        }
        // the bar moves on the GUI thread: the worker posts each position
        FtpProgress progress;
        progress.moved = [](int position) { kRequiredUpdate.call(kit::post, kProgressPosted, kit::EvPosted, position); };
        const int got = ftpGetFile(conn, 1, run->account.host, job.file, job.localPath, progress);
        if (got != 1) {
            run->reason = ftpLastFailure();
            ftpQuit(conn);
            report(*run, job.row, "Download Failed", "Couldn't download " + job.file + ". Try again later.");
            ok = false;
            break;
        }
        ftpQuit(conn);
        const UpdateListEntry* entry = findUpdateEntry(entries, job.file);
        const std::string hash = fileSha256(job.localPath);
        if (!entry || valText(entry->build) != job.build || hash.empty() || hash != entry->sha256) {
            run->reason = !entry ? job.file + " is not on the signed update list"
                                 : (valText(entry->build) != job.build ? job.file + " is not of the published build"
                                                                       : job.file + " differs from the signed update list");
            report(*run, job.row, "Refused", "The update file " + job.file + " failed its check and was not installed.");
            ok = false;
            break;
        }
        job.sha256 = hash;
        report(*run, job.row, "Downloaded", "");
    }
    if (!ok) {
        // nothing of a run that did not pass stays behind
        std::error_code ec;
        for (const UpdateJob& job : run->jobs)
            fs::remove(job.localPath, ec);
    }
    kRequiredUpdate.call(kit::post, kDonePosted, kit::EvPosted, ok ? 1 : 0);
    return ok ? 1 : 0;
}

// The GUI thread's side of a worker's post: the statuses and step it reported.
void showReported()
{
    if (!gRun)
        return;
    std::vector<std::pair<int, std::string>> statuses;
    std::string text;
    {
        std::lock_guard guard(gRun->lock);
        statuses.swap(gRun->statuses);
        text = gRun->step;
    }
    for (const auto& [row, status] : statuses)
        setStatus(row, status);
    if (!text.empty())
        step(text);
}

void installPhase();
void Form17_FormEvents(int& cid, int& cmsg, int& cval, int& cancel);
void Form17_ListEvents(int& cid, int& cmsg, int& cval, int& cancel);
void Form17_InstallUpdates(int& cid, int& cmsg, int& cval, int& cancel);
void Form17_ModuleListFill();

} // namespace
} // namespace required_update_cpp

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

std::vector<Form17Row> form17Rows()
{
    using namespace required_update_cpp;
    return gRows;
}

std::string form17FailureReason()
{
    using namespace required_update_cpp;
    return gFailureReason;
}

void FORM17_Display(const std::string& parent)
{
    using namespace required_update_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Halcyra Sim Dozidevo - Required Update", 0, 0, 95, 25, "CMR", parent);
}

std::string currentBuildText(const std::string& installed)
{
    using namespace required_update_cpp;
    const auto build = [&](int k) { return buildText(installedBuild(installed, k)); };
    const std::string engine = build(kMainEngine);
    std::string others;
    for (int k = 1; k < kMainEngine; ++k)
        if (build(k) != engine)
            others += (others.empty() ? "" : ", ") + std::string(updateModule[k].description) + " " + build(k);
    return "Current Build: " + engine + (others.empty() ? "" : " (" + others + ")");
}

namespace required_update_cpp {
namespace {

void FORM17_Design()
{
    using kit::ControlKind;
    // the launcher's other windows' colours: light text on the dark ground
    kit::setColors(kForm, 0, 600, 617);
    // The picture of the window, the width of the window.
    kRequiredUpdate.create(C::Picture, ControlKind::Canvas, "", 0, 0, 95, 4);
    kRequiredUpdate.create(C::Notice, ControlKind::Label, kUpdateRequiredNotice, 2, 4.5, 91, 2);
    kRequiredUpdate.create(C::ModuleList, ControlKind::ListView, kModuleColumns, 2, 6.5, 91, 7);
    kRequiredUpdate.create(C::OverallLabel, ControlKind::Label, "Overall Progress", 2, 14, 20, 1);
    kRequiredUpdate.create(C::Progress, ControlKind::ProgressBar, "", 2, 15, 91, 1.25);
    kRequiredUpdate.setProgressRange(C::Progress, 1, 100);
    kRequiredUpdate.create(C::StepLabel, ControlKind::Label, "Current Step:", 2, 16.75, 14, 1);
    kRequiredUpdate.create(C::StepDetails, ControlKind::Label, "", 16, 16.75, 77, 1);
    kRequiredUpdate.create(C::CurrentBuild, ControlKind::Label, "Current Build: ", 2, 18.25, 60, 1);
    // "|" breaks the warning's line
    kRequiredUpdate.create(C::Warning, ControlKind::Label,
                       replaceAll("  Please do not close this window or turn off your computer.|  Your software may "
                                  "restart automatically after the update.",
                                  "|", "\n"),
                       2, 20, 62, 3);
    kRequiredUpdate.create(C::Install, ControlKind::Button, "INSTALL UPDATES", 70, 20.5, 23, 2);
    Form17_ModuleListFill();
}

void FORM17_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C control = static_cast<C>(cid);
    if (cmsg == kit::EvPosted && control == kStepPosted) {
        showReported();
        return;
    }
    if (cmsg == kit::EvPosted && control == kProgressPosted) {
        kRequiredUpdate.setProgress(C::Progress, cval);
        return;
    }
    switch (control) {
    case C::ModuleList: Form17_ListEvents(cid, cmsg, cval, cancel); break;
    case C::Install: Form17_InstallUpdates(cid, cmsg, cval, cancel); break;
    default: Form17_FormEvents(cid, cmsg, cval, cancel); break;
    }
}

void Form17_FormEvents(int& cid, int& cmsg, int&, int&)
{
    if (cid != 0)
        return;
    if (cmsg == kit::EvClose && gDownloadThread.isActive()) {
        // the window goes while a download runs: the worker stops now
        gFtpAbort = true;
        gDownloadThread.join();
        gFtpAbort = false;
    } else if (cmsg == kit::EvShown) {
        Form17_ModuleListFill();
    } else if (cmsg == kit::EvStarted) {
        kRequiredUpdate.call(sizeToCanvas_, C::Picture, nb_prog_loc + "skn\\updates.jpg", 0, "", "",
                             PictureCaption::None);
        kRequiredUpdate.setText(C::CurrentBuild, currentBuildText(versionInfo));
        // the sentences and the button follow the rows of the module table:
        // with none, the window says the software is up to date and offers no install
        bool any = false;
        for (int k = 1; k <= kModuleCount; ++k)
            any = any || outdated(k);
        kRequiredUpdate.setText(C::Notice, any ? kUpdateRequiredNotice : kUpToDateNotice);
        kRequiredUpdate.enable(C::Install, any && !gDownloadThread.isActive());
        step(any ? "Required updates are ready to install." : "");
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

void Form17_InstallUpdates(int&, int& cmsg, int& cval, int&)
{
    if (cmsg == kit::EvPosted) { // the download worker has ended
        gDownloadThread.join(); // its post was its last act
        showReported();
        if (cval == 1) {
            installPhase();
        } else {
            gFailureReason = gRun ? gRun->reason : std::string();
            kRequiredUpdate.enable(C::Install, true);
        }
        return;
    }
    if (cmsg != kit::EvClick || gDownloadThread.isActive())
        return;
    kRequiredUpdate.enable(C::Install, false);
    gFailureReason.clear();

    // Download phase, on a worker: one connection per module. The main
    // engine is not fetched: it is never installed by the program itself.
    auto run = std::make_shared<UpdateRun>();
    run->account = updateServerAccount();
    run->publicKey = updatePublicKey();
    run->listPath = dataFile(kUpdateListName);
    run->signaturePath = dataFile(kUpdateSignatureName);
    int row = -1;
    for (int k = 1; k <= kModuleCount; ++k) {
        if (!outdated(k))
            continue;
        ++row;
        if (k == kMainEngine)
            continue;
        const std::string file = std::string(updateModule[k].key) + ".zip";
        run->jobs.push_back({row, k, file, serverBuild(gServerVersions, k), dataFile(file), ""});
    }
    gRun = run;
    if (run->jobs.empty()) {
        installPhase();
        return;
    }
    gFtpLimits = updateTransferLimits();
    gFtpCaFile = updateCaFile();
    gFtpAbort = false;
    if (!gDownloadThread.start(downloadPass, 0)) {
        stopRun("Couldn't connect to the software update folder. Try again later.");
    }
}

// Install phase: modules 1 to 5, on the GUI thread, from the archives the
// worker fetched and checked.
void installPhase()
{
    int row = -1;
    for (int k = 1; k < kMainEngine; ++k) {
        if (!outdated(k))
            continue;
        ++row;
        const std::string file = std::string(updateModule[k].key) + ".zip";
        const std::string archive = dataFile(file);
        std::string sha256;
        for (const UpdateJob& job : gRun->jobs)
            if (job.module == k)
                sha256 = job.sha256;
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
        const std::string failure = installModule(k, archive, sha256);
        if (k == 1)
            reopenValueFiles();
        if (!failure.empty()) {
            // a refused archive does not stay in the data folder
            std::error_code ec;
            fs::remove(archive, ec);
            setStatus(row, "Failed");
            const std::string text = "The " + std::string(updateModule[k].key) + " update did not complete correctly.";
            stopRun(text);
            gFailureReason = failure;
            kit::msgBox(kForm, "Required Update", text.substr(0, text.size() - 1) + ": " + failure + "{!}", "");
            return;
        }
        std::error_code ec;
        fs::remove(archive, ec);
        gRows[static_cast<size_t>(row)][2] = buildText(serverBuild(gServerVersions, k));
        setStatus(row, "Installed");
    }

    versionInfo = readVersionInfo();
    kRequiredUpdate.setText(C::CurrentBuild, currentBuildText(versionInfo));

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

} // namespace
} // namespace required_update_cpp

WindowRoute requiredUpdateWindow()
{
    using namespace required_update_cpp;
    return {kRequiredUpdate.name(), FORM17_Design, FORM17_Events, FORM17_Display};
}
