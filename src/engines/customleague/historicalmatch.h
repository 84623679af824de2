#pragma once
// The historical team seasons the designer can build with, and its random
// build filter. Only team seasons for which the player database holds players
// can be built, so every row of the historical team table (gHistoricalTeams,
// leaguedata/historicalteams.h) is matched once against the player database
// (db1_struct.db, read through the handle the launcher keeps open); the Random
// Build page's filter then keeps the qualifying rows as candidates and says in
// its status text whether a league of the chosen size can be built.
//
// The matching pass (historicalTeamMatches) is pure over a copy of the table
// and reads the player database through positioned reads, so the designer
// runs it on a worker and installs its result on the GUI thread
// (historicalTeamsInstall). The rest runs on the GUI thread; the filter's busy
// guard and the designer's loading flag turn away a call that comes too early.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RecordFile;

// Per row of gHistoricalTeams (same indexes): "" when no player of that team
// season exists, else the match text of its player with the lowest id:
// season, league code, city code and city index (two digits) joined by ",".
extern std::vector<std::string> gHistoricalTeamMatch;
extern int gHistoricalMatchReady; // 1 once built for the loaded table; the designer sets 0 when it reloads it
extern int gDesignerLoading;      // 1 until the designer has its team table
extern int gRandomFilterBusy;     // 1 while the filter (or the placing of its teams) runs
// Row numbers of the qualifying team seasons, from index 1 in table order.
extern std::vector<int> gRandomCandidates;
extern int gRandomCandidateCount, gRandomCountAL, gRandomCountNL;
extern int gRandomEqualSplit; // 1 for "AL / NL - Equal Split"
extern int gRandomLeagueSize; // 24 or 16, the size of the last run

// Field n (1-based) of a Teams.csv row, without its blanks.
std::string historicalRowField(const std::string& row, int n);

// The matches of a historical team table (rows as gHistoricalTeams) against
// the player database `db1`, `stat` giving a player's statistic (3: the city
// index). The player database is scanned whole by its size, never past its
// end. `ok` is false when the table holds no team season (`status` empty) or
// the player database could not be read (`status` says so).
struct HistoricalMatches {
    bool ok = false;
    std::vector<std::string> match; // per row of the table, as gHistoricalTeamMatch
    std::string status;
};
HistoricalMatches historicalTeamMatches(const std::vector<std::string>& teams, const RecordFile& db1,
                                        const std::function<int(int32_t id, int32_t stat)>& stat);
// The matching pass over the launcher's handle of db1_struct.db
// (gDb1File), each match's city index read from a scan mapping of
// db2_struct.db (PlayerScan, its pages as read): what the designer and
// historicalTeamsLoad run.
HistoricalMatches historicalTeamMatchesOfDatabase(const std::vector<std::string>& teams);
// Takes matches made for the loaded table as gHistoricalTeamMatch (ready);
// failed ones leave it not ready and put their reason, if any, in `status`.
// True when the matches are ready.
bool historicalTeamsInstall(HistoricalMatches&& matches, std::string& status);

// Builds gHistoricalTeamMatch when it is not built, on the calling thread,
// from gHistoricalTeams and gDb1File. True when the matches are ready; false
// as historicalTeamMatches fails (then `status` says why, if it can).
bool historicalTeamsLoad(std::string& status);

// The Random Build page's filter settings, as the texts of its choices.
struct RandomBuildFilters {
    std::string leagueSize;   // "24", "16"
    std::string firstSeason;  // season numbers
    std::string lastSeason;
    std::string source;       // "National League Only", "AL / NL - Equal Split", ...
    std::string criterion;    // "Winning Percentage", "Pennant Winners", "Any Qualifying Team", ...
    std::string range;        // ".476 - .525", ...
    std::string minimumGames; // "50" ... "160"
};

// Checks the filters, fills gRandomCandidates and the counts and writes the
// status text. True when a league of the chosen size can be built. While the
// filter runs or the designer is still loading it answers false at once and
// leaves `status` as it is.
bool randomBuildFilter(const RandomBuildFilters& filters, std::string& status);

// 1 when one of the seasons of player `playerKey` (its id structure record
// in dat\id_structure.db) has city index `cityNumber` (statistic 3) and
// statistic 508 `secondNumber`, else 0. A key not above 0 answers 0 without
// opening the file; a file error is shown and answers 0.
int cityFilter(int playerKey, int cityNumber, int secondNumber);
