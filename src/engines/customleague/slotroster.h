#pragma once
// The roster of one custom-built team slot, as the team slot designer fills
// it: its 27 places (15 batting, 12 pitching) with the pools each accepts,
// the roster text of a placed player, the tests of a placement, the team
// name's cleaning, the player pool search over the data folder's
// "dat\AT_INDEX.DB" lines, and the load of a franchise of an installed league
// into the empty places.
//
// Places are numbered 1 to 27 in the order of the slot's roster text (the
// design file's "|"-separated roster); the window maps them to its place
// boxes. A roster text: first initial, ". ", last name, the career mark
// (character 153) for a career-mode player, ", ", the position code, the
// 50-blank pad, ", #" and the player database id.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engines/customleague/leaguedesign.h"
#include "leaguedata/leaguearrays.h"

using SlotRoster = std::array<std::string, kRosterEntries>; // place n at index n - 1

// The places by name.
enum RosterPlace : int {
    Place1B = 1, Place2B, Place3B, PlaceSS, PlaceLF, PlaceCF, PlaceRF, PlaceC1, PlaceC2, PlaceAny1, PlaceAny2,
    PlaceUT1, PlaceUT2, PlaceUT3, PlaceUT4, PlaceSP1, PlaceSP2, PlaceSP3, PlaceSP4, PlaceSP5, PlaceSSP1, PlaceSSP2,
    PlaceRP1, PlaceRP2, PlaceRP3, PlaceRP4, PlaceRP5
};
inline constexpr int kBattingPlaces = 15;

// The place's caption ("1B:", "ANY:", "SSP-2:").
const char* rosterPlaceCaption(int place);
// The pools a place accepts, two digits each, "," between ("06,07,...").
const char* rosterPlacePools(int place);
// True when the place accepts players of the pool (1 to 13).
bool rosterPlaceTakes(int place, int pool);

// The first empty place of the list, or of places first to last; 0 when all
// are filled.
// Place `place` (1-27) of a roster.
inline std::string& rosterPlace(SlotRoster& roster, int place) { return roster[static_cast<size_t>(place - 1)]; }

int firstEmptyPlace(const SlotRoster& roster, std::initializer_list<int> places);
int firstEmptyPlaceIn(const SlotRoster& roster, int first, int last);

// The pool of a pool-list choice ("Starters" 1 ... "Utility" 12; 0 for
// anything else).
int poolOfChoice(const std::string& choice);
// The pool's code ("SP" ... "BSC"; "" outside 1 to 13).
std::string poolCodeOf(int pool);

// The designer pad (gDesignerBuffer, 50 blanks) between a roster text's code
// and its key; the career mark is kCareerMark.
std::string designerPad();
// A roster text: the name ("F. Last", "Last" without a first name), the
// career mark when asked, the code and the player database id.
std::string rosterText(const std::string& first, const std::string& last, bool career, const std::string& code,
                       int dbId);
// The player database id of a roster text: the number after its first "#"
// (0 for none).
int rosterPlayerId(const std::string& text);
// The roster text's visible name with its mark ("F. Last"), before ", ".
std::string rosterName(const std::string& text);

// The sim id of a player database id (stat 506); tests give their own.
using SimIdOf = std::function<int(int dbId)>;
SimIdOf playerDatabaseSimId();
// True when a place of the roster other than `except` (0: none) holds a
// player of the sim id.
bool rosterHolds(const SlotRoster& roster, int simId, int except, const SimIdOf& simIdOf);

// The team name with the 29 characters a name may not hold removed (~ ` ! @
// # $ % ^ & * ( ) - { } | _ / \ ? < > ' ; : + = , and the full stop).
std::string teamNameClean(const std::string& name);

// ---- The drop of a pool player on a place --------------------------------------

struct DropAsk {
    int slot = 0;            // the edited slot (0 none)
    std::string teamName;    // the slot's name box
    std::string park;        // the slot's park text
    bool dragInfo = true;    // the kit described the drag
    int pool = 0;            // the pool the list shows
    bool career = false;     // the career box
    std::string line;        // the player's AT_INDEX.DB line
};
// Why a drop is refused; the first test that fails.
enum class DropRefusal { None, NoSlot, NoName, NoPark, NoDragInfo, PoolRefused, Duplicate };
struct DropAnswer {
    DropRefusal refusal = DropRefusal::None;
    std::string title, text; // the box (empty for NoDragInfo)
    std::string placed;      // the place's new roster text when accepted
};
DropAnswer rosterDrop(const SlotRoster& roster, int place, const DropAsk& ask, const SimIdOf& simIdOf);

// ---- The player pool search ----------------------------------------------------

// True when the line's pools (field 8, one or two two-digit numbers joined by
// ":") hold the pool.
bool poolLineHolds(const std::string& line, int pool);
// The rows of a pool (0 or more; a negative pool gives none) from the
// AT_INDEX.DB lines, filtered by a city (0 none) through cityFilter: six
// cells, "Last, First", bats/throws, debut year, league code, rank
// ("0012" or "Unranked "), and the whole line.
std::vector<std::vector<std::string>> poolSearch(int pool, int city);
// The workbench key of a pool line and the pool it opens in.
std::string poolWorkbenchKey(const std::string& line, int& pool);

// ---- The load of an installed league's franchise ------------------------------

// One player of the franchise: his roster text and code.
struct FranchisePlayer {
    std::string text;
    std::string code;
    int simId = 0;
};
// The franchise's players of team `team` of the model (batters or pitchers,
// slot order); empty slots ("OPEN") and players without contracted seasons
// are left out.
std::vector<FranchisePlayer> franchisePlayers(const LeagueData& d, int team, bool pitchers);
// Places the franchise's batters and pitchers into the empty places of the
// roster by their codes, in three passes each; a player the roster holds
// already (same sim id) is not placed again.
void franchisePlace(SlotRoster& roster, const std::vector<FranchisePlayer>& batters,
                    const std::vector<FranchisePlayer>& pitchers, const SimIdOf& simIdOf = playerDatabaseSimId());
// The park text of the franchise's park (season, league code, city code,
// city number, park name; no team code), and its model lookup's arguments.
struct FranchisePark {
    std::string text;
    int league = 0, city = 0, season = 0;
};
// A league or city of the park entry outside their tables raises run-time
// error 9.
FranchisePark franchisePark(const LeagueData& d, int team);
// The box of a run-time error during the load: "Error 9 processing local
// team load in Team Designer.".
std::string localLoadErrorText(int error);

// The slot's roster from its design text and back.
SlotRoster slotRosterOf(const std::string& rosterText);
std::string slotRosterJoined(const SlotRoster& roster);
