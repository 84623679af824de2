// The records by inning page of the statistical reports window FORM31 (page
// 10): the game state selector 220 ("Tied After|Leading After|Trailing
// After") and list 215, every team's record after each of the first eight
// innings in that state (engines/reports/inning_report.h). Each fill ends
// ordered by the PCT after the eighth inning, highest first, with the
// owner's row selected; the TEAM titles sort by name ascending, the
// others descending ("W - L" by wins, then losses), "#" only numbers the
// places again.
#include "engines/reports/inning_report.h"
#include "kit/listview.h"
#include "leaguedata/leaguearrays.h"
#include "ui/listview.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_innings_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kEighthPct = 17;
constexpr int kFirstRecord = 2, kLastRecord = 16;

ReportList inningsList()
{
    ReportList l;
    l.slot = 124;
    l.columns = "#{4}{L}|TEAM{21}{L}|1ST{9}{C}|PCT{6}{C}|2ND{9}{C}|PCT{6}{C}|3RD{9}{C}|PCT{6}{C}|4TH{9}{C}|PCT{6}{C}|"
                "5TH{9}{C}|PCT{6}{C}|6TH{9}{C}|PCT{6}{C}|7TH{9}{C}|PCT{6}{C}|8TH{9}{C}|PCT{6}|TEAM{60}{L}";
    l.label = "31/15";
    l.keys = false;
    l.fitHeight = false;
    l.ascending = {1, 18};
    l.numberRows = true;
    l.placeSuffix = ".";
    return l;
}

// The "W - L" cells sort by wins, then losses: their keys.
void keyRecords(const std::string& form, int id)
{
    kit::lvSetSortKeys(
        form, id, 0, kit::lvRowCount(form, id) - 1, kFirstRecord, kLastRecord,
        [](const std::vector<std::string>&) { return false; },
        [](const std::string& cell, double& value) {
            int wins = 0, losses = 0;
            if (!inningRecordOf(cell, wins, losses))
                return false;
            value = wins * 100000.0 + losses;
            return true;
        });
}

void sortBy(int column)
{
    const ReportList list = inningsList();
    if (column == 0)
        reportListRenumber(W.name(), W.id(C::InningList), list);
    else
        reportListSort(W.name(), W.id(C::InningList), list, column);
}

} // namespace
} // namespace reports_page_innings_cpp

void inningsPageDesign()
{
    using namespace reports_page_innings_cpp;
    kit::allowLoadingEvents(true);
    reportsPageControl(C::InningList, kit::ControlKind::ListView, "Assigned in EZ_Loading ...", 19.875, 10.0625,
                       138.25, 35.4375, static_cast<int>(ReportPage::Inning), "-OTV");
    W.setColors(C::InningList, 0, 15);
    Form31_InningList_Fill(-1);
}

void Form31_InningList_Events(int cmsg, int cval)
{
    using namespace reports_page_innings_cpp;
    const std::string form = W.name();
    const int id = W.id(C::InningList);
    switch (cmsg) {
    case kit::EvShown:
        kit::lvSetOwnerDraw(form, id, true);
        reportListEvents(form, id, inningsList(), cmsg, cval);
        break;
    case kit::EvChange:
    case kit::EvPosted: sortBy(cval); break;
    default: reportListEvents(form, id, inningsList(), cmsg, cval); break;
    }
}

void Form31_InningList_Fill(int value)
{
    using namespace reports_page_innings_cpp;
    if (value < 0 || !W.exists(C::InningList))
        return;
    const std::string form = W.name();
    const int id = W.id(C::InningList);
    const bool filled = fillReportList(form, id, inningsList(), value, [&] {
        const int state = gInningState;
        kit::lvReserve(form, id, 24);
        for (int t = 1; t <= gLeague.gNumTeams; ++t) {
            const int row = kit::lvAddRow(form, id, inningRowCells(gLeague, t, state));
            if (t == gLeague.gMyTeam)
                kit::lvSelectRow(form, id, row);
        }
        keyRecords(form, id);
    });
    if (filled)
        sortBy(kEighthPct);
}

void Form31_GameStateCombo(int cmsg, int cval)
{
    if (cmsg != kit::EvChange || cval < 0 || cval > 2)
        return;
    gInningState = cval;
    Form31_InningList_Fill(cval);
}
