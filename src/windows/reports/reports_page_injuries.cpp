// The injuries page of the statistical reports window FORM31 (page 7): list
// 185, every player of the league below full capacity because of an injury
// (engines/reports/injury_report.h), highest capacity first. Column 0 shows
// the check mark on the owner's players, column 1 the usage light, both as
// pictures of image list 1; "Days Until Full Recovery" sits on its own
// colour. A click on a column title changes nothing.
#include <cstdlib>

#include "engines/reports/injury_report.h"
#include "kit/listview.h"
#include "kit/ownerdraw.h"
#include "leaguedata/leaguearrays.h"
#include "ui/listview.h"
#include "ui/statusimages.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_injuries_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kDaysColumn = 7;

ReportList injuriesList()
{
    ReportList l;
    l.slot = 116;
    l.columns = "{3}{L}|{3}{C}|Injured Player{20}{L}|Pos{5}{C}|Team{21}{L}|Injury{32}{L}|Capacity{10}{R}|"
                "Days Until Full Recovery{22}{R}| {100}{L}";
    l.label = "31/7";
    l.keys = false;
    l.fitHeight = false;
    l.columnSort = false;
    return l;
}

ReportRowLook injuriesLook()
{
    ReportRowLook look;
    look.cellFill = [](int column) { return column == kDaysColumn ? 543 : -1; };
    look.cellPicture = [](int column, const std::string& cell) {
        if (column == 0)
            return std::atoi(cell.c_str()) == kOwnerMarkPicture ? kOwnerMarkPicture : -1;
        if (column == 1 && !cell.empty())
            return std::atoi(cell.c_str());
        return -1;
    };
    return look;
}

} // namespace
} // namespace reports_page_injuries_cpp

void injuriesPageDesign()
{
    using namespace reports_page_injuries_cpp;
    kit::allowLoadingEvents(true);
    reportsPageControl(C::InjuryList, kit::ControlKind::ListView,
                       "{3}{L}|{3}{C}||Injured Player{20}{L}|Pos{5}{C}|Team{20}{L}|Injury{32}{L}|Capacity{10}{C}|"
                       "Days Until Full Recovery{22}{C}",
                       19.75, 8.375, 138.25, 37.125, static_cast<int>(ReportPage::Injuries), "-OTV");
    W.setColors(C::InjuryList, 0, 15);
    Form31_InjuryList_Fill(-1);
}

void Form31_InjuryList_Events(int cmsg, int cval, int& cancel)
{
    using namespace reports_page_injuries_cpp;
    const std::string form = W.name();
    const int id = W.id(C::InjuryList);
    const ReportList list = injuriesList();
    switch (cmsg) {
    case kit::EvCreating:
        kit::setLoadText("P", "IA");
        reportListEvents(form, id, list, cmsg, cval);
        break;
    case kit::EvListCursor: cancel = 1; break;
    case kit::EvShown:
        kit::lvSetOwnerDraw(form, id, true);
        kit::lvSetImageList(form, id, kStatusImageList);
        reportListEvents(form, id, list, cmsg, cval);
        break;
    case kit::EvOwnerDraw: reportRowDraw(form, id, list.slot, kReportListFont, injuriesLook()); break;
    default: reportListEvents(form, id, list, cmsg, cval); break;
    }
}

void Form31_InjuryList_Fill(int)
{
    using namespace reports_page_injuries_cpp;
    if (!W.exists(C::InjuryList))
        return;
    const std::string form = W.name();
    const int id = W.id(C::InjuryList);
    // every call fills, the design's -1 too
    fillReportList(form, id, injuriesList(), 1, [&] {
        const std::vector<InjuredPlayer> injured = injuredPlayers(gLeague, gLeague.gMyTeam);
        kit::lvReserve(form, id, static_cast<int>(injured.size()));
        for (const InjuredPlayer& p : injured)
            kit::lvAddRow(form, id, p.cells);
    });
}
