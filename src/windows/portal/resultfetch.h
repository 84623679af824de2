#pragma once
// The main window's result fetch: whether the open league has newer results
// on the server (the packet bulb and the cursor of "Get Sim Results"), and the
// start of the result getter from the button or a posted event.
#include <string>

// The bulb's test for the open league: gNewResultLeagues against gLeagueAlias.
bool newResultsBulbLit();

// The bulb's picture resource for the open league: "$BULBON" or "$BULBOFF".
std::string newResultsBulbResource();

// Starts the result getter (argument 0) unless it is still running, a
// league switch is under way, or the owner chose to fix the lineup plan that
// the open manager controls (which the fetch closes) would save; true when
// started.
bool resultFetchStart();

// The kit cursor of the "Get Sim Results" button on a cursor request while
// the program's own cursors are in use: 15 when the open league has newer
// results, 19 otherwise.
int resultFetchCursor();
