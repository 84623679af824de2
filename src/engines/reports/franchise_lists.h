#pragma once
// The rows of three lists of the statistical reports: the financial
// disclosure (one row a team: payroll, units per game and per win, home
// dates, attendance, gate and performance units, manager rating), the player
// contracts (one row a rostered player: light, season, team, owner, terms,
// salary, era, pool, status codes) and the franchise achievements (one row a
// franchise: records and percentages, titles, class levels, the medal mark).
// Each row is its cells by column, as the lists show them before any sort;
// a custom league has no rows.
//
// Where a divisor is 0: "Units/G" and "Attend/G" before a team has played or
// had a home date read "~" as "Units/W" does for no wins; a percentage
// without a decision is the empty text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

using ListCells = std::vector<std::string>;

// ---- Financial disclosure: 15 columns
// The payroll of a team: the salaries paid to date of batter slots 0 to
// brLimit, then pitcher slots 0 to prLimit, the running sum rounded to the
// nearest whole number (halves to even) after each.
int64_t teamPayroll(const LeagueData& d, int team);
ListCells disclosureCells(const LeagueData& d, int team);
std::vector<ListCells> disclosureRows(const LeagueData& d);

// ---- Player contracts: 21 columns
inline constexpr int kContractBatter = 1, kContractPitcher = 2;
// The player database's season and name of a player id (the lists pass the
// readers of the data folder); without one, YEAR or PLAYER is empty.
struct PlayerRecordLookup {
    std::function<int(int32_t id)> year;
    std::function<std::string(int32_t id)> name;
};
// The status codes of a slot in order ("?", "X", "J", "T", "W", "R"), the
// ones that hold.
std::vector<std::string> contractStatusCodes(const LeagueData& d, int team, int kind, int slot);
struct ContractRow {
    int team = 0, kind = 0, slot = 0;
    ListCells cells;
};
ContractRow contractRow(const LeagueData& d, int team, int kind, int slot, const PlayerRecordLookup& lookup);
// Every team's batters, then its pitchers, "OPEN" slots left out.
std::vector<ContractRow> contractRows(const LeagueData& d, const PlayerRecordLookup& lookup);

// ---- Franchise achievements: 20 columns
// The class name of a level, the text's value rounded (halves to even):
// 1 "Beginner" to 10 "Grand Master", any other "Unknown".
std::string classLevelName(const std::string& level);
ListCells achievementCells(const LeagueData& d, int team);
std::vector<ListCells> achievementRows(const LeagueData& d);
