#pragma once
// The player pool of the data folder (dat\b_structure.db) as the waiver wire,
// the reserve tab and the draft planner read it: which players a draft layer
// offers, the players on no roster, and the other pools of a reserve player.
//
// A pool record is 62 bytes: name 25 characters ("Surname,Given") at offset
// 0, era number 2 digits at 25, pool number 2 at 27, player number (the sim
// id) 5 at 29, player database id 6 at 34, value base 3 at 40, first season
// 4 at 50, position code 2 at 54, the batting and throwing hand letters at 56
// and 57, set code 4 at 58. A player is listed once per pool he belongs to.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "platform/checked_array.h"

struct PoolRecord {
    std::string name; // trailing blanks removed
    int era = 0;
    int pool = 0;
    int32_t playerNo = 0;
    int32_t dbId = 0;
    int valueBase = 0;
    int firstSeason = 0;
    std::string position;
    char bats = ' ';
    char throws = ' ';
    std::string setCode;
};

// The records of a file's bytes (a last partial record is passed over).
std::vector<PoolRecord> parsePoolRecords(std::string_view bytes);
// The records of a file; a file that cannot be read raises run-time error 53.
std::vector<PoolRecord> readPoolRecords(const std::string& path);

// What the draft layers consult beyond the pool file: the ranking pair of a
// player (rankingsGet) and the historical league index of a player database
// id (0 to 13, above 6 a Negro league).
struct PoolLayerSources {
    std::function<std::string(int32_t simId, int pool, int kind)> rankings;
    std::function<int(int32_t dbId)> histLeague;
};

// Whether a record belongs to draft layer "reg" (regular) or "sup"
// (supplemental) for era number `era`, the selection the draft list and the
// waiver wire share:
// - the layer's set list is, when gDraftEra holds "Random" or "Sequential"
//   exactly once, its text before the first "^" ("reg") or after it ("sup");
//   otherwise (a "Standard" draft) it is empty;
// - in a "Standard" draft the record's era must equal `era`; in a "Random" or
//   "Sequential" one its set code must be one of the layer's codes (the list
//   split at any character that is not a letter or digit; an empty list
//   offers nobody) and its first season must not be after gSeasonBoundary
//   (no limit while the boundary is 0 or empty);
// - in "sup" a ranking pair "a / b" (kind 3 of the record's pool) with a
//   above 0 and b above 0 keeps the record only when a / b is at least 0.1;
// - with gReserveRoster "Negro" a player whose historical league index is
//   above 6 is left out.
// Any other layer keeps nothing.
// The draft picks from set lists: gDraftEra holds "Random" or "Sequential" exactly once.
bool draftBySetLists(const std::string& draftEra);

// The sources above read from the player database.
PoolLayerSources playerDatabaseSources();

bool inDraftLayer(const LeagueData& d, const PoolRecord& r, int era, const std::string& layer,
                  const PoolLayerSources& src);

// Whether a player number is on a roster: gBatterNumber or gPitcherNumber of
// a slot of teams 1 to gNumTeams (0 is no player).
bool onAnyRoster(const LeagueData& d, int32_t playerNo);

// The value the waiver wire shows for a record. Salaries of pool players are
// not adjusted by the client, so this is the record's value base.
int poolPlayerValue(const PoolRecord& r);

// The waiver wire's rows: `list` lines "pool,value,B/T,era,Surname,Given"
// (pool and era two digits, value three, B/T the hand letters joined by "/")
// and `data` lines "database id,player number" (id six digits), paired.
struct PoolPlayerRows {
    std::vector<std::string> list;
    std::vector<std::string> data;
};

// The players of pools 1 to 4 and 6 to 12 that are on no roster: of draft
// layer `kind` ("reg" or "sup", see inDraftLayer) for era `first`, or with an
// empty kind (special access) of every era up to `first` (19 takes all).
// A player listed more than once in a pool (under several positions) shows
// once. Rows sorted by pool, then value (highest first), then name. Any
// other kind gives no rows.
PoolPlayerRows poolPlayersOf(const LeagueData& d, const std::vector<PoolRecord>& records, int first,
                             const std::string& kind, const PoolLayerSources& src);

// The waiver list and the data line of each of its rows, rows 0 to n.
extern StrArray<1> gWaiverList;
extern StrArray<1> gWaiverData;

// The era poolPlayersFill selects by: a draft layer's is the league's draft
// of that layer (gLeagueStructure (6, 2) for "reg", (10, 9) for "sup"), as
// the draft list offers it, so that the wire holds the players the last
// draft left (the callers pass the sim day as `first`, which names no era);
// special access (an empty kind) takes the eras up to `first`.
int poolPlayersEra(const LeagueData& d, int first, const std::string& kind);

// poolPlayersFill(first, season, kind) over the loaded league and the data
// folder's pool file: poolPlayersOf with the era of poolPlayersEra; fills
// gWaiverList and gWaiverData (bounds 0 to the last row, at least 0;
// everything else emptied) and returns the last row index, -1 when no player
// matched. The season argument is not used. A run-time error shows
// "Error  n in poolPlayersFill()." and gives -1.
int poolPlayersFill(int first, const std::string& season, const std::string& kind);

// The pool codes (gPoolCode), "|"-joined in file order without repeats, of
// the records of reserve slot `slot`'s player (the sim id in field 6 of its
// gOtfContract entry) in pools other than his current one (field 4); "None"
// when there are none.
std::string reservePoolOptionsOf(const LeagueData& d, const std::vector<PoolRecord>& records, int slot);
// The same over the loaded league and the data folder's pool file; a
// run-time error shows "Error  n in reservePoolOptions()." and gives "None".
std::string reservePoolOptions(int slot);
