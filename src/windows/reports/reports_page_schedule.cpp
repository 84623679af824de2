// The statistical reports window FORM31, its schedule page: the team whose
// schedule shows, the month stepping ("<<" and ">>", April to September),
// the month calendar (canvas 125) with its links to the box scores, the
// schedule facts (canvas 130), the season progress strip (canvas 135), and
// the buttons that open the performance graph and the team abbreviations.
// The drawings' rules are the schedule engines' (engines/reports/schedule*.h).
#include <vector>

#include "engines/reports/schedule_calendar.h"
#include "engines/reports/schedule_facts.h"
#include "engines/reports/schedule_progress.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/msgbox.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"
#include "server/leagueloader.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/replay/replay_viewer_controls.h"
#include "windows/reports/performance_graph.h"
#include "windows/reports/report_sketch.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/team_abbreviations.h"

namespace reports_page_schedule_cpp {
namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
// the calendar's hint: its tooltip, and what a click on a date without a link says
constexpr const char* kScheduleLinkHint = "You can link to the box score if a game has an active link";

// The calendar drawn last: its link tables answer the pointer and the click.
ScheduleCalendar gCalendar;
ScheduleShown gShown;

// The archive list's names, all of them (the box score viewer opens entry k of it).
std::vector<std::string> archiveNames()
{
    std::vector<std::string> names;
    for (long i = 0; i <= gBoxArchiveFiles.ubound(); ++i)
        names.push_back(gBoxArchiveFiles.value(i));
    return names;
}

bool canvasPlace(C canvas, int& w, int& h) { return W.call(kit::canvasSize, canvas, w, h) && w > 0 && h > 0; }

} // namespace
} // namespace reports_page_schedule_cpp

void Form31_Canvas1_Draw(int month)
{
    using namespace reports_page_schedule_cpp;
    // the short names as the league stands (built with every load; a window
    // opened without the main window's session finds them here)
    if (gLeague.gNumTeams > 0 && gTeamAbbr.value(1).empty())
        teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
    ScheduleCalendarInput in;
    in.league = &gLeague;
    in.abbreviations = &gTeamAbbr;
    in.team = scheduleTeam(gLeague, gStatsTeam);
    in.month = month;
    in.today = gLeague.gTodayIndex;
    in.archive = archiveNames();
    gCalendar = scheduleCalendarDraw(in);
    if (!gCalendar.drawn)
        return;
    reportSketchPaint(W.name(), W.id(C::Calendar), gCalendar.sketch, "Form31_Canvas1");
    gShown = {gCalendar.month, in.team, gShown.drawings + 1};
}

ScheduleShown scheduleShown()
{
    using namespace reports_page_schedule_cpp;
    return gShown;
}

void Form31_Canvas2_Draw(int month)
{
    using namespace reports_page_schedule_cpp;
    const ScheduleFactsPanel panel = scheduleFactsDraw(gLeague, scheduleTeam(gLeague, gStatsTeam), month);
    if (panel.drawn)
        reportSketchPaint(W.name(), W.id(C::ScheduleFacts), panel.sketch, "Form31_Canvas2");
}

void Form31_Canvas3_Draw(int value)
{
    using namespace reports_page_schedule_cpp;
    const SeasonProgress strip =
        seasonProgressDraw(gLeague, scheduleTeam(gLeague, gStatsTeam), gLeague.gTodayIndex, value);
    if (strip.drawn)
        reportSketchPaint(W.name(), W.id(C::SeasonProgress), strip.sketch, "Form31_Canvas3");
}

void scheduleRepaint()
{
    using namespace reports_page_schedule_cpp;
    if (!kit::formExists(W.name()))
        return;
    Form31_Canvas1_Draw(gScheduleMonth);
    Form31_Canvas2_Draw(gScheduleMonth);
    Form31_Canvas3_Draw(gStatsTeam);
}

// The pointer over a linked date takes the link shape (the program's own
// pointers only).
void calendarPointer()
{
    using namespace reports_page_schedule_cpp;
    int w = 0, h = 0;
    if (gCustomPointers != 1 || !canvasPlace(C::Calendar, w, h))
        return;
    const kit::PointerInfo p = kit::pointerInfo();
    W.call(kit::setCursor, C::Calendar, scheduleCalendarCursor(gCalendar, gScheduleMonth, w, h, p.x, p.y));
}

// A click on a played date opens its game in the box score viewer.
void calendarClick()
{
    using namespace reports_page_schedule_cpp;
    kit::formClose(kBoxScoreViewer.name());
    int w = 0, h = 0;
    if (!canvasPlace(C::Calendar, w, h))
        return;
    const kit::PointerInfo p = kit::pointerInfo();
    const std::string key =
        scheduleCalendarClickKey(gCalendar, gScheduleMonth, gLeague.gTodayIndex, w, h, p.x, p.y);
    const ScheduleBoxFile file = scheduleBoxFile(key);
    if (!file.valid) {
        // a date without a game played (a day to come, an off day, a game not
        // played yet) links to nothing: the page's own hint says why, at the
        // click, instead of a click that seems lost; above the grid nothing
        if (p.y >= h * kCalendarGridTop / kCalendarHeight && p.x >= 0 && p.x < w && p.y < h)
            kit::msgBox(W.name(), "Statistical Reports", kScheduleLinkHint, "OK");
        return;
    }
    const int index = scheduleArchiveIndex(archiveNames(), file.name);
    if (index < 0) {
        kit::msgBox(W.name(), "Missing Archive", scheduleMissingArchiveText(file, gLeagueAlias), "OK");
        return;
    }
    if (kit::formExists(kReplayViewer.name())) {
        kit::msgBox(W.name(), "Replay Window Open",
                    "You must shut down the game replay window|before linking to a box score.", "OK");
        return;
    }
    gBoxViewMode = index;
    gBoxViewArchive = file.game;
    FORM9_Display("");
}

void Form31_CalendarEvents(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvMouseMove: calendarPointer(); break;
    case kit::EvCursor:
        calendarPointer();
        cancel = 1;
        break;
    case kit::EvClick: calendarClick(); break;
    case kit::EvTooltip: kit::setTooltipText(reports_page_schedule_cpp::kScheduleLinkHint); break;
    default: break;
    }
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
    using namespace reports_page_schedule_cpp;
    if (cmsg == kit::EvClick)
        FORM3_Display(W.name());
}

void Form31_AbbrButton(int cmsg)
{
    using namespace reports_page_schedule_cpp;
    if (cmsg == kit::EvClick)
        FORM38_Display(W.name());
}
