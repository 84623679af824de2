#pragma once
// The statistical reports window's pictures, drawn from code: the banner
// under the league header (skn\reports-banner.jpg), the left column's
// sidebar (skn\reports-sidebar.jpg), its exit button (skn\Form31-Exit.bmp)
// and the window's icon (skn\hlxicon4.png).
#include <string>

// Writes the pictures under dir; returns how many.
int generateReportsArtwork(const std::string& dir);
