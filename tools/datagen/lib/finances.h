#pragma once
// The clubs' finances of a generated league, made to add up: salaries paid to
// date, performance revenue entries with their payouts, home attendance and
// gate receipts by month from the played home dates of the schedule (the
// crowds those of the games played, when the season is given), loan,
// trainer, ticket price, the supplemental draft account, and the projected
// net worth of the status text. Figures are in units; fractions are exact
// quarters in single precision.
#include <cstdint>

#include "leaguedata/leaguearrays.h"
#include "season_model.h"

// The league's finance scale (economy, feat payouts, the supplemental
// account's interest and penalty) and every team's salaries paid and
// performance revenue entries (with the team's bonus and gate units). Needs
// the schedule and the rosters.
// A player's value (gBatterSalaryBase, gPitcherSalaryBase) is a season's
// salary of 2 to 14 units, the ledger's scale, and his salary paid to date
// that of his contract (the season salary the contracts page shows) for the
// share of the season played.
void fillLeagueFinances(LeagueData& d, uint64_t seed);

// The days of a generated regular season, and the share of them still to
// play at the league's day (0 to 1): a reserve's costs are his season
// salary for the days he would stay.
constexpr int kFinanceSeasonDays = 183;
double seasonShareLeft(const LeagueData& d);

// Team t's values of the owner's arrays, consistent with what
// fillLeagueFinances gave the team. With the played season, each month's
// home attendance is the crowds of the club's home games of that month, so
// the season's total is the club's attendance (gTeamAttendance).
void fillTeamFinances(LeagueData& d, int team, uint64_t seed, const datagen::SeasonModel* played = nullptr);
