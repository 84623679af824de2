#pragma once
// The performance graph window FORM3: its controls, its typed reference and
// its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class PerformanceGraphControl : int {
    Form = 0,
    Rival = 100,   // "Show Entire Division" and the league's teams
    Exit = 105,    // picture button "new_exit_dep.bmp"
    Graph = 110,   // the graph canvas
    Caption = 115, // "Season Performance Graph", owner-drawn
};

inline constexpr kit::FormRef<PerformanceGraphControl> kPerformanceGraph{"FORM3"};

// Name, design, events and display of FORM3.
WindowRoute performanceGraphWindow();
