// The financial disclosure page of FORM31: list 225, one row a team with its
// payroll and what it costs a game and a win, home dates and attendance, gate
// and performance units and the manager rating; opened by payroll, highest
// first. "Units/W" and "Manager Rating" sort ascending, every other column
// descending; "#" counts the places after every sort.

#include "engines/reports/franchise_lists.h"
#include "kit/events.h"
#include "kit/listview.h"
#include "leaguedata/leaguearrays.h"
#include "windows/reports/franchise_pages.h"
#include "windows/reports/statistical_reports_controls.h"

namespace reports_page_finances_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

constexpr int kSlot = 123;
constexpr int kSalaries = 2, kUnitsPerWin = 4, kManagerRating = 13;
constexpr int kReservedRows = 23;

std::string f() { return W.name(); }
int list() { return W.id(C::DisclosureList); }

// The "Attendance" column is as wide as its widest text ("0,000,000") or title.
constexpr const char* kColumns =
    "#{4}{C}|Team{21}{L}|Salaries{10}{R}|Units/G{8}{R}|Units/W{9}{R}|Hm Dates{8}{R}|Attendance{10}{C}|"
    "Attend/G{9}{R}|Units at Gate{14}{R}|Performance Units{18}{R}|(Bat){6}{R}|(Pit){5}{R}|(Tm){6}{R}|"
    "Manager Rating{15}{C}|Team{60}{L}";

void sortBy(int column)
{
    reportListSort(f(), list(), disclosureReportList(), column);
    renumberColumn(f(), list(), 0);
}

} // namespace
} // namespace reports_page_finances_cpp

const ReportList& disclosureReportList()
{
    using namespace reports_page_finances_cpp;
    static const ReportList l = [] {
        ReportList r;
        r.slot = kSlot;
        r.columns = kColumns;
        r.label = "31/14";
        r.keys = false;
        r.fitHeight = false;
        r.ascending = {kUnitsPerWin, kManagerRating};
        return r;
    }();
    return l;
}

void Form31_DisclosureList_Fill(int team)
{
    using namespace reports_page_finances_cpp;
    if (team < 0 || gLeague.gCustomLeague == 1)
        return;
    const std::string form = f();
    const int id = list();
    const bool filled = fillReportList(form, id, disclosureReportList(), team, [&] {
        kit::lvReserve(form, id, kReservedRows);
        for (int t = 1; t <= gLeague.gNumTeams; ++t) {
            const int row = kit::lvAddRow(form, id, disclosureCells(gLeague, t));
            if (t == gLeague.gMyTeam)
                kit::lvSelectRow(form, id, row);
        }
    });
    if (filled)
        W.post(C::DisclosureList, kit::EvPosted, 1);
}

void Form31_DisclosureList_Events(int cmsg, int cval)
{
    using namespace reports_page_finances_cpp;
    const ReportList& l = disclosureReportList();
    switch (cmsg) {
    case kit::EvShown:
        kit::lvSetOwnerDraw(f(), list(), true);
        reportListEvents(f(), list(), l, cmsg, cval);
        break;
    case kit::EvChange: sortBy(cval); break;
    case kit::EvPosted: sortBy(kSalaries); break;
    default: reportListEvents(f(), list(), l, cmsg, cval); break;
    }
}
