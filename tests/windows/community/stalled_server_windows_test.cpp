// The chat, join and installer windows opened, and an install and a player's
// biography started, while the league server takes connections but answers
// nothing (its process stopped): the GUI thread keeps turning through its
// event loop while the windows' workers wait inside their server calls (the
// windows ask the server on workers), each window shows its waiting and, once
// the link's time-outs have run out, its failure state, and once the server
// runs again the windows fill as they open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/registry_community.h"
#include "app/registry_install.h"
#include "app/registry_join.h"
#include "app/window_dispatch.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "server/join.h"
#include "server/serverjob.h"
#include "support/privateleagueserver.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"
#include "windows/community/chat_support.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/league_installer.h"
#include "windows/community/league_installer_controls.h"
#include "windows/personnel/personnel_bio.h"
#include "windows/portal/main_window_notices.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr int kTimeoutSeconds = 2;
// Far beyond any wait of these tests: a server call that waits on it has not
// ended when a wait gives up.
constexpr int kFarTimeoutSeconds = 600;
// How long a wait on the server's answers gives up after.
constexpr seconds kGiveUp{60};
// The GUI thread's turns through its event loop that show it free.
constexpr int kTurns = 20;

// Turns the GUI thread's event loop (without waiting for the workers'
// answers, as the test driver's waitIdle would) until a short repeating
// timer has ticked kTurns times: returns once the thread is back in its
// event loop again and again. A window whose routine ran a server call on
// the GUI thread holds the loop inside that call, and no tick comes.
void turnTheEventLoop()
{
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start();
    while (ticks < kTurns)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class ServerStalledWindows : public hlxtest::PrivateServerSuite<ServerStalledWindows> {
protected:
    void SetUp() override
    {
        PrivateServerSuite::SetUp();
        if (!serverReady())
            return;
        nb_data_loc = tmp_.str() + "data/";
        fs::create_directories(tmp_ / "data/Leagues");
        const hlxtest::LeagueServerEnv& env = server_->env();
        gUserName = env.adminUser;
        gUserId = 880000 + (::getpid() % 9000);
        gInstallCode = "stall-code";
        gAdminMode = 1; // the office's account: the installer lists the account's leagues without a member row
        gRequestLeague.clear(); // the install takes the league chosen in the list, no join's league
        gAccountLeagues.clear();
        hlxtest::adminExec(env, "INSERT INTO `league` (`lgnm`,`ai_level`,`status`) VALUES ('Stall Open','2','Open')");
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`) VALUES (" + std::to_string(gUserId) +
                                    ",'Stall Open','StallOpen')");
        hlxtest::adminExec(env, "INSERT INTO `member` (`userid`,`username`) VALUES (" + std::to_string(gUserId + 1) +
                                    ",'stallOther')");
        server_->useAsServerLink(kTimeoutSeconds);
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        dbPoolInit();
        registerCommunityWindows();
        registerJoinWindows();
        registerInstallWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        installProgramNoticeSink();
        chatResetState();
    }
    void TearDown() override
    {
        PrivateServerSuite::TearDown();
        if (!server_)
            return;
        kit::test::closeAllForms();
        chatThreadStop();
        chatThreadJoinAll();
        kit::test::waitIdle();
        joinServerJobs();
        kit::setCallbacks({});
        useDefaultNoticeSink();
        chatResetState();
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        if (serverReady()) {
            // the suite's tests share the server: each one's rows go with it
            const hlxtest::LeagueServerEnv& env = server_->env();
            hlxtest::adminExec(env, "DELETE FROM `league` WHERE `lgnm` = 'Stall Open'");
            hlxtest::adminExec(env, "DELETE FROM `property` WHERE `alias` = 'StallOpen'");
            hlxtest::adminExec(env, "DELETE FROM `member` WHERE `username` = 'stallOther'");
        }
    }

    static void openAll()
    {
        FORM19_Display("");
        FORM36_Display("");
        FORM13_Display("");
    }
    static void closeAll()
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
    // Points the link at the server with the time-outs given, on a fresh
    // pool: no connection of before keeps the time-outs it was opened with.
    static void useLink(int timeoutSeconds)
    {
        kit::test::waitIdle();
        server_->useAsServerLink(timeoutSeconds);
        dbPoolClose();
        dbPoolInit();
        SQL_ErrorClearAll();
    }
    // Each window shows what the server answered.
    static bool filled()
    {
        return kChatSupport.itemCount(ChatSupportControl::Recipient) > 2 &&
               kJoinLeague.text(JoinLeagueControl::Status) == "Select a public or\nprivate league to begin." &&
               leagueInstallerState() == 1;
    }

    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
    hlxtest::SavedValues<ServerLinkSettings, std::string, std::string, std::string, long, int, std::string,
                         std::string>
        saved_{gServerLink, gUserName, nb_data_loc, gInstallCode, gUserId, gAdminMode, gRequestLeague, gAccountLeagues};
    // the league the installer selects
    hlxtest::SavedValues<std::string, std::string> savedLeague_{gLeagueAlias, gLeagueDir};
};

TEST_F(ServerStalledWindows, OpeningLeavesTheGuiAnsweringAndTheWindowsFillOnceTheServerRuns)
{
    // the running server: every window fills (pictures and fonts are loaded once here)
    openAll();
    kit::test::waitIdle();
    ASSERT_TRUE(filled()) << "the windows against the running server";
    closeAll();

    // The server stands and no time-out can end a question meanwhile: each
    // window opens from the event loop, as the owner's click opens it, and the
    // GUI thread keeps turning while the workers wait. A window that asked
    // the server on the GUI thread would hold it until the server is let go.
    useLink(kFarTimeoutSeconds);
    int awaited = 0, recipients = -1;
    std::string joinStatus, installerStatus;
    const bool stalledAllAlong = server_->answersWhileStalled(
        [&] {
            for (auto display : {FORM19_Display, FORM36_Display, FORM13_Display}) {
                display("");
                QCoreApplication::processEvents();
            }
            turnTheEventLoop();
            // what the windows show while their workers still wait
            awaited = kit::answersAwaited();
            joinStatus = kJoinLeague.text(JoinLeagueControl::Status);
            installerStatus = kLeagueInstaller.text(LeagueInstallerControl::Status);
            recipients = kChatSupport.itemCount(ChatSupportControl::Recipient);
        },
        kGiveUp);
    EXPECT_TRUE(stalledAllAlong) << "the GUI thread came back to its event loop only once the server was let go";
    EXPECT_GT(awaited, 0) << "no window's question waited on the server";
    EXPECT_EQ(joinStatus, "Getting data from\nserver. Please wait ...");
    EXPECT_EQ(installerStatus, "Validating account settings ...");
    EXPECT_EQ(recipients, 2);
    // the server runs again: the questions are answered and the windows fill
    EXPECT_TRUE(hlxtest::waitFor(filled, kGiveUp)) << "the windows did not fill once the server ran again";
    closeAll();

    // The server stands until the link's time-outs have run out: the workers
    // give up and each window tells the failure, not an empty success.
    useLink(kTimeoutSeconds);
    ASSERT_TRUE(server_->stall());
    openAll();
    const bool answered = hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, kGiveUp);
    EXPECT_TRUE(answered) << "the windows' questions did not end with the link's time-outs";
    EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::Status), "The league server did not\nanswer. Close and try again.");
    EXPECT_NE(kLeagueInstaller.text(LeagueInstallerControl::Status).find("could not be reached"), std::string::npos);
    EXPECT_EQ(kChatSupport.itemCount(ChatSupportControl::Recipient), 2);
    closeAll();

    // running again: once the pool takes connections again, the windows fill as they open
    server_->resume();
    const bool recovered = hlxtest::waitFor(
        [] {
            closeAll();
            openAll();
            kit::test::waitIdle();
            return filled();
        },
        kGiveUp, hlxtest::Pump::Events, milliseconds(500));
    EXPECT_TRUE(recovered) << "the windows did not fill after the server ran again";
}

// What runs once a window is open, started from the event loop while the
// server is stopped: an install's download and import in the validated
// installer, a player's biography in the override windows' pane.
TEST_F(ServerStalledWindows, WorkStartedInOpenWindowsLeavesTheGuiAnsweringAndFailsWithTheTimeOuts)
{
    FORM13_Display("");
    kit::test::waitIdle();
    ASSERT_EQ(leagueInstallerState(), 1) << "the installer validated against the running server";
    constexpr const char* kBioForm = "StallBio";
    constexpr int kBioPane = 10;
    kit::formCreate(kBioForm, "biography", 0, 0, 40, 20);
    kit::controlCreate(kBioForm, kBioPane, kit::ControlKind::RichText, "", 1, 1, 30, 10);
    kit::test::waitIdle();
    const auto start = [] {
        kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, 0);
        showPlayerBiography(kBioForm, kBioPane, 1);
        QCoreApplication::processEvents();
    };

    // no time-out can end the work while the server stands: the GUI thread
    // turns while the workers wait, and the install says it is under way
    useLink(kFarTimeoutSeconds);
    int awaited = 0;
    std::string status;
    bool exitEnabled = true;
    const bool stalledAllAlong = server_->answersWhileStalled(
        [&] {
            start();
            turnTheEventLoop();
            awaited = kit::answersAwaited();
            status = kLeagueInstaller.text(LeagueInstallerControl::Status);
            exitEnabled = kLeagueInstaller.enabled(LeagueInstallerControl::Exit);
        },
        kGiveUp);
    EXPECT_TRUE(stalledAllAlong) << "the GUI thread came back to its event loop only once the server was let go";
    EXPECT_GT(awaited, 0) << "the started work did not wait on the server";
    EXPECT_EQ(status, "Getting results, please wait ...");
    EXPECT_FALSE(exitEnabled) << "the installer does not wait for its install";
    // the server runs again and has no packet for the league: the install ends, the window with it
    EXPECT_TRUE(hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, kGiveUp))
        << "the started work did not end once the server ran again";
    EXPECT_TRUE(kLeagueInstaller.enabled(LeagueInstallerControl::Exit));
    ASSERT_EQ(leagueInstallerState(), 1);

    // the link's time-outs run out while the server stands: the install
    // failed and says so, leaving no league folder; the pane stays empty
    useLink(kTimeoutSeconds);
    ASSERT_TRUE(server_->stall());
    start();
    const bool answered = hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, kGiveUp);
    server_->resume();
    EXPECT_TRUE(answered) << "the started work did not end with the link's time-outs";
    EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status),
              "StallOpen NOT installed. The installation packet could not be retrieved. Please try again, or "
              "contact Halcyra Sim Dozidevo if the problem persists.");
    EXPECT_TRUE(kLeagueInstaller.enabled(LeagueInstallerControl::Exit));
    EXPECT_FALSE(fs::exists(tmp_ / "data/Leagues/StallOpen"));
    EXPECT_EQ(kit::controlText(kBioForm, kBioPane), "");
}

} // namespace
