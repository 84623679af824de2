#pragma once
// The player workbench FORM8 ("Player Workbench"): one player at a time,
// handed over in the workbench player key (leaguedata/workbench_state.h).
//
//   player_workbench.cpp         the design (controls from tables), the tabs
//                                and the event dispatch
//   player_workbench_load.cpp    the window's own events: opening (fonts,
//                                colours, filters, photo, legend), the load of
//                                the player (header, ranks, biography, lists,
//                                group lists), redraw after sizing, closing
//   player_workbench_lists.cpp   the fills the load calls, one per list (each
//                                list's rows come with its own module)
//   player_workbench_paint.cpp   the painted parts: trend icons, panels,
//                                gradient captions, owner-drawn filter items
#include <string>

// Opens the workbench under parent ("" for none) on gWorkbenchPlayer. An
// open workbench is unloaded first and opened anew (the main window restores
// it instead: workbenchOpenOnRoster). With no key and no parent (a tool
// opening the window on its own) it opens as the main window's button does.
void FORM8_Display(const std::string& parent);

// The openers. workbenchOpenFor: the key handed over (gWorkbenchPlayer) and
// the window opened anew under parent. workbenchOpenOnRoster: the main
// window's button: the first player of the owner's roster (pitchers of pool
// 1 first) or, with an empty roster, of his reserves; false when both are
// empty (nothing opens). A minimised workbench is restored instead.
void workbenchOpenFor(const std::string& parent, const std::string& key);
bool workbenchOpenOnRoster(const std::string& parent);

// The item of the group filter for a group code: "R" the owner's roster (0)
// or the team's own item (team + 6), "OTF" 1, "DC" 2, "L" 3, "RD" 4, "SD" 5,
// "W" and "WS" 6, anything else 0.
int workbenchGroupItem(const std::string& group, int workbenchTeam, int myTeam);
// The whole name of the group filter's item: the owner's roster, reserves
// and draft card (items 0 to 2, whose items shorten the team's name) with the
// team's whole name, any other item as it reads; "" for no item.
std::string workbenchGroupName(int item);
// The item of the pool filter for a pool: 0 to 4 that item, 6 to 12 one
// lower, -1 for pools without an item (5, 13 and others).
int workbenchPoolItem(int pool);
// A rank text ("84 / 352"): ranked when the part before the first "/" is a
// number above 0; its trend 1 rising (exactly one "+"), 2 falling (exactly
// one "-"), else 3.
bool workbenchRanked(const std::string& rank);
int workbenchRankTrend(const std::string& rank);
// The units label from header field 4: "Units: " and the units without
// their leading zeros ("005" gives "Units: 5", "000" gives "Units: ").
std::string workbenchUnitsLabel(const std::string& units);

// The trends of the three ranks as the last load set them (1, 2, 3; 0 none).
extern int gEraRankTrend, gTotalRankTrend, gPoolRankTrend;
// -1 from the start of the opening until the window has started, then 0.
extern int gWorkbenchLoading;

// The group filter's items as the window gave them when it opened (tests).
int workbenchLoadsDone();
