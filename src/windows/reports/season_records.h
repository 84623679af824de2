#pragma once
// The single-season records window FORM48 ("Single Season Simulation
// Records"), opened from the main window's toolbar: the twenty best
// single-season marks of simulated play in one chosen category, on the left
// for the owner's league, on the right for all hosted leagues together, as
// individual records or, on the second tab, as team records. Four category
// lists across the top choose the category (Pitching, Offense, Defense, Team
// Miscellaneous); Update fetches fresh record files from the league server
// on a worker and reloads the window when they are in.
//
// The window holds the category names and the record tables while it is
// open; it reads "LG_PERF.DB" and "dat\leaders.db" (leaguedata/recordfile.h)
// when it opens and after each Update. The categories, their scales and the
// rows of the lists are engines/reports/recordcategories.h.
#include <optional>
#include <string>

#include "engines/reports/recordcategories.h"
#include "leaguedata/recordfile.h"
#include "windows/reports/season_records_controls.h"

// The individual category names (1 to 100) and the four record tables, while
// the window is open.
extern RecordCategoryNames gRecordCategories;
extern std::optional<RecordTables> gLeagueRecords;
extern std::optional<RecordTables> gAllTimeRecords;

void FORM48_Display(const std::string& parent);
