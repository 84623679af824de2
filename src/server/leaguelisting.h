#pragma once
// The installed leagues: one folder a league under the data folder's
// "Leagues\". leagueListing rebuilds the league index from the folder; the
// launcher's league selector is filled from it.
#include <string>

#include "platform/checked_array.h"

// Slots 1 to 100, one league folder name a slot, in the order the file
// system lists them; gLeagueCount is the number of slots filled.
extern CheckedArray<std::string, 1> lgIndex;
extern int gLeagueCount;

// Rebuilds lgIndex and gLeagueCount; returns 0. A listing that does not fit
// the index shows "Critical Error ... making lgIndex() in leagueListing()."
// and leaves gLeagueCount at 0.
int leagueListing();

// The non-empty entries of lgIndex 1 to gLeagueCount joined with "|".
std::string HLX_Form1LeagueItems();

// The installed font faces as the GUI kit's font query answers them: with
// mode 1 the answer for index -1, with any other mode the faces of index 1,
// 2, 3 ... each followed by "|".
std::string fontFaceList(int mode);

// The font query of the GUI kit: the face of font `index` among the installed
// fonts ("" past the last). The kit installs it at start-up; until then no
// face is known.
using FontFaceQuery = std::string (*)(int index);
extern FontFaceQuery gFontFaceQuery;
