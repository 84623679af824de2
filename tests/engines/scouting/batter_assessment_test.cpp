// The batter assessment over a copy of the small generated data folder and
// a league of the generator's model: the five-game gate, the split
// tolerance, the at-bats the weak-side flags need, the OPS bands, the injury
// recommendation, the defensive replacement's ranking, the steal and
// pinch-hit advice, and a career-mode batter's own position.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engines/scouting/assessment.h"
#include "assessment_fixture.h"

using hlxtest::AssessmentFolder;
using hlxtest::has;
using hlxtest::rowOf;

namespace {

constexpr int kTeam = 1, kSlot = 0;
constexpr int32_t kId = 21;
constexpr int32_t kTeammateIds = 1000; // teammate s is season 1000 + s

// The fielding block of first base: +0 fielding average, +2 games, +10 range.
constexpr int kFirstBase = 227;
constexpr int kShortstop = 260;
constexpr int kCatcher = 212;

// A first baseman's historical season: 400 at-bats, .250 / .250 / .400, the
// home/road and left/right splits adding up.
std::map<int, int32_t> batterBaseline()
{
    return {{19, 400},  {20, 400}, {22, 100}, {23, 160}, {27, 10}, {39, 60}, {41, 10}, {42, 5},
            {65, 200},  {66, 50},  {74, 200}, {75, 50},  {83, 100}, {84, 22}, {92, 300}, {93, 75},
            {kFirstBase, 950}, {kFirstBase + 2, 100}, {kFirstBase + 10, 50}};
}

// A season line: at-bats, hits and total bases; the split blocks as given.
struct Season {
    int atBats = 0, hits = 0, totalBases = 0, steals = 0, caught = 0;
    int homeAb = 0, homeHits = 0, roadAb = 0, roadHits = 0;
    int leftAb = 0, leftHits = 0, rightAb = 0, rightHits = 0;
    int pinchAb = 0, pinchHits = 0;
};

class BatterAssessment : public hlxtest::AssessmentTest {
protected:
    void SetUp() override
    {
        d = hlxtest::assessmentLeague(kTeam, 0, kSlot);
        // a whole, healthy roster of right-handed batters who have played nowhere
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterName.set(kTeam, s, "Batter " + std::to_string(s));
            d.gBatterDbId.set(kTeam, s, s == kSlot ? kId : kTeammateIds + s);
            d.gBatterBats.set(kTeam, s, "R");
            d.gRosterBatterActive.set(s, 1);
            d.gRosterBatterStart.set(s, 0);
            d.gBatterCondition.set(kTeam, s, 1, 0, 0.0f);
            if (s != kSlot)
                AssessmentFolder::season(kTeammateIds + s, {});
        }
    }
    void put(const Season& s)
    {
        const auto b = [&](int k, int v) { d.gBatterStats.set(1, kTeam, kSlot, k, int16_t(v)); };
        b(0, s.atBats);
        b(1, s.hits);
        b(101, s.totalBases);
        b(9, s.steals);
        b(10, s.caught);
        b(126, s.homeAb);
        b(127, s.homeHits);
        b(136, s.roadAb);
        b(137, s.roadHits);
        b(146, s.leftAb);
        b(147, s.leftHits);
        b(156, s.rightAb);
        b(157, s.rightHits);
        b(186, s.pinchAb);
        b(187, s.pinchHits);
    }
    AssessmentReport report(const std::map<int, int32_t>& baseline, const Season& s)
    {
        AssessmentFolder::season(kId, baseline);
        put(s);
        return batterAssessment(d, 1, kId, kTeam, kSlot, 101, 0);
    }
    // a season on pace (200 of the baseline's 400 plate appearances at a pace of 50 %)
    static Season onPace()
    {
        Season s;
        s.atBats = 200;
        s.hits = 50;
        s.totalBases = 80;
        return s;
    }
};

TEST_F(BatterAssessment, FiveTeamGamesOpenTheReport)
{
    for (int tied : {1, 2}) {
        d.gTeamRecord.set(1, kTeam, 1, 2);
        d.gTeamRecord.set(1, kTeam, 2, 1);
        d.gTeamRecord.set(1, kTeam, 3, tied);
        const AssessmentReport r = report(batterBaseline(), onPace());
        if (tied == 1) {
            EXPECT_TRUE(r.rows.empty());
            EXPECT_EQ(r.narrative, "Player assessments will be available after 5 games have been played.");
        } else {
            EXPECT_EQ(r.rows.front(), "{HEADER}~HISTORICAL~");
            EXPECT_EQ(rowOf(r.rows, "AVG"), "AVG~.250~.250");
            EXPECT_EQ(r.rows.back(), "Permitted PA Workload Ceiling~-~400");
        }
    }
}

TEST_F(BatterAssessment, SplitsWithinTheToleranceHaveABaseline)
{
    struct Case {
        int atBats, home, road;
        bool baseline;
    };
    const Case cases[] = {
        {500, 248, 240, false}, // 12 apart, a tolerance of 10
        {500, 250, 240, true},
        {200, 100, 94, false}, // 6 apart, the least tolerance of 5
        {200, 100, 95, true},
    };
    for (const Case& c : cases) {
        auto base = batterBaseline();
        base[20] = c.atBats;
        base[65] = c.home;
        base[74] = c.road;
        Season s = onPace();
        s.homeAb = 100;
        s.homeHits = 25;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(std::to_string(c.atBats) + " " + std::to_string(c.home + c.road));
        EXPECT_EQ(rowOf(r.rows, "Home OPS").rfind("Home OPS~-~.500", 0) == 0, !c.baseline) << rowOf(r.rows, "Home OPS");
        // no road at-bats this season: the row needs a baseline
        const std::string road = rowOf(r.rows, "Road OPS");
        EXPECT_EQ(road.empty(), !c.baseline) << road;
        EXPECT_EQ(road.size() > 2 && road.rfind("Road OPS~-", 0) != 0 && road.substr(road.size() - 2) == "~-", c.baseline) << road;
    }
}

TEST_F(BatterAssessment, FortyAtBatsOnEachSideAreEnoughForTheWeakSide)
{
    struct Case {
        int left, right;
        bool weak;
    };
    for (const Case& c : {Case{40, 40, true}, Case{39, 40, false}, Case{40, 39, false}}) {
        Season s = onPace();
        s.leftAb = c.left;
        s.leftHits = 6;
        s.rightAb = c.right;
        s.rightHits = 14;
        const AssessmentReport r = report(batterBaseline(), s);
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.right));
        EXPECT_EQ(has(r.narrative, "He has been considerably less productive against left-handed pitching than "
                                   "against right-handed pitching."),
                  c.weak)
            << r.narrative;
        EXPECT_EQ(has(recommendation(r), "His L/R split is worth managing"), c.weak) << recommendation(r);
    }
}

TEST_F(BatterAssessment, OpsBandsMarkDeclineAndImprovement)
{
    struct Case {
        int totalBases; // over 200 at-bats with 50 hits: OPS .250 + slugging against .650
        std::string sentence;
    };
    const Case cases[] = {
        {54, "His current offensive production is meaningfully below his historical level."},   // -0.13
        {58, "His overall offensive production remains reasonably close to his historical level."}, // -0.11
        {102, "He is performing materially better than his historical level."},                  // +0.11
        {98, "His overall offensive production remains reasonably close to his historical level."}, // +0.09
    };
    for (const Case& c : cases) {
        Season s = onPace();
        s.totalBases = c.totalBases;
        const AssessmentReport r = report(batterBaseline(), s);
        EXPECT_TRUE(has(r.narrative, c.sentence)) << c.totalBases << ": " << r.narrative;
    }
}

TEST_F(BatterAssessment, AnInjuredBatterAlwaysGetsTheInjuryRecommendation)
{
    struct Case {
        int openSlots;
        bool covered;
        std::string recommendation;
    };
    const Case cases[] = {
        {1, false, "The roster has little positional cover for his injury. With 1 open batting roster slot, consider "
                   "acquiring additional depth if the injury is likely to affect his availability."},
        {2, false, "The roster has little positional cover for his injury. With 2 open batting roster slots, consider "
                   "acquiring additional depth if the injury is likely to affect his availability."},
        {0, false, "The roster has little positional cover for his injury and no open batting slots. A roster move "
                   "may be necessary if he cannot play regularly."},
        {0, true, "Reduce his starts until healthy and use available roster coverage rather than increasing his "
                  "workload."},
    };
    for (const Case& c : cases) {
        SetUp();
        d.gBatterCondition.set(kTeam, kSlot, 1, 0, 1.0f);
        for (int k = 0; k < c.openSlots; ++k)
            d.gBatterName.set(kTeam, d.brLimit - k, "OPEN");
        if (c.covered)
            AssessmentFolder::season(kTeammateIds + 3, {{kFirstBase + 2, 20}});
        Season s = onPace();
        s.atBats = 280; // 70 % of the baseline at a pace of 50 %: far ahead
        s.totalBases = 50; // and well below the baseline
        const AssessmentReport r = report(batterBaseline(), s);
        SCOPED_TRACE(c.openSlots);
        EXPECT_EQ(r.narrative.rfind("He is currently injured. Injury status should take precedence over any "
                                    "recommendation to increase his use. His plate-appearance workload is "
                                    "substantially ahead of season pace.",
                                    0),
                  0u)
            << r.narrative;
        EXPECT_EQ(recommendation(r), c.recommendation);
    }
}

TEST_F(BatterAssessment, TheBenchReplacementWinsThenTheMarginThenTheLowerSlot)
{
    struct Mate {
        int slot, fielding, range;
        bool bench;
    };
    struct Case {
        std::vector<Mate> mates;
        std::string advice;
    };
    const std::string bench = " is available from the bench and grades better at 1B in both fielding and range.";
    const Case cases[] = {
        {{{3, 990, 80, false}, {5, 960, 55, true}}, "Batter 5" + bench},
        {{{4, 960, 60, true}, {6, 970, 70, true}}, "Batter 6" + bench},
        {{{6, 960, 60, true}, {4, 960, 60, true}}, "Batter 4" + bench},
        {{{3, 990, 80, false}, {7, 940, 90, true}}, // the bench player fields worse: no replacement
         "Batter 3 grades better at 1B in both fielding and range. Currently listed as a starter, he could be "
         "considered as a late defensive replacement if lineup needs permit."},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const Mate& m : c.mates) {
            AssessmentFolder::season(kTeammateIds + m.slot,
                                     {{kFirstBase, m.fielding}, {kFirstBase + 2, 30}, {kFirstBase + 10, m.range}});
            d.gRosterBatterStart.set(m.slot, m.bench ? 1 : 0);
        }
        const AssessmentReport r = report(batterBaseline(), onPace());
        SCOPED_TRACE(c.advice);
        EXPECT_TRUE(has(recommendation(r), c.advice)) << recommendation(r);
    }
}

TEST_F(BatterAssessment, StealAdviceNeedsSixAttempts)
{
    struct Case {
        int steals, caught, baseSteals, baseCaught;
        std::string advice;
    };
    const std::string reduce =
        "Consider reducing Steal Frequency; greater selectivity may improve his stolen-base success.";
    const Case cases[] = {
        {0, 5, 40, 5, ""},                // five attempts: none, whatever the rate
        {3, 3, 40, 5, reduce},            // six at 50 %
        {16, 9, 40, 5, reduce},           // 64 % against a strong baseline
        {17, 8, 40, 10, ""},              // 68 % against 80 %
        {9, 1, 40, 5, "His stolen-base success remains strong and supports an aggressive Steal Frequency when game "
                      "conditions permit."},
        {14, 6, 19, 1, "His stolen-base success has fallen materially from baseline; consider reducing Steal "
                       "Frequency."}, // 70 % against 95 %
    };
    for (const Case& c : cases) {
        auto base = batterBaseline();
        base[41] = c.baseSteals;
        base[42] = c.baseCaught;
        Season s = onPace();
        s.steals = c.steals;
        s.caught = c.caught;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(std::to_string(c.steals) + "/" + std::to_string(c.steals + c.caught));
        EXPECT_EQ(has(recommendation(r), "Steal Frequency"), !c.advice.empty()) << recommendation(r);
        if (!c.advice.empty()) {
            EXPECT_TRUE(has(recommendation(r), c.advice)) << recommendation(r);
        }
    }
}

TEST_F(BatterAssessment, FifteenPinchHitAtBatsConfirmTheRole)
{
    for (int pinchAb : {14, 15}) {
        auto base = batterBaseline();
        base[173] = 30;
        base[174] = 12; // .400 against .250
        Season s = onPace();
        s.pinchAb = pinchAb;
        s.pinchHits = 6;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(pinchAb);
        EXPECT_TRUE(has(r.narrative, "\r\n\r\nHis baseline pinch-hitting record is strong enough to make him a useful "
                                     "late-game bench bat when he is not starting."));
        EXPECT_EQ(has(r.narrative, " His current pinch-hitting results continue to support that role."), pinchAb >= 15);
        EXPECT_EQ(recommendation(r), "Consider a higher Pinch Hit Priority when he is available off the bench.");
    }
}

// A baseline that could not be read (the reader's negative answer) shows "-"
// in its rows, and no judgement is made on it.
TEST_F(BatterAssessment, AnUnreadBaselineShowsDashesAndJudgesNothing)
{
    Season s = onPace();
    s.totalBases = 102; // OPS .760: better than the baseline's .650

    // no baseline at all: a player the season database does not hold
    AssessmentFolder::season(kId, batterBaseline());
    put(s);
    const AssessmentReport none = batterAssessment(d, 1, 0, kTeam, kSlot, 101, 0);
    for (const char* row : {"Plate Appearances~-~200", "At Bats~-~200", "Hits~-~50", "Home Runs~-~0", "AVG~-~.250",
                            "OBA~-~.250", "SLG~-~.510", "OPS~-~.760", "BB %~-~", "SO %~-~", "HR %~-~",
                            "Stolen Bases~-~0", "Caught Stealing~-~0", "Permitted PA Workload Ceiling~-~-"}) {
        const std::string label = std::string(row).substr(0, std::string(row).find('~'));
        EXPECT_EQ(rowOf(none.rows, label).rfind(row, 0), 0u) << rowOf(none.rows, label);
    }
    EXPECT_FALSE(has(none.narrative, "workload")) << none.narrative;
    EXPECT_FALSE(has(none.narrative, "materially better")) << none.narrative;
    EXPECT_EQ(recommendation(none), "No significant batter override change is indicated at this time.");

    // single values not read
    const struct {
        int stat;
        const char* row;
        bool judged; // the improvement is still seen
    } cases[] = {
        {22, "Hits~-~50", false},
        {22, "AVG~-~.250", false},
        {23, "SLG~-~.510", false},
        {37, "OPS~-~.760", false},
        {39, "SO %~-~", true},
        {19, "Plate Appearances~-~200", true},
        {19, "Permitted PA Workload Ceiling~-~-", true},
        {20, "At Bats~-~200", false},
    };
    for (const auto& c : cases) {
        auto base = batterBaseline();
        base[c.stat] = -1;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(c.row);
        const std::string label = std::string(c.row).substr(0, std::string(c.row).find('~'));
        EXPECT_EQ(rowOf(r.rows, label).rfind(c.row, 0), 0u) << rowOf(r.rows, label);
        EXPECT_EQ(has(r.narrative, "He is performing materially better than his historical level."), c.judged)
            << r.narrative;
    }
}

TEST_F(BatterAssessment, ACareerModeBattersPositionComesFromHisCareer)
{
    constexpr int32_t kSimId = 7;
    // his season record caught; his career at shortstop
    auto season = batterBaseline();
    season[kFirstBase + 2] = 0;
    season[kCatcher + 2] = 140;
    auto career = batterBaseline();
    career[kFirstBase + 2] = 0;
    career[kShortstop + 2] = 120;
    AssessmentFolder::career(kSimId, career);
    d.gBatterName.set(kTeam, d.brLimit, "OPEN");
    Season s = onPace();
    s.totalBases = 40; // OPS .450 against .650
    struct Case {
        int careerMode;
        std::string caption, position;
    };
    for (const Case& c : {Case{-1, "CAREER", "SS"}, Case{0, "HISTORICAL", "C"}}) {
        AssessmentFolder::season(kId, season);
        put(s);
        const AssessmentReport r = batterAssessment(d, 1, kId, kTeam, kSlot, kSimId, c.careerMode);
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(r.rows.front(), "{HEADER}~" + c.caption + "~");
        EXPECT_EQ(recommendation(r), "His offense is below baseline and the roster has limited coverage at " +
                                         c.position +
                                         ". With an open batting slot available, consider adding depth rather than "
                                         "forcing a bench assignment the roster cannot support.");
    }
}

} // namespace
