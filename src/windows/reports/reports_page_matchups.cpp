// The matchups page of the statistical reports window FORM31 (page 9): the
// team selector 210, the scope selector 205 ("Current Season|League
// History") and list 200 with the team's head-to-head record against every
// team, a subtotal row per division or league shown in the selected
// colours (engines/reports/matchup_report.h). Pct and ERA sit on one
// colour, AVG on another; no group lines; a click on a column title
// changes nothing.
#include <algorithm>
#include <vector>

#include "engines/reports/matchup_report.h"
#include "kit/listview.h"
#include "leaguedata/leaguearrays.h"
#include "ui/listview.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_matchups_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

// the subtotal rows of the last fill, shown selected
std::vector<int> gSubtotalRows;

ReportList matchupsList()
{
    ReportList l;
    l.slot = 120;
    l.columns = "Opponent{21}{L}|W{5}{C}|L{5}{C}|Pct{6}{C}|Runs For{12}{C}|Runs Against{14}{C}|Diff{6}{C}|"
                "HR For{10}{C}|HR Against{12}{C}|Diff{6}{C}|AVG{6}{C}|ERA{6}{C}| {100}{L}";
    l.keys = false;
    l.fitHeight = false;
    l.columnSort = false;
    return l;
}

ReportRowLook matchupsLook()
{
    ReportRowLook look;
    look.groupLines = false;
    look.shownSelected = [](int row) {
        return std::find(gSubtotalRows.begin(), gSubtotalRows.end(), row) != gSubtotalRows.end();
    };
    look.cellFill = [](int column) { return column == 3 || column == 11 ? 543 : column == 10 ? 542 : -1; };
    return look;
}

} // namespace
} // namespace reports_page_matchups_cpp

void matchupsPageDesign()
{
    using namespace reports_page_matchups_cpp;
    kit::allowLoadingEvents(true);
    reportsPageControl(C::MatchupList, kit::ControlKind::ListView, "Assigned in EZ_Loading ...", 19.75, 10.0625,
                       138.25, 35.4375, static_cast<int>(ReportPage::Matchups), "-OTV");
    W.setColors(C::MatchupList, 0, 15);
    Form31_MatchupList_Fill(-1);
}

void Form31_MatchupList_Events(int cmsg, int cval)
{
    using namespace reports_page_matchups_cpp;
    const std::string form = W.name();
    const int id = W.id(C::MatchupList);
    const ReportList list = matchupsList();
    switch (cmsg) {
    case kit::EvShown:
        kit::lvSetOwnerDraw(form, id, true);
        reportListEvents(form, id, list, cmsg, cval);
        break;
    case kit::EvOwnerDraw: reportRowDraw(form, id, list.slot, kReportListFont, matchupsLook()); break;
    default: reportListEvents(form, id, list, cmsg, cval); break;
    }
}

void Form31_MatchupList_Fill(int team)
{
    using namespace reports_page_matchups_cpp;
    if (team <= 0 || team > gLeague.gNumTeams || !W.exists(C::MatchupList))
        return;
    const std::string form = W.name();
    const int id = W.id(C::MatchupList);
    gSubtotalRows.clear();
    fillReportList(form, id, matchupsList(), team, [&] {
        const std::vector<MatchupRow> rows = matchupRows(gLeague, team, gMatchupScope);
        kit::lvReserve(form, id, static_cast<int>(rows.size()));
        for (const MatchupRow& row : rows) {
            const int index = kit::lvAddRow(form, id, row.cells);
            if (row.kind == MatchupRow::Subtotal && (gLeague.gLeagueStructure.get(7, 0) == 4 ||
                                                     gLeague.gLeagueStructure.get(7, 0) == 2))
                gSubtotalRows.push_back(index);
        }
    });
}

void Form31_MatchupScopeCombo(int cmsg, int cval)
{
    if (cmsg != kit::EvChange || (cval != 0 && cval != 1))
        return;
    gMatchupScope = cval == 0 ? 2 : 1;
    Form31_MatchupList_Fill(gMatchupTeam);
}

void Form31_MatchupTeamCombo(int cmsg, int cval)
{
    if (cmsg != kit::EvChange || cval < 1)
        return;
    gMatchupTeam = cval;
    Form31_MatchupList_Fill(gMatchupTeam);
}
