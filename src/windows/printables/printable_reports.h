#pragma once
// The printable reports window FORM18 ("Printable Reports"): generates the
// league reports and the franchise report of a team from the loaded result
// set and prints them at once, and lists the report files of the league's
// "Printables\" folder (the "*.txt" names, in name order) to print one again
// (double click) or delete the marked ones (single clicks mark, then the
// delete button). The report layer, Regular Season or Post Season, starts at
// Regular Season at every opening; the standings always report the season.
#include <string>
#include <vector>

#include "windows/printables/printable_reports_controls.h"

// The active report layer: 1 regular season, 2 post season.
extern int gReportLayer;

void FORM18_Display(const std::string& parent);

// The report files of the folder: regular files whose names end ".txt" (any
// case), in name order; none for a missing folder.
std::vector<std::string> archivedReportNames(const std::string& folder);
