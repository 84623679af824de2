#include <gtest/gtest.h>

#include <string>

#include "server/leaguewire.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "support/sqlfixture_server.h"

TEST(LeagueWireText, ItemsAreBulletedAndSeparatedByABlankLine)
{
    EXPECT_EQ(wireText({}, "No recent league activity."), "No recent league activity.");
    EXPECT_EQ(wireText({"Akron wins"}, "x"), "\x95 Akron wins");
    EXPECT_EQ(wireText({"Akron wins", "Brooklyn loses"}, "x"), "\x95 Akron wins\r\n\r\n\x95 Brooklyn loses");
}

TEST(LeagueWireText, BlankLeagueNameGivesEmptyTextWithoutAQuery)
{
    EXPECT_EQ(leagueWireText(""), "");
    EXPECT_EQ(leagueWireText("   "), "");
}

namespace {

class ServerLeagueWire : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void startPool(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::openPoolAsSharedOwner(env);
        ASSERT_TRUE(SQL_DatabaseIsOpen(1)) << SQL_ErrorPeekAll();
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
    }
    static void addItem(const hlxtest::LeagueServerEnv& env, const std::string& league, int team,
                        const std::string& item, int daysAgo = 0)
    {
        hlxtest::adminExec(env, "INSERT INTO `sim_daily` (`league`,`team`,`stamp`,`item`) VALUES (" +
                                    sqlQuote(league) + "," + std::to_string(team) + ", NOW() - INTERVAL " +
                                    std::to_string(daysAgo) + " DAY," + sqlQuote(item) + ")");
    }
};

} // namespace

TEST_F(ServerLeagueWire, NoRowsSaysNoRecentLeagueActivity)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    EXPECT_EQ(leagueWireText(hlxtest::uniqueName("lg")), "No recent league activity.");
    EXPECT_EQ(teamWireTextFor(hlxtest::uniqueName("lg"), 3), "No recent team activity.");
}

TEST_F(ServerLeagueWire, RecentItemsNewestFirstWithBullets)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    std::string league = hlxtest::uniqueName("lg");
    addItem(env, league, 0, "Old news", 20);
    addItem(env, league, 0, "Akron sweeps Brooklyn");
    addItem(env, league, 4, "Brooklyn signs J. Doe");
    addItem(env, league + "x", 0, "Another league");
    EXPECT_EQ(leagueWireText(league), "\x95 Brooklyn signs J. Doe\r\n\r\n\x95 Akron sweeps Brooklyn");
    EXPECT_EQ(teamWireTextFor(league, 4), "\x95 Brooklyn signs J. Doe");
    EXPECT_EQ(teamWireTextFor(league, 5), "No recent team activity.");
}

TEST_F(ServerLeagueWire, AtMostTwelveLeagueAndEightTeamItems)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    std::string league = hlxtest::uniqueName("lg");
    for (int i = 1; i <= 14; ++i)
        addItem(env, league, 2, "item " + std::to_string(i));
    std::vector<std::string> items;
    ASSERT_TRUE(wireItems(league, -1, items));
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items.front(), "item 14");
    ASSERT_TRUE(wireItems(league, 2, items));
    EXPECT_EQ(items.size(), 8u);
}

TEST_F(ServerLeagueWire, AliasWithQuotesIsBoundNotPasted)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    std::string league = hlxtest::uniqueName("lg") + "' OR '1'='1";
    addItem(env, league, 0, "Quoted league item");
    addItem(env, hlxtest::uniqueName("other"), 0, "Must not leak");
    EXPECT_EQ(leagueWireText(league), "\x95 Quoted league item");
    EXPECT_EQ(leagueWireText(league.substr(0, league.find('\''))), "No recent league activity.");
}
