#pragma once
// The small pictures of the override windows, drawn by the program: "$LINK"
// (the player workbench link), "$REPORTGO" (the statistical reports link)
// and "$STORYBOARD" (the strip above the biography).
#include <string>

// The kit picture of the name, made once and kept for the program's life
// ("" for an unknown name).
std::string personnelPicture(const std::string& name);
