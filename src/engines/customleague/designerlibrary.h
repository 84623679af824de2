#pragma once
// The league designer's library of historical teams and its random build,
// as pure work over the player database and the historical team table:
//
// - the historical leagues the library offers and their seasons;
// - the two scans of the player database (db1_struct.db, 531-byte records
//   in id order, no index by season or team): the teams of one league and
//   season in the order their first players appear, and the roster of one
//   of those teams. A scan runs on a worker; it stops as soon as its stop
//   flag is set and reports its progress now and then;
// - the cells of a team's row in the library list (from gHistoricalTeams),
//   and the slot text a team dropped on a slot gets;
// - the simulation environments the designer offers;
// - the placing of a random build's candidates into the slots of a league.
//
// A library team key (`libraryTeamKey`) is five fields joined by ",":
// season, league code, city code, city index (two digits, statistic 3 of the
// player's season) and the team code exactly as stored (three characters,
// blanks kept). Two players of one team season give the same key. A slot
// keeps the first four fields (the team code is left out).
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class RecordFile;

// ---- Historical leagues -------------------------------------------------------------

struct LibraryLeague {
    const char* code;
    int firstSeason;
    int lastSeason;
};
// The seven leagues in the order of the library's league box: AL, NL, FL,
// PL, AA, UA, NA.
const std::vector<LibraryLeague>& libraryLeagues();
// The box's items joined by "|": "AL (1901-2025)|NL (1876-2025)|...".
std::string libraryLeagueItems();
// The seasons of league `index` (0-6) as texts, first season first; none
// for another index.
std::vector<std::string> librarySeasons(int index);

// ---- The scans ------------------------------------------------------------------------

// A player's whole-number statistic of his season (db2Get): 3 the city
// index, 15 the position code (1-13).
using PlayerStat = std::function<int(int32_t id, int32_t stat)>;
// Called with the record number now and then (every 2048 records and at
// the end) while a scan runs.
using ScanProgress = std::function<void(int64_t record)>;

struct LibraryScan {
    std::vector<std::string> entries; // team keys, or roster entries
    int error = 0;                    // the read error that ended the scan, 0
    bool stopped = false;             // the stop flag ended it: nothing to show
};

// The keys of every team of `league` in `season`, each once, in the order
// their first players appear in the player database. No limit on the number.
LibraryScan libraryScanTeams(const RecordFile& db1, int season, const std::string& league, const PlayerStat& stat,
                             const std::atomic<bool>& stop, const ScanProgress& progress = {});
// The players of the team of `teamKey`, in record order: the name and the
// position mark (libraryPositionMark). No limit on the number.
LibraryScan libraryScanRoster(const RecordFile& db1, const std::string& teamKey, const PlayerStat& stat,
                              const std::atomic<bool>& stop, const ScanProgress& progress = {});
// The mark after a roster name for position code `position` in `season`:
// " (P)" for the designated hitter's code 11 before 1973 (no designated
// hitter then), " (" + the position code + ")" for codes 1 to 13, "" else.
std::string libraryPositionMark(int position, int season);

// ---- The list and the drop -----------------------------------------------------------

// The columns of the library list, in order.
inline constexpr const char* kLibraryColumns =
    "Year{6}{L}|Lg{4}{C}|City{6}{C}|W{5}{C}|L{5}{C}|Rnk{5}{C}|Won{8}{C}|Team Name{42}{L}";
inline constexpr int kLibraryNameColumn = 7;
// The eight cells of a team's row: year, league and city from the key; wins,
// losses, rank, the titles won and the name from the first row of
// `historicalTeams` of the key's season, league and team code (all blank
// when the table has none).
std::vector<std::string> libraryRowCells(const std::string& teamKey, const std::vector<std::string>& historicalTeams);
// The caption over a team's roster: its season, league and city as the list
// shows them, each after a blank, and " Roster" ("1901 AL BOS Roster").
std::string libraryRosterCaption(const std::string& teamKey);
// "D", "P" and "WS" for the titles won joined by ",", "-" for none.
std::string libraryWonMarks(bool division, bool pennant, bool worldSeries);
// The slot key of a team key: its first four fields.
std::string librarySlotKey(const std::string& teamKey);
// The slot text of a team dropped on a slot: the season, a blank, the team's
// name, the 50 blanks of the designer's separator and the slot key in braces.
std::string libraryDropSlotText(const std::string& teamKey, const std::string& teamName);

// ---- Environments ---------------------------------------------------------------------

// The simulation environments: for each season 1908 to `lastSeason`, "AL: "
// and "NL: " with the season, each when the season lies in that league's
// range ("code|name|first-last" entries 0 and 1 of the historical leagues).
std::vector<std::string> designerEnvironments(const std::string& americanLeague, const std::string& nationalLeague,
                                              int lastSeason = 2025);

// ---- The random build ------------------------------------------------------------------

// A whole number from low to high, both included (mwcRandom).
using RandomDraw = std::function<int(int low, int high)>;

struct DivisionFill {
    bool complete = false;            // every slot 1 to size got a team
    std::vector<std::string> slots;   // the slot texts of slots 1 to size (index 0 is slot 1)
};
// Shuffles the candidates (row numbers of `historicalTeams`, from index 1;
// index 0 unused) with `draw` (for r from the last down to 2, candidates r
// and draw(1, r) change places) and places them in shuffled order: one a
// slot from slot 1, or with the equal split the AL teams into slots 1 to
// size / 2 and the NL teams into the rest. A slot's text is the season of
// its match, a blank, the team name, the separator and the match in braces.
DivisionFill fillDivisions(std::vector<int> candidates, int size, bool equalSplit,
                           const std::vector<std::string>& historicalTeams, const std::vector<std::string>& matches,
                           const RandomDraw& draw);
