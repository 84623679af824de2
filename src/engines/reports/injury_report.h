#pragma once
// The injuries list of the statistical reports: every player of the league
// playing below full capacity because of an injury. Pure over the league.
//
// A slot is listed when its injury code (condition (4, 0)) is above 0, its
// gone mark (condition (0, 0)) below 1 and INT(100 x capacity (1, 2)) below
// 100. The list runs from the highest capacity to the lowest, pitchers and
// batters mixed; equal capacities keep team order, then batters before
// pitchers, then slot order. There is no limit on how many are listed.
//
// The 9 cells of a row: the owner's mark ("17", the check mark's picture
// in image list 1, on the owner's players; else ""), the usage light's
// code ("0", "1", "2": the light's picture), " " + name, the pool code,
// " " + team name, " " + injury name ("" for a code the injury table does
// not name), capacity percent + "%", days until full recovery, "".
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kInjuryListColumns = 9;
inline constexpr int kOwnerMarkPicture = 17; // "$CHECKMARK" of image list 1

struct InjuredPlayer {
    int team = 0;
    bool pitcher = false;
    int slot = 0;
    int capacity = 0; // INT(100 x the capacity fraction)
    std::vector<std::string> cells;
};

// The listed players in the list's order; myTeam decides the owner's mark.
std::vector<InjuredPlayer> injuredPlayers(const LeagueData& d, int myTeam);
