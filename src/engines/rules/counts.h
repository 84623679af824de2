#pragma once
// Small team rules over the rosters: ordinal suffixes, the owner's active
// players, batter slots by player number and the names of other teams'
// players by their numbers.
#include <string>

#include "leaguedata/leaguearrays.h"

// "st", "nd", "rd" or "th" for a number text: the text is trimmed of blanks;
// "th" when it ends in "0", "4" to "9", "11", "12" or "13", otherwise "st",
// "nd" or "rd" for a last "1", "2" or "3"; "" when it does not end in a digit.
std::string ordinalSuffix(const std::string& numberText);

// The active players of a team: batter and pitcher slots not named "OPEN"
// whose active flag (gRosterBatterActive / gRosterPitcherActive, the owner's
// roster settings) is 1 and whose seasons contracted (contract field 0) are
// above 0.
int activeRosterOf(const LeagueData& d, int team);
// countActiveRoster(): the same for gMyTeam of the loaded league; a run-time
// error shows "Error  n in countActiveRoster()" and gives 0.
int countActiveRoster();

// Mode 1: the league player number of batter slot x of the team, -1 when the
// slot is "OPEN" or outside 0..brLimit. Mode 2: the last batter slot of the
// team (not "OPEN") holding league player number x, -1 when none does. Any
// other mode gives -1.
int batterSlotOf(const LeagueData& d, int mode, int team, int x);
// batterSlotOfId(mode, team, x) over the loaded league; -1 on a run-time error.
int batterSlotOfId(int mode, int team, int x);

// The names of the players on the rosters of teams other than gMyTeam whose
// league player numbers are in the "|"-joined list (the owner's gTeamNote),
// team by team, batters before pitchers, joined by ", "; "None" when none is.
std::string playerNamesOf(const LeagueData& d, const std::string& numberList);
// playerNamesByIds(list) over the loaded league.
std::string playerNamesByIds(const std::string& numberList);
