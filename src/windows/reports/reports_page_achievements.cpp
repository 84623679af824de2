// The franchise achievements page of FORM31: list 235, one row a franchise
// with its all-time, regular-season, playoff and recent records, its titles
// and good seasons, the owner's and the franchise's class levels, and the
// medal of a marked franchise in the first column; opened by the all-time
// percentage, best first. The names sort ascending, the percentages, titles
// and levels descending, "Recent W-L" descending by its wins; the other W-L
// columns, "#" and the medal column only count the places again.
#include "engines/reports/franchise_lists.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "leaguedata/leaguearrays.h"
#include "platform/textvalue.h"
#include "windows/reports/franchise_pages.h"
#include "windows/reports/statistical_reports_controls.h"
#include "ui/statusimages.h"

namespace reports_page_achievements_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

constexpr int kSlot = 122;
constexpr int kMedalColumn = 0, kPlaceColumn = 1, kAllTimePct = 4;
constexpr int kMedalImage = 51; // "$MEDAL" of image list 1
constexpr int kReservedRows = 23;

std::string f() { return W.name(); }
int list() { return W.id(C::AchievementList); }

constexpr const char* kColumns =
    "{3}{L}|#{4}{C}|Franchise{21}{L}|Total W-L{14}{C}|PCT{7}{C}|Regular Season W-L{18}{C}|PCT{6}{C}|"
    "Playoff W-L{14}{C}|PCT{6}{C}|Recent W-L{14}{C}|PCT{6}{C}|Longevity{12}{C}|Championships{14}{C}|"
    "Pennants{14}{C}|Division Titles{14}{C}|.600 Seasons{14}{C}|CWS{6}{C}|Owner's Class{16}{C}|"
    "Franchise Class{16}{C}|Franchise{21}{L}";

// Columns a click sorts: the names ascending, these descending; any other only renumbers.
bool sortedColumn(int column)
{
    return column == 2 || column == 19 || column == 4 || column == 6 || (column >= 8 && column <= 18);
}

void sortBy(int column, bool sort)
{
    if (sort)
        reportListSort(f(), list(), achievementReportList(), column);
    renumberColumn(f(), list(), kPlaceColumn);
}

// The row painter of the report lists; the medal column shows the medal for a
// mark of 1 and never its text.
void drawRow()
{
    reportRowDraw(f(), list(), kSlot, kReportListFont);
    const kit::OwnerDrawItem* item = kit::ownerDrawItem();
    if (!item || !item->surface || item->item < 0)
        return;
    const std::string mark = kit::lvCell(f(), list(), item->item, kMedalColumn);
    for (const PaintedCell& cell : paintedCells(f(), list())) {
        if (cell.column != kMedalColumn)
            continue;
        item->surface->save();
        item->surface->clip(cell.x, 0, cell.x + cell.width, item->height);
        clearPaintedCell(*item, cell);
        if (valText(mark) == 1)
            paintCellPicture(*item, cell, kMedalImage);
        item->surface->restore();
    }
}

} // namespace
} // namespace reports_page_achievements_cpp

const ReportList& achievementReportList()
{
    using namespace reports_page_achievements_cpp;
    static const ReportList l = [] {
        ReportList r;
        r.slot = kSlot;
        r.columns = kColumns;
        r.label = "31/13";
        r.keys = false;
        r.fitHeight = false;
        r.ascending = {2, 19};
        return r;
    }();
    return l;
}

void Form31_AchievementList_Fill(int team)
{
    using namespace reports_page_achievements_cpp;
    if (team < 0 || gLeague.gCustomLeague == 1)
        return;
    const std::string form = f();
    const int id = list();
    const bool filled = fillReportList(form, id, achievementReportList(), team, [&] {
        kit::lvReserve(form, id, kReservedRows);
        for (int t = 1; t <= gLeague.gNumTeams; ++t) {
            const int row = kit::lvAddRow(form, id, achievementCells(gLeague, t));
            if (t == gLeague.gMyTeam)
                kit::lvSelectRow(form, id, row);
        }
    });
    if (filled)
        W.post(C::AchievementList, kit::EvPosted, 1);
}

void Form31_AchievementList_Events(int cmsg, int cval)
{
    using namespace reports_page_achievements_cpp;
    const ReportList& l = achievementReportList();
    switch (cmsg) {
    case kit::EvShown:
        kit::lvSetOwnerDraw(f(), list(), true);
        kit::lvSetImageList(f(), list(), kStatusImageList);
        reportListEvents(f(), list(), l, cmsg, cval);
        break;
    case kit::EvChange: sortBy(cval, sortedColumn(cval)); break;
    case kit::EvPosted: sortBy(kAllTimePct, true); break;
    case kit::EvOwnerDraw: drawRow(); break;
    default: reportListEvents(f(), list(), l, cmsg, cval); break;
    }
}
