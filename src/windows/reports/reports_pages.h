#pragma once
// The page routines of the statistical reports window FORM31, called by its
// event dispatch (statistical_reports.cpp): the page switch and the left
// column (reports_page_switch.cpp), the schedule page (reports_page_schedule.cpp).
#include <string>

#include "windows/reports/statistical_reports_controls.h"

// The page table: the category item, the title, and the two selectors' and
// the client area's state on the page.
struct ReportPageRow {
    ReportPage page;
    const char* item;
    const char* title;
    bool period, league;      // the selectors enabled
    bool leagueHidden;        // the league selector hidden
    bool leaders;             // the client area (leaders page) shown
};
const ReportPageRow& reportPageRow(int page);
// "Schedule|Team|Individual|...|Achievement"
std::string reportCategoryItems();

// The category list: a change posts the page; the posted page switches.
void Form31_CategoryList(int cmsg, int cval);
// The period and league selectors (event 6).
void Form31_PeriodCombo(int cmsg, int cval);
void Form31_LeagueCombo(int cmsg, int cval);
// The exit picture button (pressed look; a click closes the window).
void Form31_ExitButton(int cid, int cmsg);
// Owner measure and draw of the selectors (events 310 and 300) in the font.
void Form31_SelectorMeasure(int font);
void Form31_SelectorDraw(StatisticalReportsControl control, int font);

// The schedule page.
void Form31_ScheduleTeamCombo(int cmsg, int cval);
void Form31_PrevMonthButton(int cmsg);
void Form31_NextMonthButton(int cmsg);
void Form31_GraphsButton(int cmsg);
void Form31_AbbrButton(int cmsg);
// Repaints the schedule canvases for gScheduleMonth and gStatsTeam.
void scheduleRepaint();
// The calendar (month: -1 nothing, 0 today's month), the facts beside it
// and the season progress strip (value -1 nothing) of the team shown.
void Form31_Canvas1_Draw(int month);
void Form31_Canvas2_Draw(int month);
void Form31_Canvas3_Draw(int value);
// What the calendar shows: its month and team as drawn last, and how many
// drawings there have been.
struct ScheduleShown {
    int month = 0, team = 0, drawings = 0;
};
ScheduleShown scheduleShown();
// The calendar's events: the pointer's shape, the click on a date, the tooltip.
void Form31_CalendarEvents(int cmsg, int& cancel);
