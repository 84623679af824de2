#pragma once
// The season of a generated league played game by game: every game of the
// days up to the sim day (season_model.h) is played with the clubs' rosters
// (replays.h), one day after the other, and every figure of the season is
// the sum of those games:
//   - each batter's and pitcher's line (period 1 of gBatterStats,
//     gPitcherStats1 and gPitcherStats2, with their splits: home and road,
//     against either hand, bases empty and men on, runners in scoring
//     position, as starter and in relief, the halves, pinch-hitting), the
//     pitching staff's batting in the team's extra batting line (slot
//     brLimit + 1);
//   - the months (gMonthStats), the team's batting by fielding position and
//     by place in the order (gFieldPosStats, gLineupPosStats) and the start
//     records;
//   - the season's attendance (gTeamAttendance: the crowds of the club's home
//     games), the records against left- and right-handed starters, the
//     head-to-head figures (gHeadToHead, scope 2) and the next starter of
//     each rotation.
//
// The clubs' plans: a batter fields the position of his pool (catcher to
// shortstop; an outfielder in the outfield position of his slot), so each
// club's slots 0 to 7 are its regulars at catcher ... right field and the
// next eight their backups; the second catcher (slot 8) also plays first
// base; a regular rests now and then, and the batter of slot 3 is kept out
// of May's games but for those in which his club has no other man for a
// place in the field.
// The designated hitter (when the league uses one) is a bench batter; bench
// batters pinch-hit late in games. Starters take their turns in the
// club's rotation (gRotation); the relievers are the other pitchers of the
// staff, the first of them the closer and the second the set-up man. The
// owner's team when it is the manager controls' (manager_team.h) plays its
// active roster in its roles, one of its relievers (the mop-up man) pitches
// only at home, and pitcher 14 comes in once, in a game chosen from those
// played for giving him nobody out.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datafolder.h"
#include "engines/stats/standings.h"
#include "leaguedata/leaguearrays.h"
#include "replays.h"
#include "season_model.h"
#include "season_tally.h"

namespace datagen {

struct PreviousSeason;

struct PlayOptions {
    uint64_t seed = 1;
    DataFolderOf folder = {};
    // the owner's team as the manager controls shape it (0: none)
    int managerTeam = 0;
    // the day whose games are written as replay rows (0: none)
    int rowsDay = 0;
    // the players the season is to lose, each in a game he plays
    std::vector<SeasonInjury> injuries;
    // the games hurt players by the chances of a real season (replays.h,
    // GameSide; the owner's club apart), each out until his day back
    bool gamesHurt = false;
    // the roster moves the rows hold are dated up to this day, and each
    // player plays for his club only on its side of his move's day
    // (season_move.h; 0: the rows' moves are not dated, and change no game)
    int movesDay = 0;
    // The playings a game the schedule shapes is given to come out as asked
    // (each from a seed of its own); one none gives goes to SeasonModel::missed.
    int shapeTrials = 5000;
    // The owner's reliever of the one game without an out (manager_team.h:
    // kNoOutReliever) is sent in to a game that gives it, or the season says
    // it found none (SeasonModel::givenUp); false: he pitches in no game.
    bool noOutReliever = true;
    // the season before, played (playPreviousSeason): the league's history
    // of the head-to-head figures is the two seasons' games (none: this
    // season's and three like it)
    std::shared_ptr<const PreviousSeason> previous;
};

// Plays the games of days 1 to s.simDay in order: numbers, dates, crowds,
// weather and the clubs' records before each game are set, each game played
// (its line scores and lines filled, its rows on o.rowsDay; a game the
// schedule shapes, season_model.h, played again from other seeds until its
// plays give it, a shape none of o.shapeTrials playings gives told in
// s.missed, the owner's reliever of the one game without an out, when no game
// gives him one, in s.givenUp), the standings counted (countStandings), the season written
// (writeSeason) and the season's figures written into d (above). With a
// pennant race to level (SeasonOptions::levelOnDay) the games up to its day
// are played once for their results first, to mark the games it turns
// round. The same league, season and options play the same way, whatever the
// sim day: a game of an earlier day comes out the same.
void playSeason(LeagueData& d, SeasonModel& s, const PlayOptions& o);

// The season before the league's current one, its last whole season,
// played as the current one is (season_model.h, replays.h): a schedule of
// its own (the seed's, every day of the regular season, no showcase and no
// race to level), the clubs' rosters as the current season starts with them
// (a man who joins his club during the current season, claimed off waivers
// or called up, plays none of its games; one who leaves it, traded or
// released, plays all of them), the games hurting every club's players, the
// owner's as well, each man out until his day back, and no man sent in to be
// hurt or to get nobody out. Then its playoffs, under the league's playoff
// format (Postseason below), each series to four wins (the better record at
// home in games 1, 2, 6 and 7, two travel days), a round's series on the same
// days from October 2, played from the rotations and the injured list as the
// season left them; they count into no line (the league keeps the season's).
struct PreviousSeason {
    SeasonModel season;      // its games, standings (record slots 1 to 50) and injuries
    SeasonTally tally;       // every line its regular season's games counted
    // the head-to-head figures 3 to 10 of club t against o, at t * (teams + 1) + o
    std::vector<std::array<int, 11>> meetings;
    // the seeds, conference by conference (Postseason::seeds; none: no playoffs)
    std::vector<int> playoffClubs;
    std::vector<int> divisionWinners, wildCards;
    std::vector<ReplayGame> playoffGames; // in the order played, dated
    int champion = 0, runnerUp = 0;
    // a club's playoff wins and losses (by team number)
    std::vector<int> playoffWins, playoffLosses;
};

// A season's postseason under the league's playoff format, the one its rows
// state (gLeagueStructure(7, 0) divisions of (7, 1) clubs) and the playoff
// information and the standings tell: of four divisions each conference
// (divisions 1 and 2, 3 and 4) sends its two division winners and its best
// other club, the wild card; the wild card meets the lesser division winner
// while the better one has a bye, the survivor meets the better winner, and
// the conferences' winners meet for the title. Of two divisions the two
// winners meet in one series. A league of another shape plays no playoffs.
struct Postseason {
    std::vector<int> seeds; // of four divisions: per conference its winners, the better first, then its wild card
    std::vector<int> divisionWinners, wildCards;
    int champion = 0, runnerUp = 0; // the two finalists, a pennant each
    std::vector<std::pair<int, int>> series; // every series played, (its winner, its loser)
};
// The series of one round, each (the better record, the other); gives each one's winner.
using PlayoffRound = std::function<std::vector<int>(const std::vector<std::pair<int, int>>&)>;
// `ranked`: the clubs of the season, the best record first (a club missing
// from it had no season).
Postseason playPostseason(const StandingsShape& shape, const std::vector<int>& ranked, const PlayoffRound& round);

// Plays the previous season of d's league for the options (its seed of its
// own, o.movesDay naming the current season's moves). The same rosters and
// options give the same season; one played already for them in this process
// is taken again.
std::shared_ptr<const PreviousSeason> playPreviousSeason(const LeagueData& d, const PlayOptions& o);

// Writes what the previous season counted as the league's previous season
// (period 0): every player's line and the staff's batting, the clubs'
// records (gTeamRecord(0, t, 1 to 50)), their diagnostics (the players hurt
// among them), double and triple plays and defensive efficiency.
void writePreviousSeason(LeagueData& d, const PreviousSeason& p);

// A tally holding the league's season lines (period 1) as they stand.
SeasonTally tallyOfLeague(const LeagueData& d);

// A club's side in a game apart from a season: its regulars in the club's
// batting order, its designated hitter (or the pitcher's turn), the bench,
// and the starter and bullpen of its `game`-th turn.
GameSide plainSide(const LeagueData& d, int team, int game, bool designatedHitter);

// The calendar texts of a schedule day: "July 5 2027" (the box score list's
// and the replays' date) and "2027-7-5" (the replays' archive key).
std::string gameDate(int season, int day);
std::string gameArchiveKey(int season, int day);

} // namespace datagen
