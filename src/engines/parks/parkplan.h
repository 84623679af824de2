#pragma once
// The plan of a park from its configuration record: the fence's distance at
// every angle between the foul lines (the record's eleven distances, the LF
// line at -45 degrees to the RF line at 45, joined straight between them; a
// distance the record lacks takes a usual park's), and the plan's points in
// feet from home plate (x to the right, y towards centre field). The park
// pictures and the engineering plans are drawn from it.
#include "leaguedata/parkconfig.h"

// The fence's distance in feet at deg degrees right of the line to centre
// field (clamped to the foul lines).
double parkFenceDistance(const ParkConfigRecord& park, double deg);

// The angle of distance i (0 the LF line to 10 the RF line) of the record.
inline double parkDistanceAngle(int i) { return -45.0 + 9.0 * i; }

struct ParkPlanPoint {
    double x = 0, y = 0; // feet: right of home plate, towards centre field
};
// The point r feet from home plate at deg degrees right of the line to centre field.
ParkPlanPoint parkPlanPoint(double r, double deg);

// The frame that fits a park's plan into a w x h box with its proportions
// kept: the fence and the backstop inside the box less the margins, centred.
struct ParkPlanFrame {
    double scale = 0;          // pixels a foot
    double homeX = 0, homeY = 0; // home plate in pixels
};
ParkPlanFrame parkPlanFrame(const ParkConfigRecord& park, int w, int h, int sideMargin, int topMargin,
                            int bottomMargin);
// A plan point in pixels of the frame.
inline void parkPlanPixel(const ParkPlanFrame& f, ParkPlanPoint p, double& x, double& y)
{
    x = f.homeX + p.x * f.scale;
    y = f.homeY - p.y * f.scale;
}
