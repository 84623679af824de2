// The chat, join and installer windows opened, and an install and a player's
// biography started, while the league server takes connections but answers
// nothing (its process stopped): the GUI thread keeps returning to its event
// loop (the windows ask the server on workers), each window shows its
// waiting and then its failure state, and once the server runs again the
// windows fill as they open.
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
// The longest the GUI thread may stay away from its event loop.
constexpr milliseconds kLongestGap{100};

// The largest gap between two ticks of a short repeating timer on the GUI
// thread: how long the thread at most did not return to its event loop.
class GapMeter {
public:
    GapMeter()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const auto now = steady_clock::now();
            worst_ = std::max(worst_, duration_cast<milliseconds>(now - last_));
            last_ = now;
        });
        last_ = steady_clock::now();
        timer_.start();
    }
    milliseconds worst() const { return worst_; }

private:
    QTimer timer_;
    steady_clock::time_point last_;
    milliseconds worst_{0};
};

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
};

TEST_F(ServerStalledWindows, OpeningLeavesTheGuiAnsweringAndTheWindowsFillOnceTheServerRuns)
{
    // the running server: every window fills (pictures and fonts are loaded once here)
    openAll();
    kit::test::waitIdle();
    ASSERT_TRUE(filled()) << "the windows against the running server";
    closeAll();

    ASSERT_TRUE(server_->stall());
    {
        GapMeter meter;
        // each window opens from the event loop, as the owner's click opens it
        for (auto display : {FORM19_Display, FORM36_Display, FORM13_Display}) {
            display("");
            QCoreApplication::processEvents();
        }
        // while the workers wait, each window says so
        EXPECT_EQ(kJoinLeague.text(JoinLeagueControl::Status), "Getting data from\nserver. Please wait ...");
        EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status), "Validating account settings ...");
        EXPECT_EQ(kChatSupport.itemCount(ChatSupportControl::Recipient), 2);
        // the workers give up after the link's time-outs; the GUI answers all along
        const bool answered = hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, seconds(60));
        EXPECT_TRUE(answered) << "the windows' questions did not end within the link's time-outs";
        EXPECT_LT(meter.worst().count(), kLongestGap.count())
            << "the GUI thread stayed away from its event loop for " << meter.worst().count() << " ms";
    }
    // a failure is told, not shown as an empty success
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
        seconds(60), hlxtest::Pump::Events, milliseconds(500));
    EXPECT_TRUE(recovered) << "the windows did not fill after the server ran again";

    // what runs once a window is open, started from the event loop while the
    // server is stopped again: an install's download and import in the
    // validated installer, a player's biography in the override windows' pane
    ASSERT_EQ(leagueInstallerState(), 1);
    constexpr const char* kBioForm = "StallBio";
    constexpr int kBioPane = 10;
    kit::formCreate(kBioForm, "biography", 0, 0, 40, 20);
    kit::controlCreate(kBioForm, kBioPane, kit::ControlKind::RichText, "", 1, 1, 30, 10);
    kit::test::waitIdle();
    struct Case {
        const char* what;
        void (*start)();
    };
    const Case started[] = {
        {"install", [] { kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, 0); }},
        {"biography", [] { showPlayerBiography(kBioForm, kBioPane, 1); }},
    };
    ASSERT_TRUE(server_->stall());
    {
        GapMeter meter;
        for (const Case& c : started) {
            c.start();
            QCoreApplication::processEvents();
        }
        // the install says it is under way and the window waits for it
        EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status), "Getting results, please wait ...");
        EXPECT_FALSE(kLeagueInstaller.enabled(LeagueInstallerControl::Exit));
        const bool answered = hlxtest::waitFor([] { return kit::answersAwaited() == 0; }, seconds(60));
        EXPECT_TRUE(answered) << "the started work did not end within the link's time-outs";
        EXPECT_LT(meter.worst().count(), kLongestGap.count())
            << "the GUI thread stayed away from its event loop for " << meter.worst().count() << " ms";
    }
    // the install failed and says so, leaving no league folder; the pane stays empty
    EXPECT_EQ(kLeagueInstaller.text(LeagueInstallerControl::Status),
              "StallOpen NOT installed. The installation packet could not be retrieved. Please try again, or "
              "contact Halcyra Sim Dozidevo if the problem persists.");
    EXPECT_TRUE(kLeagueInstaller.enabled(LeagueInstallerControl::Exit));
    EXPECT_FALSE(fs::exists(tmp_ / "data/Leagues/StallOpen"));
    EXPECT_EQ(kit::controlText(kBioForm, kBioPane), "");
}

} // namespace
