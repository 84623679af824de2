// The batting, batting splits, pitching and pitching splits lists of the
// individual player reports page FORM33 offscreen, over a generated league on
// a generated data folder (its player database gives the split markers): the
// rows are the engine's rows of the slots shown, the lights drawn as
// pictures, the split selectors' layouts (titles and widths) with the
// markers, the period selector keeping the pair, the pitcher slots past
// prLimit, the way back from layout B, and the owner's home-only reliever.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/module_links.h"
#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/reports/player_report_rows.h"
#include "engines/rules/tradedesk.h"
#include "engines/stats/db2split.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/tables.h"
#include "kit/events.h"
#include "kit/formref_driver.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/units.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/propertykey.h"
#include "platform/strings.h"
#include "server/leagueloader.h"
#include "datagen/lib/league_model.h"
#include "support/datafolder_cache.h"
#include "support/league_models.h"
#include "ui/listview.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "windows/portal/loading_popup.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/player_reports_page.h"
#include "windows/reports/statistical_reports.h"

namespace {

using C = PlayerReportsControl;
constexpr auto& P = kPlayerReports;
constexpr int kMine = 6;

class PlayerReportsLists : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registerWindow(loadingPopupWindow());
        definePalette();
        programTablesFill();
    }
    void SetUp() override
    {
        registerReportsWindows();
        savedDataFolder_ = nb_data_loc;
        nb_data_loc = hlxtest::fullDataFolder();
        ASSERT_EQ(openReferenceDatabases(), 0);
        playerListsReset();
        LeagueModelOptions o;
        o.teams = 24;
        o.myTeam = kMine;
        o.prLimit = prLimit_;
        gLeague = hlxtest::generatedLeague(o);
        gWorkbenchTeam = 0;
        gReportJump.clear();
        gListFontSet = 0;
        installModuleServices();
        kit::test::setScriptedBoxes(true);
        kit::test::takeRecordedBoxes();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        kit::test::setScriptedBoxes(false);
        moduleServices() = ModuleServices{};
        playerListsReset();
        gLeague = LeagueData();
        gReportJump.clear();
        gListFontSet = 1;
        closeReferenceDatabases();
        nb_data_loc = savedDataFolder_;
    }
    void open()
    {
        FORM31_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(P.name()));
        ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Category, 2));
        kit::test::waitIdle();
    }
    static int control(int n) { return playerList(n)->control; }
    static int rows(int n) { return kit::lvRowCount(P.name(), control(n)); }
    // Row r of list n as shown (the keys dropped), without the hidden player column.
    static std::vector<std::string> shownRow(int n, int r)
    {
        std::vector<std::string> cells = kit::lvRow(P.name(), control(n), r);
        cells.resize(static_cast<size_t>(kit::lvColumnCount(P.name(), control(n)) - 1));
        for (std::string& c : cells)
            c = cellShownText(c);
        return cells;
    }
    // The title and pixel width of every column of list n but the hidden one.
    static std::vector<std::pair<std::string, int>> headers(int n)
    {
        std::vector<std::pair<std::string, int>> out;
        for (int c = 0; c + 1 < kit::lvColumnCount(P.name(), control(n)); ++c)
            out.emplace_back(kit::lvColumnTitle(P.name(), control(n), c), kit::lvColumnWidth(P.name(), control(n), c));
        return out;
    }
    // The titles and widths a column layout gives.
    static std::vector<std::pair<std::string, int>> headersOf(const std::string& columns)
    {
        std::vector<std::pair<std::string, int>> out;
        for (const kit::ListColumn& c : kit::parseListColumns(columns))
            out.emplace_back(c.title, kit::columnsToPixels(c.width));
        return out;
    }
    // Every row of list n equals the engine's row of the slot it shows, for the period.
    template <class RowOf>
    static void expectEngineRows(int n, RowOf rowOf)
    {
        ASSERT_GT(rows(n), 0);
        for (int r = 0; r < rows(n); ++r) {
            const PlayerRowId who = playerListRow(*playerList(n), r);
            ASSERT_EQ(who.team, gWorkbenchTeam);
            EXPECT_EQ(shownRow(n, r), rowOf(who.slot)) << "list " << n << " row " << r;
        }
    }
    int prLimit_ = 17;
    std::string savedDataFolder_;
};

class PlayerReportsShortStaff : public PlayerReportsLists {
protected:
    void SetUp() override
    {
        prLimit_ = 14;
        PlayerReportsLists::SetUp();
    }
};

} // namespace

TEST_F(PlayerReportsLists, BattingAndPitchingRowsAreTheEnginesWithTheirLights)
{
    open();
    EXPECT_EQ(gWorkbenchTeam, kMine);
    EXPECT_EQ(headers(1), headersOf(battingListColumns()));
    EXPECT_EQ(headers(3), headersOf(pitchingListColumns()));
    expectEngineRows(1, [](int s) { return battingListRow(gLeague, gStatsScope, kMine, s); });
    expectEngineRows(3, [](int s) { return pitchingListRow(gLeague, gStatsScope, kMine, s); });
    // the numeric cells carry keys; the light cell stays its code, drawn as picture 0, 1 or 2
    EXPECT_NE(kit::lvCell(P.name(), control(1), 0, 49).find(kSortKeyMarker), std::string::npos);
    const std::string light = kit::lvCell(P.name(), control(3), 0, 1);
    ASSERT_TRUE(light == "0" || light == "1" || light == "2") << light;
    for (int n : {1, 3}) {
        EXPECT_EQ(playerList(n)->look.cellPicture(1, light), light[0] - '0');
        EXPECT_EQ(playerList(n)->look.cellPicture(2, light), -1);
    }
    // FIP sorts ascending, RC descending
    const auto numbers = [](int n, int column) {
        std::vector<double> out;
        for (int r = 0; r < rows(n); ++r)
            if (const std::string v = shownRow(n, r)[static_cast<size_t>(column)]; v != "-")
                out.push_back(std::stod(v));
        return out;
    };
    kit::test::sendEvent(P.name(), control(3), kit::EvChange, 9);
    const std::vector<double> fip = numbers(3, 9);
    EXPECT_GT(fip.size(), 3u);
    EXPECT_TRUE(std::is_sorted(fip.begin(), fip.end()));
    kit::test::sendEvent(P.name(), control(1), kit::EvChange, 49);
    const std::vector<double> rc = numbers(1, 49);
    EXPECT_TRUE(std::is_sorted(rc.rbegin(), rc.rend()));
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerReportsLists, BattingSplitPairsWithTheirMarkersAndThePeriodKept)
{
    open();
    ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, 1)); // "Batting Splits"
    bool someRecorded = false;
    for (int pair = kBattingSplitPairs - 1; pair >= 0; --pair) {
        ASSERT_TRUE(kit::test::chooseItem(P, C::BatSplit, pair));
        kit::test::waitIdle();
        ASSERT_EQ(gBatReportSel, pair);
        const std::vector<std::pair<std::string, int>> shown = headers(2), wanted = headersOf(battingSplitsColumns(pair));
        ASSERT_EQ(shown.size(), 33u);
        EXPECT_EQ(shown, wanted) << pair;
        EXPECT_EQ(shown[3], headersOf(battingSplitsTitle(pair, 1))[0]);
        EXPECT_EQ(shown[17], headersOf(battingSplitsTitle(pair, 2))[0]);
        expectEngineRows(2, [pair](int s) {
            const std::string marker = db2SplitText(gLeague.gBatterDbId.get(kMine, s), "B", pair);
            return battingSplitsRow(gLeague, gStatsScope, kMine, s, pair, marker);
        });
        for (int r = 0; r < rows(2); ++r)
            someRecorded = someRecorded || shownRow(2, r)[3].rfind("s", 0) == 0;
    }
    EXPECT_TRUE(someRecorded) << "the player database records some split";
    // the period selector refills the list for the previous season with the pair kept
    ASSERT_TRUE(kit::test::chooseItem(P, C::BatSplit, 3));
    ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Period, 0));
    kit::test::waitIdle();
    ASSERT_EQ(gStatsScope, 0);
    EXPECT_EQ(gBatReportSel, 3);
    EXPECT_EQ(kit::lvColumnTitle(P.name(), control(2), 17), "REGULAR");
    expectEngineRows(2, [](int s) {
        return battingSplitsRow(gLeague, 0, kMine, s, 3, db2SplitText(gLeague.gBatterDbId.get(kMine, s), "B", 3));
    });
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

TEST_F(PlayerReportsLists, PitchingSplitLayoutsAndTheWayBack)
{
    const int homeOnly = homeOnlyPitcher(gLeague, kMine);
    ASSERT_GE(homeOnly, 0);
    gLeague.gPitcherStats1.set(1, kMine, homeOnly, 0, int16_t(20));
    gLeague.gPitcherStats1.set(1, kMine, homeOnly, 35, int16_t(20));
    open();
    ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, 3)); // "Pitching Splits"
    const std::vector<std::pair<std::string, int>> layoutA = headers(4);
    ASSERT_EQ(layoutA.size(), 33u);
    EXPECT_EQ(layoutA, headersOf(pitchingSplitsColumns(0)));
    for (int choice = 1; choice < kPitchingSplitChoices; ++choice) {
        ASSERT_TRUE(kit::test::chooseItem(P, C::PitSplit, choice));
        kit::test::waitIdle();
        EXPECT_EQ(gPitReportSel, choice);
        EXPECT_EQ(headers(4), headersOf(pitchingSplitsColumns(choice))) << choice;
        expectEngineRows(4, [choice](int s) {
            const std::string marker = db2SplitText(gLeague.gPitcherDbId.get(kMine, s), "P", choice);
            return pitchingSplitsRow(gLeague, gStatsScope, kMine, s, choice, marker);
        });
    }
    // back to "AWAY - HOME (A)": all 33 titles and widths of layout A
    ASSERT_TRUE(kit::test::chooseItem(P, C::PitSplit, 0));
    kit::test::waitIdle();
    EXPECT_EQ(headers(4), layoutA);
    // the home-only reliever: "-" as away ERA, 0 in the away counts, 6.2 home innings, the "-" columns empty
    const int row = playerListRowOf(*playerList(4), {kMine, kPitcherSlot, homeOnly});
    ASSERT_GE(row, 0);
    const std::vector<std::string> cells = shownRow(4, row);
    EXPECT_EQ(cells[9], "-");
    EXPECT_EQ(cells[4], "  0 -   0");
    for (int c : {5, 7, 8})
        EXPECT_EQ(trimBlanks(cells[c]), "0") << c;
    EXPECT_EQ(trimBlanks(cells[14]), "6.2");
    for (int c = 21; c <= 32; ++c)
        EXPECT_EQ(cells[c], "") << c;
    EXPECT_EQ(cells[3], db2SplitText(gLeague.gPitcherDbId.get(kMine, homeOnly), "P", 0));
}

TEST_F(PlayerReportsShortStaff, PitcherSlotsPastTheLimitGiveNoRow)
{
    ASSERT_EQ(gLeague.prLimit, 14);
    gLeague.gPitcherName.set(kMine, 16, std::string("Late Arm"));
    open();
    for (int n : {3, 4}) {
        int named = 0;
        for (int s = 0; s <= 14; ++s)
            named += playerSlotListed(gLeague.gPitcherName.get(kMine, s)) ? 1 : 0;
        EXPECT_EQ(rows(n), named) << n;
        EXPECT_EQ(playerListRowOf(*playerList(n), {kMine, kPitcherSlot, 16}), -1);
    }
}
