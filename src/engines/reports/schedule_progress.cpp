// The season progress strip under the calendar.
#include "engines/reports/schedule_progress.h"

#include <algorithm>
#include <cmath>

#include "platform/strings.h"

namespace {

constexpr int kLineLeft = 43, kLineRight = 800;
const float kStep = static_cast<float>(kLineRight - kLineLeft) / 182.0f;

} // namespace

std::vector<int> seasonProgressSeries(const LeagueData& d, int team, int lastDay)
{
    const int last = std::clamp(lastDay, 0, kSeasonDays);
    std::vector<int> series(static_cast<size_t>(last) + 1, 0);
    int wins = 0, losses = 0;
    for (int n = 1; n <= last; ++n) {
        const std::string entry = d.gScheduleText.value(team, n);
        if (!entry.empty()) {
            const int games = entry.find("(2)") != std::string::npos ? 2 : 1;
            const std::string results = numberedField(entry, 5, ',');
            for (int k = 1; k <= games; ++k) {
                const char letter = scheduleResultLetter(numberedField(results, k, '|'));
                wins += letter == 'W';
                losses += letter == 'L';
            }
        }
        series[static_cast<size_t>(n)] = wins - losses;
    }
    return series;
}

int seasonProgressX(float day)
{
    return static_cast<int>(std::floor(0.5f + kStep * (day - 1.0f))) + kLineLeft;
}

int seasonProgressY(int v)
{
    const int sign = v > 0 ? 1 : v < 0 ? -1 : 0;
    return kProgressMiddle - static_cast<int>(std::floor(0.5 * sign + 0.85 * v));
}

ProgressSegment seasonProgressSegment(float x1, float y1, float x2, float y2)
{
    ProgressSegment seg;
    const float top = kProgressTop, bottom = kProgressBottom;
    if ((y1 < top && y2 < top) || (y1 > bottom && y2 > bottom))
        return seg;
    // moves the end (x, y) along the segment to the edge's y
    const auto toEdge = [](float& x, float& y, float ox, float oy, float edge) {
        if (oy != y) {
            x = x + (ox - x) * (edge - y) / (oy - y);
            y = edge;
        }
    };
    if (y1 < top)
        toEdge(x1, y1, x2, y2, top);
    if (y1 > bottom)
        toEdge(x1, y1, x2, y2, bottom);
    if (y2 < top)
        toEdge(x2, y2, x1, y1, top);
    if (y2 > bottom)
        toEdge(x2, y2, x1, y1, bottom);
    seg.drawn = true;
    seg.x1 = static_cast<int>(std::floor(0.5f + x1));
    seg.y1 = static_cast<int>(std::floor(0.5f + y1));
    seg.x2 = static_cast<int>(std::floor(0.5f + x2));
    seg.y2 = static_cast<int>(std::floor(0.5f + y2));
    return seg;
}

SeasonProgress seasonProgressDraw(const LeagueData& d, int team, int today, int value)
{
    SeasonProgress p;
    if (value < 0)
        return p;
    p.drawn = true;
    Sketch& s = p.sketch;
    s.width = kProgressWidth;
    s.height = kProgressHeight;
    s.box(0, 0, 825, 99, 521, 526);
    s.outline(0, 0, 825, 99, 523);
    for (const int y : {kProgressTop, kProgressBottom, kProgressMiddle})
        s.line(kLineLeft, y, kLineRight, y, 523);
    for (int m = 2; m <= 6; ++m) {
        const int x = seasonProgressX(static_cast<float>(scheduleMonthRow(m).first));
        s.line(x, kProgressTop, x, kProgressBottom, 523);
    }
    s.text(1, 0, 36, 14, "+40", 525, 107, SketchAlign::Right);
    s.text(1, 33, 36, 47, ".500", 525, 107, SketchAlign::Right);
    s.text(1, 67, 36, 81, "-40", 525, 107, SketchAlign::Right);
    for (int m = 1; m <= 6; ++m) {
        const ScheduleMonthRow& row = scheduleMonthRow(m);
        const int x = seasonProgressX(static_cast<float>(row.first + row.last) / 2.0f);
        s.text(x - 22, 83, x + 22, 98, row.label, 525, 103, SketchAlign::Centre);
    }
    const int last = std::clamp(today, 0, kSeasonDays);
    p.series = seasonProgressSeries(d, team, last);
    if (last == 0)
        return p;
    float px = kLineLeft, py = kProgressMiddle;
    for (int n = 1; n <= last; ++n) {
        const auto x = static_cast<float>(seasonProgressX(static_cast<float>(n)));
        const auto y = static_cast<float>(seasonProgressY(p.series[static_cast<size_t>(n)]));
        const ProgressSegment seg = seasonProgressSegment(px, py, x, y);
        if (seg.drawn)
            s.line(seg.x1, seg.y1, seg.x2, seg.y2, kProgressLineColour, 2);
        px = x;
        py = y;
    }
    const int x = static_cast<int>(px), y = static_cast<int>(py);
    if (y >= kProgressTop && y <= kProgressBottom) {
        const int v = p.series[static_cast<size_t>(last)];
        s.disc(x - 3, y - 3, x + 3, y + 3, kProgressLineColour);
        s.text(805, y - 7, 823, y + 8, v >= 1 ? "+" + std::to_string(v) : std::to_string(v), v >= 1 ? 18 : 20, 107,
               SketchAlign::Left);
    }
    return p;
}
