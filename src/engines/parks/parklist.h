#pragma once
// The park marketplace: the list of historical park configurations a
// franchise may move to (one row of 35 cells a configuration of the park
// configuration file, filtered by the league's rules on cities, leagues and
// seasons), the record of the owner's current park found on the way, the park
// profile of a row and the local climate list of a city ("dat\climate.csv").
//
// The tables these take are the program's historical league table (entries
// "code|name|years", 0 to 13) and city table ("code|place", 0 to 67).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "leaguedata/parkconfig.h"

using ParkListRow = std::vector<std::string>;

// The park list's columns: title, width and alignment of each of the 35.
extern const char* const kParkListColumns;
// Column numbers of the park list the other parts read.
namespace parklist {
constexpr int Year = 0, League = 1, City = 2, Name = 3, HrLeft = 6, HrAll = 7, HrRight = 8, Doubles = 9,
              Triples = 10, FoulGround = 17, RunFactor = 18, FirstDistance = 19, FirstFence = 30, Columns = 35;
}

// Whether the column holds numbers (the year, the factors, the distances
// with or without their feet mark, the fence heights; "-" where unmeasured):
// a title click sorts it by value. The codes, names, cover, surface and foul
// ground sort as text.
bool parkListValueColumn(int column);

// The 35 cells of a configuration's row.
ParkListRow parkListRow(const ParkConfigRecord& park, const std::vector<std::string>& histLeague,
                        const std::vector<std::string>& cityTable);

// What the list is filtered by.
struct ParkListRules {
    std::string ownPark;       // the owner's gTeamPark text: 1 name, 2 year, 3 league, 4 city
    std::string teamCities;    // the league's gLgTeamCities, one "league-city-prefix" item a team
    std::string ownTeamCities; // the owner's item of it
    std::string seasonSpan;    // "first-last" of the league's seasons
    int leagueFilter = 0;      // the league number the filter combo shows (0 when none)
};

struct ParkListFill {
    std::vector<ParkListRow> rows; // in file order
    // Record number (from 1) of the last configuration that matches the
    // owner's park, listed or not; 0 when none does.
    int32_t ownParkRecord = 0;
};
// records[i] is record i + 1 of the file.
ParkListFill parkListFill(const std::vector<ParkConfigRecord>& records, const ParkListRules& rules,
                          const std::vector<std::string>& histLeague, const std::vector<std::string>& cityTable);

// The filter label: alias, " League Park Filter: ", the span, the league codes
// ("|" written as "-"), ", All Qualifying Cities ".
std::string parkListFilterLabel(const std::string& alias, const std::string& seasonSpan,
                                const std::string& leagueCodes);

// The league and city numbers of a row's codes (league 0 when no code
// matches; city 0 when none of 1 to 67 matches exactly).
int parkRowLeague(const ParkListRow& row, const std::vector<std::string>& histLeague);
int parkRowCity(const ParkListRow& row, const std::vector<std::string>& cityTable);

// The note a park model row carries for the model picture (item 8 without
// its leading "^").
std::string parkModelNote(const std::string& modelRow);

// "PARK PROFILE - NAME (year)", an empty line and the park's shape narrative.
std::string parkProfileText(const ParkListRow& row);

// ---- Local climate ----
// A compass point "N" ... "NNW" for 1 to 16; "-" for any other number.
std::string compassPoint(int point);
struct ClimateList {
    std::vector<std::vector<std::string>> rows; // April to September: month, temperature, wind, speed, ""
    std::string caption;                        // "Local Climate for " city ", " state
    bool found = false;
};
// The climate of a city from the file's text (header line first; the last
// line of the city wins). A city without a line keeps the month names and
// leaves the values empty, under the caption "Local Climate".
ClimateList climateList(std::string_view csv, int city);
