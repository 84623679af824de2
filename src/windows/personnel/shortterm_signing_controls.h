#pragma once
// The controls of the short-term reserve signing window FORM50, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ShortTermSigningControl : int {
    Apply = 100,
    Cancel = 105,
    Length = 110,   // the offered lengths
    Prompt = 115,   // "Select a short-term contract option:"
    Question = 120, // the question icon
};

inline constexpr kit::FormRef<ShortTermSigningControl> kShortTermSigning{"FORM50"};

// The window's row of the dispatch table.
WindowRoute shortTermSigningWindow();
