#pragma once
// The pennant race day by day: every club's won-lost-tied record through
// each schedule day, rebuilt from the season schedule, and the race's list
// for one day: each division's clubs ranked by percentage (equal percentages
// by name, later names first; no head-to-head rule), their games behind and
// a mark for each club that moved up or down in its division since the day
// before.
//
// Choices: a club without decisions reads 0.000; a games-behind difference
// below 0 is held to 0 ("   -"); the movement pass finds a club of the day
// before by its team number.
#include <array>
#include <string>
#include <vector>

#include "engines/stats/standings.h"
#include "leaguedata/leaguearrays.h"

inline constexpr int kRaceDays = 183;

// Wins, losses and ties of every club (0 to 24) through every day (0 to 183).
struct RaceTables {
    using Days = std::array<int, kRaceDays + 1>;
    std::array<Days, 25> wins{}, losses{}, ties{};
};
// The tables from gScheduleText and gDayDate: a day counts when its date is
// not empty and does not begin with "Oct", the entry names a visiting club
// and its record after the game is not 0-0; a day that does not count
// carries the totals before it.
RaceTables raceTablesOf(const LeagueData& d);

// The wins, losses and ties a schedule entry adds: one game, a double-header
// (exactly one "(2)"), or nothing for an entry with more than one "(2)".
struct RaceResult {
    int w = 0, l = 0, t = 0;
};
RaceResult raceResultOf(const std::string& entry);

// One club of a division on a day.
struct RaceEntry {
    std::string pct; // wins / (wins + losses), "0.000"
    std::string name;
    int w = 0, l = 0, t = 0;
    int team = 0;
    std::string gb = "*"; // games behind the first club
    char move = 0;        // 'U' moved up, 'D' down, ' ' kept its place, 0 not marked
    std::string sortText() const; // pct "," name "," W "," L "," T
};
// The division's clubs on the day, ranked, with games behind.
std::vector<RaceEntry> raceDivisionOf(const LeagueData& d, const RaceTables& tables, int day, int firstClub,
                                      int clubs);

// The race list: 19 rows of four columns (0 and 2 the mark columns, 1 and 3
// the text of the first and the second conference).
struct RaceList {
    static constexpr int kRows = 19;
    std::array<std::array<std::string, 4>, kRows> text;
    std::array<std::array<int, 4>, kRows> mark{}; // 1 moved up, -1 down, 0 none
};
// Each division's header row and its clubs for the day (movement from day 2 on).
RaceList pennantRaceListOf(const LeagueData& d, const RaceTables& tables, int day);

// " ... W -  L  T   Pct    GB" over the club rows' columns.
std::string raceHeaderText();
// The club's name padded to 30, W and L right-aligned in 3, T, percentage and games behind.
std::string raceClubText(const RaceEntry& e);
