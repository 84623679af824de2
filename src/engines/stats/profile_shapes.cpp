#include "engines/stats/profile_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/textvalue.h"

namespace {

// Kit colours of the profile canvases.
constexpr int kTextDark = 600, kTextLabel = 605, kPanelFill = 606, kRule = 608, kBorder = 612, kBarFill = 616;
constexpr int kAverageTick = 631, kScoreText = 632, kTrack = 633, kStandardFill = 3;
constexpr int kTitleFont = 90, kRowFont = 91, kCaptionFont = 92;

ProfileShape rect(int x1, int y1, int x2, int y2, int colour, int pen = 0)
{
    ProfileShape s;
    s.kind = ProfileShape::Kind::FilledRect;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.colour = colour;
    s.pen = pen;
    return s;
}

ProfileShape line(int x1, int y1, int x2, int y2, int colour)
{
    ProfileShape s = rect(x1, y1, x2, y2, colour);
    s.kind = ProfileShape::Kind::Line;
    return s;
}

ProfileShape text(int x, int y, int width, const std::string& t, int colour, int font,
                  ProfileShape::Align align = ProfileShape::Align::Left)
{
    ProfileShape s = rect(x, y, x + width, y, colour);
    s.kind = ProfileShape::Kind::Text;
    s.font = font;
    s.align = align;
    s.text = t;
    return s;
}

} // namespace

ProfileShapes profilePanelDraw(const std::string& title, const std::string& caption, int width, int height)
{
    ProfileShapes out;
    out.push_back(rect(0, 0, width, height, kPanelFill));
    ProfileShape border = rect(0, 0, width - 1, height - 1, kBorder);
    border.kind = ProfileShape::Kind::Border;
    out.push_back(border);
    out.push_back(line(8, 29, width - 8, 29, kRule));
    out.push_back(text(10, 4, width - 16, title, kTextLabel, kTitleFont));
    out.push_back(text(8, 4, width - 18, caption, kTextDark, kCaptionFont, ProfileShape::Align::Right));
    return out;
}

double profileBarScore(double v, double floor, double ceiling, bool higherIsBetter)
{
    if (floor >= ceiling)
        return 50;
    v = std::clamp(v, floor, ceiling);
    double s = 100 * (v - floor) / (ceiling - floor);
    if (!higherIsBetter)
        s = 100 - s;
    return 0.9 * s + 5;
}

// Track from L = x + 68, T = y + 5, B = w - 145 wide and h - 10 high; the
// filled part is INT(B x score / 100) wide (held to 0..B), the mean's tick
// stands at INT(B x score(mean) / 100).
ProfileShapes profileBarDraw(int x, int y, int w, int h, const std::string& label, double value, double floor,
                             double mean, double ceiling, bool higherIsBetter, const std::string& valueText)
{
    ProfileShapes out;
    const int left = x + 68, top = y + 5, b = w - 145;
    if (b < 20)
        return out;
    out.push_back(text(x + 8, y + 2, 0, label, kTextLabel, 0));
    out.push_back(rect(left, top, left + b, top + h - 10, kPanelFill, kRule));
    int f = static_cast<int>(std::floor(b * profileBarScore(value, floor, ceiling, higherIsBetter) / 100));
    f = std::clamp(f, 0, b);
    if (f > 0)
        out.push_back(rect(left, top, left + f, top + h - 10, kBarFill));
    int m = left + static_cast<int>(std::floor(b * profileBarScore(mean, floor, ceiling, higherIsBetter) / 100));
    out.push_back(line(m, y + 3, m, y + h - 3, kBorder));
    out.push_back(text(x + w - 69, y + 2, 0, valueText, kTextDark, 0));
    return out;
}

// Track from x 114 to R = the larger of W - 62 and 154, 9 high; the fill is
// (R - 114) x score / 100 rounded half to even, and a fill of 1..3 pixels is
// drawn 4 wide so that a low score still shows; the gold tick marks the
// middle (score 50).
ProfileShapes defBarRowDraw(int canvasWidth, const std::string& label, int score, int& y)
{
    ProfileShapes out;
    const int r = std::max(canvasWidth - 62, 154);
    const int middle = 114 + (r - 114) / 2;
    score = std::clamp(score, 0, 100);
    int f = static_cast<int>(roundHalfEven((r - 114) * score / 100.0));
    if (f >= 1 && f <= 3)
        f = 4;
    out.push_back(text(0, y - 4, 102, label, kScoreText, kRowFont, ProfileShape::Align::Right));
    out.push_back(rect(114, y, r, y + 9, kTrack));
    if (f > 0)
        out.push_back(rect(114, y, 114 + f, y + 9, kStandardFill));
    out.push_back(line(middle, y - 3, middle, y + 12, kAverageTick));
    out.push_back(text(r + 10, y - 4, 0, std::to_string(score), kScoreText, kRowFont));
    y += 24;
    return out;
}
