// List-view helpers: sort keys, alignments, themed headers, height fitting
// and the owner-drawn rows.
#include "ui/listview.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "frame/errortrap.h"
#include "frame/message.h"
#include "frame/skins.h"
#include "kit/events.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "ui/statusimages.h"

I32Array<2> gHeaderAlign{200, 200};

static_assert(kSortKeyMarker == kit::kSortKeyMark, "the list's keys and the helpers use one marker");

namespace {

// Whether the shown part of a cell, trimmed and in any case, reads TOTAL or TOTALS.
bool readsTotal(const std::string& cell)
{
    std::string_view t(cell);
    if (size_t m = t.find(kSortKeyMarker); m != std::string_view::npos) {
        t = t.substr(m + 1);
        if (size_t second = t.find(kSortKeyMarker); second != std::string_view::npos)
            t = t.substr(0, second);
    }
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.size() != 5 && t.size() != 6)
        return false;
    static const char kWord[] = "TOTALS";
    for (size_t i = 0; i < t.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(t[i])) != kWord[i])
            return false;
    return true;
}

bool totalsIn(const std::vector<std::string>& cells, int lastLabelColumn)
{
    for (int c = 0; c <= lastLabelColumn && c < static_cast<int>(cells.size()); ++c)
        if (readsTotal(cells[static_cast<size_t>(c)]))
            return true;
    return false;
}

int alignOf(int slot, int column)
{
    if (slot < 0 || slot > 200 || column < 0 || column > 200)
        return 0;
    return gHeaderAlign.value(slot, column);
}

} // namespace

CellTextPlace headerAlignedPlace(int slot, int column, int left, int right, int leftIndent, int rightIndent)
{
    CellTextPlace place{{}, left, right};
    const int align = alignOf(slot, column);
    if (align == 2) {
        place.box.align = kit::Align::Right;
        place.right -= rightIndent;
    } else if (align == 1) {
        place.box.align = kit::Align::Centre;
    } else {
        place.left += leftIndent;
    }
    return place;
}

std::string sortKeyText(double value)
{
    char buf[64];
    return std::string(buf, kit::lvWriteSortKey(value, buf));
}

std::string cellShownText(const std::string& cell)
{
    size_t m = cell.find(kSortKeyMarker);
    if (m == std::string::npos)
        return cell;
    size_t second = cell.find(kSortKeyMarker, m + 1);
    return cell.substr(m + 1, second == std::string::npos ? std::string::npos : second - m - 1);
}

int cellNumericValue(const std::string& cell, double& value)
{
    return kit::lvCellNumber(cell, value) ? 1 : 0;
}

int isTotalRow(const std::string& form, int control, int row, int lastLabelColumn)
{
    return totalsIn(kit::lvRow(form, control, row), lastLabelColumn) ? 1 : 0;
}

void listViewNumericSortKeys(const std::string& form, int control, int firstRow, int lastRow, int firstColumn,
                             int lastColumn, int lastLabelColumn)
{
    firstRow = std::max(0, firstRow);
    firstColumn = std::max(0, firstColumn);
    if (lastRow < firstRow || lastColumn < firstColumn)
        return;
    // the list holds the keys as numbers and shows them as key, marker and text
    kit::lvSetSortKeys(
        form, control, firstRow, lastRow, firstColumn, lastColumn,
        [lastLabelColumn](const std::vector<std::string>& cells) { return totalsIn(cells, lastLabelColumn); },
        [](const std::string& cell, double& value) { return cellNumericValue(cell, value) == 1; });
}

void listViewSortByValue(const std::string& form, int control, int column, bool descending)
{
    kit::lvSortByValue(form, control, column, descending,
                       [](const std::string& cell, double& value) { return cellNumericValue(cell, value) == 1; });
}

void setColumnAlignment(int slot, const std::string& columnsText)
{
    if (slot < 0 || slot > 200)
        return;
    size_t start = 0;
    int i = 0;
    for (;;) {
        size_t bar = columnsText.find('|', start);
        std::string field = columnsText.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (i > 200)
            break;
        int a = field.find("{C}") != std::string::npos ? 1 : field.find("{R}") != std::string::npos ? 2 : 0;
        gHeaderAlign.store(slot, i, a);
        ++i;
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
}

bool reportHeaderSlot(int slot)
{
    // ball-park statistics 118, injuries 116, news 119, matchups 120, records by
    // inning 124, finances 123, contracts 121, achievements 122, team lists 130-135,
    // player lists 136-145
    return slot == 116 || (slot >= 118 && slot <= 124) || (slot >= 130 && slot <= 145);
}

HeaderColourSet headerColourSet(int slot)
{
    auto in = [slot](int a, int b) { return slot >= a && slot <= b; };
    if (slot == 190 || slot == 191 || in(195, 198))
        return {kit::rgb(46, 49, 52), kit::rgb(232, 235, 238), kit::rgb(72, 76, 80), "Segoe UI"};
    if (in(20, 23) || in(70, 82) || in(90, 92) || slot == 152 || slot == 153 || slot == 165 || slot == 167)
        return {kit::rgb(18, 24, 29), kit::rgb(232, 238, 242), kit::rgb(45, 58, 68), "Segoe UI"};
    if (in(100, 103) || in(156, 160) || slot == 166 || slot == 168)
        return {kit::rgb(88, 98, 104), kit::rgb(245, 248, 250), kit::rgb(150, 160, 165), "Segoe UI"};
    if (in(110, 124) || in(130, 150)) {
        if (reportHeaderSlot(slot))
            return {kit::rgb(196, 217, 207), kit::rgb(38, 68, 53), kit::rgb(208, 198, 205), "Segoe UI"};
        return {kit::rgb(196, 207, 217), kit::rgb(38, 53, 68), kit::rgb(208, 205, 198), "Segoe UI"};
    }
    if (gClassicSkin != 0)
        return {kit::rgb(72, 45, 28), kit::rgb(245, 222, 179), kit::rgb(145, 105, 62), "Georgia"};
    return {kit::rgb(42, 45, 50), kit::rgb(245, 245, 245), kit::rgb(88, 92, 98), "Segoe UI"};
}

kit::Colour headerBackColour(int slot)
{
    if (slot >= 70 && slot <= 82)
        return kit::rgb(18, 26, 32);
    return gClassicSkin != 0 ? kit::rgb(72, 45, 28) : kit::rgb(42, 45, 50);
}

void listViewHeaderSubclass(const std::string& form, int control, int slot)
{
    if (slot < 1 || slot > 200 || !kit::controlExists(form, control))
        return;
    HeaderColourSet set = headerColourSet(slot);
    kit::HeaderLook look;
    look.fill = set.fill;
    look.text = set.text;
    look.divider = set.divider;
    look.back = headerBackColour(slot);
    look.face = set.face;
    look.pixelHeight = 13;
    look.bold = true;
    for (int c = 0; c <= 200; ++c)
        look.aligns.push_back(gHeaderAlign.value(slot, c));
    kit::lvSetHeaderLook(form, control, look);
}

void listViewHeaderRedraw(const std::string& form, int control)
{
    kit::lvRepaintHeader(form, control);
}

void listViewFitHeight(const std::string& form, int control, bool horizontalScroll)
{
    int rows = kit::lvRowCount(form, control);
    if (rows <= 0)
        return;
    int rowHeight = kit::lvRowHeight(form, control);
    if (rowHeight <= 0)
        return;
    const int kScrollBar = 17; // the system's horizontal scroll bar height
    int height = rowHeight * rows + kit::lvHeaderHeight(form, control) + (horizontalScroll ? kScrollBar : 0) + 2;
    kit::Place p = kit::controlPlaceOf(form, control);
    kit::controlPlace(form, control, p.column, p.row, p.width, kit::pixelsToRows(height));
}

void drawListItem(const std::string& form, int control, int, int font, int mode, int alternate)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    s.save();
    const bool classic = gClassicSkin != 0;
    int border, fill, line = -1, text;
    if (item->selected) {
        border = classic ? 0 : 704;
        fill = classic ? 720 : 743;
        line = classic ? 703 : 742;
        text = classic ? 0 : 704;
    } else {
        border = classic ? 700 : 711;
        fill = classic ? (alternate == 1 ? 702 : 701) : (alternate == 1 ? 741 : 740);
        text = classic ? 700 : 711;
    }
    s.solid(0, 0, item->width, item->height, kit::colorValue(border), kit::colorValue(fill));
    if (line >= 0)
        s.outline(1, 1, item->width - 1, item->height - 1, kit::colorValue(line));
    // a combo or list box item, else the first cell of a list view's row
    std::string t = kit::itemText(form, control, item->item);
    if (t.empty())
        t = kit::lvCell(form, control, item->item, 0);
    if (mode > 1) {
        int32_t n = 0;
        unsigned char b[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4 && i < t.size(); ++i)
            b[i] = static_cast<unsigned char>(t[i]);
        std::memcpy(&n, b, 4);
        t = (n >= 0 ? " " : "") + std::to_string(n);
    }
    kit::TextBox box;
    box.align = kit::Align::Left;
    s.text(4, 0, 4 + item->width - 6, item->height, t, kit::colorValue(text), font, box);
    s.restore();
}

int reportRowHeight(int font, double scale)
{
    int w = 0, h = 0;
    kit::textSize("XXX", font, w, h);
    return static_cast<int>(std::floor(scale * h));
}

namespace {

// One cell of a report row, its column from x, w pixels wide (the caller
// clips to it).
void drawRowCell(kit::Surface& s, const ReportRowLook& look, const std::vector<std::string>& cells, int c, int x,
                 int w, int H, bool total, bool selected, int fg, int slot, int font)
{
    const std::string cell = c < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(c)] : std::string();
    std::string t = cellShownText(cell);
    int ink = fg;
    if (look.cellFill && !total && !selected) {
        if (const int fill = look.cellFill(c); fill >= 0) {
            s.fill(x, 0, x + w, H, kit::colorValue(fill));
            ink = 533;
        }
    }
    if (look.cellPicture) {
        if (const int image = look.cellPicture(c, t); image >= 0) {
            const std::string picture = kit::imageListPicture(kStatusImageList, image);
            if (!picture.empty()) {
                s.picture(picture, x, 0, kStatusImageSize, kStatusImageSize);
                kit::pictureFree(picture);
            }
            return;
        }
    }
    kit::TextBox box;
    int a = alignOf(slot, c);
    box.align = a == 2 ? kit::Align::Right : a == 1 ? kit::Align::Centre : kit::Align::Left;
    const int left = a == 0 ? x + look.leftIndent : x;
    const int right = a == 2 ? x + w - 1 - 5 : x + w;
    if (right > left)
        s.text(left, 0, right, H, t, kit::colorValue(ink), font, box);
}

} // namespace

void reportRowDraw(const std::string& form, int control, int slot, int font)
{
    reportRowDraw(form, control, slot, font, ReportRowLook{});
}

void reportRowDraw(const std::string& form, int control, int slot, int font, const ReportRowLook& look)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int row = item->item, W = item->width, H = item->height;
    s.save();
    std::vector<std::string> cells = kit::lvRow(form, control, row);
    std::string label = cells.size() > 1 ? upperAscii(trimBlanks(cellShownText(cells[1]))) : std::string();
    const bool total = label == "TOTAL" || label == "TOTALS";
    const bool selected = item->selected || (look.shownSelected && look.shownSelected(row));
    int fg, bg;
    if (total) {
        fg = 537;
        bg = 536;
    } else if (selected) {
        fg = look.selectedText;
        bg = look.selectedFill;
    } else {
        fg = look.text;
        bg = row % 2 == 0 ? look.evenFill : look.oddFill;
    }
    s.fill(0, 0, W, H, kit::colorValue(bg));
    if (look.groupLines && row > 0 && row % 5 == 4)
        s.line(0, H - 1, W, H - 1, kit::colorValue(look.groupLine));
    std::vector<int> order = kit::lvColumnOrder(form, control);
    int x = 0;
    for (size_t p = 0; p < order.size(); ++p) {
        int c = order[p];
        int w = kit::lvColumnWidth(form, control, static_cast<int>(p));
        // a hidden column (width 0) shows nothing; every cell stays inside
        // its column, whatever its indents
        if (w <= 0)
            continue;
        s.save();
        s.clip(x, 0, x + w, H);
        drawRowCell(s, look, cells, c, x, w, H, total, selected, fg, slot, font);
        s.restore();
        x += w;
    }
    s.restore();
}

// ---- The report lists --------------------------------------------------------------------

double gChartScale = 1.35;

void reportListEvents(const std::string& form, int control, const ReportList& list, int cmsg, int cval)
{
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("T", list.columns);
        setColumnAlignment(list.slot, list.columns);
        break;
    case kit::EvShown:
        kit::setColors(form, control, 533, 530);
        listViewHeaderSubclass(form, control, list.slot);
        listViewHeaderRedraw(form, control);
        break;
    case kit::EvChange:
        if (list.columnSort)
            reportListSort(form, control, list, cval);
        break;
    case kit::EvMeasureItem: kit::ownerMeasureAnswer(reportRowHeight(kReportListFont, gChartScale)); break;
    case kit::EvOwnerDraw: reportRowDraw(form, control, list.slot, kReportListFont); break;
    default: break;
    }
}

void reportListSort(const std::string& form, int control, const ReportList& list, int column)
{
    if (column < 0 || column >= kit::lvColumnCount(form, control))
        return;
    const bool ascending = std::find(list.ascending.begin(), list.ascending.end(), column) != list.ascending.end();
    listViewSortByValue(form, control, column, !ascending);
    if (list.numberRows)
        reportListRenumber(form, control, list);
}

void reportListRenumber(const std::string& form, int control, const ReportList& list)
{
    const std::string suffix = list.placeSuffix;
    kit::lvForEachRow(form, control, 0, kit::lvRowCount(form, control) - 1,
                      [&suffix](int row, std::vector<std::string>& cells) {
                          if (cells.empty())
                              cells.resize(1);
                          cells[0] = std::to_string(row + 1) + suffix;
                      });
}

std::string listFillErrorText(int error, const std::string& label)
{
    return "Error " + numText(error) + " filling listview " + label;
}

ListRedrawOff::ListRedrawOff(std::string form, int control) : form_(std::move(form)), control_(control)
{
    kit::lvSetRedraw(form_, control_, false);
}

ListRedrawOff::~ListRedrawOff() { kit::lvSetRedraw(form_, control_, true); }

bool fillReportList(const std::string& form, int control, const ReportList& list, int argument,
                    const std::function<void()>& addRows)
{
    if (argument < 0)
        return true;
    bool filled = true;
    {
        // the list is thawed however the fill ends
        ListRedrawOff frozen(form, control);
        kit::lvClear(form, control);
        try {
            addRows();
        } catch (...) {
            filled = false;
            const int error = currentErrorNumber();
            if (!list.label.empty())
                showMessage(listFillErrorText(error, list.label), 0);
        }
        // the closing step, after a completed fill and a failed one alike,
        // while the list is still frozen: its thaw lays the rows out once
        // with their keys (keys given to a list that is shown make it
        // measure every row again)
        const int last = kit::lvRowCount(form, control) - 1;
        if (list.keys && last >= 0)
            listViewNumericSortKeys(form, control, 0, last, 2, kit::lvColumnCount(form, control) - 1, 1);
    }
    if (list.fitHeight)
        listViewFitHeight(form, control, true);
    return filled;
}

// ---- The owner-drawn selectors ---------------------------------------------------------------

int reportSelectorHeight(int font)
{
    int w = 0, h = 0;
    kit::textSize("XXX", font, w, h);
    return static_cast<int>(std::floor(1.25 * h));
}

void drawReportSelectorItem(const std::string& form, int control, int font, SelectorLook look)
{
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    kit::Surface& s = *item->surface;
    const int W = item->width, H = item->height;
    s.save();
    const int paper = item->selected ? 522 : 526;
    s.fill(0, 0, W, H, kit::colorValue(paper));
    if (look == SelectorLook::League && item->selected) {
        s.outline(0, 0, W, H, kit::colorValue(523));
        if (item->focus)
            s.outline(2, 2, W - 2, H - 2, kit::colorValue(524));
    } else if (look == SelectorLook::Category) {
        s.outline(1, 1, W, H, kit::colorValue(item->selected ? 523 : 524));
        if (item->selected && item->focus)
            s.outline(3, 3, W - 2, H - 2, kit::colorValue(524));
    }
    const int ink = item->disabled || item->grayed || !kit::isEnabled(form, control) ? 525
                    : item->selected                                                  ? 521
                                                                                      : 520;
    kit::TextBox box;
    box.align = kit::Align::Centre;
    s.text(0, 0, W, H, kit::itemText(form, control, item->item), kit::colorValue(ink), font, box);
    s.restore();
}
