#pragma once
// The program's own pictures (skins, buttons, medals, status lights, park
// pictures, sample logos), drawn from code so that the committed files under
// assets/ can be made again: `hlxctl artgen DIR`.
#include <string>

// Writes every picture under dir (skn\, xgr\, log\ subfolders); returns how many.
// The park pictures of xgr\ are drawn from the park configuration records of
// parkConfigFile ("dat\hlxparkconfig.db" of a data folder), by default from
// those of the generated data folder the tests use.
int generateArtwork(const std::string& dir, const std::string& parkConfigFile = {});
