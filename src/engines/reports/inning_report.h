#pragma once
// The records by inning list of the statistical reports: per team its
// won-lost record and winning percentage in the games it was tied (state
// 0), leading (1) or trailing (2) after each of the first eight innings
// (gInningRecord (team, inning, state, 0 wins / 1 losses)). Pure over the league.
//
// The 19 cells of team t's row: t + "." (" 0" mask), " " + name, then for
// innings 1 to 8 "W - L" and the PCT W / (W + L) in "0.000" (empty with no
// decision), and the name again.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kInningListColumns = 19;
inline constexpr int kInningsShown = 8;

std::vector<std::string> inningRowCells(const LeagueData& d, int team, int state);

// The wins and losses a "W - L" cell shows; false for any other text.
bool inningRecordOf(const std::string& cell, int& wins, int& losses);
