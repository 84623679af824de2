#pragma once
// The performance graph window FORM3 ("Performance Graph"), opened by the
// schedule page's "Graphs" button: day by day through today, the
// wins-minus-losses differential of the team the schedule page shows
// (gStatsTeam) with every other team of its division, or head to head with
// the rival chosen in the window's selector. It reads the team when it opens
// and does not follow the schedule page afterwards. The graph's rules are
// engines/reports/schedule_performance.h.
#include <string>

#include "windows/reports/performance_graph_controls.h"

// The comparison chosen: 0 the whole division, else the rival team; 0
// whenever the window opens.
extern int gGraphRival;

void FORM3_Display(const std::string& parent);
// Draws the graph (value -1, as every caller passes).
void performanceGraphDraw(int value);
