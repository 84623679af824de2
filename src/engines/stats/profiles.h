#pragma once
// The comparison profiles of the player workbench: for each metric of a
// profile the population's floor, mean and ceiling (pitching, batting,
// pitcher at the plate, fielding by position), the player's own fielding
// values, the 5..95 score of a value on such a scale and the label of a
// fielder's three scores. Means come from the comparison sums, floors and
// ceilings from the graph anchors; a missing anchor or mean falls back to the fixed
// values written beside each routine, so a profile always has a scale.
//
// Scopes: 0 all players (sums over everyone, anchors of era 0 and pool 0),
// 1 the pool over all eras (anchors of era 0), 2 the era and pool.
// Fielding positions 0..5: C, 1B, 2B, 3B, SS, OF (outfield fields summed).
#include <array>
#include <cstdint>
#include <string>

struct ProfileScale {
    double floor = 0;
    double mean = 0;
    double ceiling = 0;
};

// ERA, OAV, HR%, BB%, SO% of pitchers.
std::array<ProfileScale, 5> pitchProfileMetrics(int scope, int era, int pool);
// AVG, OBP, SLG, SH% of pitchers at the plate.
std::array<ProfileScale, 4> pitcherHitProfileMetrics(int scope, int era, int pool);
// AVG, OBP (no sacrifice flies in the divisor), SLG, HR%, BB%, SO% of batters.
std::array<ProfileScale, 6> batProfileMetrics(int scope, int era, int pool);

// Range, arm and reliability scales of each position 0..5.
struct DefProfileScales {
    std::array<ProfileScale, 6> range;
    std::array<ProfileScale, 6> arm;
    std::array<ProfileScale, 6> reliability;
};
DefProfileScales defProfileMetrics(int scope, int era, int pool);

// A player's fielding totals at a position from the batting simulation
// database (the outfield's three positions summed).
struct FieldingTotals {
    double outs = 0;
    double putouts = 0;
    double assists = 0;
    double errors = 0;
    double chances() const { return putouts + assists + errors; }
};
FieldingTotals fieldingTotals(int32_t simId, int position);

// The player's value of each fielding metric at a position (0 on error,
// with the error's box).
double defRangeMetric(int32_t simId, int position);
double defArmMetric(int32_t simId, int position);
double defErrorMetric(int32_t simId, int position);

// The position 0..5 with the most defensive outs (C first; a later infield
// position wins only with strictly more; OF when the three outfield
// positions together exceed that most).
int primaryPositionCode(int32_t simId);
// "C", "1B", "2B", "3B", "SS", "OF"; "--" for any other code.
std::string positionCodeText(int code);
// The scope's caption; the fielding summary line (short = true) has the
// short forms.
std::string profileScopeCaption(int scope, bool shortForm);
// A metric's value text: "0", "0.0", "0.00" for 0, 1, 2 decimals, else "0.000".
std::string profileNumberText(double value, int decimals);

// A value's place on a scale as a whole number 5..95 (the mean gives 50).
int percentileScore(double value, double floor, double mean, double ceiling);
// The label of a fielder's range, arm and reliability scores.
std::string defensiveArchetype(int range, int arm, int reliability);
