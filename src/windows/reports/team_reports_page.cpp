// The team reports page FORM32, a page of the statistical reports window
// FORM31: design, the event dispatch by control, the six lists' fill, their
// sort with the TOTAL row kept last, and the tab strip. The lists' columns
// and cells are engines/reports/team_lists.cpp; the row painter and the tab
// painter are the report pages' own (ui/listview.cpp, report_painters.cpp).
#include "windows/reports/team_reports_page.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engines/reports/team_lists.h"
#include "engines/stats/leaguetotal.h"
#include "frame/errortrap.h"
#include "frame/message.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "server/leagueloader.h"
#include "ui/listview.h"
#include "windows/reports/report_painters.h"
#include "windows/reports/statistical_reports.h"

namespace team_reports_page_cpp {
namespace {

using C = TeamReportsControl;
using K = kit::ControlKind;
constexpr auto& W = kTeamReports;

constexpr double kWidth = 125, kHeight = 37;
// The lists' margins within the page: left, right and below.
constexpr double kListLeft = 0.125, kListRight = 0.25, kListBottom = 0.25;
// fonts of the page's controls
constexpr int kFontFirstList = 321, kFontLists = 322, kFontTabs = 323;

// the six captions, blanks around each kept
constexpr const char* kTabCaptions = " Offense - A | Offense - B | Pitching - A | Pitching - B | Defense | Diagnostics";

constexpr C kLists[kTeamListCount] = {C::OffenseA, C::OffenseB, C::PitchingA,
                                      C::PitchingB, C::Defense, C::Diagnostics};
constexpr int kFirstHeaderSlot = 130;
constexpr int kFirstSortColumn = 2;

std::string f() { return W.name(); }

// List 1 to 6 of a control; 0 for any other.
int listOf(int control)
{
    for (int n = 1; n <= kTeamListCount; ++n)
        if (W.id(kLists[n - 1]) == control)
            return n;
    return 0;
}

int controlOf(int list) { return W.id(kLists[list - 1]); }

// The report list core's view of list n: its columns, header slot and fill
// errors ("32/n"); the keys, the height and the sorts are the page's own.
ReportList makeReport(int list)
{
    ReportList r;
    r.slot = kFirstHeaderSlot + list - 1;
    r.columns = teamListColumns(list);
    r.label = "32/" + std::to_string(list);
    r.keys = false;
    r.fitHeight = false;
    r.columnSort = false;
    return r;
}

// The six views are the same for every event of the session: each list's
// is made once (its row paints ask it for every row).
const ReportList& reportOf(int list)
{
    static const std::array<ReportList, kTeamListCount> reports = [] {
        std::array<ReportList, kTeamListCount> out;
        for (int n = 1; n <= kTeamListCount; ++n)
            out[static_cast<size_t>(n - 1)] = makeReport(n);
        return out;
    }();
    return reports[static_cast<size_t>(list - 1)];
}

// ---- design ---------------------------------------------------------------------------------

void listControl(int list)
{
    kit::allowLoadingEvents(true);
    const C c = kLists[list - 1];
    W.create(c, K::ListView, "Filled in EZ_Loading", kListLeft, 2.8125,
                        kWidth - kListLeft - kListRight, kHeight - 2.8125 - kListBottom, list,
                        "-OTV");
    W.setFont(c, list == 1 ? kFontFirstList : kFontLists);
    teamReportsListFill(list, -1);
}

void design()
{
    kit::defineFont(kFontFirstList, "Segoe UI Semibold", 10, "M+V");
    kit::defineFont(kFontLists, "Arial", 10, "L+V");
    kit::defineFont(kFontTabs, "Verdana", 10, "L+V");
    W.setColors(C::Form, 533, 530);
    for (int n = 1; n <= kTeamListCount; ++n)
        listControl(n);
    W.create(C::Tabs, K::TabStrip, kTabCaptions, 0, 0.0625, kWidth, 1.75, 0, "OT");
    W.call(kit::setOwnerDrawn, C::Tabs, true);
    W.setColors(C::Tabs, 32, 36);
    W.setFont(C::Tabs, kFontTabs);
    W.displayLayer(1);
}

// ---- the lists -------------------------------------------------------------------------------

// The numeric cells of the team rows get their keys, column run by column
// run (the texts of two numbers and signed values stay texts).
void keyNumericCells(int list, int lastRow)
{
    const int columns = teamListColumnCount(list);
    for (int c = kFirstSortColumn; c < columns;) {
        if (!teamListKeyed(list, c)) {
            ++c;
            continue;
        }
        int end = c;
        while (end + 1 < columns && teamListKeyed(list, end + 1))
            ++end;
        listViewNumericSortKeys(f(), controlOf(list), 0, lastRow, c, end, 1);
        c = end + 1;
    }
}

// A list fitted to its rows ends at the page's bottom edge at most (it scrolls the rest).
void fitHeight(int control)
{
    listViewFitHeight(f(), control, true);
    const kit::Place page = kit::formPlaceOf(f());
    const kit::Place p = kit::controlPlaceOf(f(), control);
    constexpr double kMargin = 0.25;
    if (page.height > 0 && p.row + p.height > page.height - kMargin)
        kit::controlPlace(f(), control, p.column, p.row, p.width, std::max(1.0, page.height - kMargin - p.row));
}

// The page as wide as the pager that holds it (or the window it stands in):
// the tab strip across it, the lists to its right margin, each fitted to its
// rows within the page's height.
void teamReportsFitToPage()
{
    const kit::Place page = kit::formPlaceOf(f());
    if (page.width <= 0 || page.height <= 0)
        return;
    W.place(C::Tabs, 0, 0.0625, page.width, 1.75);
    for (int list = 1; list <= kTeamListCount; ++list) {
        const int control = controlOf(list);
        const kit::Place p = kit::controlPlaceOf(f(), control);
        kit::controlPlace(f(), control, kListLeft, p.row, page.width - kListLeft - kListRight,
                          std::max(1.0, page.height - kListBottom - p.row));
        if (kit::lvRowCount(f(), control) > 0)
            fitHeight(control);
    }
}

// Every shown column of list n as wide as its widest value as the rows are
// painted (the shown text in the report font, the painter's 5-pixel right
// indent and its edge): a column given too few units for a value (a rate of
// 100.0 in a column made for 99.9) is widened, never narrowed; the hidden
// sort values stay hidden.
void widenToValues(int list)
{
    constexpr int kPainterRoom = 8;
    const int control = controlOf(list);
    const std::vector<kit::ListColumn> columns = kit::parseListColumns(reportOf(list).columns);
    for (size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        const int given = kit::lvColumnGivenWidth(f(), control, column);
        if (columns[c].width == 0 || given <= 0)
            continue;
        std::vector<std::string> shown = kit::lvColumnCells(f(), control, column);
        for (std::string& cell : shown)
            cell = cellShownText(cell);
        const int widest = kit::widestText(shown, kReportListFont);
        if (widest > 0 && widest + kPainterRoom > given)
            kit::lvSetColumnWidth(f(), control, column, widest + kPainterRoom);
    }
}

// The sort of a click on column `column` (the fill's own sort by column 2 alike): the
// TOTAL row (every row past the scope's teams) out, the team rows sorted as
// the column says ("#" sorts nothing), numbered 1, 2, ... and the TOTAL row
// written again as the last row.
void sortWithTotal(int list, int column)
{
    const int control = controlOf(list);
    const int k = teamListRange(gLeague.gNumTeams, gReportScope).count();
    for (int r = kit::lvRowCount(f(), control) - 1; r >= k; --r)
        kit::lvDeleteRow(f(), control, r);
    const TeamListSort sort = teamListSort(list, column);
    if (sort.by >= 0)
        kit::lvSort(f(), control, sort.by, sort.descending);
    kit::lvForEachRow(f(), control, 0, kit::lvRowCount(f(), control) - 1,
                      [](int row, std::vector<std::string>& cells) {
                          if (cells.empty())
                              cells.resize(1);
                          cells[0] = std::to_string(row + 1) + ".";
                      });
    // a TOTAL that cannot be summed (a period past the arrays) is told as the
    // fill's errors are, and the list stays without it
    try {
        kit::lvAddRow(f(), control, teamListTotal(gLeague, list, gStatsScope, gReportScope));
    } catch (...) {
        showMessage(listFillErrorText(currentErrorNumber(), reportOf(list).label), 0);
    }
    widenToValues(list);
    fitHeight(control);
}

// The fill's sort (a click on column `column`): the list scrolled to its
// TOTAL row, then to the owner's.
void fillSort(int list, int column)
{
    if (column < 0 || column >= teamListColumnCount(list))
        return;
    const int control = controlOf(list);
    sortWithTotal(list, column);
    kit::lvEnsureVisible(f(), control, kit::lvRowCount(f(), control) - 1);
    if (const int mine = kit::lvSelectedRow(f(), control); mine >= 0)
        kit::lvEnsureVisible(f(), control, mine);
}

void listEvents(int list, int cmsg, int cval)
{
    const int control = controlOf(list);
    const ReportList& report = reportOf(list);
    switch (cmsg) {
    case kit::EvShown: {
        kit::lvSetOwnerDraw(f(), control, true);
        reportListEvents(f(), control, report, cmsg, cval);
        // the hidden sort values (the columns read once, not once a column)
        const std::vector<kit::ListColumn> columns = kit::parseListColumns(report.columns);
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].width == 0)
                kit::lvSetColumnWidth(f(), control, static_cast<int>(c), 0);
        break;
    }
    case kit::EvChange:
        if (cval >= 0 && cval < teamListColumnCount(list))
            sortWithTotal(list, cval);
        break;
    case kit::EvPosted: fillSort(list, cval); break;
    default: reportListEvents(f(), control, report, cmsg, cval); break;
    }
}

// ---- the tabs and the page's own events -------------------------------------------------------

void Form32_Tabs_Events(int cmsg, int cval)
{
    if (cmsg == kit::EvChange && cval >= 0 && cval < kTeamListCount)
        W.displayLayer(cval + 1);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (const int list = cid != 0 ? listOf(cid) : 0) {
        listEvents(list, cmsg, cval);
        return;
    }
    switch (static_cast<C>(cid)) {
    case C::Form:
        if (cmsg == kit::EvSize)
            teamReportsFitToPage();
        else if (cmsg == kit::EvCloseRequest)
            cancel = 1;
        else if (cmsg == kit::EvClose)
            for (int font : {kFontFirstList, kFontLists, kFontTabs})
                kit::freeFont(font);
        break;
    case C::Tabs:
        if (cmsg == kit::EvOwnerDraw)
            Form33_Tabs_Draw(kit::controlFont(f(), cid), kTabCaptions, 0);
        else if (cmsg == kit::EvEraseBackground)
            Form33_Tabs_EraseBackground(cancel);
        else
            Form32_Tabs_Events(cmsg, cval);
        break;
    default: break;
    }
}

} // namespace
} // namespace team_reports_page_cpp

void FORM32_Display(const std::string& parent, int pager)
{
    using namespace team_reports_page_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "", 0, 0, kWidth, kHeight, "K", parent);
    kit::pagerHost(parent, pager, W.name());
}

void teamReportsListFill(int list, int argument)
{
    using namespace team_reports_page_cpp;
    if (list < 1 || list > kTeamListCount || argument < 0 || !kit::controlExists(f(), controlOf(list)))
        return;
    const int control = controlOf(list);
    // the rows' keys are given while the list is still frozen, after a
    // completed fill and a failed one alike: its thaw lays the rows out once
    // with them (keys given to a list that is shown make it measure every
    // row again, once for each run of keyed columns)
    const auto keyRows = [list, control] { keyNumericCells(list, kit::lvRowCount(f(), control) - 1); };
    const bool filled = fillReportList(f(), control, reportOf(list), argument, [list, control, &keyRows] {
        const TeamRange range = teamListRange(gLeague.gNumTeams, gReportScope);
        const int period = gStatsScope;
        kit::lvReserve(f(), control, range.count() + 1);
        try {
            for (int t = range.first; t <= range.last; ++t) {
                const int row = kit::lvAddRow(f(), control, teamListRow(gLeague, list, t, period));
                if (t == gLeague.gMyTeam && row >= 0)
                    kit::lvSelectRow(f(), control, row);
            }
        } catch (...) {
            keyRows();
            throw;
        }
        keyRows();
    });
    fitHeight(control);
    // a failed fill stays as it is: neither sorted nor totalled; a whole one
    // is sorted by column 2 at once, within the fill, so that the page is
    // first painted with its lists as they stay (a sort posted after the fill
    // let the window paint the lists unsorted, then again once sorted)
    if (filled)
        fillSort(list, kFirstSortColumn);
}

void teamReportsListsFill(int argument)
{
    for (int n = 1; n <= kTeamListCount; ++n)
        teamReportsListFill(n, argument);
}

WindowRoute teamReportsPageWindow()
{
    using namespace team_reports_page_cpp;
    return {W.name(), design, events, [](const std::string&) {
                // the page stands in FORM31: the window opened on the team page
                statisticalReportsTeamPage();
            }};
}
