#pragma once
// The controls of the challenge mode window FORM30C, named once, with its
// typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class ChallengeInfoControl : int {
    Explanation = 100, // the explanation text
    Title = 105,
    Icon = 110,
    Footer = 115,
};

inline constexpr kit::FormRef<ChallengeInfoControl> kChallengeInfo{"FORM30C"};

// The window's row of the dispatch table.
WindowRoute challengeInfoWindow();
