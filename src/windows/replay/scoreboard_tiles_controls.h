#pragma once
// The scoreboard's tile page FORM92: its controls, named once, its typed
// reference and its descriptor for the window dispatch table.
//
// Fourteen tiles, one per game of the loaded day. The enum names tile 1's
// controls; scoreTileControls(k) gives the numbers of tile k.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class ScoreboardTilesControl : int {
    Form = 0,
    Marker = 100,      // the small marker lit on the viewer's game (100 + 5(k - 1))
    VisitorName = 170, // tile k's labels from 170 + 25(k - 1)
    HomeName = 175,
    VisitorRuns = 180,
    HomeRuns = 185,    // tile 1; on tiles 2 to 14 the state comes first
    State = 190,
    Feed = 520,        // the picture button that shows the tile's game (520 + 5(k - 1))
    Canvas = 590,      // the backdrop behind every tile
};

inline constexpr kit::FormRef<ScoreboardTilesControl> kScoreboardTiles{"FORM92"};

// The control numbers of tile k (1 to 14).
struct ScoreTileControls {
    int marker, visitor, home, visitorRuns, homeRuns, state, feed;
};
constexpr ScoreTileControls scoreTileControls(int k)
{
    const int b = 170 + 25 * (k - 1);
    return {100 + 5 * (k - 1), b, b + 5, b + 10, k == 1 ? b + 15 : b + 20, k == 1 ? b + 20 : b + 15,
            520 + 5 * (k - 1)};
}

// Name, design, events and display of FORM92 (displayed in the scoreboard's pager).
WindowRoute scoreboardTilesWindow();
