#pragma once
// The controls of the custom league request window FORM30A, named once,
// with its typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class RequestStatusControl : int {
    RequestTimer = 3,       // the request poll's timer
    ProblemPause = 4,       // the pause that keeps a reported problem on screen
    LastMessageCaption = 100,
    StatusCaption = 105,
    Note = 110,
    Status = 115,           // the request's status word
    LastMessage = 120,
    AutomatedNote = 125,
    Dots = 130,             // progress dots
    SidePicture = 135,
};

inline constexpr kit::FormRef<RequestStatusControl> kRequestStatus{"FORM30A"};

// The window's row of the dispatch table.
WindowRoute requestStatusWindow();
