#pragma once
// The ball-park statistics list of the statistical reports: one row per
// team's home park, with the park's name and year from the league, the
// season's counts of the games played in it, rates per game and five park
// factors against the occupant's games elsewhere. Pure over the league and
// the park records of "LgParks.db" (leaguedata/parkstats.h).
//
// The 27 cells of a row, in column order: "#", PARK, YR, G, ERA, AVG, RUNS,
// AB, H, 2B, 3B, HR, BB, SO, RUNS/G, 2B/G, 3B/G, HR/G, BB/G, SO/G, HR/H,
// Run PF, HR PF, AVG PF, 2B PF, 3B PF, Occupant. A rate whose divisor is not
// above 0 shows "-"; so does a factor that is not above 0. The per-game rates
// divide by the park's game equivalent E (outs / 3 / 9 / 2), HR/G by the games.
#include <optional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkstats.h"

inline constexpr int kParkListColumns = 27;

// The factor of home count x over base b against road count y over base d:
// 100 x (x / b) / (y / d) in single precision; 0 when a base or the road rate is not above 0.
float parkFactor(float x, float b, float y, float d);

// The cells of team n's row; an absent record (a missing or short file) reads as zeros.
std::vector<std::string> parkRowCells(const LeagueData& d, int team, const std::optional<ParkStatsRecord>& record);
