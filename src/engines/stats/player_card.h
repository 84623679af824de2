#pragma once
// The player card of the workbench player (the player of gWorkbenchPlayer,
// leaguedata/workbench_state.h): the header the workbench shows over the
// card, five ":" fields: name, bats, throws, units (three digits, "NA" in a
// custom league, the pro-rated value and "*" for a waiver player) and the
// season's two-digit number. The season rows of the history lists are built
// beside it by the card table's loader.
#include <string>

// What the header is made of besides the player databases of the data folder.
struct PlayerCardScope {
    std::string key;        // the workbench player key
    std::string group;      // gWorkbenchGroup
    int allSeasons = 1;     // gAllSeasons: 1 every season, 0 the seasons of the key's pool
    int careerMode = 0;     // gCareerMode
    int customLeague = 0;   // gCustomLeague
    std::string simDate;    // gSimDate (field 2 the current season number)
    int myTeam = 0;         // gMyTeam (the waiver value is pro-rated for it)
};

// The header from the first season of the player's id record (in record
// order) that is included and whose pool is the key's (any included season
// in a career-mode league); a waiver player ("W") needs a season of the key's
// pool in the current season. "" for an empty key, a player without an id
// record or without such a season (no card).
std::string playerCardHeader(const PlayerCardScope& scope);

// The scope as the globals stand (the GUI thread).
PlayerCardScope playerCardScope();
