// The performance graph of a team's division or of two rivals.
#include "engines/reports/schedule_performance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/strings.h"

namespace {

constexpr int kPlotLeft = 58, kPlotRight = 1240, kTop = 112, kBottom = 516, kMiddle = 314, kHalf = 202;
constexpr int kPlotWidth = kPlotRight - kPlotLeft; // 1182

int dayX(float day) { return static_cast<int>(std::floor(0.5f + day * kPlotWidth / 183.0f + kPlotLeft)); }

void curve(Sketch& s, const std::vector<GraphPoint>& points, int colour, int pen, int radius)
{
    for (size_t i = 1; i < points.size(); ++i)
        s.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour, pen);
    const GraphPoint& end = points.back();
    s.disc(end.x - radius, end.y - radius, end.x + radius, end.y + radius, colour);
}

} // namespace

// Today is the day the league sims next: its games are not played yet.
int performanceGraphLastDay(int today) { return std::clamp(today - 1, 1, kSeasonDays); }

GraphTable performanceGraphTable(const LeagueData& d, int lastDay)
{
    const int last = std::clamp(lastDay, 0, kSeasonDays);
    GraphTable table(static_cast<size_t>(std::max(0, d.gNumTeams)) + 1, std::vector<int>(static_cast<size_t>(last) + 1, 0));
    for (int t = 1; t <= d.gNumTeams; ++t) {
        std::vector<int>& row = table[static_cast<size_t>(t)];
        for (int j = 1; j <= last; ++j) {
            const std::string records = numberedField(d.gScheduleText.value(t, j), 7, ',');
            const std::array<int, 2> wl = scheduleNumberPair(numberedField(records, 1, '|'));
            row[static_cast<size_t>(j)] = wl[0] + wl[1] < 1 ? row[static_cast<size_t>(j) - 1] : wl[0] - wl[1];
        }
    }
    return table;
}

GraphRange performanceGraphDivision(const LeagueData& d, int team)
{
    const int n = d.gNumTeams, divisions = d.gLeagueStructure.value(7, 0), t = d.gLeagueStructure.value(7, 1);
    struct Row {
        int from, to, first, last;
    };
    std::vector<Row> rows;
    if (divisions == 4)
        rows = {{1, n / 4, 1, t}, {t + 1, n / 2, t + 1, n / 2}, {n / 2 + 1, 3 * t, n / 2 + 1, 3 * t}, {3 * t + 1, n, 3 * t + 1, n}};
    else if (divisions == 2)
        rows = {{1, n / 2, 1, n / 2}, {n / 2 + 1, n, n / 2 + 1, n}};
    for (const Row& r : rows)
        if (team >= r.from && team <= r.to)
            return {r.first, r.last};
    return {};
}

int performanceGraphColour(int position)
{
    static const int colours[7] = {17, 18, 19, 20, 21, 22, 29};
    return position >= 1 && position <= 7 ? colours[position - 1] : 15;
}

GraphScale performanceGraphScale(int largest)
{
    GraphScale g;
    g.scale = std::max(20, (largest + 9) / 10 * 10);
    if (g.scale - largest < 5)
        g.scale += 10;
    g.step = g.scale >= 40 ? 20 : 10;
    return g;
}

float performanceGraphSmooth(float p0, float p1, float p2, float p3, float u)
{
    const float v = 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                            (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u * u);
    const float lo = std::min({p0, p1, p2, p3}), hi = std::max({p0, p1, p2, p3});
    return std::clamp(v, lo, hi);
}

std::vector<GraphPoint> performanceGraphCurve(const std::vector<int>& values, int lastDay, int scale)
{
    std::vector<GraphPoint> points = {{kPlotLeft, kMiddle}};
    const auto at = [&](int j) { return static_cast<float>(values[static_cast<size_t>(std::clamp(j, 0, lastDay))]); };
    for (int j = 0; j < lastDay; ++j) {
        const float p0 = at(j == 0 ? 0 : j - 1), p1 = at(j), p2 = at(j + 1), p3 = j + 2 > lastDay ? p2 : at(j + 2);
        for (int q = 1; q <= 4; ++q) {
            const float u = static_cast<float>(q) / 4.0f;
            const float v = performanceGraphSmooth(p0, p1, p2, p3, u);
            points.push_back({dayX(static_cast<float>(j) + u),
                              static_cast<int>(std::floor(0.5f + kMiddle - kHalf * v / static_cast<float>(scale)))});
        }
    }
    return points;
}

PerformanceGraph performanceGraphSketch(const LeagueData& d, int team, int rival, int today)
{
    PerformanceGraph g;
    g.lastDay = performanceGraphLastDay(today);
    const GraphTable table = performanceGraphTable(d, g.lastDay);
    const bool headToHead = rival >= 1 && rival <= d.gNumTeams;
    g.division = performanceGraphDivision(d, team);
    std::vector<int> measured;
    if (headToHead)
        measured = {team, rival};
    else
        for (int t = g.division.first; t <= g.division.last; ++t)
            measured.push_back(t);
    int largest = 0;
    for (const int t : measured)
        if (t >= 1 && t <= d.gNumTeams)
            for (int j = 1; j <= g.lastDay; ++j)
                largest = std::max(largest, std::abs(table[static_cast<size_t>(t)][static_cast<size_t>(j)]));
    g.scale = performanceGraphScale(largest);

    Sketch& s = g.sketch;
    s.width = kGraphWidth;
    s.height = kGraphHeight;
    s.fill(0, 0, kGraphWidth - 1, kGraphHeight - 1, 526);
    const std::string name = d.gTeamName.value(team);
    s.text(58, 7, 1240, 47, headToHead ? name + " vs. " + d.gTeamName.value(rival) : name, 521, 125,
           SketchAlign::Left);
    s.text(58, 50, 758, 80,
           headToHead ? "HEAD-TO-HEAD PERFORMANCE  |  W-L DIFFERENTIAL" : "DIVISION PERFORMANCE  |  W-L DIFFERENTIAL",
           520, 126, SketchAlign::Left);
    s.text(960, 50, 1240, 80, "THROUGH DAY " + std::to_string(g.lastDay), 520, 126, SketchAlign::Right);
    s.line(58, 86, 1240, 86, 523);
    for (int m = 1; m <= 6; ++m) {
        const ScheduleMonthRow& row = scheduleMonthRow(m);
        const int left = m == 1 ? kPlotLeft : (row.first - 1) * kPlotWidth / 183 + kPlotLeft;
        const int right = m == 6 ? kPlotRight : row.last * kPlotWidth / 183 + kPlotLeft;
        s.fill(left, kTop, right, kBottom, m % 2 ? 526 : 522);
        s.text(left, 83, right, 108, row.label, 520, 127, SketchAlign::Centre);
        if (m >= 2)
            s.line(left, kTop, left, kBottom, 523);
    }
    s.line(kPlotLeft, kMiddle, kPlotRight, kMiddle, 524, 2);
    s.text(2, 304, 50, 324, ".500", 524, 128, SketchAlign::Right);
    for (int v = g.scale.step; v <= g.scale.scale; v += g.scale.step) {
        const int h = kHalf * v / g.scale.scale;
        s.line(kPlotLeft, kMiddle - h, kPlotRight, kMiddle - h, 523);
        s.line(kPlotLeft, kMiddle + h, kPlotRight, kMiddle + h, 523);
        s.text(2, 304 - h, 50, 324 - h, "+" + std::to_string(v), 525, 128, SketchAlign::Right);
        s.text(2, 304 + h, 50, 324 + h, "-" + std::to_string(v), 525, 128, SketchAlign::Right);
    }
    const auto points = [&](int t) {
        return performanceGraphCurve(table[static_cast<size_t>(t)], g.lastDay, g.scale.scale);
    };
    s.line(58, 534, 1240, 534, 523);
    if (headToHead) {
        curve(s, points(rival), 20, 3, 4);
        curve(s, points(team), 17, 3, 4);
        g.plotted = {rival, team};
        s.line(58, 564, 110, 564, 17, 5);
        s.text(122, 547, 558, 582, name, 521, 129, SketchAlign::Left);
        s.line(649, 564, 701, 564, 20, 5);
        s.text(713, 547, 1240, 582, d.gTeamName.value(rival), 520, 129, SketchAlign::Left);
        return g;
    }
    if (g.division.empty()) {
        // a league without two or four divisions: the team's own curve alone
        if (team >= 1 && team <= d.gNumTeams) {
            curve(s, points(team), performanceGraphColour(1), 4, 4);
            g.plotted = {team};
        }
        return g;
    }
    const bool shownInRange = team >= g.division.first && team <= g.division.last;
    for (int t = g.division.first; t <= g.division.last; ++t)
        if (t != team && t >= 1 && t <= d.gNumTeams) {
            curve(s, points(t), performanceGraphColour(t - g.division.first + 1), 3, 2);
            g.plotted.push_back(t);
        }
    if (shownInRange) {
        curve(s, points(team), performanceGraphColour(team - g.division.first + 1), 4, 4);
        g.plotted.push_back(team);
    }
    for (int t = g.division.first; t <= g.division.last; ++t) {
        const int p = t - g.division.first + 1;
        const int x = 58 + 295 * ((p - 1) % 4), y = 548 + 34 * ((p - 1) / 4);
        const bool shown = t == team;
        s.line(x, y + 10, x + 52, y + 10, performanceGraphColour(p), shown ? 4 : 3);
        s.text(x + 64, y - 7, x + 287, y + 27, d.gTeamName.value(t).substr(0, 28), shown ? 521 : 520, 129,
               SketchAlign::Left);
    }
    return g;
}
