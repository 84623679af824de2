#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engines/stats/defratings.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "support/programenv.h"

namespace {

constexpr int kSeason = 1;

// Two teams of 162 games (season); every fielding line at catcher and
// shortstop cleared, so that only the fielders a case sets play there.
class DefensiveRatings : public ::testing::Test {
protected:
    void SetUp() override
    {
        createLeagueArrays(d_);
        LeagueModelOptions o;
        o.teams = 2;
        o.brLimit = 5;
        o.prLimit = 3;
        fillLeagueModel(d_, o);
        for (int team = 1; team <= 2; ++team) {
            d_.gTeamRecord.set(kSeason, team, 1, 90);
            d_.gTeamRecord.set(kSeason, team, 2, 70);
            d_.gTeamRecord.set(kSeason, team, 3, 2);
            for (int slot = 0; slot <= d_.brLimit; ++slot)
                for (int s : {29, 30, 32, 56, 55, 81, 93, 116, 64, 63, 85, 97, 120})
                    d_.gBatterStats.set(kSeason, team, slot, s, int16_t(0));
        }
    }
    struct Line {
        int team, slot;
        const char* name;
        int32_t dbId;
        int outs, putouts, assists, errors, hitsSaved;
    };
    // p = 5 shortstop (putouts 64, assists 63, errors 85, outs 97, hits saved 120)
    void shortstop(const Line& l)
    {
        d_.gBatterName.set(l.team, l.slot, l.name);
        d_.gBatterDbId.set(l.team, l.slot, l.dbId);
        auto put = [&](int s, int v) { d_.gBatterStats.set(kSeason, l.team, l.slot, s, static_cast<int16_t>(v)); };
        put(97, l.outs);
        put(64, l.putouts);
        put(63, l.assists);
        put(85, l.errors);
        put(120, l.hitsSaved);
    }

    hlxtest::ProgramEnv env_;
    LeagueData d_;
};

TEST_F(DefensiveRatings, QualifierOfTheStoredSetting)
{
    struct Case {
        const char* setting;
        double qualifier;
    };
    const Case cases[] = {{"", 1.00}, {"2", 1.00}, {"0", 0.33}, {"1", 0.67}, {"5", 4.00}, {"9", 1}, {"-1", 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(defensiveQualifier(c.setting), c.qualifier) << c.setting;
}

TEST_F(DefensiveRatings, QualifiedShortstopsRatedBestFirst)
{
    // 486 outs = 162 innings over 162 games: qualifies at 1.00; 483 does not
    shortstop({1, 0, "Able,Sam", 1234, 486, 100, 200, 0, 0});
    shortstop({2, 1, "Baker,Tom", 77, 486, 40, 60, 0, 0});
    shortstop({2, 2, "Short,Al", 9, 483, 0, 0, 30, 0});
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "leaders_min_inndef", "2");
    BuildDefensiveRatingArrays(d_, kSeason);
    ASSERT_EQ(gDefRatingCounts.get(5), 2);
    // equal innings and no errors: RF9 of 3/2 and 1/2 of the league's
    EXPECT_EQ(gDefRatings.get(5, 1), "125.00000,001234,Able,Sam");
    EXPECT_EQ(gDefRatings.get(5, 2), "075.00000,000077,Baker,Tom");
    const std::regex entry(R"(\d{3}\.\d{5},\d{6},.+)");
    for (int p = 1; p <= 8; ++p)
        for (int i = 1; i <= gDefRatingCounts.get(p); ++i)
            EXPECT_TRUE(std::regex_match(gDefRatings.get(p, i), entry)) << gDefRatings.get(p, i);

    DefensiveRank r = defensiveRankLookup(5, 77);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.rank, 2);
    EXPECT_EQ(r.rating, "75");
    EXPECT_FALSE(defensiveRankLookup(5, 9).found); // not qualified
    DefensiveRank none = defensiveRankLookup(1, 1234);  // the catcher is not served
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.rank, 0);
    EXPECT_EQ(none.rating, "-");

    // a stored 9 names no qualifier: 1 is taken, as for 2
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "leaders_min_inndef", "9");
    BuildDefensiveRatingArrays(d_, kSeason);
    EXPECT_EQ(gDefRatingCounts.get(5), 2);
    // 0.33: the third shortstop qualifies, and his errors lower the league's fielding
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "leaders_min_inndef", "0");
    BuildDefensiveRatingArrays(d_, kSeason);
    ASSERT_EQ(gDefRatingCounts.get(5), 3);
    EXPECT_EQ(gDefRatings.get(5, 3), "000.00000,000009,Short,Al");
}

TEST_F(DefensiveRatings, EqualRatingsByNameAndCatchersByThrowingAndPassedBalls)
{
    shortstop({1, 0, "Zeta,Bo", 5, 486, 50, 50, 1, 0});
    shortstop({2, 0, "Alpha,Cy", 6, 486, 50, 50, 1, 0});
    auto catcher = [&](int team, int slot, const char* name, int cs, int pb) {
        d_.gBatterName.set(team, slot, name);
        d_.gBatterDbId.set(team, slot, 10 + team);
        auto put = [&](int s, int v) { d_.gBatterStats.set(kSeason, team, slot, s, static_cast<int16_t>(v)); };
        put(93, 486);
        put(56, 500);
        put(55, 50);
        put(30, cs);
        put(32, 100);
        put(29, pb);
    };
    catcher(1, 1, "Strong,Arm", 30, 0);
    catcher(2, 1, "Weak,Arm", 10, 18);
    DefensiveRatingLists lists = defensiveRatingLists(d_, kSeason, 1.0);
    ASSERT_EQ(lists[5].size(), 2u);
    EXPECT_EQ(lists[5][0], "100.00000,000006,Alpha,Cy");
    EXPECT_EQ(lists[5][1], "100.00000,000005,Zeta,Bo");
    // CSP .30 and .10 against .20: +25 and -25; PB9 0 and 1 against 0.5: +5 and -5
    ASSERT_EQ(lists[1].size(), 2u);
    EXPECT_EQ(lists[1][0], "130.00000,000011,Strong,Arm");
    EXPECT_EQ(lists[1][1], "070.00000,000012,Weak,Arm");
}

} // namespace
