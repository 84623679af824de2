#pragma once
// The team matchups list of the statistical reports: one team's
// head-to-head record against every team of the league (itself included,
// with zeros) for the current season (scope 2) or the league's history
// (scope 1), a subtotal row after the teams of each division or league and
// a blank row after it. Pure over the league.
//
// The groups: gLeagueStructure (7, 0) of them, four divisions or two
// leagues; (7, 1) teams per group, T. Their names are the defaults or,
// when gLeagueInfo entry 2 holds "|", the "|"-fields after its first ":".
// A subtotal follows team i when i is T, n\2, 3T or n and sums the team's
// record against the teams of group i\T; with four groups a blank row
// follows while there are fewer than 30 rows, with two fewer than 18. A
// teams-per-group entry of 0 gives no subtotal rows.
//
// The 13 cells of a row: Opponent (" " + name), W, L, Pct (" .000"), Runs
// For, Runs Against, Diff, HR For, HR Against, Diff, AVG ("* .000"), ERA
// ("* .00"), "". A ratio whose divisor is 0 is an empty cell.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kMatchupListColumns = 13;

struct MatchupRow {
    enum Kind { Team, Subtotal, Blank } kind = Team;
    std::vector<std::string> cells;
};

// The names of groups 1 to 4 (index 0 is group 1); all empty in a league of
// neither four nor two groups.
std::vector<std::string> matchupGroupNames(const LeagueData& d);
std::vector<MatchupRow> matchupRows(const LeagueData& d, int team, int scope);
