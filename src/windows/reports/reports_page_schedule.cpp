// The statistical reports window FORM31, its schedule page: the team whose
// schedule shows, the month stepping ("<<" and ">>", April to September),
// and the buttons that open the performance graph and the team
// abbreviations. The calendar, the schedule facts and the season progress
// graph are painted by the schedule module (reportPageForms().scheduleRepaint).
#include "kit/events.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/team_abbreviations.h"

namespace {
constexpr auto& W = kStatisticalReports;
} // namespace

void scheduleRepaint()
{
    if (const auto& repaint = reportPageForms().scheduleRepaint)
        repaint(gScheduleMonth, gStatsTeam);
}

void Form31_ScheduleTeamCombo(int cmsg, int cval)
{
    // item 0 ("Please Select ...") and values past the teams keep the team shown
    if (cmsg != kit::EvChange || cval < 1 || cval > gLeague.gNumTeams)
        return;
    gStatsTeam = cval;
    scheduleRepaint();
}

void Form31_PrevMonthButton(int cmsg)
{
    if (cmsg != kit::EvClick || gScheduleMonth < 2)
        return;
    --gScheduleMonth;
    scheduleRepaint();
}

void Form31_NextMonthButton(int cmsg)
{
    if (cmsg != kit::EvClick || gScheduleMonth > 5)
        return;
    ++gScheduleMonth;
    scheduleRepaint();
}

void Form31_GraphsButton(int cmsg)
{
    // the performance graph comes with its module; the button stays disabled until then
    (void)cmsg;
}

void Form31_AbbrButton(int cmsg)
{
    if (cmsg == kit::EvClick)
        FORM38_Display(W.name());
}
