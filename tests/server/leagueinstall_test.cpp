// Installing a league: safe league folder names, the league folder and its
// sub-folders, the installed-league index with the sample league, and the
// account check and custom-league record against the league server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <unistd.h>

#include "frame/globals.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/leagueinstall.h"
#include "server/leaguelisting.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

TEST(InstallLocation, CommasGoAndDoubleBlanksBecomeOne)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Boise, ID: Idaho: 10.0.0.1", "Boise ID: Idaho: 10.0.0.1"},
        {"  Boise", "Boise"},
        {"a   b", "a  b"}, // one pass: three blanks become two
        {"a    b", "a  b"},
        {",,,", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(installLocationText(c.in), c.out) << "[" << c.in << "]";
}

TEST(AccountLeagues, JoinedWithBarsWithoutATrailingOne)
{
    EXPECT_EQ(accountLeaguesText({"Alpha", "Beta"}), "Alpha|Beta");
    EXPECT_EQ(accountLeaguesText({"Alpha"}), "Alpha");
    EXPECT_EQ(accountLeaguesText({}), "");
}

class LeagueFolders : public ::testing::Test {
protected:
    void SetUp() override { nb_data_loc = tmp_.str(); }
    void TearDown() override
    {
        lgIndex.dim(ArrayBounds{1, 100});
        gLeagueCount = 0;
    }
    fs::path leagues() const { return tmp_ / "Leagues"; }

    hlxtest::TempDir tmp_;
    hlxtest::SavedValues<std::string> saved_{nb_data_loc};
};

TEST_F(LeagueFolders, MadeWithItsThreeSubFoldersInAFreshDataFolder)
{
    ASSERT_FALSE(fs::exists(leagues()));
    ASSERT_TRUE(makeLeagueFolder("Alpha"));
    for (const char* sub : {"Archive", "Printables", "Lineups"})
        EXPECT_TRUE(fs::is_directory(leagues() / "Alpha" / sub)) << sub;
    EXPECT_TRUE(leagueFolderPresent("Alpha"));
    EXPECT_EQ(leagueDirText("Alpha"), "Leagues\\Alpha\\");
}

TEST_F(LeagueFolders, AFileOfTheLeaguesNameIsReplacedByTheFolder)
{
    tmp_.write("Leagues/Alpha", "not a folder");
    EXPECT_FALSE(leagueFolderPresent("Alpha"));
    ASSERT_TRUE(makeLeagueFolder("Alpha"));
    EXPECT_TRUE(fs::is_directory(leagues() / "Alpha" / "Archive"));
}

TEST_F(LeagueFolders, AnOldTreeIsClearedFirst)
{
    tmp_.write("Leagues/Alpha/old.orf", "old");
    ASSERT_TRUE(makeLeagueFolder("Alpha"));
    EXPECT_FALSE(fs::exists(leagues() / "Alpha" / "old.orf"));
}

TEST_F(LeagueFolders, UnsafeAliasesMakeAndRemoveNothing)
{
    tmp_.write("Leagues/Beta/keep.orf", "keep");
    tmp_.write("outside.txt", "keep");
    for (const std::string alias : {"", "..", "../x", "Beta/..", "."}) {
        EXPECT_FALSE(makeLeagueFolder(alias)) << alias;
        EXPECT_EQ(removeLeagueFolder(alias), -100) << alias;
    }
    EXPECT_TRUE(fs::exists(leagues() / "Beta" / "keep.orf"));
    EXPECT_TRUE(fs::exists(tmp_ / "outside.txt"));
    EXPECT_FALSE(fs::exists(tmp_ / "x"));
}

TEST_F(LeagueFolders, RemoveTakesOnlyThatLeague)
{
    makeLeagueFolder("Alpha");
    makeLeagueFolder("Beta");
    tmp_.write("Leagues/Alpha/Archive/Box_1_1.csv", "x");
    EXPECT_EQ(removeLeagueFolder("Alpha"), 0);
    EXPECT_FALSE(fs::exists(leagues() / "Alpha"));
    EXPECT_TRUE(fs::is_directory(leagues() / "Beta" / "Archive"));
}

TEST_F(LeagueFolders, SampleAloneStays)
{
    makeLeagueFolder("Sample");
    EXPECT_EQ(installedLeaguesRebuild(), 1);
    EXPECT_EQ(lgIndex.value(1), "Sample");
    EXPECT_TRUE(fs::exists(leagues() / "Sample"));
}

TEST_F(LeagueFolders, SampleGoesOnceAnotherLeagueIsThere)
{
    makeLeagueFolder("Sample");
    makeLeagueFolder("Alpha");
    tmp_.write("Leagues/notes.txt", "a file with a dot");
    fs::create_directories(leagues() / "Reservoir");
    EXPECT_EQ(installedLeaguesRebuild(), 1);
    EXPECT_EQ(lgIndex.value(1), "Alpha");
    EXPECT_FALSE(fs::exists(leagues() / "Sample"));
    EXPECT_TRUE(fs::exists(leagues() / "Reservoir"));
}

TEST_F(LeagueFolders, OnlyTheFirst100EntriesAreRead)
{
    for (int i = 0; i < 120; ++i)
        fs::create_directories(leagues() / ("L" + std::to_string(1000 + i)));
    EXPECT_EQ(installedLeaguesRebuild(), 100);
    EXPECT_EQ(gLeagueCount, 100);
    EXPECT_NE(lgIndex.value(100), "");
}

TEST_F(LeagueFolders, NoLeaguesFolderMeansAnEmptyIndex)
{
    EXPECT_EQ(installedLeaguesRebuild(), 0);
    EXPECT_EQ(lgIndex.value(1), "");
}

// ---- Against the league server -------------------------------------------------------

class ServerInstallAccount : public ::testing::Test {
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
        userId_ = 810000 + (::getpid() % 90000);
        user_ = hlxtest::uniqueName("inst");
        code_ = "Code" + hlxtest::uniqueName("c");
        hlxtest::adminExec(env, "DELETE FROM `member` WHERE `userid` = " + std::to_string(userId_));
        hlxtest::adminExec(env, "DELETE FROM `property` WHERE `userid` = " + std::to_string(userId_));
        hlxtest::adminExec(env, "INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" +
                                    std::to_string(userId_) + ",'" + user_ + "','" + code_ + "')");
        // the owner signs in with its own account, its install code the password
        hlxtest::createOwnerAccount(env, user_, code_, userId_);
        hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{user_, code_});
        dbPoolInit();
    }
    void franchise(const std::string& alias)
    {
        hlxtest::adminExec(*env_, "INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES (" +
                                      std::to_string(userId_) + ",'" + alias + "','" + alias + "',1)");
    }
    std::string lower(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    const hlxtest::LeagueServerEnv* env_ = nullptr;
    long userId_ = 0;
    std::string user_, code_;
};

TEST_F(ServerInstallAccount, MatchingCodeListsTheAccountsLeaguesOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    franchise("Alpha");
    franchise("Beta");
    franchise("Alpha");
    const InstallAccountCheck check = installAccountCheck(userId_, code_, false);
    EXPECT_TRUE(check.connected);
    EXPECT_TRUE(check.matched);
    std::vector<std::string> got = check.aliases;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(ServerInstallAccount, CodeIsComparedExactly)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    franchise("Alpha");
    struct Case {
        std::string code;
        bool admin;
        bool matched;
    };
    const Case cases[] = {
        {"wrong", false, false},
        {lower(code_), false, false}, // the server finds it regardless of case; the client does not accept it
        {"' OR '1'='1", false, false},
        {"wrong", true, true},        // administrator mode lists without a match
    };
    for (const Case& c : cases) {
        const InstallAccountCheck check = installAccountCheck(userId_, c.code, c.admin);
        EXPECT_EQ(check.matched, c.matched) << c.code;
        EXPECT_EQ(check.aliases.empty(), !c.matched) << c.code;
    }
}

TEST_F(ServerInstallAccount, AccountWithoutFranchisesListsNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    const InstallAccountCheck check = installAccountCheck(userId_, code_, false);
    EXPECT_TRUE(check.matched);
    EXPECT_TRUE(check.aliases.empty());
}

TEST_F(ServerInstallAccount, NoServerMeansNoConnection)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    gServerLink.port = 1; // nothing listens there
    gServerLink.connectTimeoutSeconds = 2;
    dbPoolInit();
    const InstallAccountCheck check = installAccountCheck(userId_, code_, false);
    EXPECT_FALSE(check.connected);
    EXPECT_FALSE(check.matched);
}

TEST_F(ServerInstallAccount, CustomLeagueRecordIsOneMonitorRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    point(env);
    hlxtest::adminExec(env, "DELETE FROM `monitor` WHERE `userid` = " + std::to_string(userId_));
    // the row names the signed-in owner (the server takes no other name); quotes travel intact
    ASSERT_TRUE(recordCustomLeagueInstall(userId_, user_, "  O'Hara, ID: 10.0.0.1"));
    hlxtest::FixtureConnection admin(env);
    auto rows = admin.query("SELECT `username`,`event`,`when`,`data` FROM `monitor` WHERE `userid` = " +
                            std::to_string(userId_));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], user_);
    EXPECT_EQ(rows[0][1], "Custom League Installed");
    EXPECT_EQ(rows[0][2].size(), 19u); // MM-DD-YYYY HH:MM:SS
    EXPECT_EQ(rows[0][3], "O'Hara ID: 10.0.0.1");
}

} // namespace
