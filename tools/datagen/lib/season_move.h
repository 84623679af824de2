#pragma once
// A roster move of the season, dated: the rows hold the moves (a player
// traded away, released, claimed off waivers, called up from the reserve
// roster) but no date of theirs, so the season gives each its day, plays
// the player for his club only on its side of that day (none of its games
// from the day he leaves it, none before the day he joins it) and the news
// posts the move in the result set of its day.
#include <vector>

#include "leaguedata/leaguearrays.h"

namespace datagen {

struct RosterMove {
    enum class Kind { Traded, Released, Claimed, CalledUp };
    Kind kind = Kind::Traded;
    int team = 0;
    bool pitcher = false;
    int slot = -1;
    int day = 0; // the day of the season he left the club, or joined it
    // whether he is with the club on day `on`
    bool withClub(int on) const { return kind == Kind::Traded || kind == Kind::Released ? on < day : on >= day; }
};

// The moves the rows hold, every club's in team and slot order (a batter's
// before a pitcher's): the trade cell marks a player traded away, the
// release cell 2 with nothing left of his contract one released, contract
// type 4 one claimed off waivers and type 5 or 6 one called up from the
// reserve roster. Each is dated within the last days up to `lastDay`: a
// trade that day, a release the day before, a claim and a call-up two days
// before.
std::vector<RosterMove> rosterMovesOfRows(const LeagueData& d, int lastDay);

} // namespace datagen
