#pragma once
// The season of a generated league as one record of games: every schedule
// day's pairings with their line scores, the games of the days up to the sim
// day played, the others still to come. Everything the league says about its
// season is read from it, so that the parts agree with one another:
//   - the schedule entries of every team (gScheduleText: day, "away@home",
//     the opponent, the box score keys, results, scores and the record after
//     each game; "|" between the two games of a double-header, marked "(2)");
//   - the standings (gTeamRecord of the season period: wins, losses, ties,
//     home wins and losses), the months (gTeamMonthWins, gTeamMonthLosses)
//     and the last ten games (gTeamLast10);
//   - the box scores and replays of a day (the day's games, line for line);
//   - the calendar date of a day (April 1 is day 1).
//
// The regular season runs from day 1 to day 183 with every seventh day off
// (days 7, 14, ...); teams meet in pairs drawn for each day, now and then in
// a double-header. On the showcase days the owner's club plays a
// double-header (the first game won by the home side in its last at bat, the
// second decided in the eleventh inning), the other clubs play once, and the
// day's last other game is stopped by rain after seven innings.
#include <cstdint>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "replays.h"

namespace datagen {

inline constexpr int kRegularSeasonDays = 183;

struct SeasonOptions {
    int teams = 24;
    int myTeam = 1;
    int simDay = 0;                        // the last day played (0: none yet)
    uint64_t seed = 1;
    int showcaseFirst = 0, showcaseLast = -1; // the owner's double-header days
};

struct TeamSeason {
    int wins = 0, losses = 0, ties = 0, homeWins = 0, homeLosses = 0;
    int monthWins[8] = {}, monthLosses[8] = {}; // months 1 (April) to 7
    std::string last10;                          // "W-L" of the last ten games
    int games() const { return wins + losses + ties; }
};

struct SeasonModel {
    int teams = 0;
    int simDay = 0;
    // days[day] (1 to kScheduleDays): the day's games in order; each game's
    // line scores are playable (makePlayable), its other fields empty.
    std::vector<std::vector<ReplayGame>> days;
    std::vector<TeamSeason> standings; // 1..teams, from the games of days 1 to simDay

    bool played(int day) const { return day >= 1 && day <= simDay; }
    static bool offDay(int day) { return day > kRegularSeasonDays || day % 7 == 0; }
};

SeasonModel makeSeason(const SeasonOptions& options);

// Writes the season into the league: the schedule entries of every team, the
// season period's won-lost record (gTeamRecord(1, t, 1..5)), the months and
// the last ten games.
void writeSeason(LeagueData& d, const SeasonModel& season);

// The calendar of a schedule day: month (4 April ... 10 October) and day of the month.
struct CalendarDay {
    int month = 4, mday = 1;
};
CalendarDay calendarDay(int day);

} // namespace datagen
