#pragma once
// The player group lists the player workbench browses: one entry per player
// of a group, in the shape of the workbench player key, in gGroupList.
//
// An entry is a comma list:
//   1 a sort key of the group (the workbench does not read it)
//   2 the player number, 3 the season id (the player database id that keys
//     db1Get and db2Get), 4 the era, 5 the pool (zero-padded to 5, 6, 2 and 2
//     digits where the list formats them, else as their source holds them)
//   6 the group code the entry came from ("R", "RD", "SD", "OTF", "DC", "W",
//     "WS" or the era number)
//   7, 8 the player's name "Last,First" (db1Get field 1, or the player index
//     line's own name fields for an era group), followed by the name mark:
//     the byte 185 when statistic 6 of the season record is above 1 (never
//     in "WS"; in the draft groups after field 9 instead)
//   9 and on: the roster slot's status marks ("R"), the draft pool line's
//     sixth field ("RD", "SD").
//
// The groups, narrowed to one pool unless the pool is 0:
//   "R"        the team's batter slots 0..brLimit, then its pitcher slots
//              0..prLimit, "OPEN" slots left out; sort key the name without commas
//   "L"        every team's roster the same way, without the status marks
//   "RD", "SD" the last draft search (gDraftPlanList with gDraftPoolList),
//              entry index = line index up to the first empty line; only for
//              pools 1 to 4 and 6 to 12 (any other pool lists nobody)
//   "OTF"      the owner's reserve entries 1 to 20 with a pool above 0; key "x"
//   "DC"       the owner's draft card entries 1 to 32 (33 to 40 are not listed)
//   "W", "WS"  the waiver wire (poolPlayersFill with the day number of
//              gSimDate and "reg", or 19 and the special access); key "1"
//   an era     every player of the player index (gAtIndexLines) whose era is
//              the group code read as a number, once per pool code of his
//              line that passes the pool; key last and first name joined.
// Entries of every group but "RD", "SD", "OTF", "W" and "WS" are sorted by
// their whole text (so by the sort key).
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "platform/checked_array.h"

// What the workbench browses: the group code, the team (gWorkbenchTeam) and
// the pool (0 for every pool).
struct GroupSelection {
    std::string group;
    int team = 0;
    int pool = 0;
};

// The group list of the last GroupFill: indexes 0 to 3000 at least, more when
// a group has more players; readers skip empty entries.
extern StrArray<1> gGroupList;
inline constexpr long kGroupListMin = 3001;

// The entries of the selection over d, by list index (the draft groups can
// leave empty entries between written ones); the highest index written, -1
// when none. A draft group whose scan used every line of the search gives one
// past its last line (an empty entry, which readers skip); one that stopped
// at an empty line gives the line before it. A team outside 1..gNumTeams
// lists nobody. The era scan keeps to itself: it yields to nothing while it
// runs.
int groupEntriesOf(const LeagueData& d, const GroupSelection& sel, std::vector<std::string>& entries);

// GroupFill over d: gGroupList re-made with the selection's entries; the
// highest index written, -1 for none (a team outside 1..gNumTeams included).
// A run-time error shows "Error  n in GroupFill()" and keeps the entries made
// until then.
int GroupFill(const LeagueData& d, const GroupSelection& sel);
