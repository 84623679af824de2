#pragma once
// The season progress strip under the calendar: the team's games above or
// below .500 after each day from the first day to today, on a surface of
// 826 x 100 units, in a band from +40 (y 6) to -40 (y 74) games around the
// .500 line (y 40), with month separators, month labels and a marker with
// the current figure at the line's end.
#include <vector>

#include "engines/reports/schedule.h"
#include "engines/reports/sketch.h"

inline constexpr int kProgressWidth = 826, kProgressHeight = 100;
inline constexpr int kProgressTop = 6, kProgressBottom = 74, kProgressMiddle = 40;
inline constexpr int kProgressLineColour = 25;

// d(0) = 0 and d(n) the W results less the L results of days 1 to n, for n
// up to lastDay (each day's games: two when its entry holds "(2)").
std::vector<int> seasonProgressSeries(const LeagueData& d, int team, int lastDay);
// The x of a day (also a fractional one) and the y of a differential.
int seasonProgressX(float day);
int seasonProgressY(int differential);

// One segment of the line clipped to the band: not drawn when both ends lie
// above its top or both below its bottom; an end beyond either edge moves
// along the segment to it (the start first, then the end).
struct ProgressSegment {
    bool drawn = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
ProgressSegment seasonProgressSegment(float x1, float y1, float x2, float y2);

// The strip of the team through today (held to 0..183; 0 draws the frame
// only). Nothing is drawn for a value below 0.
struct SeasonProgress {
    bool drawn = false;
    std::vector<int> series;
    Sketch sketch;
};
SeasonProgress seasonProgressDraw(const LeagueData& d, int team, int today, int value = 0);
