#pragma once
// The pitcher scouting window FORM39P "Scouting Opposing Pitcher": its
// control, named once, its typed reference and its descriptor.
#include <string>

#include "frame/dispatch.h"
#include "kit/formref.h"

enum class PitcherScoutingControl : int {
    Card = 100, // the canvas of the expected starter's card and the other likely pitchers
};

inline constexpr kit::FormRef<PitcherScoutingControl> kPitcherScouting{"FORM39P"};

// Opens the window under the parent on the pitcher reports of the last
// request (opened on its own, it makes the request for the owner's next game).
void FORM39P_Display(const std::string& parentForm);
WindowRoute pitcherScoutingWindow();
