#pragma once
// The sim alerts window FORM49: the simulator's notifications to the owner
// (gSimAlert 1 to 20 of the team file), each after its number, shown by the
// result getter after an import whose first alert is not empty.
#include <string>

#include "leaguedata/leaguearrays.h"

void FORM49_Display(const std::string& parent);

// The alerts' text: every non-empty alert after its position number, each
// followed by two line breaks (CR LF); empty when there is none.
std::string simAlertsText(const LeagueData& d);
