// The workbench's simulated statistics in the window, over a generated data
// folder and scripted group entries: the three lists filled, sorted and
// numbered again, the workbench player's row selected, the track bars'
// thresholds, tooltips and thumbs, and the batting drill-down list 300 with
// its columns, row heights and painting, and the players it shows nothing
// for without a box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/registry_workbench.h"
#include "app/window_dispatch.h"
#include "engines/scouting/groups.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/sim_lists.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "support/programstate.h"
#include "support/tempdir.h"
#include "ui/module_services.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_shared.h"
#include "windows/workbench/workbench_fixture.h"

namespace {

using C = WorkbenchControl;

// The key of a data-folder player whose first season is of the pool and who
// batted (or pitched) in the simulation.
std::string folderKey(int pool, int after = 0, int number = 0)
{
    for (int n = after + 1; n <= 300; ++n) {
        const int first = textToInt(fieldOfText(getRecStr(n, "FR"), 1, ','));
        if (first <= 0 || db2Get(first, 508) != pool)
            continue;
        if ((pool >= 6 ? sim3Get(n, 0) <= 100 : sim1Get(n, 0) <= 300))
            continue;
        const std::string name = db1Get(first, 1);
        return "1," + zeroPadded(number > 0 ? number : n, 5) + "," + zeroPadded(first, 6) + "," +
               zeroPadded(db2Get(first, 507), 2) + "," + zeroPadded(pool, 2) + ",R," + name + ",";
    }
    return "";
}

class WorkbenchSim : public hlxtest::WorkbenchWindowTest {
protected:
    static void SetUpTestSuite() { registerWorkbenchWindows(); }
    void SetUp() override
    {
        setUpWorkbench(72);
        atIndexLoad();
        buildComparisonSums(gAtIndexLines, readSimStatsBlock);
        gDrillMinPA = gDrillMinIP = 0;
        gDrillBatSplit = 0;
    }
    static void openOn(const std::string& key)
    {
        ASSERT_FALSE(key.empty());
        workbenchOpenFor("", key);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
    }
    static std::vector<std::string> column(C list, int col)
    {
        std::vector<std::string> out;
        for (int r = 0; r < kWorkbench.call(kit::lvRowCount, list); ++r)
            out.push_back(kWorkbench.call(kit::lvCell, list, r, col));
        return out;
    }
    static int sendTo(C c, int event, int value)
    {
        return kit::test::sendEvent(kWorkbench.name(), kWorkbench.id(c), event, value);
    }
    // Scripted group entries 0..n-1.
    static int scriptGroup(const std::vector<std::string>& entries)
    {
        gGroupList.dim(kGroupListMin);
        for (size_t i = 0; i < entries.size(); ++i)
            gGroupList.set(static_cast<long>(i), entries[i]);
        return static_cast<int>(entries.size()) - 1;
    }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int32_t, std::string, int> saved_{
        nb_data_loc, nb_prog_loc, gLeague, gWorkbenchTeam, gWorkbenchPlayer, gListFontSet};
};

TEST_F(WorkbenchSim, ListsOfTheGroupSortAndNumberAgain)
{
    openOn(folderKey(7));
    // the load filled the lists of the roster: opened on a batter of it, his row is selected
    std::string me;
    for (int i = 0; i <= gWorkbenchGroupCount && me.empty(); ++i) {
        const std::string& e = gGroupList.value(i);
        const std::string shown = workbenchKeyField(e, 7) + ", " + workbenchKeyField(e, 8);
        for (const std::string& listed : column(C::SimBatList, 1))
            if (listed == shown && workbenchKeyNumber(e, 5) >= 6)
                me = e;
    }
    ASSERT_FALSE(me.empty());
    kit::formClose(kWorkbench.name());
    kit::test::waitIdle();
    openOn(me);
    const int selected = kWorkbench.call(kit::lvSelectedRow, C::SimBatList);
    ASSERT_GE(selected, 0);
    const std::string name = workbenchKeyField(me, 7) + ", " + workbenchKeyField(me, 8);
    EXPECT_EQ(kWorkbench.call(kit::lvCell, C::SimBatList, selected, 1), name);
    EXPECT_EQ(kWorkbench.call(kit::lvColumnCount, C::SimBatList), 23);
    EXPECT_EQ(kWorkbench.call(kit::lvColumnCount, C::SimDefList), 39);
    EXPECT_EQ(kWorkbench.call(kit::lvColumnCount, C::SimPitchList), 23);

    // scripted entries: a repeated name in other case, an empty entry, the player himself
    auto other = [&](int pool) { // a player of the pool who is not the workbench player
        std::string k = folderKey(pool);
        return workbenchKeyNumber(k, 2) == workbenchKeyNumber(me, 2) ? folderKey(pool, workbenchKeyNumber(k, 2)) : k;
    };
    const std::string b = other(8), c = other(10), p = other(1);
    std::string twin = b;
    twin = replaceAll(twin, workbenchKeyField(b, 7), upperAscii(workbenchKeyField(b, 7)));
    twin = replaceAll(twin, "," + zeroPadded(workbenchKeyNumber(b, 2), 5) + ",",
                      "," + zeroPadded(workbenchKeyNumber(c, 2), 5) + ",");
    const int last = scriptGroup({c, "", twin, b, me, p});
    for (auto fill : {Form8_SimBatFill, Form8_SimDefFill, Form8_SimPitchFill})
        fill(last);
    const std::vector<std::string> names = column(C::SimBatList, 1);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], upperAscii(workbenchKeyField(b, 7)) + ", " + workbenchKeyField(b, 8));
    EXPECT_EQ(kWorkbench.call(kit::lvSelectedRow, C::SimBatList), 2);
    EXPECT_EQ(column(C::SimPitchList, 1), std::vector<std::string>{workbenchKeyField(p, 7) + ", " +
                                                                    workbenchKeyField(p, 8)});
    EXPECT_EQ(kWorkbench.call(kit::lvSelectedRow, C::SimPitchList), -1);

    // a click on a header sorts (an HSV/S header on its hidden key) and numbers the rows again
    struct Case {
        C list;
        int header, sortedOn;
        bool descending;
    };
    const Case sorts[] = {{C::SimBatList, 4, 4, true},   {C::SimBatList, 1, 1, false}, {C::SimDefList, 30, 38, true},
                          {C::SimDefList, 3, -1, false}, {C::SimBatList, 3, 3, true},  {C::SimPitchList, 3, 3, true}};
    for (const Case& s : sorts) {
        SCOPED_TRACE(s.header);
        const std::vector<std::string> before = column(s.list, 1);
        sendTo(s.list, kit::EvChange, s.header);
        const int rows = kWorkbench.call(kit::lvRowCount, s.list);
        for (int r = 0; r < rows; ++r)
            EXPECT_EQ(trimBlanks(kWorkbench.call(kit::lvCell, s.list, r, 0)), std::to_string(r + 1));
        if (s.sortedOn < 0) {
            EXPECT_EQ(column(s.list, 1), before);
            continue;
        }
        // numbers by their values ("1,234" above "987"), texts by their letters
        const std::vector<std::string> keys = column(s.list, s.sortedOn);
        auto inOrder = [&](const std::string& x, const std::string& y) {
            double a = 0, b = 0;
            if (cellNumericValue(x, a) == 1 && cellNumericValue(y, b) == 1)
                return s.descending ? b < a : a < b;
            return s.descending ? lowerAscii(y) < lowerAscii(x) : lowerAscii(x) < lowerAscii(y);
        };
        std::vector<std::string> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), inOrder);
        EXPECT_EQ(keys, sorted);
    }
    EXPECT_EQ(kit::test::hoverTooltip(kWorkbench.name(), kWorkbench.id(C::SimBatList)),
              "The stats in this report can be| sorted by clicking the column headers.|");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(WorkbenchSim, TrackBarThresholdTooltipAndThumb)
{
    openOn(folderKey(7));
    struct Case {
        int position, threshold;
        const char* tip;
    };
    const Case cases[] = {{0, 0, "Default"}, {1, 50, " 50 PA"}, {3, 100, " 100 PA"}};
    for (const Case& c : cases) {
        sendTo(C::MinPa, kit::EvChange, c.position);
        EXPECT_EQ(gDrillMinPA, c.threshold);
        EXPECT_EQ(kit::test::hoverTooltip(kWorkbench.name(), kWorkbench.id(C::MinPa)), c.tip);
    }
    // left at position 3: the reopened window shows the thumb there
    kit::formClose(kWorkbench.name());
    kit::test::waitIdle();
    openOn(folderKey(7));
    EXPECT_EQ(kWorkbench.call(kit::sliderValue, C::MinPa), 3);
    EXPECT_EQ(gDrillMinPA, 100); // the drill-down page is filled when it is first shown
    sendTo(C::Tabs, kit::EvChange, 7);
    kit::test::waitIdle();
    EXPECT_EQ(gDrillMinPA, 0); // that fill used it once
    // let go at position 1: the refill uses 50 in every row and puts the thumb back at 1
    ASSERT_TRUE(kit::test::moveSlider(kWorkbench.name(), kWorkbench.id(C::MinPa), 1));
    kit::test::waitIdle();
    for (const std::string& pa : column(C::DrillBatList, 1))
        EXPECT_EQ(trimBlanks(pa), "50");
    EXPECT_EQ(kWorkbench.call(kit::sliderValue, C::MinPa), 1);
    EXPECT_EQ(gDrillMinPA, 0);
}

// The batted-ball shares stand on the diagram in their boxes; a player
// without batted balls (a pitcher who never batted in the sims) has no
// figures, and no empty boxes are left on the diagram; a batter loaded
// afterwards shows his again.
TEST_F(WorkbenchSim, BattedBallSharesShowOnlyWithTheirFigures)
{
    const C shares[] = {C::ShareLeftCenter, C::ShareRightLine, C::ShareRightCenter, C::ShareSecond, C::ShareShort,
                        C::ShareCenter,     C::ShareLeft,      C::ShareMiddle,      C::ShareRight};
    struct Case {
        const char* name;
        int pool;
        bool figures;
    };
    const Case cases[] = {{"pitcher", 2, false}, {"batter", 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = folderKey(c.pool);
        ASSERT_FALSE(key.empty());
        const int player = workbenchKeyNumber(key, 2);
        double balls = 0;
        for (int k = 20; k <= 28; ++k)
            balls += sim3Get(player, k);
        ASSERT_EQ(balls > 0, c.figures) << "the fixture's player";
        openOn(key);
        sendTo(C::Tabs, kit::EvChange, 7);
        kit::test::waitIdle();
        for (C share : shares) {
            const std::string text = kWorkbench.text(share);
            EXPECT_EQ(kit::isVisible(kWorkbench.name(), kWorkbench.id(share)), c.figures) << text;
            EXPECT_EQ(text.find('%') != std::string::npos, c.figures) << text;
        }
    }
}

TEST_F(WorkbenchSim, DrillDownListColumnsRowsAndPicture)
{
    const std::string key = folderKey(9);
    openOn(key);
    sendTo(C::Tabs, kit::EvChange, 7);
    kit::test::waitIdle();
    const std::string f = kWorkbench.name();
    ASSERT_EQ(kWorkbench.call(kit::lvColumnCount, C::DrillBatList), 22);
    const std::vector<kit::ListColumn> specs = kit::parseListColumns(
        "COMPARE{22}{L}|PA{5}{R}|AB{5}{R}|H{5}{R}|2B{5}{R}|3B{5}{R}|HR{5}{R}|R{5}{R}|RBI{5}{R}|AVG{5}{R}|OBA{6}{R}|"
        "SLA{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|HP{5}{R}|SH{5}{R}|SF{5}{R}|GDP{5}{R}|SB{5}{R}|CS{5}{R}|G/F{5}{R}");
    ASSERT_EQ(specs.size(), 22u);
    const int narrow = kWorkbench.call(kit::lvColumnWidth, C::DrillBatList, 1);
    for (int k = 0; k < 22; ++k) {
        EXPECT_EQ(kWorkbench.call(kit::lvColumnTitle, C::DrillBatList, k), specs[static_cast<size_t>(k)].title);
        const int width = kWorkbench.call(kit::lvColumnWidth, C::DrillBatList, k);
        if (k == 0 || k == 10)
            EXPECT_GT(width, narrow) << k; // COMPARE 22, OBA 6
        else
            EXPECT_EQ(width, narrow) << k;
        EXPECT_EQ(gHeaderAlign.value(81, k), k == 0 ? 0 : 2) << k;
    }
    // the player, same era, all eras and all batting pools; the totals and the shares
    const std::vector<std::string> labels = column(C::DrillBatList, 0);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0], " " + workbenchKeyField(key, 7) + ", " + workbenchKeyField(key, 8).substr(0, 1) + ".");
    EXPECT_EQ(labels[3], " All Batting Pools");
    EXPECT_EQ(kWorkbench.text(C::DrillBatText).substr(0, 12), "SIM TOTALS: ");
    EXPECT_NE(kWorkbench.text(C::ShareLeftCenter).find('%'), std::string::npos);

    // row heights
    const int heights[][2] = {{12, 18}, {16, 20}, {22, 24}};
    for (const auto& h : heights)
        EXPECT_EQ(workbenchDrillRowHeight(h[0]), h[1]) << h[0];
    // painting: the unselected rows' highlighted AVG column, a selected row all in
    // 603 on 604, no separator line under the fourth row
    const int id = kWorkbench.id(C::DrillBatList);
    const int header = kit::lvHeaderHeight(f, id);
    const int rowHeight = kit::lvRowHeight(f, id);
    int avgLeft = 0;
    for (int k = 0; k < 9; ++k)
        avgLeft += kit::lvColumnWidth(f, id, k);
    const int avgX = 1 + avgLeft + 2, plainX = 1 + kit::lvColumnWidth(f, id, 0) + 2;
    auto rowY = [&](int r, int dy) { return 1 + header + r * rowHeight + dy; };
    EXPECT_EQ(kit::lvPixel(f, id, avgX, rowY(0, 1)), kit::colorValue(635));
    EXPECT_EQ(kit::lvPixel(f, id, avgX, rowY(1, 1)), kit::colorValue(634));
    EXPECT_EQ(kit::lvPixel(f, id, plainX, rowY(1, 1)), kit::colorValue(602));
    EXPECT_NE(kit::lvPixel(f, id, plainX, rowY(3, rowHeight - 1)), kit::colorValue(608));
    kWorkbench.call(kit::lvSelectRow, C::DrillBatList, 2);
    kit::test::waitIdle();
    EXPECT_EQ(kit::lvPixel(f, id, avgX, rowY(2, 1)), kit::colorValue(604));
    EXPECT_EQ(kit::lvPixel(f, id, plainX, rowY(2, 1)), kit::colorValue(604));

    hlxtest::TempDir dir;
    const std::filesystem::path picture = dir / "drill.png";
    ASSERT_TRUE(kit::test::renderPng(f, picture.string()));
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    if (const char* keep = std::getenv("HLX_KEEP_PICTURES"))
        std::filesystem::copy_file(picture, std::filesystem::path(keep) / "workbench_drill.png",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(WorkbenchSim, DrillDownOfPlayersWithoutComparisonsOrRecords)
{
    const std::string batter = folderKey(7);
    openOn(batter);
    sendTo(C::Tabs, kit::EvChange, 7); // the drill-down page, made as it is first shown
    std::string pool13 = batter;
    pool13.replace(pool13.find(",07,R,"), 6, ",13,R,");
    struct Case {
        const char* what;
        std::string key;
        size_t rows;
    };
    const Case cases[] = {
        {"pool without sums: the player's row only", pool13, 1},
        {"past the simulated files", folderKey(7, 0, 23000), 0},
        {"no player number", folderKey(7, 0, 99999), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::test::takeRecordedBoxes();
        gWorkbenchPlayer = c.key;
        ListView12(0);
        EXPECT_EQ(column(C::DrillBatList, 0).size(), c.rows);
        EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
    }
    gWorkbenchPlayer = batter;
    // mode -1 touches nothing
    ListView12(0);
    const int rows = kWorkbench.call(kit::lvRowCount, C::DrillBatList);
    gDrillMinPA = 300;
    ListView12(-1);
    EXPECT_EQ(kWorkbench.call(kit::lvRowCount, C::DrillBatList), rows);
    EXPECT_EQ(gDrillMinPA, 300);
    EXPECT_TRUE(kWorkbench.call(kit::lvRedrawOn, C::DrillBatList));
}

} // namespace
