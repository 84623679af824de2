// The demo's open league joined as an owner joins it: `datagen demo` makes
// the public league "<alias>Open" beside the demo league, two of its
// franchises open; its rows are loaded into the local league server, the
// league's join host runs on in the background as scripts/demo starts it,
// and the owner asks for an open franchise from the launcher's Join window:
// the host fills the request on its own while the status window polls, and
// the league installer installs the league (its packet downloaded and
// imported).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeView>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/registry_all.h"
#include "app/startup.h"
#include "app/startup_fixture.h"
#include "app/startup_links.h"
#include "app/window_dispatch.h"
#include "demo.h"
#include "frame/globals.h"
#include "kit/application.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "server/logosync.h"
#include "server/threads.h"
#include "support/datafolder_cache.h"
#include "support/leagueserver.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "ui/module_services.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/portal/launcher.h"
#include "windows/portal/launcher_window_controls.h"

extern char** environ;
extern int gJoinInstallerWaitMs;

namespace demo_join_test {
namespace {

namespace fs = std::filesystem;

const std::string kDatagen = hlxDatagen();
const std::string kHlxctl = std::string(HLX_BINARY_DIR) + "/tools/hlxctl/hlxctl";
const std::string kLoad = std::string(HLX_SOURCE_DIR) + "/tools/league-server/load";
const std::string kJoinHost = std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host";

std::string word(const std::string& s) { return "'" + s + "'"; }

// Runs a command line to its end; its output (stdout and stderr) and exit code.
int runLine(const std::string& command, std::string* output = nullptr)
{
    std::string out;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    const int status = ::pclose(p);
    if (output)
        *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pumps the kit until the condition holds; false after `seconds`.
bool pumpFor(const std::function<bool()>& done, int seconds)
{
    return hlxtest::waitFor(done, std::chrono::seconds(seconds), hlxtest::Pump::Events, std::chrono::milliseconds(20));
}

std::string boxesSaid()
{
    std::string out;
    for (const auto& box : kit::test::takeRecordedBoxes())
        out += "\n  box \"" + box.title + "\": " + box.text;
    return out;
}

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
class OwnDemo {
public:
    explicit OwnDemo(const hlxtest::LeagueServerEnv& env) : env_(env)
    {
        const std::string n = std::to_string(::getpid());
        alias = "Op" + n;
        user = "open_owner_" + n;
        userId = 720000 + ::getpid() % 200000;
    }
    ~OwnDemo()
    {
        try {
            hlxtest::FixtureConnection admin(env_);
            std::vector<std::string> rows;
            for (const std::string& a : {alias, alias + "Open"})
                for (const char* table : {"archive8`` WHERE ``league", "property`` WHERE ``alias", "stamps`` WHERE ``league",
                                          "blobs`` WHERE ``lg", "league`` WHERE ``lgnm", "orphans`` WHERE ``lg",
                                          "sim_daily`` WHERE ``league", "banners`` WHERE ``lgflag",
                                          "send_audit`` WHERE ``league"}) {
                    std::string t = table;
                    for (size_t at; (at = t.find("``")) != std::string::npos;)
                        t.replace(at, 2, "`");
                    rows.push_back("DELETE FROM `" + t + "` = '" + a + "'");
                }
            const std::string id = std::to_string(userId);
            for (const std::string& sql : {"DELETE FROM `property` WHERE `userid` = " + id,
                                           "DELETE FROM `join` WHERE `userid` = " + id,
                                           "DELETE FROM `monitor` WHERE `userid` = " + id,
                                           "DELETE FROM `member` WHERE `username` = '" + user + "'",
                                           "DROP USER IF EXISTS '" + user + "'@'%'"})
                rows.push_back(sql);
            for (const std::string& sql : rows)
                admin.exec(sql);
        } catch (...) {
        }
        std::error_code ec;
        fs::remove(fs::path(env_.serverDir) / "accounts" / user, ec);
    }

    // Makes the demo in `folder`, loads its rows and points the key store of
    // the environment at its owner; "" or what went wrong.
    std::string make(const fs::path& folder)
    {
        const std::string dataFrom = hlxtest::demoDataFolder(datagen::DataFolderSize::Small);
        if (dataFrom.empty())
            return "no data folder to take";
        std::string out;
        if (runLine(word(kDatagen) + " demo " + word(folder.string()) + " --size small --no-photos --data-from " +
                        word(dataFrom) + " --assets " + word(std::string(HLX_SOURCE_DIR) + "/assets") + " --alias " +
                        alias + " --user " + user + " --userid " + std::to_string(userId) + " --no-server-wide-rows",
                    &out) != 0)
            return "datagen demo: " + out;
        if (runLine(word(kLoad) + " " + word(env_.serverDir) + " " + word((folder / "demo.sql").string()) +
                        " --account " + user,
                    &out) != 0)
            return "load: " + out;
        std::error_code ec;
        fs::copy_file(env_.caFile, folder / "data" / "dat" / "ca.pem", fs::copy_options::overwrite_existing, ec);
        if (runLine(word(kHlxctl) + " account " + word((folder / "data").string()) + " --server-env " +
                        word(env_.envFile) + " --account " + word((folder / "demo-account").string()) +
                        " --password-file " + word(env_.serverDir + "/accounts/" + user) + " --program " +
                        word((folder / "program").string()) + " --builds 9999:9999:9999:9999:9999:9999",
                    &out) != 0)
            return "hlxctl account: " + out;
        return "";
    }

    std::string scalar(const std::string& sql)
    {
        hlxtest::FixtureConnection admin(env_);
        return admin.scalar(sql);
    }

    std::string alias, user;
    long userId = 0;

private:
    hlxtest::LeagueServerEnv env_;
};

TEST(ServerDemoOpenLeague, IsJoinedThroughTheRunningJoinHostAndInstalled)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::StartupEnv program;
    OwnDemo demo(env);
    const fs::path folder = program.dir.path() / "demo";
    ASSERT_EQ(demo.make(folder), "");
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

    SQL_Init(20, 3);
    SQL_Thread(2, 20);
    installStartupLinks();
    kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    moduleServices().endProcess = [] {};
    gJoinInstallerWaitMs = 0;
    EZ_Main(0);
    ASSERT_TRUE(kit::formExists("FORM1")) << "the launcher did not open";
    ASSERT_TRUE(pumpFor([] { return !launcherLinkPending() && gLauncherAccess != 0 && gChatReady.load() == -1; }, 60))
        << "the launcher's loading stage did not finish" << boxesSaid();

    // the Join window offers the open league (the owner's own league, installed, it leaves out)
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Join));
    ASSERT_TRUE(pumpFor([] { return kit::formExists(kJoinLeague.name()); }, 30)) << boxesSaid();
    const std::vector<std::string> leagues = kJoinLeague.items(JoinLeagueControl::PublicLeagues);
    const auto at = std::find(leagues.begin(), leagues.end(), open);
    ASSERT_NE(at, leagues.end()) << "the open league is listed";
    EXPECT_EQ(std::find(leagues.begin(), leagues.end(), demo.alias), leagues.end()) << "an installed league is not";
    ASSERT_TRUE(kit::test::chooseItem(kJoinLeague, JoinLeagueControl::PublicLeagues, static_cast<int>(at - leagues.begin())));
    kit::test::waitIdle();
    ASSERT_EQ(kJoinLeague.call(kit::lvRowCount, JoinLeagueControl::Franchises), 2) << "its two open franchises";

    QTreeView* franchises = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<QTreeView*>(w))
            if (v->window()->windowTitle() == "Join a League" && v->model()->columnCount() == 8)
                franchises = v;
    ASSERT_NE(franchises, nullptr);
    emit franchises->clicked(franchises->model()->index(0, 2));
    kit::test::waitIdle();
    const std::string team = kJoinLeague.call(kit::lvCell, JoinLeagueControl::Franchises, 0, 7);
    kJoinLeague.setText(JoinLeagueControl::TeamName, "Comets");
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(kJoinLeague, JoinLeagueControl::Join));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kJoinStatus.name())) << boxesSaid();
    kit::test::takeRecordedBoxes();

    // the host running on fills the request; the status window's poll sees it completed
    ASSERT_TRUE(pumpFor(
        [] {
            kit::test::sendEvent(kJoinStatus, JoinStatusControl::PollTimer, kit::EvTimer, 0);
            return kJoinStatus.text(JoinStatusControl::Status) == "Completed";
        },
        60))
        << demo.scalar("SELECT CONCAT(`Action`,' / ',`Message`) FROM `join` WHERE `userid` = " +
                       std::to_string(demo.userId))
        << boxesSaid();
    EXPECT_EQ(demo.scalar("SELECT `Action` FROM `join` WHERE `userid` = " + std::to_string(demo.userId)), "Completed");

    // the completion hands the league to the installer, which installs it
    kit::test::scriptAnswer("OK");
    kit::test::sendEvent(kJoinLeague, JoinLeagueControl::CompletionTimer, kit::EvTimer, 0);
    ASSERT_TRUE(pumpFor([] { return !kit::formExists(kJoinLeague.name()); }, 60))
        << "the installation did not finish: " << kit::controlText("FORM13", 110) << boxesSaid();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "League Installation Complete");
    EXPECT_EQ(kit::msgBoxShownText(boxes.back().text), open + " has been successfully installed and is ready to use.");
    EXPECT_EQ(demo.scalar("SELECT COUNT(*) FROM `property` WHERE `lg` = '" + open + "' AND `userid` = " +
                          std::to_string(demo.userId) + " AND `tm` = " + team),
              "1");
    bool teamFile = false;
    for (const auto& e : fs::directory_iterator(folder / "data" / "Leagues" / open))
        teamFile = teamFile || e.path().extension() == ".orf";
    EXPECT_TRUE(teamFile) << "the imported league";

    ASSERT_TRUE(pumpFor([] { return !gLogoSyncThread.isActive(); }, 60)) << "the logo update did not end";
    ASSERT_TRUE(kit::test::click(kLauncherWindow, LauncherWindowControl::Exit));
    ASSERT_TRUE(pumpFor([] { return !kit::formExists("FORM1"); }, 60)) << "the launcher did not close";
    kit::test::closeAllForms();
    kit::setCallbacks({});
    dbPoolClose();
    SQL_Shutdown();
    // the host was still on, and ends as `stop` ends it
    EXPECT_TRUE(host.running());
    EXPECT_TRUE(host.stop());
}

} // namespace
} // namespace demo_join_test
