// The player workbench's simulated statistics: the three lists of the group
// (175 batting, 185 defence, 195 pitching) with their columns, sorting and
// painted rows, the Sim Drill-Down tab's selectors (split combos 200 and 210,
// track bars 205 and 215, the colours of texts 275 and 285 and of the field
// diagram 295) and the batting drill-down: list 300 with its columns and
// painted rows, text 285 and the nine batted-ball shares; the columns and
// painted rows of the pitching drill-down's list 305 (its fill is in
// player_workbench_pitch_drill.cpp). The rows come from
// engines/stats/sim_lists.h; this file only puts them into the controls.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engines/scouting/groups.h"
#include "engines/stats/sim_lists.h"
#include "frame/message.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/workbench_state.h"
#include "ui/listview.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_profiles.h"
#include "windows/workbench/player_workbench_shared.h"

namespace player_workbench_sim_cpp {
namespace {

using C = WorkbenchControl;

// The header slots of the lists' column alignments.
constexpr int kBatSlot = 73, kDefSlot = 75, kPitchSlot = 79, kDrillBatSlot = 81, kDrillPitchSlot = 82;
// The drill-down's plate-appearance and innings track bars.
constexpr int kMaxPaPosition = 28, kMaxIpPosition = 14;

const char* const kDrillBatLayout =
    "COMPARE{22}{L}|PA{5}{R}|AB{5}{R}|H{5}{R}|2B{5}{R}|3B{5}{R}|HR{5}{R}|R{5}{R}|RBI{5}{R}|AVG{5}{R}|OBA{6}{R}|"
    "SLA{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|HP{5}{R}|SH{5}{R}|SF{5}{R}|GDP{5}{R}|SB{5}{R}|CS{5}{R}|G/F{5}{R}";

const char* const kDrillPitchLayout =
    "COMPARE{22}{L}|W{4}{R}|L{4}{R}|SV{4}{R}|BS{4}{R}|HD{4}{R}|GS{4}{R}|GF{4}{R}|CG{4}{R}|SHO{5}{R}|IP{5}{R}|H{5}{R}|"
    "2B{4}{R}|3B{4}{R}|HR{4}{R}|ERA{6}{R}|OAV{5}{R}|OBA{6}{C}|SLA{5}{R}|"
    "BB{5}{R}|IBB{5}{R}|SO{5}{R}|HB{4}{R}|WP{5}{R}|SB{4}{R}|GDP{5}{R}|G/F{5}{R}";

// The batted-ball share labels of stats 20 to 28.
const C kShareLabels[] = {C::ShareLeftCenter, C::ShareRightLine, C::ShareRightCenter, C::ShareSecond, C::ShareShort,
                          C::ShareCenter,     C::ShareLeft,      C::ShareMiddle,      C::ShareRight};

// The colours of the painted rows (the program's palette).
constexpr int kInk = 600, kEvenPaper = 601, kOddPaper = 602, kSelectedInk = 603, kSelectedPaper = 604;
constexpr int kGroupLine = 608, kListPaper = 617;
constexpr int kMarkedInk = 632, kMarkedEvenPaper = 635, kMarkedOddPaper = 634;

std::string form() { return kWorkbench.name(); }

struct SimListOf {
    C list;
    SimList kind;
    int slot;
};
const SimListOf kSimLists[] = {
    {C::SimBatList, SimList::Batting, kBatSlot},
    {C::SimDefList, SimList::Defense, kDefSlot},
    {C::SimPitchList, SimList::Pitching, kPitchSlot},
};
const SimListOf* simListOf(C list)
{
    for (const SimListOf& s : kSimLists)
        if (s.list == list)
            return &s;
    return nullptr;
}

void themedList(C list, const std::string& layout, int slot)
{
    kWorkbench.call(kit::lvSetColumns, list, layout);
    setColumnAlignment(slot, layout);
    kWorkbench.call(kit::lvSetOwnerDraw, list, true);
    kWorkbench.setColors(list, kInk, kListPaper);
    listViewHeaderSubclass(form(), kWorkbench.id(list), slot);
    listViewHeaderRedraw(form(), kWorkbench.id(list));
}

// The layout with its widths narrowed in proportion when together they are
// wider than room (kit columns): all of the pitching drill-down's 27 columns
// show without a horizontal scroll bar, which would hide its fourth row.
std::string fittedLayout(const std::string& layout, double room)
{
    const std::vector<kit::ListColumn> columns = kit::parseListColumns(layout);
    double total = 0;
    for (const kit::ListColumn& c : columns)
        total += c.width;
    const double scale = total > room && room > 0 ? room / total : 1;
    std::string out;
    for (const kit::ListColumn& c : columns) {
        out += (out.empty() ? "" : "|") + c.title + "{" + std::to_string(c.width * scale) + "}" +
               (c.align == 2 ? "{R}" : c.align == 1 ? "{C}" : "{L}");
    }
    return out;
}

// ---- painting ------------------------------------------------------------------------

// One painted row: the row's colours, a line under every fifth unselected
// row, the cells in display order aligned by the slot; marked columns of an
// unselected row in the highlighted colours.
void paintRow(C list, int slot, const std::vector<int>& marked)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int r = item->item, h = item->height;
    const std::vector<std::string> cells = kWorkbench.call(kit::lvRow, list, r);
    const std::vector<int> order = kWorkbench.call(kit::lvColumnOrder, list);
    const int n = kWorkbench.call(kit::lvColumnCount, list);
    std::vector<int> widths;
    int total = 0;
    for (int j = 0; j < n; ++j) {
        widths.push_back(kWorkbench.call(kit::lvColumnWidth, list, j));
        total += widths.back();
    }
    if (total < 1)
        total = 0;
    const bool selected = item->selected;
    const int ink = selected ? kSelectedInk : kInk;
    const int paper = selected ? kSelectedPaper : r % 2 == 0 ? kEvenPaper : kOddPaper;
    s.save();
    s.fill(-2, -2, total + 4, h + 4, kit::colorValue(paper));
    if (!selected && r > 0 && (r + 1) % 5 == 0)
        s.line(0, h - 1, total, h - 1, kit::colorValue(kGroupLine));
    int x = 0;
    for (int j = 0; j < n; ++j) {
        const int x2 = x + widths[static_cast<size_t>(j)] - 1;
        const int k = j < static_cast<int>(order.size()) ? order[static_cast<size_t>(j)] : j;
        int cellInk = ink, cellPaper = paper;
        if (!selected)
            for (int m : marked)
                if (m == k) {
                    cellInk = kMarkedInk;
                    cellPaper = r % 2 == 0 ? kMarkedEvenPaper : kMarkedOddPaper;
                }
        if (cellPaper != paper)
            s.fill(x, 0, x2, h, kit::colorValue(cellPaper));
        const std::string text = k >= 0 && k < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(k)] : "";
        if (!text.empty() && widths[static_cast<size_t>(j)] > 0) {
            const auto [box, left, right] = headerAlignedPlace(slot, j, x, x2);
            s.text(left, 0, right, h, text, kit::colorValue(cellInk), gListFont, box);
        }
        x = x2 + 1;
    }
    s.restore();
}

int textHeightOfXxx(int font)
{
    int w = 0, h = 0;
    kit::textSize("XXX", font, w, h);
    return h;
}

// The font the kit draws a list's rows in (the one its row height follows).
int listFont(C list) { return kit::controlFont(form(), kWorkbench.id(list)); }

// The split combos' items: the selected one in 31, the others in 22, framed.
void paintSplitItem(C combo)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const bool on = item->selected && !item->face;
    s.solid(0, 0, item->width, item->height, kit::colorValue(7), kit::colorValue(on ? 31 : 22));
    s.outline(0, 0, item->width, item->height, kit::colorValue(on ? 0 : 8));
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, item->width, item->height, kWorkbench.itemText(combo, item->item), kit::colorValue(0),
           workbench::kSplitFont, box);
}

// ---- the sim statistics lists ------------------------------------------------------------

// What a list of a page not made yet is to show once made: the rows of the
// latest answer, or a fill from the group list (its last entry).
struct SimListDue {
    bool due = false;
    bool fill = false; // a fill from the group list rather than the rows
    SimListRows rows;
    int last = -1;
};
SimListDue gSimListDue[std::size(kSimLists)];

SimListDue& dueOf(const SimListOf& of) { return gSimListDue[static_cast<size_t>(&of - kSimLists)]; }

void simListShow(const SimListOf& of, SimListRows rows, int last)
{
    const C list = of.list;
    if (!workbenchMade(list)) {
        dueOf(of) = {true, false, std::move(rows), last};
        return;
    }
    if (last < 0 || !kWorkbench.exists(list))
        return;
    ListRedrawOff quiet(form(), kWorkbench.id(list));
    kWorkbench.call(kit::lvClear, list);
    kWorkbench.call(kit::lvReserve, list, last);
    kWorkbench.call(kit::lvSetRows, list, std::move(rows.rows));
    kWorkbench.call(kit::lvSelectRow, list, rows.selected);
}

void simListFill(C list, int last)
{
    const SimListOf* of = simListOf(list);
    if (of && !workbenchMade(list)) {
        dueOf(*of) = {true, true, {}, last};
        return;
    }
    if (last < 0 || !of || !kWorkbench.exists(list))
        return;
    std::vector<std::string> entries;
    for (int i = 0; i <= last && i <= gGroupList.ubound(); ++i)
        entries.push_back(gGroupList.value(i));
    simListShow(*of, simListRows(of->kind, entries, last, gWorkbenchPlayer), last);
}

void simListSort(const SimListOf& of, int column)
{
    const std::vector<SimListColumn>& columns = simListColumns(of.kind);
    if (column >= 0 && column < static_cast<int>(columns.size())) {
        const SimListColumn& c = columns[static_cast<size_t>(column)];
        // the numbers by their values ("1,234" above "987"), the texts ("~") as keyed numbers' neighbours
        if (c.sort >= 0)
            listViewSortByValue(form(), kWorkbench.id(of.list), c.sortOn, c.sort == 1);
    }
    const int rows = kWorkbench.call(kit::lvRowCount, of.list);
    for (int r = 0; r < rows; ++r)
        kWorkbench.call(kit::lvSetCell, of.list, r, 0, simRowNumber(r));
}

void simListEvent(const SimListOf& of, int cmsg, int cval)
{
    switch (cmsg) {
    case kit::EvChange: simListSort(of, cval); return;
    case kit::EvTooltip:
        kit::setTooltipText(of.list == C::SimBatList
                                ? "The stats in this report can be| sorted by clicking the column headers.|"
                                : "Click column heads to sort by stats.");
        return;
    case kit::EvOwnerDraw: paintRow(of.list, of.slot, {}); return;
    case kit::EvMeasureItem:
        kit::ownerMeasureAnswer(static_cast<int>(1.25 * textHeightOfXxx(listFont(of.list))));
        return;
    default: return;
    }
}

// ---- the drill-down's selectors ------------------------------------------------------------

void placeThumb(C bar, int threshold, int maxPosition)
{
    kWorkbench.call(kit::setSliderRange, bar, 0, maxPosition);
    kWorkbench.call(kit::setSliderValue, bar, drillPositionOfThreshold(threshold, maxPosition));
}

void trackBarEvent(C bar, int cmsg, int cval)
{
    const bool pa = bar == C::MinPa;
    int& threshold = pa ? gDrillMinPA : gDrillMinIP;
    if (cmsg == kit::EvChange)
        threshold = drillThresholdOfPosition(cval);
    else if (cmsg == kit::EvMouseEnter)
        pa ? ListView12(0) : ListView13(0);
    else if (cmsg == kit::EvTooltip)
        kit::setTooltipText(drillThresholdTip(threshold, pa ? " PA" : " IP"));
}

void splitEvent(C combo, int cmsg, int cval)
{
    const bool batting = combo == C::BatSplit;
    if (cmsg == kit::EvChange) {
        (batting ? gDrillBatSplit : gDrillPitchSplit) = cval;
        batting ? ListView12(0) : ListView13(0);
        kit::setFocus(form(), 0);
    } else if (cmsg == kit::EvPosted) {
        if (workbenchMade(combo)) // (a page not made yet starts on the first split)
            kWorkbench.select(combo, 0);
    } else if (cmsg == kit::EvOwnerDraw) {
        paintSplitItem(combo);
    } else if (cmsg == kit::EvMeasureItem) {
        kit::ownerMeasureAnswer(static_cast<int>(1.25 * textHeightOfXxx(workbench::kSplitFont)));
    }
}

// ---- the batting drill-down ---------------------------------------------------------------

int drillRowHeight(int font) { return workbenchDrillRowHeight(textHeightOfXxx(font)); }

} // namespace
} // namespace player_workbench_sim_cpp

int workbenchDrillRowHeight(int xxxHeight)
{
    const int h = static_cast<int>(1.25 * xxxHeight);
    return h < 18 ? 18 : h > 24 ? 24 : h;
}

void workbenchSimListMade(WorkbenchControl list)
{
    using namespace player_workbench_sim_cpp;
    const SimListOf* of = simListOf(list);
    if (!of)
        return;
    themedList(of->list, simListLayout(of->kind), of->slot);
    kWorkbench.setTooltip(of->list, "");
    SimListDue due = std::exchange(dueOf(*of), SimListDue{});
    if (due.due && due.fill)
        simListFill(of->list, due.last);
    else if (due.due)
        simListShow(*of, std::move(due.rows), due.last);
}

void workbenchSimListsForget()
{
    using namespace player_workbench_sim_cpp;
    for (SimListDue& due : gSimListDue)
        due = SimListDue{};
}

void workbenchDrillSetUp()
{
    using namespace player_workbench_sim_cpp;
    themedList(C::DrillBatList, kDrillBatLayout, kDrillBatSlot);
    themedList(C::DrillPitchList, fittedLayout(kDrillPitchLayout, kWorkbench.placeOf(C::DrillPitchList).width - 1),
               kDrillPitchSlot);
    for (C combo : {C::PitchSplit, C::BatSplit})
        kit::setOwnerDrawn(form(), kWorkbench.id(combo), true);
    placeThumb(C::MinIp, gDrillMinIP, kMaxIpPosition);
    placeThumb(C::MinPa, gDrillMinPA, kMaxPaPosition);
    kWorkbench.setTooltip(C::MinIp, "");
    kWorkbench.setTooltip(C::MinPa, "");
    for (C text : {C::DrillPitchText, C::DrillBatText})
        kWorkbench.setColors(text, 8, kOddPaper);
    kWorkbench.setColors(C::FieldDiagram, -1, 0);
    // the shares in black on their white boxes over the diagram (white on white
    // would hide them)
    for (C share : kShareLabels)
        kWorkbench.setColors(share, 0, 15);
}

bool workbenchSimEvent(WorkbenchControl c, int cmsg, int cval, int& cancel)
{
    using namespace player_workbench_sim_cpp;
    if (const SimListOf* of = simListOf(c)) {
        simListEvent(*of, cmsg, cval);
        return true;
    }
    switch (c) {
    case C::PitchSplit:
    case C::BatSplit: splitEvent(c, cmsg, cval); return true;
    case C::MinIp:
    case C::MinPa: trackBarEvent(c, cmsg, cval); return true;
    case C::DrillBatList:
        if (cmsg == kit::EvOwnerDraw)
            paintRow(c, kDrillBatSlot, {0, 9, 10, 11}); // COMPARE, AVG, OBA, SLA
        else if (cmsg == kit::EvMeasureItem)
            kit::ownerMeasureAnswer(drillRowHeight(listFont(c)));
        return true;
    case C::DrillPitchList:
        if (cmsg == kit::EvOwnerDraw)
            paintRow(c, kDrillPitchSlot, {0, 10, 15, 16, 17, 18}); // COMPARE, IP, ERA, OAV, OBA, SLA
        else if (cmsg == kit::EvMeasureItem)
            kit::ownerMeasureAnswer(drillRowHeight(listFont(c)));
        return true;
    case C::FieldDiagram:
        if (cmsg == 600)
            cancel = 1; // the kit's own handling of the picture is not wanted
        return true;
    default: return false;
    }
}

void workbenchSimListShow(SimList kind, SimListRows rows, int last)
{
    using namespace player_workbench_sim_cpp;
    for (const SimListOf& s : kSimLists)
        if (s.kind == kind)
            simListShow(s, std::move(rows), last);
}

void Form8_SimBatFill(int last)
{
    using namespace player_workbench_sim_cpp;
    simListFill(C::SimBatList, last);
}
void Form8_SimDefFill(int last)
{
    using namespace player_workbench_sim_cpp;
    simListFill(C::SimDefList, last);
}
void Form8_SimPitchFill(int last)
{
    using namespace player_workbench_sim_cpp;
    simListFill(C::SimPitchList, last);
}

void ListView12(int mode)
{
    using namespace player_workbench_sim_cpp;
    // (the drill-down page not made yet is filled when it is first shown)
    if (mode < 0 || !workbenchMade(C::DrillBatList) || !kWorkbench.exists(C::DrillBatList))
        return;
    const std::string f = form();
    {
        ListRedrawOff quiet(f, kWorkbench.id(C::DrillBatList));
        kWorkbench.call(kit::lvClear, C::DrillBatList);
        kWorkbench.call(kit::lvReserve, C::DrillBatList, mode);
        kWorkbench.setText(C::DrillBatText, "");
        const BatDrill d = batDrill({gWorkbenchPlayer, gDrillBatSplit, gDrillMinPA, gLeague.gCustomLeague != 0});
        // a share without a figure (no batted balls) leaves its place on the
        // diagram free instead of an empty white box
        for (size_t i = 0; i < 9; ++i) {
            kWorkbench.setText(kShareLabels[i], d.shares[i]);
            kWorkbench.show(kShareLabels[i], !d.shares[i].empty());
        }
        if (d.idStructureError != 0)
            showMessage(drillIdStructureErrorText(d.idStructureError), 0);
        placeThumb(C::MinPa, d.thresholdDuringFill, kMaxPaPosition);
        kWorkbench.call(kit::lvSetRows, C::DrillBatList, d.rows);
        if (!d.hasPitching)
            kWorkbench.setText(C::DrillPitchText, "");
        kWorkbench.setText(C::DrillBatText, d.totals);
        gDrillMinPA = d.minPaAfter;
    }
    const int pool = workbenchKeyNumber(gWorkbenchPlayer, 5);
    if (pool >= 6 && pool <= 12) // a batter's profiles
        workbenchProfilesDraw();
}
