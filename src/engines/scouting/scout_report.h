#pragma once
// Opponent scouting: report cards on the hitters of a coming opponent and on
// the pitchers likely to face the owner, graded against league totals.
//
// Each build is a pure function of the league data it is handed: it picks
// the candidates, sums the league context, grades every candidate and writes
// its notes into a result of its own, and returns that result whole. Nothing
// is shared between builds and nothing runs other events while one builds,
// so a second request can never change a result half way; the scouting
// windows show the result they were handed.
//
// A graded category (ScoutMetric) holds the player's rate, the league's rate
// (the player's own season figure in the Trend), their ratio, the score 0 to
// 100, the reliability 0 to 100 of the sample and the level 0 to 6 (0 = no
// grade, "Insufficient Data"). Score = the category's expression + 0.5,
// rounded down, clamped to 0..100; a category whose guard fails stays all 0.
// Rates are single precision; a league rate is 0 below a denominator of 1,
// and the ratio is 1 when the league rate is 0 or less.
//
// Notes carry a priority and a weight (both 0..100, the weight being the
// category's reliability, 100 for a status note) and a kind (1 status, 2
// recent trend, 3 matchups, 4 hitting or pitching profile, 5 batted-ball
// profile, 6 baserunning, 7 situational); a report holds at most 32, sorted
// by priority and then weight, highest first; the card shows the first five.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

// ---- Grades shared by both engines ----

// 0-19 1, 20-39 2, 40-59 3, 60-74 4, 75-89 5, 90-100 6 (score clamped first).
int scoutLevelOf(int score);
// "Poor", "Below Average", "Average", "Above Average", "Strong", "Elite";
// any other level "Insufficient Data".
std::string scoutGradeWord(int level);
// "Minimal" 0-19, "Slight" 20-39, "Moderate" 40-59, "Strong" 60-79, "Extreme"
// 80-100.
std::string scoutDegreeWord(int score);
// 0 when count or full is below 1; else min(1, count / full) x 100 + 0.5,
// rounded down.
int scoutReliability(long long count, long long full);

struct ScoutMetric {
    float player = 0, league = 0, ratio = 0;
    int score = 0, reliability = 0, level = 0;
};

// One graded category: score = base + slope x (ratio - 1) when onRatio, else
// base + slope x (player - league); the ratio is player / league, 1 when
// the league rate is 0 or less; reliability = scoutReliability(count, full).
ScoutMetric scoutGrade(float player, float league, float base, float slope, bool onRatio, long long count,
                       long long full);
// a / b in single precision, 0 when b is below 1
float scoutRate(long long a, long long b);

struct ScoutNote {
    int priority = 0, weight = 0, kind = 0;
    std::string text; // trimmed, at most 160 characters
};

constexpr int kScoutNotesMax = 32;
constexpr int kScoutNotesShown = 5;

// Adds a note (nothing for an empty text or a full list); priority and
// weight clamped to 0..100, the text trimmed and cut to 160 characters.
void scoutAddNote(std::vector<ScoutNote>& notes, int kind, int priority, int weight, const std::string& text);
// Exchange sort of the first 32 notes: priority, then weight, highest first.
void scoutSortNotes(std::vector<ScoutNote>& notes);
// The trimmed text of note i when i is 0 to 4 and below the note count, else
// "".
std::string scoutNoteText(const std::vector<ScoutNote>& notes, int i);

// Won + lost + tied of the team in the period.
long long scoutTeamGames(const LeagueData& d, int period, int team);
// A player's condition (gBatterCondition or gPitcherCondition): gone when
// cell [0][0] is not 0 or cell [2][0] is 2 or more; injured when the injury
// code [4][0] is above 0 and the playing capacity [1][2] x 100, rounded
// down, is below 100.
bool scoutGone(const SglArray<4>& condition, int team, int slot);
bool scoutInjured(const SglArray<4>& condition, int team, int slot);
// How many candidates a report keeps: counted raised to least, lowered to
// most and to the candidates there are.
int scoutKeepCount(int counted, int least, int most, int candidates);

// A note from the first band that holds the metric's score: from, to (both
// included), priority, text; the weight is the metric's reliability.
struct ScoutBand {
    int from, to, priority;
    const char* text;
};
void scoutBandNote(std::vector<ScoutNote>& notes, int kind, const ScoutMetric& m,
                   std::initializer_list<ScoutBand> bands);

// ---- Hitters ----

enum ScoutHitterMetric : int {
    HitPower,
    HitContact,
    HitDiscipline,
    HitRunning,
    HitStealing,
    HitVsLeft,
    HitVsRight,
    HitRisp,
    HitGroundBall,
    HitPull,
    HitDoublePlay,
    HitTrend,
    kScoutHitterMetrics
};

struct ScoutHitterCandidate {
    int slot = 0;
    long long plateAppearances = 0;
    bool regular = false, injured = false;
};

// The league's sums of one period, all teams.
struct ScoutHitterLeague {
    long long atBats = 0, walks = 0, strikeouts = 0, homeRuns = 0, groundBalls = 0, flyBalls = 0;
    long long leftZones = 0, rightZones = 0; // 24 + 25 + 26, 22 + 23 + 28
    long long atBatsVsLeft = 0, hitsVsLeft = 0, atBatsVsRight = 0, hitsVsRight = 0, atBatsRisp = 0, hitsRisp = 0;
    long long stealAttempts = 0, stolenBases = 0, stealChances = 0, doublePlays = 0, doublePlayChances = 0;
};

struct ScoutHitterReport {
    int slot = 0;
    std::string name, position, bats, summary, status;
    long long plateAppearances = 0;
    bool regular = false, injured = false;
    std::array<ScoutMetric, kScoutHitterMetrics> metrics{};
    std::vector<ScoutNote> notes;
};

struct ScoutHitterResult {
    int period = 1, team = 0;
    std::vector<ScoutHitterReport> reports; // empty: nothing to report yet
};

// The opposing hitters most likely to play, most plate appearances first
// (an exchange sort that leaves equal counts in place): the team's batters
// that are not "OPEN" or gone; as many as there are regulars (3 plate
// appearances per team game), at least 8, at most 11, at most all. None
// when the team has played no game in the period.
std::vector<ScoutHitterCandidate> scoutHitterCandidates(const LeagueData& d, int period, int team);
ScoutHitterLeague scoutHitterLeagueContext(const LeagueData& d, int period);
// The reports of the opposing hitters, in candidate order.
ScoutHitterResult scoutHitterBuild(const LeagueData& d, int period, int team);
// Grades, summary and notes of one hitter against the league.
ScoutHitterReport scoutHitterReportOf(const LeagueData& d, int period, int team, const ScoutHitterCandidate& c,
                                      const ScoutHitterLeague& league);

// ---- Pitchers ----

enum ScoutPitcherMetric : int {
    PitStrikeouts,
    PitControl,
    PitHitPrevention,
    PitHrPrevention,
    PitGroundBall,
    PitVsLeft,
    PitVsRight,
    PitRisp,
    PitTrend,
    kScoutPitcherMetrics
};

struct ScoutPitcherCandidate {
    int slot = 0;
    long long battersFaced = 0, outs = 0, games = 0, starts = 0;
    bool expected = false, regular = false, injured = false;
};

struct ScoutPitcherLeague {
    long long battersFaced = 0, walks = 0, strikeouts = 0, homeRuns = 0, groundBalls = 0, flyBalls = 0;
    long long atBatsVsLeft = 0, hitsVsLeft = 0, atBatsVsRight = 0, hitsVsRight = 0, atBatsRisp = 0, hitsRisp = 0;
};

struct ScoutPitcherReport {
    int slot = 0;
    std::string name, throws, role, summary, status;
    long long battersFaced = 0, outs = 0, games = 0, starts = 0;
    bool expected = false, regular = false, injured = false;
    std::array<ScoutMetric, kScoutPitcherMetrics> metrics{};
    std::vector<ScoutNote> notes;
};

struct ScoutPitcherResult {
    int period = 1, team = 0;
    std::vector<ScoutPitcherReport> reports; // the expected starter first when he is a candidate
};

// The opposing pitchers likely to appear: the expected starter (pitcher slot
// expectedSlot, -1 for none) first, the others by batters faced, most first;
// as many as are regulars (0.33 innings per team game) or expected, at
// least 5, at most 8, at most all. None when the team has played no game.
std::vector<ScoutPitcherCandidate> scoutPitcherCandidates(const LeagueData& d, int period, int team, int expectedSlot);
ScoutPitcherLeague scoutPitcherLeagueContext(const LeagueData& d, int period);
ScoutPitcherResult scoutPitcherBuild(const LeagueData& d, int period, int team, int expectedSlot);
ScoutPitcherReport scoutPitcherReportOf(const LeagueData& d, int period, int team, const ScoutPitcherCandidate& c,
                                        const ScoutPitcherLeague& league);
