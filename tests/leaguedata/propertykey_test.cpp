#include <gtest/gtest.h>

#include <optional>

#include "kit/msgbox.h"
#include "leaguedata/propertykey.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace {

class ServerPropertyKey : public ::testing::Test {
protected:
    void start(const hlxtest::LeagueServerEnv& env, const std::string& leagueName = "Classic League")
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        ctx_.alias = hlxtest::uniqueName("lg'");
        ctx_.userId = 700000 + std::stol(hlxtest::uniqueName("").substr(1)) % 100000;
        ctx_.userName = "owner";
        hlxtest::setOwnerId(env, hlxtest::sharedOwnerAccount(env).user, ctx_.userId);
        ctx_.dataFolder = dir_.str();
        leagueName_ = leagueName;
    }
    void addRow(long userid, int tm, const std::string& pass, const std::string& name)
    {
        hlxtest::adminExec(env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES (" +
                                     std::to_string(userid) + "," + sqlQuote(leagueName_) + "," + sqlQuote(ctx_.alias) +
                                     "," + std::to_string(tm) + "," + sqlQuote(pass) + "," + sqlQuote(name) + ")");
    }
    // The pool signed in as an account that stands for the owner of the key
    // and may write `monitor` but not read `property`.
    hlxtest::OwnerAccount signInWithoutPropertyRights()
    {
        hlxtest::OwnerAccount limited{hlxtest::uniqueName("lim"), "pw" + hlxtest::uniqueName("")};
        hlxtest::adminExec(env_, "DROP USER IF EXISTS '" + limited.user + "'@'%'");
        hlxtest::adminExec(env_, "CREATE USER '" + limited.user + "'@'%' IDENTIFIED BY '" + limited.password + "'");
        hlxtest::adminExec(env_, "GRANT INSERT ON `" + env_.database + "`.`monitor` TO '" + limited.user + "'@'%'");
        hlxtest::adminExec(env_, "REPLACE INTO `account` (`name`, `userid`) VALUES ('" + limited.user + "', " +
                                     std::to_string(ctx_.userId) + ")");
        dbPoolClose();
        hlxtest::pointServerLinkAt(env_, limited);
        dbPoolInit();
        dbPoolReserveHot();
        return limited;
    }
    void dropAccount(const hlxtest::OwnerAccount& account)
    {
        hlxtest::adminExec(env_, "DROP USER '" + account.user + "'@'%'");
        hlxtest::adminExec(env_, "DELETE FROM `account` WHERE `name` = '" + account.user + "'");
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        if (haveEnv_) {
            hlxtest::adminExec(env_, "DELETE FROM `property` WHERE `alias` = " + sqlQuote(ctx_.alias));
            hlxtest::adminExec(env_, "DELETE FROM `monitor` WHERE `userid` = " + std::to_string(ctx_.userId));
        }
    }

    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    hlxtest::TempDir dir_;
    PropertyKeyContext ctx_;
    std::string leagueName_;
};

// A key from the server: its first field is the salted hash the server keeps
// of the team's password, which matches that password; the rest as given.
void expectServerKey(const std::string& key, const std::string& password, const std::string& rest)
{
    const size_t bar = key.find('|');
    ASSERT_NE(bar, std::string::npos) << key;
    EXPECT_EQ(key.rfind("$s2$", 0), 0u) << key;
    EXPECT_TRUE(teamPasswordMatches(key.substr(0, bar), password)) << key;
    EXPECT_FALSE(teamPasswordMatches(key.substr(0, bar), password + "x")) << key;
    EXPECT_EQ(key.substr(bar + 1), rest);
}

TEST_F(ServerPropertyKey, OwnedTeamGivesPasswordNumberTrimmedNameAndHostedFlag)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    addRow(ctx_.userId, 7, "s3cr,et", "  Gotham, Knights  ");
    addRow(0, 2, "free", "Unowned");
    expectServerKey(getPropertyKey(ctx_), "s3cr,et", "7|Gotham, Knights|0");
}

TEST_F(ServerPropertyKey, OwnerWithoutRowGetsKeyThatNamesNoOwner)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    addRow(0, 2, "free", "Unowned");
    EXPECT_EQ(getPropertyKey(ctx_), "|||0");
    EXPECT_EQ(SQL_ErrorCount(), 0);
}

TEST_F(ServerPropertyKey, CustomOnceInTheLeagueNameMarksACustomLeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env, "My Custom League");
    addRow(ctx_.userId, 3, "p", "Team");
    expectServerKey(getPropertyKey(ctx_), "p", "3|Team|1");
    hlxtest::adminExec(env, "UPDATE `property` SET `lg` = 'Custom Custom' WHERE `alias` = " + sqlQuote(ctx_.alias));
    expectServerKey(getPropertyKey(ctx_), "p", "3|Team|0");
}

TEST_F(ServerPropertyKey, CustomIndexComesFirstOnceTheOwnersTeamIsKnown)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env, "Custom Draft");
    addRow(ctx_.userId, 1, "serverpw", "Server Name");
    dir_.write("Leagues/" + ctx_.alias + "/Archive/custom_index.cus", "Alpha:1:pwA|Beta:2:pwB\r\nsecond line\r\n");
    ctx_.myTeam = 0;
    expectServerKey(getPropertyKey(ctx_), "serverpw", "1|Server Name|1");
    ctx_.myTeam = 2;
    EXPECT_EQ(getPropertyKey(ctx_), "pwB|2|Beta|1");
    ctx_.myTeam = 5; // beyond the last entry: an empty entry
    EXPECT_EQ(getPropertyKey(ctx_), "|5||1");
}

TEST_F(ServerPropertyKey, AdministratorTakesIndexEntryOfTheWorkbenchTeamOrTeamOne)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    dir_.write("Leagues/" + ctx_.alias + "/Archive/custom_index.cus", "Alpha:1:pwA|Beta:2:pwB\r\n");
    ctx_.adminMode = true;
    ctx_.workbenchTeam = 0;
    EXPECT_EQ(getPropertyKey(ctx_), "pwA|1|Alpha|0");
    ctx_.workbenchTeam = 2;
    EXPECT_EQ(getPropertyKey(ctx_), "pwB|2|Beta|0");
}

TEST_F(ServerPropertyKey, AdministratorWithoutOwnRowGetsLowestUnownedFranchise)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    addRow(0, 9, "p9", "Nine");
    addRow(0, 4, "p4", "Four");
    addRow(12345, 1, "p1", "Owned");
    ctx_.adminMode = true;
    // an owner's account is not told other teams' passwords, even in administrator mode
    EXPECT_EQ(getPropertyKey(ctx_), "|4|Four|0");
    // the league office's account is
    dbPoolClose();
    hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{env.adminUser, env.adminPassword});
    dbPoolInit();
    dbPoolReserveHot();
    expectServerKey(getPropertyKey(ctx_), "p4", "4|Four|0");
    addRow(ctx_.userId, 6, "mine", "Mine");
    expectServerKey(getPropertyKey(ctx_), "mine", "6|Mine|0");
}

TEST_F(ServerPropertyKey, AliasFromOutsideCannotLeaveTheDataFolder)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    addRow(ctx_.userId, 3, "pw", "Team");
    hlxtest::TempDir other;
    other.write("Archive/custom_index.cus", "Evil:1:stolen\r\n");
    ctx_.alias = "../../" + other.path().filename().string();
    ctx_.myTeam = 1;
    EXPECT_EQ(getPropertyKey(ctx_).find("stolen"), std::string::npos);
}

TEST_F(ServerPropertyKey, OwnerQueryFailureIsRecordedForTheLeagueOffice)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const hlxtest::OwnerAccount limited = signInWithoutPropertyRights();
    // the record names the signed-in owner (the server takes no other name)
    ctx_.userName = limited.user;
    EXPECT_EQ(getPropertyKey(ctx_), "");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT CONCAT(`username`, '/', `event`, '/', COALESCE(`data`, 'NULL')) FROM "
                                        "`monitor` WHERE `userid` = " + std::to_string(ctx_.userId)),
              limited.user + "/FAILED to access property keys on databse error for " + ctx_.alias + "/NULL");
    EXPECT_TRUE(kit::test::recordedBoxes().empty());
    dropAccount(limited);
}

TEST_F(ServerPropertyKey, AdministratorQueryFailureShowsTheErrorAndTriesTheNext)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const hlxtest::OwnerAccount limited = signInWithoutPropertyRights();
    ctx_.adminMode = true;
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(getPropertyKey(ctx_), "");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.rfind("Property Key Error: ", 0), 0u) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("1142"), std::string::npos) << boxes[0].text;
    dropAccount(limited);
}

// A key that could not be read is not a key that names no owner: a read
// that fails (an account that may not read the keys) gives none, for an
// owner and for the administrator alike, where a league without the owner's
// row gives the empty key.
TEST_F(ServerPropertyKey, AFailedReadGivesNoKeyWhereNoRowGivesTheEmptyOne)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    EXPECT_EQ(readPropertyKey(ctx_), std::optional<std::string>("|||0"));
    addRow(ctx_.userId, 3, "pw", "Team");
    const std::optional<std::string> read = readPropertyKey(ctx_);
    ASSERT_TRUE(read.has_value());
    expectServerKey(*read, "pw", "3|Team|0");

    const hlxtest::OwnerAccount limited = signInWithoutPropertyRights();
    ctx_.userName = limited.user;
    EXPECT_EQ(readPropertyKey(ctx_), std::nullopt);
    EXPECT_EQ(getPropertyKey(ctx_), "");
    ctx_.adminMode = true;
    kit::test::scriptAnswer("OK");
    kit::test::scriptAnswer("OK");
    EXPECT_EQ(readPropertyKey(ctx_), std::nullopt);
    EXPECT_EQ(kit::test::takeRecordedBoxes().size(), 2u);
    dropAccount(limited);
}

} // namespace
