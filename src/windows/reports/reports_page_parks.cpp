// The ball-park statistics page of the statistical reports window FORM31
// (page 4): list 150, one row per team's home park from the league's
// "LgParks.db" (engines/reports/park_report.h). The numeric cells are keyed
// as the rows are added, so the opening order by SO, highest first, and
// every header sort compare values; "PARK", "ERA" and "Occupant" sort
// ascending, every other title descending, and "#" counts the places again.
#include <filesystem>

#include "engines/reports/park_report.h"
#include "kit/listview.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkstats.h"
#include "leaguedata/teamaccess.h"
#include "platform/runtime_error.h"
#include "ui/listview.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"

namespace reports_page_parks_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kSortColumn = 13; // "SO"

ReportList parksList()
{
    ReportList l;
    l.slot = 118;
    l.columns = "#{3}{L}|PARK{26}{L}|YR{6}{C}|G{4}{C}|ERA{6}{C}|AVG{6}{C}|RUNS{6}{C}|AB{6}{C}|H{6}{C}|2B{5}{C}|"
                "3B{5}{C}|HR{5}{C}|BB{6}{C}"
                "|SO{6}{C}|RUNS/G{8}{C}|2B/G{6}{C}|3B/G{6}{C}|HR/G{6}{C}|BB/G{6}{C}|SO/G{6}{C}|HR/H{6}{C}|"
                "Run PF{8}{C}|HR PF{8}{C}|AVG PF{8}{C}|2B PF{8}{C}|3B PF{8}{C}|Occupant{25}{L}";
    l.label = "31/9";
    l.ascending = {1, 4, 26};
    l.numberRows = true;
    return l;
}

// Whether the league's file is there but cannot be read (another program holds it).
bool parkFileHeld()
{
    try {
        std::error_code ec;
        return std::filesystem::exists(leagueFolderFile("LgParks.db"), ec);
    } catch (const RunTimeError&) {
        return false;
    }
}

} // namespace
} // namespace reports_page_parks_cpp

void parksPageDesign()
{
    using namespace reports_page_parks_cpp;
    kit::allowLoadingEvents(true);
    reportsPageControl(C::ParkList, kit::ControlKind::ListView, "Set in EZ_Loading ...", 19.75, 8.375, 138.25, 37.125,
                       static_cast<int>(ReportPage::Parks), "-#OTV");
    Form31_ParksList_Fill(-1);
}

void Form31_ParksList_Events(int cmsg, int cval)
{
    using namespace reports_page_parks_cpp;
    const int id = W.id(C::ParkList);
    if (cmsg == kit::EvShown)
        kit::lvSetOwnerDraw(W.name(), id, true);
    reportListEvents(W.name(), id, parksList(), cmsg, cval);
}

void Form31_ParksList_Fill(int argument)
{
    using namespace reports_page_parks_cpp;
    if (argument == -1 || !W.exists(C::ParkList))
        return;
    const std::string form = W.name();
    const int id = W.id(C::ParkList);
    const ReportList list = parksList();
    bool added = false;
    fillReportList(form, id, list, 1, [&] {
        const int teams = gLeague.gNumTeams;
        const LeagueParkStats parks = readLeagueParkStats(teams);
        // a file that is there but cannot be read leaves the list empty; a
        // missing or short one gives rows of zeros (it is not created)
        if (!parks.opened && parkFileHeld())
            return;
        for (int n = 1; n <= teams; ++n)
            kit::lvAddRow(form, id, parkRowCells(gLeague, n, parks.teams[static_cast<size_t>(n - 1)]));
        added = true;
    });
    // the closing step keyed the numeric cells: the opening order compares values
    if (added)
        reportListSort(form, id, list, kSortColumn);
}
