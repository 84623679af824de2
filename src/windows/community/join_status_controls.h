#pragma once
// The controls of the join status window FORM36A, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class JoinStatusControl : int {
    PollTimer = 3,          // the status poll's timer
    LastMessageCaption = 100,
    StatusCaption = 105,
    Note = 110,
    Status = 115,           // the status word
    LastMessage = 120,
    Dots = 125,             // progress dots
    LeaguePicture = 130,
    SettingUp = 135,        // "Setting up ..."
};

inline constexpr kit::FormRef<JoinStatusControl> kJoinStatus{"FORM36A"};

// The window's row of the dispatch table.
WindowRoute joinStatusWindow();
