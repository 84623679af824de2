#pragma once
// Adds the custom league windows to the window dispatch table: the league
// designer FORM30 (and the windows that work beside it); start-up calls it once.
void registerCustomLeagueWindows();
