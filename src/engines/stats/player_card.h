#pragma once
// The player card of the workbench player (the player of gWorkbenchPlayer,
// leaguedata/workbench_state.h): his seasons as the rows of display texts
// the workbench's historical record lists show (gPlayerCardRows), and the
// header the workbench shows over the card, five ":" fields: name, bats,
// throws, units (three digits, "NA" in a custom league, the pro-rated value
// and "*" for a waiver player) and the season's two-digit number.
//
// A row holds fields 1 to 579: the season's statistics 1 to 570 formatted
// for display ("-" for an unknown or negative value, rates with three
// decimals and no leading zero), 1 and 3 the league and city codes as the
// fixed-text record stores them, 571 the season id on the row that stands
// for the key's card season, 578 the site text (first site code, "|",
// second site code, "|", home site name) and 579 the park-factor text. The
// first row whose field 1 is empty ends the table.
#include <cstdint>
#include <string>
#include <vector>

#include "engines/rules/contracts.h"
#include "platform/checked_array.h"

// What the card is made of besides the player databases of the data folder.
struct PlayerCardScope {
    std::string key;        // the workbench player key
    std::string group;      // gWorkbenchGroup
    int allSeasons = 1;     // gAllSeasons: 1 every season, 0 the seasons of the key's pool
    int careerMode = 0;     // gCareerMode
    int customLeague = 0;   // gCustomLeague
    std::string simDate;    // gSimDate (field 2 the current season number)
    int myTeam = 0;         // gMyTeam (the waiver value is pro-rated for it)
    SeasonLeft seasonLeft;  // the league's season left for myTeam (group "W" only)
};

// The scope as the globals stand (the GUI thread).
PlayerCardScope playerCardScope();

// Rebuilds gPlayerCardRows for the key's player and returns the header ("" for
// no card: an empty key, a player without an id record or without a season
// that gives a header). adjustMode 0 plain statistics, 1 park adjusted, 2
// park and league adjusted (the normalisation cache is kept between calls of
// modes 1 and 2 for the same player and season count, emptied by mode 0).
// An empty key returns "" and leaves the table and the cache alone. A
// run-time failure shows "Error = " and its number and returns "" (the rows
// made before it stay). Sets gWorkbenchSimId from the first season of the
// id record.
std::string playerHistoryLoad(const PlayerCardScope& scope, int adjustMode);
std::string playerHistoryLoad(int adjustMode); // with playerCardScope()

// The plain card (adjust mode 0) read on any thread: what playerHistoryLoad
// would put into the program's state, kept in the record until the GUI
// thread publishes it. Reads only the data folder's files (and the scope);
// a run-time failure shows its box as the load does and leaves the rows
// made before it.
struct PlayerCard {
    StrArray<2> rows;                 // as gPlayerCardRows
    std::vector<int32_t> seasons;     // as gPlayerCardSeasons
    int32_t simId = 0;                // as gWorkbenchSimId
    std::string header;               // as playerHistoryLoad returns it
    int playerNumber = 0, seasonCount = 0;
};
PlayerCard playerCardRead(const PlayerCardScope& scope);
// The GUI thread: the card becomes gPlayerCardRows, gPlayerCardSeasons and
// gWorkbenchSimId, and the normalisation cache is emptied as a plain load
// empties it. (An empty key's card is never published: the load leaves the
// table alone then.)
void playerCardPublish(PlayerCard&& card);

// The season id of each row of gPlayerCardRows as the last load made them.
extern std::vector<int32_t> gPlayerCardSeasons;

// Fields 1 to 570 of a season row (index 0 unused) from its statistics 1 to
// 570 (raw[0] unused; -1 "not recorded") and its league and city codes: the
// formats, the gaps of the split blocks filled from the alternate sources
// (with "*" when the alternate source covers fewer at-bats than the main
// one), and the recomputed averages.
std::vector<std::string> playerCardSeasonFields(const std::vector<int32_t>& raw, const std::string& league,
                                                const std::string& city);

// A rate with three decimals and no leading zero (0.302 gives ".302", 1 gives "1.000").
std::string cardRateText(double value);
