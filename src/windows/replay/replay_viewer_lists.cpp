// The replay viewer's lineup and box score lists: columns, headers, rows.
#include "windows/replay/replay_viewer_lists.h"


#include "engines/replay/gamelists.h"
#include "frame/startup.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "ui/listview.h"

namespace replay_viewer_lists_cpp {
namespace {

using C = ReplayViewerControl;

constexpr int kSelectedInk = 603, kSelectedPaper = 604, kEvenPaper = 560, kOddPaper = 561, kRowInk = 600;
constexpr int kGroupLine = 608;
constexpr int kListInk = 600, kListPaper = 617;
// A cell's text too long for its column in the list's font (a long name at
// the window's least size): drawn whole in this font, made as much smaller
// as it needs, down to 6 points.
// (a font number for each half point less than the list's own)
constexpr int kFitFonts = 951;
constexpr double kFitLeast = 6;

// The font that shows the text whole in `room` pixels: the list's own, or a
// smaller one of its face.
int fittingFont(kit::Surface& s, const std::string& text, int font, int room)
{
    int w = 0, h = 0;
    s.textSize(text, font, w, h);
    if (w <= room)
        return font;
    // (a font the program has not defined is the kit's base font: its sizes are tried from 10 points down)
    const std::string face = kit::fontFace(font).empty() ? std::string("Segoe UI") : kit::fontFace(font);
    const double from = kit::fontPoints(font) > 0 ? kit::fontPoints(font) : 10.5;
    int fit = font;
    for (int k = 1; from - 0.5 * k >= kFitLeast; ++k) {
        const double points = from - 0.5 * k;
        fit = kFitFonts + k;
        if (!kit::fontDefined(fit) || kit::fontPoints(fit) != points || kit::fontFace(fit) != face)
            kit::defineFont(fit, face, points);
        s.textSize(text, fit, w, h);
        if (w <= room)
            break;
    }
    return fit;
}

} // namespace
} // namespace replay_viewer_lists_cpp

const std::vector<ReplayListSpec>& replayViewerLists()
{
    using namespace replay_viewer_lists_cpp;
    static const std::vector<ReplayListSpec> lists = {
        {C::VisitorLineup, 190, kReplayLineupColumns},  {C::HomeLineup, 191, kReplayLineupColumns},
        {C::VisitorBatting, 195, kGameBattingColumns},  {C::VisitorPitching, 196, kGamePitchingColumns},
        {C::HomeBatting, 197, kGameBattingColumns},     {C::HomePitching, 198, kGamePitchingColumns},
    };
    return lists;
}

const ReplayListSpec* replayListSpec(ReplayViewerControl list)
{
    for (const ReplayListSpec& s : replayViewerLists())
        if (s.list == list)
            return &s;
    return nullptr;
}

void replayListCreate(const ReplayListSpec& spec, double column, double row, double width, double height, int layer)
{
    using namespace replay_viewer_lists_cpp;
    const auto& v = kReplayViewer;
    v.create(spec.list, kit::ControlKind::ListView, spec.columns, column, row, width, height, layer);
    setColumnAlignment(spec.headerSlot, spec.columns);
    v.call(kit::lvSetOwnerDraw, spec.list, true);
    // every list keeps its columns' widths and scrolls across when they pass its own: a
    // narrower column would cut its heading
    v.setColors(spec.list, kListInk, kListPaper);
    listViewHeaderSubclass(v.name(), v.id(spec.list), spec.headerSlot);
    listViewHeaderRedraw(v.name(), v.id(spec.list));
}

ReplayRowLook replayRowLook(int row, bool selected)
{
    using namespace replay_viewer_lists_cpp;
    ReplayRowLook look;
    if (selected) {
        look.ink = kSelectedInk;
        look.paper = kSelectedPaper;
        return look;
    }
    look.ink = kRowInk;
    look.paper = row % 2 == 0 ? kEvenPaper : kOddPaper;
    look.groupLine = row > 0 && (row + 1) % 5 == 0;
    return look;
}

void paintReplayListRow(kit::Surface& s, int height, int row, bool selected, const std::vector<int>& widths,
                        const std::vector<std::string>& cells, const std::vector<int>& aligns, int font)
{
    using namespace replay_viewer_lists_cpp;
    int total = 0;
    for (int w : widths)
        total += w;
    if (total < 1)
        total = 0;
    const ReplayRowLook look = replayRowLook(row, selected);
    s.save();
    s.fill(-2, -2, total + 4, height + 4, kit::colorValue(look.paper));
    if (look.groupLine)
        s.line(0, height - 1, total, height - 1, kit::colorValue(kGroupLine));
    const kit::Colour ink = kit::colorValue(look.ink);
    int x = 0;
    for (size_t j = 0; j < widths.size(); ++j) {
        const int r = x + widths[j] - 1;
        const std::string text = j < cells.size() ? cells[j] : std::string();
        const int align = j < aligns.size() ? aligns[j] : 0;
        kit::TextBox box;
        box.valign = kit::VAlign::Middle;
        if (!text.empty() && widths[j] > 0) {
            if (align == 2) {
                box.align = kit::Align::Right;
                s.text(x, 0, r - 5, height, text, ink, font, box);
            } else if (align == 1) {
                box.align = kit::Align::Centre;
                s.text(x, 0, r, height, text, ink, font, box);
            } else {
                box.align = kit::Align::Left;
                s.text(x + 6, 0, r, height, text, ink, fittingFont(s, text, font, r - x - 6), box);
            }
        }
        x = r + 1;
    }
    s.restore();
}

int replayListRowHeight(int font)
{
    int w = 0, h = 0;
    kit::textSize("XXX", font, w, h);
    return static_cast<int>(1.25 * h);
}

void replayListEvent(ReplayViewerControl list, int cmsg)
{
    const ReplayListSpec* spec = replayListSpec(list);
    if (!spec)
        return;
    const auto& v = kReplayViewer;
    if (cmsg == kit::EvMeasureItem) {
        kit::ownerMeasureAnswer(replayListRowHeight(gListFont));
        return;
    }
    if (cmsg != kit::EvOwnerDraw)
        return;
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    const std::vector<std::string> row = v.call(kit::lvRow, list, item->item);
    const std::vector<int> order = v.call(kit::lvColumnOrder, list);
    const int columns = v.call(kit::lvColumnCount, list);
    std::vector<int> widths, aligns;
    std::vector<std::string> cells;
    for (int j = 0; j < columns; ++j) {
        widths.push_back(v.call(kit::lvColumnWidth, list, j));
        const size_t sub = j < static_cast<int>(order.size()) ? static_cast<size_t>(order[static_cast<size_t>(j)]) : 0;
        cells.push_back(sub < row.size() ? row[sub] : std::string());
        aligns.push_back(gHeaderAlign.value(spec->headerSlot, j));
    }
    paintReplayListRow(*item->surface, item->height, item->item, item->selected, widths, cells, aligns, gListFont);
}
