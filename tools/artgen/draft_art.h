#pragma once
// The draft planner's picture buttons (picks, erase card, stop, print,
// archive, erase tags, tips), drawn from code: 32 x 32 bitmaps under skn\.
#include <string>

// Writes the buttons into dir's skn\ folder; returns how many.
int generateDraftButtons(const std::string& dir);
