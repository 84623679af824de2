#pragma once
// The kit's notes for the program's log: what failed or was left out without
// troubling the user (no printer, no sound device, no tray). The program
// hands its log routine over once; until then notes go to standard error.
#include <functional>
#include <string>

namespace kit {

void setKitLog(std::function<void(const std::string& note)> sink);
// Writes one note (any thread).
void kitLog(const std::string& note);

} // namespace kit
