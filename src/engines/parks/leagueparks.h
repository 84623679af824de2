#pragma once
// The league's parks as they are now: every team's home park with its
// factors, grouped by division with division and league averages, and the
// owner's own park described from its configuration record (details, factor
// table, dimension and fence lines) and its park model row.
#include <string>
#include <vector>

#include "leaguedata/parkconfig.h"

// The League Parks list's columns.
extern const char* const kLeagueParksColumns;
inline constexpr int kLeagueParksOccupantColumn = 7;
inline constexpr int kLeagueParksMaxRows = 34;

// What the list is made of: each team's park text (gTeamPark: 1 name, 2
// season, 3 league, 4 city, 6 2B, 7 3B, 8 HR toward left, 9 HR toward right,
// 10 total park factor, the factors x 100) and name, teams 1 to n at index
// 1 to n (index 0 unused); the league's divisions (gLeagueStructure (7, 0)),
// teams a division ((7, 1)) and division names (gLeagueInfo (2), the second
// ":"-item, names separated by "|").
struct LeagueParksInputs {
    std::vector<std::string> teamParks, teamNames;
    int divisions = 0, teamsPerDivision = 0;
    std::string divisionInfo;
};
// The rows, eight cells each: team rows (park, season, Hr-Lf, Hr-Rf, 2B, 3B,
// TPF, occupant), after each division its average row and an empty row, and
// "LEAGUE" before the last empty row. Averages divide by the nominal
// division and league sizes. A team without a park text ends the list.
std::vector<std::vector<std::string>> leagueParksRows(const LeagueParksInputs& in);

// The owner's park described from its configuration record.
struct OwnParkDetails {
    std::string location, surface, cover, foulTerritory, faces, games, fairTerritory, backstop, leagueYear;
    std::string fences, dimensions;
    std::vector<std::vector<std::string>> factors; // "Lefties", "Righties", "Totals": 9 cells each
};
// park: the record, or nullptr when the owner's record is not in the file
// (every detail then stays empty, the factor rows keep their captions and
// "-").
OwnParkDetails ownParkDetails(const ParkConfigRecord* park, const std::vector<std::string>& cityTable);
// The park model's territory figures replace the record's texts: fair
// territory (model item 3) when the record's text holds no digit, foul
// territory (item 4) likewise; a model "?" keeps the record's.
void applyModelTerritory(OwnParkDetails& details, const std::string& modelRow);
// The title of the owner's park: its name, " - " and its season, in capitals.
std::string ownParkTitle(const std::string& teamPark);
// The factor table's columns (as the window's design gives them).
extern const char* const kParkFactorColumns;
extern const char* const kClimateColumns;
