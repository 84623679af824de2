#pragma once
// A generated league in the league arrays: T teams with full rosters,
// contracts, conditions, three periods of statistics, schedules, records and
// histories, all drawn from a seed so that the same options give the same
// league. Tests and benchmarks use it as their fixture; values stay within
// what the league files can carry (texts of the field kind hold no comma,
// fractions are exact in single precision).
#include <cstdint>
#include <string>

#include "datafolder.h"
#include "leaguedata/leaguearrays.h"

struct LeagueModelOptions {
    int teams = 24;
    int brLimit = 21;
    int prLimit = 17;
    uint64_t seed = 1;
    int myTeam = 1;
    // the data folder the league plays on: every player of the teams is one
    // of its players (sim id, name, pool and era as its index gives them)
    // in one of his own seasons; the owner's lists name its player-seasons
    datagen::DataFolderOf folder = {};
    // the season (season_model.h): the last day played (0: today is drawn)
    // and the owner's showcase days
    int simDay = 0;
    int showcaseFirst = 0, showcaseLast = -1;
    // the day on which one club stands level with its division's leader (0: none)
    int levelOnDay = 0;
};

// Fills d's league-wide arrays (and the owner's scalars) for the options; the
// arrays must have their start-up bounds. The teams' players are players of
// the data folder past the shared ones (kSharedPlayers) when it holds more,
// each once as far as his pool's players go.
void fillLeagueModel(LeagueData& d, const LeagueModelOptions& opt);

// The league's team cities (gLgTeamCities) as the teams' parks give them: one
// "league-city-prefix" item a team, "|"-joined, the league and city of the
// team's park text (items 3 and 4), no name prefix.
std::string teamCitiesOfParks(const LeagueData& d);

// Draws the current season's pitching line of pitcher slot s of team t to fit
// his pool (pools 1 and 2 are starters): fillLeagueModel does it for every
// pitcher; a caller that changes a pool afterwards draws the line again.
void fillSeasonPitchingLine(LeagueData& d, int t, int s, uint64_t seed);

// One reliever of team t (the last pitcher slot with a pool above 2 and
// outs) pitched only at home: his home figures become his season's and the
// road's none. Returns his slot, -1 when the team has none.
int homeOnlyPitcher(LeagueData& d, int t);

// Every player's previous-season line (period 0): his season line scaled by
// a share of his own (60 to 125 percent), so it agrees with itself as the
// season's does.
void previousSeasonLines(LeagueData& d);

// The rows a franchise report can hold, on team t's roster: a batter whose
// name carries the career mark at both ends and who fields two positions
// (every other batter one, but the second catcher, who also played first base), a reliever with earned runs in his one game and
// no out, and (when the team has none) playoff figures cut from the season's.
void franchiseReportCases(LeagueData& d, int t);

// The calendar text of a schedule day: the month's short name and the day of
// the month ("Apr 19"); days 1 to 30 are April, 31 to 61 May, 62 to 91 June,
// 92 to 122 July, 123 to 153 August, 154 to 183 September and the
// post-season days after them October.
std::string scheduleDayDate(int day);
