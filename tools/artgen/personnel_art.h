#pragma once
// The override windows' pictures, drawn from code: the dark backdrop of the
// windows (Graphics\darkened.bmp) and their header strips
// (skn\pitching_roster_overrides.png, skn\batting_roster_overrides.png), and the
// team slot designer's roster headings (skn\batting_roster.jpg, skn\pitching_roster.jpg).
#include <string>

// Writes the pictures under dir; returns how many.
int generatePersonnelArtwork(const std::string& dir);
