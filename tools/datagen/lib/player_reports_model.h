#pragma once
// The season lines of a generated league as the individual player reports
// read them, made to hold together:
//   - every batter fields at his own position (slot order C, 1B, 2B ... RF;
//     putouts and assists each in its place),
//     with games, outs and hits saved there and nothing elsewhere; the
//     second catcher (slot 8) also played first base and had no steal
//     attempts against him;
//   - the pitchers' batting lines are a pitcher's (a few at-bats), and the
//     team's last named pitcher never batted;
//   - the monthly table splits the season lines over the months played so
//     far (batters in their slots, the pitching staff's batting in slot
//     brLimit + 1, pitchers' outs, earned runs and decisions in theirs);
//     the batter of slot 3 sat out the second month;
//   - the team's batting by fielding position and by batting-order place add
//     up the same lines (each batter at his position and his place, the
//     pinch-hitting at-bats apart, the pitchers' batting first and ninth);
//   - the start records: the team's record in a player's starts, the run
//     difference credited to him and his outs (in the field, or pitched).
// The team's monthly results come from the season's games (season_model.h).
#include <cstdint>

#include "leaguedata/leaguearrays.h"

namespace datagen {

// The slot of a team's batter who also played first base and had no steal
// attempts against him as a catcher, and the batter idle in the second month.
inline constexpr int kTwoPositionCatcher = 8;
inline constexpr int kIdleMonthBatter = 3;

// Reshapes the season (period 1) lines of every team; its own draws, so the
// rest of the league stays as it was. Runs before the previous season is
// scaled from the season's.
void playerReportsLines(LeagueData& d, uint64_t seed);

// The team's last named pitcher slot (-1 when none): the one who never batted.
int nonBattingPitcher(const LeagueData& d, int t);

} // namespace datagen
