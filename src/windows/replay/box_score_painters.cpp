// The box score viewer's banners, heading strips, summary and notes panels
// and line score page, painted.
#include "windows/replay/box_score_painters.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "engines/replay/boxscore.h"
#include "kit/fonts.h"
#include "platform/strings.h"
#include "ui/palette.h"

namespace box_score_painters_cpp {
namespace {

struct FontDef {
    int number;
    const char* face;
    double points;
    const char* style;
};
const FontDef kFonts[] = {
    {boxscorefonts::kListClassic, "Georgia", 11, "V"},
    {boxscorefonts::kList, "Segoe UI", 11, "V"},
    {boxscorefonts::kStripClassic, "Georgia", 10, "B"},
    {boxscorefonts::kStrip, "Segoe UI", 9, "B"},
    {boxscorefonts::kStadiumClassic, "Georgia", 8, "N"},
    {boxscorefonts::kStadium, "Segoe UI", 8, "N"},
    {boxscorefonts::kNames, "Verdana", 10, "N"},
    {boxscorefonts::kBannerAgency, "Agency FB", 20, "BC"},
    {boxscorefonts::kBannerClassic, "Arial Narrow", 20, "BC"},
    {boxscorefonts::kBanner, "Segoe UI", 18, "BC"},
    {boxscorefonts::kInitialClassic, "Georgia", 20, "BC"},
    {boxscorefonts::kInitial, "Segoe Script", 20, "BC"},
    {boxscorefonts::kHeading, "Georgia", 11, "BI"},
    {boxscorefonts::kLineHeader, "Georgia", 8, "B"},
    {boxscorefonts::kSummaryTitle, "Georgia", 13, "BI"},
    {boxscorefonts::kSummary, "Georgia", 9, "C"},
    {boxscorefonts::kNotes, "Georgia", 9, "B"},
};

constexpr int kInitialFont = 799;
constexpr const char* kMeasureText = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

kit::Colour kc(int number, kit::Colour own) { return number < 0 ? own : kit::colorValue(number); }

int nearest(double v) { return static_cast<int>(std::lround(v)); }

void stretchPicture(kit::Surface& s, const std::string& picture, int width, int height)
{
    if (!picture.empty())
        s.picture(picture, 0, 0, width, height);
}

} // namespace
} // namespace box_score_painters_cpp

void defineBoxScoreFonts()
{
    using namespace box_score_painters_cpp;
    for (const FontDef& f : kFonts)
        kit::defineFont(f.number, f.face, f.points, f.style);
    if (!kit::fontDefined(kInitialFont))
        defineBadgeFont();
}

void freeBoxScoreFonts()
{
    using namespace box_score_painters_cpp;
    for (const FontDef& f : kFonts)
        kit::freeFont(f.number);
}

const std::vector<std::string> kBattingStripCaptions = {"Player", "Pos", "AB", "R", "H", "BI", "W", "K", "AVG"};
const std::vector<std::string> kPitchingStripCaptions = {"Pitcher", "IP", "H", "R", "ER", "W", "K", "HR", "ERA"};

kit::Colour bannerRowColour(int y, int height)
{
    using namespace box_score_painters_cpp;
    const double f = height > 0 ? static_cast<double>(y) / height : 0;
    const double t = f < 0.5 ? 2 * f : 2 * (1 - f);
    return kit::rgb(nearest(28 + 30 * t), nearest(30 + 31 * t), nearest(32 + 32 * t));
}

void drawClubBanner(kit::Surface& s, int w, int h, const BannerLook& look)
{
    using namespace box_score_painters_cpp;
    const int bh = h - 18, bw = 2 * bh, t = (h - bh) / 2;
    const int d = nearest(bh * 0.85);
    const int m = (bw - d) / 2 + 14;
    const int nx = bw + 42, ny = (h - 22) / 2 - 20;
    for (int y = 0; y < h; ++y)
        s.line(0, y, w - 1, y, bannerRowColour(y, h));
    if (!look.logo.empty()) {
        s.picture(look.logo, 14, t, bw, bh);
        s.outline(14, t, 14 + bw + 1, t + bh + 1, kBannerLogoFrame);
    } else {
        if (!look.medallion.empty()) {
            const int side = nearest(1.2 * d);
            s.picture(look.medallion, m - 20, t, side, side);
        }
        const std::string name = trimLeadingBlanks(look.name);
        if (!name.empty()) {
            const std::string initial(1, name[0]);
            int tw = 0, th = 0;
            s.textSize(initial, look.classic ? boxscorefonts::kInitialClassic : boxscorefonts::kInitial, tw, th);
            const int ix = (d - tw) / 2 + m - 17, iy = (d - th) / 2 + t + 2;
            s.textAt(ix + 2, iy + 2, initial, kit::rgb(20, 20, 20), kInitialFont);
            s.textAt(ix, iy, initial, kit::rgb(255, 255, 255), kInitialFont);
        }
    }
    int font = look.agencyFont ? boxscorefonts::kBannerAgency
               : look.classic  ? boxscorefonts::kBannerClassic
                               : boxscorefonts::kBanner;
    s.fill(nx - 6, ny - 4, w - 18, ny + 34, kBannerPlate);
    const std::string upper = upperAscii(look.name);
    // a long name steps down in size until it fits its plate
    int tw = 0, th = 0;
    s.textSize(upper, font, tw, th);
    kit::ScratchFont smaller;
    if (tw > w - 24 - nx) {
        const std::string face = kit::fontFace(font);
        double points = kit::fontPoints(font);
        while (tw > w - 24 - nx && points > 10) {
            points -= 1;
            smaller.define(face, points, "BC");
            s.textSize(upper, smaller.number(), tw, th);
        }
        font = smaller.number();
    }
    kit::TextBox box;
    box.ellipsis = true;
    s.text(nx - 2, ny + 2, w - 20, ny + 36, upper, kit::rgb(0, 0, 0), font, box);
    s.text(nx, ny, w - 22, ny + 34, upper, kit::rgb(255, 245, 210), font, box);
    s.outline(0, 0, w, h, kBannerOutline);
}

void drawHeaderStrip(kit::Surface& s, int width, int height, const std::vector<std::string>& captions,
                     const std::vector<int>& columnWidths, bool classic)
{
    const kit::Colour ink = kit::colorValue(classic ? 700 : 711);
    const kit::Colour paper = kit::colorValue(classic ? 701 : 710);
    const kit::Colour divider = kit::colorValue(classic ? 703 : 712);
    const int font = classic ? boxscorefonts::kStripClassic : boxscorefonts::kStrip;
    s.fill(0, 0, width, height, paper);
    s.outline(0, 0, width, height, ink);
    const size_t n = std::min<size_t>({columnWidths.size(), captions.size(), 9});
    int x = 0;
    for (size_t i = 0; i < n; ++i) {
        const int right = x + std::max(1, columnWidths[i]) - 1;
        kit::TextBox box;
        box.align = i == 0 ? kit::Align::Left : kit::Align::Centre;
        box.ellipsis = true;
        s.text(i == 0 ? x + 4 : x, 0, right, height, captions[i], ink, font, box);
        if (i + 1 < n)
            s.line(right, 3, right, height - 4, divider);
        x = right + 1;
    }
}

namespace box_score_painters_cpp {
namespace {

int textWidth(const std::string& text, int font)
{
    int tw = 0, th = 0;
    kit::textSize(text, font, tw, th);
    return tw;
}

// The line ended in "...", cut to fit maxWidth pixels in the font.
std::string withDots(int font, const std::string& text, int maxWidth)
{
    std::string line = trimTrailingBlanks(text) + "...";
    while (textWidth(line, font) > maxWidth && line.size() > 4)
        line = trimTrailingBlanks(line.substr(0, line.size() - 4)) + "...";
    return line;
}

// The first line from which every line to the last ends by the text area's
// bottom (the last line when not even it does).
int lowestFirstLine(const PanelText& t)
{
    const int count = t.count();
    int k = 0;
    while (k < count - 1 && t.lines.back().top - t.lines[static_cast<size_t>(k)].top + t.top + t.lineHeight > t.bottom)
        ++k;
    return k;
}

// Every line of the text, wrapped and spaced as a panel prints it.
PanelText layOut(int font, const std::string& text, int chars, int maxWidth, int top, int bottom, int lineHeight,
                 int gap, bool paragraphs)
{
    PanelText t;
    t.lineHeight = lineHeight;
    t.top = top;
    t.bottom = bottom;
    t.lines = panelLines(font, text, chars, maxWidth, top, std::numeric_limits<int>::max() / 2, lineHeight, gap,
                         paragraphs);
    t.lowest = lowestFirstLine(t);
    return t;
}

} // namespace
} // namespace box_score_painters_cpp

std::vector<PanelLine> panelLines(int font, const std::string& text, int chars, int maxWidth, int top, int lastTop,
                                  int lineHeight, int gap, bool paragraphs)
{
    using namespace box_score_painters_cpp;
    std::vector<PanelLine> out;
    std::string rest = trimBlanks(text);
    int y = top;
    auto fits = [&](const std::string& line) { return textWidth(line, font) <= maxWidth; };
    while (!rest.empty() && y <= lastTop) {
        std::string paragraph;
        const size_t bar = paragraphs ? rest.find('|') : std::string::npos;
        if (bar == std::string::npos) {
            paragraph = rest;
            rest.clear();
        } else {
            paragraph = rest.substr(0, bar);
            rest = trimLeadingBlanks(rest.substr(bar + 1));
        }
        while (!trimBlanks(paragraph).empty() && y <= lastTop) {
            // the widest line of `chars` characters that fits the panel
            std::string kept = paragraph;
            int n = chars;
            std::string line = nextWrappedLine(paragraph, n);
            while (!fits(line) && n > 8) {
                paragraph = kept;
                line = nextWrappedLine(paragraph, --n);
            }
            const bool left = !trimBlanks(paragraph).empty() || !rest.empty();
            if (y + lineHeight > lastTop && left) {
                out.push_back({withDots(font, line, maxWidth), y});
                return out;
            }
            out.push_back({line, y});
            y += lineHeight;
        }
        y += gap;
    }
    return out;
}

PanelScroll drawPanelText(kit::Surface& s, const PanelText& t, int firstLine, int left, int maxWidth,
                          kit::Colour ink, int font)
{
    using namespace box_score_painters_cpp;
    PanelScroll shown;
    const int count = t.count();
    if (count == 0)
        return shown;
    shown.first = std::clamp(firstLine, 0, t.lowest);
    shown.more = shown.first < t.lowest;
    const int from = t.lines[static_cast<size_t>(shown.first)].top;
    for (int j = shown.first; j < count; ++j) {
        const int y = t.lines[static_cast<size_t>(j)].top - from + t.top;
        // the first line is always shown, the others when they end within the area
        if (j > shown.first && y + t.lineHeight > t.bottom)
            break;
        const bool cut = j + 1 < count &&
                         t.lines[static_cast<size_t>(j + 1)].top - from + t.top + t.lineHeight > t.bottom;
        const std::string& text = t.lines[static_cast<size_t>(j)].text;
        s.textAt(left, y, cut ? withDots(font, text, maxWidth) : text, ink, font);
    }
    return shown;
}

void drawSidebar(kit::Surface& s, int width, int height, const std::string& picture)
{
    box_score_painters_cpp::stretchPicture(s, picture, width, height);
}

namespace box_score_painters_cpp {
namespace {

// The summary panel's places, in its logical area of 756 x 418 stretched over the canvas.
struct SummaryGeometry {
    int width, height;
    int X(int x) const { return x * width / 756; }
    int Y(int y) const { return y * height / 418; }
    int textLeft() const { return X(24); }
    int textWidth() const { return X(732) - X(24); }
};

} // namespace
} // namespace box_score_painters_cpp

PanelText summaryPanelText(int width, int height, const std::string& summary)
{
    using namespace box_score_painters_cpp;
    const SummaryGeometry g{width, height};
    int tw = 0, th = 0;
    kit::textSize(kMeasureText, boxscorefonts::kSummary, tw, th);
    const double avg = std::max(1.0, tw / 52.0);
    const int lineHeight = std::max(static_cast<int>(1.28 * th), 12);
    const int chars = std::clamp(static_cast<int>(g.textWidth() / avg), 8, 62);
    return layOut(boxscorefonts::kSummary, summary, chars, g.textWidth(), g.Y(82), g.Y(412), lineHeight,
                  std::max(4, g.Y(10)), true);
}

PanelScroll drawSummaryPanel(kit::Surface& s, int width, int height, const PanelText& text, bool classic,
                             int firstLine)
{
    using namespace box_score_painters_cpp;
    const SummaryGeometry g{width, height};
    const kit::Colour body = classic ? kit::rgb(40, 27, 18) : kit::rgb(27, 29, 31);
    const kit::Colour band = classic ? kit::rgb(58, 38, 24) : kit::rgb(39, 42, 46);
    const kit::Colour accent = classic ? kit::rgb(178, 128, 48) : kit::rgb(158, 136, 88);
    const kit::Colour title = classic ? kit::rgb(242, 205, 116) : kit::rgb(232, 224, 208);
    const kit::Colour ink = classic ? kit::rgb(226, 196, 132) : kit::rgb(202, 198, 188);
    const int right = width - 1, bottom = height - 1;
    s.fill(0, 0, width, height, body);
    s.fill(g.X(2), g.Y(2), g.X(754), g.Y(62), band);
    s.line(0, 0, right, 0, accent);
    s.line(right, 0, right, bottom, accent);
    s.line(0, bottom, right, bottom, accent);
    s.line(0, 0, 0, bottom, accent);
    s.fill(g.X(3), g.Y(3), std::max(g.X(7), g.X(3) + 2), g.Y(415), accent);
    // the ornament: a diamond around a dot
    const int cx = g.X(26), cy = g.Y(31), r = std::max(4, g.X(8));
    s.line(cx, cy - r, cx + r, cy, accent);
    s.line(cx + r, cy, cx, cy + r, accent);
    s.line(cx, cy + r, cx - r, cy, accent);
    s.line(cx - r, cy, cx, cy - r, accent);
    s.solid(cx - 2, cy - 2, cx + 3, cy + 3, accent, accent, kit::Shape::Ellipse);
    kit::TextBox tb;
    tb.ellipsis = true;
    s.text(g.X(52), g.Y(2), g.X(748), g.Y(62), "GAME SUMMARY", title, boxscorefonts::kSummaryTitle, tb);
    s.line(g.X(18), g.Y(66), g.X(738), g.Y(66), accent);
    s.save();
    s.clip(1, 1, right, bottom);
    const PanelScroll shown =
        drawPanelText(s, text, firstLine, g.textLeft(), g.textWidth(), ink, boxscorefonts::kSummary);
    s.restore();
    return shown;
}

PanelText notesPanelText(int width, int height, const std::string& notes)
{
    using namespace box_score_painters_cpp;
    int tw = 0, th = 0;
    kit::textSize(kMeasureText, boxscorefonts::kNotes, tw, th);
    const double avg = std::max(1.0, tw / 52.0);
    const int lineHeight = std::max(static_cast<int>(1.25 * th), 15);
    const int chars = std::clamp(static_cast<int>(1.18 * (width - 28) / avg), 20, 195);
    return layOut(boxscorefonts::kNotes, notes, chars, width - 28, 12, height - 8, lineHeight, 0, false);
}

PanelScroll drawBoxNotes(kit::Surface& s, int w, int h, const std::string& picture, const PanelText& notes,
                         bool classic, int firstLine)
{
    using namespace box_score_painters_cpp;
    stretchPicture(s, picture, w, h);
    if (notes.count() == 0)
        return {};
    const kit::Colour ink = classic ? kit::rgb(92, 58, 24) : kit::rgb(38, 42, 44);
    const kit::Colour rule = classic ? kit::rgb(178, 128, 48) : kit::rgb(158, 136, 88);
    s.line(8, 6, w - 8, 6, rule);
    s.line(8, h - 7, w - 8, h - 7, rule);
    s.save();
    s.clip(8, 8, w - 8, h - 8);
    const PanelScroll shown = drawPanelText(s, notes, firstLine, 14, w - 28, ink, boxscorefonts::kNotes);
    s.restore();
    return shown;
}

void drawLineScorePage(kit::Surface& s, int width, int height, const std::string& picture, const LineScoreGrid& grid,
                       const std::string& caption, bool classic)
{
    using namespace box_score_painters_cpp;
    if (picture.empty())
        s.fill(0, 0, width, height, kit::rgb(24, 30, 28));
    stretchPicture(s, picture, width, height);
    const int gridHeight = height * kLineScoreGridShare / 100;
    const kit::Colour ink = kit::rgb(240, 236, 220);
    const kit::Colour line = kit::rgb(96, 104, 96);
    kit::TextBox left;
    left.ellipsis = true;
    kit::TextBox centre = left;
    centre.align = kit::Align::Centre;
    const std::string* names[] = {&grid.visitorName, &grid.homeName};
    for (int r = 1; r <= 2; ++r) {
        const PaintBox b = lineScoreGridBox(width, gridHeight, 0, r);
        s.text(b.left + 6, b.top, kLineScoreNameWidth - 2, b.bottom, *names[r - 1], ink, boxscorefonts::kNames, left);
    }
    // the grid's columns right of the wider name column
    const int shift = kLineScoreNameWidth - kGridNameWidth;
    s.save();
    s.translate(shift, 0);
    const int gridWidth = width - shift;
    for (int k = 1; k <= kGridColumns; ++k) {
        const LineScoreColumn& c = grid.column(k);
        if (!c.visible)
            continue;
        const PaintBox head = lineScoreGridBox(gridWidth, gridHeight, k, 0);
        s.text(head.left, head.top, head.right, head.bottom, c.header, ink, boxscorefonts::kLineHeader, centre);
        const std::string* texts[] = {&c.visitor, &c.home};
        for (int r = 1; r <= 2; ++r) {
            const PaintBox b = lineScoreGridBox(gridWidth, gridHeight, k, r);
            s.solid(b.left + 1, b.top + 1, b.right - 1, b.bottom - 1, line, kc(c.paper, kit::rgb(46, 46, 46)));
            s.text(b.left, b.top, b.right, b.bottom, *texts[r - 1], kc(c.ink, ink), boxscorefonts::kStripClassic,
                   centre);
        }
    }
    s.restore();
    // a long information line steps down in size until it fits the page
    const std::string upper = upperAscii(caption);
    int font = classic ? boxscorefonts::kStadiumClassic : boxscorefonts::kStadium;
    int tw = 0, th = 0;
    s.textSize(upper, font, tw, th);
    kit::ScratchFont smaller;
    if (tw > width - 30) {
        const std::string face = kit::fontFace(font);
        double points = kit::fontPoints(font);
        while (tw > width - 30 && points > 5) {
            points -= 0.5;
            smaller.define(face, points, "N");
            s.textSize(upper, smaller.number(), tw, th);
        }
        font = smaller.number();
    }
    s.textAt(20, height - 18, upper, kit::colorValue(classic ? 720 : 721), font);
}
