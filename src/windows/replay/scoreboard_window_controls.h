#pragma once
// The scoreboard FORM94: its controls, named once, its typed reference and
// its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class ScoreboardWindowControl : int {
    Form = 0,
    Title = 115,    // the game day's date over "Scoreboard"
    Pager = 125,    // holds the tile page FORM92, taller than the pager
    OpenWith = 135, // "Always open Scoreboard|with Replay Viewer"
};

inline constexpr kit::FormRef<ScoreboardWindowControl> kScoreboardWindow{"FORM94"};

// Name, design, events and display of FORM94.
WindowRoute scoreboardWindow();
