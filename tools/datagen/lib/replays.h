#pragma once
// Replay rows of a game session as the league server stores them
// ("Last_GameSession_Replays.txt"): for each game a header row, one play row
// before every plate appearance (and after the last one), and a final row
// with the attendance and the decisions. The plays are made up so that each
// game keeps the line score it is given: runs by inning, errors, walk-offs,
// innings not played ("X"), extra innings. Lineups are the first nine batters
// of each roster; a bench batter pinch-hits in the late innings and both
// clubs change pitchers in the seventh and the ninth.
#include <cstdint>
#include <string>
#include <vector>

#include "datafolder.h"
#include "leaguedata/leaguearrays.h"

namespace datagen {

// One batter's line of a game, for the box score.
struct ReplayBoxLine {
    std::string name;
    int atBats = 0, runs = 0, hits = 0, rbi = 0;
    std::string pos, average;    // the fielding position, the season average (".287")
    int homeRuns = 0, walks = 0, strikeouts = 0, doubles = 0, steals = 0;
};

// One pitcher's line of a game, for the box score.
struct ReplayPitchLine {
    std::string name, era;       // the season ERA ("3.41")
    int outs = 0, hits = 0, runs = 0, earnedRuns = 0, walks = 0, strikeouts = 0, homeRuns = 0;
};

struct ReplayGame {
    int gameNo = 0;
    std::string date;         // header field 2 (no "," ":" "." or "^")
    std::string archiveKey;   // header field 14
    int visitor = 0, home = 0;
    std::vector<int> vLine, hLine; // runs by inning; a home inning of -1 was not played ("X")
    int vErrors = 0, hErrors = 0;  // the errors each club made in the field
    bool secondOfDoubleHeader = false;
    bool rainShortened = false;   // stopped by rain after the innings of its line
    int attendance = 0;
    // Filled by replayRows: hits and the batting lines of each club.
    int vHits = 0, hHits = 0;
    std::vector<ReplayBoxLine> vBatting, hBatting;
    std::vector<ReplayPitchLine> vPitching, hPitching;
    int vRuns() const;
    int hRuns() const;
    int innings() const { return static_cast<int>(vLine.size()); }
};

// Makes a line score playable: innings of equal count, the home team's last
// inning "X" when it led after the visitors' last half, and a home win in its
// last half won by exactly one run (the game ends when the winning run
// scores); a tie goes to the home team the same way.
void makePlayable(ReplayGame& g);

// The replay rows of the games in order (CR LF lines); fills each game's hits
// and batting lines. The fielders and runners carry the names the data folder
// the league plays on gives its players. The same games and seed give the
// same rows.
std::string replayRows(const LeagueData& d, const DataFolderOf& folder, std::vector<ReplayGame>& games,
                       uint64_t seed);

} // namespace datagen
