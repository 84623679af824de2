// The pitcher assessment over a copy of the small generated data folder and
// a league of the generator's model: the five-game gate, the rows of a
// reliever and of a baseline whose innings split does not add up, the
// tenths notation, the small-sample sentences, the workload bands and steps,
// the coming games, the exposure to a weaker side, the improved pitcher and
// a league without a real-play limit.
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

constexpr int kTeam = 1, kSlot = 2;
constexpr int32_t kId = 11;

// A season line: innings from outs, the batters faced from the two batting
// sides' blocks (at-bats and walks).
struct Season {
    int outs = 0, hits = 0, earned = 0, walks = 0, strikeouts = 0, games = 0, starts = 0;
    int leftAb = 0, leftHits = 0, rightAb = 0, rightHits = 0;
    int startAb = 0, startHits = 0, reliefAb = 0, reliefHits = 0;
};

// A starter's consistent historical season: 180 innings (165 as a starter,
// 15 in relief) over 25 starts and 5 relief games, ERA 3.50, 1000 batters faced.
std::map<int, int32_t> starterBaseline()
{
    return {{319, 350}, {320, 300}, {321, 400}, {322, 30}, {323, 25},  {326, 3},   {329, 5},   {331, 0},
            {337, 1800}, {338, 1650}, {339, 150}, {340, 170}, {344, 15}, {347, 1000}, {352, 60}, {354, 120},
            {366, 250}};
}

class PitcherAssessment : public hlxtest::AssessmentTest {
protected:
    void SetUp() override { d = hlxtest::assessmentLeague(kTeam, kSlot, 0); }

    void put(const Season& s)
    {
        const auto one = [&](int k, int v) { d.gPitcherStats1.set(1, kTeam, kSlot, k, int16_t(v)); };
        one(0, s.outs);
        one(1, s.hits);
        one(3, s.earned);
        one(4, s.walks);
        one(5, s.strikeouts);
        one(27, s.games);
        one(28, s.starts);
        one(64, s.leftAb);
        one(65, s.leftHits);
        one(76, s.rightAb);
        one(77, s.rightHits);
        one(112, s.startAb);
        one(113, s.startHits);
        one(124, s.reliefAb);
        one(125, s.reliefHits);
    }
    AssessmentReport report(const std::map<int, int32_t>& baseline, const Season& s)
    {
        AssessmentFolder::season(kId, baseline);
        put(s);
        return pitcherAssessment(d, 1, kId, kTeam, kSlot, 131, 0);
    }
};

TEST_F(PitcherAssessment, FiveTeamGamesOpenTheReport)
{
    struct Case {
        int won, lost, tied;
        bool full;
    };
    for (const Case& c : {Case{2, 1, 1, false}, Case{2, 2, 1, true}, Case{0, 0, 5, true}}) {
        d.gTeamRecord.set(1, kTeam, 1, c.won);
        d.gTeamRecord.set(1, kTeam, 2, c.lost);
        d.gTeamRecord.set(1, kTeam, 3, c.tied);
        const AssessmentReport r = report(starterBaseline(), Season{});
        SCOPED_TRACE(c.won + c.lost + c.tied);
        if (c.full) {
            EXPECT_EQ(r.rows.front(), "{HEADER}~HISTORICAL~");
            EXPECT_EQ(r.rows.back(), "Permitted TBF Workload Ceiling~-~1000");
            EXPECT_TRUE(has(r.narrative, "Recommendation: "));
        } else {
            EXPECT_TRUE(r.rows.empty());
            EXPECT_EQ(r.narrative, "Player assessments will be available after at least 5 games have been played.");
        }
    }
}

TEST_F(PitcherAssessment, StartsDecideTheInningsPerStartRows)
{
    struct Case {
        int baseStarts, baseStartTenths, baseReliefTenths, starts;
        std::string ipPerStart;
        bool bfPerStart;
    };
    const Case cases[] = {
        {0, 0, 1800, 0, "IP / Start~-~-", false},         // no starts anywhere
        {25, 1650, 150, 0, "IP / Start~ 6.6~-", false},   // baseline starts, none this season
        {25, 1650, 150, 2, "IP / Start~ 6.6~ 6.0", true}, // both
        {0, 0, 1800, 2, "IP / Start~-~ 6.0", true},       // starts this season only
    };
    for (const Case& c : cases) {
        auto base = starterBaseline();
        base[323] = c.baseStarts;
        base[338] = c.baseStartTenths;
        base[339] = c.baseReliefTenths;
        Season s;
        s.games = 10;
        s.starts = c.starts;
        s.outs = 36;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(c.ipPerStart);
        EXPECT_EQ(rowOf(r.rows, "IP / Start"), c.ipPerStart);
        EXPECT_EQ(!rowOf(r.rows, "BF / Start").empty(), c.bfPerStart);
    }
}

TEST_F(PitcherAssessment, WorkloadStepsHaveAStarterAndARelieverVariant)
{
    struct Case {
        int drift;
        std::string starter, reliever;
    };
    const Case cases[] = {
        {20, "Consider deactivating him or moving him out of the rotation for 2-3 cycles",
         "Consider temporarily deactivating him or sharply reducing his relief availability"},
        {12, "Consider skipping 1-2 rotation cycles or reducing Maximum BFP as SP.",
         "Consider reducing his relief frequency and using a quicker Relief Pitcher Hook"},
        {6, "A modest reduction in Maximum BFP as SP or an occasional skipped start",
         "Moderating his relief frequency now may prevent a more serious overuse problem later."},
    };
    for (const Case& c : cases)
        for (int starts : {1, 0}) {
            Season s;
            s.games = 20;
            s.starts = starts;
            s.leftAb = (c.drift + 50) * 10; // 1000 batters faced in the baseline, a pace of 50 %
            const AssessmentReport r = report(starterBaseline(), s);
            SCOPED_TRACE(std::to_string(c.drift) + (starts ? " starter" : " reliever"));
            EXPECT_EQ(recommendation(r).rfind(starts ? c.starter : c.reliever, 0), 0u) << recommendation(r);
        }
}

TEST_F(PitcherAssessment, AnInningsSplitThatDoesNotAddUpShowsNoBaselineSplit)
{
    struct Case {
        int total, start, relief;
        bool consistent;
    };
    for (const Case& c : {Case{200, 120, 50, false}, Case{1800, 1650, 150, true}}) {
        auto base = starterBaseline();
        base[337] = c.total;
        base[338] = c.start;
        base[339] = c.relief;
        // a pitcher much better in relief, now and in the baseline
        base[475] = 100;
        base[482] = 300;
        base[465] = 100;
        base[472] = 200;
        Season s;
        s.games = 12;
        s.starts = 6;
        s.outs = 60;
        s.startAb = 60;
        s.startHits = 20;
        s.reliefAb = 60;
        s.reliefHits = 10;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(c.total);
        EXPECT_EQ(rowOf(r.rows, "Starter Innings").rfind("Starter Innings~-~", 0) == 0, !c.consistent);
        EXPECT_EQ(rowOf(r.rows, "Relief Innings").rfind("Relief Innings~-~", 0) == 0, !c.consistent);
        EXPECT_EQ(rowOf(r.rows, "IP / Start").rfind("IP / Start~-~", 0) == 0, !c.consistent);
        EXPECT_EQ(has(r.narrative, "His current relief work has been materially stronger"), c.consistent);
    }
}

TEST_F(PitcherAssessment, InningsInTenthsCountOutsAsThirds)
{
    auto base = starterBaseline();
    base[337] = 452; // 45 2/3
    base[338] = 302; // 30 2/3
    base[339] = 150;
    base[340] = 100;
    base[352] = 37; // 137 baserunners over 45 2/3 innings: a WHIP of 3.00 (3.03 over 45.2)
    Season s;
    s.outs = 370;
    s.games = 20;
    s.starts = 20;
    const AssessmentReport r = report(base, s);
    EXPECT_EQ(rowOf(r.rows, "Total Innings"), "Total Innings~45.2~123.1");
    EXPECT_EQ(rowOf(r.rows, "Starter Innings"), "Starter Innings~30.2~123.1");
    EXPECT_EQ(rowOf(r.rows, "Relief Innings"), "Relief Innings~15.0~  .0");
    EXPECT_EQ(rowOf(r.rows, "WHIP"), "WHIP~ 3.00~  .00");
    EXPECT_EQ(rowOf(r.rows, "IP / Start"), "IP / Start~ 1.2~ 6.2");
}

TEST_F(PitcherAssessment, SmallSamplesGiveNoPerformanceStep)
{
    struct Case {
        int faced;
        std::string sentence, recommendation;
    };
    const Case cases[] = {
        {49, "Current performance is still based on very limited work, so role recommendations should be treated "
             "cautiously.",
         "No significant override change is indicated at this time."},
        {99, "Current results are sufficient to identify early trends, but the sample remains too small for a major "
             "role change based on performance alone.",
         "No significant override change is indicated at this time."},
        {100, "His current results are meaningfully below his historical level. The deterioration is spread across "
              "several measures",
         "Consider a somewhat quicker Starting Pitcher Hook and a modest reduction in Maximum BFP as SP while "
         "monitoring his next several starts."},
    };
    for (const Case& c : cases) {
        Season s;
        s.outs = 30;
        s.earned = 10; // an ERA of 9.00 against 3.50
        s.strikeouts = 7;
        s.games = 3;
        s.starts = 3;
        s.leftAb = c.faced;
        const AssessmentReport r = report(starterBaseline(), s);
        SCOPED_TRACE(c.faced);
        EXPECT_TRUE(has(r.narrative, c.sentence)) << r.narrative;
        EXPECT_EQ(has(r.narrative, "The deterioration"), c.faced >= 100);
        EXPECT_EQ(recommendation(r), c.recommendation);
    }
}

TEST_F(PitcherAssessment, DriftSelectsTheWorkloadSentence)
{
    struct Case {
        int drift;
        std::string sentence;
    };
    const Case cases[] = {
        {20, "His workload is substantially ahead of season pace."},
        {19, "His workload is well ahead of season pace."},
        {12, "His workload is well ahead of season pace."},
        {6, "His workload is moderately ahead of season pace."},
        {5, "His workload is reasonably consistent with season pace."},
        {-14, "His workload is reasonably consistent with season pace."},
        {-15, "His workload is well below historical season pace."},
    };
    for (const Case& c : cases) {
        Season s;
        s.leftAb = (c.drift + 50) * 10;
        const AssessmentReport r = report(starterBaseline(), s);
        EXPECT_EQ(r.narrative.rfind(c.sentence + " ", 0), 0u) << c.drift << ": " << r.narrative;
    }
    // the career baseline speaks of the career pace
    AssessmentFolder::career(5, starterBaseline());
    Season s;
    s.leftAb = 200;
    put(s);
    const AssessmentReport r = pitcherAssessment(d, 1, kId, kTeam, kSlot, 5, -1);
    EXPECT_EQ(r.rows.front(), "{HEADER}~CAREER~");
    EXPECT_EQ(r.narrative.rfind("His workload is well below career workload pace.", 0), 0u) << r.narrative;
}

TEST_F(PitcherAssessment, ComingGamesRunFromTodayToTheSeasonsEndAtMostNine)
{
    struct Case {
        int today, firstDay, homeGames, roadGames;
        std::string sentence;
    };
    const Case cases[] = {
        {100, 100, 12, 0, "9 of the next 9 games are at home."},
        {100, 100, 2, 7, "7 of the next 9 games are on the road."},
        {178, 178, 8, 0, "6 of the next 6 games are at home."}, // days 178 to 183
        {100, 100, 5, 4, ""},
        {184, 184, 12, 0, ""},
    };
    for (const Case& c : cases) {
        for (int day = 1; day <= kScheduleDays; ++day)
            d.gScheduleText.set(kTeam, day, "");
        int day = c.firstDay;
        for (int g = 0; g < c.homeGames + c.roadGames; ++g, ++day)
            d.gScheduleText.set(kTeam, day,
                                std::to_string(day) + "," + (g < c.homeGames ? "3@1" : "1@3") + ",3,5.001.1,,,0-0");
        d.gTodayIndex = c.today;
        Season s;
        s.leftAb = 500;
        const AssessmentReport r = report(starterBaseline(), s);
        SCOPED_TRACE(c.today);
        if (c.sentence.empty())
            EXPECT_FALSE(has(r.narrative, "of the next")) << r.narrative;
        else
            EXPECT_TRUE(has(r.narrative, "\r\n\r\n" + c.sentence + "\r\n\r\nRecommendation: ")) << r.narrative;
    }
}

TEST_F(PitcherAssessment, MoreLeftHandedBattersOnTheWeakerSideAreNamedFromEightPoints)
{
    struct Case {
        int leftAb, rightAb;
        bool exposure;
    };
    for (const Case& c : {Case{58, 42, true}, Case{57, 43, false}}) {
        auto base = starterBaseline();
        base[347] = 200; // 100 batters faced now: a workload on pace
        base[405] = 100;
        base[412] = 300;
        base[415] = 100;
        base[422] = 250;
        Season s;
        s.games = 5;
        s.starts = 5;
        s.outs = 60;
        s.earned = 8; // ERA 3.60 and WHIP 1.25: close to the baseline
        s.hits = 20;
        s.walks = 5;
        s.leftAb = c.leftAb;
        s.leftHits = 20;
        s.rightAb = c.rightAb;
        s.rightHits = 10;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(c.leftAb);
        EXPECT_TRUE(has(r.narrative, "\r\n\r\nLeft-handed batters have been the weaker side of his current split, "
                                     "consistent with his historical tendency. The problem against left-handed "
                                     "batters is primarily increased hitting rather than walks."))
            << r.narrative;
        EXPECT_EQ(has(r.narrative, " He is also facing left-handed batters  8.0 percentage points more often than "
                                   "the historical-season baseline. That increased exposure appears to be "
                                   "contributing to his overall results."),
                  c.exposure);
        EXPECT_EQ(recommendation(r),
                  c.exposure ? "When practical, reduce his exposure to left-heavy portions of opposing lineups; he is "
                               "seeing more LHB than the historical-season baseline and that is currently his weaker "
                               "split."
                             : "When practical, avoid extending him through left-heavy portions of opposing lineups.");
    }
}

TEST_F(PitcherAssessment, AnImprovedPitcherKeepsHisRoleUnlessAWorkloadStepStands)
{
    struct Case {
        int faced;
        std::string recommendation;
    };
    const Case cases[] = {
        {500, "His performance and workload support continued regular rotation use. No restrictive override is "
              "indicated at present."},
        {560, "A modest reduction in Maximum BFP as SP or an occasional skipped start would help keep his workload "
              "from becoming excessive."},
    };
    for (const Case& c : cases) {
        Season s;
        s.outs = 270;
        s.earned = 20; // ERA 2.00 against 3.50
        s.hits = 50;
        s.walks = 20; // WHIP .78 against 1.28
        s.games = 15;
        s.starts = 15;
        s.leftAb = c.faced;
        const AssessmentReport r = report(starterBaseline(), s);
        SCOPED_TRACE(c.faced);
        EXPECT_TRUE(has(r.narrative, "He is performing materially better than his historical level."));
        EXPECT_EQ(recommendation(r), c.recommendation);
    }
}

TEST_F(PitcherAssessment, NoRealPlayLimitGivesNoWorkloadStep)
{
    struct Case {
        int limit;
        std::string ceiling, sentence;
        bool step;
    };
    // no limit, or no baseline workload: nothing is said of the workload
    const int kNoBaseline = -1;
    const char* const kImproved = "He is performing materially better than his historical level.";
    for (const Case& c : {Case{0, "-", kImproved, false}, Case{kNoBaseline, "-", kImproved, false},
                          Case{100, "1000", "His workload is substantially ahead of season pace.", true}}) {
        d.gLeagueStructure.set(2, 2, int16_t(c.limit == kNoBaseline ? 100 : c.limit));
        auto base = starterBaseline();
        if (c.limit == kNoBaseline)
            base[347] = 0;
        Season s;
        s.leftAb = 700;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(rowOf(r.rows, "Permitted TBF Workload Ceiling"), "Permitted TBF Workload Ceiling~-~" + c.ceiling);
        EXPECT_EQ(r.narrative.rfind(c.sentence, 0), 0u) << r.narrative;
        EXPECT_EQ(has(r.narrative, "His workload"), c.step) << r.narrative;
        EXPECT_EQ(recommendation(r).rfind("Consider temporarily deactivating him", 0) == 0, c.step);
    }
}

// A baseline that could not be read (the reader's negative answer) shows "-"
// in its rows, and no judgement is made on it.
TEST_F(PitcherAssessment, AnUnreadBaselineShowsDashesAndJudgesNothing)
{
    // a starter with an ERA of 9.00, batters hitting .300 and 500 batters faced
    Season s;
    s.outs = 270;
    s.earned = 90;
    s.hits = 80;
    s.walks = 20;
    s.strikeouts = 60;
    s.games = 15;
    s.starts = 15;
    s.leftAb = 500;
    s.leftHits = 150;

    // no baseline at all: a player the season database does not hold
    AssessmentFolder::season(kId, starterBaseline());
    put(s);
    const AssessmentReport none = pitcherAssessment(d, 1, 0, kTeam, kSlot, 131, 0);
    const std::pair<const char*, const char*> dashes[] = {
        {"Games", "Games~-~15"},
        {"Starts", "Starts~-~15"},
        {"Relief Appearances", "Relief Appearances~-~0"},
        {"Total Innings", "Total Innings~-~90.0"},
        {"Starter Innings", "Starter Innings~-~90.0"},
        {"IP / Start", "IP / Start~-~ 6.0"},
        {"Total BF", "Total BF~-~500"},
        {"Complete Games", "Complete Games~-~0"},
        {"Saves", "Saves~-~0"},
        {"ERA", "ERA~-~ 9.00"},
        {"Starter ERA", "Starter ERA~-~ 9.00"},
        {"OAV", "OAV~-~.300"},
        {"vs LHB OAV", "vs LHB OAV~-~.300"},
        {"Permitted TBF Workload Ceiling", "Permitted TBF Workload Ceiling~-~-"},
    };
    for (const auto& [label, row] : dashes)
        EXPECT_EQ(rowOf(none.rows, label), row);
    EXPECT_EQ(rowOf(none.rows, "BF / Appearance"), "");
    EXPECT_EQ(rowOf(none.rows, "WHIP"), "");
    EXPECT_FALSE(has(none.narrative, "His workload")) << none.narrative;
    EXPECT_FALSE(has(none.narrative, "meaningfully below")) << none.narrative;
    EXPECT_EQ(recommendation(none), "No significant override change is indicated at this time.");

    // single values not read
    const struct {
        int stat;
        const char* label;
        const char* row;
        const char* detail; // the decline detail the narrative gives
    } cases[] = {
        {322, "Games", "Games~-~15", "The primary problem is a higher opponent batting average"},
        {366, "OAV", "OAV~-~.300", "The deterioration is spread across several measures"},
        {340, "WHIP", "WHIP~-~ 1.11", "The primary problem is a higher opponent batting average"},
        {354, "SO / 9", "SO / 9~-~ 6.0", "The primary problem is a higher opponent batting average"},
        {347, "Total BF", "Total BF~-~500", "The primary problem is a higher opponent batting average"},
        {337, "Total Innings", "Total Innings~-~90.0", "The primary problem is a higher opponent batting average"},
    };
    for (const auto& c : cases) {
        auto base = starterBaseline();
        base[c.stat] = -1;
        const AssessmentReport r = report(base, s);
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(rowOf(r.rows, c.label), c.row);
        EXPECT_TRUE(has(r.narrative, "His current results are meaningfully below his historical level. " +
                                         std::string(c.detail)))
            << r.narrative;
        EXPECT_EQ(rowOf(r.rows, "Permitted TBF Workload Ceiling") == "Permitted TBF Workload Ceiling~-~-",
                  c.stat == 347);
    }
}

} // namespace
