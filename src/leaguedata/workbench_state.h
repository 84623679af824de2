#pragma once
// The player workbench's hand-over: the workbench player key by which any
// window hands a player to the workbench (FORM8), and the companions an
// opener sets around the opening, beside gWorkbenchTeam (propertykey.h).
//
// The key is nine comma fields: 1 a lead digit or sort key (not read),
// 2 the player number "00000" (photo, rankings, biography, id record),
// 3 the season id "000000" (the card season), 4 the era "00", 5 the pool
// "00", 6 the group code ("R", "OTF", "DC", "L", "RD", "SD", "W", "WS" or an
// era number), 7 and 8 the last and first name, 9 the slot's status marks
// ("C" a career-mode player). Missing fields read as empty.
#include <cstdint>
#include <string>

extern std::string gWorkbenchPlayer;   // the key, set by the opener before the opening
extern std::string gWorkbenchGroup;    // field 6 of the key, copied when the window starts loading
extern int32_t gWorkbenchPool;         // the pool filter for groups other than "R" and "OTF" (0 every pool)
extern int32_t gWorkbenchPoolFromKey;  // 1: the next load takes the pool filter from field 5
extern std::string gWorkbenchCaller;   // the window to return to ("Form4", "Form31" or "")
extern int32_t gWorkbenchGroupCount;   // the last entry of the group list (GroupFill's result)
extern int32_t gSimDayNumber;          // the day number of gSimDate as the workbench last took it
extern int32_t gCompareMode;           // 0 plain, 1 park adjusted, 2 park and league adjusted
extern int32_t gNormCachePlayer;       // the player whose normalisation cache is held (0 none)
extern int32_t gWorkbenchSimId;        // the card player's sim id (his career records), 0 none
extern int32_t gDrillPitchSplit, gDrillBatSplit; // the drill-down split choices
// The drill-down's minimum innings and plate appearances from its track bars
// (0 the player's own); the batting fill uses gDrillMinPA once and resets it.
extern int32_t gDrillMinIP, gDrillMinPA;
extern int32_t gProfileScope;          // profile scope: 0 all, 1 all eras same pool, 2 same era same pool

// Field n (from 1) of a workbench key ("" when missing).
std::string workbenchKeyField(const std::string& key, int n);
// Field n read as a number (leading zeros ignored; 0 when empty or not a number).
int workbenchKeyNumber(const std::string& key, int n);
