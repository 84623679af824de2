#pragma once
// The ballpark operations window's pictures, drawn from code: the banner
// over its tabs (skn\banner_ballparks.png) and the park museum's two title
// pictures, a map of the old grounds (xgr\Park_Museum_Map.jpg) and the
// museum's hall of arches (xgr\Park_Museum.jpg).
#include <string>

// Writes the pictures under dir; returns how many.
int generateBallparkArtwork(const std::string& dir);
