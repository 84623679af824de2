// The client end to end on the demo league: the demo made by `datagen demo`,
// its rows loaded into the local league server by `tools/league-server/load`,
// the key store pointed at the demo owner by `hlxctl account`; then the
// program's own start-up opens the launcher, the league is loaded, the result
// getter takes the newer results from the server, a team name request goes
// up through the send queue, and the launcher shuts the program down. The
// real program is also run as its own process until it has signed in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <type_traits>

#include "frame/admin.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "app/launcher_join.h"
#include "app/startup_fixture.h"
#include "app/registry_all.h"
#include "kit/application.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/mdi.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "engines/reports/printables.h"
#include "engines/reports/report_text.h"
#include "engines/stats/calendar.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "platform/registry.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leagueloader.h"
#include "server/logosync.h"
#include "server/resultgetter.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/upload.h"
#include "support/demo_cache.h"
#include "support/demo_on_server.h"
#include "support/program_road.h"
#include "support/leagueserver.h"
#include "server/chat.h"
#include "kit/listview.h"
#include "ui/module_services.h"
#include "windows/community/chat_support.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/launcher.h"
#include "app/startup_links.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "app/window_dispatch.h"
#include "app/startup.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kHlxctl = std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl";

using hlxtest::runCommand;

std::string shellWord(const std::string& s) { return "'" + s + "'"; }

using hlxtest::readFile;

// The whole road has two minutes: no wait goes past this point.
std::chrono::steady_clock::time_point gRoadDeadline = std::chrono::steady_clock::time_point::max();

// Pumps the kit until the condition holds; false after `seconds` or at the road's deadline.
bool pumpUntil(const std::function<bool()>& done, int seconds) { return hlxtest::pumpFor(done, seconds, gRoadDeadline); }

// What the boxes shown so far said, for a failure's message.
std::string boxesShown() { return hlxtest::boxesShownText(); }

// The program's shared demo of the size, for a test that writes none of the
// rows the server keeps for the owner that another test reads: in `folder`,
// with the key store of the environment pointed at it; "" or what went wrong.
std::string useSharedDemo(const hlxtest::LeagueServerEnv& env, datagen::DataFolderSize size, const fs::path& folder,
                          hlxtest::SharedDemo* demo)
{
    if (std::string why = hlxtest::sharedDemo(env, size, demo); !why.empty())
        return why;
    if (std::string why = hlxtest::sharedDemoCopy(*demo, folder); !why.empty())
        return why;
    return hlxtest::pointKeyStoreAtDemo(folder, demo->env.envFile, demo->passwordFile, env.caFile);
}

// One demo league of the test's own on the shared league server: its own
// alias and owner account, no server-wide rows, everything removed afterwards.
class DemoOnServer : public hlxtest::OwnDemoLeague {
public:
    explicit DemoOnServer(const hlxtest::LeagueServerEnv& env) : OwnDemoLeague(env, "E2e", "e2e_owner_", 700000) {}
};

TEST(ServerDemoRoad, LauncherLeagueNewResultsNameRequestAndShutDown)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::StartupEnv program;
    DemoOnServer demo(env);
    const fs::path folder = program.dir.path() / "demo";
    ASSERT_EQ(demo.make(folder), "");
    gRoadDeadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);

    // start-up as the program's entry runs it: the SQL kit, the links, the
    // kit's callbacks, the start callback; the launcher opens and finishes its loading stage
    SQL_Init(20, 3);
    SQL_Thread(2, 20);
    installStartupLinks();
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    moduleServices().endProcess = [] {}; // the test process goes on after the shut-down
    EZ_Main(0);
    ASSERT_TRUE(kit::formExists("FORM1")) << "the launcher did not open";
    ASSERT_TRUE(pumpUntil([] { return !launcherLinkPending() && gLauncherAccess != 0; }, 60)) << "the launcher's loading stage did not finish: build \""
        << kLauncherWindow.text(LauncherWindowControl::BuildStatus) << "\", status \""
        << kLauncherWindow.text(LauncherWindowControl::StatusText) << "\", launcher open " << kit::formExists("FORM1")
        << boxesShown();
    // the owner's leagues are offered (the demo's custom league beside it):
    // the owner chooses the demo league
    int demoItem = -1;
    for (int i = 0; i < kLauncherWindow.itemCount(LauncherWindowControl::LeagueSelector); ++i)
        if (kLauncherWindow.itemText(LauncherWindowControl::LeagueSelector, i).find(demo.alias) != std::string::npos)
            demoItem = i;
    ASSERT_GE(demoItem, 0) << "the demo league is selectable: " << kLauncherWindow.text(LauncherWindowControl::LeagueSelector);
    ASSERT_TRUE(kit::test::chooseItem(kLauncherWindow, LauncherWindowControl::LeagueSelector, demoItem));
    kit::test::waitIdle();
    EXPECT_NE(kLauncherWindow.text(LauncherWindowControl::LeagueSelector).find(demo.alias), std::string::npos);

    // Begin Session: the main window opens on the chosen league and loads it,
    // importing the packet that waits in its folder
    const bool mainWindow = findWindowRoute("FORM2") != nullptr;
    if (mainWindow) {
        ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::OpenMainWindow));
        ASSERT_TRUE(pumpUntil([] { return kit::formExists("FORM2") && gLeague.gPacketId == "2027.96"; }, 60))
            << "the main window did not open on the league: " << statusLog() << boxesShown();
        // the session is one window on the desktop, beside the launcher that
        // stays open under it and the chat window it opened at start-up: the
        // dashboard lives in the main window's client area, the date page in
        // the dashboard's pager
        ASSERT_TRUE(pumpUntil([] { return kit::formExists("FORM23") && kit::formExists("FORM12"); }, 30))
            << "the dashboard did not open" << boxesShown();
        kit::test::waitIdle();
        std::vector<std::string> shown = kit::test::topLevelWindows();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"FORM1", "FORM19", "FORM2"}));
        EXPECT_EQ(kit::test::activeForm(), "FORM2") << "the main window is in front";
        EXPECT_TRUE(kit::formIsMdiChild("FORM23"));
        EXPECT_TRUE(kit::formVisible("FORM23"));
        EXPECT_TRUE(kit::formIsPage("FORM12"));
        EXPECT_TRUE(kit::formVisible("FORM12"));
        const fs::path screen = std::getenv("HLX_SCREEN_PNG") ? fs::path(std::getenv("HLX_SCREEN_PNG"))
                                                              : program.dir.path() / "screen.png";
        ASSERT_TRUE(kit::test::renderScreenPng(screen.string()));
        EXPECT_GT(fs::file_size(screen), 0u);
    } else {
        // without the main window its opening step is the loader's call
        gLeagueAlias = demo.alias;
        gLeagueDir = "Leagues\\" + demo.alias + "\\";
        ASSERT_EQ(loadTeam(), 1) << statusLog();
        kit::test::waitIdle();
    }
    EXPECT_EQ(gLeagueAlias, demo.alias);
    EXPECT_EQ(gLeague.gPacketId, "2027.96");
    EXPECT_EQ(gLeague.gNumTeams, 24);
    EXPECT_EQ(gLeague.gMyTeam, 1);
    const std::string teamName = gLeague.gMyTeamName;
    ASSERT_FALSE(teamName.empty());

    if (mainWindow) {
        // the league wire tells the league's last sim day: the newer set the
        // server offers, which the owner takes next
        EXPECT_TRUE(pumpUntil(
            [&] {
                return kLauncherWindow.text(LauncherWindowControl::LeagueWire).find("League completed sim day 97.") !=
                       std::string::npos;
            },
            30))
            << "the launcher's wire: " << kLauncherWindow.text(LauncherWindowControl::LeagueWire);
    }

    // the result getter takes the newer set from the server and loads it
    if (mainWindow)
        ASSERT_TRUE(kit::test::click("FORM2", 240)) << "the main window's result fetch";
    else
        ASSERT_TRUE(startGetResultsThread());
    ASSERT_TRUE(pumpUntil([] { return gLeague.gPacketId == "2027.97" && !gGetResultsThread.isActive(); }, 60))
        << "the newer results were not loaded: " << statusLog() << boxesShown();
    EXPECT_EQ(demo.scalar("SELECT `stamp` FROM `stamps` WHERE `league` = '" + demo.alias + "' AND `username` = '" +
                          demo.user + "'"),
              "2027.97");
    if (mainWindow) {
        // the wire tells the results now loaded: the owner's team's item of
        // them, its record the standings' record, under "TODAYS BRIEFING" and
        // on the launcher's league wire
        const int wins = gLeague.gTeamRecord.get(1, gLeague.gMyTeam, 1);
        const std::string item = "\x95 " + gLeague.gTeamName.get(gLeague.gMyTeam) + " are " + std::to_string(wins) +
                                 " wins into the season (" + std::to_string(wins) + "-" +
                                 std::to_string(gLeague.gTeamRecord.get(1, gLeague.gMyTeam, 2)) + ").";
        EXPECT_TRUE(pumpUntil([&] { return kit::controlText("FORM2", 265) == item; }, 30))
            << "the team wire: " << kit::controlText("FORM2", 265) << "; the owner's team: " << item;
        EXPECT_TRUE(pumpUntil(
            [&] {
                const std::string wire = kLauncherWindow.text(LauncherWindowControl::LeagueWire);
                return wire.find("League completed sim day 97.") != std::string::npos &&
                       wire.find("League completed sim day 96.") == std::string::npos &&
                       wire.find(item) != std::string::npos;
            },
            30))
            << "the launcher's wire: " << kLauncherWindow.text(LauncherWindowControl::LeagueWire);
    }
    const fs::path league = folder / "data" / "Leagues" / demo.alias;
    for (const auto& e : fs::directory_iterator(league))
        EXPECT_NE(e.path().extension(), ".zip") << "an imported packet stays behind: " << e.path();
    // the post-processing of the new set: printable reports, the calendar of
    // the league's sim events (one this morning), today's birthdays from the news
    EXPECT_TRUE(fs::is_regular_file(league / "Printables" /
                                    franchiseFileName(gLeague.gTeamName.get(gLeague.gMyTeam), 1, "2027.97")))
        << "the owner's own report";
    EXPECT_TRUE(fs::is_regular_file(league / "Printables" / "Standings_2027.97.txt")) << [&] {
        std::string names;
        for (const auto& e : fs::recursive_directory_iterator(league))
            names += " " + e.path().lexically_relative(league).string();
        return names + " [PRINTABLES]=" + settings("[PRINTABLES]", "", "L", 0) + " info24=" + gLeague.gLeagueInfo.get(24);
    }();
    {
        // the standings as printed: the first division's title and its first team's row
        const std::string standings = hlxtest::readFile(league / "Printables" / "Standings_2027.97.txt");
        EXPECT_NE(standings.find("HALCYRA DOZIDEVO, LEAGUE " + upperAscii(demo.alias) +
                                 " STANDINGS FOR AMERICAN CONFERENCE, EASTERN DIVISION  (Packet ID 2027.97)\r\r\n"),
                  std::string::npos);
        const std::string row = "\t" + gLeague.gTeamName.get(1) + "\t" +
                                reportMask(gLeague.gTeamRecord.get(1, 1, 1), "* #") + "\t" +
                                reportMask(gLeague.gTeamRecord.get(1, 1, 2), "* #") + "\t";
        EXPECT_NE(standings.find(row), std::string::npos) << row;
    }
    {
        // the day of the league's next sim event (the loaded set announces the
        // one after the event that made it) is a regular-season date
        const std::string next = fieldOfText(gLeague.gLeagueSetting.get(1), 2, ',');
        ASSERT_EQ(next.size(), 10u) << gLeague.gLeagueSetting.get(1);
        const int row = dayOfYear(textToInt(next.substr(0, 4)), textToInt(next.substr(5, 2)),
                                  textToInt(next.substr(8, 2)));
        EXPECT_NE(gSimCalendar.value(row).find("Regular Season"), std::string::npos) << gSimCalendar.value(row);
    }
    EXPECT_NE(gTodaysBirthdays, "None");
    EXPECT_FALSE(gTodaysBirthdays.empty());

    // the owner's team file is written back with the installed builds
    EXPECT_EQ(writeTeam(0, ""), 1) << boxesShown();

    // a team name request in the customization window: its file is written
    // and queued under N, and the sender uploads it
    const fs::path request = league / (team8(teamName) + ".nam");
    const std::string newName = "Bay City Mariners";
    if (findWindowRoute("FORM21") && gLeague.gNameChangeRights >= 1) {
        findWindowRoute("FORM21")->display("FORM2");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM21"));
        ASSERT_TRUE(kit::test::chooseItem("FORM21", 230, 1)); // the Name tab
        EXPECT_EQ(kit::controlText("FORM21", 165), teamName);
        kit::setText("FORM21", 185, "");
        ASSERT_TRUE(kit::test::typeText("FORM21", 185, newName));
        kit::test::scriptAnswer("Name Change Request");
        ASSERT_TRUE(kit::test::click("FORM21", 155)); // Apply
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Name Change Request");
        EXPECT_EQ(readFile(request), newName + "\r\n") << "the request names the city and the new name";
    } else {
        // the window's own steps: the request file, then the queue
        ASSERT_TRUE(atomicWrite(request, newName + "\r\n"));
        EXPECT_EQ(ftpSendQueue("add", "N"), "N|");
        setPendingSend(true, gLeagueAlias);
    }
    if (!mainWindow) {
        ASSERT_TRUE(startSendChangesThread()); // the main window's timer starts it on its own
    }
    ASSERT_TRUE(pumpUntil(
        [&] {
            return !gSendChangesThread.isActive() && ftpSendQueueFor(demo.alias, "", "get", "").empty() &&
                   !changesPending();
        },
        90))
        << "the request was not sent: queue \"" << ftpSendQueueFor(demo.alias, "", "get", "") << "\" "
        << statusLog() << boxesShown();
    EXPECT_EQ(demo.scalar("SELECT `data1` FROM `blobs` WHERE `lg` = '" + demo.alias + "' AND `typ` = 'N' AND `username` = '" +
                          demo.user + "'"),
              newName + "\r\n");
    EXPECT_EQ(demo.scalar("SELECT COUNT(*) FROM `send_audit` WHERE `league` = '" + demo.alias +
                          "' AND `stage` = 'SEND_BATCH' AND `result` = 'SUCCESS'"),
              "1");

    // shut-down from the launcher's exit: every thread ends and the launcher closes
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Exit));
    ASSERT_TRUE(pumpUntil([] { return !kit::formExists("FORM1"); }, 60)) << "the launcher did not close";
    EXPECT_EQ(gLauncherThreadsLeft, "");
    EXPECT_FALSE(gGetResultsThread.isActive());
    EXPECT_FALSE(gSendChangesThread.isActive());

    // the owner's team file of the new set reads back whole
    std::string out;
    EXPECT_EQ(runCommand(shellWord(kHlxctl) + " check-team " + shellWord((league / (team8(teamName) + ".orf")).string()), &out), 0)
        << out;
    EXPECT_NE(out.find("result set 2027.97"), std::string::npos) << out;
    for (const auto& box : kit::test::takeRecordedBoxes())
        ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text;
    kit::test::closeAllForms();
    kit::setCallbacks({});
    dbPoolClose();
    SQL_Shutdown();
}

// A second demo league on the server, joined and installed from the
// launcher: the join window lists its open franchises, the join host fills
// the request, the league installer validates the account by its install
// code, downloads the league's packet and imports it.
TEST(ServerDemoJoin, SecondDemoLeagueIsJoinedAndInstalledFromTheLauncher)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::ProgramEnv program;
    DemoOnServer demo(env);
    const fs::path folder = program.dir.path() / "demo";
    ASSERT_EQ(demo.make(folder, false), "");
    const std::string other = "Jn" + std::to_string(::getpid());
    ASSERT_EQ(demo.addLeagueToJoin(program.dir.path() / "second", other), "");
    ASSERT_EQ(demo.scalar("SELECT COUNT(*) FROM `property` WHERE `lg` = '" + other + "' AND `userid` = 0"), "3")
        << "the owner's team and the two the league owns are open";
    gRoadDeadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);

    ASSERT_NO_FATAL_FAILURE(hlxtest::startLauncherToJoin(gRoadDeadline));

    // the launcher's join button opens the join window; the second league is offered
    std::vector<std::string> leagues;
    ASSERT_NO_FATAL_FAILURE(hlxtest::chooseLeagueToJoin(other, &leagues, gRoadDeadline));
    EXPECT_EQ(std::find(leagues.begin(), leagues.end(), demo.alias), leagues.end()) << "an installed league is not";
    ASSERT_EQ(kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises), 3);

    // the first open franchise, named by its city and nickname rules
    std::string team;
    ASSERT_NO_FATAL_FAILURE(hlxtest::askForFirstFranchise("Comets", &team));
    ASSERT_EQ(demo.scalar("SELECT `Action` FROM `join` WHERE `userid` = " + std::to_string(demo.userId)), "Pending");

    // the league's host fills the request; the status poll sees it completed
    const std::string host = std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host " +
                             shellWord(env.serverDir) + " --once";
    ASSERT_EQ(runCommand(host), 0);
    kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    ASSERT_EQ(kJoinStatus.text(JoinStatusControl::Status), "Completed")
        << demo.scalar("SELECT CONCAT(`Message`,' / ',`League`,' / ',`Adoption`) FROM `join` WHERE `userid` = " +
                       std::to_string(demo.userId))
        << boxesShown();

    // the completion hands the league to the installer, which installs it
    ASSERT_NO_FATAL_FAILURE(hlxtest::expectJoinedLeagueInstalled(
        other, team, demo.userId, [&](const std::string& sql) { return demo.scalar(sql); }, folder / "data" / "Leagues",
        gRoadDeadline));
    EXPECT_EQ(demo.scalar("SELECT COUNT(*) FROM `monitor` WHERE `userid` = " + std::to_string(demo.userId) +
                          " AND `event` = '" + other + " installed.'"),
              "1");

    ASSERT_NO_FATAL_FAILURE(hlxtest::leaveFromLauncher(gRoadDeadline));
}

// The shard (from 1) of `shards` whose windows include the launcher: the
// screenshot tool's list of windows (every window that opens but the pseudo
// windows, each shard every N-th of it) ends with the launcher.
int launcherShard(int shards)
{
    registerAllWindows();
    int shown = 0;
    for (const std::string& name : windowRouteNames()) {
        const WindowRoute* route = findWindowRoute(name);
        if (route && route->display && !isPseudoWindow(name))
            ++shown;
    }
    return (shown - 1) % shards + 1;
}

// Every window the screenshot tool opens, on a loaded demo league, passes the
// layout check: no finding at all (no text cut off, nothing past a window's
// edge, no blank picture or unpainted band; the attachment viewer opens on the
// lobby message's picture). The windows are checked in four shards, each a
// suite of its own on a demo league of its own, so that the shards run side
// by side.
template <class Shard> class ServerDemoLayout : public ::testing::Test {};
using LayoutShards = ::testing::Types<std::integral_constant<int, 1>, std::integral_constant<int, 2>,
                                     std::integral_constant<int, 3>, std::integral_constant<int, 4>>;
TYPED_TEST_SUITE(ServerDemoLayout, LayoutShards);

TYPED_TEST(ServerDemoLayout, EveryWindowOnTheDemoLeagueShowsItsTextsAndPictures)
{
    constexpr int kShards = 4;
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::ProgramEnv program;
    hlxtest::SharedDemo demo;
    ASSERT_EQ(useSharedDemo(env, datagen::DataFolderSize::Full, program.dir.path() / "demo", &demo), "");
    // the launcher counts its account's sessions on the server, the other
    // shards' among them: the shard that opens it holds the account alone
    const hlxtest::SharedDemoAccount account(demo, TypeParam::value == launcherShard(kShards));
    ASSERT_TRUE(account.held());
    std::string out;
    const std::string shard = std::to_string(TypeParam::value) + "/" + std::to_string(kShards);
    const int rc = runCommand("QT_QPA_PLATFORM=offscreen " + shellWord(kHlxctl) + " screenshot --check --all --shard " +
                           shard + " --league " + demo.alias,
                       &out);
    ASSERT_TRUE(rc == 0 || rc == 3) << "hlxctl screenshot --check, shard " << shard << ": exit " << rc << "\n" << out;
    int findings = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("FORM", 0) != 0 && line.rfind("TRADEMSG", 0) != 0)
            continue;
        ++findings;
        ADD_FAILURE() << line;
    }
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(findings, 0) << out;
    // the shard checked a share of the windows, not none
    const std::string said = "windows checked without a finding";
    const size_t at = out.find(said);
    ASSERT_NE(at, std::string::npos) << out;
    const size_t start = out.rfind(' ', at - 2);
    const int checked = std::atoi(out.c_str() + (start == std::string::npos ? 0 : start + 1)) + findings;
    EXPECT_GT(checked, 0) << out;
}

// The program itself, as its own process, offscreen: it starts on the demo
// key store, opens the launcher, connects and records the owner's login.
TEST(ServerDemoProgram, RealClientSignsInOnTheDemoAccount)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::StartupEnv program;
    hlxtest::SharedDemo demo;
    ASSERT_EQ(useSharedDemo(env, datagen::DataFolderSize::Small, program.dir.path() / "demo", &demo), "");
    // the launcher it opens counts the account's sessions
    const hlxtest::SharedDemoAccount account(demo, true);
    ASSERT_TRUE(account.held());
    hlxtest::FixtureConnection admin(demo.env);

    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HLX_BOXES_TO_STDERR", "1", 1);
    const std::string log = (program.dir.path() / "hlx.log").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    char* argv[] = {const_cast<char*>(HLX_EXE), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, HLX_EXE, &fa, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    ::unsetenv("HLX_BOXES_TO_STDERR");

    // the login record names the account with its build: "name (Build n) "
    // (other tests of the shared demo sign in as its owner too: a record
    // newer than the ones there before counts)
    const std::string loginSql = "SELECT COUNT(*) FROM `monitor` WHERE `userid` = " + std::to_string(demo.userId) +
                                 " AND `username` LIKE '" + demo.user + " (Build %' AND `event` = 'Login'";
    const std::string before = admin.scalar(loginSql);
    bool signedIn = false, ended = false;
    int status = 0;
    hlxtest::waitFor(
        [&] {
            ended = ::waitpid(pid, &status, WNOHANG) == pid;
            signedIn = admin.scalar(loginSql) != before;
            return signedIn || ended;
        },
        std::chrono::minutes(2), hlxtest::Pump::None, std::chrono::milliseconds(100));
    if (!ended) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(signedIn) << "no login recorded; the program's output:\n" << readFile(log);
    EXPECT_FALSE(ended) << "the program ended by itself:\n" << readFile(log);
}

// The program on a real X screen of its own, as a user meets it: Begin
// Session, pressed with the pointer, leaves one main window with the
// dashboard beside the launcher and the chat window, and the whole screen is
// saved (scripts/xvfb-session does it all). On the small demo: its account is
// the one the other programs that open a launcher hold alone (ServerDemoProgram),
// not the full demo's, which the layout shards hold side by side.
TEST(ServerDemoXScreen, BeginSessionOnAnXScreenLeavesOneMainWindow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    if (runCommand("command -v Xvfb && command -v xwininfo && command -v python3") != 0)
        GTEST_SKIP() << "no virtual X server here (scripts/install-deps installs Xvfb)";
    hlxtest::StartupEnv program;
    hlxtest::SharedDemo demo;
    ASSERT_EQ(useSharedDemo(env, datagen::DataFolderSize::Small, program.dir.path() / "demo", &demo), "");
    // its program opens a launcher, which counts the account's sessions
    const hlxtest::SharedDemoAccount account(demo, true);
    ASSERT_TRUE(account.held());
    const fs::path screen = std::getenv("HLX_SCREEN_PNG") ? fs::path(std::getenv("HLX_SCREEN_PNG"))
                                                          : program.dir.path() / "screen.png";
    std::string out;
    const int rc = runCommand("HLX_BUILD_DIR=" + shellWord(HLX_BINARY_DIR) + " " +
                           shellWord(std::string(HLX_SOURCE_DIR) + "/scripts/xvfb-session") + " " +
                           shellWord(screen.string()),
                       &out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("\"Halcyra Simulation Dozidevo 2027\""), std::string::npos) << out;
    EXPECT_TRUE(fs::is_regular_file(screen) && fs::file_size(screen) > 0) << out;
}

// Start-up on the demo key store with the office's phrase kept: the launcher
// opens in administrator mode and its override asks through the kit's input
// box, which the test driver answers as the user would. A cancel changes
// nothing; a name the league does not know is refused with the override's box.
TEST(ServerDemoProgram, AdministratorOverrideAtStartUpAsksThroughTheInputBox)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::StartupEnv program;
    hlxtest::SharedDemo demo;
    ASSERT_EQ(useSharedDemo(env, datagen::DataFolderSize::Small, program.dir.path() / "demo", &demo), "");
    // the launcher it opens counts the account's sessions
    const hlxtest::SharedDemoAccount account(demo, true);
    ASSERT_TRUE(account.held());
    // the office's phrase, kept as start-up finds it; the office acts as the demo's owner
    const std::string phrase = "office-phrase-" + demo.alias;
    program.useDefaults(phrase);
    const char* const program_key = "SOFTWARE\\Halcyra Sim Dozidevo";
    for (const auto& [setting, value] :
         {std::pair<const char*, std::string>{kSetAdminUser, regReadString(HKEY_CURRENT_USER, program_key, "username")},
          {kSetAdminInstallCode, regReadString(HKEY_CURRENT_USER, program_key, "installCode")},
          {kSetAdminEmail, regReadString(HKEY_CURRENT_USER, program_key, "email")}})
        regWriteString(HKEY_LOCAL_MACHINE, program_key, setting, value);
    ASSERT_EQ(adminPhraseKeep(phrase), AdminEntry::Full);
    gRoadDeadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);

    SQL_Init(20, 3);
    SQL_Thread(2, 20);
    installStartupLinks();
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    moduleServices().endProcess = [] {};
    EZ_Main(0);
    ASSERT_TRUE(kit::formExists("FORM1")) << "the launcher did not open" << boxesShown();
    ASSERT_TRUE(pumpUntil([] { return !launcherLinkPending() && gLauncherAccess != 0; }, 60))
        << "the launcher's loading stage did not finish" << boxesShown();
    EXPECT_EQ(gAdminMode, 1);
    EXPECT_EQ(gUserName, demo.user);
    ASSERT_TRUE(kLauncherWindow.enabled(LauncherWindowControl::AdminOverride)) << "the override is offered";
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::AccountToggle));
    kit::test::waitIdle();
    kit::test::clearScriptedDialogs();
    struct Case {
        std::string answer;
        bool cancel;
        const char* box; // "" none
    };
    const Case cases[] = {
        {demo.user, true, ""},
        {"nobody-" + demo.user, false, "Username not found. No registry values were changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer + (c.cancel ? " (cancelled)" : ""));
        kit::test::scriptInputBox(c.answer, c.cancel);
        if (*c.box)
            kit::test::scriptAnswer("OK");
        ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::AdminOverride));
        kit::test::waitIdle();
        const auto asked = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].ownerForm, "FORM1");
        EXPECT_EQ(asked[0].prompt, "Use as (username):");
        EXPECT_EQ(asked[0].title, "Override Admin");
        EXPECT_EQ(asked[0].defaultText, "");
        EXPECT_FALSE(asked[0].masked);
        EXPECT_EQ(asked[0].cancelled, c.cancel);
        const auto boxes = kit::test::takeRecordedBoxes();
        if (*c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, "Override Admin");
            EXPECT_EQ(boxes[0].text, c.box);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(gUserName, demo.user);
        EXPECT_EQ(gAdminMode, 1);
    }
    kit::test::clearScriptedAnswers();
    kit::test::closeAllForms();
    kit::test::waitIdle();
    kit::setCallbacks({});
    dbPoolClose();
    SQL_Shutdown();
}

// Start-up fills the module services of the modules the program has: the
// portal pictures.
TEST(StartupLinks, FillTheModuleServicesOfTheModulesThere)
{
    moduleServices() = ModuleServices{};
    installStartupLinks();
    EXPECT_TRUE(moduleReady(moduleServices().portalImage));
    EXPECT_TRUE(moduleReady(moduleServices().openExternal));
    EXPECT_TRUE(moduleReady(moduleServices().endProcess));
    EXPECT_TRUE(moduleReady(moduleServices().draftCardRefill));
    EXPECT_TRUE(moduleReady(moduleServices().rosterListsRefill));
    EXPECT_TRUE(moduleReady(moduleServices().printDraftCard));
    EXPECT_TRUE(reportPrinterReady()); // report files are printed through the kit
    // team files are written under the installed builds of the key store
    hlxtest::StartupEnv program;
    for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
        regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "3");
    EXPECT_EQ(currentVersionInfo(), "3:3:3:3:3:3");
}

} // namespace
