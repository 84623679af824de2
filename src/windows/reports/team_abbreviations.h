#pragma once
// The team abbreviations window FORM38 ("Team Abbreviations"): the legend of
// the schedule calendar, one line per team of the loaded league, "BCA - Bay
// City Admirals", in team order. It reads the team names once, when it has
// loaded, and changes nothing.
#include <string>

#include "windows/reports/team_abbreviations_controls.h"

void FORM38_Display(const std::string& parent);

// The line of a team: its short form, " - ", and its name without the
// leading digits and blanks of a season year ("1927 Bay City Admirals").
std::string teamAbbreviationLine(const std::string& abbreviation, const std::string& name);
