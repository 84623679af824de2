#pragma once
// The controls of the draft result viewer FORM54, named once, with its typed
// reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class DraftResultsControl : int {
    Exit = 100,     // closes the window
    Outcome = 105,  // list view "Draft Pick and Outcome": the shown file, one row a line
    Files = 110,    // combo of the archived result files, newest first
    FileCaption = 115,
    Title = 120,    // "Draft Results"
    FileTitle = 125, // the first line of the shown file
};

inline constexpr kit::FormRef<DraftResultsControl> kDraftResults{"FORM54"};

// The window's row of the dispatch table.
WindowRoute draftResultsWindow();
