// The workbench's pitching drill-down in the window, over the generated data
// folder: list 305's columns, rows and painting, text 275, the split combo
// and the innings track bar with the inert innings combo beside them, the
// career innings of a Negro-league pitcher, a player without simulated outs,
// and a failure in the comparison rows (its record in the diagnostics log,
// or its box) with the rows made before it kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/registry_workbench.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/drill_pitching.h"
#include "engines/stats/sim_lists.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/programstate.h"
#include "support/scope_exit.h"
#include "support/tempdir.h"
#include "ui/listview.h"
#include "ui/palette.h"
#include "windows/workbench/player_workbench.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/workbench_fixture.h"

namespace {

using C = WorkbenchControl;

// The key of the first data-folder player whose first season is of a pitcher
// pool (or, batter true, a batter pool) and passes `want`.
std::string folderKey(bool batter, const std::function<bool(int player, int first)>& want)
{
    for (int n = 1; n <= 400; ++n) {
        const int first = textToInt(fieldOfText(getRecStr(n, "FR"), 1, ','));
        if (first <= 0)
            continue;
        const int pool = db2Get(first, 508);
        if ((batter ? pool < 6 : pool < 1 || pool > 4) || !want(n, first))
            continue;
        return "1," + zeroPadded(n, 5) + "," + zeroPadded(first, 6) + "," + zeroPadded(db2Get(first, 507), 2) + "," +
               zeroPadded(pool, 2) + ",R," + db1Get(first, 1) + ",";
    }
    return "";
}

// A pitcher with more than 100 simulated innings outside the Negro leagues.
std::string starterKey()
{
    return folderKey(false, [](int n, int first) { return sim1Get(n, 0) > 300 && db2Get(first, 1) < 7; });
}

class WorkbenchPitchDrill : public hlxtest::WorkbenchWindowTest {
protected:
    static void SetUpTestSuite() { registerWorkbenchWindows(); }
    void SetUp() override
    {
        setUpWorkbench(73);
        atIndexLoad();
        buildComparisonSums(gAtIndexLines, readSimStatsBlock);
        gDrillMinPA = gDrillMinIP = 0;
        gDrillPitchSplit = 0;
        gAdminMode = 0;
    }
    static void openOn(const std::string& key)
    {
        ASSERT_FALSE(key.empty());
        workbenchOpenFor("", key);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kWorkbench.name()));
        sendTo(C::Tabs, kit::EvChange, 7); // Sim Drill-Down
        kit::test::waitIdle();
    }
    static std::vector<std::string> column(int col)
    {
        std::vector<std::string> out;
        for (int r = 0; r < kWorkbench.call(kit::lvRowCount, C::DrillPitchList); ++r)
            out.push_back(trimBlanks(kWorkbench.call(kit::lvCell, C::DrillPitchList, r, col)));
        return out;
    }
    static int sendTo(C c, int event, int value)
    {
        return kit::test::sendEvent(kWorkbench.name(), kWorkbench.id(c), event, value);
    }
    // The reference innings of the key's player in a split, without override.
    static std::string innings(const std::string& key, int split)
    {
        const PitchReference r = pitchReferenceInnings(workbenchKeyNumber(key, 2), pitchDrillPool(workbenchKeyNumber(key, 5)),
                                                       workbenchKeyNumber(key, 4), 0);
        return std::to_string(r.innings[static_cast<size_t>(split)]);
    }

    hlxtest::SavedValues<std::string, std::string, LeagueData, int32_t, std::string, int, int32_t, int32_t, int32_t,
                         int32_t>
        saved_{nb_data_loc,  nb_prog_loc, gLeague,     gWorkbenchTeam,   gWorkbenchPlayer,
               gListFontSet, gAdminMode,  gDrillMinIP, gDrillPitchSplit, gDrillMinPA};
};

TEST_F(WorkbenchPitchDrill, ColumnsRowsPaintingAndTheInertInningsCombo)
{
    const std::string key = starterKey();
    openOn(key);
    const std::string f = kWorkbench.name();
    const std::vector<kit::ListColumn> specs = kit::parseListColumns(
        "COMPARE{22}{L}|W{4}{R}|L{4}{R}|SV{4}{R}|BS{4}{R}|HD{4}{R}|GS{4}{R}|GF{4}{R}|CG{4}{R}|SHO{5}{R}|IP{5}{R}|"
        "H{5}{R}|2B{4}{R}|3B{4}{R}|HR{4}{R}|ERA{6}{R}|OAV{5}{R}|OBA{6}{C}|SLA{5}{R}|BB{5}{R}|IBB{5}{R}|SO{5}{R}|"
        "HB{4}{R}|WP{5}{R}|SB{4}{R}|GDP{5}{R}|G/F{5}{R}");
    ASSERT_EQ(specs.size(), 27u);
    ASSERT_EQ(kWorkbench.call(kit::lvColumnCount, C::DrillPitchList), 27);
    for (int k = 0; k < 27; ++k) {
        EXPECT_EQ(kWorkbench.call(kit::lvColumnTitle, C::DrillPitchList, k), specs[static_cast<size_t>(k)].title);
        EXPECT_EQ(gHeaderAlign.value(82, k), k == 0 ? 0 : k == 17 ? 1 : 2) << k;
    }
    // TOTAL: the player and three groups, every IP cell on his reference innings
    EXPECT_EQ(column(0), (std::vector<std::string>{workbenchKeyField(key, 7) + ", " + workbenchKeyField(key, 8).substr(0, 1) + ".",
                                                    "Same Era, Same Pool", "All Eras, Same Pool", "All Pitchers"}));
    EXPECT_EQ(column(10), std::vector<std::string>(4, innings(key, 0)));
    const std::string text = kWorkbench.text(C::DrillPitchText);
    EXPECT_EQ(text.substr(0, 11), "SIM TOTALS:");
    EXPECT_NE(text.find(": IP (TOT)"), std::string::npos);

    // painting: COMPARE, IP and ERA to SLA highlighted in unselected rows
    const int id = kWorkbench.id(C::DrillPitchList);
    const int header = kit::lvHeaderHeight(f, id), rowHeight = kit::lvRowHeight(f, id);
    auto left = [&](int col) {
        int x = 1;
        for (int k = 0; k < col; ++k)
            x += kit::lvColumnWidth(f, id, k);
        return x + 2;
    };
    auto rowY = [&](int r) { return 1 + header + r * rowHeight + 1; };
    struct Pixel {
        int col, row, colour;
    };
    const Pixel pixels[] = {{10, 0, 635}, {10, 1, 634}, {15, 1, 634}, {18, 0, 635}, {1, 1, 602}, {19, 0, 601}};
    for (const Pixel& p : pixels)
        EXPECT_EQ(kit::lvPixel(f, id, left(p.col), rowY(p.row)), kit::colorValue(p.colour)) << p.col << "," << p.row;

    // the innings combo: its items, the first chosen, and a choice that changes nothing
    ASSERT_EQ(kWorkbench.itemCount(C::InningsCombo), 6);
    EXPECT_EQ(kWorkbench.itemText(C::InningsCombo, 0), "50 INN");
    EXPECT_EQ(kWorkbench.itemText(C::InningsCombo, 5), "300 INN");
    EXPECT_EQ(kWorkbench.selected(C::InningsCombo), 0);
    const std::vector<std::string> before = column(10);
    ASSERT_TRUE(kit::test::chooseItem(f, kWorkbench.id(C::InningsCombo), 4));
    kit::test::waitIdle();
    EXPECT_EQ(column(10), before);
    EXPECT_EQ(gDrillMinIP, 0);
    EXPECT_EQ(kWorkbench.call(kit::sliderValue, C::MinIp), 0);

    hlxtest::TempDir dir;
    const std::filesystem::path picture = dir / "pitch_drill.png";
    ASSERT_TRUE(kit::test::renderPng(f, picture.string()));
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    if (const char* keep = std::getenv("HLX_KEEP_PICTURES"))
        std::filesystem::copy_file(picture, std::filesystem::path(keep) / "workbench_pitch_drill.png",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(WorkbenchPitchDrill, SplitsAndTheInningsTrackBar)
{
    const std::string key = starterKey();
    openOn(key);
    for (int split : {1, 3, 8, 11}) {
        SCOPED_TRACE(split);
        sendTo(C::PitchSplit, kit::EvChange, split);
        EXPECT_EQ(gDrillPitchSplit, split);
        EXPECT_EQ(column(0).size(), 3u);
        EXPECT_EQ(column(10), std::vector<std::string>(3, innings(key, split)));
    }
    EXPECT_EQ(column(0)[2], "All SP");
    // let go at position 3: 100 innings in every row, the thumb back at 3, also after a split change
    const std::string f = kWorkbench.name();
    ASSERT_TRUE(kit::test::moveSlider(f, kWorkbench.id(C::MinIp), 3));
    kit::test::waitIdle();
    EXPECT_EQ(gDrillMinIP, 100);
    EXPECT_EQ(column(10), std::vector<std::string>(3, "100"));
    EXPECT_EQ(kWorkbench.call(kit::sliderValue, C::MinIp), 3);
    EXPECT_EQ(kit::test::hoverTooltip(f, kWorkbench.id(C::MinIp)), " 100 IP");
    sendTo(C::PitchSplit, kit::EvChange, 0);
    EXPECT_EQ(column(10), std::vector<std::string>(4, "100"));
    EXPECT_EQ(kWorkbench.call(kit::sliderValue, C::MinIp), 3);
    ASSERT_TRUE(kit::test::moveSlider(f, kWorkbench.id(C::MinIp), 0));
    kit::test::waitIdle();
    EXPECT_EQ(gDrillMinIP, 0);
    EXPECT_EQ(column(10), std::vector<std::string>(4, innings(key, 0)));
    EXPECT_EQ(kit::test::hoverTooltip(f, kWorkbench.id(C::MinIp)), "Default");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(WorkbenchPitchDrill, NegroLeaguePitcherAndPlayersWithoutOuts)
{
    openOn(starterKey());
    // a Negro-league pitcher: his career innings for this fill, the thumb on them
    const std::string negro = folderKey(false, [](int n, int first) {
        // career innings of 50 to 349: a thumb inside the bar's 14 notches
        return sim1Get(n, 0) > 300 && db2Get(first, 1) >= 7 && careerValue(n, 337, 2) >= 500 &&
               careerValue(n, 337, 2) < 3500;
    });
    ASSERT_FALSE(negro.empty());
    const int career = static_cast<int>(roundHalfEven(careerValue(workbenchKeyNumber(negro, 2), 337, 2) / 10.0));
    gDrillMinIP = 50;
    gWorkbenchPlayer = negro;
    ListView13(0);
    EXPECT_EQ(column(10), std::vector<std::string>(4, std::to_string(career)));
    EXPECT_EQ(kWorkbench.call(kit::sliderValue, C::MinIp), std::min(career / 25, 14)); // the career's own notch
    EXPECT_EQ(gDrillMinIP, 50); // the track bar's own value after the fill

    // a batter who never pitched in the simulation: list and text empty, drawing on
    const std::string batter = folderKey(true, [](int n, int) { return sim1Get(n, 0) == 0; });
    ASSERT_FALSE(batter.empty());
    gWorkbenchPlayer = batter;
    ListView13(0);
    EXPECT_EQ(kWorkbench.call(kit::lvRowCount, C::DrillPitchList), 0);
    EXPECT_EQ(kWorkbench.text(C::DrillPitchText), "");
    EXPECT_TRUE(kWorkbench.call(kit::lvRedrawOn, C::DrillPitchList));
    // a negative mode touches nothing
    gWorkbenchPlayer = starterKey();
    ListView13(0);
    ListView13(-1);
    EXPECT_EQ(kWorkbench.call(kit::lvRowCount, C::DrillPitchList), 4);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(WorkbenchPitchDrill, FailureInTheComparisonRowsKeepsTheRowsMade)
{
    openOn(starterKey());
    // administrator mode, with the diagnostics log in a folder of the test's own
    hlxtest::TempDir dir;
    std::filesystem::create_directory_symlink(std::filesystem::path(nb_data_loc) / "dat", dir / "dat");
    const std::string folder = nb_data_loc;
    // the pool sums as the suites share them, put back (cut short, they fail
    // every later pitcher's drill-down with its box)
    const auto poolSums = gCmpPitchPool;
    hlxtest::AtScopeEnd back([&] { // before the folder goes
        nb_data_loc = folder;
        gAdminMode = 0;
        gCmpPitchPool = poolSums;
    });
    nb_data_loc = dir.str();
    gAdminMode = 1;
    gCmpPitchPool.dim(12, 100); // the pool sums end before the pool blocks
    kit::test::takeRecordedBoxes();

    sendTo(C::PitchSplit, kit::EvChange, 12);
    EXPECT_EQ(column(0).size(), 2u); // the player and his era
    const std::string audit = hlxtest::readFile(dir / "audit.txt");
    EXPECT_EQ(countMarker(audit, "Procedure:Form8_Listview13\r\n"), 1) << audit;
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());

    kit::test::scriptAnswer("OK");
    sendTo(C::PitchSplit, kit::EvChange, 0);
    EXPECT_EQ(column(0).size(), 2u);
    EXPECT_NE(kWorkbench.text(C::DrillPitchText), "");
    const std::vector<kit::test::RecordedBox> boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Error  9 in ListView13().");
    EXPECT_EQ(countMarker(hlxtest::readFile(dir / "audit.txt"), "Procedure:Form8_Listview13"), 1);
}

} // namespace
