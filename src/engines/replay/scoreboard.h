#pragma once
// The scoreboard's tiles: every game of the loaded date at once, fourteen
// tiles for game slots 1 to 14, each with the two team names, their runs so
// far and the state of the game ("NS", "Top 3rd", "Bot 10th", "End 7th", "F",
// "F 11"). The tile of the game the replay viewer shows is highlighted.
//
// The model is the state of the tile page's controls: a fill changes only
// what it has to (a slot without a game keeps what its tile showed), so the
// page writes only the texts and colours that differ.
#include <array>
#include <functional>
#include <string>

#include "engines/replay/replayrows.h"

inline constexpr int kScoreTiles = 14;
inline constexpr int kTileNameLength = 12; // team names are shortened to this

struct ScoreTile {
    std::string visitor, home;
    std::string visitorRuns, homeRuns;
    std::string state;
    // The frame's kit colours: foreground 0 on background 10 (the kit's bright
    // green, one of its standard colours, so it is there without a start-up
    // definition) for the viewer's game, -1 on 7 for every other tile.
    int frameInk = -1, framePaper = 7;
    // the whole names the tile shortens, for their tips
    std::string visitorName{}, homeName{};
    bool highlighted() const { return framePaper == kTileHighlightPaper; }

    static constexpr int kTileHighlightInk = 0;
    static constexpr int kTileHighlightPaper = 10;
    static constexpr int kTilePlainInk = -1;
    static constexpr int kTilePlainPaper = 7;
};

struct Scoreboard {
    std::array<ScoreTile, kScoreTiles> tiles; // tile k at [k - 1]
    std::string caption;                      // the date, "|", "Scoreboard"
    static constexpr int kCaptionInk = 15;
    static constexpr int kCaptionPaper = 201;

    ScoreTile& tile(int k) { return tiles.at(static_cast<size_t>(k - 1)); }
    const ScoreTile& tile(int k) const { return tiles.at(static_cast<size_t>(k - 1)); }
};

// The row whose score a finished game shows: its last play row (row n - 1),
// the same row the replay viewer's final display takes its line score from,
// so that a game won on its last play shows that run on both. 0 when the game
// has no play row.
int finalScoreRow(int rowCount);

// The state text of one tile: game slot s of the day at position p (1 =
// before the first play, the row count n = over). `previous` is what the tile
// showed, kept in the one case that has nothing to say.
std::string tileState(const ReplayDay& day, int slot, int position, const std::string& previous);

// Brings every tile up to date: slot positions by `position(slot)`, `game`
// the viewer's slot (highlighted). Names are shortTeamName(name, 12), with
// the whole names beside them.
void scoreboardFill(Scoreboard& board, const ReplayDay& day, const std::function<int(int)>& position, int game);
