#pragma once
// How a team's home park has played this season: up to four bullet lines
// comparing the team's home games with its road games, each effect ranked
// against every other park of the league (the league's ball-park statistics,
// leaguedata/parkstats.h).
#include <string>

#include "leaguedata/parkstats.h"

// Team 1 to the number of records. "" when the team is out of range or the
// file could not be read; the seasonal line while the team has fewer than 20
// home or road games; else the effects among the league's three strongest
// either way (scoring, home runs, batting average, triples, doubles, ERA, at
// most four), or the two "played close" lines. Lines end in CR LF, except
// after the last "played close" line.
std::string parkTrendNotes(const LeagueParkStats& parks, int team);
