// The scouting report cards of FORM39B and FORM39P, painted by code.
#include "windows/scouting/scout_cards.h"

#include <algorithm>

#include "kit/fonts.h"
#include "platform/strings.h"

namespace scout_cards_cpp {
namespace {

const std::string kBullet = "\x95";

// Fonts the manager controls define for the cards.
constexpr int kHeadingFont = 780, kPlainFont = 781, kStrongFont = 782, kSmallFont = 65, kNameFont = 66;

kit::Colour c(int number) { return kit::colorValue(number); }

// A text at the box's top-left corner, one line, centred in the box's height.
void print(kit::Surface& s, int left, int top, int right, int bottom, const std::string& text, int colour, int font)
{
    kit::TextBox box;
    box.valign = kit::VAlign::Middle;
    s.text(left, top, right, bottom, text, c(colour), font, box);
}

// A text broken at its blanks into lines no wider than `width` in the font (a
// word wider than the width stands on a line of its own).
std::vector<std::string> wrappedLines(kit::Surface& s, const std::string& text, int font, int width)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : splitText(text, ' ')) {
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        int w = 0, h = 0;
        s.textSize(longer, font, w, h);
        if (!line.empty() && w > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

// The card's frame: the canvas ground outlined.
void cardGround(kit::Surface& s, int w, int h) { s.solid(0, 0, w, h, c(526), c(527)); }

void noData(kit::Surface& s, int w, int font, const char* text)
{
    kit::TextBox box;
    box.valign = kit::VAlign::Top;
    box.singleLine = false;
    box.wrap = true;
    s.text(20, 40, w - 40, 80, text, c(526), font, box);
}

struct Header {
    std::string team, name, second, third, photo;
};

void drawHeader(kit::Surface& s, int w, const Header& h, int thirdBottom)
{
    s.fill(18, 0, w - 18, 113, c(522));
    s.fill(18, 0, w - 18, 25, c(523));
    print(s, 112, 3, w - 35, 22, "SCOUTING REPORT " + kBullet + " " + upperAscii(trimBlanks(h.team)), 15, kStrongFont);
    // the photo frame
    s.fill(27, 12, 94, 109, c(526));
    s.outline(28, 13, 93, 108, c(524));
    s.outline(29, 14, 92, 107, c(523));
    if (!h.photo.empty())
        s.picture(h.photo, 30, 15, 60, 90);
    print(s, 112, 30, w - 35, 55, trimBlanks(h.name), 521, kNameFont);
    print(s, 112, 58, w - 35, 78, h.second, 520, kStrongFont);
    print(s, 112, 79, w - 35, thirdBottom, h.third, 520, kStrongFont);
    s.outline(18, 0, w - 17, 113, c(523));
    s.line(18, 113, w - 18, 113, c(524));
    s.line(18, 114, w - 18, 114, c(523));
}

std::string thirdLine(const std::string& summary, const std::string& status)
{
    const std::string a = trimBlanks(summary), b = trimBlanks(status);
    return a + (!a.empty() && !b.empty() ? "      " : "") + b;
}

struct Row {
    int y;
    const char* caption;
    int metric;
    int mode; // 1 grade, 2 degree
};

template <class Report> void drawRows(kit::Surface& s, int x, const Report& r, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        const ScoutMetric& m = r.metrics[static_cast<size_t>(row.metric)];
        scoutDrawMetricBar(s, x, row.y, row.caption, m.score, m.level, row.mode);
    }
}

} // namespace
} // namespace scout_cards_cpp

int scoutBarFill(int score)
{
    const int fill = (180 * std::clamp(score, 0, 100) + 50) / 100;
    return std::clamp(fill, 6, 180);
}

void scoutDrawMetricBar(kit::Surface& s, int x, int y, const std::string& caption, int score, int level, int mode)
{
    using namespace scout_cards_cpp;
    score = std::clamp(score, 0, 100);
    const int fill = scoutBarFill(score);
    const std::string word = mode == 2 ? scoutDegreeWord(score) : scoutGradeWord(level);
    print(s, x, y, x + kScoutCaptionWidth, y + 21, caption, 0, kStrongFont);
    const int bar = x + kScoutBarLeft;
    s.fill(bar, y + 4, bar + 180, y + 16, c(31));
    s.fill(bar, y + 4, bar + fill, y + 16, c(522));
    s.outline(bar, y + 4, bar + 180, y + 16, c(526));
    print(s, x + kScoutWordLeft, y, x + kScoutWordLeft + kScoutWordWidth, y + 21, word, 0, kStrongFont);
}

void scoutDrawSectionHeader(kit::Surface& s, int x, int y, int right, const std::string& caption)
{
    using namespace scout_cards_cpp;
    print(s, x, y, right, y + 23, upperAscii(trimBlanks(caption)), 0, kHeadingFont);
    s.line(x, y + 24, right, y + 24, c(524));
    s.line(x, y + 25, right, y + 25, c(523));
}

void scoutDrawNotes(kit::Surface& s, const std::vector<ScoutNote>& notes, int x, int y, int right)
{
    using namespace scout_cards_cpp;
    scoutDrawSectionHeader(s, x, y, right, "Scout's Notes");
    for (int i = 0; i < kScoutNotesShown; ++i) {
        const std::string text = scoutNoteText(notes, i);
        if (text.empty())
            break;
        print(s, x + 14, y + 32 + 22 * i, right, y + 54 + 22 * i, kBullet + " " + text, 526, kStrongFont);
    }
}

int scoutDrawParkPanel(kit::Surface& s, int x, int y, int right, const ScoutedGame& game)
{
    using namespace scout_cards_cpp;
    const std::string venue = trimBlanks(game.venue);
    if (venue.empty() && trimBlanks(game.narrative).empty())
        return y;
    std::string title = trimBlanks(game.gameText);
    if (!venue.empty())
        title += (title.empty() ? "" : "  Venue  " + kBullet + "  ") + venue;
    // every note in the card's face, each bullet's text broken at its blanks
    // into as many lines as it needs (the lines after its first stand under
    // its text, not under the bullet)
    int bulletWidth = 0, lineHeight = 0;
    s.textSize(kBullet + " ", kStrongFont, bulletWidth, lineHeight);
    const int textLeft = x + 12 + bulletWidth, textRight = right - 12;
    std::vector<std::vector<std::string>> notes;
    int count = 0;
    for (const std::string& field : splitText(replaceAll(trimBlanks(game.narrative), "\r\n", "|"), '|')) {
        std::string text = trimBlanks(field);
        if (text.rfind("- ", 0) == 0)
            text = trimLeadingBlanks(text.substr(2));
        if (text.empty())
            continue;
        notes.push_back(wrappedLines(s, text, kStrongFont, textRight - textLeft));
        count += static_cast<int>(notes.back().size());
    }
    const int bottom = std::max(y + 23 * std::max(1, count) + 44, y + 67);
    s.solid(x, y, right, bottom, c(523), c(740));
    s.line(x + 1, y + 1, right - 1, y + 1, c(524));
    print(s, x + 10, y + 7, right - 10, y + 28, upperAscii(title), 0, kHeadingFont);
    s.line(x + 10, y + 33, right - 10, y + 33, c(524));
    s.line(x + 10, y + 34, right - 10, y + 34, c(523));
    int row = y + 43;
    for (const std::vector<std::string>& note : notes) {
        print(s, x + 12, row, textLeft, row + 21, kBullet, 0, kStrongFont);
        for (const std::string& line : note) {
            print(s, textLeft, row, textRight, row + 21, line, 0, kStrongFont);
            row += 23;
        }
    }
    return bottom;
}

void scoutDrawOtherPitchers(kit::Surface& s, const std::vector<ScoutPitcherReport>& reports, int shown, int x, int y,
                            int right)
{
    using namespace scout_cards_cpp;
    if (reports.size() < 2)
        return;
    scoutDrawSectionHeader(s, x, y, right, "Other Likely Pitchers");
    const int mid = x + (right - x) / 2;
    int i = 0;
    for (int r = 0; r < static_cast<int>(reports.size()) && i < 7; ++r) {
        if (r == shown)
            continue;
        const ScoutPitcherReport& p = reports[static_cast<size_t>(r)];
        std::string text = kBullet + " " + trimBlanks(p.name);
        if (!trimBlanks(p.throws).empty())
            text += "  " + trimBlanks(p.throws) + "HP";
        if (!trimBlanks(p.role).empty())
            text += "  " + trimBlanks(p.role);
        const int left = i < 4 ? x + 14 : mid + 14;
        const int top = y + 34 + 24 * (i < 4 ? i : i - 4);
        // the small face: a name, the hand and the role fit half the column
        print(s, left, top, i < 4 ? mid - 8 : right, top + 20, text, 526, kSmallFont);
        ++i;
    }
}

void scoutPaintHitterCard(kit::Surface& s, int w, int h, const HitterScouting& view, const std::string& photo)
{
    using namespace scout_cards_cpp;
    cardGround(s, w, h);
    const auto& reports = view.result.reports;
    if (reports.empty()) {
        noData(s, w, kSmallFont, "No opposing hitter scouting data is available.");
        return;
    }
    const size_t at =
        view.shown >= 0 && view.shown < static_cast<int>(reports.size()) ? static_cast<size_t>(view.shown) : 0;
    const ScoutHitterReport& r = reports[at];
    const std::string position = trimBlanks(r.position);
    drawHeader(s, w,
               {view.game.teamName, r.name, position + (position.empty() ? "" : "   ") + trimBlanks(r.bats),
                thirdLine(r.summary, r.status), photo},
               99);
    constexpr int left = 35, leftEnd = 555, right = 625;
    scoutDrawSectionHeader(s, left, 130, leftEnd, "Offense");
    drawRows(s, left, r,
             {{166, "Power", HitPower, 1},
              {196, "Contact", HitContact, 1},
              {226, "Discipline", HitDiscipline, 1},
              {256, "Running", HitRunning, 1},
              {286, "Stealing", HitStealing, 1}});
    scoutDrawSectionHeader(s, left, 337, leftEnd, "Batted Ball Profile");
    drawRows(s, left, r,
             {{373, "Ground Ball Tendency", HitGroundBall, 2},
              {403, "Pull Tendency", HitPull, 2},
              {433, "Double Play Tendency", HitDoublePlay, 2}});
    scoutDrawParkPanel(s, left, 465, leftEnd, view.game);
    scoutDrawSectionHeader(s, right, 130, w - 35, "Matchups");
    drawRows(s, right, r,
             {{166, "vs Left", HitVsLeft, 1}, {196, "vs Right", HitVsRight, 1}, {226, "RISP", HitRisp, 1}});
    scoutDrawSectionHeader(s, right, 277, w - 35, "Recent Production");
    drawRows(s, right, r, {{313, "Trend", HitTrend, 1}});
    scoutDrawNotes(s, r.notes, right, 365, w - 35);
}

void scoutPaintPitcherCard(kit::Surface& s, int w, int h, const PitcherScouting& view, const std::string& photo)
{
    using namespace scout_cards_cpp;
    cardGround(s, w, h);
    const auto& reports = view.result.reports;
    if (reports.empty()) {
        noData(s, w, kPlainFont, "No opposing pitcher scouting data is available.");
        return;
    }
    const int shown = view.shown >= 0 && view.shown < static_cast<int>(reports.size()) ? view.shown : 0;
    const ScoutPitcherReport& r = reports[static_cast<size_t>(shown)];
    std::string second = trimBlanks(r.throws).empty() ? "" : trimBlanks(r.throws) + "HP";
    if (!trimBlanks(r.role).empty())
        second += (second.empty() ? "" : "   ") + trimBlanks(r.role);
    drawHeader(s, w, {view.game.teamName, r.name, second, thirdLine(r.summary, r.status), photo}, 101);
    constexpr int left = 35, leftEnd = 535, right = 605;
    scoutDrawSectionHeader(s, left, 130, leftEnd, "Pitching Profile");
    drawRows(s, left, r,
             {{166, "Strikeouts", PitStrikeouts, 1},
              {196, "Control", PitControl, 1},
              {226, "Hit Prevention", PitHitPrevention, 1},
              {256, "HR Prevention", PitHrPrevention, 1}});
    scoutDrawSectionHeader(s, left, 307, leftEnd, "Batted Ball Profile");
    drawRows(s, left, r, {{343, "Ground Ball Tendency", PitGroundBall, 2}});
    scoutDrawParkPanel(s, left, 390, leftEnd, view.game);
    scoutDrawSectionHeader(s, right, 130, w - 35, "Matchups");
    drawRows(s, right, r,
             {{166, "vs Left", PitVsLeft, 1}, {196, "vs Right", PitVsRight, 1}, {226, "RISP", PitRisp, 1}});
    scoutDrawSectionHeader(s, right, 277, w - 35, "Recent Production");
    drawRows(s, right, r, {{313, "Trend", PitTrend, 1}});
    scoutDrawNotes(s, r.notes, right, 360, w - 35);
    scoutDrawOtherPitchers(s, reports, shown, right, 500, w - 35);
}

std::string scoutHitterListText(const HitterScouting& view)
{
    std::string out;
    for (size_t i = 0; i < view.result.reports.size(); ++i) {
        const ScoutHitterReport& r = view.result.reports[i];
        std::string item = trimBlanks(r.name);
        if (!trimBlanks(r.position).empty())
            item += "  -  " + trimBlanks(r.position);
        if (r.injured)
            item += "  (Injured)";
        out += (i ? "|" : "") + item;
    }
    return out;
}
