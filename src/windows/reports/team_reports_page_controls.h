#pragma once
// The team reports page FORM32: every control, named once, its typed
// reference and its descriptor for the window dispatch table. The six lists
// lie on the kit layers 1 to 6, one per tab; layer 0 holds the tab strip.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class TeamReportsControl : int {
    Form = 0,
    OffenseA = 100,    // list 1, layer 1
    OffenseB = 105,    // list 2, layer 2
    PitchingA = 110,   // list 3, layer 3
    PitchingB = 115,   // list 4, layer 4
    Defense = 120,     // list 5, layer 5
    Diagnostics = 125, // list 6, layer 6
    Tabs = 130,        // the six tabs; tab n shows layer n
};

inline constexpr kit::FormRef<TeamReportsControl> kTeamReports{"FORM32"};

// Name, design, events and display of FORM32 (displayed on its own, it opens
// FORM31 on the team page, which holds it).
WindowRoute teamReportsPageWindow();
