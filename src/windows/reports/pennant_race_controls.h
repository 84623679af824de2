#pragma once
// The pennant race window FORM35: every control, named once, its typed
// reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class PennantRaceControl : int {
    Form = 0,
    Exit = 100,     // picture button "new_exit_dep.bmp"
    Race = 105,     // the race: mark and text columns of each conference
    PrevDay = 110,  // "<<"
    NextDay = 115,  // ">>"
    DayLabel = 120, // the day's date
    Title = 125,    // "Pennant Race" on its band
    Day = 130,      // track bar: the day, 1 to 183
};

inline constexpr kit::FormRef<PennantRaceControl> kPennantRace{"FORM35"};

// Name, design, events and display of FORM35.
WindowRoute pennantRaceWindow();
