#pragma once
// Adds every window of the program to the window dispatch table: each
// group's registration in one place. Start-up calls it once, before the
// launcher opens.
void registerAllWindows();
