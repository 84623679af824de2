#pragma once
// The rows of the individual player reports' batting, batting splits,
// pitching and pitching splits lists, as data: each list's column layout
// ("{3}{L}|{2}{C}|PLAYER{18}{L}|..."), the columns a click on their title
// sorts ascending, and the cells of one slot's row, pure functions over a
// given league, period (0 previous season, 1 season, 2 playoffs), team and
// slot. A row's cell c is column c; column 0 (the link cell) is empty.
//
// Numbers go through the lists' masks as they are ("* 0" writes 7 as "  7");
// averages ("AVG", "OBA", "OAV", ...) are "0.000" without their leading "0"
// characters (.300, .000, 1.000). Innings are outs shown in the notation in
// which .1 and .2 are one and two thirds (20 outs 6.2).
//
// Undefined figures: a rate whose divisor is 0 shows "-", in the columns the
// lists give a "-" rule and in every other (AVG without at-bats, OPS when
// OBA or SLA has nothing to divide by, RC without plate appearances). FIP is
// "-" without outs, and also for a pitcher whose pool has no league sums (a
// pool outside 1 to 4, or one whose pitchers have no season innings), where
// the league constant is undefined.
//
// The split lists take the split marker text (db2SplitText of the slot's
// player database id) from the caller and show it unchanged. The batting
// light (column 1 of the batting and pitching lists) is the code 0, 1 or 2 of
// the slot's real-play light (rplLightOf). A slot outside the arrays raises
// run-time error 9.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

// ---- batting (52 columns) ----
std::string battingListColumns();
std::vector<std::string> battingListRow(const LeagueData& d, int period, int team, int slot);

// ---- batting splits (33 columns) ----
// pairs 0 " AWAY - HOME", 1 "LEFT - RIGHT", 2 "EMPTY - ON BASE", 3 "PINCH - REG",
// 4 "1ST HALF - 2ND HALF"
inline constexpr int kBattingSplitPairs = 5;
// The column field of the pair's first (group 1) or second (group 2) title ("AWAY{7}{C}").
std::string battingSplitsTitle(int pair, int group);
std::string battingSplitsColumns(int pair);
// "PINCH - REG"'s second group is the season line minus the pinch block; the
// runs columns of pairs 1 to 3 show "-".
std::vector<std::string> battingSplitsRow(const LeagueData& d, int period, int team, int slot, int pair,
                                          const std::string& marker);

// ---- pitching (54 columns) ----
std::string pitchingListColumns();
std::vector<int> pitchingListAscending();
// The FIP of a pitcher of pool q: his core over the shown period plus the
// league constant of q's pitchers in the season and the whole league,
// at least 0; false when it is undefined (no outs, no league sums).
bool pitcherFip(const LeagueData& d, int period, int team, int slot, double& fip);
std::vector<std::string> pitchingListRow(const LeagueData& d, int period, int team, int slot);

// ---- pitching splits (33 columns) ----
// choices 0 "AWAY - HOME (A)" (layout A: record, saves, innings, hits, home
// runs, ERA and OAV away and at home), 1 to 5 the batting line against in
// two blocks (layout B): 1 "AWAY - HOME (B)", 2 "LEFT - RIGHT", 3 "EMPTY -
// ON BASE", 4 "STARTER - RELIEVER", 5 "1ST HALF - 2ND HALF"
inline constexpr int kPitchingSplitChoices = 6;
std::string pitchingSplitsColumns(int choice);
std::vector<int> pitchingSplitsAscending();
// Layout A leaves its twelve "-" columns (21 to 32) empty.
std::vector<std::string> pitchingSplitsRow(const LeagueData& d, int period, int team, int slot, int choice,
                                           const std::string& marker);
