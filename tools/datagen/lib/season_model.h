#pragma once
// The season of a generated league as one record of games: every schedule
// day's pairings, the games of the days up to the sim day played (season_play.h
// plays them plate appearance by plate appearance, and their line scores are
// what the plays scored), the others still to come. Everything the league says about its
// season is read from it, so that the parts agree with one another:
//   - the schedule entries of every team (gScheduleText: day, "away@home",
//     the opponent, the box score keys, results, scores and the record after
//     each game; "|" between the two games of a double-header, marked "(2)");
//   - the standings and every record of the season period (gTeamRecord(1):
//     wins, losses, home, one-run games, streaks, extra innings, blowouts,
//     starters' hands, opponents' class, shutouts, divisions, halves; the
//     records against either hand are counted again from the starters the
//     played season sent out, season_play.h), the
//     head-to-head records (gHeadToHead(t, 2)), the months (gTeamMonthWins,
//     gTeamMonthLosses) and the last ten games (gTeamLast10);
//   - the games the season plays (season_play.h), and so the box scores and
//     replays of a day;
//   - the calendar date of a day (April 1 is day 1).
//
// The regular season runs from day 1 to day 183 with every seventh day off
// (days 7, 14, ...) and is played in series: for two to four game days in a
// row (most often three; a six-day week is two series of three, or one of
// two and one of four; the last day joins the series before it across the
// off day) each club meets one opponent at one park, and the clubs pair off
// anew for the next series, every club meeting every other about as often
// and never the opponent of its last series. Every club plays each game day
// (one with the most games sits out a series when their number is odd), so
// the clubs' games stay within one of each other (within a series in a
// league of an odd number): a pair plays a double-header, on one day of a
// series of two or three days, only when both have the fewest games of the
// league, so a series has two to four games and none has one. The 157 game
// days leave each club five games short of its 162 (SeasonOptions::
// seasonGames): the double-headers make them up in rounds, a round giving
// every club one (the owner's showcase makes one round), each round's spread
// over the series while it has time and played at once when it has none, so
// that every club of a league of an even number plays its 162; a season
// whose schedule cannot (a showcase too late in the season to leave time for
// the rounds after it) says so in SeasonModel::missed. The home side
// of a pairing is the club due at home (after a road trip of three series,
// or whose road games would otherwise lead its home games by more than four)
// or else the club with fewer home games, or the visitor of their earlier
// series; homestands and road trips are one to three series and each club's
// home and road games stay within a few of each other. A game tied after nine innings
// goes on until an inning decides it; about one game in seventy has rain due
// after seven or eight innings, which stops it when a club leads then. The
// owner's showcase days are a series of their own, played at the owner's
// park: the owner's club plays a double-header on each of them and the other
// clubs play once; on the first of them the first game is won by the home side in
// its last at bat, the second decided in the eleventh inning, no game goes to
// extra innings and the day's last other game is stopped by rain after seven
// innings (the season plays each of those games until its plays give it so).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "replays.h"
#include "season_injury.h"
#include "season_move.h"

namespace datagen {

struct PreviousSeason;

inline constexpr int kRegularSeasonDays = 183;
// The games of a club's season, as the league's schedule reads ("Standard 162").
inline constexpr int kSeasonGames = 162;

struct SeasonOptions {
    int teams = 24;
    int myTeam = 1;
    int simDay = 0;                        // the last day played (0: none yet)
    uint64_t seed = 1;
    int showcaseFirst = 0, showcaseLast = -1; // the owner's double-header days
    // The box score keys of the schedule entries name the archived file of
    // the day's result set ("Box_" + season + "_" + day + ".csv") and the
    // game's place in it: season "." day "." game number from 1.
    int season = 2027;
    // Divisions of consecutive team numbers for the records against each
    // division (0: four in a league of more than 12 teams, else two).
    int divisions = 0;
    // A pennant race still to decide: on this day (0: none) one club stands
    // level with its division's leader, the same wins less losses. The club
    // is the one nearest its leader, of the owner's division first, whose
    // gap its lost games against the other divisions can close; those games,
    // latest first, are turned round (played again until the other club wins
    // them), so every part of the league still reads the same games.
    int levelOnDay = 0;
    // The games each club plays over the regular season: one a game day,
    // and double-headers for the rest (a league of an odd number of clubs,
    // one of which sits out each series, plays fewer).
    int seasonGames = kSeasonGames;
};

// The slots of a team's season record (gTeamRecord(1, team, slot)); a pair
// holds wins at the slot and losses at the slot + 1.
namespace record {
inline constexpr int kWon = 1, kLost = 2, kTied = 3, kHome = 4, kOneRun = 6, kWinStreak = 8, kLoseStreak = 9,
                     kLedIntoNinth = 12, kExtraInnings = 19, kBlowouts = 21, kVsRightHanders = 23,
                     kVsLeftHanders = 25, kLongestWinStreak = 27, kLongestLoseStreak = 28, kVsBest = 29,
                     kVsWorst = 31, kVsAverage = 33, kShutouts = 37, kVsDivision1 = 39, kFirstHalf = 47,
                     kSecondHalf = 49, kLast = 50;
} // namespace record

// The last day of the season's first half.
inline constexpr int kFirstHalfLastDay = 91;

struct TeamSeason {
    int record[record::kLast + 1] = {};          // by slot, as gTeamRecord(1, team, slot)
    int monthWins[8] = {}, monthLosses[8] = {}; // months 1 (April) to 7
    std::vector<int> headToHeadWins, headToHeadLosses; // by opponent 1..teams
    std::string last10;                          // "W-L" of the last ten games
    int wins() const { return record[record::kWon]; }
    int losses() const { return record[record::kLost]; }
    int games() const { return wins() + losses() + record[record::kTied]; }
};

struct SeasonModel {
    SeasonOptions options;
    int teams = 0;
    int simDay = 0;
    // days[day] (1 to kScheduleDays): the day's games in order; a game's
    // line scores and lines are those its plays gave it once it is played.
    std::vector<std::vector<ReplayGame>> days;
    std::vector<TeamSeason> standings; // 1..teams, from the games of days 1 to simDay
    // the injuries the games of days 1 to simDay gave (season_play.h)
    std::vector<SeasonInjury> injuries;
    // the roster moves the rows hold, each with its day (season_move.h)
    std::vector<RosterMove> moves;
    int season = 2027;
    // What the schedule or the games were asked for and did not give (the
    // clubs' games of a season, a game's shape): each a text that says what
    // and where. The generator reports them as errors (demo.h); empty for a
    // season made as asked.
    std::vector<std::string> missed;
    // What the season gave up openly, each a text that says what: a case the
    // games played so far do not give (the owner's reliever of the one game
    // without an out, season_play.h), none of whose plays is forced instead.
    // The generator tells them beside its result (demo.h).
    std::vector<std::string> givenUp;
    // the league's season before this one, when it was played (season_play.h)
    std::shared_ptr<const PreviousSeason> previous;

    bool played(int day) const { return day >= 1 && day <= simDay; }
    static bool offDay(int day) { return day > kRegularSeasonDays || day % 7 == 0; }
};

// The season's schedule: every day's pairings, double-headers and what the
// schedule asks of a game's outcome (the showcase's shapes, rain due), its
// games still to be played (season_play.h) and its standings those of
// games not played yet.
SeasonModel makeSeason(const SeasonOptions& options);

// The standings and records (SeasonModel::standings) from the games played
// on days 1 to simDay.
void countStandings(SeasonModel& season);

// The games (played up to options.levelOnDay) that, won by the other club,
// put one club level with its division's leader on that day (see
// SeasonOptions::levelOnDay): each is marked to be won by the other club.
void levelWithLeader(SeasonModel& season);

// Whether, in the games played up to options.levelOnDay, a club of some
// division stands level with its leader (always, with no such day).
bool standsLevel(const SeasonModel& season);

// Whether the starter of a side of a game throws left-handed (about three
// games in ten): fixed by the seed, the day and the game's place in the day.
bool leftHandedStarter(uint64_t seed, int day, int game, bool home);

// The box score key of game `game` (from 1) of a day: season "." day "." game.
std::string boxScoreKey(int season, int day, int game);

// Writes the season into the league: the schedule entries of every team, the
// season period's records (gTeamRecord(1, t, 1..50)), the head-to-head
// records (gHeadToHead(t, 2, opponent, 1 and 2)), the months and the last ten
// games.
void writeSeason(LeagueData& d, const SeasonModel& season);

// The calendar of a schedule day: month (4 April ... 10 October) and day of the month.
struct CalendarDay {
    int month = 4, mday = 1;
};
CalendarDay calendarDay(int day);

} // namespace datagen
