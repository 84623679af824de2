#pragma once
// The unlock window FORM26 ("Unlock Private League"): the owner types the
// unlock code a league's commissioner gave; when it names a private league
// not installed here, that league becomes the join window's one private choice.
#include <string>

void FORM26_Display(const std::string& parent);

// True when the league counts as installed here: compared with every
// installed league, both without a trailing "\" and in capitals.
bool privateLeagueInstalled(const std::string& league);
