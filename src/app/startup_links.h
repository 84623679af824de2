#pragma once
// Joins start-up to the layers above the frame: the league arrays, the
// rivalry groups, the installed leagues, the player index and pool index, the
// font query of the league listing, the diagnostics log's error count on the
// main window, and the launcher. Call once before the kit starts.
void installStartupLinks();
