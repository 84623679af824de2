// The launcher FORM1 offscreen: its league selector over real league folders,
// the buttons following the launcher's access state, the account panel, the
// main window refused without a league, the loading stage's first-run and
// update outcomes, the leftovers removed when it opens, and the shut-down
// with worker threads that end in time or do not.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/module_links.h"
#include "app/registry_customleague.h"
#include "frame/startup.h"
#include "kit/formstyle.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "server/serverjob.h"
#include "windows/pointerlooks.h"
#include "windows/portal/launcher_window_fixture.h"
#include "support/wait.h"

extern char** environ;

namespace {

using hlxtest::LauncherWindow;
namespace fs = std::filesystem;

const char* const kKey = "SOFTWARE\\Halcyra Sim Dozidevo";

std::vector<std::string> selectorItems() { return kLauncherWindow.items(LauncherWindowControl::LeagueSelector); }

TEST_F(LauncherWindow, OpensWithCaptionLayersAndNoAccountPanel)
{
    openLauncher();
    ASSERT_TRUE(kit::formExists("FORM1"));
    EXPECT_EQ(kit::controlText("FORM1", 0), kForm1Caption);
    EXPECT_TRUE(kit::layerVisible("FORM1", kForm1LeagueLayer));
    EXPECT_FALSE(kit::layerVisible("FORM1", kForm1AccountLayer));
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::ManagementHeading), "LEAGUE MANAGEMENT");
    EXPECT_FALSE(kLauncherWindow.enabled(LauncherWindowControl::AdminOverride));
    // no account: the chat-ready flag is set at once and the stage lets the buttons work
    EXPECT_EQ(gChatReady.load(), -1);
    EXPECT_EQ(gLauncherAccess, -1);
    EXPECT_TRUE(actionButtonsEnabled(true));
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::BuildStatus).rfind("Current Build: ", 0), 0u);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// The launcher shows the program's icon when the program folder holds it, and
// opens all the same (without an icon) when it does not.
TEST_F(LauncherWindow, CloseOffersItsWayOutAfterTheShortestTimeOutTheLinkHas)
{
    struct Case {
        int connect, read, write, offer;
    };
    // 0 is no time-out at all; none set: the connect time-out's default
    for (const Case& c : {Case{10, 30, 30, 10}, Case{3600, 3600, 20, 20}, Case{0, 45, 0, 45}, Case{0, 0, 0, 10},
                          Case{7, 0, 3, 3}}) {
        gServerLink.connectTimeoutSeconds = c.connect;
        gServerLink.readTimeoutSeconds = c.read;
        gServerLink.writeTimeoutSeconds = c.write;
        EXPECT_EQ(launcherCloseOfferSeconds(), c.offer) << c.connect << "/" << c.read << "/" << c.write;
    }
}

TEST_F(LauncherWindow, OpensWithTheProgramsIconWhenTheFolderHasIt)
{
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "icon present" : "icon missing");
        const fs::path icon = fs::path(nativePath(nb_prog_loc + "skn\\hlxicon1.png"));
        if (present) {
            fs::create_directories(icon.parent_path());
            fs::copy_file(fs::path(HLX_SOURCE_DIR) / "assets" / "skn" / "hlxicon1.png", icon,
                          fs::copy_options::overwrite_existing);
        }
        openLauncher();
        ASSERT_TRUE(kit::formExists("FORM1"));
        EXPECT_EQ(kit::formHasIcon("FORM1"), present);
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

TEST_F(LauncherWindow, SelectorListsLeagueFoldersOnceWithoutDotsOrReservoir)
{
    for (const char* name : {"Alpha", "Dead Ball Era", "Old.Backup", "Reservoir", "Zeta"})
        league(name);
    std::ofstream(tmp_.path() / "data" / "Leagues" / "notes.txt") << "x";
    openLauncher();
    kLauncherWindow.call(kit::test::postEvent, LauncherWindowControl::LeagueSelector, kit::EvPosted, 0);
    kit::test::waitIdle();
    std::vector<std::string> items = selectorItems();
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "Dead Ball Era", "Zeta"}));
    EXPECT_EQ(gLeagueCount, 3);
    EXPECT_EQ(kLauncherWindow.selected(LauncherWindowControl::LeagueSelector), 0);
}

TEST_F(LauncherWindow, RebuildKeepsTheChosenLeagueOrFallsBack)
{
    for (const char* name : {"Alpha", "Bravo", "Charlie"})
        league(name);
    openLauncher();
    const int sel = kLauncherWindow.id(LauncherWindowControl::LeagueSelector);
    kit::test::postEvent("FORM1", sel, kit::EvPosted, 0);
    kit::test::waitIdle();
    const auto items = selectorItems();
    ASSERT_EQ(items.size(), 3u);

    struct Case {
        const char* what;
        std::string choose;    // the selector's text before the rebuild ("" = emptied)
        std::string alias;     // gLeagueAlias
        std::string removed;   // a league folder removed before the rebuild
        std::string expected;  // the text selected afterwards
    };
    const Case cases[] = {
        {"the chosen league stays chosen", items[2], "", "", items[2]},
        {"an empty selector falls back to the session league", "", items[1], "", items[1]},
        {"a removed league leaves the first item", items[2], "", items[2], ""},
    };
    for (const Case& c : cases) {
        gLeagueAlias = c.alias;
        if (c.choose.empty())
            kit::selectItem("FORM1", sel, -1);
        else
            kit::setText("FORM1", sel, c.choose);
        if (!c.removed.empty())
            fs::remove(tmp_.path() / "data" / "Leagues" / c.removed);
        kit::test::postEvent("FORM1", sel, kit::EvPosted, 0);
        kit::test::waitIdle();
        const std::string want = c.expected.empty() ? kit::itemText("FORM1", sel, 0) : c.expected;
        EXPECT_EQ(kit::controlText("FORM1", sel), want) << c.what;
        if (c.expected.empty()) {
            EXPECT_EQ(kit::selectedIndex("FORM1", sel), 0) << c.what;
        }
    }
}

TEST_F(LauncherWindow, MainWindowWithoutLeagueShowsTheMessageBox)
{
    openLauncher();
    kit::test::scriptAnswer("OK");
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::OpenMainWindow));
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Message!");
    EXPECT_EQ(kit::msgBoxShownText(boxes[0].text),
              "Unfortunately, we can't open the main window until at least one league is installed on your "
              "device. Get started by joining a league or designing a league.");
    EXPECT_EQ(gLeagueDir, "");
}

TEST_F(LauncherWindow, MainWindowButtonSetsTheSessionLeague)
{
    league("Alpha");
    league("Bravo");
    openLauncher();
    kLauncherWindow.call(kit::test::postEvent, LauncherWindowControl::LeagueSelector, kit::EvPosted, 0);
    kit::test::waitIdle();
    kLauncherWindow.setText(LauncherWindowControl::LeagueSelector, "Bravo");
    gChatReady.store(0); // the chat engine has not started: nothing opens yet
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::OpenMainWindow));
    EXPECT_EQ(gLeagueAlias, "Bravo");
    EXPECT_EQ(gLeagueDir, "Leagues\\Bravo\\");
    EXPECT_EQ(lgIndex.value(gTradeScanMode), "Bravo");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(LauncherWindow, CursorRequestsFollowTheInstalledLeagues)
{
    openLauncher();
    struct Case {
        LauncherWindowControl control;
        bool withLeague;
        int cursor;
    };
    const Case cases[] = {
        {LauncherWindowControl::OpenMainWindow, false, 20}, {LauncherWindowControl::LeagueSelector, false, 20}, {LauncherWindowControl::Join, false, 17},
        {LauncherWindowControl::OpenMainWindow, true, 15},  {LauncherWindowControl::LeagueSelector, true, 15},
    };
    for (const Case& c : cases) {
        lgIndex.set(1, c.withLeague ? "Alpha" : "");
        gForm1Cursor = 0;
        const int cancel = kit::test::sendEvent(kLauncherWindow, c.control, kit::EvCursor, 0);
        EXPECT_EQ(cancel, 1) << kLauncherWindow.id(c.control);
        EXPECT_EQ(gForm1Cursor, c.cursor) << kLauncherWindow.id(c.control);
    }
    // with a league installed the join button leaves the cursor to the kit
    lgIndex.set(1, "Alpha");
    EXPECT_EQ(kit::test::sendEvent(kLauncherWindow, LauncherWindowControl::Join, kit::EvCursor, 0), 0);
}

TEST_F(LauncherWindow, PointerEnteringSetsTheProgramsPointer)
{
    hlxtest::ProgramCursors cursors;
    ASSERT_TRUE(cursors.loaded());
    openLauncher();
    struct Case {
        LauncherWindowControl control;
        bool withLeague;
        int customPointers;
        int cursor;
    };
    const Case cases[] = {
        {LauncherWindowControl::OpenMainWindow, false, 1, 20}, {LauncherWindowControl::LeagueSelector, false, 1, 20}, {LauncherWindowControl::Join, false, 1, 17},
        {LauncherWindowControl::OpenMainWindow, true, 1, 15},  {LauncherWindowControl::LeagueSelector, true, 1, 15},  {LauncherWindowControl::Join, true, 1, 0},
        {LauncherWindowControl::OpenMainWindow, true, 0, 0},   {LauncherWindowControl::Join, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kLauncherWindow.id(c.control));
        lgIndex.set(1, c.withLeague ? "Alpha" : "");
        gCustomPointers = c.customPointers;
        EXPECT_EQ(kLauncherWindow.call(hlxtest::cursorOnEntering, c.control), c.cursor);
    }
}

TEST_F(LauncherWindow, PictureButtonsLookPressedWhileHeld)
{
    openLauncher();
    for (LauncherWindowControl b : {LauncherWindowControl::OpenMainWindow, LauncherWindowControl::Join, LauncherWindowControl::Install, LauncherWindowControl::Designer, LauncherWindowControl::Uninstall,
                    LauncherWindowControl::Products, LauncherWindowControl::Exit}) {
        SCOPED_TRACE(kLauncherWindow.id(b));
        EXPECT_TRUE(kLauncherWindow.call(hlxtest::pressedLookFollowsThePointer, b));
    }
    EXPECT_TRUE(kit::formExists("FORM1")) << "letting go outside a button clicks nothing";
}

TEST_F(LauncherWindow, PostedEventsSetTheFiveButtonsFromTheAccessFlag)
{
    openLauncher();
    ASSERT_TRUE(actionButtonsEnabled(true));
    kit::test::postEvent("FORM1", 0, kit::EvPosted, 99); // a packet could not be imported
    kit::test::waitIdle();
    EXPECT_EQ(gLauncherAccess, 0);
    EXPECT_TRUE(actionButtonsEnabled(false));
    kit::test::postEvent("FORM1", 0, kit::EvPosted, 5); // any other value: only the common end
    kit::test::waitIdle();
    EXPECT_TRUE(actionButtonsEnabled(false));
    gLauncherAccess = -1;
    kit::test::postEvent("FORM1", 0, kit::EvPosted, 7);
    kit::test::waitIdle();
    EXPECT_TRUE(actionButtonsEnabled(true));
}

TEST_F(LauncherWindow, PendingRequiredUpdateLeavesTheButtonsDisabled)
{
    gSoftwareUpToDate = 1; // the build check found a newer server build that was not installed
    openLauncher();
    EXPECT_EQ(gLauncherAccess, 0);
    EXPECT_TRUE(actionButtonsEnabled(false));
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::UserName), "");
}

TEST_F(LauncherWindow, RestartForUpdateClosesTheLauncherWithoutRunningAnything)
{
    gRestartForUpdate = 1;
    std::ofstream(tmp_.path() / "data" / "v7_app.exe") << "installer";
    FORM1_Display("");
    // the step that deletes leftovers ran first, so nothing is there to run anyway
    EXPECT_FALSE(fs::exists(tmp_.path() / "data" / "v7_app.exe"));
    ASSERT_TRUE(hlxtest::waitFor([] { return !launcherLinkPending(); }));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_EQ(endProcessCalls_, 0);
}

TEST_F(LauncherWindow, FirstRunWritesTheFlagAndGreetsOnce)
{
    struct Case {
        const char* stored; // nullptr: value missing
        bool welcomed;
    };
    const Case cases[] = {{nullptr, true}, {"0", true}, {"1", false}, {"3", false}};
    for (const Case& c : cases) {
        if (c.stored)
            regWriteString(HKEY_LOCAL_MACHINE, kKey, "firstrun", c.stored);
        else
            regDeleteValue(HKEY_LOCAL_MACHINE, kKey, "firstrun");
        openLauncher();
        EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::WireHeading) == "Welcome to Halcyra Sim Dozidevo!", c.welcomed)
            << (c.stored ? c.stored : "missing");
        EXPECT_EQ(regReadString(HKEY_LOCAL_MACHINE, kKey, "firstrun"), c.welcomed ? "1" : c.stored);
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

TEST_F(LauncherWindow, LeftoversAreDeletedAndThePortalFolderMade)
{
    const fs::path data = tmp_.path() / "data";
    for (const char* f : {"v7_app.exe", "intro.mov", "CLIP.MOV", "keep.mp4", "settings.hlx"})
        std::ofstream(data / f) << "x";
    openLauncher();
    EXPECT_FALSE(fs::exists(data / "v7_app.exe"));
    EXPECT_FALSE(fs::exists(data / "intro.mov"));
    EXPECT_FALSE(fs::exists(data / "CLIP.MOV"));
    EXPECT_TRUE(fs::exists(data / "keep.mp4"));
    EXPECT_TRUE(fs::exists(data / "settings.hlx"));
    EXPECT_TRUE(fs::is_directory(data / "portal"));
}

TEST_F(LauncherWindow, WithoutADataFolderNothingInTheCurrentFolderIsDeleted)
{
    const fs::path here = fs::current_path();
    fs::create_directories(tmp_.path() / "cwd");
    fs::current_path(tmp_.path() / "cwd");
    std::ofstream("intro.mov") << "x";
    std::ofstream("v7_app.exe") << "x";
    nb_data_loc.clear();
    launcherCleanLeftovers();
    EXPECT_EQ(getPortalImage("a.png"), "");
    const bool movKept = fs::exists("intro.mov"), exeKept = fs::exists("v7_app.exe"), noPortal = !fs::exists("portal");
    fs::current_path(here);
    EXPECT_TRUE(movKept);
    EXPECT_TRUE(exeKept);
    EXPECT_TRUE(noPortal);
}

TEST_F(LauncherWindow, LeagueListErrorReplacesTheGreetingEveryTime)
{
    gLeagueListError = "Hosted league availability could not be refreshed. Please restart HLX and try again.";
    openLauncher();
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::StatusText), gLeagueListError);
    kLauncherWindow.setText(LauncherWindowControl::StatusText, "something else");
    kit::test::postEvent("FORM1", 0, kit::EvPosted, 1); // the administrator override runs the stage again
    kit::test::waitIdle();
    EXPECT_EQ(kLauncherWindow.text(LauncherWindowControl::StatusText), gLeagueListError);
}

TEST_F(LauncherWindow, AccountButtonSwitchesPanelsAndBack)
{
    openLauncher();
    const int toggle = kLauncherWindow.id(LauncherWindowControl::AccountToggle);
    ASSERT_TRUE(kit::test::click("FORM1", toggle));
    EXPECT_FALSE(kit::layerVisible("FORM1", kForm1LeagueLayer));
    EXPECT_TRUE(kit::layerVisible("FORM1", kForm1AccountLayer));
    EXPECT_EQ(kit::controlText("FORM1", toggle), "Go Back");
    ASSERT_TRUE(kit::test::click("FORM1", toggle));
    EXPECT_TRUE(kit::layerVisible("FORM1", kForm1LeagueLayer));
    EXPECT_FALSE(kit::layerVisible("FORM1", kForm1AccountLayer));
    EXPECT_EQ(kit::controlText("FORM1", toggle), "Account");
}

TEST_F(LauncherWindow, ExitButtonClosesTheLauncherAndClosesThePool)
{
    openLauncher();
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_EQ(gDashboardState.load(), 2);
    EXPECT_EQ(gLauncherThreadsLeft, "");
    EXPECT_FALSE(gDb1File.isOpen());
    EXPECT_EQ(endProcessCalls_, 0);
}

// A worker thread of the shut-down's list that runs until the test lets it go.
struct HeldThread {
    std::atomic<bool> release{false};
    std::atomic<bool> running{false};
    std::thread thread;
    void start(int runMs)
    {
        running = true;
        thread = std::thread([this, runMs] {
            for (int i = 0; !release && (runMs < 0 || i < runMs / 5); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            running = false;
        });
    }
    ~HeldThread()
    {
        release = true;
        if (thread.joinable())
            thread.join();
    }
};

TEST_F(LauncherWindow, ShutDownWaitsForAThreadThatEndsInTime)
{
    openLauncher();
    HeldThread t;
    t.start(-1);
    // the thread ends once the shut-down has begun waiting for it
    launcherThreadRegister(2, "gTestThread", [&] {
        t.release = true;
        return t.running.load();
    });
    kit::formClose("FORM1");
    kit::test::waitIdle();
    launcherThreadUnregister("gTestThread");
    EXPECT_FALSE(t.running.load()) << "the shut-down went on before the thread ended";
    EXPECT_EQ(gLauncherThreadsLeft, "");
    EXPECT_EQ(endProcessCalls_, 0);
    EXPECT_FALSE(SQL_DatabaseIsOpen(gDbConnPool[kHotReadSlot]));
}

TEST_F(LauncherWindow, ShutDownGivesUpOnAThreadThatNeverEnds)
{
    openLauncher();
    HeldThread t;
    t.start(-1);
    gLauncherThreadWaitMs = 200;
    launcherThreadRegister(2, "gTestThread", [&] { return t.running.load(); });
    kit::formClose("FORM1");
    kit::test::waitIdle();
    launcherThreadUnregister("gTestThread");
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_TRUE(t.running.load());
    EXPECT_EQ(gLauncherThreadsLeft, "gTestThread ");
    EXPECT_EQ(endProcessCalls_, 1) << "the process is to end at once, with the thread";
}

TEST_F(LauncherWindow, ShutDownGivesUpOnAServerJobThatNeverEnds)
{
    openLauncher();
    // a job held as one waiting on a server that stopped answering
    auto release = std::make_shared<std::atomic<bool>>(false);
    startServerJob([release] {
        while (!release->load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    gLauncherThreadWaitMs = 200;
    kit::formClose("FORM1");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM1"));
    EXPECT_EQ(gLauncherThreadsLeft, "server jobs ");
    EXPECT_EQ(endProcessCalls_, 1) << "the process is to end at once, with the job";
    release->store(true);
    joinServerJobs();
}

// Run by the test below in a process of its own: the launcher closes while a
// thread never ends, and the shut-down ends the process through the service
// start-up fills.
TEST_F(LauncherWindow, ChildProcessOfTheStuckThreadCase)
{
    if (!std::getenv("HLX_LAUNCHER_CHILD"))
        GTEST_SKIP() << "run only as the child of ShutDownWithAStuckThreadEndsTheProcess";
    installModuleServices();
    openLauncher();
    static HeldThread t; // never released: only the end of the process ends it
    t.start(-1);
    gLauncherThreadWaitMs = 200;
    launcherThreadRegister(2, "gTestThread", [] { return t.running.load(); });
    std::ofstream(std::getenv("HLX_LAUNCHER_CHILD")) << "closing";
    kit::formClose("FORM1");
    kit::test::waitIdle();
    ADD_FAILURE() << "the process did not end";
}

TEST(LauncherProcess, ShutDownWithAStuckThreadEndsTheProcess)
{
    hlxtest::TempDir tmp;
    const std::string marker = (tmp.path() / "marker").string();
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TMPDIR=", 0) != 0)
            env.emplace_back(*e);
    env.push_back("HLX_LAUNCHER_CHILD=" + marker);
    // the child ends without its destructors: its temp folders are made in
    // this test's own, which goes at the end
    env.push_back("TMPDIR=" + tmp.path().string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=LauncherWindow.ChildProcessOfTheStuckThreadCase";
    char* argv[] = {self.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), &fa, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    const bool ended = hlxtest::waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; },
                                        std::chrono::minutes(1), hlxtest::Pump::None, std::chrono::milliseconds(20));
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended) << "the client process did not end";
    EXPECT_TRUE(fs::exists(marker)) << "the child did not reach the shut-down";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Once the designer is registered, the launcher's Designer button opens it
// under the launcher, with no "Design a League" box.
TEST_F(LauncherWindow, DesignerButtonOpensTheDesigner)
{
    const ModuleServices saved = moduleServices();
    registerCustomLeagueWindows();
    routeLauncherWindows({"FORM30"});
    installModuleServices();
    // an empty player database and a historical team table without teams
    fs::create_directories(fs::path(nativePath(nb_data_loc + "dat")));
    std::ofstream(nativePath(nb_data_loc + "dat\\db1_struct.db"));
    std::ofstream(nativePath(nb_data_loc + "Teams.csv")) << "yearID,lgID\n";
    openLauncher();
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Designer));
    kit::test::waitIdle();
    EXPECT_TRUE(kit::formExists("FORM30"));
    EXPECT_EQ(kit::formParent("FORM30"), "Form1");
    for (const kit::test::RecordedBox& box : kit::test::takeRecordedBoxes())
        EXPECT_NE(box.title, "Design a League");
    kit::formClose("FORM30");
    kit::test::waitIdle();
    moduleServices() = saved;
}

} // namespace
