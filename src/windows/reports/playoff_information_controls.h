#pragma once
// The playoff information window FORM27: every control, named once, its
// typed reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class PlayoffInformationControl : int {
    Form = 0,
    Exit = 100,   // picture button "new_exit_dep.bmp"
    Text = 105,   // the playoff text, read-only
    Title = 110,  // "Playoff Information" on its band
    Legend = 115, // the standings symbols
};

inline constexpr kit::FormRef<PlayoffInformationControl> kPlayoffInformation{"FORM27"};

// Name, design, events and display of FORM27.
WindowRoute playoffInformationWindow();
