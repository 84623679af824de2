#pragma once
// The draft picks window FORM52 ("Draft Picks"): for one of the next three
// drafts and one of the first four rounds, the pick order with the original
// and the current holder of each pick and the owner's own picks. It only
// reads the league arrays.
#include <string>

// Opens the window; parent is the caller's window ("FORM4" from the draft
// planner, the trade negotiator's name from there).
void FORM52_Display(const std::string& parent);
