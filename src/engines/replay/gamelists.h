#pragma once
// The game batting and pitching lists of the replay viewer: a box score of the
// shown game so far, rebuilt from its replay rows up to its position. Who left
// the game is worked out by comparing consecutive rows: a change of player in
// a lineup slot is a substitution, a change of pitcher a pitching change.
//
// Source rows: a team's lists show the lineup and pitcher of the latest row
// in which it batted or fielded as it stands now: before the first play the
// visitor's come from row 2 and the home team's from the first bottom half;
// at the end both come from the last play row (the final row holds no
// lineups).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engines/replay/replayrows.h"

// Batting list columns: Pos, Player, AB, H, R, HR, BI, BB, SO, GM AVG, SEA AVG, "".
using BattingListRow = std::array<std::string, 12>;
// Pitching list columns: Pos, Player, IP, H, HR, BB, SO, GM ERA, SEA ERA, "".
using PitchingCells = std::array<std::string, 10>;

// The lists' column templates as the viewer's list views take them.
inline constexpr const char* kGameBattingColumns =
    "Pos{6}{C}|Player{18}{L}|AB{4}{R}|H{4}{R}|R{4}{R}|HR{4}{R}|BI{4}{R}|BB{4}{R}|SO{4}{R}|GM AVG{8}{R}|SEA AVG{8}{R}| {30}{L}";
inline constexpr const char* kGamePitchingColumns =
    "Pos{6}{C}|Player{18}{L}|IP{6}{R}|H{4}{R}|HR{4}{R}|BB{4}{R}|SO{4}{R}|GM ERA{8}{R}|SEA ERA{8}{R}| {30}{L}";

inline constexpr int kBattingListMost = 40;  // rows a batting list holds (TOTALS included)
inline constexpr int kPitchingListMost = 12; // rows a pitching list holds (TOTALS included)
inline constexpr int kDepartedMost = 10;     // players who left one slot (or pitchers) that are kept

struct GameTeamLists {
    std::string battingTitle;  // "Name \x95 Game Batting"
    std::string pitchingTitle; // "Name \x95 Game Pitching"
    std::string record;        // "NAME||RECORD:" + won-lost
    int32_t team = 0;          // the team number (its logo)
    std::string name;          // as in the header row
    int sourceRow = 0;         // the row whose lineup and pitcher the lists show
    std::vector<BattingListRow> batting;   // the players, then the TOTALS row
    std::vector<PitchingCells> pitching; // the pitchers, then the TOTALS row
};

struct GameLists {
    bool filled = false;      // false: nothing to show (the guards), the views stay as they are
    GameTeamLists teams[2];   // visitor, home
    std::string error;        // a failure's message text (lines joined by CR LF), "" when none
};

// The database name ("Surname,First") of a player by database id.
using PlayerNameLookup = std::function<std::string(int32_t databaseId)>;
// The player database's name (db1 field 1).
std::string databasePlayerName(int32_t databaseId);

// The lists of the shown game: slot `game` of the day at `position`; nothing
// is filled until the first opening display (boxEnabled), for a slot outside
// 1 to 16, a game of fewer than 2 or more than 300 rows, a position above 300
// or an empty header or current row. A failure (a player the lookup does not
// know) ends the fill with its message: "Error  n", "Replay row=", "Lineup
// slot=", "Depart slot=", "LV row=", "LV col=" one a line; the lists filled
// before it stay.
GameLists gameListsFill(const ReplayDay& day, int game, int position, bool boxEnabled,
                        const PlayerNameLookup& names = databasePlayerName);

// Outs of an innings-pitched text: 3 x whole part + the nearest whole number
// to 3 x the fraction ("5.33" is 16, "5.67" is 17).
int pitcherOuts(const std::string& inningsPitched);
// Outs as innings pitched are written, whole innings and thirds ("11.0",
// " 5.1", " 0.2"): right-aligned in four places.
std::string inningsText(int outs);
// A decimal with two places and the whole part right-aligned in two places,
// without a leading zero (5.33 -> " 5.33", 0.67 -> "  .67").
std::string twoPlaceDecimal(double value);
// An average as the game lists show it: three places, no leading zero.
std::string gameAverage(double hits, double atBats);
// An earned run average over outs, two places: 27 x earned runs / outs
// ("0.00" for no outs).
std::string gameEra(double earnedRuns, int outs);
