#pragma once
// The leaguedata layer: the league arrays and every league file format with
// its reader and writer (team files, clusters, the player database, box
// scores, draft cards). It includes the frame and the platform, never the kit.
//
// The league arrays: the in-memory model of the loaded league. One LeagueData
// holds every array and scalar under its program name (gNumTeams,
// gBatterStats, ...); the program's own copy is the global gLeague. A reader
// that must not leave a half-read league behind fills a copy (a staged
// LeagueData) and takes it over whole when it has read everything.
//
// Index order is period (0 previous season, 1 season, 2 playoffs), team
// (1..gNumTeams), slot, then the rest; every access is checked against the
// bounds, and an index outside them raises run-time error 9.
#include <string_view>

#include "leaguedata/leaguearrays_league.h"
#include "leaguedata/leaguearrays_owner.h"
#include "leaguedata/leaguearrays_players.h"
#include "leaguedata/leaguearrays_teams.h"

// Limits of the arrays.
inline constexpr int kMaxTeams = 24;         // teams of a league
inline constexpr int kTeamBound = 25;        // per-team arrays (entry 25 is a scratch team)
inline constexpr int kBatterSlotBound = 21;  // highest brLimit
inline constexpr int kPitcherSlotBound = 17; // highest prLimit
inline constexpr int kBattingStatBound = 285;
inline constexpr int kPitching1StatBound = 207;
inline constexpr int kPitching2StatBound = 50;
inline constexpr int kScheduleDays = 211;
// The name of an empty slot and the byte that ends a career-mode player's name.
inline constexpr const char* kOpenSlotName = "OPEN";
inline constexpr char kCareerMark = static_cast<char>(153);
// Whether a roster slot's name is that of an empty slot.
inline bool isOpenSlot(std::string_view name) { return name == kOpenSlotName; }

struct LeagueData : LeagueRulesArrays, LeagueTeamArrays, LeaguePlayerArrays, PlayerStatLines, OwnerArrays {
    // Every array with the bounds it has at start-up, all empty.
    LeagueData() = default;
    // Copies, moves and the end are compiled once, with the league arrays:
    // a copy of the whole league runs element by element wherever it is
    // made inline, at whatever optimisation its caller was built with.
    LeagueData(const LeagueData&);
    LeagueData(LeagueData&&) noexcept;
    LeagueData& operator=(const LeagueData&);
    LeagueData& operator=(LeagueData&&) noexcept;
    ~LeagueData();
};

// `to = from` but for the players' statistics lines (PlayerStatLines), which
// keep what `to` held.
void copyAllButStatLines(LeagueData& to, const LeagueData& from);

// The program's league arrays, created at start-up with their bounds and
// refilled whenever a league is loaded or a result set is imported.
extern LeagueData gLeague;

// Start-up: every array with its start-up bounds, every element 0 or empty.
void createLeagueArrays(LeagueData& d);

// Switching to another league: the marks come back at teams 0..24, the draft
// card arrays (options 1..20), the waiver arrays, gSimAlert and gScoutStarter
// start empty; everything else keeps its contents until the load refills it.
void recreateForLeagueSwitch(LeagueData& d);

// A stat cluster read starts with empty gScoutStarter, gPitcherName and
// gBatterName.
void recreateForStatClusterRead(LeagueData& d);
// The same for the three arrays alone (gScoutStarter, gPitcherName, gBatterName).
void recreateForStatClusterRead(StrArray<2>& scoutStarter, StrArray<2>& pitcherName, StrArray<2>& batterName);

// League flag n: field 2 of the ":"-list gLeagueInfo(n) is "Y".
bool leagueFlagSet(const LeagueData& d, int n);
// The same field (for the flags tested for another value, "X" or "N"); the
// empty text for an n outside the list.
std::string leagueFlagValue(const LeagueData& d, int n);

// True when the name marks a career-mode player (its last byte is 153).
bool isCareerName(const std::string& name);
// True when the text holds the career mark anywhere (a name with a suffix, a
// list row).
bool hasCareerMark(const std::string& text);
// A player's name as a list shows it: the mark belongs at the name's end, so
// a mark byte before the name (a stray, not a mark) is left out.
std::string shownPlayerName(const std::string& name);
