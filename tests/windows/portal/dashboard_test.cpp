// The dashboard on a generated league, offscreen: its pages and texts, the
// date page's fill, the latest-scores slides, the notebook's file, and a
// picture of every page for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "datagen/lib/league_model.h"
#include "engines/stats/calendar.h"
#include "frame/dispatch.h"
#include "frame/glossary.h"
#include "frame/globals.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/statusimages.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/filedialog_exchange.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "leaguedata/boxscorelist.h"
#include "server/leagueloader.h"
#include "server/postprocess.h"
#include "platform/strings.h"
#include "support/formlook.h"
#include "support/tempdir.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/dashboard.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/managersdesk.h"
#include "windows/portal/notebook.h"
#include "windows/portal/rotator.h"
#include "windows/replay/replay_painters.h"
#include "support/pointer_click.h"
#include "support/wait.h"
#include "support/formlook.h"
#include "app/module_links.h"
#include "app/registry_customleague.h"
#include "app/registry_dashboard.h"
#include "app/window_dispatch.h"

namespace fs = std::filesystem;

namespace {


std::string boxGame(const std::string& title, const std::string& visitor, const std::string& home,
                    const std::string& vrhe, const std::string& hrhe)
{
    return title + "\r\n" + visitor + ",4,1,2\r\n,,,,,,,,\r\n" + home + ",4,2,1\r\n,,,,,,,,\r\n" + visitor +
           ",0 1 0|" + vrhe + "\r\n" + home + ",1 0 1|" + hrhe + "\r\n";
}

class Dashboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueAlias, gLeagueDir};
        nb_data_loc = data_.str();
        nb_prog_loc = prog_.str();
        fs::create_directories(prog_ / "xgr");
        fs::copy_file(fs::path(HLX_SOURCE_DIR) / "assets/xgr/ai_stadium_1.jpg", prog_ / "xgr/ai_stadium_1.jpg");
        classLevelPictures();
        gLeagueAlias = "Gold Coast";
        gLeagueDir = "Leagues\\Gold Coast\\";
        definePalette();
        programTablesFill();
        glossaryBuild();
        LeagueModelOptions opt;
        opt.teams = 8;
        opt.myTeam = 3;
        gLeague = LeagueData();
        createLeagueArrays(gLeague);
        fillLeagueModel(gLeague, opt);
        gLeague.gTeamName.set(3, "Nice Guys");
        gLeague.gFranchiseProfile.set(3, "4,2,B,0,0,B+");
        gLeague.gSpecialRights = "0,0,0,0,0,0,0,0,12";
        gLeague.gOwnerContact = "owner@example.org|Skipper";
        gLeague.gLeagueSetting.set(1, "1,2025-06-25,19:05:00,dates=7");
        gLeague.gLeagueInfo.set(23, "Box:Y");
        gLeague.gLgConfigVote = "Y";
        gLeague.gLgDuration = 0;
        gLeague.gLgSchedule = "154 Games";
        gLeague.gCustomLeague = 0;
        gSimCalendar = StrArray<1>(ArrayBounds{1, kSimCalendarRows});
        takeSimCalendar(StrArray<1>(ArrayBounds{1, kSimCalendarRows}));
        StrArray<1> cal(ArrayBounds{1, kSimCalendarRows});
        const auto rows = buildSimCalendar(2025, {"1,2025-06-25,19:05:00,dates=7",
                                                  "2,2025-06-27,20:05:00,transactions=3 (Signing Deadline)",
                                                  "3,2025-06-30,12:00:00,draft=1.4"});
        for (int r = 1; r <= kSimCalendarRows; ++r)
            cal.set(r, rows[r]);
        takeSimCalendar(std::move(cal));
        gCalTodayRow = 175;
        gCalFirstRow = 175;
        gCalLastRow = 182;
        gRotatorContent = 2;
        gDashboardState = 1;
        registerDashboardWindows();
        moduleServices() = ModuleServices{};
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        moduleServices() = ModuleServices{};
        gLeague = LeagueData();
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueAlias = saved_[2];
        gLeagueDir = saved_[3];
    }
    // The class level pictures of the program folder's "Graphics\": a medal
    // with the level's initials.
    void classLevelPictures()
    {
        fs::create_directories(prog_ / "Graphics");
        const char* const names[] = {"BEGINNER", "LITTLELEAGUER", "MINORLEAGUER", "MAJORLEAGUER", "ALLSTAR",
                                     "HALLOFFAME", "LEGEND", "PHENOM", "ULTIMATE", "GRANDMASTER"};
        int level = 1;
        for (const char* n : names) {
            const std::string pic = kit::pictureCreate(120, 120);
            kit::pictureDraw(pic, [&](kit::Surface& s) {
                s.fill(0, 0, 120, 120, kit::rgb(28, 34, 42));
                s.solid(14, 14, 106, 106, kit::rgb(205, 170, 70), kit::rgb(60, 78, 96), kit::Shape::Ellipse);
                kit::TextBox box;
                box.align = kit::Align::Centre;
                s.text(14, 14, 106, 106, std::to_string(level), kit::rgb(255, 255, 255), 0, box);
            });
            kit::pictureSave(pic, (prog_ / ("Graphics/CL" + std::string(n) + ".BMP")).string());
            kit::pictureFree(pic);
            ++level;
        }
    }
    void open()
    {
        FORM23_Display("", 0, 0);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists("FORM23"));
    }
    void boxScores(const std::string& bytes)
    {
        fs::create_directories(data_ / "Leagues/Gold Coast");
        std::ofstream(data_ / "Leagues/Gold Coast/Boxscore.csv", std::ios::binary) << bytes;
        gBoxListCount = fillBoxScoresList(0, "SKIPMESSAGE");
    }
    // Renders the dashboard with the date page laid over its pager, as the owner sees it.
    void shot(const std::string& name)
    {
        const fs::path dir = fs::path(HLX_BINARY_DIR) / "dashboard-shots";
        fs::create_directories(dir);
        const fs::path file = dir / (name + ".png");
        ASSERT_TRUE(kit::test::renderPng("FORM23", file.string()));
        if (dashboardPage() != 1)
            return;
        const fs::path strip = dir / (name + "-datepage.png");
        ASSERT_TRUE(kit::test::renderPng("FORM12", strip.string()));
        const std::string whole = kit::pictureLoad(file.string());
        const kit::Place pager = kDashboard.placeOf(DashboardControl::DatePager);
        const std::string page = kit::pictureLoad(strip.string());
        kit::pictureDraw(whole, [&](kit::Surface& s) {
            s.picture(page, static_cast<int>(pager.column * 8), static_cast<int>(pager.row * 16));
        });
        kit::pictureSave(whole, file.string());
        kit::pictureFree(whole);
        kit::pictureFree(page);
    }

    hlxtest::TempDir data_, prog_;
    std::vector<std::string> saved_;
};

} // namespace

TEST_F(Dashboard, OpensOnTheCalendarPageWithEveryTextFilled)
{
    open();
    EXPECT_EQ(dashboardPage(), 1);
    EXPECT_TRUE(kit::layerVisible("FORM23", 1));
    EXPECT_FALSE(kit::layerVisible("FORM23", 2));
    EXPECT_TRUE(kDashboard.enabled(DashboardControl::PageDesk));
    EXPECT_EQ(kDashboard.text(DashboardControl::Birthdays).rfind(" Today's Birthdays: ", 0), 0u);
    EXPECT_EQ(kDashboard.text(DashboardControl::GradeCaption), "Current Nice Guys Manager Grade:");
    EXPECT_EQ(kDashboard.text(DashboardControl::Grade), "B+");
    EXPECT_EQ(kDashboard.text(DashboardControl::OwnerPoints), "Skipper, 12 Points");
    EXPECT_NE(kDashboard.text(DashboardControl::Briefing).find("NEXT LEAGUE EVENT: Sim event on 2025-06-25"),
              std::string::npos);
    EXPECT_EQ(kDashboard.call(kit::lvRowCount, DashboardControl::CharterList), 25);
    EXPECT_EQ(kDashboard.call(kit::lvRowCount, DashboardControl::SymbolList), 42);
    EXPECT_GT(kDashboard.call(kit::lvRowCount, DashboardControl::GlossaryList), 0);
    EXPECT_TRUE(kDashboard.enabled(DashboardControl::Vote));
    // the calendar's slider: today to forty days on, a tick a day, at today
    EXPECT_EQ(kDashboard.call(kit::sliderValue, DashboardControl::CalendarBar), 0);
    EXPECT_EQ(kDashboard.call(kit::sliderTicks, DashboardControl::CalendarBar), 1);
    EXPECT_EQ(gPortalPic, "Gold-Coast.jpg");
}

TEST_F(Dashboard, RefreshWithValue101ChangesNothingAndMinusOneRefills)
{
    open();
    kDashboard.setText(DashboardControl::Grade, "x");
    kDashboard.call(kit::lvClear, DashboardControl::CharterList);
    kit::test::postEvent(kDashboard.name(), 0, kit::EvPosted, 101);
    kit::test::waitIdle();
    EXPECT_EQ(kDashboard.text(DashboardControl::Grade), "x");
    EXPECT_EQ(kDashboard.call(kit::lvRowCount, DashboardControl::CharterList), 0);
    kit::test::postEvent(kDashboard.name(), 0, kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_EQ(kDashboard.text(DashboardControl::Grade), "B+");
    EXPECT_EQ(kDashboard.call(kit::lvRowCount, DashboardControl::CharterList), 25);
}

TEST_F(Dashboard, CustomLeagueOpensOnTheUniversePageWithTheDeskDisabled)
{
    gLeague.gCustomLeague = 1;
    open();
    EXPECT_EQ(dashboardPage(), 9);
    EXPECT_EQ(gDashboardLayer, 9);
    EXPECT_FALSE(kDashboard.enabled(DashboardControl::PageDesk));
    EXPECT_EQ(kDashboard.call(kit::lvRowCount, DashboardControl::CharterList), 21);
    EXPECT_EQ(gPortalPic, "Custom.jpg");
}

TEST_F(Dashboard, ProgramsHostPanelIsTheUniversePageOfACustomLeague)
{
    // the program's own services, but for the portal pictures (no web here)
    installModuleServices();
    moduleServices().portalImage = nullptr;
    registerCustomLeagueWindows();
    gLeague.gCustomLeague = 1;
    open();
    EXPECT_TRUE(kDashboard.enabled(DashboardControl::PageUniverse));
    EXPECT_EQ(dashboardPage(), 9);
    EXPECT_EQ(kDashboard.call(kit::pagerPage, DashboardControl::UniversePager), "FORM40");
    EXPECT_TRUE(kit::formExists("FORM40"));
    // the panel fits its pager and shows from its top left corner
    int x = -1, y = -1;
    kDashboard.call(kit::pagerScrollOf, DashboardControl::UniversePager, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

// On a league that is not custom the Universe page still shows the host's
// panel, whose buttons do nothing there: "Simulate Games" is disabled and
// drawn as the other disabled buttons, its caption readable on its face.
TEST_F(Dashboard, UniversePageOfALeagueThatIsNotCustomOffersNoSimulation)
{
    installModuleServices();
    moduleServices().portalImage = nullptr;
    registerCustomLeagueWindows();
    gLeague.gCustomLeague = 0;
    open();
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::PageUniverse));
    kit::test::waitIdle();
    ASSERT_EQ(dashboardPage(), 9);
    ASSERT_TRUE(kit::formExists(kHostPanel.name()));
    for (const HostPanelControl c : {HostPanelControl::Simulate, HostPanelControl::Reset, HostPanelControl::Terminate})
        EXPECT_FALSE(kHostPanel.enabled(c)) << static_cast<int>(c);
    EXPECT_EQ(kHostPanel.text(HostPanelControl::Messages),
              "The Gold Coast league is not a custom league and cannot be controlled by this panel.");
    // a button's face a little below its middle, near its left edge
    const auto face = [](HostPanelControl c) {
        const kit::Place p = kit::controlPlaceOf(kHostPanel.name(), kHostPanel.id(c));
        return hlxtest::formPixel(kHostPanel.name(), kit::columnsToPixels(p.column) + 4,
                                  kit::rowsToPixels(p.row + p.height * 0.6));
    };
    EXPECT_EQ(face(HostPanelControl::Simulate), face(HostPanelControl::Reset))
        << "Simulate Games is drawn as the other disabled buttons";
    // and it lies flat: no light along its top edge, as the button that works
    // ("Design New League") has
    const auto topAndMiddle = [](HostPanelControl c) {
        const kit::Place p = kit::controlPlaceOf(kHostPanel.name(), kHostPanel.id(c));
        const int x = kit::columnsToPixels(p.column) + 6;
        return std::make_pair(hlxtest::formPixel(kHostPanel.name(), x, kit::rowsToPixels(p.row) + 3),
                              hlxtest::formPixel(kHostPanel.name(), x, kit::rowsToPixels(p.row + p.height * 0.6)));
    };
    const auto simulate = topAndMiddle(HostPanelControl::Simulate), designer = topAndMiddle(HostPanelControl::Designer);
    EXPECT_EQ(simulate.first, simulate.second) << "flat";
    EXPECT_NE(designer.first, designer.second) << "raised";
}

// The Manager's Desk lists the sim alerts of the last result set, as the sim
// alerts window tells the owner it does, after the briefing of the coming event.
TEST_F(Dashboard, ManagersDeskListsTheSimAlerts)
{
    gLeague.gSimAlert.set(1, "- Your ace strained a shoulder in the seventh inning.");
    gLeague.gSimAlert.set(2, "- The bullpen has thrown 31 innings over the last seven days.");
    open();
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::PageDesk));
    kit::test::waitIdle();
    // (the text box shows each CR LF as one line break)
    const std::string briefing = replaceAll(kDashboard.text(DashboardControl::Briefing), "\r", "");
    EXPECT_EQ(briefing.rfind("NEXT LEAGUE EVENT: Sim event on 2025-06-25", 0), 0u) << briefing;
    const size_t alerts = briefing.find("\n\nSIM ALERTS:\n");
    ASSERT_NE(alerts, std::string::npos) << briefing;
    EXPECT_EQ(briefing.substr(alerts + 14),
              "1- Your ace strained a shoulder in the seventh inning.\n\n"
              "2- The bullpen has thrown 31 innings over the last seven days.");
    // without alerts the briefing stands alone
    gLeague.gSimAlert.set(1, std::string());
    gLeague.gSimAlert.set(2, std::string());
    managersDeskRefresh();
    EXPECT_EQ(kDashboard.text(DashboardControl::Briefing).find("SIM ALERTS"), std::string::npos);
}

TEST_F(Dashboard, PageButtonsShowTheirPages)
{
    // the Universe page holds the host's panel; without one its button is disabled
    open();
    EXPECT_FALSE(kDashboard.enabled(DashboardControl::PageUniverse));
    kit::test::closeAllForms();
    kit::test::waitIdle();
    int panels = 0;
    moduleServices().hostPanel = [&](const std::string& parent, int pager) {
        ++panels;
        EXPECT_EQ(parent, "FORM23");
        EXPECT_EQ(pager, kDashboard.id(DashboardControl::UniversePager));
    };
    open();
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(kDashboard.enabled(DashboardControl::PageUniverse));
    const std::pair<DashboardControl, int> pages[] = {{DashboardControl::PageDesk, 2}, {DashboardControl::PageCharter, 4}, {DashboardControl::PageAlmanac, 7},
                                            {DashboardControl::PageUniverse, 9}, {DashboardControl::PageCalendar, 1}};
    for (const auto& [button, layer] : pages) {
        ASSERT_TRUE(kit::test::click(kDashboard, button));
        kit::test::waitIdle();
        EXPECT_EQ(dashboardPage(), layer);
        EXPECT_TRUE(kit::layerVisible("FORM23", layer));
    }
    kDashboard.call(kit::test::postEvent, DashboardControl::PageUniverse, kit::EvPosted, 0);
    kit::test::waitIdle();
    EXPECT_EQ(dashboardPage(), 9);
}

TEST_F(Dashboard, VoteIsRefusedWhereTheLeagueAllowsNone)
{
    gLeague.gLgConfigVote = "N";
    open();
    EXPECT_FALSE(kDashboard.enabled(DashboardControl::Vote));
    EXPECT_EQ(kDashboard.text(DashboardControl::VoteText),
              "For this league, the commissioner does not allow changes to the configuration.");
    kit::test::scriptAnswer("OK");
    kit::test::sendEvent(kDashboard, DashboardControl::Vote, kit::EvClick, 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Configuration Changes");
}

TEST_F(Dashboard, CalendarPositionMovesTheDatePageAndItsRowsAreRewrittenOnce)
{
    open();
    ASSERT_TRUE(kit::formExists("FORM12"));
    // today is row 175 (June 24, 2025); the window starts there
    EXPECT_EQ(form12DateText(0), "Tuesday, June 24, 2025");
    EXPECT_EQ(kDateStrip.text(DateStripControl::Events1), "7:05 PM PST\n  Regular Season\n7 dates on tap in this event");
    const std::string rewritten = gSimCalendar.value(176);
    ASSERT_TRUE(kit::test::moveSlider(kDashboard, DashboardControl::CalendarBar, 2));
    kit::test::waitIdle();
    EXPECT_EQ(gCalFirstRow, 177);
    EXPECT_EQ(gCalLastRow, 184);
    EXPECT_EQ(form12DateText(0), "Thursday, June 26, 2025");
    EXPECT_NE(kDateStrip.text(DateStripControl::Events1).find("Signing Deadline"), std::string::npos);
    // a second fill leaves the rewritten rows as they are
    const std::string row178 = gSimCalendar.value(178);
    kit::test::postEvent(kDateStrip.name(), 0, kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_EQ(gSimCalendar.value(178), row178);
    EXPECT_EQ(gSimCalendar.value(176), rewritten);
    EXPECT_EQ(kit::test::hoverTooltip(kDashboard, DashboardControl::CalendarBar), "June 26, 2025");
}

// The calendar's slider moves the window from today (row 175) up to forty days
// on; the knob cannot go past its last position, and every move reaches the date page.
// The date page's day headings, drawn again after the replay viewer has
// painted its line score and the scoreboard its tiles, are drawn as before:
// the painters' fonts are their own, and the headings' font stays defined.
TEST_F(Dashboard, DateHeadingsKeepTheirFontAfterTheReplayPaintersDraw)
{
    open();
    ASSERT_TRUE(kit::formExists("FORM12"));
    const auto headings = [] {
        std::vector<kit::Colour> pixels;
        for (DateStripControl c : {DateStripControl::Date0, DateStripControl::Date6}) {
            int w = 0, h = 0;
            kDateStrip.call(kit::canvasSize, c, w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    pixels.push_back(kDateStrip.call(kit::canvasPixel, c, x, y));
        }
        return pixels;
    };
    const std::string face = kit::fontFace(792);
    ASSERT_EQ(face, "Verdana");
    const std::vector<kit::Colour> before = headings();
    ASSERT_FALSE(before.empty());

    const std::string picture = kit::pictureCreate(600, 420);
    ASSERT_TRUE(kit::pictureDraw(picture, [](kit::Surface& s) {
        ViewerLineScore score;
        drawViewerLineScore(s, 600, 60, score, "Visitors", "Homers");
        drawScoreboardTiles(s, 600, 420, Scoreboard{});
    }));
    kit::pictureFree(picture);
    kit::test::postEvent(kDateStrip.name(), 0, kit::EvPosted, -1);
    kit::test::waitIdle();

    EXPECT_EQ(kit::fontFace(792), face);
    EXPECT_EQ(kit::fontPoints(792), 8);
    EXPECT_TRUE(headings() == before) << "the headings are drawn in another font";
}

TEST_F(Dashboard, CalendarSliderMovesTheWindowWithinItsRange)
{
    open();
    ASSERT_TRUE(kit::formExists("FORM12"));
    const struct {
        int moveTo;
        int value; // where the knob stays
        int first;
        const char* date;
    } cases[] = {
        {40, 40, 215, "Sunday, August 3, 2025"},
        {60, 40, 215, "Sunday, August 3, 2025"},
        {1, 1, 176, "Wednesday, June 25, 2025"},
        {0, 0, 175, "Tuesday, June 24, 2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveTo);
        ASSERT_TRUE(kit::test::moveSlider(kDashboard, DashboardControl::CalendarBar, c.moveTo));
        kit::test::waitIdle();
        EXPECT_EQ(kDashboard.call(kit::sliderValue, DashboardControl::CalendarBar), c.value);
        EXPECT_EQ(gCalFirstRow, c.first);
        EXPECT_EQ(gCalLastRow, c.first + 7);
        EXPECT_EQ(form12DateText(0), c.date);
    }
    // a full refresh puts the knob back at today
    ASSERT_TRUE(kit::test::moveSlider(kDashboard, DashboardControl::CalendarBar, 5));
    kit::test::waitIdle();
    kit::test::postEvent(kDashboard.name(), 0, kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_EQ(kDashboard.call(kit::sliderValue, DashboardControl::CalendarBar), 0);
}

// The date page is the page of the pager 125: wider than the pager, it scrolls
// sideways, and it is seen only with the calendar page.
TEST_F(Dashboard, DatePageIsThePagersPageAndScrollsSideways)
{
    open();
    ASSERT_TRUE(kit::formExists("FORM12"));
    EXPECT_EQ(kDashboard.call(kit::pagerPage, DashboardControl::DatePager), "FORM12");
    EXPECT_TRUE(kit::formIsPage("FORM12"));
    EXPECT_EQ(kit::formPlaceOf("FORM12").width, 166);
    struct Case {
        int x;
        bool reached; // within the page's sideways scroll range
    } cases[] = {{60, true}, {0, true}, {100000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        kDashboard.call(kit::pagerScroll, DashboardControl::DatePager, c.x, 0);
        kit::test::waitIdle();
        int x = -1, y = -1;
        kDashboard.call(kit::pagerScrollOf, DashboardControl::DatePager, x, y);
        EXPECT_EQ(y, 0);
        if (c.reached) {
            EXPECT_EQ(x, c.x);
        } else {
            EXPECT_GT(x, 0);
            EXPECT_LT(x, c.x);
        }
    }
    // the page's cards still answer through the page form
    EXPECT_EQ(form12DateText(0), "Tuesday, June 24, 2025");
    struct Page {
        DashboardControl button;
        int layer;
        bool seen;
    } pages[] = {{DashboardControl::PageDesk, 2, false}, {DashboardControl::PageCalendar, 1, true}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.layer);
        ASSERT_TRUE(kit::test::click(kDashboard, p.button));
        kit::test::waitIdle();
        ASSERT_EQ(dashboardPage(), p.layer);
        EXPECT_EQ(kit::layerVisible("FORM23", 1), p.seen);
    }
}

TEST_F(Dashboard, EmptyCalendarRowKeepsItsCardsText)
{
    open();
    // a filled row writes its card: row 178 given the event of row 176
    const std::string own = kDateStrip.text(DateStripControl::Events3);
    const std::string moved = kDateStrip.text(DateStripControl::Events1);
    ASSERT_NE(own, moved);
    gSimCalendar.set(178, gSimCalendar.value(176));
    kit::test::postEvent(kDateStrip.name(), 0, kit::EvPosted, -1);
    kit::test::waitIdle();
    ASSERT_EQ(kDateStrip.text(DateStripControl::Events3), moved);
    // an emptied row leaves the card as it was
    gSimCalendar.set(178, "");
    kit::test::postEvent(kDateStrip.name(), 0, kit::EvPosted, -1);
    kit::test::waitIdle();
    EXPECT_EQ(kDateStrip.text(DateStripControl::Events3), moved);
}

TEST_F(Dashboard, RotatorShowsTheOwnersGamesAndPauseHoldsTheSlide)
{
    boxScores(boxGame("Gothams @ Nice Guys - June 3", "Gothams", "Nice Guys", "3-8-1", "5-9-0") +
              boxGame("Orioles @ Gothams - June 3", "Orioles", "Gothams", "1-2-0", "2-3-0") +
              boxGame("Nice Guys @ Orioles - June 4", "Nice Guys", "Orioles", "4-7-2", "4-6-1"));
    open();
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0); // the restart check
    EXPECT_EQ(rotatorPhase(), RotatorPhase::Showing);
    EXPECT_EQ(rotatorGame(), 0);
    EXPECT_EQ(gDashboardState.load(), 0);
    EXPECT_EQ(gRotatorSprite, "FORM23_CANVAS7_ROTATOR");
    // the home side won: its row is filled in colour 604
    EXPECT_EQ(kDashboard.call(kit::canvasPixel, DashboardControl::Rotator, 150, 63), kit::colorValue(604));
    for (int t = 0; t < 40; ++t)
        kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
    EXPECT_EQ(rotatorGame(), 2); // the game without the owner's team is skipped
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPause));
    EXPECT_EQ(gDashboardState.load(), 3);
    // paused: the slide shown stays up, past its four seconds and the restart check
    for (int t = 0; t < 100; ++t)
        kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
    EXPECT_EQ(rotatorPhase(), RotatorPhase::Showing);
    EXPECT_EQ(rotatorGame(), 2);
    EXPECT_EQ(gRotatorSprite, "FORM23_CANVAS7_ROTATOR");
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPlay));
    EXPECT_EQ(rotatorGame(), 0); // Play starts again from the first game, at once
    EXPECT_LT(gDashboardState.load(), 2);
}

// Latest Scores shows the latest set's games while the box score viewer
// shows an archived file (a past date opened from the Schedule page): the
// slides walk on over the latest set's games, Play starts them again there,
// and a set that comes with new results is shown from its first game.
TEST_F(Dashboard, RotatorShowsTheLatestSetWhileTheViewerShowsAnArchivedFile)
{
    struct Archive { // the archive names as this test sets them, restored after it
        std::string dir = gBoxArchiveDir;
        StrArray<1> files = gBoxArchiveFiles;
        ~Archive() { gBoxArchiveDir = dir, gBoxArchiveFiles = files; }
    } archive;
    boxScores(boxGame("Nice Guys @ Orioles - June 6", "Nice Guys", "Orioles", "4-7-2", "4-6-1") +
              boxGame("Orioles @ Gothams - June 6", "Orioles", "Gothams", "1-2-0", "2-3-0") +
              boxGame("Gothams @ Nice Guys - June 6", "Gothams", "Nice Guys", "3-8-1", "5-9-0"));
    fs::create_directories(data_ / "Leagues/Gold Coast/Archive");
    std::ofstream(data_ / "Leagues/Gold Coast/Archive/Box_2025_40.csv", std::ios::binary)
        << boxGame("Nice Guys @ Gothams - June 2", "Nice Guys", "Gothams", "5-10-0", "2-8-1");
    gBoxArchiveDir = data_.str() + "Leagues\\Gold Coast\\Archive\\";
    gBoxArchiveFiles = StrArray<1>(ArrayBounds{0, 184});
    gBoxArchiveFiles.set(1, std::string("Box_2025_40.csv"));
    const auto viewerShowsTheArchive = [] {
        gBoxListCount = fillBoxScoresList(1, "SKIPMESSAGE");
        ASSERT_EQ(gBoxListCount.load(), 1);
        ASSERT_EQ(boxScoreList()->games(), 1);
    };
    viewerShowsTheArchive();
    open();
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
    ASSERT_EQ(rotatorPhase(), RotatorPhase::Showing);
    EXPECT_EQ(rotatorGame(), 0);
    for (int t = 0; t < 40; ++t)
        kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
    EXPECT_EQ(rotatorGame(), 2) << "the slides do not walk on over the latest set";
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPause));
    for (int t = 0; t < 60; ++t)
        kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
    EXPECT_EQ(rotatorGame(), 2);
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPlay));
    EXPECT_EQ(rotatorGame(), 0);
    for (int t = 0; t < 40; ++t)
        kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
    EXPECT_EQ(rotatorGame(), 2);
    // new results: the set's box scores are read (the results road reads the
    // current set's file), then the viewer shows the archived file again
    std::ofstream(data_ / "Leagues/Gold Coast/Boxscore.csv", std::ios::binary)
        << boxGame("Orioles @ Gothams - June 7", "Orioles", "Gothams", "1-2-0", "2-3-0") +
               boxGame("Nice Guys @ Gothams - June 7", "Nice Guys", "Gothams", "6-9-0", "1-4-2");
    gBoxListCount = fillBoxScoresList(0, "SKIPMESSAGE");
    viewerShowsTheArchive();
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPlay));
    EXPECT_EQ(rotatorGame(), 1) << "Play does not start on the new set's first game of the owner";
}

// In a custom league the Universe page ends the slides while they play, but
// a pause holds over it: back on Latest Scores the paused slide is still up,
// the restart check leaves it paused, and Play starts the slides again.
TEST_F(Dashboard, RotatorPauseHoldsOverTheUniversePage)
{
    boxScores(boxGame("Gothams @ Nice Guys - June 3", "Gothams", "Nice Guys", "3-8-1", "5-9-0") +
              boxGame("Nice Guys @ Orioles - June 4", "Nice Guys", "Orioles", "4-7-2", "4-6-1"));
    moduleServices().hostPanel = [](const std::string&, int) {};
    gLeague.gCustomLeague = 1;
    open();
    ASSERT_EQ(dashboardPage(), 9);
    const auto ticks = [](int n) {
        for (int t = 0; t < n; ++t)
            kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
        kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
    };
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageCalendar));
    kit::test::waitIdle();
    ticks(1);
    ASSERT_EQ(rotatorPhase(), RotatorPhase::Showing);
    ticks(40);
    ASSERT_EQ(rotatorGame(), 1);
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPause));
    ASSERT_EQ(gDashboardState.load(), 3);
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageUniverse));
    kit::test::waitIdle();
    ASSERT_EQ(dashboardPage(), 9);
    ticks(100);
    EXPECT_EQ(gDashboardState.load(), 3) << "the pause is kept";
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageCalendar));
    kit::test::waitIdle();
    ticks(100);
    EXPECT_EQ(gDashboardState.load(), 3);
    EXPECT_EQ(rotatorPhase(), RotatorPhase::Showing);
    EXPECT_EQ(rotatorGame(), 1) << "the paused slide is still up";
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPlay));
    EXPECT_EQ(rotatorGame(), 0);
    EXPECT_LT(gDashboardState.load(), 2);
    // playing, the Universe page ends the slides and lets them start again later
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageUniverse));
    kit::test::waitIdle();
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
    EXPECT_EQ(rotatorPhase(), RotatorPhase::Idle);
    EXPECT_EQ(gDashboardState.load(), 1);
}

// Latest Scores' Pause shows a slide at once whatever the slides were doing:
// showing one, past the last one, or between two runs (the box empty).
TEST_F(Dashboard, RotatorPausedShowsASlideAtOnce)
{
    boxScores(boxGame("Gothams @ Nice Guys - June 3", "Gothams", "Nice Guys", "3-8-1", "5-9-0") +
              boxGame("Nice Guys @ Orioles - June 4", "Nice Guys", "Orioles", "4-7-2", "4-6-1"));
    open();
    // the empty box: the canvas's own ground
    rotatorStop();
    kit::test::waitIdle();
    int w = 0, h = 0;
    ASSERT_TRUE(kDashboard.call(kit::canvasSize, DashboardControl::Rotator, w, h));
    const kit::Colour empty = kDashboard.call(kit::canvasPixel, DashboardControl::Rotator, w / 2, h * 5 / 6);
    struct Case {
        const char* when;
        int ticks; // after the restart check (-1: none, the box between two runs)
        int game;  // the slide then held
    };
    for (const Case& c : {Case{"on the first slide", 0, 0}, Case{"on the second slide", 40, 1},
                          Case{"after the last slide", 80, 1}, Case{"between two runs", -1, 0}}) {
        SCOPED_TRACE(c.when);
        rotatorStop();
        gDashboardState = 1;
        if (c.ticks >= 0) {
            kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
            for (int t = 0; t < c.ticks; ++t)
                kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
        }
        ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPause));
        for (int t = 0; t < 30; ++t)
            kit::test::sendEvent(kDashboard, DashboardControl::RotatorTickTimer, kit::EvTimer, 0);
        kit::test::waitIdle();
        EXPECT_EQ(rotatorGame(), c.game);
        // the slide is drawn in the box: the home row, not the empty ground
        const kit::Colour middle = kDashboard.call(kit::canvasPixel, DashboardControl::Rotator, w / 2, h * 5 / 6);
        EXPECT_NE(middle, empty) << "the box is empty";
        EXPECT_TRUE(middle == kit::colorValue(602) || middle == kit::colorValue(604)) << middle;
        ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::RotatorPlay));
    }
}

// The calendar's heading is a band that runs on to the track bar beside it,
// at the dashboard's own width and wider: no part of the row is left without
// its ground, as if the heading were cut short.
TEST_F(Dashboard, CalendarHeadingRunsOnToItsTrackBar)
{
    open();
    // the owner comes back to the calendar from another page, with the pointer
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageCharter));
    kit::test::waitIdle();
    ASSERT_TRUE(hlxtest::pointerClick(kDashboard, DashboardControl::PageCalendar));
    kit::test::waitIdle();
    for (const int width : {0, 1264}) {
        SCOPED_TRACE(width);
        if (width > 0) {
            ASSERT_TRUE(kit::test::sizeForm("FORM23", width, kit::rowsToPixels(kDashboardRows)));
            kit::test::waitIdle();
        }
        const kit::Place heading = kDashboard.placeOf(DashboardControl::CalendarHeading);
        const kit::Place bar = kDashboard.placeOf(DashboardControl::CalendarBar);
        EXPECT_LE(bar.column - (heading.column + heading.width), 1.0);
        EXPECT_LE(heading.column + heading.width, bar.column);
        // the row from the heading's text to the bar shows the heading's ground
        const int y = kit::rowsToPixels(heading.row + heading.height / 2);
        const int from = kit::columnsToPixels(heading.column + heading.width / 2);
        const int to = kit::columnsToPixels(bar.column) - 2;
        for (int x = from; x <= to; x += 16)
            EXPECT_EQ(hlxtest::formPixel("FORM23", x, y), kit::colorValue(752)) << "at " << x;
    }
}

TEST_F(Dashboard, RotatorEndsWhenTheDashboardCloses)
{
    boxScores(boxGame("Gothams @ Nice Guys - June 3", "Gothams", "Nice Guys", "3-8-1", "5-9-0"));
    open();
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
    ASSERT_EQ(rotatorPhase(), RotatorPhase::Showing);
    kit::formClose("FORM23");
    kit::test::waitIdle();
    EXPECT_EQ(rotatorPhase(), RotatorPhase::Idle);
    EXPECT_TRUE(gRotatorPicture.empty());
    EXPECT_FALSE(kit::formExists("FORM12"));
}

TEST_F(Dashboard, NotebookIsReadBackUnchangedAndEraseAsksFirst)
{
    const std::string notes = std::string("Trade the closer\r\nCall up \x93" "Doc\x94 ") + '\0' + "x";
    std::ofstream(data_ / "my_notebook.rtf", std::ios::binary) << notes;
    open();
    EXPECT_EQ(kDashboard.text(DashboardControl::NotebookFontText), "Arial Bold, 11 pt");
    kDashboard.setText(DashboardControl::Notebook, "Scout the Gothams");
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::PageDesk));
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::NotebookSave));
    EXPECT_EQ(hlxtest::readFile(data_ / "my_notebook.rtf"), "Scout the Gothams");

    kit::test::scriptAnswer("No");
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::NotebookErase));
    EXPECT_TRUE(fs::exists(data_ / "my_notebook.rtf"));
    EXPECT_EQ(kDashboard.text(DashboardControl::Notebook), "Scout the Gothams");
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::NotebookErase));
    EXPECT_FALSE(fs::exists(data_ / "my_notebook.rtf"));
    EXPECT_EQ(kDashboard.text(DashboardControl::Notebook), "");
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Confirm Erase");
}

TEST_F(Dashboard, NotebookCutAndPasteActOnTheSelection)
{
    open();
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::PageDesk));
    struct Case {
        const char* text;
        int start, length;
        DashboardControl button;
        const char* clipboardBefore;
        const char* textAfter;
        const char* clipboardAfter;
    };
    const Case cases[] = {
        {"abcdef", 0, 3, DashboardControl::NotebookCut, "old", "def", "abc"},        // the first three go, the last three stay
        {"abcdef", 2, 2, DashboardControl::NotebookCut, "old", "abef", "cd"},
        {"abcdef", 6, 0, DashboardControl::NotebookCut, "old", "abcdef", ""},        // nothing selected: nothing cut
        {"def", 3, 0, DashboardControl::NotebookPaste, "abc", "defabc", "abc"},      // no selection: in at the caret
        {"defabc", 1, 2, DashboardControl::NotebookPaste, "XY", "dXYabc", "XY"},     // a selection is replaced
        {"line one", 0, 8, DashboardControl::NotebookPaste, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.start) + "+" + std::to_string(c.length));
        kDashboard.setText(DashboardControl::Notebook, c.text);
        kDashboard.call(kit::setTextSelection, DashboardControl::Notebook, c.start, c.length);
        kit::clipboardSetText(c.clipboardBefore);
        ASSERT_TRUE(kit::test::click(kDashboard, c.button));
        kit::test::waitIdle();
        EXPECT_EQ(kDashboard.text(DashboardControl::Notebook), c.textAfter);
        EXPECT_EQ(kit::clipboardText(), c.clipboardAfter);
    }
}

TEST_F(Dashboard, NotebookFontButtonUsesTheFontDialogAndStoresTheChoice)
{
    hlxtest::TempDir reg;
    ::setenv("HLX_REGISTRY_DIR", reg.str().c_str(), 1);
    open();
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::PageDesk));
    kit::test::clearScriptedDialogs();

    // a cancel changes nothing
    kit::test::scriptFontDialog({}, true);
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::NotebookFont));
    EXPECT_EQ(kDashboard.text(DashboardControl::NotebookFontText), "Arial Bold, 11 pt");
    EXPECT_EQ(notebookFontRead().name, "Arial");

    struct Case {
        kit::FontChoice choice;
        const char* shown;
        const char* style;
    };
    const Case cases[] = {
        {{"Courier New", 14, true, true}, "Courier New Bold Italic, 14 pt", "BI"},
        {{"Georgia", 9.5, false, false}, "Georgia, 9.5 pt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        kit::test::scriptFontDialog(c.choice);
        ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::NotebookFont));
        EXPECT_EQ(kDashboard.text(DashboardControl::NotebookFontText), c.shown);
        const NotebookFont stored = notebookFontRead();
        EXPECT_EQ(stored.name, c.choice.face);
        EXPECT_DOUBLE_EQ(stored.size, c.choice.points);
        EXPECT_EQ(stored.style, c.style);
        EXPECT_EQ(stored.colour, 600) << "the colour is kept";
    }
    const auto dialogs = kit::test::takeRecordedFontDialogs();
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_TRUE(dialogs[0].cancelled);
    EXPECT_EQ(dialogs[0].offered.face, "Arial");
    EXPECT_TRUE(dialogs[0].offered.bold);
    EXPECT_EQ(dialogs[2].offered.face, "Courier New") << "the dialog starts from the stored font";
    ::unsetenv("HLX_REGISTRY_DIR");
}

TEST(Notebook, FailedSaveKeepsTheOldNotesAndIsReported)
{
    hlxtest::TempDir tmp;
    const std::string saved = nb_data_loc;
    nb_data_loc = tmp.str();
    ASSERT_TRUE(notebookWrite("first notes"));
    EXPECT_EQ(notebookRead(), "first notes");
    fs::permissions(tmp.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = notebookWrite("second notes");
    fs::permissions(tmp.path(), fs::perms::owner_all);
    if (!writable) {
        EXPECT_EQ(notebookRead(), "first notes");
    }
    nb_data_loc = (tmp.path() / "missing").string() + "/";
    EXPECT_FALSE(notebookWrite("lost"));
    nb_data_loc = saved;
}

TEST(Notebook, CutAndPasteWorkOnCharacterPositions)
{
    const NotebookCut cut = notebookCutText("abcdef", 0, 3);
    EXPECT_EQ(cut.clip, "abc");
    EXPECT_EQ(cut.rest, "def");
    EXPECT_EQ(notebookCutText("abcdef", 2, 2).clip, "");
    EXPECT_EQ(notebookCutText("abcdef", 4, 99).rest, "abcd");
    EXPECT_EQ(notebookPasteText("abcdef", 3, 3, "XY"), "abcXYdef");
    EXPECT_EQ(notebookPasteText("abcdef", 1, 4, "XY"), "aXYef");
    EXPECT_EQ(notebookPasteText("", 0, 0, "XY"), "XY");
}

TEST_F(Dashboard, PicturesOfEveryPage)
{
    boxScores(boxGame("Gothams @ Nice Guys - June 3", "Gothams", "Nice Guys", "3-8-1", "5-9-0"));
    std::ofstream(data_ / "my_notebook.rtf", std::ios::binary) << "Scout the Gothams before the deadline.";
    open();
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    shot("page1-calendar");
    const std::pair<DashboardControl, const char*> pages[] = {{DashboardControl::PageDesk, "page2-desk"},
                                                    {DashboardControl::PageCharter, "page4-charter"},
                                                    {DashboardControl::PageAlmanac, "page7-almanac"}};
    for (const auto& [button, name] : pages) {
        ASSERT_TRUE(kit::test::click(kDashboard, button));
        kit::test::waitIdle();
        shot(name);
    }
    EXPECT_TRUE(fs::exists(fs::path(HLX_BINARY_DIR) / "dashboard-shots/page7-almanac.png"));
}

// The desk and the charter pages stand on the program folder's
// "skn\front_officeBg.jpg" stretched over their grounds; without it, on a
// ruled dark ground.
TEST_F(Dashboard, DeskAndCharterStandOnTheFrontOfficePicture)
{
    const kit::Colour red = kit::rgb(200, 30, 30);
    const struct {
        bool picture;
        DashboardControl button, ground;
    } cases[] = {
        {true, DashboardControl::PageDesk, DashboardControl::DeskBackground},
        {true, DashboardControl::PageCharter, DashboardControl::CharterBackground},
        {false, DashboardControl::PageDesk, DashboardControl::DeskBackground},
        {false, DashboardControl::PageCharter, DashboardControl::CharterBackground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "picture " << c.picture << ", ground " << static_cast<int>(c.ground));
        std::error_code ec;
        fs::remove(prog_ / "skn/front_officeBg.jpg", ec);
        if (c.picture) {
            fs::create_directories(prog_ / "skn");
            const std::string pic = kit::pictureCreate(64, 48);
            kit::pictureDraw(pic, [&](kit::Surface& s) { s.fill(0, 0, 64, 48, red); });
            ASSERT_TRUE(kit::pictureSave(pic, (prog_ / "skn/front_officeBg.jpg").string()));
            kit::pictureFree(pic);
        }
        open();
        ASSERT_TRUE(kit::test::click(kDashboard, c.button));
        kit::test::waitIdle();
        int w = 0, h = 0;
        ASSERT_TRUE(kDashboard.call(kit::canvasSize, c.ground, w, h));
        ASSERT_GT(w, 10);
        ASSERT_GT(h, 30);
        const auto at = [&](int x, int y) { return kDashboard.call(kit::canvasPixel, c.ground, x, y); };
        if (c.picture) {
            for (const auto& [x, y] : {std::pair{w / 2, h / 2}, std::pair{2, 24}, std::pair{w - 3, h - 3}}) {
                const kit::Colour p = at(x, y);
                EXPECT_GT(kit::redOf(p), 170) << x << "," << y;
                EXPECT_LT(kit::greenOf(p), 70) << x << "," << y;
            }
        } else {
            EXPECT_EQ(at(w / 2, 12), kit::colorValue(752));
            EXPECT_EQ(at(w / 2, 24), kit::colorValue(753));
        }
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

// The symbol legend draws its rows itself: each row's Abbrev cell shows the
// row's picture of the status image list where the text holds its place.
TEST_F(Dashboard, SymbolLegendShowsEachSymbolsPicture)
{
    ASSERT_GT(statusImagesBuild(), 0);
    open();
    ASSERT_TRUE(kit::test::click(kDashboard, DashboardControl::PageAlmanac));
    kit::test::waitIdle();
    ASSERT_EQ(kDashboard.call(kit::lvCell, DashboardControl::SymbolList, 0, 0), "    -");
    ASSERT_EQ(kit::lvCellImage("FORM23", static_cast<int>(DashboardControl::SymbolList), 0, 0), 0);
    const fs::path file = data_ / "almanac.png";
    ASSERT_TRUE(kit::test::renderPng("FORM23", file.string()));
    const std::string shot = kit::pictureLoad(file.string());
    const kit::Place list = kDashboard.placeOf(DashboardControl::SymbolList);
    const int left = kit::columnsToPixels(list.column), top = kit::rowsToPixels(list.row);
    // the centre colours of the first rows' pictures (pace of play green, yellow, red)
    for (int image = 0; image < 3; ++image) {
        SCOPED_TRACE(image);
        const std::string picture = kit::imageListPicture(kStatusImageList, image);
        ASSERT_FALSE(picture.empty());
        const kit::Colour centre = kit::picturePixel(picture, 8, 8);
        kit::pictureFree(picture);
        bool found = false;
        for (int y = top; y < top + 120 && !found; ++y)
            for (int x = left; x < left + 80 && !found; ++x)
                found = kit::picturePixel(shot, x, y) == centre;
        EXPECT_TRUE(found) << "colour " << centre << " in the legend's first rows";
    }
    kit::pictureFree(shot);
}

TEST(DashboardTexts, ChampionBannerFramesOnlyAKnownChampion)
{
    const std::string bullet(1, static_cast<char>(149));
    const struct {
        const char* answer;
        std::string label;
    } cases[] = {
        {"2026:Nice Guys", "|2026 Champion||" + bullet + "  Nice Guys  " + bullet},
        {"2026:Nice Guys:extra", "|2026 Champion||" + bullet + "  Nice Guys  " + bullet},
        // no row (or a row without a name): no bullets around an empty name
        {"", "| Champion"},
        {"2026:", "|2026 Champion"},
        {"2026:  ", "|2026 Champion"},
        {"2026", "|2026 Champion"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(championBannerText(c.answer), c.label) << c.answer;
}

// The league picture of the league shown, or the page's ground: a league
// switched to that has no picture never keeps the picture of the one before.
TEST_F(Dashboard, LeagueWithoutItsPictureShowsTheGroundNotTheLeagueBefore)
{
    const fs::path portal = data_ / "portal";
    fs::create_directories(portal);
    const std::string red = kit::pictureCreate(200, 100);
    kit::pictureDraw(red, [](kit::Surface& s) { s.fill(0, 0, 200, 100, kit::rgb(220, 20, 20)); });
    ASSERT_TRUE(kit::pictureSave(red, (portal / "Gold-Coast.jpg").string()));
    kit::pictureFree(red);
    moduleServices().portalImage = [portal](const std::string& name) {
        return fs::exists(portal / name) ? (portal / name).string() : std::string();
    };
    open();
    const auto centre = [] {
        int W = 0, H = 0;
        kDashboard.call(kit::canvasSize, DashboardControl::PortalPicture, W, H);
        return kDashboard.call(kit::canvasPixel, DashboardControl::PortalPicture, W / 2, H / 2);
    };
    const auto reddish = [](kit::Colour c) { return kit::redOf(c) > 180 && kit::greenOf(c) < 80; };
    ASSERT_TRUE(hlxtest::waitFor([&] {
        kit::test::waitIdle();
        return reddish(centre());
    })) << "the league's own picture is shown";
    // the owner's custom league: its picture ("Custom.jpg") is not to be had
    gLeague.gCustomLeague = 1;
    kDashboard.post(DashboardControl::Form, kit::EvPosted, -1);
    ASSERT_TRUE(hlxtest::waitFor([&] {
        kit::test::waitIdle();
        return centre() == kit::colorValue(752);
    })) << "the picture of the league before stays up";
    EXPECT_EQ(gPortalPic, "Custom.jpg");
}

// A league without its own picture or a trophy picture (a league newly
// joined, whose pictures the portal does not hold) shows the pictures' ruled
// dark ground whole once the dashboard is made larger to fill the main
// window, not the ground of its first size with an unpainted band beside it.
TEST_F(Dashboard, LeagueWithoutPicturesShowsTheirGroundWholeAtItsNewSize)
{
    moduleServices().portalImage = [](const std::string&) { return std::string(); };
    open();
    std::map<DashboardControl, int> first;
    for (const DashboardControl canvas : {DashboardControl::PortalPicture, DashboardControl::Trophy}) {
        int W = 0, H = 0;
        kDashboard.call(kit::canvasSize, canvas, W, H);
        first[canvas] = W;
    }
    const kit::Place at = kit::formPlaceOf("FORM23");
    ASSERT_TRUE(kit::test::sizeForm("FORM23", kit::columnsToPixels(at.width * 1.4), kit::rowsToPixels(at.height * 1.2)));
    kit::test::waitIdle();
    for (const DashboardControl canvas : {DashboardControl::PortalPicture, DashboardControl::Trophy}) {
        SCOPED_TRACE(static_cast<int>(canvas));
        int W = 0, H = 0;
        ASSERT_TRUE(hlxtest::waitFor([&] {
            kit::test::waitIdle();
            kDashboard.call(kit::canvasSize, canvas, W, H);
            return W > first[canvas] + 8;
        })) << "the canvas keeps its first size";
        // inside the rule: the ground, to the canvas's right and bottom edges
        for (const auto& [x, y] : {std::pair{W / 2, H / 2}, std::pair{W - 3, H / 2}, std::pair{W / 2, H - 3},
                                   std::pair{W - 3, H - 3}})
            EXPECT_EQ(kDashboard.call(kit::canvasPixel, canvas, x, y), kit::colorValue(752)) << x << "," << y;
        EXPECT_EQ(kDashboard.call(kit::canvasPixel, canvas, W - 1, H / 2), kit::colorValue(753)) << "its rule";
    }
}

// Latest Scores with no game to show is the design's dark box, not a white one.
TEST_F(Dashboard, LatestScoresWithoutAGameIsADarkBox)
{
    boxScores(""); // no game at all
    open();
    kit::test::sendEvent(kDashboard, DashboardControl::RotatorRestartTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    EXPECT_EQ(rotatorGame(), -1);
    const kit::Place p = kDashboard.placeOf(DashboardControl::Rotator);
    const int x = kit::columnsToPixels(p.column + p.width / 2), y = kit::rowsToPixels(p.row + p.height / 2);
    EXPECT_EQ(hlxtest::formPixel(kDashboard.name(), x, y), kit::colorValue(601));
}

// Only the button of the page shown is drawn pressed in (dark under its top
// edge); a disabled button (the desk's in a custom league) lies flat but is
// not drawn as the page shown, whichever page the owner's clicks show.
TEST_F(Dashboard, OnlyThePageShownIsDrawnPressed)
{
    moduleServices().hostPanel = [](const std::string&, int) {};
    gLeague.gCustomLeague = 1;
    open();
    ASSERT_FALSE(kDashboard.enabled(DashboardControl::PageDesk));
    const DashboardControl buttons[] = {DashboardControl::PageCalendar, DashboardControl::PageUniverse,
                                        DashboardControl::PageDesk, DashboardControl::PageCharter,
                                        DashboardControl::PageAlmanac};
    const auto pressedIn = [](DashboardControl b) {
        const kit::Place p = kDashboard.placeOf(b);
        const int x = kit::columnsToPixels(p.column + p.width / 2), y = kit::rowsToPixels(p.row) + 1;
        return hlxtest::formPixel(kDashboard.name(), x, y) == kit::rgb(0, 0, 0);
    };
    for (DashboardControl shown : {DashboardControl::PageCalendar, DashboardControl::PageCharter,
                                   DashboardControl::PageAlmanac, DashboardControl::PageUniverse}) {
        ASSERT_TRUE(hlxtest::pointerClick(kDashboard, shown));
        kit::test::waitIdle();
        for (DashboardControl b : buttons)
            EXPECT_EQ(pressedIn(b), b == shown) << "shown " << kDashboard.text(shown) << ", button "
                                                << kDashboard.text(b);
    }
}

namespace {
std::vector<int> gDrawnPageButtons; // the page buttons drawn, in order
void recordingEvents(std::string& name, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (name == kDashboard.name() && cmsg == kit::EvOwnerDraw)
        gDrawnPageButtons.push_back(cid);
    EZ_Events(name, cid, cmsg, cval, cancel);
}
} // namespace

// A page shown by a posted event (as the league switch shows a custom
// league's Universe page) draws the page buttons anew on the screen: the
// button of the page left is drawn raised again, the new one pressed.
TEST_F(Dashboard, PageShownByAPostedEventRedrawsThePageButtons)
{
    moduleServices().hostPanel = [](const std::string&, int) {};
    kit::setCallbacks({nullptr, EZ_DesignWindow, recordingEvents});
    open();
    ASSERT_EQ(dashboardPage(), 1);
    for (const auto& [posted, page] : {std::pair{DashboardControl::PageUniverse, 9}, {DashboardControl::PageCalendar, 1}}) {
        gDrawnPageButtons.clear();
        kDashboard.call(kit::post, posted, kit::EvPosted, 0);
        ASSERT_TRUE(hlxtest::waitFor([&] {
            kit::test::waitIdle();
            return std::count(gDrawnPageButtons.begin(), gDrawnPageButtons.end(), kDashboard.id(DashboardControl::PageUniverse)) > 0 &&
                   std::count(gDrawnPageButtons.begin(), gDrawnPageButtons.end(), kDashboard.id(DashboardControl::PageCalendar)) > 0;
        }, std::chrono::seconds(5))) << "the buttons of the page left and the page shown keep their old look";
        EXPECT_EQ(dashboardPage(), page);
    }
}
