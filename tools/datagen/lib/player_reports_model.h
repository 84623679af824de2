#pragma once
// The roster cases of a generated league's season that the individual
// player reports show (the season itself is played game by game,
// season_play.h, and its lines are the sums of the games):
//   - every batter fields the position of his slot (C, 1B, 2B ... RF), the
//     second catcher (slot 8) first base too; nobody tried to steal while
//     he caught;
//   - the batter of slot 3 sat out the second month (May);
//   - the team's last named pitcher never pitched, so never batted.
#include <cstdint>

#include "leaguedata/leaguearrays.h"

namespace datagen {

// The slot of a team's batter who also played first base and had no steal
// attempts against him as a catcher, and the batter idle in the second month.
inline constexpr int kTwoPositionCatcher = 8;
inline constexpr int kIdleMonthBatter = 3;

// The team's last named pitcher slot (-1 when none): the one who never batted.
int nonBattingPitcher(const LeagueData& d, int t);

} // namespace datagen
