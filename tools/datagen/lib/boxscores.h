#pragma once
// The box score file of a sim day ("Boxscore.csv", and the archived
// "Box_*.csv" copies), made from the same games as the day's replays so that
// both tell the same story: for each game its header line (key
// "date-Visitor @ Home", the clubs, the park caption with season, league and
// city index, the team numbers, wind, temperature and attendance), both
// batting sections, the line score rows, both pitching sections (the winning
// and losing pitchers and the one credited with the save marked behind their
// names: "Name (W)", "Name (L)", "Name (S)") and the notes
// ("LOB-", "2B-", "HR-", "E-", "SB-" ... "Attendance-"), each section closed
// by eight commas.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "replays.h"

namespace datagen {

std::string boxScoreFile(const LeagueData& d, const std::vector<ReplayGame>& games, const std::string& date);

} // namespace datagen
