#pragma once
// The clubs' finances of a generated league, made to add up: salaries paid to
// date, performance revenue entries with their payouts, home attendance and
// gate receipts by month from the played home dates of the schedule (the
// crowds those of the games played, when the season is given), loan,
// trainer, ticket price, the supplemental draft account, and the projected
// net worth of the status text. Figures are in units; fractions are exact
// quarters in single precision.
#include <cstdint>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "season_model.h"

// The league's finance scale (economy, feat payouts, the supplemental
// account's interest and penalty) and every team's salaries paid and
// performance revenue entries (with the team's bonus and gate units). Needs
// the schedule and the rosters. The entries are the feats of the season's
// games played (the grand slams, five-hit games of nine innings, shutouts,
// one-hitters, triple plays, fifteen-strikeout games, cycles of the club's
// and each winning streak of ten games it reached), each on its game's day;
// none without the season.
// A player's value (gBatterSalaryBase, gPitcherSalaryBase) is a season's
// salary of 2 to 14 units, the ledger's scale, and his salary paid to date
// that of his contract (the season salary the contracts page shows) for the
// share of the season played.
void fillLeagueFinances(LeagueData& d, uint64_t seed, const datagen::SeasonModel* played);

// One performance revenue entry of a club: its day and its text
// ("Jul 3 - Player hits for the cycle: 5 units (b)*").
struct LedgerFeat {
    int day = 0;
    std::string text;
    int units = 0;
};
// The feats of team t in the games played of the season, in the order played.
std::vector<LedgerFeat> ledgerFeatsOf(const datagen::SeasonModel& played, int team);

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
