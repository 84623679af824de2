#pragma once
// The games of a generated league, played plate appearance by plate
// appearance, and their replay rows as the league server stores them
// ("Last_GameSession_Replays.txt"): for each game a header row, one play row
// before every plate appearance (and after the last one), and a final row
// with the attendance and the decisions.
//
// Each plate appearance is drawn from the batter's and the pitcher's rates
// (their eras' as the data folder's players carry them) in the game's
// base-out state: the runners' advances, steals and caught stealing at
// second and third, pickoffs, balks, wild pitches and passed balls, errors by
// fielder, double and triple plays, intentional walks and sacrifices by
// situation. The line score is what the plays score: nine innings, the home
// half not played ("X") when the home club leads, extra innings until an
// inning decides it, the game over when the home club's winning run scores.
// Each club plays the lineup its
// side names: its batters at their fielding positions in its batting order,
// a bench batter pinch-hitting in the late innings for the designated hitter
// or the pitcher, its starter until he tires and its relievers by their
// roles. What the game counts goes into the season's tally (season_tally.h)
// as the league arrays number it, and each club's batting and pitching lines
// are kept for the box score, with the season's average and earned run
// average after the game.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datafolder.h"
#include "leaguedata/leaguearrays.h"
#include "season_tally.h"

namespace datagen {

// One batter's line of a game, for the box score.
struct ReplayBoxLine {
    int slot = -1;       // batter slot; for a pitcher's batting his pitcher slot
    bool pitcher = false;
    std::string pos;     // "C" ... "RF", "DH", "P" or "PH"
    int atBats = 0, runs = 0, hits = 0, rbi = 0;
    int homeRuns = 0, walks = 0, strikeouts = 0, doubles = 0, triples = 0, steals = 0, caughtStealing = 0;
    int sacrificeFlies = 0, sacrificeHits = 0, hitByPitch = 0, doublePlays = 0;
    int grandSlams = 0;  // his home runs with the bases full
    std::string average; // the season average after the game (".287")
};

// One pitcher's line of a game, for the box score.
struct ReplayPitchLine {
    int slot = -1;
    std::string era;     // the season ERA after the game ("3.41")
    int outs = 0, hits = 0, runs = 0, earnedRuns = 0, walks = 0, strikeouts = 0, homeRuns = 0, hitBatters = 0;
    std::string decision; // "W", "L", "S", "H", "BS" or empty
    int wins = 0, losses = 0, saves = 0; // his season's after the game
};

// A player hurt in a game: he leaves it at the play he was hurt on (in the
// `inning`), and `sub` (a bench batter at his place, or a reliever) takes
// his place.
struct GameInjury {
    int team = 0;
    bool pitcher = false;
    int slot = -1;
    int sub = -1;
    int pos = 0;    // a batter's place in the field (0 the designated hitter)
    int inning = 0;
};

struct ReplayGame {
    int gameNo = 0;
    std::string date;         // header field 2 (no "," ":" "." or "^")
    std::string archiveKey;   // header field 14
    int visitor = 0, home = 0;
    std::vector<int> vLine, hLine; // runs by inning; a home inning of -1 was not played ("X")
    int vErrors = 0, hErrors = 0;  // the errors each club made in the field
    bool secondOfDoubleHeader = false;
    // Rain due after this many innings (0: none): the game stops there when
    // a club leads, else it is played out.
    int rainAfter = 0;
    bool rainShortened = false;   // stopped by rain after the innings of its line
    // What the schedule asks of the game's outcome; the season plays it
    // (season_play.h) until its plays give it.
    enum class Shape : unsigned char {
        Any,
        WalkOff,        // the home club, behind by one or two, wins it in the ninth
        ElevenInnings,  // decided in the eleventh inning
        NineInnings,    // no extra innings
        RainAfterSeven, // stopped by rain after seven innings
    };
    Shape shape = Shape::Any;
    int mustWin = 0; // the club that wins it (0: either)
    int attendance = 0;
    // the weather: wind direction (0 "In", 1 "Out", 2 "L to R", 3 "R to L"),
    // its speed in miles an hour (0 calm) and the temperature
    int windDirection = 0, windSpeed = 0, temperature = 70;
    // the clubs' won-lost records before the game (header fields 15 and 16)
    std::string vRecord, hRecord;
    // Filled when the game is played: the line scores (vLine, hLine) and the
    // errors, hits, runners left on base, and the batting and pitching lines
    // of each club.
    int vHits = 0, hHits = 0, vLeftOnBase = 0, hLeftOnBase = 0;
    int vTriplePlays = 0, hTriplePlays = 0; // the triple plays each club turned in the field
    std::vector<ReplayBoxLine> vBatting, hBatting;
    std::vector<ReplayPitchLine> vPitching, hPitching;
    std::string rows; // the game's replay rows, when they were asked for
    std::vector<GameInjury> injuries; // the players hurt in it, in the order they were
    int vRuns() const;
    int hRuns() const;
    int innings() const { return static_cast<int>(vLine.size()); }
};

// The wind direction's text in the rows and box scores.
const char* windText(int direction);

// One place of a batting order: the batter slot and the position he plays
// (1 C, 2 1B, 3 2B, 4 3B, 5 SS, 6 LF, 7 CF, 8 RF, 0 the designated hitter);
// position 9 is the pitcher's turn (slot -1: whoever pitches).
struct LineupSpot {
    int slot = -1;
    int pos = 0;
};
inline constexpr int kPitcherTurn = 9;

// One club's side of a game.
struct GameSide {
    std::array<LineupSpot, 9> order{};
    std::vector<int> bench;      // batters who may pinch-hit, the first called first
    int starter = 0;             // pitcher slot
    int starterBatters = 27;     // batters he faces before he tires
    std::vector<int> bullpen;    // relievers: [0] the closer, [1] the set-up man, then in the order called
    // A reliever sent in at the start of the other club's `scriptedInning`:
    // he pitches at his own rates and leaves once a run he let on has scored
    // (-1: none). The season sends him in only to a game whose plays, played
    // so, give him no out (season_play.h).
    int scriptedReliever = -1, scriptedInning = 0;
    int pinchHitPercent = 12;    // the designated hitter's late turns a bench batter takes
    // The owner's plan names the club's pinch hitter (the first of its bench):
    // he bats for the designated hitter late in the game pinchHitPercent of
    // the time, as the plan says, whoever hits better; the other clubs'
    // managers weigh the bench against the man they would bat for.
    bool pinchHitterByPlan = false;
    // Each batter slot's season before the game (at-bats, hits, home runs),
    // as the managers know it: the other club walks a man intentionally by
    // what he has hit as well as by his rates (none kept: by his rates).
    std::vector<std::array<int, 3>> seasonBatting;
    // Injuries: whether its batters and its pitchers may be hurt in the game
    // (a batter at a plate appearance, a pitcher at a batter he faces, by the
    // chances of a real season), and a batter who is hurt at his first plate
    // appearance after which a bench man can take his place (-1: none).
    bool battersMayBeHurt = false, pitchersMayBeHurt = false;
    int hurtBatter = -1;
};

// Where a game stands in its season and where its counts go.
struct GameContext {
    int day = 0;                // the schedule day (season_model.h)
    int month = 0;              // 0 April ... 6 October
    bool firstHalf = true;
    SeasonTally* tally = nullptr;
    bool rows = true;           // write the replay rows into the game
};

// How well a batter hits as the games play him (his rates): his share of
// plate appearances on base, his home runs a plate appearance, and both
// together (on base and slugging, as a manager weighs a hitter).
struct BatterStrength {
    double onBase = 0, homers = 0, value = 0;
};

// Plays games between the league's clubs; the players carry the names the
// data folder the league plays on gives them on the field.
class GamePlayer {
public:
    GamePlayer(const LeagueData& d, const DataFolderOf& folder);
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;
    // Plays g with the sides' plans (its rain due after g.rainAfter
    // innings): fills its line scores, hits, errors, runners left on base and
    // lines, adds its counts to c.tally and, with c.rows, writes its replay
    // rows into g.rows. The same game, sides and seed play the same way, with
    // rows or without, with a tally or without.
    void play(ReplayGame& g, const GameSide& visitor, const GameSide& home, const GameContext& c, uint64_t seed);
    // batter `slot` of club `team`
    BatterStrength batterStrength(int team, int slot) const;

private:
    struct Impl;
    Impl* impl_;
};

// The replay rows of the games in order (CR LF lines), each played with its
// clubs' first nine batters and first starter against a tally of the
// league's season lines as they stand; fills each game's lines. The same
// games and seed give the same rows.
std::string replayRows(const LeagueData& d, const DataFolderOf& folder, std::vector<ReplayGame>& games,
                       uint64_t seed);

} // namespace datagen
