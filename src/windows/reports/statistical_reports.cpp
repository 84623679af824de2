// The statistical reports window FORM31: the frame of the thirteen report
// pages. Design and layout, the event dispatch by control, the load
// sequence, the jump request, the fades, the league header picture and the
// closing; the openers the other windows use. The left column's routines are
// in reports_page_switch.cpp, the schedule page's in reports_page_schedule.cpp.
#include "windows/reports/statistical_reports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "engines/reports/schedule.h"
#include "engines/rules/tradedesk.h"
#include "engines/stats/defratings.h"
#include "engines/stats/leaguetotal.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/mdi.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit/threads.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "server/serverjob.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "windows/office/award_voting_controls.h"
#include "windows/portal/loading_popup.h"
#include "windows/portal/main_window_controls.h"
#include "windows/printables/printable_reports.h"
#include "windows/reports/franchise_pages.h"
#include "windows/reports/reports_pages.h"

int gScheduleMonth = 1;
int gInningState = 1;
int gMatchupScope = 2;
int gMatchupTeam = 0;
int gBatReportSel = 0, gPitReportSel = 0;
int gFinPageTeam = 0;

namespace statistical_reports_cpp {
namespace {

using C = StatisticalReportsControl;
using K = kit::ControlKind;
constexpr auto& W = kStatisticalReports;

// where the window's size and place are kept, and its largest size in kit units
constexpr const char* kSizeKey = "[DISREPORTS]";
constexpr const char* kPlaceKey = "[DISREPORTSLOC]";
constexpr double kMaxWidth = 213, kMaxHeight = 60;
constexpr double kWidth = 158, kHeight = 47;

// fonts of the controls as designed
constexpr int kFontSelector = 311, kFontButton8 = 312, kFontButton9 = 313, kFontSemibold8 = 314,
              kFontSemibold10 = 315, kFontTitle = 316, kFontSimReports = 317, kFontCategory = 318;
constexpr int kFontPageList = 319; // "Arial" 10 of the pages' lists
constexpr int kFontSmall = 9; // the kit's font 9 of the period and league selectors
constexpr int kFontStatus = 50;
// the fonts the pages draw with, defined while loading and freed at the close
struct FontRow {
    int number;
    const char* face;
    double size;
    const char* properties;
};
constexpr FontRow kPageFonts[] = {
    {101, "Georgia", 22, "BC"},  {102, "Segoe UI", 11, "BC"}, {103, "Segoe UI", 9, "BC"},   {104, "Segoe UI", 8, "BC"},
    {105, "Segoe UI", 10, "BC"}, {106, "Segoe UI", 9, "BC"},  {107, "Segoe UI", 8, "BC"},   {108, "Georgia", 13, "BC"},
    {109, "Segoe UI", 18, "BC"}, {110, "Segoe UI", 8, "BC"},  {111, "Segoe UI", 9, "C"},    {112, "Segoe UI", 8, "B"},
    {113, "Georgia", 15, "BC"},  {114, "Segoe UI", 10, "BC"}, {115, "Segoe UI", 8, "BC"},   {116, "Calibri", 11, "C"},
    {117, "Segoe UI", 8, "C"},   {121, "Calibri", 12, "L+V"}, {125, "Georgia", 17, "BC"},   {126, "Segoe UI", 10, "BC"},
    {127, "Segoe UI", 9, "BC"},  {128, "Segoe UI", 9, "C"},   {129, "Segoe UI", 9, "BC"},
};

// the team and news selectors are given their items by the load (a
// designer's placeholder items would be measured only to be cleared)
constexpr const char* kPlaceholderItems = "";
constexpr const char* kPeriodItems = "Previous|Season|Playoffs";
constexpr const char* kLeagueItems = "All Teams|A.L. Only|N.L. Only";
constexpr const char* kMatchupScopeItems = "Current Season|League History";
constexpr const char* kGameStateItems = "Tied After|Leading After|Trailing After";

// the controls' places as designed: a larger window spreads them over its size
struct DesignPlace {
    C control;
    kit::Place place;
};
std::vector<DesignPlace> gDesignPlaces;

// The page forms made since the load (by page), and whether the individual
// page's first showing fills its lists.
std::array<bool, kReportPages + 1> gPageFormsMade{};
bool gPlayerListsAtFirstShowing = true;

// The page an opener opens the window on (0: the schedule), while it opens
// it: the schedule is then painted when it is first shown, not at the load.
int gOpeningPage = 0;
int gOpeningTeam = 0; // the team an opener gives the individual page

// Opens the window on the page: the load shows it (and gives the individual
// page its team), so that it is ready before the window fades in.
void openOnPage(ReportPage page, int team = 0)
{
    gOpeningPage = static_cast<int>(page);
    gOpeningTeam = team;
    FORM31_Display("");
    gOpeningPage = 0;
    gOpeningTeam = 0;
}

void showOpeningPage()
{
    const int page = gOpeningPage;
    if (page <= static_cast<int>(ReportPage::Schedule) || page > kReportPages)
        return;
    // the individual page is made to take the team, whose choice fills its lists
    const bool individual = page == static_cast<int>(ReportPage::Individual);
    if (individual)
        reportPageFormMake(page, false);
    W.post(C::Category, kit::EvPosted, page);
    if (const auto& toTeam = reportPageForms().individualTeam; individual && toTeam)
        toTeam(gOpeningTeam);
}

std::string f() { return W.name(); }

void addItems(C control, const std::vector<std::string>& items)
{
    W.clearItems(control);
    W.addItems(control, items);
}

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return out;
        start = bar + 1;
    }
}

// ---- design and layout ----------------------------------------------------------------------

void control(C c, K kind, const std::string& text, double column, double row, double width, double height,
             int layer, const std::string& properties = "")
{
    W.create(c, kind, text, column, row, width, height, layer, properties);
    gDesignPlaces.push_back({c, {column, row, width, height}});
}

// An owner-drawn selector: one line high (the kit drops its list below it).
void selector(C c, const std::string& items, double column, double row, double width, int layer, int font)
{
    constexpr double kSelectorRows = 1.5;
    control(c, K::ComboBox, items, column, row, width, kSelectorRows, layer, "$OTV");
    W.call(kit::setOwnerDrawn, c, true);
    W.setFont(c, font);
    W.select(c, 0);
}

void design()
{
    kit::defineFont(kFontSelector, "Segoe UI", 10, "L+V");
    kit::defineFont(kFontButton8, "Segoe UI", 8, "L+V");
    kit::defineFont(kFontButton9, "Segoe UI", 9, "L+V");
    kit::defineFont(kFontSemibold8, "Segoe UI Semibold", 8, "M+V");
    kit::defineFont(kFontSemibold10, "Segoe UI Semibold", 10, "M+V");
    kit::defineFont(kFontTitle, "Georgia", 24, "BV");
    kit::defineFont(kFontSimReports, "Segoe UI", 12, "BV");
    kit::defineFont(kFontCategory, "Segoe UI Semibold", 14, "M+V");
    gDesignPlaces.clear();
    W.setColors(C::Form, 0, 36);

    // page 1: schedules; the calendar first, so that the team selector and
    // the month and page buttons on its title band stand over it
    control(C::Calendar, K::Canvas, "", 20, 8.375, 103.25, 29.75, 1);
    W.setColors(C::Calendar, 0, 40);
    W.setTooltip(C::Calendar, "Click a date for box score link!");
    Form31_Canvas1_Draw(-1);
    selector(C::ScheduleTeam, kPlaceholderItems, 94.875, 8.5625, 28.125, 1, kFontSelector);
    control(C::PrevMonth, K::Button, "<<", 20.25, 8.5625, 7.375, 1.1875, 1, "FT");
    control(C::NextMonth, K::Button, ">>", 28.375, 8.5625, 7.375, 1.1875, 1, "FT");
    control(C::Graphs, K::Button, "Graphs", 20.25, 9.875, 7.375, 1.1875, 1, "T");
    control(C::Abbr, K::Button, "Abbr", 28.375, 9.875, 7.375, 1.1875, 1, "2T");
    // in the face of the standings page's buttons: their texts read on it
    for (C c : {C::PrevMonth, C::NextMonth, C::Graphs, C::Abbr})
        W.setColors(c, 0, 42);
    for (C c : {C::PrevMonth, C::NextMonth, C::Graphs})
        W.setFont(c, kFontButton8);
    W.setFont(C::Abbr, kFontButton9);
    control(C::ScheduleFacts, K::Canvas, "", 123.5, 8.375, 34.5, 36.9375, 1);
    W.setColors(C::ScheduleFacts, 0, 40);
    Form31_Canvas2_Draw(-1);
    control(C::SeasonProgress, K::Canvas, "", 20, 38.25, 103.25, 7.0625, 1);
    W.setColors(C::SeasonProgress, 0, 40);
    Form31_Canvas3_Draw(-1);
    // pages 2 and 3: the pagers of the page forms
    control(C::TeamPager, K::Pager, "", 19.75, 8.375, 138.25, 37.125, 2, "HNV");
    control(C::IndividualPager, K::Pager, "", 19.75, 8.375, 138.25, 37.125, 3, "HNV");
    parksPageDesign();
    // page 5: the standings, the team profile and its team, the race and playoff buttons
    control(C::Race, K::Button, "RACE", 29.25, 8.4375, 6.25, 1.375, 5, "T");
    control(C::Playoff, K::Button, "PLAYOFF", 20.25, 8.4375, 8.875, 1.375, 5, "^T");
    for (C c : {C::Race, C::Playoff}) {
        W.setColors(c, 0, 42);
        W.setFont(c, kFontSemibold8);
    }
    W.setTooltip(C::Race, "Show Day-by-Day Pennant Race");
    W.setTooltip(C::Playoff, "Shows playoff seeding, tie-break procedures, and symbol decodes for this report");
    // both end above the status bar, which stands a little higher than its
    // design row once the window is spread over its size
    control(C::Standings, K::Canvas, "", 19.875, 9.875, 97.25, 35.375, 5);
    control(C::TeamProfile, K::Canvas, "", 117.375, 9.875, 40.5, 35.375, 5);
    W.setColors(C::TeamProfile, 0, 42);
    for (C c : {C::Standings, C::TeamProfile})
        W.call(kit::subclassControl, c, true);
    // (the standings and the team profile are drawn when the page is first
    // shown, its rows built then: nothing is drawn on them before)
    selector(C::ProfileTeam, kPlaceholderItems, 129.875, 8.3125, 28.125, 5, kFontSelector);
    control(C::ProfileLabel, K::Label, "Team Profile:", 117.75, 8.5, 10.875, 1.1875, 5, "I");
    W.setColors(C::ProfileLabel, 32, 15);
    W.setFont(C::ProfileLabel, kFontSemibold10);
    injuriesPageDesign();
    // page 8: the news list, and the categories over its header's right end
    newsPageDesign();
    selector(C::NewsCategory, kPlaceholderItems, 128.125, 8.4375, 27.375, 8, kFontSmall);
    W.setColors(C::NewsCategory, 15, 1);
    // page 9: the matchups' scope and team
    selector(C::MatchupScope, kMatchupScopeItems, 45.5, 8.375, 20.25, 9, kFontSmall);
    selector(C::MatchupTeam, kPlaceholderItems, 19.625, 8.375, 26, 9, kFontSmall);
    W.setTooltip(C::MatchupTeam, "Select a Team");
    matchupsPageDesign();
    // page 10: the game state of the records by inning
    selector(C::GameState, kGameStateItems, 19.75, 8.3125, 14.75, 10, kFontSelector);
    inningsPageDesign();
    // pages 11 to 13: the financial disclosure, the player contracts and the franchise achievements
    kit::defineFont(kFontPageList, "Arial", 10, "L+V");
    for (const auto& [c, layer, fill] : {std::tuple{C::DisclosureList, 11, &Form31_DisclosureList_Fill},
                                         std::tuple{C::ContractList, 12, &Form31_ContractsList_Fill},
                                         std::tuple{C::AchievementList, 13, &Form31_AchievementList_Fill}}) {
        kit::allowLoadingEvents(true);
        control(c, K::ListView, "Assigned in EZ_Loading ...", 19.75, 8.375, 138.25, 37.125, layer, "-OTV");
        W.setColors(c, 0, 15);
        W.setFont(c, kFontPageList);
        fill(-1);
    }

    // layer 0: the left column, the title, the banner and the sidebar
    control(C::Sidebar, K::Canvas, "", 0.125, 0.0625, 19.625, 45.5, 0);
    control(C::Banner, K::Canvas, "", 19.75, 0, 138.25, 8.3125, 0);
    control(C::Exit, K::PictureButton, "", 2.375, 2.0625, 15.5, 2.8125, 0, "2T");
    const std::string exitPicture = loadPictureFile(nb_prog_loc + "skn\\Form31-Exit.bmp", 0, 0, true);
    if (!exitPicture.empty()) {
        W.call(kit::setPicture, C::Exit, exitPicture);
        kit::pictureFree(exitPicture);
    }
    selector(C::Period, kPeriodItems, 2.5, 8.4375, 15.125, 0, kFontSmall);
    selector(C::League, kLeagueItems, 2.5, 10.5, 15.125, 0, kFontSmall);
    for (C c : {C::Period, C::League})
        W.setColors(c, 31, 0);
    // wider than designed, so the longest titles show whole in the title font
    control(C::Title, K::Label, "Schedule", 84.5, 1, 73.25, 2.625, 0, "IL");
    W.setColors(C::Title, 40, 15);
    W.setFont(C::Title, kFontTitle);
    control(C::SimReports, K::Label, "SIM REPORTS", 2.5, 13.5625, 15.125, 1.25, 0, "^CI");
    W.setColors(C::SimReports, 22, 15);
    W.setFont(C::SimReports, kFontSimReports);
    kit::allowLoadingEvents(true);
    control(C::Category, K::ListBox, "EZ_Loading", 2.5, 15.0625, 15.125, 25.75, 0, "$T");
    W.call(kit::setOwnerDrawn, C::Category, true);
    W.setColors(C::Category, 32, 36);
    W.setFont(C::Category, kFontCategory);
    control(C::PrintableReports, K::Button, "Printable Reports", 2.5, 41.75, 15.125, 1.75, 0, "T");
    W.setFont(C::PrintableReports, kFontSmall);
    for (C c : {C::Banner, C::Sidebar})
        W.call(kit::canvasClear, c);
    W.create(C::StatusBar, K::StatusBar, "", 0, kHeight - 1, kWidth, 1, 0);
    kit::mdiClientArea(f(), 19.75, 8.375, 138.25, 37.125);
    W.displayLayer(1);
}

// Spreads the controls over the window's size in proportion to their design
// and keeps the client area over the pages.
// The team and individual pages fill their pagers (each page lays its
// controls out to its size).
void fitPagesToPagers()
{
    for (C pager : {C::TeamPager, C::IndividualPager}) {
        const std::string page = kit::pagerPage(f(), W.id(pager));
        const kit::Place room = W.placeOf(pager);
        if (!page.empty() && room.width > 0 && room.height > 0)
            kit::formPlace(page, 0, 0, room.width, room.height);
    }
}

void layoutWindow()
{
    const kit::Place now = kit::formPlaceOf(f());
    if (now.width <= 0 || now.height <= 0)
        return;
    const double sx = now.width / kWidth, sy = now.height / kHeight;
    for (const DesignPlace& d : gDesignPlaces) {
        const kit::Place& p = d.place;
        const bool fixed = d.control == C::Exit;
        W.place(d.control, p.column * sx, p.row * sy, fixed ? p.width : p.width * sx, fixed ? p.height : p.height * sy);
    }
    kit::mdiClientArea(f(), 19.75 * sx, 8.375 * sy, 138.25 * sx, 37.125 * sy);
    fitPagesToPagers();
}

// The pictures of the frame: sidebar, banner and the league header over it.
void drawFramePictures()
{
    sizeToCanvas_(f(), W.id(C::Sidebar), nb_prog_loc + "skn\\reports-sidebar.jpg", 0, "", "");
    sizeToCanvas_(f(), W.id(C::Banner), nb_prog_loc + "skn\\reports-banner.jpg", 0, "", "");
    leagueHeaderDraw();
}

// ---- the jump request ------------------------------------------------------------------------

// Shows the page of the request and hands the tab and the team to the
// individual page. The load runs it without first posting page 3. Every
// step is posted in its order (the page, the tab, the team) and runs after
// this handler: none of them runs inside it.
void performJump(bool fromLoad)
{
    const std::string jump = gReportJump;
    const int page = std::atoi(numberedField(jump, 1, '|').c_str());
    const int tab = std::atoi(numberedField(jump, 2, '|').c_str());
    const int team = std::atoi(numberedField(jump, 3, '|').c_str());
    if (!fromLoad)
        W.post(C::Category, kit::EvPosted, 3);
    W.post(C::Category, kit::EvPosted, page);
    // the individual page takes the tab and the team, and the team fills its lists
    reportPageFormMake(static_cast<int>(ReportPage::Individual), false);
    const ReportPageForms& p = reportPageForms();
    if (p.individualTab)
        p.individualTab(tab);
    if (p.individualTeam)
        p.individualTeam(team);
    if (!fromLoad) {
        kit::formMinimise(f(), false);
        kit::formShow(f(), true);
    }
}

// ---- the window's events ---------------------------------------------------------------------

void creating()
{
    gStatsScope = 1;
    if (gWorkbenchTeam == 0)
        gWorkbenchTeam = gLeague.gMyTeam;
    gInningState = 1; // the game state selector shows the state its list is filled for
    gScheduleMonth = scheduleMonthOf(gLeague.gTodayIndex);
    // the league scope returns to all teams only here, so the selector and the scope agree
    gReportScope = 1;
}

void loaded()
{
    const std::string form = f();
    kit::mdiShowClient(form, false);
    W.setColors(C::Form, 533, 530);
    kit::setTooltipDelays(form, 1500, 5000, 1500);
    gChartScale = 1.35;
    for (const FontRow& r : kPageFonts)
        kit::defineFont(r.number, r.face, r.size, r.properties);
    W.setColors(C::SimReports, 749, -1);
    W.setColors(C::Category, 526, 526);
    for (C c : {C::TeamPager, C::IndividualPager})
        W.setColors(c, 530, 530);
    if (gListFontSet == 1)
        kit::formSetOpacity(form, 0); // unseen until the shown event fades it in
    W.select(C::Category, 0);
    gBatReportSel = 0;
    gPitReportSel = 0;
    gFinPageTeam = 0;
    const std::string icon = programPicture("$HLXICON4");
    if (!icon.empty()) {
        kit::formSetIcon(form, icon);
        kit::pictureFree(icon);
    }
    gMatchupScope = 2;
    gMatchupTeam = gLeague.gMyTeam;
    BuildDefensiveRatingArrays(gLeague, gStatsScope);
    const ReportPageForms& p = reportPageForms();
    // the page forms are made when their page is first shown; the player
    // lists wait for a jump, and for the award voting's own choice of team
    gPageFormsMade = {};
    const bool votingShown = kit::formExists(kAwardVoting.name()) && kit::formVisible(kAwardVoting.name());
    gPlayerListsAtFirstShowing = !votingShown && gReportJump.empty();
    formSizeRestore(form, kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    reportPagesFillWhenShown();
    const bool jump = !gReportJump.empty();
    if (jump)
        performJump(true);
    W.setText(C::Title, "Schedules");
    // the team selectors start on the team their pages show
    const std::vector<std::string> teams = reportTeamItems();
    for (C c : {C::ProfileTeam, C::ScheduleTeam, C::MatchupTeam}) {
        addItems(c, teams);
        W.select(c, gLeague.gMyTeam);
    }
    gStatsTeam = gLeague.gMyTeam;
    addItems(C::League, split(kLeagueItems));
    W.select(C::League, 0);
    W.enable(C::League, false);
    W.select(C::GameState, gInningState);
    if (p.pageListsFill)
        p.pageListsFill();
    int first = 0;
    addItems(C::NewsCategory, newsCategories(gLeague.gLgSchedule, gLeague.gCareerMode == 1, first));
    W.select(C::NewsCategory, first); // the news page fills its list for it when first shown
    W.select(C::Period, gStatsScope);
    kit::setFocus(form, W.id(C::Exit));
    // the legend of the marks the lists put beside player names
    kit::defineFont(kFontStatus, "Calibri", 12, "");
    W.setFont(C::StatusBar, kFontStatus);
    const int part = kit::columnsToPixels(26);
    kit::statusBarPanes(form, W.id(C::StatusBar), {part, 2 * part, 3 * part});
    kit::statusBarSetText(form, W.id(C::StatusBar), 0, "TM - Player in CAR mode");
    kit::statusBarSetText(form, W.id(C::StatusBar), 1, "\x86 - Poison Team/Player");
    kit::statusBarSetText(form, W.id(C::StatusBar), 2, "\x95 - Stolen Player");
    layoutWindow();
    drawFramePictures();
    // the page the window opens on: the schedule unless an opener or a jump asks another
    const int firstPage = jump ? std::atoi(numberedField(gReportJump, 1, '|').c_str()) : gOpeningPage;
    if (firstPage <= static_cast<int>(ReportPage::Schedule) || firstPage > kReportPages)
        scheduleRepaint();
    if (!jump)
        showOpeningPage();
}

void shown()
{
    kit::formClose(kLoadingPopup.name());
    if (gListFontSet == 1)
        kit::formFade(f(), 50, 100, 5, gTransitionDelay);
}

void closing()
{
    standingsPageClose();
    for (const FontRow& r : kPageFonts)
        kit::freeFont(r.number);
    gReportJump.clear();
    formSizeSave(f(), kSizeKey, kPlaceKey, kMaxWidth, kMaxHeight);
    if (gListFontSet == 1)
        kit::formFade(f(), 50, 0, 5, gTransitionDelay);
    if (kit::formExists(kMainWindow.name()) && kit::formMinimised(kMainWindow.name()))
        kit::formMinimise(kMainWindow.name(), false);
}

void windowEvents(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvCreating: creating(); break;
    case kit::EvCloseRequest: cancel = 0; break; // the close box closes the window as its exit button does
    case kit::EvSize:
        layoutWindow();
        // the schedule shown; hidden, it is painted when it shows
        if (gOpeningPage == 0 && W.layerVisible(static_cast<int>(ReportPage::Schedule)))
            scheduleRepaint();
        drawFramePictures();
        if (!reportPageWaitsForShowing(ReportPage::Standings))
            standingsPageResize();
        break;
    case kit::EvPosted:
        if (!gReportJump.empty())
            performJump(false);
        break;
    case kit::EvStarted: loaded(); break;
    case kit::EvShown: shown(); break;
    case kit::EvClose: closing(); break;
    default: break;
    }
}

// The owner-drawn selectors: their measure and draw in the kit's font of the
// control, or in font 9 where the window says so.
bool selectorPaint(C c, int cmsg)
{
    const bool small = c == C::Period || c == C::League || c == C::NewsCategory || c == C::MatchupScope ||
                       c == C::MatchupTeam;
    const int font = small ? kFontSmall : kit::controlFont(f(), W.id(c));
    if (cmsg == kit::EvMeasureItem) {
        Form31_SelectorMeasure(font);
        return true;
    }
    if (cmsg == kit::EvOwnerDraw) {
        Form31_SelectorDraw(c, font);
        return true;
    }
    return false;
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C c = static_cast<C>(cid);
    switch (c) {
    case C::ScheduleTeam:
        if (!selectorPaint(c, cmsg))
            Form31_ScheduleTeamCombo(cmsg, cval);
        break;
    case C::PrevMonth: Form31_PrevMonthButton(cmsg); break;
    case C::NextMonth: Form31_NextMonthButton(cmsg); break;
    case C::Graphs: Form31_GraphsButton(cmsg); break;
    case C::Abbr: Form31_AbbrButton(cmsg); break;
    case C::Calendar:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Click a date for box score link!");
        Form31_CalendarEvents(cmsg, cancel);
        break;
    case C::Exit: Form31_ExitButton(cid, cmsg); break;
    case C::PrintableReports:
        if (cmsg == kit::EvClick)
            FORM18_Display("Form31");
        break;
    case C::Period:
        if (!selectorPaint(c, cmsg))
            Form31_PeriodCombo(cmsg, cval);
        break;
    case C::League:
        if (!selectorPaint(c, cmsg))
            Form31_LeagueCombo(cmsg, cval);
        break;
    case C::Category:
        if (!selectorPaint(c, cmsg))
            Form31_CategoryList(cmsg, cval);
        break;
    case C::MatchupTeam:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Select a Team");
        if (!selectorPaint(c, cmsg))
            Form31_MatchupTeamCombo(cmsg, cval);
        break;
    case C::Race:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Show Day-by-Day Pennant Race");
        Form31_RaceButton(cmsg);
        break;
    case C::Playoff:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Shows playoff seeding, tie-break procedures, and symbol decodes for this report");
        Form31_PlayoffButton(cmsg);
        break;
    case C::Standings:
        Form31_Canvas6_Events(cmsg);
        Form31_Canvas6_Scroll(cmsg, cval, cancel);
        break;
    case C::TeamProfile: Form31_Canvas7_Scroll(cmsg, cval, cancel); break;
    case C::ProfileTeam:
        if (!selectorPaint(c, cmsg))
            Form31_TeamCombo(cmsg, cval);
        break;
    case C::NewsCategory:
        if (!selectorPaint(c, cmsg))
            Form31_NewsCombo(cmsg, cval);
        break;
    case C::MatchupScope:
        if (!selectorPaint(c, cmsg))
            Form31_MatchupScopeCombo(cmsg, cval);
        break;
    case C::GameState:
        if (!selectorPaint(c, cmsg))
            Form31_GameStateCombo(cmsg, cval);
        break;
    case C::ParkList: Form31_ParksList_Events(cmsg, cval); break;
    case C::InjuryList: Form31_InjuryList_Events(cmsg, cval, cancel); break;
    case C::NewsList: Form31_NewsList_Events(cmsg, cval); break;
    case C::MatchupList: Form31_MatchupList_Events(cmsg, cval); break;
    case C::InningList: Form31_InningList_Events(cmsg, cval); break;
    case C::DisclosureList: Form31_DisclosureList_Events(cmsg, cval); break;
    case C::ContractList: Form31_ContractsList_Events(cmsg, cval); break;
    case C::AchievementList: Form31_AchievementList_Events(cmsg, cval); break;
    case C::Form: windowEvents(cmsg, cancel); break;
    default: break;
    }
}

} // namespace
} // namespace statistical_reports_cpp

void reportsPageControl(StatisticalReportsControl c, kit::ControlKind kind, const std::string& text, double column,
                        double row, double width, double height, int layer, const std::string& properties)
{
    using namespace statistical_reports_cpp;
    control(c, kind, text, column, row, width, height, layer, properties);
}

void reportPageFormMake(int page, bool fill)
{
    using namespace statistical_reports_cpp;
    const bool form = page == static_cast<int>(ReportPage::Team) || page == static_cast<int>(ReportPage::Individual) ||
                      page == static_cast<int>(ReportPage::Leaders);
    if (!form || gPageFormsMade[static_cast<size_t>(page)] || !kit::formExists(W.name()))
        return;
    gPageFormsMade[static_cast<size_t>(page)] = true;
    const ReportPageForms& p = reportPageForms();
    switch (static_cast<ReportPage>(page)) {
    case ReportPage::Team:
        if (!p.teamPage)
            break;
        p.teamPage(f(), W.id(C::TeamPager));
        fitPagesToPagers();
        if (fill && p.teamListsFill)
            p.teamListsFill();
        break;
    case ReportPage::Individual:
        if (!p.individualPage)
            break;
        p.individualPage(f(), W.id(C::IndividualPager));
        fitPagesToPagers();
        if (fill && gPlayerListsAtFirstShowing && gReportJump.empty() && p.playerListsFill)
            p.playerListsFill();
        break;
    case ReportPage::Leaders:
        // the leaders page fills its lists when it opens
        if (p.leadersPage)
            p.leadersPage(f());
        break;
    default: break;
    }
}

ReportPageForms& reportPageForms()
{
    static ReportPageForms forms;
    return forms;
}


std::vector<std::string> reportTeamItems()
{
    std::vector<std::string> items = {"Please Select ..."};
    for (int t = 1; t <= gLeague.gNumTeams; ++t)
        items.push_back(gLeague.gTeamName.value(t));
    return items;
}

std::vector<std::string> reportIndividualTeamItems()
{
    std::vector<std::string> items = reportTeamItems();
    items.push_back("(Award Contenders)");
    return items;
}

std::vector<std::string> newsCategories(const std::string& schedule, bool career, int& first)
{
    using namespace statistical_reports_cpp;
    if (career) {
        first = 1;
        return split("Please Select ...|Injuries|Trades|Waiver Releases|Waiver Pickups|Reserve Callups|"
                     "Performance Units");
    }
    // a schedule holding "Poison" anywhere is a Poison league
    if (schedule.find("Poison") != std::string::npos) {
        first = 1;
        return split("Please Select ...|Player Exchanges|Waiver Releases|Waiver Pickups|Reserve Callups|"
                     "Commissioner Actions");
    }
    first = 6;
    return split("Please Select ...|Injuries|Trades|Waiver Releases|Waiver Pickups|Reserve Callups|Performance Units|"
                 "Commissioner Actions|Contract Signings|Award Voting|Draft Seeding|League Configuration Voting");
}

std::string leagueHeaderName(const std::string& alias, bool custom)
{
    return custom ? std::string("Custom-header.jpg") : replaceAll(alias, " ", "-") + "-header.jpg";
}

HeaderPlace leagueHeaderPlace(int width, int height)
{
    HeaderPlace out;
    if (width <= 0 || height <= 0)
        return out;
    const float s = std::min(315.0f / static_cast<float>(width), 105.0f / static_cast<float>(height));
    out.width = std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(width) * s)));
    out.height = std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(height) * s)));
    out.x = 18;
    out.y = (133 - out.height) / 2;
    return out;
}

void leagueHeaderDraw()
{
    using namespace statistical_reports_cpp;
    const std::string name = leagueHeaderName(gLeagueAlias, gLeague.gCustomLeague != 0);
    // the data folder's "portal\" + name, fetched when missing (the portal's
    // service): looked up and read on a worker, drawn over the banner when it
    // arrives
    const auto portalImage = moduleServices().portalImage;
    if (!moduleReady(portalImage))
        return;
    const std::string form = f();
    kit::answerAwaited();
    startServerJob([form, name, portalImage] {
        const std::string file = portalImage(name);
        const std::string picture =
            file.empty() || !pictureFileExists(file) ? std::string() : loadPictureFile(file, -1, -1, true);
        kit::runOnGui([form, picture] {
            int w = 0, h = 0;
            if (!picture.empty() && kit::formExists(form) && kit::pictureSize(picture, w, h) && w > 0 && h > 0) {
                const HeaderPlace at = leagueHeaderPlace(w, h);
                W.call(kit::canvasDraw, C::Banner,
                       [&](kit::Surface& s) { s.picture(picture, at.x, at.y, at.width, at.height); },
                       "Form31_LeagueHeader");
            }
            if (!picture.empty())
                kit::pictureFree(picture);
            kit::answerArrived();
        });
    });
}

void FORM31_Display(const std::string& parent)
{
    using namespace statistical_reports_cpp;
    // the frame's pictures are read and decoded on a worker while the window is designed
    if (!kit::formExists(W.name()))
        prefetchPictureFiles({nb_prog_loc + "skn\\Form31-Exit.bmp", nb_prog_loc + "skn\\reports-sidebar.jpg",
                              nb_prog_loc + "skn\\reports-banner.jpg"});
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Statistical Reports", 0, 0, kWidth, kHeight, "_CKZ{MDI-P}", parent);
}

void openStatisticalReports()
{
    using namespace statistical_reports_cpp;
    const std::string form = W.name();
    if (kit::formExists(form)) {
        if (kit::formMinimised(form))
            kit::formMinimise(form, false);
        else
            FORM31_Display(""); // an open window comes to the front
        return;
    }
    FORM11_Display("");
    FORM31_Display("");
}

void statisticalReportsJump(const std::string& jump)
{
    using namespace statistical_reports_cpp;
    gReportJump = jump;
    if (!kit::formExists(W.name()))
        FORM31_Display(""); // the load performs the jump
    else
        W.post(C::Form, kit::EvPosted, 0);
}

void statisticalReportsIndividualPage(int team)
{
    using namespace statistical_reports_cpp;
    if (!kit::formExists(W.name())) {
        openOnPage(ReportPage::Individual, team);
        return;
    }
    // the team given fills the lists
    reportPageFormMake(static_cast<int>(ReportPage::Individual), false);
    W.post(C::Category, kit::EvPosted, static_cast<int>(ReportPage::Individual));
    if (const auto& toTeam = reportPageForms().individualTeam)
        toTeam(team);
}

void statisticalReportsLeadersPage()
{
    using namespace statistical_reports_cpp;
    if (!kit::formExists(W.name()))
        openOnPage(ReportPage::Leaders);
    else
        W.post(C::Category, kit::EvPosted, static_cast<int>(ReportPage::Leaders));
}

void statisticalReportsTeamPage()
{
    using namespace statistical_reports_cpp;
    if (!kit::formExists(W.name()))
        openOnPage(ReportPage::Team);
    else
        W.post(C::Category, kit::EvPosted, static_cast<int>(ReportPage::Team));
}

WindowRoute statisticalReportsWindow()
{
    using namespace statistical_reports_cpp;
    return {W.name(), design, events, FORM31_Display};
}
