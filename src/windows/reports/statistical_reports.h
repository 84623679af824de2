#pragma once
// The statistical reports window FORM31 ("Statistical Reports"): every
// statistical report of the loaded league on thirteen pages. The left column
// holds the exit button, the period selector (gStatsScope), the league
// selector (gReportScope) and the category list that switches pages; the top
// the banner with the league's header picture and the page title; the
// bottom the status bar's legend of the name marks.
//
// Where things are:
// - statistical_reports.cpp: the window (design, events, load sequence, the
//   jump request, closing) and the openers below;
// - reports_page_switch.cpp: the category list, the period and league
//   selectors, the exit and the owner-drawn selectors' painting;
// - reports_page_schedule.cpp: the schedule page's team selector, month
//   stepping, its calendar, facts and season progress canvases and its
//   "Graphs" and "Abbr" buttons;
// - the report lists' shared core (columns, header slots, row painting, sort
//   keys, column-click sort, fills and their errors): ui/listview.h.
//
// A page's contents come with the module that builds it: its controls on its
// layer (ReportPage) and its fill routines, called from the load sequence and
// the selectors. The page forms (the team reports FORM32 in the pager
// TeamPager, the individual player reports FORM33 in IndividualPager, the
// leaders FORM34 in the client area) are reached through reportPageForms(),
// which their modules fill at start-up; until then their pages show empty.
// A page form is made and filled when its page is first shown, so the
// window opens without them.
#include <functional>
#include <string>
#include <vector>

#include "windows/reports/statistical_reports_controls.h"

// ---- The window's globals (besides gStatsScope, gStatsTeam, gReportScope,
// gWorkbenchTeam and gReportJump, which lower layers keep)
extern int gScheduleMonth; // month of the schedule page: 1 April to 6 September
extern int gInningState;   // records by inning: 0 tied, 1 leading, 2 trailing after the inning
extern int gMatchupScope;  // team matchups: 2 current season, 1 league history
extern int gMatchupTeam;   // team of the matchups page
extern int gBatReportSel, gPitReportSel; // split choices of the individual page
extern int gFinPageTeam;   // team of the finance views

// ---- The page forms and the pages' fills, filled by the modules that build
// them (each empty until then; the window asks before calling).
struct ReportPageForms {
    // Adds the page form to FORM31 when its page is first shown: the team
    // reports FORM32 and the individual player reports FORM33 into their
    // pagers, the leaders FORM34 into the client area.
    std::function<void(const std::string& parent, int pager)> teamPage;
    std::function<void(const std::string& parent, int pager)> individualPage;
    std::function<void(const std::string& parent)> leadersPage;
    // Refills: FORM32's six lists and FORM33's nine period lists for the
    // period gStatsScope; FORM33's ten lists when it is made; the leaders' five
    // lists (the period and league scope are read from the globals).
    std::function<void()> teamListsFill;
    std::function<void()> playerPeriodListsFill;
    std::function<void()> playerListsFill;
    std::function<void()> leadersFill;
    // FORM33's part of a jump: its tab control shows the tab (1 batting, 3
    // pitching); its team selector is given the team (gNumTeams + 1 the award
    // contenders).
    std::function<void(int tab)> individualTab;
    std::function<void(int team)> individualTeam;
    // The lists of FORM31's own pages, filled at the load.
    std::function<void()> pageListsFill;
};
ReportPageForms& reportPageForms();

// ---- Opening
void FORM31_Display(const std::string& parent);
// The main window's STATS button: restores a minimised window, brings an
// open one to the front, or shows the loading pop-up and opens it.
void openStatisticalReports();
// A jump request of another window ("3|1|05|07": page, tab of the individual
// page, team, slot; "" for none): gReportJump takes it; a window that is not
// open opens and its load performs the jump, an open one is handed the jump
// (a posted event to the window).
void statisticalReportsJump(const std::string& jump);

// The individual player page on a team (gNumTeams + 1: the award
// contenders): the window opened when needed, page 3 posted to the category
// list and the team handed to the page.
void statisticalReportsIndividualPage(int team);
// The leaders page: the window opened when needed and page 6 posted to the
// category list.
void statisticalReportsLeadersPage();
// The team reports page: the window opened when needed and page 2 posted to
// the category list.
void statisticalReportsTeamPage();

// ---- The window's rules, for its pages and its tests
// The team selectors' items: "Please Select ..." and the league's team names.
std::vector<std::string> reportTeamItems();
// The individual page's team selector: the team items and "(Award Contenders)".
std::vector<std::string> reportIndividualTeamItems();
// The news categories of a league (items; the one to choose first in `first`):
// a career league, a schedule holding "Poison" anywhere, or any other league.
std::vector<std::string> newsCategories(const std::string& schedule, bool career, int& first);
// The league header picture's name in the data folder's "portal\": the
// custom league's "Custom-header.jpg", else the alias with each blank as "-"
// and "-header.jpg".
std::string leagueHeaderName(const std::string& alias, bool custom);
// Where a header picture of w x h pixels goes on the banner: scaled to fit
// 315 x 105, at x 18 and centred in 133 rows.
struct HeaderPlace {
    int x = 0, y = 0, width = 0, height = 0;
};
HeaderPlace leagueHeaderPlace(int width, int height);
// Paints the league's header picture over the banner (nothing when missing),
// once a worker has looked it up and read it: the banner shows at once.
void leagueHeaderDraw();
