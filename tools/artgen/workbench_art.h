#pragma once
// The player workbench's pictures, drawn from code: its window icon
// (skn\hlxicon5.png), the trend icons of its ranks (skn\trend_higher.png,
// trend_lower.png, trend_stasis.png, 22 x 22), the window's backdrop
// (skn\workbench_backdrop.png) and its nine picture buttons
// (Graphics\button_db_exit.bmp ... button_hlxseasons.bmp).
#include <string>

// Writes the pictures under dir; returns how many.
int generateWorkbenchArtwork(const std::string& dir);
