#pragma once
// Fixed tables of dozidevo history held in memory: the Negro-league teams by
// season with the lookup of a franchise name, the regional rivalry groups, and
// the injury list with its weighted draw. Built from constants; nothing is
// read from disk.
#include <string>

#include "platform/checked_array.h"

// League numbers of the Negro leagues (indexes of the historical league table).
inline constexpr int kLeagueNN1 = 7, kLeagueNN2 = 8, kLeagueNAL = 9, kLeagueECL = 10, kLeagueNSL = 11,
                     kLeagueEWL = 12, kLeagueANL = 13;

// Mode 3: the franchise name of the team whose item of (league, season)
// contains key + "," (the last such item wins); "0" when none does.
// Mode 1: "1" when the team list contains key + "," exactly once; mode 2:
// "1" when it contains "," + key exactly once (a code); otherwise "0". Any
// other mode, a league outside 7 to 13 or a season the league did not play: "0".
std::string negroLeagueTeamLookup(int mode, const std::string& key, int league, int season);

// The team list (column 0: "abbreviation,code" items) or the franchise names
// (column 1) of a league's season; empty when it did not play.
std::string negroLeagueSeasonText(int league, int season, int column);

// Regional rivalry groups, slots 1 to 40: slots 1 to 17 hold a region name and
// its teams ("ATL-AN|TB -AN|FLA-AN"), the others stay empty.
extern StrArray<1> gRivalryGroup;
extern StrArray<1> gRivalryRegion;
void rivalryGroupsFill();

// Injuries. For id 1 to 300: the injury's name ("" for an empty slot). For id
// 0: a randomly drawn injury of the day class of `days` (1-20, 21-42, 43-162),
// weighted by the batter weights (kind 1) or the pitcher weights (kind 2),
// returned as its id with a sign position (" 123"); "" for another kind.
// Days outside 1 to 162 show "Error  9 in injuryApplicator()." and give "".
// Any other id gives "". The draw uses the program's generator (frame/random.h).
std::string injuryApplicator(int id, int kind, int days);

// The injury table entry of an id: "name,pitcherWeight:batterWeight"; "" for
// an empty slot or an id outside 1 to 300.
std::string injuryEntry(int id);
