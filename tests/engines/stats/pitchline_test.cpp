// A pitcher's ERA, opponents' average and innings texts, and league totals of
// a statistic over team scopes and over the players of a pool, on a small
// league made inline.
#include <gtest/gtest.h>

#include <functional>

#include "engines/stats/leaguetotal.h"
#include "engines/stats/pitchline.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"

namespace {

constexpr int kTeam = 2;

LeagueData smallLeague()
{
    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 4;
    d.gMyTeam = kTeam;
    d.brLimit = 3;
    d.prLimit = 2;
    return d;
}

} // namespace

TEST(PitchLine, EraOavAndInningsFromTheTablesOfThePeriod)
{
    struct Case {
        int outs, earned, starterOuts, relieverOuts; // pitching table 1: 0, 3, 121, 133
        int ab11, h12, ab13, h14;                    // pitching table 2
        const char *era, *oav, *ipTot, *ipSp, *ipRp;
    } cases[] = {
        {300, 43, 240, 60, 200, 50, 150, 40, "3.87", ".257", "100.0", "80.0", "20.0"},
        {28, 1, 0, 28, 20, 3, 5, 1, ".96", ".160", "9.3", "0.0", "9.3"},
        {2, 0, 2, 0, 6, 0, 0, 0, ".00", ".000", ".7", ".7", "0.0"},
        {1, 2, 0, 1, 1, 1, 0, 0, "54.00", "1.000", ".3", "0.0", ".3"},
        {0, 3, 0, 0, 0, 0, 0, 0, "-", "-", "0.0", "0.0", "0.0"}, // no outs, no at-bats
    };
    for (int period : {0, 2}) {
        for (const Case& c : cases) {
            LeagueData d = smallLeague();
            const int slot = 1;
            d.gPitcherStats1.set(period, kTeam, slot, 0, c.outs);
            d.gPitcherStats1.set(period, kTeam, slot, 3, c.earned);
            d.gPitcherStats1.set(period, kTeam, slot, 121, c.starterOuts);
            d.gPitcherStats1.set(period, kTeam, slot, 133, c.relieverOuts);
            d.gPitcherStats2.set(period, kTeam, slot, 11, c.ab11);
            d.gPitcherStats2.set(period, kTeam, slot, 12, c.h12);
            d.gPitcherStats2.set(period, kTeam, slot, 13, c.ab13);
            d.gPitcherStats2.set(period, kTeam, slot, 14, c.h14);
            d.gPitcherStats1.set(1, kTeam, slot, 0, 999); // another period stays out
            EXPECT_EQ(pitcherEraText(d, period, kTeam, slot), c.era) << c.outs;
            EXPECT_EQ(pitcherOavText(d, period, kTeam, slot), c.oav) << c.outs;
            EXPECT_EQ(pitcherIpText(d, period, kTeam, slot, "TOT"), c.ipTot) << c.outs;
            EXPECT_EQ(pitcherIpText(d, period, kTeam, slot, "SP"), c.ipSp) << c.outs;
            EXPECT_EQ(pitcherIpText(d, period, kTeam, slot, "RP"), c.ipRp) << c.outs;
        }
    }
}

TEST(PitchLine, LoadedLeagueReportsABadSlotOrKindWithTheRoutinesName)
{
    LeagueData d = smallLeague();
    d.gPitcherStats1.set(1, kTeam, 0, 0, 27);
    d.gPitcherStats1.set(1, kTeam, 0, 3, 2);
    gLeague = d;
    EXPECT_EQ(sim_era(1, kTeam, 0), "2.00");
    EXPECT_EQ(sim_ip(1, kTeam, 0, "TOT"), "9.0");
    EXPECT_EQ(sim_oav(1, kTeam, 0), "-");

    struct Case {
        std::function<std::string()> call;
        const char* tail;
    } cases[] = {
        {[] { return sim_era(1, kTeam, 40); }, "Error  9 in sim_era()."},
        {[] { return sim_oav(3, kTeam, 0); }, "Error  9 in sim_oav()."},
        {[] { return sim_ip(1, kTeam, 0, "XX"); }, "Error  5 in sim_ip()."},
    };
    for (const Case& c : cases) {
        kit::test::scriptAnswer("OK");
        EXPECT_EQ(c.call(), "");
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.tail;
        EXPECT_NE(boxes[0].text.find(c.tail), std::string::npos) << boxes[0].text;
    }
    gLeague = LeagueData();
}

TEST(LeagueStatTotal, TeamKindsSumTheTeamsOfTheScope)
{
    LeagueData d = smallLeague();
    // team t gets 10^(t-1) in every kind, period 2; row 0 gets 7
    for (int t = 0; t <= 4; ++t) {
        const int v = t == 0 ? 7 : (t == 1 ? 1 : t == 2 ? 10 : t == 3 ? 100 : 1000);
        d.gTeamBatting.set(2, t, 5, v);
        d.gTeamPitching1.set(2, t, 5, v);
        d.gTeamPitching2.set(2, t, 5, v);
        d.gTeamDiagnostics.set(2, t, 5, v);
        d.gTeamRecord.set(2, t, 5, v);
        d.gTeamBatting.set(1, t, 5, 50000); // another period stays out
    }
    struct Case {
        int scope;
        long long total;
    } cases[] = {{1, 1111}, {2, 11}, {3, 1100}, {7, 7}, {0, 7}};
    for (int kind = 1; kind <= 5; ++kind)
        for (const Case& c : cases)
            EXPECT_EQ(leagueStatTotalOf(d, kind, 5, "", 2, c.scope), c.total) << kind << " scope " << c.scope;
    EXPECT_EQ(leagueStatTotalOf(d, 7, 5, "", 2, 1), 0);
}

TEST(LeagueStatTotal, PoolKindSumsTheSeasonOfTheWholeLeague)
{
    LeagueData d = smallLeague();
    auto pitcher = [&](int t, int s, int pool, const char* name, int remaining, int v1, int v2) {
        d.gPitcherPool.set(t, s, pool);
        d.gPitcherName.set(t, s, name);
        d.gPitcherContract.set(t, 1, s, remaining);
        d.gPitcherStats1.set(1, t, s, 8, v1);
        d.gPitcherStats2.set(1, t, s, 8, v2);
        d.gPitcherStats1.set(2, t, s, 8, 5000); // playoffs stay out
    };
    auto batter = [&](int t, int s, int pool, const char* name, int remaining, int v) {
        d.gBatterPool.set(t, s, pool);
        d.gBatterName.set(t, s, name);
        d.gBatterContract.set(t, 1, s, remaining);
        d.gBatterStats.set(1, t, s, 8, v);
    };
    pitcher(1, 0, 3, "A Arm", 2, 1, 100);
    pitcher(4, 2, 3, "B Arm", 1, 10, 200);
    pitcher(2, 1, 3, "OPEN", 1, 1000, 5000);  // open slot
    pitcher(3, 0, 3, "C Arm", 0, 10000, 5000); // no remaining seasons
    pitcher(3, 1, 1, "D Arm", 3, 20000, 5000); // another pool
    batter(1, 3, 7, "E Bat", 1, 3);
    batter(4, 0, 7, "F Bat", 4, 30);
    batter(2, 2, 8, "G Bat", 4, 300);
    struct Case {
        const char* spec;
        long long total;
    } cases[] = {
        {"3|iPit1", 11}, {"3|IPIT1", 11}, {"3|IPIT2", 300}, {"3|ipit2", 300}, {"1|iPit1", 20000},
        {"7|iBat", 33},  {"8|IBAT", 300}, {"5|iPit1", 0},   {"13|iBat", 0},   {"x|iBat", 0},
    };
    for (int scope : {1, 2, 3, 9})
        for (int period : {0, 2})
            for (const Case& c : cases)
                EXPECT_EQ(leagueStatTotalOf(d, 6, 8, c.spec, period, scope), c.total) << c.spec << " " << scope;
}
