#pragma once
// The sending box FORM1S: its controls, named once, its typed reference and
// its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class SendingBoxControl : int {
    Text = 100,        // what the close waits for, and what "Close anyway" keeps
    CloseAnyway = 105, // shown once the wait has lasted one of the link's time-outs
};

inline constexpr kit::FormRef<SendingBoxControl> kSendingBox{"FORM1S"};

// Name, design, events and display of FORM1S.
WindowRoute sendingBoxWindow();
