#pragma once
// Contract offers and pro-rated amounts: the salary grid of a player's
// contract choices and an amount scaled to what is left of the season.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct SalaryGridCell {
    int type = 0;    // contract type, the grid's row
    int seasons = 0; // seasons, the grid's column
    std::string text;
};

// The salary grid of the team's slot (kind 1 batter, 2 pitcher): for the
// regular types 1 to 3 and seasons k = 1 to MIN(MX, 6), MX the player's
// maximum allowable seasons (contract field 4), the cell " " + the salary that
// salaryOf gives for that type with k seasons contracted. When the player's
// current type (10 counts as 0) is 4 or more, only the cell (type, 1) is
// written, with " " + the player value. Kind outside 1..2 raises error 5.
std::vector<SalaryGridCell> contractGridOf(const LeagueData& d, int team, int slot, int kind);
// playerContractGrid(slot, kind): empties gSalaryGrid and writes the cells of
// the owner's slot into it; a run-time error shows
// "Error  n in playerContractGrid()." and leaves the grid as far as written.
void playerContractGrid(int slot, int kind);

// The amount pro-rated to the part of the season that is left, when entry 1
// of gLeagueSetting (the league's event text) holds "dates=":
// INT(0.5 + amount x R / G) with G = gSeasonGames and R = MAX(0, G - the
// team's wins, losses and ties of the regular season). Without "dates=", or
// when G is 0 or less, the amount itself.
long proratedBySeasonLeft(const LeagueData& d, long amount, int team);
// What that rule reads of the league, taken on the GUI thread for a worker
// (the team's record only when the rule needs it; outside its bounds it
// raises as the rule does).
struct SeasonLeft {
    bool dated = false; // the league's event text holds "dates="
    int games = 0;      // gSeasonGames
    int played = 0;     // the team's wins, losses and ties of the regular season
};
SeasonLeft seasonLeftOf(const LeagueData& d, int team);
long proratedBySeasonLeft(const SeasonLeft& s, long amount);
// prorateBySeasonLeft(amount, team) over the loaded league; the amount on a
// run-time error.
long prorateBySeasonLeft(long amount, int team);
