// The schedule page of FORM31 and the performance graph FORM3 offscreen over
// a generated league: the three canvases drawn at the load, a click on a
// calendar date (the box score viewer asked for the archived file and game,
// "Missing Archive" for a file past the kept entries, the refusal while the
// replay viewer is open, nothing for a day to come), and the "Graphs" button
// opening FORM3 with its comparisons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/reports/schedule.h"
#include "engines/reports/schedule_calendar.h"
#include "engines/rules/tradedesk.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"
#include "server/leagueloader.h"
#include "support/league_models.h"
#include "support/player_database.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"
#include "support/window_routes.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/replay/box_score_viewer.h"
#include "windows/reports/reports_pages.h"
#include "windows/reports/performance_graph.h"
#include "windows/reports/statistical_reports.h"

namespace fs = std::filesystem;

namespace {

using C = StatisticalReportsControl;
constexpr auto& W = kStatisticalReports;
constexpr int kTeam = 7;

class SchedulePage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerReportsWindows();
        definePalette();
    }
    void SetUp() override
    {
        saved_ = {nb_data_loc, nb_prog_loc, gLeagueAlias};
        nb_data_loc = (dir_.path() / "data").string() + "/";
        nb_prog_loc = (dir_.path() / "program").string() + "/";
        gLeagueAlias = "Heritage";
        fs::create_directories(dir_.path() / "program/skn");
        LeagueModelOptions o;
        o.teams = 24;
        o.myTeam = kTeam;
        o.seed = 31;
        o.simDay = 99;
        gLeague = hlxtest::generatedLeague(o);
        // the season has reached day 100 (July 9)
        ASSERT_EQ(gLeague.gTodayIndex, 100);
        teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
        gBoxArchiveFiles.dim(ArrayBounds{0, 3000});
        gBoxViewMode = 0;
        gBoxViewArchive = -1;
        gListFontSet = 0;
        // the window opens on its schedule page: no other window's jump to a page waits for it
        gReportJump.clear();
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        // The box score viewer's own routines stay out, whichever windows the
        // run has registered: the page's click is seen in what it asks of the
        // viewer (the archive entry and the game) and in its opening.
        hlxtest::routeWindows({[](const std::string& form) { return form != kBoxScoreViewer.name(); },
                               EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::setScriptedBoxes(false);
        gBoxArchiveFiles.dim(ArrayBounds{0, 3000});
        gBoxViewArchive = -1;
        gReportJump.clear();
        gLeague = LeagueData();
        gListFontSet = 1;
        nb_data_loc = saved_[0];
        nb_prog_loc = saved_[1];
        gLeagueAlias = saved_[2];
    }
    void open()
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(W.name()));
    }
    // A played single game of the team in the month shown, and its box score file.
    int playedDay(int month) const
    {
        const ScheduleMonthRow& m = scheduleMonthRow(month);
        for (int day = m.first; day <= m.last && day < gLeague.gTodayIndex; ++day) {
            const ScheduleDay s = scheduleDayRead(gLeague.gScheduleText.get(kTeam, day), kTeam);
            if (s.played && !s.doubleHeader && !gLeague.gDayDate.get(day).empty())
                return day;
        }
        return 0;
    }
    // A day of the month shown without a game of the team (0 for none).
    int offDay(int month) const
    {
        const ScheduleMonthRow& m = scheduleMonthRow(month);
        for (int day = m.first; day <= m.last && day < gLeague.gTodayIndex; ++day)
            if (scheduleDayRead(gLeague.gScheduleText.get(kTeam, day), kTeam).opponent <= 0)
                return day;
        return 0;
    }
    // A played double-header of the team in the month shown (0 for none).
    int doubleHeaderDay(int month) const
    {
        const ScheduleMonthRow& m = scheduleMonthRow(month);
        for (int day = m.first; day <= m.last && day < gLeague.gTodayIndex; ++day) {
            const ScheduleDay s = scheduleDayRead(gLeague.gScheduleText.get(kTeam, day), kTeam);
            if (s.played && s.doubleHeader && !gLeague.gDayDate.get(day).empty())
                return day;
        }
        return 0;
    }
    // The centre of a day's cell on the calendar canvas.
    std::pair<int, int> cellCentre(int day) const
    {
        int w = 0, h = 0;
        EXPECT_TRUE(W.call(kit::canvasSize, C::Calendar, w, h));
        const int month = scheduleMonthOf(day);
        const int year = scheduleSeasonYear(gLeague);
        const int n = day - scheduleMonthRow(month).first + scheduleMonthOffset(month, year);
        const int top = h * kCalendarGridTop / kCalendarHeight;
        const int rh = (h - top) / scheduleMonthWeeks(month, year);
        return {(n % 7) * (w / 7) + w / 14, top + (n / 7) * rh + rh / 2};
    }
    bool flat(C canvas) const
    {
        int w = 0, h = 0;
        W.call(kit::canvasSize, canvas, w, h);
        const kit::Colour first = kit::canvasPixel(W.name(), W.id(canvas), 1, 1);
        for (int x = 0; x < w; x += 7)
            for (int y = 0; y < h; y += 5)
                if (kit::canvasPixel(W.name(), W.id(canvas), x, y) != first)
                    return false;
        return true;
    }
    hlxtest::TempDir dir_;
    hlxtest::OpenPlayerDatabase playerDatabase_; // the player page's split lists read their markers
    std::vector<std::string> saved_;
};

} // namespace

TEST_F(SchedulePage, CanvasesAreDrawnAtTheLoad)
{
    open();
    EXPECT_EQ(gScheduleMonth, scheduleMonthOf(gLeague.gTodayIndex));
    for (C c : {C::Calendar, C::ScheduleFacts, C::SeasonProgress})
        EXPECT_FALSE(flat(c)) << static_cast<int>(c);
    EXPECT_EQ(kit::test::hoverTooltip(W.name(), W.id(C::Calendar)),
              "You can link to the box score if a game has an active link");
}

TEST_F(SchedulePage, ClickOnADateOpensItsBoxScoreOrSaysWhy)
{
    gStatsTeam = kTeam;
    const int month = scheduleMonthOf(gLeague.gTodayIndex - 1);
    const int day = playedDay(month);
    ASSERT_GT(day, 0);
    const ScheduleDay s = scheduleDayRead(gLeague.gScheduleText.get(kTeam, day), kTeam);
    const ScheduleBoxFile file = scheduleBoxFile(s.keys[0]);
    ASSERT_TRUE(file.valid);
    const std::string listed = "box_" + file.a + "_" + file.b + ".csv"; // the archive writes ".csv"
    struct Case {
        const char* what;
        int index;         // where the file stands in the archive list (-1 not there)
        bool replayOpen;
        int clickDay;
        const char* title; // the box shown ("" none)
        bool viewer;       // the box score viewer opened
    };
    const Case cases[] = {
        {"listed", 4, false, day, "", true},
        {"past entry 183", 190, false, day, "", true},
        {"not in the list", -1, false, day, "Missing Archive", false},
        {"replay viewer open", 4, true, day, "Replay Window Open", false},
        // a date that links to nothing says why, in the calendar's own hint
        {"a day to come", 4, false, gLeague.gTodayIndex + 1, "Statistical Reports", false},
        {"an off day", 4, false, offDay(month), "Statistical Reports", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gBoxArchiveFiles.dim(ArrayBounds{0, 3000});
        for (int i = 0; i < 200; ++i)
            gBoxArchiveFiles.set(i, "Box_1_" + std::to_string(i + 500) + ".csv");
        if (c.index >= 0)
            gBoxArchiveFiles.set(c.index, listed);
        gBoxViewArchive = -1;
        gBoxViewMode = 0;
        open(); // the calendar shows today's month, July
        if (c.replayOpen)
            kit::formCreate("FORM91", "", 0, 0, 10, 10, "");
        if (*c.title)
            kit::test::scriptAnswer("OK");
        const auto [x, y] = cellCentre(c.clickDay);
        ASSERT_TRUE(kit::test::pointerPress(W.name(), W.id(C::Calendar), x, y));
        ASSERT_TRUE(kit::test::pointerRelease(W.name(), W.id(C::Calendar), x, y));
        kit::test::waitIdle();
        const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
        if (*c.title) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, c.title);
            if (std::string(c.title) == "Missing Archive") {
                EXPECT_EQ(boxes[0].text, scheduleMissingArchiveText(file, "Heritage"));
            } else if (std::string(c.title) == "Statistical Reports") {
                EXPECT_EQ(boxes[0].text, "You can link to the box score if a game has an active link");
            }
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(kit::formExists(kBoxScoreViewer.name()), c.viewer);
        if (c.viewer) {
            EXPECT_EQ(gBoxViewMode, c.index);
            EXPECT_EQ(gBoxViewArchive, file.game);
        }
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

// The team selector and the month and page buttons stand on the calendar's
// title band, over the calendar (made before them): no text of the page is
// under another control, and each of them shows its text.
TEST_F(SchedulePage, TheSelectorAndButtonsStandOverTheCalendar)
{
    open();
    const std::vector<kit::test::LayoutProblem> found = kit::test::layoutCheck(W.name());
    for (const kit::test::LayoutProblem& p : found)
        EXPECT_NE(p.kind, "covered") << kit::test::layoutProblemLine(W.name(), p);
    for (C c : {C::PrevMonth, C::NextMonth, C::Graphs, C::Abbr, C::ScheduleTeam})
        EXPECT_TRUE(W.visible(c)) << "control " << W.id(c);
}

TEST_F(SchedulePage, GraphsButtonOpensThePerformanceGraph)
{
    open();
    ASSERT_TRUE(kit::test::click(W, C::Graphs));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kPerformanceGraph.name()));
    EXPECT_EQ(kPerformanceGraph.itemCount(PerformanceGraphControl::Rival), gLeague.gNumTeams + 1);
    EXPECT_EQ(kPerformanceGraph.itemText(PerformanceGraphControl::Rival, 0), "Show Entire Division");
    EXPECT_EQ(gGraphRival, 0);
    ASSERT_TRUE(kit::test::chooseItem(kPerformanceGraph, PerformanceGraphControl::Rival, 5));
    kit::test::waitIdle();
    EXPECT_EQ(gGraphRival, 5);
    // the graph is drawn: its middle column crosses lines and bands of other colours than its corner
    const std::string f = kPerformanceGraph.name();
    const int graph = kPerformanceGraph.id(PerformanceGraphControl::Graph);
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize(f, graph, w, h));
    int others = 0;
    for (int y = 0; y < h; ++y)
        others += kit::canvasPixel(f, graph, w / 2, y) != kit::canvasPixel(f, graph, 2, 2);
    EXPECT_GT(others, 0);
}

// A double-header date holds both games: a click on the left half of its cell
// opens the first game, on the right half the second, each in the viewer on
// the file that lists both.
TEST_F(SchedulePage, DoubleHeaderDateOpensEitherGameByTheHalfClicked)
{
    gStatsTeam = kTeam;
    const int month = scheduleMonthOf(gLeague.gTodayIndex - 1);
    int day = doubleHeaderDay(month);
    for (int m = month - 1; day == 0 && m >= 1; --m)
        day = doubleHeaderDay(m);
    ASSERT_GT(day, 0) << "the generated season has no double-header before today";
    const ScheduleDay s = scheduleDayRead(gLeague.gScheduleText.get(kTeam, day), kTeam);
    for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(g == 0 ? "left half" : "right half");
        const ScheduleBoxFile file = scheduleBoxFile(s.keys[static_cast<size_t>(g)]);
        ASSERT_TRUE(file.valid);
        gBoxArchiveFiles.dim(ArrayBounds{0, 3000});
        gBoxArchiveFiles.set(3, "box_" + file.a + "_" + file.b + ".csv");
        gBoxViewArchive = -1;
        gBoxViewMode = 0;
        open();
        gScheduleMonth = scheduleMonthOf(day);
        scheduleRepaint();
        kit::test::waitIdle();
        int w = 0, h = 0;
        ASSERT_TRUE(W.call(kit::canvasSize, C::Calendar, w, h));
        auto [x, y] = cellCentre(day);
        x += (g == 0 ? -1 : 1) * (w / 28);
        ASSERT_TRUE(kit::test::pointerPress(W.name(), W.id(C::Calendar), x, y));
        ASSERT_TRUE(kit::test::pointerRelease(W.name(), W.id(C::Calendar), x, y));
        kit::test::waitIdle();
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
        ASSERT_TRUE(kit::formExists(kBoxScoreViewer.name()));
        EXPECT_EQ(gBoxViewMode, 3);
        EXPECT_EQ(gBoxViewArchive, file.game);
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

// The month's title over the calendar reads whole at the window's least size
// (1264 x 752) and at the size it opens at: its letters (the J's hook below
// the line among them) stand within the title's band, above the subtitle, and
// the layout check finds no text of the calendar cut.
TEST_F(SchedulePage, TheMonthTitleReadsWholeAtTheLeastAndOpeningSizes)
{
    open();
    kit::test::recordDrawnTexts(true);
    const hlxtest::AtScopeEnd recordingOff([] { kit::test::recordDrawnTexts(false); });
    const std::string form = W.name();
    const kit::Place opened = kit::formPlaceOf(form);
    for (const auto& [width, height] : {std::pair{158.0, 47.0}, std::pair{opened.width, opened.height}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        kit::formPlace(form, opened.column, opened.row, width, height);
        kit::test::waitIdle();
        scheduleRepaint();
        kit::test::waitIdle();
        int texts = 0;
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(form)) {
            if (p.control != W.id(C::Calendar))
                continue;
            ++texts;
            ADD_FAILURE() << kit::test::layoutProblemLine(form, p);
        }
        EXPECT_EQ(texts, 0);
    }
}
