#pragma once
// The defensive rating lists of the statistical reports: for each fielding
// position 1..8 (C, 1B, 2B, 3B, SS, LF, CF, RF) the qualified fielders of all
// teams for a period, best rating first. An entry is the comma list
// "rating,player database id,name" with the rating written "000.00000" and
// the id "000000"; the entry number (from 1) is the fielder's rank.
//
// A fielder qualifies at a position when his innings there (outs / 3) over
// his team's games (W + L + T of the period; a team without games is passed
// over) reach the qualifier. The rating compares him with the qualified
// fielders of the position (league values from their sums):
//   100 + 50 x (RF9 / lgRF9 - 1) + 500 x (FPCT - lgFPCT) + 10 x (HSV9 - lgHSV9)
// with RF9 = 9 x (PO + A) / INN, FPCT = (PO + A) / (PO + A + E) (1 without
// chances) and HSV9 = 9 x hits saved / INN; for catchers the range term is
// 50 x (CSP / lgCSP - 1), CSP = runners caught / steal attempts (lgCSP
// without attempts), and -10 x (PB9 - lgPB9) is added, PB9 = 9 x passed
// balls / INN. A league value of 0 makes its ratio term 0. The rating is held
// to 0..999.99999; equal ratings are ordered by name.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/checked_array.h"

struct LeagueData;

using DefensiveRatingLists = std::array<std::vector<std::string>, 9>; // positions 1..8

// The qualifier of the stored setting "leaders_min_inndef": a position 0..5
// in "0.33|0.67|1.00|2.00|3.00|4.00", empty text meaning position 2; a
// value that gives no qualifier within 0.33..4 counts as 1.
double defensiveQualifier(const std::string& setting);

// The lists of a league for a period (0 previous season, 1 season, 2
// playoffs) and qualifier.
DefensiveRatingLists defensiveRatingLists(const LeagueData& d, int period, double qualifier);

extern StrArray<2> gDefRatings;      // (position 1..8, entry 1..count)
extern I32Array<1> gDefRatingCounts; // (position 1..8)

// Rebuilds gDefRatings and gDefRatingCounts for the league and period, with
// the qualifier of the user's stored setting. Errors are trapped (the box
// names BuildDefensiveRatingArrays) and leave the lists empty.
void BuildDefensiveRatingArrays(const LeagueData& d, int period);

// A fielder's place at position 2..8 (the catcher is not served): found with
// his rank (the entry number) and the rating rounded to a whole number as
// text; not found: rank 0 and "-".
struct DefensiveRank {
    bool found = false;
    int rank = 0;
    std::string rating = "-";
};
DefensiveRank defensiveRankLookup(int position, int32_t dbId);
