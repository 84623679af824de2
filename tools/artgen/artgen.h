#pragma once
// The program's own pictures (skins, buttons, medals, status lights, park
// pictures, sample logos), drawn from code so that the committed files under
// assets/ can be made again: `hlxctl artgen DIR`.
#include <string>

// Writes every picture under dir (skn\, xgr\, log\ subfolders); returns how many.
int generateArtwork(const std::string& dir);
