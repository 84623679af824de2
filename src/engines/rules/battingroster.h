#pragma once
// The texts of the batting and defense tab: the per-batter columns of the
// batting roster list and the tooltips of the strategy sliders.
#include <string>

#include "leaguedata/leaguearrays.h"

// DEF PERM: for positions 2 to 9 the digit and a blank when the batter in
// slot s may play it, else "- "; trailing blanks removed ("2 - 4 - - - 8 -").
std::string defPermText(const LeagueData& d, int s);
// PINCH: "A, ", "B, " or "C, " for priority 1, 2 or 3, then "ALL" (used
// against both hands), "LHP" or "RHP" (only against that hand).
std::string pinchText(const LeagueData& d, int s);
// PLATOON: "-" without a platoon, else the partner's name after its first
// blank (empty when the name has none).
std::string platoonText(const LeagueData& d, int s);
// HIT/RUN: "HIT, RUN", "HIT", "RUN" or "-" for the batter and lead flags
// "Y"/"N"; empty for any other pair.
std::string hitRunText(const LeagueData& d, int s);

// Tooltips of the strategy sliders from their stored values.
// Hit and Run, Bunt for a Hit: "0 / 9 (Never)", "9 / 9 (Often)", "n / 9".
std::string tendencyTip(int value);
// The inning sliders: the digits, their ordinal suffix and " inning".
std::string inningTip(const std::string& digits);
// The run sliders: the digits and " run(s)".
std::string runTip(const std::string& digits);

