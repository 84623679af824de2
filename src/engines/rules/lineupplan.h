#pragma once
// The lineup planner's edits of the own team's plans: split entries stored
// in the situations of the plan mode, daily entries, copying, erasing and
// clearing, and the two automatic roster fixes.
//
// The team file keeps daily rows 0 to kLastStoredDailyRow only, so the
// planner offers no later row: an edit there would be lost at the next load.
#include <array>
#include <utility>
#include <vector>

#include "engines/rules/lineupcheck.h"
#include "leaguedata/leaguearrays.h"

inline constexpr int kLastStoredDailyRow = 12;

// The situation of split column 0 (A) or 1 (B) in plan mode `mode`: 1 / 2 in
// Home-Away mode, 3 / 4 in Left-Right mode, 0 (none) otherwise.
int splitSituation(int mode, int column);

// The position a choice of the planner's position list stores: item i of
// "?|C|1B|...|RF|DH" is position i + 1 (2 C ... 10 DH); the empty item "?"
// (0) and no choice (-1) store 0, an entry without a position.
int positionOfItem(int item);

// A split entry of the mode in force: `slot` stored as the batter of order
// 1..9 (when `batter`), else `position`. Returns the situation stored into,
// 0 when nothing was stored (Sim-Generated mode, order out of range).
int storeSplitEntry(LeagueData& d, int column, int order, bool batter, int value);

// A daily entry of row `row` (0..kLastStoredDailyRow); false when the row or
// order is out of range.
bool storeDailyEntry(LeagueData& d, int row, int order, bool batter, int value);

// All nine entries of daily row `from` copied into row `to`; false (nothing
// copied) when a row lies outside 0..kLastStoredDailyRow.
bool copyDailyRow(LeagueData& d, int from, int to);
// All nine entries of a daily row set to slot 0, position 0.
bool eraseDailyRow(LeagueData& d, int row);
// All nine entries of the split pair of the mode set to slot 0, position 0;
// returns the plan code to show (1 or 3), 0 when nothing was cleared.
int clearSplitPair(LeagueData& d);

// The lineup box's "Sim-Generated" answer: only what fails goes to the sim.
// Each daily row of `failedDailyRows` (0..kLastStoredDailyRow) is emptied,
// complete or not, since a daily plan overrides the others and one that fails
// would go to the host as it is: its game follows the plan in force. That
// plan becomes Sim-Generated (2) only when it is the split pair that fails
// (`splitPlanFails`); a split pair that passes stays in force. The split plans
// and the daily rows that pass stay as the owner made them. True when the
// plan in force became Sim-Generated.
bool letFailingPlansDefault(LeagueData& d, const std::vector<int>& failedDailyRows, bool splitPlanFails);

// The automatic fixes for a batter put into a lineup: permission to start
// (gRosterBatterStart 0) or activation (gRosterBatterActive 1), only for a
// slot 0..brLimit under contract (contract type above 0). True when applied.
bool autoAssignStart(LeagueData& d, int slot);
bool autoActivate(LeagueData& d, int slot);

// The last daily row the planner offers: the games checked, at most
// kLastStoredDailyRow.
int lastPlannerRow(int gamesToCheck);

// What cannot be kept of the plans when the manager controls close: the
// batter of a split entry without a position (the entry cleared: slot and
// position -1) while the plan mode is a split one (in Sim-Generated mode the
// sim plays no split plan, and every split entry stays as it is, a batter
// without a position too), and a daily row (0..kLastStoredDailyRow) with a position
// missing among the first n orders (n 9 with the designated hitter, else 8),
// cleared whole. An entry has no position below 2: 0 or -1 (empty, as the
// planner stores its empty choice "?"), or 1, which older builds stored for
// that choice and the sim cannot play. Only what held the owner's plan is
// listed: a split entry that named a batter (slot 0 or above) in a plan that
// gives some batter a position, a daily row that was set (an entry with a
// slot above 0 or a position above 1) on a row of `games` that holds a game:
// a row without one (host -1) is cleared all the same, but nothing the sim
// plays is lost with it. A row past `games` is listed.
//
// With `asOpened`, what the owner did not touch stays as it is, neither
// cleared nor listed: a split entry whose batter and position are those it
// held then, a daily row whose nine entries all are. He is not the one to ask
// about a plan that came so with the league's files, and it goes to the
// league as it came.
struct UnfinishedPlans {
    std::vector<int> dailyRows;                    // in row order
    std::vector<std::pair<int, int>> splitEntries; // (situation 1..4, order), by situation, then order
    bool empty() const { return dailyRows.empty() && splitEntries.empty(); }
};
// The plans as they stood at a moment (the manager controls' opening): the
// split plans (situation 1..4, order 1..9) and the stored daily rows.
struct LineupPlans {
    std::array<std::array<int, 10>, 5> splitSlot{}, splitPos{};
    std::array<std::array<int, 10>, kLastStoredDailyRow + 1> dailySlot{}, dailyPos{};
};
LineupPlans lineupPlansOf(const LeagueData& d);
UnfinishedPlans resetUnfinishedLineups(LeagueData& d, const GameRows& games = {},
                                       const LineupPlans* asOpened = nullptr);
