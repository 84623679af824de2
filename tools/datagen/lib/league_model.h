#pragma once
// A generated league in the league arrays: T teams with full rosters,
// contracts, conditions, three periods of statistics, schedules, records and
// histories, all drawn from a seed so that the same options give the same
// league. Tests and benchmarks use it as their fixture; values stay within
// what the league files can carry (texts of the field kind hold no comma,
// fractions are exact in single precision).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datafolder.h"
#include "season_injury.h"
#include "leaguedata/leaguearrays.h"

namespace datagen {
struct SeasonModel;
}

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
    // the league's designated-hitter rule ("Y" or "N"; empty: drawn)
    std::string designatedHitter = {};
    // the owner's team shaped as the manager controls show it
    // (manager_team.h) before the season is played (0: none)
    int managerTeam = 0;
    // last touches to the rosters before the season is played
    std::function<void(LeagueData&)> shapeRoster = {};
    // the day whose games get their replay rows (season_play.h; 0: none)
    int rowsDay = 0;
    // every team's rotation: its first pitchers, so many deep (-1: four or five, drawn)
    int rotationSize = -1;
    // the players the season is to lose, each in a game he plays (season_injury.h)
    std::vector<datagen::SeasonInjury> injuries = {};
    // the day the rows' roster moves are dated up to (season_play.h; 0: none)
    int movesDay = 0;
    bool gamesHurt = false; // the games hurt players (season_play.h)
    // The previous season played as the current one is (season_play.h:
    // playPreviousSeason), its lines, records and diagnostics those its games
    // counted, the franchises' last season and the head-to-head history its
    // games; without it the previous season's lines are the current
    // season's scaled (previousSeasonLines) and its records drawn.
    bool previousSeason = false;
    // A league in its first season: no season before (every line, record
    // and figure of the previous period 0, the franchises' recent records
    // none, the head-to-head history this season's).
    bool firstSeason = false;
    // the owner's reliever of the one game without an out (season_play.h)
    bool noOutReliever = true;
};

// Fills d's league-wide arrays (and the owner's scalars) for the options; the
// arrays must have their start-up bounds. The teams' players are players of
// the data folder past the shared ones (kSharedPlayers) when it holds more,
// each once as far as his pool's players go.
// The season is played game by game (season_play.h) before the totals are
// summed; `played`, when given, receives its games with their lines.
void fillLeagueModel(LeagueData& d, const LeagueModelOptions& opt, datagen::SeasonModel* played = nullptr);

// The league's team cities (gLgTeamCities) as the teams' parks give them: one
// "league-city-prefix" item a team, "|"-joined, the league and city of the
// team's park text (items 3 and 4), no name prefix.
std::string teamCitiesOfParks(const LeagueData& d);
// The first sim alert of the owner's club, as a simulation host writes one:
// "- " and its text (the sim alerts window numbers it): his most tired
// pitcher and that man's fatigue level.
std::string fatigueAlert(const LeagueData& d);

// Makes one reliever of team t (the last pitcher slot with a pool above 2
// and outs) one who pitched only at home: his home figures become his
// season's and the road's none (for tests of that case; the played season
// has its own, season_play.h). Returns his slot, -1 when the team has none.
int homeOnlyPitcher(LeagueData& d, int t);

// Every player's previous-season line (period 0): his season line scaled to
// a whole season of 154 games and by a share of his own (60 to 125
// percent), so it agrees with itself as the season's does.
void previousSeasonLines(LeagueData& d);

// The rows a franchise report can hold, on team t's roster: a batter whose
// name carries the career mark at both ends, and (when the team has none and
// the league's regular season is over) playoff figures cut from the season's. (The played season gives the rest:
// the second catcher at first base, a reliever with earned runs in his one
// game and no out, season_play.h.)
void franchiseReportCases(LeagueData& d, int t);

// The calendar text of a schedule day: the month's short name and the day of
// the month ("Apr 19"); days 1 to 30 are April, 31 to 61 May, 62 to 91 June,
// 92 to 122 July, 123 to 153 August, 154 to 183 September and the
// post-season days after them October.
// The league's divisions for its number of clubs (gLeagueStructure(7, 0) and
// (7, 1)): a division for every six clubs, split evenly when there are two or
// four of them (four of 6 for 24 clubs, two of 8 for 16), else of 4 clubs.
void setLeagueDivisions(LeagueData& d, int teams);

std::string scheduleDayDate(int day);
