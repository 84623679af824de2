// Uninstalling a league and requesting a release: the folder delete that only
// ever takes one league folder, the registry values of the league, and the
// `property` and `join` rows against the league server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "frame/globals.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leagueuninstall.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const char* const kKey = "SOFTWARE\\Halcyra Sim Dozidevo\\";

class Uninstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        nb_data_loc = tmp_.str() + "data/";
        tmp_.write("data/Leagues/Alpha/Archive/Box_1_1.csv", "a");
        tmp_.write("data/Leagues/Beta/beta.orf", "b");
        tmp_.write("data/settings.hlx", "[X]=1\r\n");
    }
    fs::path leagues() const { return tmp_ / "data" / "Leagues"; }

    hlxtest::TempDir tmp_;
    hlxtest::ScopedRegistry registry_{tmp_.path() / "reg"};
    hlxtest::SavedValues<std::string> saved_{nb_data_loc};
};

TEST_F(Uninstall, RemovesExactlyThatLeaguesFolder)
{
    EXPECT_EQ(uninstallLeagueFolder("Alpha"), UninstallResult::Removed);
    EXPECT_FALSE(fs::exists(leagues() / "Alpha"));
    EXPECT_TRUE(fs::exists(leagues() / "Beta" / "beta.orf"));
    EXPECT_TRUE(fs::exists(tmp_ / "data" / "settings.hlx"));
}

TEST_F(Uninstall, EmptyOrParentAliasRemovesNothing)
{
    for (const std::string alias : {"", "..", ".", "../data", "Beta/..", "Alpha\\..", " "}) {
        EXPECT_EQ(uninstallLeagueFolder(alias), UninstallResult::Refused) << "[" << alias << "]";
        EXPECT_TRUE(fs::exists(leagues() / "Alpha" / "Archive" / "Box_1_1.csv")) << alias;
        EXPECT_TRUE(fs::exists(leagues() / "Beta" / "beta.orf")) << alias;
        EXPECT_TRUE(fs::exists(tmp_ / "data" / "settings.hlx")) << alias;
    }
}

TEST_F(Uninstall, MissingFolderIsAFailure)
{
    EXPECT_EQ(uninstallLeagueFolder("Gamma"), UninstallResult::Failed);
}

TEST_F(Uninstall, RegistryLosesOnlyThatLeaguesValues)
{
    for (const std::string league : {"Alpha", "Beta"}) {
        for (const std::string suffix : {"_fraVitals", "_password", "_custom_index"})
            regWriteString(HKEY_CURRENT_USER, kKey, league + suffix, "v");
        regWriteString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_" + league, "C|");
    }
    regWriteString(HKEY_CURRENT_USER, kKey, "username", "owner");
    uninstallRegistryValues("Alpha");
    for (const std::string suffix : {"_fraVitals", "_password", "_custom_index"}) {
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "Alpha" + suffix), "") << suffix;
        EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "Beta" + suffix), "v") << suffix;
    }
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_Alpha"), "");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "ftp_send_queue_Beta"), "C|");
    EXPECT_EQ(regReadString(HKEY_CURRENT_USER, kKey, "username"), "owner");
    uninstallRegistryValues("Alpha"); // missing values are no error
}

// ---- Against the league server -------------------------------------------------------

class ServerRelease : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
    void point(const hlxtest::LeagueServerEnv& env)
    {
        env_ = &env;
        userId_ = 820000 + (::getpid() % 90000);
        hlxtest::setOwnerId(env, hlxtest::sharedOwnerAccount(env).user, userId_);
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        dbPoolInit();
        alias_ = hlxtest::uniqueName("rel");
        hlxtest::adminExec(env, "DELETE FROM `property` WHERE `userid` IN (" + std::to_string(userId_) + "," +
                                    std::to_string(userId_ + 1) + ")");
    }
    void franchise(const std::string& alias, const std::string& lg, long user, int request = 0, long removeUser = 0)
    {
        hlxtest::adminExec(*env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`remove_request`,"
                                  "`remove_userid`) VALUES (" +
                                      std::to_string(user) + ",'" + lg + "','" + alias + "',1," +
                                      std::to_string(request) + "," + std::to_string(removeUser) + ")");
    }
    std::string scalar(const std::string& sql) { return hlxtest::adminScalar(*env_, sql); }

    const hlxtest::LeagueServerEnv* env_ = nullptr;
    long userId_ = 0;
    std::string alias_;
};

TEST_F(ServerRelease, StateFollowsTheOwnersPropertyRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    const std::string owned = alias_ + "o", pending = alias_ + "p", foreign = alias_ + "f", none = alias_ + "n";
    franchise(owned, owned, userId_);
    franchise(pending, pending, userId_, 1);
    franchise(foreign, "Some Other League", userId_);
    franchise(none, none, userId_ + 1);
    EXPECT_EQ(releaseState(owned, userId_), ReleaseState::Owned);
    EXPECT_EQ(releaseState(pending, userId_), ReleaseState::Pending);
    EXPECT_EQ(releaseState(foreign, userId_), ReleaseState::NotHosted);
    EXPECT_EQ(releaseState(none, userId_), ReleaseState::Unknown);
}

TEST_F(ServerRelease, RequestMarksOnlyTheOwnersRowOfThatLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    franchise(alias_, alias_, userId_);
    franchise(alias_, alias_, userId_ + 1);
    franchise(alias_ + "x", alias_ + "x", userId_);
    ASSERT_TRUE(requestRelease(alias_, userId_));
    const std::string uid = std::to_string(userId_);
    EXPECT_EQ(scalar("SELECT CONCAT(`remove_request`,'/',`remove_userid`) FROM `property` WHERE `alias`='" + alias_ +
                     "' AND `userid`=" + uid),
              "1/" + uid);
    EXPECT_EQ(scalar("SELECT CONCAT(`remove_request`,'/',`remove_userid`) FROM `property` WHERE `alias`='" + alias_ +
                     "' AND `userid`=" + std::to_string(userId_ + 1)),
              "0/0");
    EXPECT_EQ(scalar("SELECT CONCAT(`remove_request`,'/',`remove_userid`) FROM `property` WHERE `alias`='" + alias_ +
                     "x'"),
              "0/0");
    EXPECT_EQ(releaseState(alias_, userId_), ReleaseState::Pending);
}

TEST_F(ServerRelease, UninstallRowsDeleteTheAccountsJoinsAndClearTheMarkWhenAsked)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    const std::string user = hlxtest::uniqueName("ju");
    const std::string mine = std::to_string(userId_), other = std::to_string(userId_ + 1);
    hlxtest::adminExec(env, "INSERT INTO `join` (`userid`,`username`,`League`) VALUES (" + mine + ",'" + user + "','" +
                                alias_ + "'),(" + mine + ",'" + user + "','" + alias_ + "x'),(" + other + ",'other" +
                                user + "','" + alias_ + "')");
    franchise(alias_, alias_, 0, 0, userId_);
    uninstallServerRows(alias_, user, userId_, false);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM `join` WHERE `username`='" + user + "' AND `League`='" + alias_ + "'"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM `join` WHERE `username`='" + user + "' AND `League`='" + alias_ + "x'"),
              "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM `join` WHERE `username`='other" + user + "'"), "1");
    EXPECT_EQ(scalar("SELECT `remove_userid` FROM `property` WHERE `alias`='" + alias_ + "'"),
              std::to_string(userId_));
    uninstallServerRows(alias_, user, userId_, true);
    EXPECT_EQ(scalar("SELECT `remove_userid` FROM `property` WHERE `alias`='" + alias_ + "'"), "0");
    // no request of these ids stays for a suite that picks its owners' ids at random
    hlxtest::adminExec(env, "DELETE FROM `join` WHERE `userid` IN (" + mine + "," + other + ")");
}

TEST_F(ServerRelease, AliasWithAQuoteStaysData)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    franchise(alias_, alias_, userId_);
    EXPECT_EQ(releaseState("x' OR '1'='1", userId_), ReleaseState::Unknown);
    requestRelease("x' OR '1'='1", userId_);
    EXPECT_EQ(releaseState(alias_, userId_), ReleaseState::Owned);
}

} // namespace
