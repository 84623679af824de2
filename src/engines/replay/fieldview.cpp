// The field view's calibration, label placing and panel texts.
#include "engines/replay/fieldview.h"

#include "engines/replay/gamelists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engines/replay/gamelists.h"
#include "engines/replay/replayrows.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr size_t kCalibrationFileMax = 259;
constexpr size_t kFieldLabelMax = 63;

// The calibration keys of the x and y of each point, in FieldPoint order.
constexpr const char* kPointKeys[kFieldPointCount] = {"home",     "first",     "second",        "third",
                                                      "mound",    "catcherlabel", "secondfielder", "shortstop",
                                                      "lfref",    "cfref",     "rfref"};

int roundedPixels(float v)
{
    return static_cast<int>(std::nearbyint(v));
}

bool setPointValue(ParkCalibration& c, const std::string& key, float value)
{
    for (int i = 0; i < kFieldPointCount; ++i) {
        const std::string base = kPointKeys[i];
        if (key == base + "_x") {
            c.points[static_cast<size_t>(i)].x = value;
            return true;
        }
        if (key == base + "_y") {
            c.points[static_cast<size_t>(i)].y = value;
            return true;
        }
    }
    return false;
}

// A box of the label font's text, at least mw x mh, centred at (cx, cy).
FieldLabelBox labelBox(FieldLabelRole role, int cx, int cy, const std::string& text, int colour, const FieldGeometry& g,
                       const FieldTextMeasure& measure)
{
    const int minWidth = fieldUnitsX(9.0f, g), minHeight = fieldUnitsY(1.75f, g);
    const int padX = std::max(4, fieldUnitsX(0.45f, g)), padY = std::max(3, fieldUnitsY(0.25f, g));
    int tw = 0, th = 0;
    if (measure)
        measure(text, tw, th);
    FieldLabelBox b;
    b.role = role;
    b.text = text;
    b.colour = colour;
    b.centreX = cx;
    b.centreY = cy;
    b.width = std::max(minWidth, tw + 2 * padX);
    b.height = std::max(minHeight, th + 2 * padY);
    b.left = cx - b.width / 2;
    b.top = cy - b.height / 2;
    return b;
}

bool boxesOverlap(const FieldLabelBox& a, const FieldLabelBox& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// A runner's or the batter's label that would cover a label placed before it
// moves by whole box heights and widths (the nearest place first, within the
// drawn picture) to a place that covers none; its leader line then joins it
// to its base. A label with no such place within four steps stays.
void settleLabel(FieldLabelBox& b, const std::vector<FieldLabelBox>& placed, const FieldGeometry& g)
{
    auto free = [&](const FieldLabelBox& at) {
        for (const FieldLabelBox& other : placed)
            if (boxesOverlap(at, other))
                return false;
        return true;
    };
    if (free(b))
        return;
    struct Move {
        int dx, dy;
    };
    std::vector<Move> moves;
    for (int sx = -4; sx <= 4; ++sx)
        for (int sy = -4; sy <= 4; ++sy)
            if (sx != 0 || sy != 0)
                moves.push_back({sx * (b.width + 1), sy * (b.height + 1)});
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& c) {
        return static_cast<long>(a.dx) * a.dx + static_cast<long>(a.dy) * a.dy <
               static_cast<long>(c.dx) * c.dx + static_cast<long>(c.dy) * c.dy;
    });
    for (const Move& m : moves) {
        FieldLabelBox at = b;
        at.left += m.dx;
        at.top += m.dy;
        at.centreX += m.dx;
        at.centreY += m.dy;
        if (at.left < g.offsetX || at.left + at.width > g.offsetX + g.drawnWidth || at.top < g.offsetY ||
            at.top + at.height > g.offsetY + g.drawnHeight || !free(at))
            continue;
        if (!at.leader) {
            at.leader = true;
            at.lineX = b.centreX;
            at.lineY = b.centreY;
        }
        b = at;
        return;
    }
}

std::string fielderText(const std::string& name, const char* code)
{
    const std::string n = trimBlanks(name);
    return n.empty() ? std::string() : n + ", " + code;
}

// "* 0": a whole number right-aligned in at least three places.
std::string wholeMask(double v)
{
    return padLeft(std::to_string(static_cast<long long>(roundHalfEven(v))), 3);
}

std::string withoutLeadingZeros(const std::string& text)
{
    const size_t first = text.find_first_not_of('0');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

bool parseCalibrationLine(const std::string& line, ParkCalibration& out)
{
    out = ParkCalibration{};
    const std::vector<std::string> items = splitText(trimCrLf(line), '|');
    if (items.size() < 2)
        return false;
    for (const std::string& item : items) {
        const size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0)
            continue;
        const std::string key = lowerAscii(trimBlanks(item.substr(0, eq)));
        const std::string value = trimBlanks(item.substr(eq + 1));
        if (key == "file")
            out.file = value.substr(0, kCalibrationFileMax);
        else if (key == "imgw")
            out.imgw = static_cast<float>(valText(value));
        else if (key == "imgh")
            out.imgh = static_cast<float>(valText(value));
        else
            setPointValue(out, key, static_cast<float>(valText(value)));
    }
    return !out.file.empty();
}

int calibrationUsablePoints(const ParkCalibration& c)
{
    int n = (c.imgw > 0 ? 1 : 0) + (c.imgh > 0 ? 1 : 0);
    for (const FieldPointXY& p : c.points)
        if (p.x > 0 && p.y > 0)
            ++n;
    return n;
}

bool chooseParkCalibration(const std::string& text, const std::string& picture, ParkCalibration& out)
{
    out = ParkCalibration{};
    const std::string wanted = trimBlanks(picture);
    if (wanted.empty())
        return false;
    int best = -1;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        ParkCalibration c;
        if (!parseCalibrationLine(line, c) || !sameNameNoCase(trimBlanks(c.file), wanted))
            continue;
        // a line without the size of its picture cannot place anything: it is
        // never chosen, so that it cannot hide a usable line
        if (c.imgw <= 0 || c.imgh <= 0)
            continue;
        const int n = calibrationUsablePoints(c);
        if (n >= best) {
            best = n;
            out = c;
        }
    }
    if (best < 0) {
        out = ParkCalibration{};
        return false;
    }
    out.valid = true;
    return true;
}

bool readParkCalibration(const std::string& nativeFile, const std::string& picture, ParkCalibration& out)
{
    out = ParkCalibration{};
    std::ifstream f(nativeFile, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream s;
    s << f.rdbuf();
    return chooseParkCalibration(s.str(), picture, out);
}

int fieldUnitsX(float units, const FieldGeometry& g)
{
    return roundedPixels(units * (static_cast<float>(g.drawnWidth) / 127.0f));
}

int fieldUnitsY(float units, const FieldGeometry& g)
{
    return roundedPixels(units * (static_cast<float>(g.drawnHeight) / 43.1875f));
}

bool mapFieldPoint(const ParkCalibration& c, const FieldGeometry& g, float px, float py, int& x, int& y)
{
    if (c.imgw <= 0 || c.imgh <= 0 || g.drawnWidth <= 0 || g.drawnHeight <= 0)
        return false;
    x = roundedPixels(static_cast<float>(g.drawnWidth) * (px / c.imgw)) + g.offsetX;
    y = roundedPixels(static_cast<float>(g.drawnHeight) * (py / c.imgh)) + g.offsetY;
    return true;
}

double fieldLabelPoints(int drawnHeight, int rowPixels)
{
    const double r = rowPixels > 0 ? rowPixels : 16;
    return std::max(8.0, 15.0 * (drawnHeight / 1050.0) * (16.0 / r));
}

std::vector<FieldLabelBox> fieldLabelBoxes(const ParkCalibration& c, const FieldGeometry& g,
                                           const ReplayFieldLabels& labels, const FieldTextMeasure& measure)
{
    std::vector<FieldLabelBox> out;
    if (!c.valid)
        return out;
    auto mapPoint = [&](FieldPoint p, int& x, int& y) { return mapFieldPoint(c, g, c.at(p).x, c.at(p).y, x, y); };
    auto boxOn = [&](FieldLabelRole role, FieldPoint p, const std::string& text, int colour) {
        int x = 0, y = 0;
        if (trimBlanks(text).empty() || !mapPoint(p, x, y))
            return;
        out.push_back(labelBox(role, x, y, text, colour, g, measure));
    };
    auto boxFrom = [&](FieldLabelRole role, int x, int y, int dx, int dy, const std::string& text, int colour) {
        if (trimBlanks(text).empty())
            return;
        FieldLabelBox b = labelBox(role, x + dx, y + dy, text, colour, g, measure);
        b.leader = true;
        b.lineX = x;
        b.lineY = y;
        out.push_back(b);
    };
    auto fromPoint = [&](FieldLabelRole role, FieldPoint p, int dx, int dy, const std::string& text, int colour) {
        int x = 0, y = 0;
        if (mapPoint(p, x, y))
            boxFrom(role, x, y, dx, dy, text, colour);
    };

    const std::string& batter = labels[0];
    const std::string side = trimBlanks(labels[1]);
    const std::string &runner1 = labels[2], &runner2 = labels[3], &runner3 = labels[4];
    const std::string& pitcher = labels[5];

    boxOn(FieldLabelRole::Pitcher, FieldPoint::Mound, pitcher, kFieldFielderColour);
    boxOn(FieldLabelRole::SecondBase, FieldPoint::SecondFielder, fielderText(labels[8], "2B"), kFieldFielderColour);
    boxOn(FieldLabelRole::Shortstop, FieldPoint::Shortstop, fielderText(labels[10], "SS"), kFieldFielderColour);
    boxOn(FieldLabelRole::LeftField, FieldPoint::LeftField, fielderText(labels[11], "LF"), kFieldFielderColour);
    boxOn(FieldLabelRole::CentreField, FieldPoint::CentreField, fielderText(labels[12], "CF"), kFieldFielderColour);
    boxOn(FieldLabelRole::RightField, FieldPoint::RightField, fielderText(labels[13], "RF"), kFieldFielderColour);
    fromPoint(FieldLabelRole::FirstBase, FieldPoint::First, fieldUnitsX(5.2f, g), fieldUnitsY(-2.0f, g),
              fielderText(labels[7], "1B"), kFieldFielderColour);
    fromPoint(FieldLabelRole::ThirdBase, FieldPoint::Third, fieldUnitsX(-5.2f, g), fieldUnitsY(-2.0f, g),
              fielderText(labels[9], "3B"), kFieldFielderColour);

    // the catcher: behind the plate, a fifth of the mound's distance away
    const std::string catcher = fielderText(labels[6], "C");
    int hx = 0, hy = 0, mx = 0, my = 0;
    if (!catcher.empty() && mapPoint(FieldPoint::Home, hx, hy) && mapPoint(FieldPoint::Mound, mx, my)) {
        const int px = hx + (hx - mx) / 5, py = hy + (hy - my) / 5;
        const FieldPointXY& spot = c.at(FieldPoint::CatcherLabel);
        int lx = 0, ly = 0;
        if (spot.x > 0 && spot.y > 0 && mapFieldPoint(c, g, spot.x, spot.y, lx, ly))
            boxFrom(FieldLabelRole::Catcher, px, py, lx - px, ly - py, catcher, kFieldFielderColour);
        else
            out.push_back(labelBox(FieldLabelRole::Catcher, px, py, catcher, kFieldFielderColour, g, measure));
    }

    const size_t fielders = out.size();
    fromPoint(FieldLabelRole::RunnerFirst, FieldPoint::First, fieldUnitsX(3.4f, g), 0, runner1, kFieldRunnerColour);
    fromPoint(FieldLabelRole::RunnerSecond, FieldPoint::Second, 0, fieldUnitsY(-0.4f, g), runner2, kFieldRunnerColour);
    fromPoint(FieldLabelRole::RunnerThird, FieldPoint::Third, fieldUnitsX(-3.4f, g), 0, runner3, kFieldRunnerColour);

    // the batter: in the box beside the plate, on the side he bats from
    const FieldPointXY& home = c.at(FieldPoint::Home);
    int bx = 0, by = 0;
    if (mapFieldPoint(c, g, home.x, home.y - 2.0f, bx, by))
        boxFrom(FieldLabelRole::Batter, bx, by, fieldUnitsX(side == "L" ? 6.0f : -6.0f, g), 0, batter,
                kFieldBatterColour);
    // the runners' and the batter's names cover no other label
    for (size_t i = fielders; i < out.size(); ++i) {
        const std::vector<FieldLabelBox> before(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(i));
        settleLabel(out[i], before, g);
    }
    return out;
}

ReplayFieldLabels storedFieldLabels(const ReplayFieldLabels& labels)
{
    ReplayFieldLabels out;
    for (size_t i = 0; i < labels.size(); ++i)
        out[i] = labels[i].substr(0, kFieldLabelMax);
    return out;
}

std::string baseStateFile(int outs, const std::string& first, const std::string& second, const std::string& third)
{
    if (outs < 0 || outs > 2)
        return "empty_o0.png";
    const bool on1 = !first.empty(), on2 = !second.empty(), on3 = !third.empty();
    std::string state;
    if (on1 && on2 && on3)
        state = "bases_loaded";
    else if (!on1 && !on2 && !on3)
        state = "empty";
    else {
        state = "runner";
        if (on1)
            state += "_1b";
        if (on2)
            state += "_2b";
        if (on3)
            state += "_3b";
    }
    return state + "_o" + std::to_string(outs) + ".png";
}

std::string parkLayoutFile(const std::string& picture)
{
    return replaceAll(picture, ".jpg", "_d.png");
}

std::string parkReferenceFile(const std::string& picture)
{
    return replaceAll(picture, ".jpg", "_e.jpg");
}

std::string padLeft(const std::string& text, int width)
{
    const int n = static_cast<int>(text.size());
    return n >= width ? text : std::string(static_cast<size_t>(width - n), ' ') + text;
}

std::string scopeBatterLine(const std::string& row)
{
    const int slot = replayWhole(row, kPlayBatterSlot);
    const bool bottom = holdsMarkerOnce(replayField(row, kPlayHalf), "Bottom");
    const std::string items = replayField(row, slot + (bottom ? 18 : 9));
    auto item = [&](int k) { return replayItem(items, k, '-'); };
    return " Today: " + padLeft(item(3), 2) + padLeft(item(4), 3) + padLeft(item(6), 3) + padLeft(item(8), 2) +
           padLeft(item(9), 2) + padLeft(withoutLeadingZeros(item(10)), 5);
}

std::string scopePitcherLine(const std::string& row)
{
    const std::string half = replayField(row, kPlayHalf);
    int field = kPlayHomePitcher;
    if (holdsMarkerOnce(half, "Top"))
        field = kPlayHomePitcher;
    else if (holdsMarkerOnce(half, "Bottom"))
        field = kPlayVisitorPitcher;
    const std::string items = replayField(row, field);
    auto number = [&](int k) { return valText(replayItem(items, k, '-')); };
    // innings pitched as whole innings and thirds ("5.2"), from the stored decimal ("5.67")
    return " Today: " + padLeft(inningsText(pitcherOuts(replayItem(items, 6, '-'))), 5) + padLeft(wholeMask(number(7)), 3) +
           padLeft(wholeMask(number(9)), 3) + padLeft(wholeMask(number(10)), 3) +
           padLeft(replayItem(items, 5, '-'), 7);
}

std::string scopeRowAfterPlay(const std::string& before, const std::string& after)
{
    std::string row;
    const int fields = replayItemCount(after, ',');
    for (int f = 1; f <= fields; ++f) {
        const bool own = f == kPlayBatterSlot || f == kPlayHalf;
        row += (f > 1 ? "," : "") + replayField(own ? before : after, f);
    }
    return row;
}

std::string scopeCentred(const std::string& line, int columns)
{
    const int n = static_cast<int>(line.size());
    return n < columns ? std::string(static_cast<size_t>((columns - n) / 2), ' ') + line : line;
}
