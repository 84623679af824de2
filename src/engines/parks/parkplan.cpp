// The plan of a park from its configuration record.
#include "engines/parks/parkplan.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Behind home plate when the record gives no backstop.
constexpr double kUsualBackstop = 60;

} // namespace

double parkFenceDistance(const ParkConfigRecord& park, double deg)
{
    auto dist = [&](int i) {
        const int d = park.distances[static_cast<size_t>(i)];
        if (d > 0)
            return static_cast<double>(d);
        const double x = std::abs(i - 5) / 5.0;
        return 405.0 + (330.0 - 405.0) * x * x;
    };
    const double pos = std::clamp((deg + 45.0) / 9.0, 0.0, 10.0);
    const int i = std::min(9, static_cast<int>(pos));
    const double f = pos - i;
    return dist(i) * (1 - f) + dist(i + 1) * f;
}

ParkPlanPoint parkPlanPoint(double r, double deg)
{
    const double a = deg * kPi / 180.0;
    return {r * std::sin(a), r * std::cos(a)};
}

ParkPlanFrame parkPlanFrame(const ParkConfigRecord& park, int w, int h, int sideMargin, int topMargin,
                            int bottomMargin)
{
    double left = 0, right = 0, top = 0;
    for (int deg = -45; deg <= 45; ++deg) {
        const ParkPlanPoint p = parkPlanPoint(parkFenceDistance(park, deg), deg);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::max(top, p.y);
    }
    const double back = park.backstop > 0 ? park.backstop : kUsualBackstop;
    const double bottom = -back;
    ParkPlanFrame f;
    const double boxW = std::max(1, w - 2 * sideMargin), boxH = std::max(1, h - topMargin - bottomMargin);
    f.scale = std::min(boxW / (right - left), boxH / (top - bottom));
    const double usedW = (right - left) * f.scale, usedH = (top - bottom) * f.scale;
    f.homeX = sideMargin + (boxW - usedW) / 2 - left * f.scale;
    f.homeY = topMargin + (boxH - usedH) / 2 + top * f.scale;
    return f;
}
