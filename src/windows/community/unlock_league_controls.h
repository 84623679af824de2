#pragma once
// The controls of the unlock window FORM26, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class UnlockLeagueControl : int {
    Code = 100,        // the unlock code
    CodeCaption = 105,
    Apply = 110,       // APPLY
    Note = 115,
    LockPicture = 120,
};

inline constexpr kit::FormRef<UnlockLeagueControl> kUnlockLeague{"FORM26"};

// The window's row of the dispatch table.
WindowRoute unlockLeagueWindow();
