// The demo's open league joined as an owner joins it: `datagen demo` makes
// the public league "<alias>Open" beside the demo league, two of its
// franchises open; its rows are loaded into the local league server, the
// league's join host runs on in the background as scripts/demo starts it,
// and the owner asks for an open franchise from the launcher's Join window:
// the host fills the request on its own while the status window polls, and
// the league installer installs the league (its packet downloaded and
// imported). A session on it shows the league's picture and the champion of
// its last season.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/launcher_join.h"
#include "app/startup_fixture.h"
#include "demo.h"
#include "kit/controls.h"
#include "kit/testdriver.h"
#include "support/demo_on_server.h"
#include "support/leagueserver.h"
#include "support/program_road.h"
#include "support/tempdir.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/portal/launcher_window_controls.h"

extern char** environ;

namespace demo_join_test {
namespace {

namespace fs = std::filesystem;
using hlxtest::boxesShownText;
using hlxtest::pumpFor;

const std::string kJoinHost = std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host";

// The join host as scripts/demo runs it: on, in the background, every two
// seconds (here every one), its output to a file; ended by its process
// number when the test is done (the server is shared: `stop` would end it).
class RunningJoinHost {
public:
    RunningJoinHost(const std::string& serverDir, const fs::path& log)
    {
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        const std::string dir = serverDir;
        char* argv[] = {const_cast<char*>(kJoinHost.c_str()), const_cast<char*>(dir.c_str()),
                        const_cast<char*>("--interval"), const_cast<char*>("1"), nullptr};
        if (posix_spawn(&pid_, kJoinHost.c_str(), &files, nullptr, argv, environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~RunningJoinHost() { stop(); }
    bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }
    // Ends the host as `stop` does (TERM, then its exit); true when it ended.
    bool stop()
    {
        if (pid_ <= 0)
            return true;
        ::kill(pid_, SIGTERM);
        int status = 0;
        const bool ended = ::waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return ended;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// A small demo of the test's own on the league server, its rows removed afterwards.
class OwnDemo : public hlxtest::OwnDemoLeague {
public:
    explicit OwnDemo(const hlxtest::LeagueServerEnv& env) : OwnDemoLeague(env, "Op", "open_owner_", 720000) {}
};

TEST(ServerDemoOpenLeague, IsJoinedThroughTheRunningJoinHostAndInstalled)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::StartupEnv program;
    OwnDemo demo(env);
    const fs::path folder = program.dir.path() / "demo";
    ASSERT_EQ(demo.make(folder, false), "");
    const std::string open = datagen::demoOpenLeagueAlias([&] {
        datagen::DemoOptions o;
        o.alias = demo.alias;
        return o;
    }());
    ASSERT_EQ(demo.scalar("SELECT COUNT(*) FROM `property` WHERE `lg` = '" + open + "' AND `userid` = 0"), "2")
        << "the open league's two open franchises";
    // the join host, running on as the demo runs it
    RunningJoinHost host(env.serverDir, program.dir.path() / "join-host.log");
    ASSERT_TRUE(host.running());

    ASSERT_NO_FATAL_FAILURE(hlxtest::startLauncherToJoin());

    // the Join window offers the open league (the owner's own league, installed, it leaves out)
    std::vector<std::string> leagues;
    ASSERT_NO_FATAL_FAILURE(hlxtest::chooseLeagueToJoin(open, &leagues));
    EXPECT_EQ(std::find(leagues.begin(), leagues.end(), demo.alias), leagues.end()) << "an installed league is not";
    ASSERT_EQ(kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises), 2) << "its two open franchises";
    std::string team;
    ASSERT_NO_FATAL_FAILURE(hlxtest::askForFirstFranchise("Comets", &team));

    // the host running on fills the request; the status window's poll sees it completed
    ASSERT_TRUE(pumpFor(
        [] {
            kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
            return kJoinStatus.text(JoinStatusControl::Status) == "Completed";
        },
        60))
        << demo.scalar("SELECT CONCAT(`Action`,' / ',`Message`) FROM `join` WHERE `userid` = " +
                       std::to_string(demo.userId))
        << boxesShownText();
    EXPECT_EQ(demo.scalar("SELECT `Action` FROM `join` WHERE `userid` = " + std::to_string(demo.userId)), "Completed");

    // the completion hands the league to the installer, which installs it
    ASSERT_NO_FATAL_FAILURE(hlxtest::expectJoinedLeagueInstalled(
        open, team, demo.userId, [&](const std::string& sql) { return demo.scalar(sql); }, folder / "data" / "Leagues"));

    // a session on the league joined: the dashboard shows the league's
    // picture and the champion of its last season (played, its franchises'
    // histories tell it), as it does for the owner's other league
    const std::string banner =
        demo.scalar("SELECT `txt` FROM `banners` WHERE `lgflag` = '" + open + "'");
    ASSERT_NE(banner.find(':'), std::string::npos) << "the open league's champion banner: " << banner;
    const std::string champion = banner.substr(banner.find(':') + 1);
    ASSERT_FALSE(champion.empty());
    EXPECT_TRUE(fs::exists(folder / "data" / "portal" / (open + ".jpg"))) << "the open league's picture";
    int item = -1;
    for (int i = 0; i < kLauncherWindow.itemCount(LauncherWindowControl::LeagueSelector); ++i)
        if (kLauncherWindow.itemText(LauncherWindowControl::LeagueSelector, i).find(open) != std::string::npos)
            item = i;
    ASSERT_GE(item, 0) << "the league joined is offered";
    ASSERT_TRUE(kit::test::chooseItem(kLauncherWindow, LauncherWindowControl::LeagueSelector, item));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::OpenMainWindow));
    ASSERT_TRUE(pumpFor([] { return kit::formExists("FORM23") && kit::formExists("FORM12"); }, 90)) << boxesShownText();
    EXPECT_TRUE(pumpFor(
        [&] { return kit::controlText("FORM23", 160).find(champion) != std::string::npos; }, 30))
        << "the champion banner: " << kit::controlText("FORM23", 160);
    kit::formClose("FORM2");
    ASSERT_TRUE(pumpFor([] { return !kit::formExists("FORM2"); }, 30)) << boxesShownText();
    kit::test::takeRecordedBoxes();

    ASSERT_NO_FATAL_FAILURE(hlxtest::leaveFromLauncher());
    // the host was still on, and ends as `stop` ends it
    EXPECT_TRUE(host.running());
    EXPECT_TRUE(host.stop());
}

} // namespace
} // namespace demo_join_test
