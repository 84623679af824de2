#pragma once
// The replay archives window FORM93: its controls, named once, its typed
// reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class ReplayArchivesControl : int {
    Form = 0,
    Done = 100,
    Games = 105,       // the games of the archive in view (owner-drawn items, left-aligned)
    GamesHeading = 110,
    Previous = 115,    // "<<": the owner's previous game
    Next = 120,        // ">>": the owner's next game
    Archives = 125,    // the league's replay archives (owner-drawn items, centred)
    ArchivesHeading = 130,
};

inline constexpr kit::FormRef<ReplayArchivesControl> kReplayArchivesWindow{"FORM93"};

// Name, design, events and display of FORM93.
WindowRoute replayArchivesWindow();
