#pragma once
// An injury of the season, tied to a game the player played and left hurt
// (replays.h, GameInjury): the games hurt players as a real season does, and
// a player the season is to lose (planned before it is played) is hurt in
// the first game from `fromDay` on in which he plays (a batter is sent in to
// play that day when he would not, and is hurt at his first plate
// appearance). He leaves the club's games from then on and plays again on
// `backDay`. Once played, `day` and `game` (the game's place in its day)
// name the game he was hurt in.
#include <algorithm>
#include <cmath>

namespace datagen {

// A hurt man's playing capacity, as a fraction of his full strength, with
// `daysLeft` days to go before he plays again: he mends back towards full
// strength as his day back nears (.99 the day before it), and a long injury
// leaves him well below it (some 80 % with ten days to go, 58 % with a
// month, 40 % or so with two months or more).
inline float injuryCapacity(int daysLeft)
{
    const double d = std::max(0, daysLeft - 1);
    return static_cast<float>(std::round(100 * (.99 - .6 * (1 - std::exp(-d / 25)))) / 100);
}

struct SeasonInjury {
    int team = 0;
    bool pitcher = false;
    int slot = -1;     // his roster slot, or
    int turn = 0;      // a starter named by his turn in the rotation (1: the first)
    int fromDay = 0;
    int backDay = 0;   // the first day he may play again
    int code = 0;      // the injury (the injury table's code)
    float capacity = 1; // his playing capacity when hurt (injuryCapacity of the days he misses); the
                        // injuries report gives it for the days he has left
    // as played (0 and -1: not hurt yet)
    int day = 0, game = -1;
};

} // namespace datagen
