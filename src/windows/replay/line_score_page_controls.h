#pragma once
// The line score page FORM10: its controls, named once, its typed reference
// and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class LineScorePageControl : int {
    Canvas = 545, // the skin picture, the line score grid and the information line
};

inline constexpr kit::FormRef<LineScorePageControl> kLineScorePage{"FORM10"};

// Name, design, events and display of FORM10 (displayed in the box score viewer's pager).
WindowRoute lineScorePageWindow();
