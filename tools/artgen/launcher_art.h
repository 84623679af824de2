#pragma once
// The launcher's own pictures, drawn from code: the header strip, the
// welcome picture of the banner area and the picture buttons of the left
// column. They are committed under assets/launcher/ and made again with
// generateLauncherArtwork.
#include <string>

// Writes every launcher picture into dir (PNG files); returns how many.
int generateLauncherArtwork(const std::string& dir);
