#pragma once
// The rows of the individual player reports' defense, batting and pitching
// by month, position, pitchers hitting and impact lists, as data: each
// list's column layout and its rows, pure functions over a given league and
// team (and period where the list has one). A row keeps who it shows (the
// kind of slot and the slot; kind 0 for the staff, team and position rows)
// and its cells from column 0 (the link cell, or the row label of the
// position list).
//
// Numbers go through the lists' masks as they are ("* 0" writes 7 as
// "  7"); averages are "0.000" without their leading "0" characters (.300,
// .000, 1.000). A cell whose divisor is 0 shows "-": FLD without chances,
// INN/G without games, TC/G without outs, a month's AVG without at-bats or
// ERA without outs, AVG, SLA and OBA without their counts, PCT without
// decisions, and the impact deviation when the rest of the team has no outs.
//
// A slot outside the arrays raises run-time error 9.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kRowNone = 0, kRowBatter = 1, kRowPitcher = 2;

struct PlayerListRow {
    int kind = kRowNone; // kRowBatter, kRowPitcher, or kRowNone (no player)
    int slot = -1;
    std::vector<std::string> cells;
};

// A field of a player's record (db1Get: field 14 the batting side, 15 the
// throwing hand), given by the caller.
using PlayerRecordField = std::function<std::string(int32_t dbId, int field)>;

// ---- defense (20 columns) ----
// For each position C to RF the batters with outs there (whatever their
// name), then the named pitchers. DEF RNK and DEF RTG come from the rating
// lists gDefRatings as they stand: the catcher list searched for the
// player's id, the other positions through defensiveRankLookup.
std::string defenseListColumns();
std::vector<PlayerListRow> defenseListRows(const LeagueData& d, int period, int team, const PlayerRecordField& record);

// ---- batting and pitching by month (31 and 38 columns; no period) ----
std::string battingByMonthColumns();
std::string pitchingByMonthColumns();
// The batters not "OPEN", the pitching staff's row (slot brLimit + 1) and the " TEAM*" row.
std::vector<PlayerListRow> battingByMonthRows(const LeagueData& d, int team);
// The pitchers of slots 0 to 17 neither "OPEN" nor empty and the " TEAM*"
// row with the team's own monthly record.
std::vector<PlayerListRow> pitchingByMonthRows(const LeagueData& d, int team);

// ---- position (29 columns, ten rows; no period) ----
std::string positionListColumns();
std::vector<PlayerListRow> positionListRows(const LeagueData& d, int team);

// ---- pitchers hitting (19 columns) ----
std::string pitchersHittingColumns();
std::vector<PlayerListRow> pitchersHittingRows(const LeagueData& d, int period, int team,
                                               const PlayerRecordField& record);

// ---- impact (10 columns; no period) ----
std::string impactListColumns();
// The columns a click on their title sorts ascending (PLAYER and the three +/- columns).
std::vector<int> impactListAscending();
std::vector<PlayerListRow> impactListRows(const LeagueData& d, int team);
