#pragma once
// Adds the custom league windows to the window dispatch table; start-up
// calls it once.
void registerCustomLeagueWindows();
