// The statistical reports window FORM31 and the team abbreviations FORM38
// offscreen over a generated league: the opening with its selectors, legend
// and league header, the page switches, the schedule month stepping, the
// league scope kept with its selector, the jump request at the load and
// into an open window, the openers, and the close that restores a
// minimised main window.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/module_links.h"
#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/reports/schedule.h"
#include "engines/rules/tradedesk.h"
#include "engines/stats/leaguetotal.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/mdi.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/teamnames.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "support/league_models.h"
#include "support/tempdir.h"
#include "windows/reports/reports_window_fixture.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/portal/loading_popup.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/team_abbreviations.h"

namespace fs = std::filesystem;

namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;

// The forms shown, in order (event 87 of each form).
std::vector<std::string> gShownForms;

// The window's handlers running now (control, event), outermost first, and
// every posted event of the window delivered while one of them ran: what
// ran inside, after the outermost handler's control and event.
std::vector<std::pair<int, int>> gRunning;
struct PostedInside {
    int outerControl, outerEvent, control, value;
};
std::vector<PostedInside> gPostedInside;

void recordingEvents(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (cid == 0 && cmsg == kit::EvShown)
        gShownForms.push_back(form);
    const bool window = upperAscii(form) == upperAscii(W.name());
    if (window && cmsg == kit::EvPosted && !gRunning.empty())
        gPostedInside.push_back({gRunning.front().first, gRunning.front().second, cid, cval});
    if (window)
        gRunning.push_back({cid, cmsg});
    EZ_Events(form, cid, cmsg, cval, cancel);
    if (window)
        gRunning.pop_back();
}

// A picture file of w x h pixels in one colour (a canvas saved).
void writePicture(const fs::path& file, int w, int h, kit::Colour colour)
{
    kit::formCreate("PICTUREMAKER", "", 0, 0, 100, 40);
    kit::controlCreate("PICTUREMAKER", 1, kit::ControlKind::Canvas, "", 0, 0, w / 8.0, h / 16.0);
    kit::canvasDraw("PICTUREMAKER", 1, [=](kit::Surface& s) { s.fill(0, 0, w, h, colour); });
    ASSERT_TRUE(kit::canvasSave("PICTUREMAKER", 1, file.string()));
    kit::formClose("PICTUREMAKER");
    kit::test::waitIdle();
}

class StatisticalReports : public ReportsWindowTest {
protected:
    void SetUp() override
    {
        setUpWindow({"hlxicon4.png"}, recordingEvents);
        // no page form or refill another suite registered: a registered team
        // page makes and fills its page as it first shows
        reportPageForms() = ReportPageForms{};
        gLeagueAlias = "Old Timers";
        LeagueModelOptions o;
        o.teams = 24;
        o.myTeam = 7;
        gLeague = hlxtest::generatedLeague(o);
        gLeague.gTodayIndex = 95;
        teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
        gShownForms.clear();
    }
    void open()
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
    }
    // The page shown: the one of the pages with controls of their own whose
    // layer alone is visible (0 when none is).
    static int shownLayer()
    {
        int shown = 0;
        for (int layer : {1, 2, 3, 5, 8, 9, 10})
            if (W.layerVisible(layer))
                shown = shown == 0 ? layer : -1;
        return shown;
    }
};

} // namespace

TEST(ReportRules, ScheduleMonthOfTheLeagueDay)
{
    const std::pair<int, int> cases[] = {{1, 1}, {30, 1}, {31, 2}, {61, 2}, {62, 3}, {122, 4}, {123, 5},
                                         {153, 5}, {154, 6}, {183, 6}, {0, 6}, {-4, 6}};
    for (const auto& [day, month] : cases)
        EXPECT_EQ(scheduleMonthOf(day), month) << day;
}

TEST(ReportRules, LeagueHeaderNameAndPlace)
{
    EXPECT_EQ(leagueHeaderName("Old Timers League", false), "Old-Timers-League-header.jpg");
    EXPECT_EQ(leagueHeaderName("Heritage", true), "Custom-header.jpg");
    struct Case {
        int w, h, x, y, width, height;
    };
    const Case cases[] = {{630, 105, 18, 40, 315, 52}, {100, 210, 18, 14, 50, 105}, {315, 105, 18, 14, 315, 105},
                          {2000, 1, 18, 66, 315, 1}};
    for (const Case& c : cases) {
        const HeaderPlace p = leagueHeaderPlace(c.w, c.h);
        EXPECT_EQ(p.x, c.x) << c.w << " x " << c.h;
        EXPECT_EQ(p.y, c.y) << c.w << " x " << c.h;
        EXPECT_EQ(p.width, c.width) << c.w << " x " << c.h;
        EXPECT_EQ(p.height, c.height) << c.w << " x " << c.h;
    }
}

TEST(ReportRules, NewsCategoriesByLeague)
{
    struct Case {
        const char* schedule;
        bool career;
        size_t items;
        int first;
        const char* second;
    };
    const Case cases[] = {
        {"Standard 162", false, 12, 6, "Injuries"},
        {"Poison 40", false, 6, 1, "Player Exchanges"},
        {"Short Poison", false, 6, 1, "Player Exchanges"}, // "Poison" anywhere
        {"Standard 162", true, 7, 1, "Injuries"},
    };
    for (const Case& c : cases) {
        int first = -1;
        const std::vector<std::string> items = newsCategories(c.schedule, c.career, first);
        EXPECT_EQ(items.size(), c.items) << c.schedule;
        EXPECT_EQ(first, c.first) << c.schedule;
        EXPECT_EQ(items[0], "Please Select ...");
        EXPECT_EQ(items[1], c.second) << c.schedule;
    }
}

TEST_F(StatisticalReports, OpeningFillsSelectorsLegendAndHeader)
{
    gLeagueAlias = "Old Timers";
    writePicture(dir_.path() / "data/portal/Old-Timers-header.jpg", 630, 105, kit::rgb(200, 20, 30));
    moduleServices().portalImage = [this](const std::string& name) {
        const fs::path file = dir_.path() / "data/portal" / name;
        return fs::exists(file) ? file.string() : std::string();
    };
    gReportScope = 3;
    gStatsScope = 0;
    open();
    EXPECT_EQ(gStatsScope, 1);
    EXPECT_EQ(gReportScope, 1);
    EXPECT_EQ(gWorkbenchTeam, 7);
    EXPECT_EQ(gScheduleMonth, 4); // day 95
    EXPECT_EQ(gStatsTeam, 7);
    EXPECT_EQ(W.items(C::Category).size(), 13u);
    EXPECT_EQ(W.itemText(C::Category, 12), "Achievement");
    EXPECT_EQ(W.selected(C::Category), 0);
    EXPECT_EQ(shownLayer(), 1);
    EXPECT_EQ(W.text(C::Title), "Schedules");
    for (C c : {C::ScheduleTeam, C::ProfileTeam, C::MatchupTeam}) {
        EXPECT_EQ(W.itemCount(c), 25) << W.id(c);
        EXPECT_EQ(W.itemText(c, 0), "Please Select ...");
        EXPECT_EQ(W.selected(c), 7) << W.id(c);
    }
    EXPECT_EQ(reportIndividualTeamItems().size(), 26u);
    EXPECT_EQ(reportIndividualTeamItems().back(), "(Award Contenders)");
    EXPECT_EQ(W.selected(C::Period), 1);
    EXPECT_EQ(W.selected(C::League), 0);
    EXPECT_FALSE(W.enabled(C::League));
    EXPECT_EQ(W.text(C::GameState), "Leading After");
    EXPECT_EQ(gInningState, 1);
    EXPECT_EQ(W.selected(C::NewsCategory), 6);
    EXPECT_FALSE(kit::mdiClientShown(W.name()));
    EXPECT_TRUE(kit::formHasIcon(W.name()));
    const std::string bar = W.name();
    EXPECT_EQ(kit::statusBarPaneCount(bar, W.id(C::StatusBar)), 3);
    EXPECT_EQ(kit::statusBarText(bar, W.id(C::StatusBar), 0), "TM - Player in CAR mode");
    EXPECT_EQ(kit::statusBarText(bar, W.id(C::StatusBar), 1), "\x86 - Poison Team/Player");
    EXPECT_EQ(kit::statusBarText(bar, W.id(C::StatusBar), 2), "\x95 - Stolen Player");
    // the header picture, 315 x 52 at (18, 40), over the banner
    EXPECT_EQ(W.call(kit::canvasPixel, C::Banner, 18 + 150, 40 + 26), kit::rgb(200, 20, 30));
    EXPECT_NE(W.call(kit::canvasPixel, C::Banner, 18 + 320, 40 + 26), kit::rgb(200, 20, 30));
    EXPECT_NE(W.call(kit::canvasPixel, C::Banner, 18 + 150, 30), kit::rgb(200, 20, 30));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// Each page shows its layer and title with the selectors as the page wants
// them; the leaders area shows on "Leaders" only and the league selector
// hides on "Standings" only.
TEST_F(StatisticalReports, PagesSwitchTitlesSelectorsAndLeadersArea)
{
    open();
    struct Case {
        int item;
        const char* title;
        bool period, league, leagueShown, leaders;
    };
    const Case cases[] = {
        {5, "Sortable Leaders' Stats", true, true, true, true},
        {6, "Current Injuries", false, false, true, false},
        {4, "League Standings", true, false, false, false},
        {7, "League News", false, false, true, false},
        {1, "Team Reports", true, true, true, false},
        {2, "Individual Player Reports", true, false, true, false},
        {3, "Ball Park Stats", false, false, true, false},
        {8, "Team Matchups", false, false, true, false},
        {9, "Records By Inning", false, false, true, false},
        {10, "Financial Disclosure", false, false, true, false},
        {11, "Player Contracts", false, false, true, false},
        {12, "Franchise Achievements", false, false, true, false},
        {0, "Schedules", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(kit::test::chooseItem(W, C::Category, c.item));
        kit::test::waitIdle();
        const int page = c.item + 1;
        EXPECT_TRUE(W.layerVisible(page));
        const bool own = page <= 3 || page == 5 || (page >= 8 && page <= 10);
        EXPECT_EQ(shownLayer(), own ? page : 0);
        EXPECT_EQ(W.text(C::Title), c.title);
        EXPECT_EQ(W.enabled(C::Period), c.period);
        EXPECT_EQ(W.enabled(C::League), c.league);
        EXPECT_EQ(W.visible(C::League), c.leagueShown);
        EXPECT_EQ(kit::mdiClientShown(W.name()), c.leaders);
    }
}

// Opened on the leaders page by its opener, the window shows the schedule of
// the owner's team in the month of the league day when the schedule is first
// shown.
TEST_F(StatisticalReports, OpenedOnAnotherPageShowsThePaintedScheduleWhenChosen)
{
    statisticalReportsLeadersPage();
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(W.name()));
    EXPECT_EQ(W.selected(C::Category), 5);
    const int drawings = scheduleShown().drawings;
    ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 0));
    kit::test::waitIdle();
    EXPECT_EQ(shownLayer(), 1);
    EXPECT_GT(scheduleShown().drawings, drawings);
    EXPECT_EQ(scheduleShown().month, 4); // day 95
    EXPECT_EQ(scheduleShown().team, 7);
}

// "<<" stops at April and ">>" at September; "Please Select ..." keeps the
// team; each step repaints the schedule with the month and the team.
TEST_F(StatisticalReports, ScheduleNavigationStepsMonthsAndKeepsTheTeam)
{
    open();
    // each step that moves repaints the calendar with the month and the team
    std::vector<std::pair<int, int>> painted;
    int drawings = scheduleShown().drawings;
    const auto repainted = [&] {
        const ScheduleShown now = scheduleShown();
        if (now.drawings != drawings)
            painted.emplace_back(now.month, now.team);
        drawings = now.drawings;
    };
    struct Step {
        int from;
        C button;
        int to;
    };
    const Step steps[] = {{1, C::PrevMonth, 1}, {2, C::PrevMonth, 1}, {5, C::NextMonth, 6}, {6, C::NextMonth, 6}};
    for (const Step& s : steps) {
        gScheduleMonth = s.from;
        ASSERT_TRUE(kit::test::click(W, s.button));
        EXPECT_EQ(gScheduleMonth, s.to) << s.from;
        repainted();
    }
    EXPECT_EQ(painted, (std::vector<std::pair<int, int>>{{1, 7}, {6, 7}}));
    ASSERT_TRUE(kit::test::chooseItem(W, C::ScheduleTeam, 12));
    EXPECT_EQ(gStatsTeam, 12);
    repainted();
    ASSERT_TRUE(kit::test::chooseItem(W, C::ScheduleTeam, 0));
    EXPECT_EQ(gStatsTeam, 12);
    repainted();
    EXPECT_EQ(painted.back(), (std::pair<int, int>{6, 12}));
    EXPECT_EQ(painted.size(), 3u);
}

// The league scope follows its selector and stays with it after other
// events; the period selector sets the period; both refill the pages.
TEST_F(StatisticalReports, SelectorsSetPeriodAndScopeAndRefillThePages)
{
    std::vector<std::string> fills;
    ReportPageForms& p = reportPageForms();
    p.teamListsFill = [&] { fills.push_back("team " + std::to_string(gStatsScope) + std::to_string(gReportScope)); };
    p.playerPeriodListsFill = [&] { fills.push_back("player " + std::to_string(gStatsScope)); };
    p.leadersFill = [&] { fills.push_back("leaders " + std::to_string(gStatsScope) + std::to_string(gReportScope)); };
    open();
    fills.clear();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 1));
    kit::test::waitIdle(); // the page shows after the change's handler
    ASSERT_TRUE(kit::test::chooseItem(W, C::League, 2));
    EXPECT_EQ(fills, (std::vector<std::string>{"team 13", "leaders 13"}));
    ASSERT_TRUE(kit::test::chooseItem(W, C::Period, 2));
    EXPECT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[2], "team 23");
    EXPECT_EQ(fills[3], "player 2");
    // a click elsewhere leaves the scope as the selector shows it
    kit::test::sendEvent(W, C::Banner, kit::EvClick, 0);
    kit::test::waitIdle();
    EXPECT_EQ(gReportScope, 3);
    EXPECT_EQ(W.selected(C::League), 2);
}

// A jump request set before the opening shows page 3 and hands tab and team
// to the individual page; with the window open, the request is handed over
// to it instead of opening a second window. Closing clears it.
TEST_F(StatisticalReports, JumpRequestAtTheLoadAndIntoTheOpenWindow)
{
    std::vector<std::string> asked;
    ReportPageForms& p = reportPageForms();
    p.individualTab = [&](int tab) { asked.push_back("tab " + std::to_string(tab)); };
    p.individualTeam = [&](int team) { asked.push_back("team " + std::to_string(team)); };
    p.playerListsFill = [&] { asked.push_back("player lists"); };
    installModuleServices();
    moduleServices().reports("", "3|1|05|07");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(W.name()));
    EXPECT_EQ(shownLayer(), 3);
    EXPECT_EQ(W.selected(C::Category), 2);
    EXPECT_EQ(asked, (std::vector<std::string>{"tab 1", "team 5"})) << "the player lists wait for the jump";

    asked.clear();
    ASSERT_TRUE(kit::test::chooseItem(W, C::Category, 0));
    kit::test::waitIdle();
    moduleServices().reports("", "3|3|11|02");
    kit::test::waitIdle();
    EXPECT_EQ(shownLayer(), 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"tab 3", "team 11"}));
    int windows = 0;
    for (const std::string& f : kit::formNames())
        windows += f == W.name() ? 1 : 0;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(gReportJump, "3|3|11|02");

    ASSERT_TRUE(kit::test::click(W, C::Exit));
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(W.name()));
    EXPECT_EQ(gReportJump, "");
}

// A category change, a jump into the open window and a page whose list sorts
// itself after its fill post their follow-ups: none of them is run inside
// the handler that posted it.
TEST_F(StatisticalReports, FollowUpsArePostedNotRunInsideTheirHandler)
{
    ReportPageForms& p = reportPageForms();
    std::vector<std::string> asked;
    p.individualTab = [&](int tab) { asked.push_back("tab " + std::to_string(tab)); };
    p.individualTeam = [&](int team) { asked.push_back("team " + std::to_string(team)); };
    installModuleServices();
    moduleServices().reports("", "3|1|05|07");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(W.name()));
    gPostedInside.clear();
    const int contracts = static_cast<int>(ReportPage::Contracts);
    struct Step {
        const char* what;
        std::function<bool()> act;
        int category; // the item selected afterwards
    };
    const Step steps[] = {
        {"a category chosen", [] { return kit::test::chooseItem(W, C::Category, 0); }, 0},
        {"a jump into the open window",
         [] {
             moduleServices().reports("", "3|3|11|02");
             return true;
         },
         static_cast<int>(ReportPage::Individual) - 1},
        {"the contracts page, sorted after its fill",
         [&] { return kit::test::chooseItem(W, C::Category, contracts - 1); }, contracts - 1},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        ASSERT_TRUE(st.act());
        kit::test::waitIdle();
        EXPECT_EQ(W.selected(C::Category), st.category);
        for (const PostedInside& in : gPostedInside)
            if (in.outerEvent == kit::EvChange || in.outerEvent == kit::EvPosted)
                ADD_FAILURE() << "posted event of control " << in.control << " (value " << in.value
                              << ") ran inside the handler of control " << in.outerControl << ", event "
                              << in.outerEvent;
        gPostedInside.clear();
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"tab 1", "team 5", "tab 3", "team 11"}));
}

// The toolbar's opener shows the loading pop-up, then the window; a second
// click brings the open window to the front without another pop-up.
TEST_F(StatisticalReports, OpenerShowsThePopupThenTheWindowAndRaisesItLater)
{
    openStatisticalReports();
    kit::test::waitIdle();
    ASSERT_GE(gShownForms.size(), 2u);
    EXPECT_EQ(gShownForms[0], "FORM11");
    EXPECT_EQ(gShownForms[1], W.name());
    EXPECT_FALSE(kit::formExists("FORM11")) << "the window removes the pop-up once shown";
    kit::formCreate("OTHER", "Other", 0, 0, 30, 10);
    ASSERT_EQ(kit::formStackOrder().front(), "OTHER");
    gShownForms.clear();
    openStatisticalReports();
    kit::test::waitIdle();
    EXPECT_EQ(kit::formStackOrder().front(), W.name());
    EXPECT_TRUE(gShownForms.empty());
}

// The close box, the window manager's close (Alt+F4) and the exit button
// each close the window, and each restores a minimised main window.
TEST_F(StatisticalReports, EveryWayOutClosesAndRestoresAMinimisedMainWindow)
{
    const std::function<bool()> ways[] = {
        [] { return kit::test::closeBox(W.name()); },
        [] { return kit::test::windowManagerClose(W.name()); },
        [] { return kit::test::click(W, C::Exit); },
    };
    for (const auto& leave : ways) {
        kit::formCreate("FORM2", "Main", 0, 0, 60, 30);
        open();
        kit::formMinimise("FORM2", true);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formMinimised("FORM2"));
        EXPECT_TRUE(leave());
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formExists(W.name()));
        EXPECT_FALSE(kit::formMinimised("FORM2"));
        kit::formClose("FORM2");
        kit::test::waitIdle();
    }
}

TEST(TeamAbbreviationLines, YearAndBlanksGoLettersStay)
{
    EXPECT_EQ(teamAbbreviationLine("BCA", "1927 Bay City Admirals"), "BCA - Bay City Admirals");
    EXPECT_EQ(teamAbbreviationLine("R49", "Reno 49ers"), "R49 - Reno 49ers");
    EXPECT_EQ(teamAbbreviationLine("X", "1999"), "X - ");
}

// "Abbr" opens FORM38 with one line per team, team 1 first.
TEST_F(StatisticalReports, AbbreviationsListEveryTeamInOrder)
{
    LeagueModelOptions o;
    o.teams = 16;
    gLeague = hlxtest::generatedLeague(o);
    gLeague.gTeamName.set(1, std::string("1927 Bay City Admirals"));
    teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
    open();
    ASSERT_TRUE(kit::test::click(W, C::Abbr));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kTeamAbbreviations.name()));
    const std::vector<std::string> lines = kTeamAbbreviations.items(TeamAbbreviationsControl::Lines);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], gTeamAbbr.value(1) + " - Bay City Admirals");
    EXPECT_EQ(lines[15], gTeamAbbr.value(16) + " - " + gLeague.gTeamName.value(16));
}
