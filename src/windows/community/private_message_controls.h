#pragma once
// The controls of the private message window FORM1M, named once, its typed
// reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class PrivateMessageControl : int {
    Message = 100,  // the office's message, at most 1000 characters
    Title = 105,    // "A Private Message from Halcyra Sim Dozidevo"
    DontShow = 110, // "Don't show this message again", ticked when the window opens
    Close = 115,    // closes the window
};

inline constexpr kit::FormRef<PrivateMessageControl> kPrivateMessage{"FORM1M"};

// The window's row of the dispatch table.
WindowRoute privateMessageWindow();
