#pragma once
// League totals of one statistic for the statistical reports and the
// comparison rows of the personnel windows.
//
// Kinds 1 to 5 sum a team array over the teams of a league scope for a
// period: 1 gTeamBatting, 2 gTeamPitching1, 3 gTeamPitching2, 4
// gTeamDiagnostics, 5 gTeamRecord. Scope 1 is teams 1 to gNumTeams, 2 the
// first half (1 to gNumTeams \ 2), 3 the second half (gNumTeams \ 2 + 1 to
// gNumTeams); any other scope sums team row 0 alone.
//
// Kind 6 sums a statistic over the players of one pool in the whole league
// and the season (period 1), whatever scope and period are asked: the
// pool text is the pool number, "|" and the table ("iPit1", "iPit2" or
// "iBat", any case). Pools 1 to 4 read pitching table 1 (gPitcherStats1), or
// table 2 with "iPit2"; pools 6 to 12 read gBatterStats; any other pool gives
// 0. A slot counts when its pool is the pool, its name is not "OPEN" and its
// contract field 1 (remaining seasons) is above 0.
//
// Any other kind gives 0; an index outside the arrays raises run-time
// error 9.
#include <string>

#include "leaguedata/leaguearrays.h"

// The whole season in the period-indexed statistics (the others are its parts).
inline constexpr int kSeasonPeriod = 1;

long long leagueStatTotalOf(const LeagueData& d, int kind, int stat, const std::string& poolTable, int period,
                            int reportScope);

// The league scope of the team and leader lists: 1 all teams, 2 the first
// half of the team numbers, 3 the second half.
extern int gReportScope;

// leagueStatTotalOf over the loaded league for the period (the loader's
// gStatsScope) and the scope gReportScope; an index outside the arrays gives
// 0 (no box).
long long leagueStatTotal(int kind, int stat, const std::string& poolTable, int period);
