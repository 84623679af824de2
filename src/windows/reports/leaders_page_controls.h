#pragma once
// The leaders page FORM34: every control, named once, its typed reference
// and its descriptor for the window dispatch table. The five lists lie on
// the kit layers 1 to 5, one per tab; layer 0 holds the qualifier selectors,
// "Restore Defaults" and the tab strip.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class LeadersControl : int {
    Form = 0,
    Offense = 100,         // offense leaders, layer 1
    PoolFilter = 105,      // "ALL|C|1B|2B|3B|SS|OF|OEB", layer 1
    PoolLabel = 110,       // "Pool"
    Starters = 115,        // starting pitchers, layer 2
    Relievers = 120,       // relief pitchers, layer 3
    Catchers = 125,        // catchers, layer 4
    CatcherNote = 130,     // the note on AT/G* under the catchers
    Fielders = 135,        // non-catchers of one position, layer 5
    Position = 140,        // "1B|2B|3B|SS|LF|CF|RF" (gDefPosFilter 94 to 100)
    PositionLabel = 145,   // "Position:"
    PositionBand = 150,    // the band behind the position selector
    MinPA = 155,           // plate appearances per team game
    MinStarterIP = 160,    // starter innings per team game
    MinReliefIP = 165,     // relief innings per team game
    MinDefInn = 170,       // defensive innings per team game
    MinPALabel = 175,      // "Min PA / Gm"
    MinStarterLabel = 180, // "Min. Starter IP / Gm"
    MinReliefLabel = 185,  // "Min. Relief IP / Gm"
    MinDefLabel = 190,     // "Min Def Inn / Gm"
    RestoreDefaults = 195, // "Restore Defaults"
    Tabs = 200,            // the five tabs; tab n shows layer n
};

inline constexpr kit::FormRef<LeadersControl> kLeadersPage{"FORM34"};

// Name, design, events and display of FORM34 (displayed on its own, it opens
// FORM31 on the leaders page, which holds it).
WindowRoute leadersPageWindow();
