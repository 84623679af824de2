#pragma once
// The box score viewer's skin pictures: the club medallions shown when a club
// has no logo and the parchment strips behind the game notes, in both skins;
// and the replay windows' icon (skn\hlxicon2.png).
#include <string>

// Writes them under dir's skn\ folder; returns how many.
int generateBoxScoreArtwork(const std::string& dir);
