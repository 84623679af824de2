#pragma once
// The page routines of the statistical reports window FORM31, called by its
// event dispatch (statistical_reports.cpp): the page switch and the left
// column (reports_page_switch.cpp), the schedule page (reports_page_schedule.cpp),
// the standings page (reports_page_standings.cpp) and its team profile
// (reports_page_profile.cpp); the league's lists, one file each: ball-park
// statistics (reports_page_parks.cpp), injuries (reports_page_injuries.cpp),
// news (reports_page_news.cpp), team matchups (reports_page_matchups.cpp)
// and records by inning (reports_page_innings.cpp).
#include <string>

#include "engines/stats/standings_rows.h"
#include "kit/controls.h"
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
// The opening leaves the lists of the parks, injuries, news, matchups,
// inning, disclosure, contracts and achievement pages empty and the
// standings unbuilt: each page fills its list (the standings are built for
// the period of the opening) when it is first shown.
void reportPagesFillWhenShown();
// Whether the page is still to be filled at its first showing.
bool reportPageWaitsForShowing(ReportPage page);
// The page forms (the team, individual and leaders pages) are made when
// their page is first shown after the opening, and filled as the opening
// filled them (`fill`: false when a team is given them right after, which
// fills them). Nothing for any other page or a page made already.
void reportPageFormMake(int page, bool fill);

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

// The standings page. The standings canvas's scroll state (position and
// content height in pixels, the page = the canvas's height, the line step,
// set up once the bar is shown) and the team profile's.
extern int gStandingsScroll, gStandingsScrollMax, gStandingsScrollPage, gStandingsRowHeight, gStandingsScrollReady;
extern int gProfileScroll, gProfileScrollMax, gProfileScrollPage;
// The bars follow the state (range, page, position).
void standingsScrollSync();
void profileScrollSync();
// Shows the standings canvas's bar and starts its state at the top.
void standingsScrollInit();
// Moves to the position clamped to the content; 0 when it does not move
// (nothing repainted), else 1 after the bar and the canvas follow.
int standingsScrollTo(int position);
int profileScrollTo(int position);
// Paints the standings canvas (165) and the team profile canvas (170).
void Form31_Canvas6_Draw();
void Form31_Canvas7_Draw();
// The canvases' events: the pointer leaving the standings focuses it; the
// scroll bar's moves and the wheel (event 99) scroll them and set cancel.
void Form31_Canvas6_Events(int cmsg);
void Form31_Canvas6_Scroll(int cmsg, int cval, int& cancel);
void Form31_Canvas7_Scroll(int cmsg, int cval, int& cancel);
// "RACE" opens the pennant race FORM35, "PLAYOFF" the playoff information FORM27.
void Form31_RaceButton(int cmsg);
void Form31_PlayoffButton(int cmsg);
// The team profile's team (175): a club shows its profile, its conference's standings.
void Form31_TeamCombo(int cmsg, int cval);
// The page's first showing (rows built for the period, the bar set up,
// scrolled to the owner's club, both canvases painted), the window's resize
// (laid out again, both re-clamped and repainted) and close (the bars are set
// up again at the next opening).
void standingsPageLoad(int period);
// The period chosen anew: the rows built again for gStatsScope and both
// canvases painted, the profile's club and the scroll position kept.
void standingsPagePeriodChanged();
void standingsPageResize();
void standingsPageClose();

// The profile's texts: "w-l", "w-l-t", "21st".
std::string winLossText(int w, int l);
std::string winLossTieText(int w, int l, int t);
std::string ordinalNumberText(int n);
// The profile's header: the name in upper case, the record, and the
// percentage followed, when the club has a division row, by its place and
// "LEADER" or its games behind with " GB".
struct ProfileHeader {
    std::string name, record, standing;
};
ProfileHeader profileHeaderOf(const LeagueData& d, const StandingsRows& rows, int club, int period);
// The club the profile shows: the highlighted one, or the owner's.
int profileClub();
// The profile's content height (681 with its six sections).
int profileContentHeight();

// A control of the window's design, placed in proportion to the window's size.
void reportsPageControl(StatisticalReportsControl c, kit::ControlKind kind, const std::string& text, double column,
                        double row, double width, double height, int layer, const std::string& properties = "");

// ---- The league's lists. Each page's design makes its list (and fills it
// with -1: nothing, but the injuries list fills itself); the load fills the
// lists; the events of the lists and selectors come through the window's dispatch.
// Page 4, the ball-park statistics (any argument but -1 fills).
void parksPageDesign();
void Form31_ParksList_Events(int cmsg, int cval);
void Form31_ParksList_Fill(int argument);
// Page 7, the injuries (every call fills).
void injuriesPageDesign();
// Its rows act on one click ("IA"), yet it keeps its pointer: the kit's hand (600) is refused.
void Form31_InjuryList_Events(int cmsg, int cval, int& cancel);
void Form31_InjuryList_Fill(int argument);
// Page 8, the news of the category of selector item `selection` (negative: nothing).
void newsPageDesign();
void Form31_NewsList_Events(int cmsg, int cval);
void Form31_NewsList_Fill(int selection);
void Form31_NewsCombo(int cmsg, int cval);
// Page 9, the matchups of a team (0 or less: nothing) in gMatchupScope, and
// the scope and team selectors.
void matchupsPageDesign();
void Form31_MatchupList_Events(int cmsg, int cval);
void Form31_MatchupList_Fill(int team);
void Form31_MatchupScopeCombo(int cmsg, int cval);
void Form31_MatchupTeamCombo(int cmsg, int cval);
// Page 10, the records by inning in gInningState (negative: nothing), and
// the game state selector.
void inningsPageDesign();
void Form31_InningList_Events(int cmsg, int cval);
void Form31_InningList_Fill(int value);
void Form31_GameStateCombo(int cmsg, int cval);
