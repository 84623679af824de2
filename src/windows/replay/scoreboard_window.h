#pragma once
// The scoreboard FORM94 ("Scoreboard"): a small, tall window beside the replay
// viewer. Its title shows the date of the replayed game day, its pager the
// tile page FORM92 with a tile per game of that day, and a check box decides
// whether it opens together with the viewer. It keeps its size, place and
// the check box under [DISSCOREBOARD], [DISSCOREBOARDLOC] and
// [DISSCOREBOARDAUTO] of the program-wide settings.
#include <string>

#include "engines/replay/scoreboard.h"
#include "windows/replay/scoreboard_window_controls.h"

// The size a stored text gives: the width is the number at the start of the
// text before the first "x" (at least 25), the height the number after it
// (below 42 it becomes 45).
struct ScoreboardSize {
    double width = 0, height = 0;
};
ScoreboardSize scoreboardSize(const std::string& text);

// The place a stored text gives: the column before the first ",", the row
// after it, a negative value 0; a column of 0 centres the window.
struct ScoreboardPlace {
    double column = 0, row = 0;
    bool centred() const { return column == 0; }
};
ScoreboardPlace scoreboardPlace(const std::string& text);

void FORM94_Display(const std::string& parent);

// A fill shown: the tiles of the page and the title; nothing while the
// scoreboard is closed.
void scoreboardShow(const Scoreboard& board);
