#pragma once
// Adds the custom league windows (the team slot designer FORM30B) to the
// window dispatch table; start-up calls it once.
void registerCustomLeagueWindows();
