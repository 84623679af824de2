// The engineering plan of a park.
#include "ui/parkplan.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engines/parks/parkplan.h"
#include "platform/strings.h"

namespace {

constexpr kit::Colour kPlanGround = kit::rgb(16, 42, 74);
constexpr kit::Colour kPlanGrid = kit::rgb(28, 58, 96);
constexpr kit::Colour kPlanInk = kit::rgb(214, 228, 244);
constexpr kit::Colour kPlanWall = kit::rgb(255, 206, 112);
constexpr int kPlanGridStep = 24;

struct PlanPen {
    kit::Surface& s;
    const ParkPlanFrame& f;
    void line(ParkPlanPoint a, ParkPlanPoint b, kit::Colour c, int width) const
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        parkPlanPixel(f, a, x1, y1);
        parkPlanPixel(f, b, x2, y2);
        s.line(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)),
               static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)), c, width);
    }
    // An arc r feet around a centre, from one angle to another, in steps of a degree.
    void arc(ParkPlanPoint centre, double r, int from, int to, kit::Colour c) const
    {
        for (int deg = from; deg < to; ++deg) {
            const ParkPlanPoint a = parkPlanPoint(r, deg), b = parkPlanPoint(r, deg + 1);
            line({centre.x + a.x, centre.y + a.y}, {centre.x + b.x, centre.y + b.y}, c, 1);
        }
    }
    // A text centred on a plan point, its box as large as the text.
    void label(ParkPlanPoint at, const std::string& text, kit::Colour c, int font) const
    {
        int tw = 0, th = 0;
        s.textSize(text, font, tw, th);
        double x = 0, y = 0;
        parkPlanPixel(f, at, x, y);
        const int left = static_cast<int>(std::lround(x)) - tw / 2 - 2, top = static_cast<int>(std::lround(y)) - th / 2;
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.fill(left, top, left + tw + 4, top + th, kPlanGround);
        s.text(left, top, left + tw + 4, top + th, text, c, font, box);
    }
};

std::string planFeet(int value) { return std::to_string(value) + "'"; }

} // namespace

void paintParkPlan(kit::Surface& s, int w, int h, const ParkConfigRecord& park, int font)
{
    s.fill(0, 0, w, h, kPlanGround);
    for (int x = kPlanGridStep; x < w; x += kPlanGridStep)
        s.line(x, 0, x, h - 1, kPlanGrid);
    for (int y = kPlanGridStep; y < h; y += kPlanGridStep)
        s.line(0, y, w - 1, y, kPlanGrid);
    int tw = 0, th = 0;
    s.textSize("0000'", font, tw, th);
    if (w < 4 * tw || h < 6 * th)
        return; // no room for a plan
    // the title over the plan, the labels around it
    std::string title = trimBlanks(park.parkName);
    if (park.year > 0)
        title += (title.empty() ? "" : " ") + std::to_string(park.year);
    kit::TextBox titleBox;
    titleBox.align = kit::Align::Centre;
    titleBox.ellipsis = true;
    s.text(4, 4, w - 4, 4 + th, title, kPlanInk, font, titleBox);
    int wallWidth = 0, wallHeight = 0;
    s.textSize("00' wall", font, wallWidth, wallHeight);
    const ParkPlanFrame f = parkPlanFrame(park, w, h, wallWidth / 2 + th + 6, 3 * th + 8, 2 * th + 4);
    const PlanPen pen{s, f};
    // the fence, a degree at a time, and the foul lines out to it
    for (int deg = -45; deg < 45; ++deg)
        pen.line(parkPlanPoint(parkFenceDistance(park, deg), deg),
                 parkPlanPoint(parkFenceDistance(park, deg + 1), deg + 1), kPlanInk, 2);
    for (int deg : {-45, 45})
        pen.line({0, 0}, parkPlanPoint(parkFenceDistance(park, deg), deg), kPlanInk, 1);
    // the infield's grass line, the diamond, its bases and the mound
    pen.arc({0, 0}, 155, -45, 45, kPlanInk);
    const ParkPlanPoint first = parkPlanPoint(90, 45), second = parkPlanPoint(127.28, 0),
                        third = parkPlanPoint(90, -45);
    pen.line({0, 0}, first, kPlanInk, 1);
    pen.line(first, second, kPlanInk, 1);
    pen.line(second, third, kPlanInk, 1);
    pen.line(third, {0, 0}, kPlanInk, 1);
    pen.arc({0, 60.5}, 9, 0, 360, kPlanInk);
    // the backstop: an arc behind home plate
    const int backstop = park.backstop > 0 ? park.backstop : 0;
    if (backstop > 0) {
        pen.arc({0, 0}, backstop, 135, 225, kPlanInk);
        pen.label({0, -backstop / 2.0}, planFeet(backstop), kPlanInk, font);
    }
    // the distances inside the fence: all eleven where there is room between them
    const double stepPixels = parkFenceDistance(park, 0) * f.scale * (9.0 * 3.14159265358979 / 180.0);
    const bool all = stepPixels > 2.2 * tw;
    const double inward = (th * 1.2) / f.scale;
    for (int i = 0; i <= 10; ++i) {
        const bool primary = std::find(std::begin(parkconfig::kPrimaryDistance), std::end(parkconfig::kPrimaryDistance),
                                       i) != std::end(parkconfig::kPrimaryDistance);
        const int d = park.distances[static_cast<size_t>(i)];
        if (d <= 0 || (!all && !primary))
            continue;
        // the foul lines' distances sit a little inside the lines
        const double deg = parkDistanceAngle(i) * (i == 0 || i == 10 ? 0.9 : 1.0);
        pen.label(parkPlanPoint(parkFenceDistance(park, deg) - inward, deg), planFeet(d), kPlanInk, font);
    }
    // the walls' heights outside the fence (LF, LC, CF, RC, RF)
    const double outward = (th * 1.1) / f.scale;
    for (int j = 0; j < 5; ++j) {
        const int height = park.fenceHeights[static_cast<size_t>(j)];
        if (height <= 0)
            continue;
        const double deg = parkDistanceAngle(parkconfig::kPrimaryDistance[j]);
        pen.label(parkPlanPoint(parkFenceDistance(park, deg) + outward, deg), planFeet(height) + " wall", kPlanWall, font);
    }
}
