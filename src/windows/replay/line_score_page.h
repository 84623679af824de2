#pragma once
// The line score page FORM10: the top of the box score viewer, a page in its
// pager. One canvas shows the skin's line score picture, the game's line
// score grid (two rows of runs by inning, then R, H and E, arranged by the
// grid model of engines/replay/linescore.h) and the game's information line
// in capitals. A fresh page shows the grid as designed. The canvas is
// painted on a worker (ui/canvas_paintings.h) and shows each painting when it
// arrives.
#include <string>

#include "engines/replay/linescore.h"
#include "windows/replay/line_score_page_controls.h"

void FORM10_Display(const std::string& parentForm, int pager);

// Applies the two line texts ("innings|R-H-E") and the club names to the
// page's grid, with the information line printed under it (shown in upper
// case), and repaints the page once.
void boxlineScore(const std::string& visitorLine, const std::string& homeLine, const std::string& visitorName,
                  const std::string& homeName, const std::string& caption);
// Sizes the page and its canvas to the pager that holds it and repaints it.
void lineScorePageFit();
// The page's grid as it stands.
const LineScoreGrid& lineScorePageGrid();
