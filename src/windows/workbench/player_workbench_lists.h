#pragma once
// The fills of the workbench's lists that the load calls. Each list's rows
// come with its own module: the historical record and split lists with the
// player card's season table, the sim statistics lists and the batting
// drill-down with the group's simulated statistics, the pitching drill-down
// with its comparisons, the player list with the group browser. Until a
// list's rows are there, its fill empties the list, so that no list keeps
// the previous player's rows. A negative argument does nothing.

#include "engines/stats/sim_lists.h"

// The historical record lists 145, 100, 115 and the split lists 120, 135,
// 155, 165: mode 1 fills them from the player card (player_workbench_history.h),
// anything else does nothing.
void Form8_PitchingFill(int mode);
void Form8_OffenseFill(int mode);
void Form8_DefenseFill(int mode);
void Form8_AwayHomeBatFill(int mode);
void Form8_LeftRightBatFill(int mode);
void Form8_AwayHomePitchFill(int mode);
void Form8_LeftRightPitchFill(int mode);
// The drill-down: batting list 300 with text 285, pitching list 305 with text 275.
void ListView12(int mode);
void ListView13(int mode);
// The sim statistics lists 175, 195, 185 over the group list's entries 0 to count.
void Form8_SimBatFill(int count);
void Form8_SimPitchFill(int count);
void Form8_SimDefFill(int count);
// The same lists with rows made beforehand (the loader's worker makes them
// of the group list's entries 0 to last): put in as their fill puts its own.
void workbenchSimListShow(SimList kind, SimListRows rows, int last);
// The player list 605: the group list's entries 0 to count.
void Form8_PlayerListFill(int count);
