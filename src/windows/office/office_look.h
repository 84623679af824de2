#pragma once
// What the franchise office windows share of their look: the exit picture
// ("new_exit_dep.bmp" of the program's skins, drawn by the program when the
// file is missing) and its pressed look.
#include <string>

// The kit picture of the exit button, loaded once.
std::string officeExitPicture();
// Gives the window's exit picture button its pressed look for the event.
void officeExitPress(const std::string& form, int button, int event);
