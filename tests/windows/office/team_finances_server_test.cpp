// The team finances window's closing against the local league server: the
// team file is queued only when it changed and the results are not outdated,
// and the main window's timer then uploads it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "kit/timers.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/upload.h"
#include "support/sqlfixture_server.h"
#include "support/wait.h"
#include "team_finances_fixture.h"
#include "windows/portal/main_window_controls.h"

namespace {

using C = TeamFinancesControl;

class ServerTeamFinances : public hlxtest::TeamFinancesWindow {
protected:
    void SetUp() override
    {
        alias_ = hlxtest::uniqueName("fin");
        TeamFinancesWindow::SetUp();
        // the stand-in main window's timer ticks reach the real main window's timer
        hlxtest::StandInWindows::realControls() = {MainWindowControl::Timer};
    }
    void TearDown() override
    {
        gSendChangesThread.join();
        if (haveEnv_)
            for (const char* table : {"blobs", "send_audit"})
                hlxtest::adminExec(env_, std::string("DELETE FROM `") + table + "` WHERE `" +
                                             (std::string(table) == "blobs" ? "lg" : "league") + "` = '" + alias_ +
                                             "'");
        if (haveEnv_) {
            hlxtest::adminExec(env_, "DELETE FROM `stamps` WHERE `league` = '" + alias_ + "'");
            hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = '" + alias_ + "'");
        }
        dbPoolClose();
        SQL_ErrorClearAll();
        gUserName.clear();
        gUserId = 0;
        TeamFinancesWindow::TearDown();
    }
    std::string alias() const override { return alias_; }

    void connect(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        const hlxtest::OwnerAccount& owner = hlxtest::sharedOwnerAccount(env);
        gUserName = owner.user;
        gUserId = 300000 + static_cast<long>(::getpid() % 200000);
        hlxtest::setOwnerId(env, owner.user, gUserId);
        hlxtest::giveTeam(env, gUserName, alias_, gLeague.gMyTeam);
        hlxtest::adminExec(env, "INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES ('commish','" +
                                    gLeague.gPacketId + "','" + alias_ + "')");
    }
    std::vector<std::vector<std::string>> uploads()
    {
        hlxtest::FixtureConnection admin(env_);
        return admin.query("SELECT `typ`,`name1`,`data1` FROM `blobs` WHERE `lg`='" + alias_ + "' ORDER BY `typ`");
    }

    std::string alias_;
    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
};

} // namespace

TEST_F(ServerTeamFinances, ClosingQueuesTheTeamFileOnlyWhenItChangedAndTheResultsAreCurrent)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    struct Case {
        const char* name;
        const char* queueBefore;
        bool activateTrainer; // one changed line of the team file
        const char* queueAfter;
        bool pending;
    };
    const Case cases[] = {
        {"identical snapshot", "", false, "", false},
        {"results outdated", "Z|", true, "Z|", false},
        {"one changed line", "", true, "C|", true},
        {"already queued", "C|", true, "C|", true},
    };
    for (const Case& c : cases) {
        sendQueueOverwrite(alias_, c.queueBefore);
        setPendingSend(false, "");
        gLeague.gTrainerStatus = 1;
        gLeague.gPriceChangesLeft = 2;
        gLeague.gTicketPrice = 3;
        ASSERT_EQ(writeTeam(0, ""), 1);
        open();
        if (c.activateTrainer)
            kit::test::click(kTeamFinances, C::ActivateTrainer);
        close();
        EXPECT_EQ(queue(), c.queueAfter) << c.name;
        EXPECT_EQ(changesPending(), c.pending) << c.name;
        if (c.pending) {
            EXPECT_EQ(pendingSendLeague(), alias_) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kFinancesOpenCopy)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kFinancesCloseCopy)) << c.name;
    }
    EXPECT_TRUE(uploads().empty()); // nothing leaves before the main window's timer sends it
}

TEST_F(ServerTeamFinances, TheMainWindowsTimerUploadsTheChangedTeamFile)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    sendQueueOverwrite(alias_, "");
    gLeague.gTrainerStatus = 1;
    ASSERT_EQ(writeTeam(0, ""), 1);
    open();
    kit::test::click(kTeamFinances, C::ActivateTrainer);
    close();
    ASSERT_EQ(queue(), "C|");
    const std::string written = teamFileText();
    EXPECT_NE(written.find("\r\n"), std::string::npos);

    kit::test::sendEvent(kMainWindow, MainWindowControl::Timer, kit::EvTimer, 0);
    ASSERT_TRUE(hlxtest::waitFor([&] { return !uploads().empty() && queue().empty(); }, std::chrono::seconds(30),
                                 hlxtest::Pump::Events, std::chrono::milliseconds(50)));
    gSendChangesThread.join();
    const auto rows = uploads();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "C");
    EXPECT_EQ(rows[0][1], teamFilePath(gLeague).filename().string());
    EXPECT_EQ(rows[0][2], written);
}
