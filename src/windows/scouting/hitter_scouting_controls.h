#pragma once
// The hitter scouting window FORM39B "Scouting Opposing Hitters": its
// controls, named once, its typed reference and its descriptor.
#include <string>

#include "frame/dispatch.h"
#include "kit/formref.h"

enum class HitterScoutingControl : int {
    Hitters = 100, // owner-drawn combo of the hitters likely to face
    Caption = 105, // "Hitters Likely to Face"
    Card = 110, // the canvas of the chosen hitter's card
};

inline constexpr kit::FormRef<HitterScoutingControl> kHitterScouting{"FORM39B"};

// Opens the window under the parent on the hitter reports of the last
// request (opened on its own, it makes the request for the owner's next game).
void FORM39B_Display(const std::string& parentForm);
WindowRoute hitterScoutingWindow();
