#pragma once
// The six team statistics lists of the team reports page: "Offense - A",
// "Offense - B", "Pitching - A", "Pitching - B", "Defense" and
// "Diagnostics", as data. Every list is a table of columns (title, width,
// alignment, the sort a click on its title makes, the team cell and the
// league TOTAL cell); the cells are pure functions over a given league, a
// period (0 previous season, 1 season, 2 playoffs) and a league scope (1 all
// teams, 2 the first half of the team numbers, 3 the second half).
//
// A team row is "#" (the team number and "."), " " + the team name, the
// list's statistics and the team name again (the "Defense" list then keeps
// three hidden sort values of its hits-saved columns). The TOTAL row sums
// each statistic over the scope's teams (leagueStatTotalOf) and shows the
// counts as those sums (a longest streak as the longest of any team) and the
// rates each as the rate of the sums, never an average of team rates (a
// team's defensive efficiency and the hidden sort values stay empty); it is
// labelled " TOTAL" in the first list and " TOTALS" (in both TEAM columns)
// in the others.
//
// A rate whose denominator is 0 (no at-bats, no innings, an empty period)
// is an empty cell; a team without a home run shows "~" for AB/HR.
// Two-number cells ("12 - 30"), "~" and the signed hits saved ("+07",
// " -03") are texts: they get no numeric sort key. A period or team outside
// the arrays raises run-time error 9.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kTeamListCount = 6;

// The teams of a league scope: first to last (last < first: none).
struct TeamRange {
    int first = 1, last = 0;
    int count() const { return last >= first ? last - first + 1 : 0; }
};
TeamRange teamListRange(int numTeams, int scope);

// The column layout of list 1 to 6 for the list view ("#{4}{L}|TEAM{25}{L}|
// AVG{6}{R}|..."); hidden columns have width 0.
std::string teamListColumns(int list);
int teamListColumnCount(int list);
// Whether column c of the list holds numbers that take a sort key (the rates
// and counts, AB/HR, the hidden sort values; not "#", the TEAM columns or the
// two-number and signed texts).
bool teamListKeyed(int list, int column);

// What a click on column c's title does: sort by column `by` (-1: no sort,
// "#", the hidden columns) ascending or descending. The hits-saved columns
// of "Defense" sort by their hidden sort values.
struct TeamListSort {
    int by = -1;
    bool descending = false;
};
TeamListSort teamListSort(int list, int column);

// The cells of a team's row for the period.
std::vector<std::string> teamListRow(const LeagueData& d, int list, int team, int period);
// The cells of the TOTAL row for the period and league scope.
std::vector<std::string> teamListTotal(const LeagueData& d, int list, int period, int scope);

// The innings of a count of outs as the lists show them: 699 outs 233.0,
// 700 outs 233.1, 701 outs 233.2; `grouped` with the thousands separator of
// the other counts (53,926 outs 17,975.1).
std::string inningsOfOuts(int outs, bool grouped = false);
// A hits-saved value: "+00", "+07" for 0 or more, " -03" below 0.
std::string hitsSavedText(int value);
// A league's sum of hits saved, signed as above and grouped as the other
// sums: "+1,174", "+07", " -1,020".
std::string hitsSavedTotalText(int value);
