#pragma once
// The installed leagues: one folder a league under the data folder's
// "Leagues\". leagueListing rebuilds the league index from the folder; the
// launcher's league selector is filled from it.
#include <string>

#include "platform/checked_array.h"

// Slots 1 to 100, one league folder name a slot, in the order of their
// names, letter case aside; gLeagueCount is the number of slots filled.
extern CheckedArray<std::string, 1> lgIndex;
extern int gLeagueCount;

// Rebuilds lgIndex and gLeagueCount; returns 0. A listing that does not fit
// the index shows "Critical Error ... making lgIndex() in leagueListing()."
// and leaves gLeagueCount at 0.
int leagueListing();

// The non-empty entries of lgIndex 1 to gLeagueCount joined with "|".
std::string HLX_Form1LeagueItems();

// The installed font faces (platform/desktop.h), each followed by "|".
std::string fontFaceList();
