// The team reports page FORM32 offscreen in the statistical reports window
// over a generated league of 24 teams: the six lists after the load (column
// 2 order, "#" 1 to k, the owner's row selected, the TOTAL row last), every
// title click of every list keeping the TOTAL row last, the "#" click, a
// refill after a sort, the league halves through the league selector, the
// painted owner's and TOTAL rows, and the tabs that show a list without
// refilling any.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/reports/team_lists.h"
#include "engines/stats/leaguetotal.h"
#include "frame/globals.h"
#include "engines/rules/tradedesk.h"
#include "frame/startup.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/msgbox.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "windows/reports/reports_window_fixture.h"
#include "support/league_models.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/portal/loading_popup.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/team_reports_page.h"

namespace {

using C = TeamReportsControl;
constexpr auto& P = kTeamReports;
constexpr int kMine = 7;
constexpr C kLists[kTeamListCount] = {C::OffenseA, C::OffenseB, C::PitchingA,
                                      C::PitchingB, C::Defense, C::Diagnostics};

class TeamReportsPage : public ReportsWindowTest {
protected:
    void SetUp() override
    {
        registerReportsWindows();
        setUpWindow({}, EZ_Events);
        LeagueModelOptions o;
        o.teams = 24;
        o.myTeam = kMine;
        gLeague = hlxtest::generatedLeague(o);
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kStatisticalReports.name()));
        // the team page shown (its form is made when first shown)
        kStatisticalReports.post(StatisticalReportsControl::Category, kit::EvPosted, 2);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(P.name()));
    }
    void TearDown() override
    {
        ReportsWindowTest::TearDown();
        gReportScope = 1;
    }
    static int control(int list) { return P.id(kLists[list - 1]); }
    static int rows(int list) { return kit::lvRowCount(P.name(), control(list)); }
    static std::string shown(int list, int row, int column)
    {
        return cellShownText(kit::lvCell(P.name(), control(list), row, column));
    }
    static std::vector<std::string> column(int list, int c)
    {
        std::vector<std::string> out;
        for (int r = 0; r < rows(list); ++r)
            out.push_back(shown(list, r, c));
        return out;
    }
    // The sort text of a cell as the list compares it (key and text).
    static std::string sortText(int list, int row, int c) { return kit::lvCell(P.name(), control(list), row, c); }
    // Rows 0 to k-1 numbered "1." to "k.", then the TOTAL row; the team rows'
    // column `by` in the sort's order.
    static void expectSortedWithTotalLast(int list, int by, bool descending, const std::string& what)
    {
        const int k = teamListRange(gLeague.gNumTeams, gReportScope).count();
        ASSERT_EQ(rows(list), k + 1) << what;
        EXPECT_EQ(upperAscii(trimBlanks(shown(list, k, 1))), list == 1 ? "TOTAL" : "TOTALS") << what;
        EXPECT_EQ(kit::lvRow(P.name(), control(list), k), teamListTotal(gLeague, list, gStatsScope, gReportScope))
            << what;
        for (int r = 0; r < k; ++r)
            EXPECT_EQ(shown(list, r, 0), std::to_string(r + 1) + ".") << what;
        if (by < 0)
            return;
        for (int r = 0; r + 1 < k; ++r) {
            std::string a = lowerAscii(sortText(list, r, by)), b = lowerAscii(sortText(list, r + 1, by));
            EXPECT_TRUE(descending ? a >= b : a <= b) << what << " rows " << r << " and " << r + 1;
        }
    }
    // The team names of the team rows, top to bottom.
    static std::vector<std::string> teams(int list)
    {
        std::vector<std::string> out = column(list, 1);
        out.pop_back();
        return out;
    }
};

} // namespace

// After the load every list holds the 24 teams in column 2 order, numbered,
// the owner's row selected, and the TOTAL row last; no fill error.
TEST_F(TeamReportsPage, LoadListsEveryTeamInColumnTwoOrderWithTheTotalLast)
{
    for (int list = 1; list <= kTeamListCount; ++list) {
        const TeamListSort s = teamListSort(list, 2);
        expectSortedWithTotalLast(list, 2, s.descending, "list " + std::to_string(list));
        const int selected = kit::lvSelectedRow(P.name(), control(list));
        ASSERT_GE(selected, 0) << list;
        EXPECT_EQ(shown(list, selected, 1), " " + gLeague.gTeamName.get(kMine)) << list;
        EXPECT_EQ(kit::lvColumnCount(P.name(), control(list)), teamListColumnCount(list));
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    EXPECT_EQ(kit::lvColumnTitle(P.name(), control(2), 24), "AB/HR");
    EXPECT_EQ(kit::lvColumnWidth(P.name(), control(5), 28), 0) << "the sort values are hidden";
}

// Every title click of every list, in both directions, keeps the TOTAL row
// last and numbers the team rows; the list is in the order the column asks.
TEST_F(TeamReportsPage, EveryTitleClickKeepsTheTotalRowLast)
{
    for (int list = 1; list <= kTeamListCount; ++list)
        for (int c = 1; c < teamListColumnCount(list); ++c) {
            kit::test::sendEvent(P.name(), control(list), kit::EvChange, c);
            const TeamListSort s = teamListSort(list, c);
            expectSortedWithTotalLast(list, s.by, s.descending,
                                      "list " + std::to_string(list) + " column " + std::to_string(c));
        }
}

// The title click's orders of the texts: "SB - SBA" sorts as text (10 - 12
// before 9 - 15 ascending), hits saved by their values (-3 below every
// positive team), "~" as text among AB/HR's keys.
TEST_F(TeamReportsPage, TextCellsSortAsTextsAndHitsSavedByValue)
{
    gLeague.gTeamPitching1.set(1, 1, 12, 10);
    gLeague.gTeamPitching1.set(1, 1, 14, 12);
    gLeague.gTeamPitching1.set(1, 2, 12, 9);
    gLeague.gTeamPitching1.set(1, 2, 14, 15);
    gLeague.gTeamDiagnostics.set(1, 4, 30, -3);
    gLeague.gTeamBatting.set(1, 5, 6, 0);
    teamReportsListsFill(1);
    kit::test::waitIdle();

    kit::test::sendEvent(P.name(), control(4), kit::EvChange, 8);
    const std::vector<std::string> pairs = column(4, 8);
    const auto at = [&](const std::string& t) { return std::find(pairs.begin(), pairs.end(), t) - pairs.begin(); };
    EXPECT_LT(at("10 - 12"), at("9 - 15"));
    EXPECT_EQ(kit::lvCell(P.name(), control(4), 0, 8).find(kSortKeyMarker), std::string::npos);

    kit::test::sendEvent(P.name(), control(5), kit::EvChange, 13);
    const std::vector<std::string> saved = teams(5);
    const std::string team4 = " " + gLeague.gTeamName.get(4);
    const int row4 = static_cast<int>(std::find(saved.begin(), saved.end(), team4) - saved.begin());
    EXPECT_EQ(shown(5, row4, 13), " -03");
    EXPECT_EQ(trimBlanks(shown(5, row4, 28)), "097");
    for (int r = 0; r < row4; ++r)
        EXPECT_GE(std::stoi(shown(5, r, 28)), 97) << r;

    kit::test::sendEvent(P.name(), control(2), kit::EvChange, 24);
    const std::vector<std::string> abPerHr = column(2, 24);
    EXPECT_EQ(abPerHr[23], "~") << "no key: after every number ascending";
}

// A click on "#" sorts nothing, numbers the rows and writes the TOTAL row
// again; a refill after a sort is back in column 2 order.
TEST_F(TeamReportsPage, NumberClickRenumbersAndARefillStartsOver)
{
    kit::test::sendEvent(P.name(), control(3), kit::EvChange, 12);
    const std::vector<std::string> before = teams(3);
    kit::lvSetCell(P.name(), control(3), 24, 2, "spoilt");
    kit::lvSetCell(P.name(), control(3), 0, 0, "99.");
    kit::test::sendEvent(P.name(), control(3), kit::EvChange, 0);
    EXPECT_EQ(teams(3), before);
    expectSortedWithTotalLast(3, -1, false, "after #");

    // the period selector refills every list
    ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports.name(), kStatisticalReports.id(StatisticalReportsControl::Period), 0));
    kit::test::waitIdle();
    EXPECT_EQ(gStatsScope, 0);
    for (int list = 1; list <= kTeamListCount; ++list)
        expectSortedWithTotalLast(list, 2, teamListSort(list, 2).descending, "refill " + std::to_string(list));
}

// A fill returns with its list in column 2 order, numbered, the TOTAL row
// last and the owner's row selected: nothing of it is left queued to run
// after it (the page is first painted with its lists as they stay).
TEST_F(TeamReportsPage, AFillReturnsItsListSortedWithTheTotalLast)
{
    for (int list : {1, 4, 6}) {
        kit::test::sendEvent(P.name(), control(list), kit::EvChange, 0); // "#": the team rows as they stand
        teamReportsListFill(list, gStatsScope);
        EXPECT_EQ(kit::test::pendingCalls(), 0) << list;
        const TeamListSort s = teamListSort(list, 2);
        expectSortedWithTotalLast(list, 2, s.descending, "fill " + std::to_string(list));
        const int selected = kit::lvSelectedRow(P.name(), control(list));
        ASSERT_GE(selected, 0) << list;
        EXPECT_EQ(shown(list, selected, 1), " " + gLeague.gTeamName.get(kMine)) << list;
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// "A.L. Only" and "N.L. Only" list the halves of the teams, each with the
// TOTAL of its half; the owner's team (7) is selected in the first half only.
TEST_F(TeamReportsPage, LeagueHalvesListTheirTeamsAndTotals)
{
    struct Case {
        int item, first, last;
        bool mineShown;
    };
    for (const Case c : {Case{1, 1, 12, true}, Case{2, 13, 24, false}, Case{0, 1, 24, true}}) {
        ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports.name(),
                                          kStatisticalReports.id(StatisticalReportsControl::League), c.item));
        kit::test::waitIdle();
        EXPECT_EQ(gReportScope, c.item + 1);
        for (int list = 1; list <= kTeamListCount; ++list) {
            expectSortedWithTotalLast(list, 2, teamListSort(list, 2).descending, "scope " + std::to_string(c.item));
            std::vector<std::string> names = teams(list), expected;
            std::sort(names.begin(), names.end());
            for (int t = c.first; t <= c.last; ++t)
                expected.push_back(" " + gLeague.gTeamName.get(t));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(names, expected) << list;
            EXPECT_EQ(kit::lvSelectedRow(P.name(), control(list)) >= 0, c.mineShown) << list;
        }
        const double atBats = leagueStatTotal(1, 0, "", gStatsScope);
        double sum = 0;
        for (int t = c.first; t <= c.last; ++t)
            sum += gLeague.gTeamBatting.get(gStatsScope, t, 0);
        EXPECT_EQ(atBats, sum);
    }
}

// The owner's row paints in the selected colours, the TOTAL row in the TOTAL
// colours, the row next to the owner's in the alternating ones; the list
// opens with the owner's row in view (the TOTAL row is brought into view for
// its colours: with the owner's club high in the order the two do not fit
// in the list's height together).
TEST_F(TeamReportsPage, OwnersAndTotalRowsPaintInTheirColours)
{
    const int mine = kit::lvSelectedRow(P.name(), control(1));
    ASSERT_GE(mine, 1);
    const int x = kit::lvColumnWidth(P.name(), control(1), 0) + kit::lvColumnWidth(P.name(), control(1), 1) - 4;
    const auto pixel = [&](int row) {
        int cx = 0, cy = 0;
        EXPECT_TRUE(kit::test::itemPlace(P.name(), control(1), row, cx, cy)) << "row " << row << " in view";
        return kit::lvPixel(P.name(), control(1), x, cy);
    };
    EXPECT_EQ(pixel(mine), kit::colorValue(534));
    // a neighbour of the owner's row in view (the list that opens with the
    // owner's row at its top shows the row below it)
    const int next = mine + 1 < 24 ? mine + 1 : mine - 1;
    EXPECT_EQ(pixel(next), kit::colorValue(next % 2 == 0 ? 530 : 531));
    kit::lvEnsureVisible(P.name(), control(1), 24);
    kit::test::waitIdle();
    EXPECT_EQ(pixel(24), kit::colorValue(536));
}

// A tab shows its list and hides the others; nothing is refilled.
TEST_F(TeamReportsPage, TabsShowAListWithoutRefilling)
{
    EXPECT_TRUE(P.visible(C::OffenseA));
    EXPECT_FALSE(P.visible(C::Defense));
    for (int list = 1; list <= kTeamListCount; ++list)
        kit::lvSetCell(P.name(), control(list), 0, 2, "mark");
    for (int tab : {5, 2, 6, 1}) {
        ASSERT_TRUE(kit::test::chooseItem(P.name(), P.id(C::Tabs), tab - 1));
        kit::test::waitIdle();
        for (int list = 1; list <= kTeamListCount; ++list) {
            EXPECT_EQ(P.visible(kLists[list - 1]), list == tab) << tab << " " << list;
            EXPECT_EQ(kit::lvCell(P.name(), control(list), 0, 2), "mark");
        }
    }
}

// A run-time error in a fill (a period past the arrays) says which list
// failed; the list keeps what it had filled, neither sorted nor totalled. A
// sort then (a title click) cannot sum the TOTAL row: it says so and the list
// stays without it. A fill for a good period is whole again.
TEST_F(TeamReportsPage, AFailedFillSaysWhichListAndAddsNoTotal)
{
    kit::test::scriptAnswer("OK");
    gStatsScope = 7;
    teamReportsListFill(3, 7);
    kit::test::waitIdle();
    std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 filling listview 32/3");
    EXPECT_EQ(rows(3), 0);
    EXPECT_TRUE(kit::lvRedrawOn(P.name(), control(3)));

    kit::test::scriptAnswer("OK");
    kit::test::sendEvent(P.name(), control(1), kit::EvChange, 3);
    boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 filling listview 32/1");
    EXPECT_EQ(rows(1), 24);

    gStatsScope = 1;
    teamReportsListFill(3, 1);
    kit::test::waitIdle();
    expectSortedWithTotalLast(3, 2, false, "refilled");
}

// The page is made when it is first shown, not at the opening, and its lists
// are then those of the period chosen meanwhile, with the TOTAL row last.
TEST_F(TeamReportsPage, PageIsMadeAndFilledWhenFirstShown)
{
    kit::test::closeAllForms();
    kit::test::waitIdle();
    FORM31_Display("");
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kStatisticalReports.name()));
    EXPECT_FALSE(kit::formExists(P.name()));
    ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Period, 0));
    kit::test::waitIdle();
    ASSERT_EQ(gStatsScope, 0);
    EXPECT_FALSE(kit::formExists(P.name()));
    ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Category, 1));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(P.name()));
    EXPECT_TRUE(P.layerVisible(1));
    for (int list = 1; list <= kTeamListCount; ++list) {
        const TeamListSort s = teamListSort(list, 2);
        expectSortedWithTotalLast(list, 2, s.descending, "list " + std::to_string(list));
    }
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// A rate of 100.0 (every save chance saved) is wider than the column its
// units make for 99.9: the column is widened to its widest value, after the
// fill and after a title click, and the layout check finds no cell cut short.
TEST_F(TeamReportsPage, EveryColumnIsAsWideAsItsWidestValue)
{
    constexpr int kPitchingB = 4;
    const int t = 5;
    gLeague.gTeamPitching1.set(gStatsScope, t, 31, 30); // saves
    gLeague.gTeamPitching2.set(gStatsScope, t, 15, 0);  // blown saves
    struct DrawnTexts {
        DrawnTexts() { kit::test::recordDrawnTexts(true); }
        ~DrawnTexts() { kit::test::recordDrawnTexts(false); }
    } recorded;
    teamReportsListsFill(1);
    ASSERT_TRUE(kit::test::chooseItem(P.name(), P.id(C::Tabs), kPitchingB - 1));
    kit::test::waitIdle();
    int sva = -1;
    for (int c = 0; c < kit::lvColumnCount(P.name(), control(kPitchingB)); ++c)
        if (trimBlanks(kit::lvColumnTitle(P.name(), control(kPitchingB), c)) == "SVA")
            sva = c;
    ASSERT_GE(sva, 0);
    const auto checkWidths = [&](const std::string& when) {
        const std::vector<std::string> values = column(kPitchingB, sva);
        ASSERT_NE(std::find_if(values.begin(), values.end(),
                               [](const std::string& v) { return trimBlanks(v) == "100.0"; }),
                  values.end())
            << when;
        // the value itself, as the rows paint it, fits its column
        const int row = static_cast<int>(std::find_if(values.begin(), values.end(), [](const std::string& v) {
                                              return trimBlanks(v) == "100.0";
                                          }) - values.begin());
        int w = 0, h = 0;
        kit::textSize(shown(kPitchingB, row, sva), kReportListFont, w, h);
        EXPECT_GT(kit::lvColumnGivenWidth(P.name(), control(kPitchingB), sva), w + 5) << when;
        // and no column is widened past its widest value (the hidden sort keys are not measured)
        for (int list = 1; list <= kTeamListCount; ++list) {
            const std::vector<kit::ListColumn> units = kit::parseListColumns(teamListColumns(list));
            for (size_t c = 0; c < units.size(); ++c) {
                if (units[c].width <= 0)
                    continue;
                int widest = 0;
                for (int r = 0; r < rows(list); ++r) {
                    kit::textSize(shown(list, r, static_cast<int>(c)), kReportListFont, w, h);
                    widest = std::max(widest, w);
                }
                EXPECT_LE(kit::lvColumnGivenWidth(P.name(), control(list), static_cast<int>(c)),
                          std::max(kit::columnsToPixels(units[c].width), widest + 8))
                    << when << ": list " << list << " column " << c;
            }
        }
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(P.name()))
            EXPECT_NE(p.kind, "cell") << when << ": " << kit::test::layoutProblemLine(P.name(), p);
    };
    checkWidths("after the fill");
    ASSERT_TRUE(kit::test::clickColumnTitle(P.name(), control(kPitchingB), sva));
    kit::test::waitIdle();
    checkWidths("after the SVA click");
}
