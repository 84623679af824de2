#pragma once
// The performance graph: day by day through the last day played (the day
// before today, the day the league sims next), the wins-minus-losses
// differential of a team with every other team of its division, or head to
// head against one rival; smoothed between days, on a scale that fits the
// largest differential, over alternating month bands, with a legend.
// Surface 1264 x 640 units: plot x 58 to 1240, y 112 to 516, .500 at y 314.
#include <vector>

#include "engines/reports/schedule.h"
#include "engines/reports/sketch.h"

inline constexpr int kGraphWidth = 1264, kGraphHeight = 640;

// d(t, j) for teams 1 to the league's and days 0 to lastDay: d(t, 0) = 0;
// a day whose first record reads no game played keeps the day before's
// value, else it is wins - losses of that record.
using GraphTable = std::vector<std::vector<int>>;
GraphTable performanceGraphTable(const LeagueData& d, int lastDay);
// The last day of the graph: the day before today (the last day played)
// held between 1 and 183.
int performanceGraphLastDay(int today);

// The teams of the division of the team shown (first, last; last < first
// when none): four or two divisions of the league structure.
struct GraphRange {
    int first = 1, last = 0;
    bool empty() const { return last < first; }
};
GraphRange performanceGraphDivision(const LeagueData& d, int team);
// A division team's colour by its position (1 from the range's first).
int performanceGraphColour(int position);

// The vertical scale for the largest absolute differential, and its grid step.
struct GraphScale {
    int scale = 20, step = 10;
};
GraphScale performanceGraphScale(int largest);

// The value drawn at u (0 to 1) between P1 and P2, P0 before and P3 after:
// the smoothing curve, held between the smallest and largest of the four.
float performanceGraphSmooth(float p0, float p1, float p2, float p3, float u);

// One curve's points from (58, 314) through every quarter day to the last.
struct GraphPoint {
    int x = 0, y = 0;
};
std::vector<GraphPoint> performanceGraphCurve(const std::vector<int>& values, int lastDay, int scale);

// The whole graph of team `team` (rival 0: its division; else head to head).
struct PerformanceGraph {
    int lastDay = 1;
    GraphScale scale;
    GraphRange division;
    std::vector<int> plotted; // the teams drawn, in drawing order
    Sketch sketch;
};
PerformanceGraph performanceGraphSketch(const LeagueData& d, int team, int rival, int today);
