#pragma once
// The batting overrides window's header strip (skn\batting_roster_overrides.png),
// drawn from code.
#include <string>

// Writes the picture into dir's skn\ folder; returns how many (0 or 1).
int generateBattingOverridesArtwork(const std::string& dir);
