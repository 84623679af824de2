// The opponent scouting engines over a generated league with set values:
// who is scouted and in which order, the grades against the league, the
// notes a thin sample keeps back, the recent trend, and the grade words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/scouting/scout_report.h"
#include "support/league_models.h"

namespace {

constexpr int kTeam = 3;
constexpr int kGames = 10;

// The model's league with team 3 at 10 games played, every batter and
// pitcher slot of it "OPEN" and empty, and the league's team totals at 0.
LeagueData scoutLeague()
{
    LeagueModelOptions o;
    o.teams = 4;
    o.seed = 68;
    LeagueData d = hlxtest::generatedLeague(o);
    d.gTeamRecord.set(1, kTeam, 1, 6);
    d.gTeamRecord.set(1, kTeam, 2, 3);
    d.gTeamRecord.set(1, kTeam, 3, 1);
    for (int s = 0; s <= d.brLimit; ++s)
        d.gBatterName.set(kTeam, s, "OPEN");
    for (int s = 0; s <= d.prLimit; ++s)
        d.gPitcherName.set(kTeam, s, "OPEN");
    d.gBatterStats.reset();
    d.gPitcherStats1.reset();
    d.gPitcherStats2.reset();
    d.gMonthStats.reset();
    d.gBatterCondition.reset();
    d.gPitcherCondition.reset();
    d.gTeamBatting.reset();
    d.gTeamPitching2.reset();
    return d;
}

// A healthy batter at the slot whose plate appearances are all at-bats.
void batter(LeagueData& d, int slot, int atBats, const std::string& bats = "R")
{
    d.gBatterName.set(kTeam, slot, "Hitter " + std::to_string(slot));
    d.gBatterBats.set(kTeam, slot, bats);
    d.gBatterStats.set(1, kTeam, slot, 0, static_cast<int16_t>(atBats));
}

void pitcher(LeagueData& d, int slot, int outs, int battersFaced)
{
    d.gPitcherName.set(kTeam, slot, "Pitcher " + std::to_string(slot));
    d.gPitcherThrows.set(kTeam, slot, "L");
    d.gPitcherStats1.set(1, kTeam, slot, 0, static_cast<int16_t>(outs));
    d.gPitcherStats2.set(1, kTeam, slot, 13, static_cast<int16_t>(battersFaced));
}

// The league's batting totals, in team 1's line.
void leagueBatting(LeagueData& d, std::initializer_list<std::pair<int, int>> stats)
{
    for (const auto& [stat, v] : stats)
        d.gTeamBatting.set(1, 1, stat, v);
}

std::vector<int> hitterSlots(const std::vector<ScoutHitterCandidate>& c)
{
    std::vector<int> out;
    for (const auto& x : c)
        out.push_back(x.slot);
    return out;
}

std::vector<std::string> noteTexts(const std::vector<ScoutNote>& notes)
{
    std::vector<std::string> out;
    for (const auto& n : notes)
        out.push_back(n.text);
    return out;
}

} // namespace

TEST(ScoutHitters, CandidatesInExchangeOrderAndHowManyAreKept)
{
    struct Case {
        const char* name;
        std::vector<int> atBats; // by slot
        std::vector<int> order; // the slots kept, in order
    } cases[] = {
        {"10, 10, 20: the first 10 moves to the end", {10, 10, 20}, {2, 1, 0}},
        {"10, 20, 10: the 10s keep their order", {10, 20, 10}, {1, 0, 2}},
        {"five candidates, two regulars: all five", {30, 5, 40, 6, 7}, {2, 0, 4, 3, 1}},
        {"fourteen regulars: eleven, equals left in place",
         std::vector<int>(14, 30),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"nine candidates, no regular: eight", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = scoutLeague();
        for (size_t s = 0; s < c.atBats.size(); ++s)
            batter(d, static_cast<int>(s), c.atBats[s]);
        EXPECT_EQ(hitterSlots(scoutHitterCandidates(d, 1, kTeam)), c.order);
        EXPECT_EQ(scoutHitterBuild(d, 1, kTeam).reports.size(), c.order.size());
    }
    // the gone, the "OPEN" and a team without a game give nothing
    LeagueData d = scoutLeague();
    batter(d, 0, 40);
    batter(d, 1, 40);
    batter(d, 2, 40);
    d.gBatterCondition.set(kTeam, 0, 0, 0, 1.0f);
    d.gBatterCondition.set(kTeam, 1, 2, 0, 2.0f);
    EXPECT_EQ(hitterSlots(scoutHitterCandidates(d, 1, kTeam)), std::vector<int>{2});
    for (int k = 1; k <= 3; ++k)
        d.gTeamRecord.set(1, kTeam, k, 0);
    EXPECT_TRUE(scoutHitterBuild(d, 1, kTeam).reports.empty());
}

TEST(ScoutPitchers, TheExpectedStarterFirstAndHowManyAreKept)
{
    struct Case {
        const char* name;
        std::vector<int> outs; // by slot; 10 outs in 10 games is a regular
        int expected;
        std::vector<int> order;
    } cases[] = {
        {"nine regulars: eight", std::vector<int>(9, 10), -1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"three regulars of five: five", {10, 10, 10, 9, 9}, -1, {0, 1, 2, 3, 4}},
        {"three regulars of six: five", {10, 10, 10, 9, 9, 9}, -1, {0, 1, 2, 3, 4}},
        {"the expected starter first", {10, 10, 10, 9, 9, 9}, 5, {5, 0, 1, 2, 3}},
        {"two candidates", {30, 3}, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeagueData d = scoutLeague();
        for (size_t s = 0; s < c.outs.size(); ++s) // more batters faced at the lower slots
            pitcher(d, static_cast<int>(s), c.outs[s], 100 - static_cast<int>(s));
        const auto cands = scoutPitcherCandidates(d, 1, kTeam, c.expected);
        std::vector<int> order;
        for (const auto& x : cands)
            order.push_back(x.slot);
        EXPECT_EQ(order, c.order);
        const ScoutPitcherResult r = scoutPitcherBuild(d, 1, kTeam, c.expected);
        ASSERT_EQ(r.reports.size(), c.order.size());
        EXPECT_EQ(r.reports[0].role, c.expected >= 0 ? "Expected Starter" : "Relief Pitcher");
    }
}

TEST(ScoutHitters, PowerAgainstTheLeagueRateAndThePullOfASwitchHitter)
{
    struct Case {
        int homeRuns; // of 100 at-bats; the league hits 3 in 100
        const char* bats;
        int power, level, pullLevel;
    } cases[] = {
        {3, "R", 50, 3, 3}, {6, "L", 100, 6, 3}, {9, "R", 100, 6, 3}, {0, "B", 0, 1, 0}, {3, "", 50, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bats + std::to_string(c.homeRuns));
        LeagueData d = scoutLeague();
        leagueBatting(d, {{0, 1000}, {6, 30}, {24, 100}, {22, 100}});
        batter(d, 0, 100, c.bats);
        d.gBatterStats.set(1, kTeam, 0, 6, static_cast<int16_t>(c.homeRuns));
        d.gBatterStats.set(1, kTeam, 0, 24, int16_t(5));
        d.gBatterStats.set(1, kTeam, 0, 22, int16_t(5));
        const ScoutHitterResult r = scoutHitterBuild(d, 1, kTeam);
        ASSERT_EQ(r.reports.size(), 1u);
        const auto& m = r.reports[0].metrics;
        EXPECT_EQ(m[HitPower].score, c.power);
        EXPECT_EQ(m[HitPower].level, c.level);
        EXPECT_EQ(m[HitPower].reliability, 25);
        EXPECT_EQ(m[HitPull].level, c.pullLevel);
        EXPECT_EQ(scoutGradeWord(m[HitPull].level), c.pullLevel ? "Average" : "Insufficient Data");
    }
}

// A hitter whose every sample is at a reliability of 34 with scores that
// would all speak: the profile and batted-ball notes wait for 35, the
// matchups, running, stealing, double plays, RISP and the trend do not.
TEST(ScoutHitters, AReliabilityOf34HoldsBackTheProfileAndBattedBallNotes)
{
    LeagueData d = scoutLeague();
    leagueBatting(d, {{0, 10000},
                      {1, 2500},
                      {5, 50},
                      {6, 200},
                      {7, 800},
                      {8, 1800},
                      {9, 100},
                      {10, 100},
                      {16, 200},
                      {17, 3000},
                      {18, 3000},
                      {24, 2000},
                      {22, 2000},
                      {54, 2000}});
    for (const auto& [stat, v] : {std::pair{11, 4000}, {12, 1000}, {13, 4000}, {14, 1000}, {1, 2000}, {2, 500}})
        d.gTeamPitching2.set(1, 1, stat, v);
    batter(d, 0, 136, "R"); // Power and Contact: 136 of 400
    const std::pair<int, int> line[] = {
        {1, 91},   {6, 40}, // 91 hits, 40 home runs: 51 steal chances (of 150)
        {9, 9}, // 9 of 9 steals (of 25)
        {17, 102}, // all ground balls (102 of 300)
        {24, 102}, // all pulled
        {89, 68},  {90, 60}, // .882 against left-handed pitching (68 of 200)
        {91, 68}, // nothing against right-handed pitching
        {46, 51},  {47, 40}, // RISP 51 of 150
        {54, 34},  {16, 20}, // double plays 34 of 100
    };
    for (const auto& [stat, v] : line)
        d.gBatterStats.set(1, kTeam, 0, stat, static_cast<int16_t>(v));
    d.gMonthStats.set(kTeam, 0, 5, 0, int16_t(26)); // 20 hits in 26 at-bats lately
    d.gMonthStats.set(kTeam, 0, 5, 1, int16_t(20));

    const ScoutHitterResult r = scoutHitterBuild(d, 1, kTeam);
    ASSERT_EQ(r.reports.size(), 1u);
    const ScoutHitterReport& h = r.reports[0];
    for (int k : {HitPower, HitContact, HitDiscipline, HitGroundBall, HitPull, HitVsLeft, HitVsRight, HitRunning,
                  HitDoublePlay, HitRisp})
        EXPECT_EQ(h.metrics[static_cast<size_t>(k)].reliability, 34) << k;
    // the held-back categories would speak on their scores
    EXPECT_GE(h.metrics[HitPower].score, 90);
    EXPECT_GE(h.metrics[HitContact].score, 90);
    EXPECT_LE(h.metrics[HitDiscipline].score, 19);
    EXPECT_GE(h.metrics[HitGroundBall].score, 75);
    EXPECT_GE(h.metrics[HitPull].score, 75);
    // by priority, then weight; the exchange sort leaves the two 82s with the weight 34 crossed
    const std::vector<std::string> expected = {
        "Heating up; batting .769 recently", // 96, weight 35
        "Punishes left-handed pitching", // 94
        "Vulnerable to right-handed pitching", // 90
        "Exceptional production with runners in scoring position", // 82, weight 34
        "Constant threat to run", // 82, weight 34
        "Highly successful stolen-base threat", // 78
        "Elevated double-play risk", // 76
    };
    EXPECT_EQ(noteTexts(h.notes), expected);
    EXPECT_EQ(scoutNoteText(h.notes, 4), "Constant threat to run");
    EXPECT_EQ(scoutNoteText(h.notes, 5), "") << "the card shows five";
    EXPECT_EQ(h.summary, ".669 AVG   40 HR   136 Sim PA");
    EXPECT_EQ(h.status, "Available");
}

TEST(ScoutHitters, TheTrendAddsTheLatestMonthsUntil50AtBats)
{
    struct Case {
        std::vector<std::pair<int, int>> months; // latest first: at-bats, hits
        int level, reliability;
        float recent;
    } cases[] = {
        {{{12, 3}, {15, 3}, {30, 6}, {100, 100}}, 5, 76, 12.0f / 57.0f},
        {{{12, 3}, {5, 1}}, 0, 0, 0.0f},
        {{{0, 0}, {20, 8}}, 6, 27, 0.4f},
    };
    for (const Case& c : cases) {
        LeagueData d = scoutLeague();
        batter(d, 0, 100);
        d.gBatterStats.set(1, kTeam, 0, 1, int16_t(10));
        for (size_t i = 0; i < c.months.size(); ++i) {
            d.gMonthStats.set(kTeam, 0, 5 - static_cast<int>(i), 0, static_cast<int16_t>(c.months[i].first));
            d.gMonthStats.set(kTeam, 0, 5 - static_cast<int>(i), 1, static_cast<int16_t>(c.months[i].second));
        }
        const ScoutMetric m = scoutHitterBuild(d, 1, kTeam).reports.at(0).metrics[HitTrend];
        EXPECT_EQ(m.level, c.level) << c.months.size();
        EXPECT_EQ(m.reliability, c.reliability) << c.months.size();
        EXPECT_FLOAT_EQ(m.player, c.recent) << c.months.size();
    }
}

TEST(ScoutPitchers, RolesSummaryAndNotesOfTheExpectedStarter)
{
    LeagueData d = scoutLeague();
    for (int s = 0; s < 5; ++s)
        pitcher(d, s, 30, 100);
    // the expected starter hurt, with a record and a start
    d.gPitcherCondition.set(kTeam, 2, 4, 0, 3.0f);
    d.gPitcherCondition.set(kTeam, 2, 1, 2, 0.5f);
    for (const auto& [stat, v] : {std::pair{25, 3}, {26, 1}, {27, 4}, {28, 2}, {3, 5}})
        d.gPitcherStats1.set(1, kTeam, 2, stat, static_cast<int16_t>(v));
    d.gPitcherStats1.set(1, kTeam, 1, 28, int16_t(1));
    const ScoutPitcherResult r = scoutPitcherBuild(d, 1, kTeam, 2);
    ASSERT_EQ(r.reports.size(), 5u);
    EXPECT_EQ(r.reports[0].slot, 2);
    EXPECT_EQ(r.reports[0].status, "Currently injured");
    EXPECT_EQ(r.reports[0].summary, "3-1   4.50 ERA   10.0 Sim IP   4 G   2 GS");
    EXPECT_EQ(noteTexts(r.reports[0].notes),
              (std::vector<std::string>{"Currently injured", "Expected starter for the upcoming game"}));
    EXPECT_EQ(r.reports[1].role, "Starting Pitcher");
    EXPECT_EQ(r.reports[2].role, "Relief Pitcher");
    // no league batters faced: no rate to compare with, so the ratio is 1
    EXPECT_EQ(r.reports[0].metrics[PitStrikeouts].score, 50);
    // a pitcher who faced no batter has no strikeout or control grade
    pitcher(d, 4, 30, 0);
    const ScoutPitcherResult none = scoutPitcherBuild(d, 1, kTeam, -1);
    ASSERT_EQ(none.reports.size(), 5u);
    EXPECT_EQ(none.reports[4].metrics[PitStrikeouts].level, 0);
    EXPECT_EQ(none.reports[4].metrics[PitControl].level, 0);
}

TEST(ScoutGrades, LevelsWordsAndReliability)
{
    const struct {
        int score, level;
        const char *grade, *degree;
    } cases[] = {{-5, 1, "Poor", "Minimal"},     {19, 1, "Poor", "Minimal"},         {20, 2, "Below Average", "Slight"},
                 {59, 3, "Average", "Moderate"}, {60, 4, "Above Average", "Strong"}, {75, 5, "Strong", "Strong"},
                 {80, 5, "Strong", "Extreme"},   {90, 6, "Elite", "Extreme"},        {140, 6, "Elite", "Extreme"}};
    for (const auto& c : cases) {
        EXPECT_EQ(scoutLevelOf(c.score), c.level) << c.score;
        EXPECT_EQ(scoutGradeWord(c.level), c.grade) << c.score;
        EXPECT_EQ(scoutDegreeWord(c.score), c.degree) << c.score;
    }
    EXPECT_EQ(scoutGradeWord(0), "Insufficient Data");
    EXPECT_EQ(scoutReliability(0, 400), 0);
    EXPECT_EQ(scoutReliability(136, 400), 34);
    EXPECT_EQ(scoutReliability(900, 400), 100);
    EXPECT_EQ(scoutReliability(5, 0), 0);
    // 33 notes: the 33rd is not kept; a blank text is not a note
    std::vector<ScoutNote> notes;
    for (int i = 0; i < 33; ++i)
        scoutAddNote(notes, 4, i, 150, "note " + std::to_string(i));
    scoutAddNote(notes, 4, 99, 0, "   ");
    ASSERT_EQ(notes.size(), 32u);
    scoutSortNotes(notes);
    EXPECT_EQ(notes[0].text, "note 31");
    EXPECT_EQ(notes[0].weight, 100);
}
