#pragma once
// The windows that must close before a result import replaces the league's
// files: a window whose closing writes a league file (the team file, the
// draft card) registers its closer at start-up; the result getter runs every
// closer on the GUI thread and waits for them before it takes the packet, so
// what the owner changed is written before the import reads and replaces it.
#include <functional>
#include <string>
#include <vector>

// Adds a closer (it closes one window when that window is open). The name
// says which window; a second closer of the same name replaces the first.
void addCloseBeforeImport(const std::string& window, std::function<void()> close);
// The names of the windows that have a closer, in the order they were added.
std::vector<std::string> closeBeforeImportWindows();
// Runs every closer on the GUI thread (runOnGuiThread) and returns once they ran.
void closeWindowsBeforeImport();
