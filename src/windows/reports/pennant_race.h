#pragma once
// The pennant race window FORM35 ("Pennant Race"): the season's standings
// day by day. For the day chosen with the track bar or "<<" / ">>" it lists
// every division's clubs with their record through that day, percentage and
// games behind, and an arrow beside each club that moved up or down in its
// division since the day before. The day tables are rebuilt from the season
// schedule when the window loads (engines/stats/standings_race.h) and kept
// until it closes; the list is refilled on every day change.
#include <string>

#include "windows/reports/pennant_race_controls.h"

// The day shown, 1 to 183 (1 at every opening).
extern int gRaceDay;

void FORM35_Display(const std::string& parent);
// Refills the list for gRaceDay; nothing for a mode of 0 or less.
void pennantRaceFill(int mode);
