#pragma once
// The playoff information window FORM27 ("Playoff Information"), opened
// beside the standings: before the end of the regular season how playoff
// spots are won and ties broken, afterwards the six seeds with the pairings
// of the three rounds and the post-season's rules, in a league of two
// divisions a short fixed text. A label decodes the standings symbols. The
// text is chosen once, when the window has loaded.
#include <string>
#include <vector>

#include "windows/reports/playoff_information_controls.h"

void FORM27_Display(const std::string& parent);

// The text for a league of the divisions on the day, with the six seeds
// (S1 to S3 of the first conference, S4 to S6 of the second; missing ones
// empty); "" (the designed text stays) for neither 2 nor 4 divisions.
std::string playoffInformationText(int divisions, int today, const std::vector<std::string>& seeds);
