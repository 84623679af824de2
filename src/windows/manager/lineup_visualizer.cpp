// The lineup visualizer FORM15: the field diagram with the planned fielders,
// rebuilt from the league arrays on every plan the lineup planner posts.
#include "windows/manager/lineup_visualizer.h"

#include <algorithm>
#include <cmath>

#include "engines/rules/lineupview.h"
#include "engines/rules/upcoming.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "windows/manager/lineup_visualizer_controls.h"
#include "windows/manager/manager_tab_lineups_controls.h"

namespace lineup_visualizer_cpp {
namespace {

using V = LineupVisualizerControl;

constexpr int kLabelFont = 65; // Segoe UI 9

struct Place {
    V control;
    const char* text;
    double column, row, width, height;
};

constexpr Place kFielders[] = {
    {V::Pitcher, "P", 17.5, 16.6875, 17.875, 0.9375},    {V::Catcher, "C", 16.625, 21.8125, 19.125, 0.9375},
    {V::FirstBase, "1B", 34.75, 14.875, 17.875, 0.9375}, {V::SecondBase, "2B", 32, 12.5625, 18.125, 0.9375},
    {V::ThirdBase, "3B", 2.125, 14.6875, 17.25, 0.9375}, {V::Shortstop, "SS", 2.875, 12.5625, 17.375, 0.9375},
    {V::LeftField, "LF", 4, 8.0625, 19.125, 0.9375},     {V::CentreField, "CF", 16.75, 5, 19.125, 0.9375},
    {V::RightField, "RF", 29.125, 8.0625, 19.125, 0.9375},
};

// The field picture (skn\field-diagram.bmp, shown unscaled by the picture
// control) in its own pixels: where the foul lines meet behind home plate,
// and the circle of the outfield grass inside the warning track.
constexpr double kFieldLeft = 0.5, kFieldTop = 1.0625; // the picture control's place
constexpr double kPlateX = 206, kPlateY = 337;
constexpr double kGrassX = 206, kGrassY = 286, kGrassRadius = 226;
// Behind home plate, between the date and plan texts and the buttons.
constexpr double kBehindLeft = 152, kBehindRight = 348;

// Where a fielder's label stands on the picture: the middle of its text, the
// top of its first line, the side of the line to centre field it keeps to
// (-1 left, 1 right, 0 across it) and the lines it may take before it would
// meet the label below it. Each keeps to its own stretch of the field, so
// that no two meet.
struct Spot {
    double x, top;
    int side, lines;
};
constexpr Spot kSpots[10] = {
    {0, 0, 0, 0},      {206, 240, 0, 2},  {206, 358, 0, 1}, // -, P, C
    {262, 194, 1, 3},  {262, 158, 1, 2},  {150, 194, -1, 3}, // 1B, 2B, 3B
    {150, 158, -1, 2}, {118, 122, -1, 2}, {206, 78, 0, 2},   // SS, LF, CF
    {294, 122, 1, 2},                                        // RF
};
constexpr double kLabelPadding = 6;
// What a label on one side of the line to centre field keeps from it: the
// two labels across it at one height (third and first base, short and
// second) stand apart as two, never read as one line.
constexpr double kCentreGap = 10;

// The stretch of the picture a label may take between top and bottom: inside
// the foul lines and the outfield grass, on its side of the line to centre
// field; behind home plate for the catcher.
void labelRoom(int position, double top, double bottom, double& left, double& right)
{
    if (position == 2) {
        left = kBehindLeft;
        right = kBehindRight;
        return;
    }
    const auto grass = [](double y) {
        const double dy = kGrassY - y;
        return dy >= kGrassRadius ? 0.0 : std::sqrt(kGrassRadius * kGrassRadius - dy * dy);
    };
    const double half = std::min({kPlateY - bottom, grass(top), grass(bottom)});
    left = kPlateX - half;
    right = kPlateX + half;
    const int side = kSpots[position].side;
    if (side < 0)
        right = kPlateX - kCentreGap;
    else if (side > 0)
        left = kPlateX + kCentreGap;
}

// The lines a text takes broken at its blanks into lines of a width (a word
// wider than the width takes a line of its own).
int wrappedLines(const std::string& text, double width)
{
    int lines = 0;
    std::string line;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t blank = std::min(text.find(' ', from), text.size());
        const std::string word = text.substr(from, blank - from);
        const std::string longer = line.empty() ? word : line + " " + word;
        int tw = 0, th = 0;
        kit::textSize(longer, kLabelFont, tw, th);
        if (!line.empty() && tw > width) {
            ++lines;
            line = word;
        } else {
            line = longer;
        }
        from = blank + 1;
    }
    return lines + 1;
}

// Each fielder's label as wide as its text, at its spot, moved into its
// stretch; a text wider than the stretch takes more lines of it.
void placeFielderLabels()
{
    for (int position = 1; position <= 9; ++position) {
        const V c = fielderControl(position);
        const std::string text = kLineupVisualizer.text(c);
        int tw = 0, th = 0;
        kit::textSize(text, kLabelFont, tw, th);
        const double lineHeight = std::max(th, 15);
        const Spot& spot = kSpots[position];
        double width = tw + kLabelPadding, height = lineHeight, left = 0, right = 0;
        labelRoom(position, spot.top, spot.top + height, left, right);
        for (int lines = 2; width > right - left && lines <= spot.lines; ++lines) {
            height = lines * lineHeight;
            labelRoom(position, spot.top, spot.top + height, left, right);
            if (wrappedLines(text, right - left - kLabelPadding) <= lines || lines == spot.lines)
                width = right - left;
        }
        width = std::min(width, right - left);
        const double x = std::clamp(spot.x - width / 2, left, right - width);
        kLineupVisualizer.place(c, kFieldLeft + x / kit::kPixelsPerColumn, kFieldTop + spot.top / kit::kPixelsPerRow,
                                width / kit::kPixelsPerColumn, height / kit::kPixelsPerRow);
    }
}

// The designated hitter's label: on the line above the catcher's, behind
// home plate (the catcher's stretch of the picture), as wide as its text.
constexpr double kDesignatedHitterTop = kSpots[2].top - 17;

void placeDesignatedHitter()
{
    const std::string text = kLineupVisualizer.text(V::DesignatedHitter);
    kLineupVisualizer.show(V::DesignatedHitter, !text.empty());
    if (text.empty())
        return;
    int tw = 0, th = 0;
    kit::textSize(text, kLabelFont, tw, th);
    const double height = std::max(th, 15);
    const double width = std::min(tw + kLabelPadding, kBehindRight - kBehindLeft);
    const double x = std::clamp(kPlateX - width / 2, kBehindLeft, kBehindRight - width);
    kLineupVisualizer.place(V::DesignatedHitter, kFieldLeft + x / kit::kPixelsPerColumn,
                            kFieldTop + kDesignatedHitterTop / kit::kPixelsPerRow, width / kit::kPixelsPerColumn,
                            height / kit::kPixelsPerRow);
}

constexpr V kButtons[5] = {V::Form, V::Home, V::Road, V::VersusLeft, V::VersusRight};
// A plan button in use stands on the window's blue; one the plan shown puts
// out of use on a grey face: the kit keeps a disabled button's text
// readable, so the face is what tells the two apart.
constexpr int kLiveFace = 1, kIdleFace = 28, kButtonInk = 15;

void design()
{
    using K = kit::ControlKind;
    const LineupVisualizerControl field = V::Field;
    kLineupVisualizer.create(field, K::Picture, "", 0.5, 1.0625, 51.5, 23.5625);
    kLineupVisualizer.call(kit::setPicture, field, loadPictureFile(nb_prog_loc + "skn\\field-diagram.bmp", 0, 0, true));
    for (const Place& p : kFielders) {
        kLineupVisualizer.create(p.control, K::Label, p.text, p.column, p.row, p.width, p.height, 0, "C");
        kLineupVisualizer.setFont(p.control, kLabelFont);
        // light on the dark field: the picture shows around the text
        kLineupVisualizer.setColors(p.control, 15, -1);
    }
    kLineupVisualizer.create(V::DesignatedHitter, K::Label, "", 19, 22.5, 24, 0.9375, 0, "C");
    kLineupVisualizer.setFont(V::DesignatedHitter, kLabelFont);
    kLineupVisualizer.setColors(V::DesignatedHitter, 15, -1);
    kLineupVisualizer.show(V::DesignatedHitter, false);
    const Place labels[] = {
        {V::HomeRunFactorLeft, "HRF-LF", 3.5, 3.5625, 5.375, 1},
        {V::HomeRunFactorRight, "HRF-RF", 43.75, 3.5625, 5.375, 1},
        {V::DateTitle, "Lineup Date", 0.5, 18.3125, 12, 1.125},
        {V::PlanTitle, "Currently Selected Plan", 0.5, 21.5, 18, 1.125},
    };
    for (const Place& p : labels) {
        kLineupVisualizer.create(p.control, K::Label, p.text, p.column, p.row, p.width, p.height);
        kLineupVisualizer.setFont(p.control, kLabelFont);
        kLineupVisualizer.setColors(p.control, 15, -1);
    }
    kLineupVisualizer.create(V::Date, K::TextBox, "", 0.5, 19.25, 8.5, 1);
    kLineupVisualizer.create(V::Plan, K::TextBox, "", 0.625, 22.75, 8.375, 1);
    for (V t : {V::Date, V::Plan}) {
        kLineupVisualizer.call(kit::setReadOnly, t, true);
        kLineupVisualizer.setFont(t, kLabelFont);
        kLineupVisualizer.setColors(t, 0, 15);
    }
    const Place buttons[] = {
        {V::Home, "Home", 44, 18.375, 7.25, 1.25},
        {V::Road, "Road", 44, 19.75, 7.25, 1.25},
        {V::VersusLeft, "LHP", 44, 21.125, 7.25, 1.25},
        {V::VersusRight, "RHP", 44, 22.5, 7.25, 1.25},
    };
    for (const Place& p : buttons) {
        kLineupVisualizer.create(p.control, K::Button, p.text, p.column, p.row, p.width, p.height);
        kLineupVisualizer.setFont(p.control, 4);
    }
}

void refresh(int plan)
{
    const LeagueData& d = gLeague;
    const int day = gLineupPlanDay;
    const std::string date =
        day >= gGameCheckList.lbound() && day <= gGameCheckList.ubound() ? fieldOfText(gGameCheckList.get(day), 1, ',') : "";
    // the planner's expected opposing starter
    const std::string starter = kLineupPlanner.exists(LineupControl::OpposingStarter)
                                    ? kLineupPlanner.text(LineupControl::OpposingStarter)
                                    : std::string();
    const LineupView v = lineupViewOf(d, plan, day, date, starter);
    for (int p = 1; p <= 9; ++p)
        kLineupVisualizer.setText(fielderControl(p), v.fielder[static_cast<size_t>(p)]);
    kLineupVisualizer.setText(V::DesignatedHitter, v.designatedHitter);
    kLineupVisualizer.setText(V::Date, v.date);
    kLineupVisualizer.setText(V::HomeRunFactorLeft, "");
    kLineupVisualizer.setText(V::HomeRunFactorRight, "");
    for (int b = 1; b <= 4; ++b) {
        const bool live = v.button[static_cast<size_t>(b)];
        kLineupVisualizer.enable(kButtons[b], live);
        kLineupVisualizer.setColors(kButtons[b], kButtonInk, live ? kLiveFace : kIdleFace);
    }
    placeFielderLabels();
    placeDesignatedHitter();
    if (v.planChanged)
        kLineupVisualizer.setText(V::Plan, v.plan);
    if (v.focus >= 1 && v.focus <= 4)
        kit::setFocus(kLineupVisualizer.name(), kLineupVisualizer.id(kButtons[v.focus]));
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cancel;
    switch (static_cast<V>(cid)) {
    case V::Home:
    case V::Road:
    case V::VersusLeft:
    case V::VersusRight:
        if (cmsg == kit::EvClick)
            kLineupVisualizer.post(V::Form, kit::EvPosted, (cid - 155) / 5);
        return;
    case V::Date:
    case V::Plan:
    case V::DesignatedHitter:
        return;
    default:
        if (cmsg == kit::EvPosted)
            refresh(cval);
        return;
    }
}

} // namespace
} // namespace lineup_visualizer_cpp

void FORM15_Display(const std::string& parent)
{
    if (kit::formExists(kLineupVisualizer.name())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(kLineupVisualizer.name(), true);
        kit::formBringForward(kLineupVisualizer.name());
        return;
    }
    // sized to hold the field picture and the first base label whole
    kit::formCreate(kLineupVisualizer.name(), "Lineup Visualizer", 0, 0, 53, 24.75, "=R", parent);
    kit::setColors(kLineupVisualizer.name(), 0, -1, 1);
    postLineupPlan(visualizerOpeningPlan(gLeague, gLineupPlanDay));
}

void postLineupPlan(int plan)
{
    using namespace lineup_visualizer_cpp;
    if (kit::formExists(kLineupVisualizer.name()))
        kLineupVisualizer.post(V::Form, kit::EvPosted, plan);
}

WindowRoute lineupVisualizerWindow()
{
    using namespace lineup_visualizer_cpp;
    return {kLineupVisualizer.name(), design, events, FORM15_Display};
}
