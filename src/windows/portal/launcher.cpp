// The launcher window FORM1: its form events (opening, loading stages, keep-alive
// timer, shut-down); its design and buttons are in launcher_window.cpp.
#include "windows/portal/launcher.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "engines/stats/anchors.h"
#include "engines/stats/comparisons.h"
#include "frame/admin.h"
#include "frame/auditlog.h"
#include "ui/canvas.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/language.h"
#include "frame/message.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/module_services.h"
#include "ui/programart.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/richtext.h"
#include "kit/timers.h"
#include "leaguedata/playerdb_files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/customleague.h"
#include "server/chat.h"
#include "server/loginrecord.h"
#include "server/logosync.h"
#include "server/owneridentity.h"
#include "server/sendqueue.h"
#include "server/serverjob.h"
#include "server/serverlink.h"
#include "server/upload.h"
#include "ui/serverreply.h"
#include "windows/community/private_message.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/portal.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/launcher_handlers.h"
#include "windows/portal/required_update.h"
#include "windows/portal/sending_box.h"

int gLauncherAccess = 0;
std::string gLauncherGreeting;
std::string gLeagueListError;
int gTradeScanMode = 0;
ServerThread gLoginMonitorThread;
int gFontGeorgia = 0;
int gFontSegoe = 0;
int gLauncherThreadWaitMs = 2000;
std::string gLauncherThreadsLeft;

namespace launcher_cpp {
namespace {
// Set while a close the owner chose not to wait for ends: no wait of the
// shut-down goes past it.
std::optional<std::chrono::steady_clock::time_point> gShutDownDeadline;
} // namespace
} // namespace launcher_cpp

int launcherCloseOfferSeconds() { return serverLinkTimeOutSeconds(); }

bool waitBounded(const std::function<bool()>& running)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(gLauncherThreadWaitMs);
    if (const auto& end = launcher_cpp::gShutDownDeadline; end && *end < deadline)
        deadline = *end;
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

namespace launcher_cpp {
namespace {
bool gKeepAliveRunning = false; // a keep-alive pass runs on a server job
}
} // namespace launcher_cpp

namespace launcher_cpp {
namespace {

const char* const kForm = kLauncherWindow.formName();

constexpr const char* kTextDriverMissing =
    "We've detected that the ODBC driver required to communicate with the Halcyra Dozidevo database is missing or "
    "not properly installed. "
    "You should reinstall the version bundled with this software. You will need to restart HLX after installation. "
    "Please contact us for "
    "assistance if problems persist. Install the ODBC driver now?{S}";

constexpr const char* kTextMaxSessions =
    "This account already has the maximum number of sessions open.\r\n\r\n"
    "Close HLX on another computer or wait about 2 minutes before restarting the software.{i}";

constexpr const char* kTextUnableToConnect =
    "Halcyra Dozidevo is unable to connect to its online services. "
    "The service may be temporarily unavailable, or there may be a problem with your Internet connection.\r\n\r\n"
    "An active connection is required to use the software. Please check your Internet connection and try again in "
    "a few minutes.{!}";

// ---- The thread list ----------------------------------------------------------------

struct ThreadEntry {
    int position;
    std::string handle;
    std::function<bool()> running;
    bool wait;
};

std::mutex gThreadListLock;
std::vector<ThreadEntry>& threadList()
{
    static std::vector<ThreadEntry>* list = new std::vector<ThreadEntry>{
        {1, "gGetResultsThread", [] { return gGetResultsThread.isActive(); }, true},
        {3, "gLogoSyncThread", [] { return gLogoSyncThread.isActive(); }, true},
        {4, "gTradeScanThread", [] { return gTradeScanThread.isActive(); }, true},
        {8, "gSendChangesThread", [] { return gSendChangesThread.isActive(); }, true},
        {11, "gLoginMonitorThread", [] { return gLoginMonitorThread.isActive(); }, true},
        {12, "gTeamsCsvThread", [] { return gTeamsCsvThread.isActive(); }, true},
    };
    return *list;
}

void openWindow(const std::string& name, const std::string& parent)
{
    if (const WindowRoute* route = findWindowRoute(name); route && route->display)
        route->display(parent);
}

void setButtons()
{
    for (LauncherWindowControl b : {LauncherWindowControl::OpenMainWindow, LauncherWindowControl::Join, LauncherWindowControl::Install, LauncherWindowControl::Designer, LauncherWindowControl::Uninstall})
        kLauncherWindow.enable(b, gLauncherAccess != 0);
}

// The common end of every posted event.
void postedEnd()
{
    setButtons();
    const std::string developer = programSetting("developer_user");
    if (developer.empty() || gUserName != developer) {
        if (kit::formExists(kMainWindow.name())) {
            kMainWindow.show(MainWindowControl::AuditLog, false);
            kMainWindow.show(MainWindowControl::Admin, false);
        }
    }
}

// ---- The opening steps --------------------------------------------------------------

void step86()
{
    // The banners come from the league server, read by a thread of their own
    // on a connection of its own. It starts once the account check has
    // answered (linkChecked): its connection is no part of the launcher's
    // first drawing, whose picture area it fills later, and no part of the
    // sessions that check counts.
    kit::formShow(kForm, true);
    if (!gUserName.empty()) {
        // the chat opens once the launcher stands where it opens (the kit
        // centres it after this step) and has been drawn: it then takes a
        // place that covers none of the launcher's controls
        kit::formWhenDrawn(kForm, [] { openWindow("FORM19", ""); });
    } else {
        gChatReady.store(kTrue);
    }
}

// ---- The league server link ----------------------------------------------------------

// The pool is opened and the account checked on a worker thread that starts
// once the launcher has been drawn, so that the launcher is on the screen
// before the league server answers (or fails to). The check is pending from
// the launcher's showing until its answer. The worker keeps what it found
// here and posts kLinkChecked; the GUI thread then refuses the start or goes
// on loading.
constexpr int kLinkChecked = 2;
// the connection's state in the launcher's status bar
constexpr const char* kLinkConnecting = "Connecting to the league server ...";
constexpr const char* kLinkConnected = "Connected to the league server.";

using LinkResult = ServerLinkCheck;

std::mutex gLinkLock;
LinkResult gLink;             // guarded by gLinkLock
std::atomic<bool> gLinkPending{false};
ServerThread gLinkThread;
// what the worker needs of the GUI thread's globals, copied before it starts
std::string gLinkAccount;
std::string gLinkStoredOwner;
// set when the launcher closes before the answer came: it is dropped then
bool gLinkAbandoned = false;

int linkThread(int)
{
    const LinkResult r =
        openServerLink(gLinkAccount, gLinkStoredOwner, [](int sessions) { return !sessionLimitExceeded(sessions); });
    {
        std::lock_guard<std::mutex> g(gLinkLock);
        gLink = r;
    }
    kit::post(kForm, 0, kit::EvPosted, kLinkChecked);
    return 0;
}

void startLinkCheck()
{
    kLauncherWindow.setText(LauncherWindowControl::StatusBar, kLinkConnecting);
    gLinkAccount = gUserName;
    gLinkStoredOwner = gUserName.empty() ? "" : regReadString(HKEY_CURRENT_USER, kProgramKey, "accessory_kit");
    gLinkAbandoned = false;
    gLinkPending.store(true);
    // the launcher unloaded before it was drawn runs nothing of this
    kit::formWhenDrawn(kForm, [] {
        if (gLinkAbandoned || !kit::formExists(kForm) || !gLinkThread.start(linkThread, 0))
            gLinkPending.store(false);
    });
}

// Refuses the start: the box, no access, the launcher closed.
void refuseStart(const char* title, const std::string& text)
{
    kit::msgBox(kForm, title, text, "OK");
    gLauncherAccess = 0;
    kit::formClose(kForm);
}

// The session limit, the connection and the owner check as the worker found
// them; false when the launcher has been unloaded.
bool accountCheck(const LinkResult& r)
{
    if (gUserName.empty())
        return true;
    // the account could not sign in for what it is: a name no account has, or one the server refused
    if (r.owner.result == OwnerIdentity::NameRefused || r.owner.result == OwnerIdentity::SignInRefused) {
        refuseStart("Account Check", r.owner.message);
        return false;
    }
    if (!r.connected) {
        refuseStart("Unable to Connect", kTextUnableToConnect);
        return false;
    }
    if (sessionLimitExceeded(r.sessions)) {
        refuseStart("Maximum Connections Reached", kTextMaxSessions);
        return false;
    }
    // The league office's account acts for no owner and passes.
    if (r.owner.result == OwnerIdentity::Confirmed) {
        gUserId = r.owner.serverUserId;
        return true;
    }
    if (r.owner.result == OwnerIdentity::Office)
        return true;
    refuseStart("Account Check", r.owner.message);
    return false;
}

void step87()
{
    // 1. the database driver
    if (!odbcDriverInstalled()) {
        const std::string answer = kit::msgBox(kForm, "ODBC DRIVER", kTextDriverMissing, "Yes|No");
        if (answer == "Yes") {
            const std::string installer =
                nativePath(nb_prog_loc + "odbc\\mysql-connector-odbc-8.0.37-win32.msi").string();
            openLink(installer);
            kit::formClose(kForm);
            return;
        }
    }
    // 2. the welcome picture
    kLauncherWindow.call(sizeToCanvas_, LauncherWindowControl::PictureCanvas,
                         launcherPictureFile(kWelcomePicture, kWelcomePictureOurs), 0, "", "",
                         PictureCaption::None);
    // 3. the program's icon
    const std::string icon = programPicture("$HLXICON1");
    kit::formSetIcon(kForm, icon);
    kit::pictureFree(icon);
    // 4. a fixed size
    const kit::Place p = kit::formPlaceOf(kForm);
    kit::formSetMinMax(kForm, p.width, p.height, p.width, p.height);
    // 5. the administrator override
    kLauncherWindow.enable(LauncherWindowControl::AdminOverride, gAdminMode == 1);
    // 6. heading colours
    kLauncherWindow.setColors(LauncherWindowControl::SelectorHeading, 749, -1);
    kLauncherWindow.setColors(LauncherWindowControl::ManagementHeading, 749, -1);
    // 7.-8. the panels and the header
    kLauncherWindow.call(themedPanel, LauncherWindowControl::LeftPanel, 0, -1, PanelDecor::None);
    kLauncherWindow.call(themedPanel, LauncherWindowControl::LowerPanel, 0, -1, PanelDecor::None);
    kLauncherWindow.call(sizeToCanvas_, LauncherWindowControl::HeaderCanvas,
                         launcherPictureFile(kHeaderPicture, kHeaderPictureOurs), 0, "", "",
                         PictureCaption::None);
    // 9. the league server link, off the GUI thread once the window is drawn
    startLinkCheck();
}

void loadingStage1();

// The worker's answer: the start is refused, or the launcher goes on loading.
void linkChecked()
{
    LinkResult r;
    {
        std::lock_guard<std::mutex> g(gLinkLock);
        r = gLink;
    }
    gLinkThread.join();
    if (gLinkAbandoned)
        return;
    const bool goOn = accountCheck(r);
    if (goOn && kit::formExists(kForm)) {
        kLauncherWindow.setText(LauncherWindowControl::StatusBar, r.connected ? kLinkConnected : "");
        portalRotatorStart();
    }
    if (goOn) {
        // The login record borrows a pool slot, so it starts once the pool is
        // filled and the account has been let in.
        if (!gUserName.empty())
            startLoginMonitorThread(gLoginMonitorThread);
        // the graph anchors
        if (LoadAnchorsCSV() == 0)
            kit::msgBox(kForm, "Load Failure",
                        "LoadAnchorsCSV() did not return a successful load. Database Drill-Down Graphs may not "
                        "display correctly.",
                        "OK");
        if (kit::formExists(kForm))
            loadingStage1();
    }
    gLinkPending.store(false);
}

void loadingStage1()
{
    // 1. the six player databases
    if (const int err = openReferenceDatabases(); err != 0) {
        showMessage("Error  " + std::to_string(err) + " trying to open player data structure - Critical Error! ", 0);
        return;
    }
    // 2. comparison data
    populate_comparison_arrays();
    // 3. buttons off, progress reset
    gLauncherAccess = 0;
    kLauncherWindow.setProgressRange(LauncherWindowControl::Progress, 0, 100);
    kLauncherWindow.setProgress(LauncherWindowControl::Progress, 0);
    // 4. the build check
    const std::string check = buildCheck();
    if (!kit::formExists(kForm))
        return;
    const std::string status = check.substr(0, check.find('|'));
    if (versionInfo.empty())
        versionInfo = readVersionInfo(); // the installed builds are known without the server
    std::string build = currentBuildText(versionInfo) + ".";
    if (!status.empty())
        build += " " + status;
    kLauncherWindow.setText(LauncherWindowControl::BuildStatus, build);
    // 5. a new program version is needed: the launcher closes, nothing is run
    if (gRestartForUpdate == 1) {
        kLauncherWindow.call(kit::send, LauncherWindowControl::Exit, kit::EvClick, 1);
        kit::doEvents();
        return;
    }
    // 6. first run
    const std::string firstRun = regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun");
    if (std::atof(firstRun.c_str()) <= 0) {
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun", "1");
        kLauncherWindow.setText(LauncherWindowControl::WireHeading, "Welcome to Halcyra Sim Dozidevo!");
    }
    // 7. no update pending: the account's panel and the buttons
    if (gSoftwareUpToDate != 1) {
        kLauncherWindow.setProgressRange(LauncherWindowControl::Progress, 0, 100);
        kLauncherWindow.setProgress(LauncherWindowControl::Progress, 0);
        if (!gUserName.empty())
            privateMessageShow(gUserId);
        kLauncherWindow.call(kit::send, LauncherWindowControl::LeagueSelector, kit::EvShown, 0);
        kLauncherWindow.setText(LauncherWindowControl::UserName, gUserName);
        gLauncherAccess = kTrue;
    }
    // 8. the greeting, once a run
    if (gLauncherGreeting.empty()) {
        askServer(kForm, [] { return todaysNote(); }, [](const std::string& note) {
            std::string today = replaceAll(note, "|", "\r\n");
            today.erase(std::remove(today.begin(), today.end(), '"'), today.end());
            gLauncherGreeting = setLanguage("Form1", "Text4") + today;
            // the league list's failure, when there is one, stays in view
            if (gLeagueListError.empty())
                kLauncherWindow.setText(LauncherWindowControl::StatusText, gLauncherGreeting);
        });
    }
    // 9. the league list could not be checked
    if (!gLeagueListError.empty()) {
        kLauncherWindow.setText(LauncherWindowControl::StatusText, gLeagueListError);
        kLauncherWindow.setColors(LauncherWindowControl::StatusText, 18, 752);
    }
}

// ---- Shut-down ----------------------------------------------------------------------

// The owner's changes go up before the program ends: an upload under way is
// let finish, and changes still waiting for the open league (closed in the
// manager controls while a pass ran) start one last pass. Each statement of
// the upload gives up after the link's time-outs, and the program never
// leaves a file half sent. Meanwhile the launcher stays on the screen and
// says it is sending, its progress bar following the files still queued, and
// the sending box stands in front of it; once the wait has lasted one of the
// link's time-outs the box offers "Close anyway". True when the owner chose
// it: the pass is let go (its queue kept for the next start).
bool finishUploads()
{
    // the last pass sends as the owner of the league still loaded (the
    // session's league, whose alias its close let go)
    const std::string league = pendingSendLeague();
    if (!gSendChangesThread.isActive() && changesPending() && !league.empty() && gLeagueDir == leagueDirText(league))
        startSendChangesThread();
    if (!gSendChangesThread.isActive())
        return false;
    const std::string sending = league.empty() ? pendingSendLeague() : league;
    const int files = std::max(1, queuedFileCount(sending));
    // the launcher, closing, is still on the screen: out of the task bar too
    if (kit::formMinimised(kForm))
        kit::formMinimise(kForm, false);
    kLauncherWindow.setText(LauncherWindowControl::StatusText, kLauncherSendingText);
    kLauncherWindow.setProgressRange(LauncherWindowControl::Progress, 0, files);
    sendingBoxOpen();
    const auto offerAt = std::chrono::steady_clock::now() + std::chrono::seconds(launcherCloseOfferSeconds());
    bool offered = false, chosen = false;
    for (int pass = 0; gSendChangesThread.isActive(); ++pass) {
        if (pass % 10 == 0) // the queue, a value of the key store, is read every tenth pass
            kLauncherWindow.setProgress(LauncherWindowControl::Progress,
                                        std::clamp(files - queuedFileCount(sending), 0, files));
        if (!offered && std::chrono::steady_clock::now() >= offerAt) {
            offered = true;
            sendingBoxOfferClose(sending);
        }
        kit::doEvents();
        if (sendingBoxCloseChosen()) {
            chosen = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    sendingBoxClose();
    if (chosen) {
        // the pass ends at its next step without touching the queue; the
        // close waits for it no more
        abandonSendPass();
        auditNote("Closed without waiting for the upload: its queue is kept for the next start.");
        kLauncherWindow.setText(LauncherWindowControl::StatusText, "Shutting down ...");
        kit::doEvents();
        return true;
    }
    gSendChangesThread.join();
    kLauncherWindow.setProgress(LauncherWindowControl::Progress, files);
    kLauncherWindow.setText(LauncherWindowControl::StatusText, "Shutting down ...");
    kit::doEvents();
    return false;
}

void shutDown()
{
    kLauncherWindow.setText(LauncherWindowControl::StatusText, "Shutting down ...");
    kit::doEvents();
    for (const char* w : {"Form30", "Form36A", "Form37", "Form36", "Form20"})
        kit::formClose(w);
    gDashboardState.store(2);
    // the owner chose not to wait: the rest of the close ends within one of
    // the link's time-outs, and the upload is left to end with the process
    const bool uploadLetGo = finishUploads();
    if (uploadLetGo)
        gShutDownDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(launcherCloseOfferSeconds());

    // Every worker thread gets a short while to end before the pool closes
    // under it; one that does not end is left to end with the process.
    std::vector<ThreadEntry> list;
    {
        std::lock_guard<std::mutex> g(gThreadListLock);
        list = threadList();
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const ThreadEntry& a, const ThreadEntry& b) { return a.position < b.position; });
    std::string left;
    // the link check's worker uses the pool: it ends before the pool closes
    gLinkAbandoned = true;
    if (!waitBounded([] { return gLinkThread.isActive(); }))
        left += "link check ";
    gLinkPending.store(false);
    bool chatClosed = false;
    auto closeChat = [&] {
        if (chatClosed)
            return;
        chatClosed = true;
        kit::formClose("Form19");
        chatThreadStop();
        if (!waitBounded([] { return chatThreadActive(); }))
            left += "chat poller ";
    };
    for (const ThreadEntry& e : list) {
        if (e.position > 10)
            closeChat();
        if (uploadLetGo && e.handle == "gSendChangesThread") {
            if (e.running())
                left += e.handle + " ";
            continue;
        }
        if (e.wait && !waitBounded(e.running))
            left += e.handle + " ";
    }
    closeChat();
    if (left.empty())
        chatThreadJoinAll();

    portalRotatorPause();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    int rotatorWaitMs = gLauncherThreadWaitMs;
    if (gShutDownDeadline)
        rotatorWaitMs = static_cast<int>(std::clamp<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(*gShutDownDeadline - std::chrono::steady_clock::now())
                .count(),
            0, rotatorWaitMs));
    if (!portalRotatorStop(rotatorWaitMs))
        left += "gPortalThread ";

    // a server job still waiting on a silent server (a keep-alive ping, a
    // read under way) gets the same short while, then is left to end with
    // the process: joined here, it would hold the window for as long as the
    // server stays silent
    if (!waitBounded([] { return serverJobsRunning() > 0; }))
        left += "server jobs ";

    closeReferenceDatabases();
    gLauncherThreadsLeft = left;
    if (left.empty()) {
        joinServerThreads();
        gLinkThread.join();
        gLoginMonitorThread.join();
        gLogoSyncThread.join();
        gGetResultsThread.join();
        closeServerLink();
    }
    for (int* font : {&gFontGeorgia, &gFontSegoe}) {
        if (*font != 0)
            kit::freeFont(*font);
        *font = 0;
    }
    gShutDownDeadline.reset();
    if (const auto& end = moduleServices().endProcess; !left.empty() && moduleReady(end))
        end();
}

} // namespace
} // namespace launcher_cpp

bool sessionLimitExceeded(int sessions) { return sessions > kMaxAccountSessions; }

bool launcherLinkPending()
{
    using namespace launcher_cpp;
    return gLinkPending.load();
}

void launcherThreadRegister(int position, const std::string& handle, std::function<bool()> running, bool wait)
{
    using namespace launcher_cpp;
    std::lock_guard<std::mutex> g(gThreadListLock);
    auto& list = threadList();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const ThreadEntry& e) { return e.handle == handle; }),
               list.end());
    list.push_back({position, handle, std::move(running), wait});
}

void launcherThreadUnregister(const std::string& handle)
{
    using namespace launcher_cpp;
    std::lock_guard<std::mutex> g(gThreadListLock);
    auto& list = threadList();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const ThreadEntry& e) { return e.handle == handle; }),
               list.end());
}

void launcherCleanLeftovers()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (nb_data_loc.empty())
        return; // no data folder known: the current folder is never cleaned
    const fs::path data = nativePath(nb_data_loc);
    fs::remove(data / "v7_app.exe", ec);
    for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() >= 4) {
            const std::string ext = lowerAscii(name.substr(name.size() - 4));
            std::error_code rm;
            if (ext == ".mov" && it->is_regular_file(rm))
                fs::remove(it->path(), rm);
        }
    }
    fs::create_directories(nativePath(nb_data_loc + "portal\\"), ec);
}

std::string launcherPictureFile(const std::string& programRelative, const std::string& ours)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!nb_prog_loc.empty()) {
        const fs::path own = nativePath(nb_prog_loc + programRelative);
        if (fs::is_regular_file(own, ec))
            return own.string();
        const fs::path drawn = nativePath(nb_prog_loc + "launcher\\" + ours);
        if (fs::is_regular_file(drawn, ec))
            return drawn.string();
    }
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    for (int up = 0; up < 6 && !dir.empty(); ++up) {
        for (const char* rel : {"launcher", "assets/launcher"}) {
            const fs::path p = dir / rel / ours;
            if (fs::is_regular_file(p, ec))
                return p.string();
        }
        if (dir == dir.parent_path())
            break;
        dir = dir.parent_path();
    }
#ifdef HLX_SOURCE_ASSETS
    const fs::path p = fs::path(HLX_SOURCE_ASSETS) / "launcher" / ours;
    if (fs::is_regular_file(p, ec))
        return p.string();
#endif
    return "";
}

void FORM1_Start(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace launcher_cpp;
    if (cid != 0)
        return;
    switch (cmsg) {
    case kit::EvCreating: launcherCleanLeftovers(); break;
    case kit::EvStarted: step86(); break;
    case kit::EvShown: step87(); break;
    case kit::EvPosted:
        if (cval == 1)
            loadingStage1();
        else if (cval == kLinkChecked)
            linkChecked();
        else if (cval == 99)
            gLauncherAccess = 0;
        if (kit::formExists(kForm))
            postedEnd();
        break;
    case kit::EvCloseRequest:
        // the launcher's close box: an open session closes first, as its own exit closes it
        if (!launcherCloseSession(0))
            cancel = 1;
        break;
    case kit::EvClose: shutDown(); break;
    default: break;
    }
}

void FORM1_KeepAliveTimer(int& cid, int& cmsg, int& cval, int& cancel)
{
    using namespace launcher_cpp;
    (void)cid;
    (void)cval;
    (void)cancel;
    switch (cmsg) {
    case kit::EvStarted: kLauncherWindow.call(kit::timerStart, LauncherWindowControl::KeepAliveTimer, 10000); break;
    case kit::EvClose: kLauncherWindow.call(kit::timerStop, LauncherWindowControl::KeepAliveTimer); break;
    case kit::EvTimer:
        if (gLinkPending.load())
            break; // the worker is still opening the pool
        // a pass on a server job; a tick while one runs starts none
        if (!gKeepAliveRunning) {
            gKeepAliveRunning = true;
            askServer(std::string(), [] { return keepServerLinkAlive(); }, [](bool) { gKeepAliveRunning = false; });
        }
        break;
    default: break;
    }
}
