// The batting, batting splits, pitching and pitching splits lists of the
// individual player reports page FORM33 offscreen, over a generated league on
// a generated data folder (its player database gives the split markers): the
// rows are the engine's rows of the slots shown, the lights drawn as
// pictures, the split selectors' layouts (titles and widths) with the
// markers, the period selector keeping the pair, the pitcher slots past
// prLimit, the way back from layout B, and the owner's home-only reliever;
// the defense, by month, position, pitchers hitting and impact lists: the
// engine's rows with the rating lists of the window's load, the period
// choice, their sorts, and links that open the player their row keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/module_links.h"
#include "app/registry_reports.h"
#include "app/window_dispatch.h"
#include "engines/reports/player_list_rows.h"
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
#include "leaguedata/playerdb.h"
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
#include "windows/manager/workbench_key.h"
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
        ASSERT_TRUE(kit::formExists(kStatisticalReports.name()));
        ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Category, 2));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(P.name()));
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
    // The title and pixel width (as the column was given) of every column of
    // list n but the hidden one.
    static std::vector<std::pair<std::string, int>> headers(int n)
    {
        std::vector<std::pair<std::string, int>> out;
        for (int c = 0; c + 1 < kit::lvColumnCount(P.name(), control(n)); ++c)
            out.emplace_back(kit::lvColumnTitle(P.name(), control(n), c),
                             kit::lvColumnGivenWidth(P.name(), control(n), c));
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

// ---- the defense, by month, position, pitchers hitting and impact lists ----------------------

namespace {

// The engine's rows of list n (5 to 10) for the team and period.
std::vector<PlayerListRow> engineRows(int n, int team, int period)
{
    switch (n) {
    case 5: return defenseListRows(gLeague, period, team, db1Get);
    case 6: return battingByMonthRows(gLeague, team);
    case 7: return pitchingByMonthRows(gLeague, team);
    case 8: return positionListRows(gLeague, team);
    case 9: return pitchersHittingRows(gLeague, period, team, db1Get);
    default: return impactListRows(gLeague, team);
    }
}

std::string layoutOf(int n)
{
    switch (n) {
    case 5: return defenseListColumns();
    case 6: return battingByMonthColumns();
    case 7: return pitchingByMonthColumns();
    case 8: return positionListColumns();
    case 9: return pitchersHittingColumns();
    default: return impactListColumns();
    }
}

class PlayerReportsTeamLists : public PlayerReportsLists {
protected:
    void SetUp() override
    {
        PlayerReportsLists::SetUp();
        moduleServices().workbench = [this](const std::string&, const std::string& key) { opened_.push_back(key); };
    }
    // Every row of list n is the engine's, cells and player, in the engine's order.
    static void expectEngineList(int n, int period)
    {
        const std::vector<PlayerListRow> want = engineRows(n, gWorkbenchTeam, period);
        ASSERT_EQ(rows(n), static_cast<int>(want.size())) << "list " << n;
        for (int r = 0; r < rows(n); ++r) {
            std::vector<std::string> cells = want[static_cast<size_t>(r)].cells;
            cells.resize(static_cast<size_t>(kit::lvColumnCount(P.name(), control(n)) - 1));
            EXPECT_EQ(shownRow(n, r), cells) << "list " << n << " row " << r;
            const PlayerRowId who = playerListRow(*playerList(n), r);
            const int kind = want[static_cast<size_t>(r)].kind;
            EXPECT_EQ(who.kind, kind == kRowBatter ? kBatterSlot : kind == kRowPitcher ? kPitcherSlot : 0);
            if (kind != kRowNone) {
                EXPECT_EQ(who.slot, want[static_cast<size_t>(r)].slot);
            }
        }
    }
    // The rows of list n as shown.
    static std::vector<std::vector<std::string>> allRows(int n)
    {
        std::vector<std::vector<std::string>> out;
        for (int r = 0; r < rows(n); ++r)
            out.push_back(shownRow(n, r));
        return out;
    }
    // Clicks the link cell of row r of list n (its tab shown).
    void clickLink(int n, int r)
    {
        ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, n - 1));
        kit::lvEnsureVisible(P.name(), control(n), r);
        kit::test::waitIdle();
        int x = 0, y = 0;
        ASSERT_TRUE(kit::test::itemPlace(P.name(), control(n), r, x, y));
        ASSERT_TRUE(kit::test::pointerPress(P.name(), control(n), 6, y));
        ASSERT_TRUE(kit::test::pointerRelease(P.name(), control(n), 6, y));
        kit::test::waitIdle();
    }
    // The first row of list n whose PLAYER cell reads the text and shows a player of the kind.
    static int rowNamed(int n, const std::string& name, int kind)
    {
        for (int r = 0; r < rows(n); ++r)
            if (shownRow(n, r)[1] == name && playerListRow(*playerList(n), r).kind == kind)
                return r;
        return -1;
    }
    std::vector<std::string> opened_;
};

} // namespace

TEST_F(PlayerReportsTeamLists, RowsAreTheEnginesWithTheRatingsOfTheLoad)
{
    open();
    for (int n = 5; n <= 10; ++n) {
        EXPECT_EQ(headers(n), headersOf(layoutOf(n))) << n;
        expectEngineList(n, gStatsScope);
    }
    // the load built the rating lists: some fielder of the team has a rank
    int ranked = 0;
    for (int r = 0; r < rows(5); ++r)
        ranked += shownRow(5, r)[17] != "-" && !shownRow(5, r)[17].empty() ? 1 : 0;
    EXPECT_GT(ranked, 0);
    EXPECT_EQ(rows(8), 10);
    // 0 fills like any other value, -1 leaves the list alone
    const std::vector<std::vector<std::string>> before = allRows(5);
    // a catcher the list shows (an empty slot has no row)
    int shown = 0;
    while (shown < gLeague.brLimit && (isOpenSlot(gLeague.gBatterName.get(kMine, shown)) ||
                                       gLeague.gBatterStats.get(gStatsScope, kMine, shown, 93) <= 0))
        ++shown;
    ASSERT_LT(shown, gLeague.brLimit);
    gLeague.gBatterStats.set(gStatsScope, kMine, shown, 71, int16_t(333));
    playerListFill(5, -1);
    EXPECT_EQ(allRows(5), before);
    playerListFill(5, 0);
    EXPECT_NE(allRows(5), before);
    expectEngineList(5, gStatsScope);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// Each fill tells its list how many rows to expect (a hint, never a limit:
// the rows filled may be more or fewer).
TEST_F(PlayerReportsTeamLists, FillsTellTheirListsTheRowsToExpect)
{
    open();
    const struct {
        int list, hint;
    } cases[] = {{1, 21}, {2, 21}, {3, 17}, {4, 17}, {5, 40}, {6, 22}, {7, 21}, {8, 23}, {9, 17}, {10, 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_TRUE(playerListFill(c.list, gWorkbenchTeam));
        EXPECT_EQ(kit::lvRowHint(P.name(), control(c.list)), c.hint);
        EXPECT_GT(rows(c.list), 0);
    }
}

TEST_F(PlayerReportsTeamLists, ThePeriodChoiceLeavesTheListsWithoutAPeriod)
{
    open();
    std::vector<std::vector<std::vector<std::string>>> before;
    for (int n : {6, 7, 8, 10})
        before.push_back(allRows(n));
    ASSERT_TRUE(kit::test::chooseItem(kStatisticalReports, StatisticalReportsControl::Period, 0));
    kit::test::waitIdle();
    ASSERT_EQ(gStatsScope, 0);
    expectEngineList(5, 0);
    expectEngineList(9, 0);
    size_t i = 0;
    for (int n : {6, 7, 8, 10})
        EXPECT_EQ(allRows(n), before[i++]) << n;
    // the tabs of the lists without a period hide the period selector
    for (int tab : {6, 7, 8, 10}) {
        ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, tab - 1));
        EXPECT_FALSE(kStatisticalReports.visible(StatisticalReportsControl::Period)) << tab;
    }
    for (int tab : {5, 9}) {
        ASSERT_TRUE(kit::test::chooseItem(P, C::Tabs, tab - 1));
        EXPECT_TRUE(kStatisticalReports.visible(StatisticalReportsControl::Period)) << tab;
    }
}

TEST_F(PlayerReportsTeamLists, SortsOfTheImpactAndPitchersHittingListsOnlyAndLinksByTheKeptSlot)
{
    // a batter and a pitcher of one name
    const std::string name = "Sam Tolliver";
    gLeague.gBatterName.set(kMine, 5, name);
    gLeague.gPitcherName.set(kMine, 5, name);
    open();
    const auto column = [](int n, int c) {
        std::vector<double> out;
        for (int r = 0; r < rows(n); ++r)
            if (const std::string v = trimBlanks(shownRow(n, r)[static_cast<size_t>(c)]); v != "-")
                out.push_back(std::stod(v));
        return out;
    };
    kit::test::sendEvent(P.name(), control(10), kit::EvChange, 6); // +/- RUNS: most negative first
    const std::vector<double> runs = column(10, 6);
    ASSERT_GT(runs.size(), 5u);
    EXPECT_TRUE(std::is_sorted(runs.begin(), runs.end()));
    EXPECT_LT(runs.front(), 0);
    kit::test::sendEvent(P.name(), control(10), kit::EvChange, 3); // GS: most starts first
    const std::vector<double> starts = column(10, 3);
    EXPECT_TRUE(std::is_sorted(starts.rbegin(), starts.rend()));
    kit::test::sendEvent(P.name(), control(9), kit::EvChange, 3); // AB: descending
    const std::vector<double> atBats = column(9, 3);
    EXPECT_TRUE(std::is_sorted(atBats.rbegin(), atBats.rend()));
    // the lists 5 to 8 keep their order on a title click
    for (int n = 5; n <= 8; ++n) {
        const std::vector<std::vector<std::string>> before = allRows(n);
        kit::test::sendEvent(P.name(), control(n), kit::EvChange, 4);
        EXPECT_EQ(allRows(n), before) << n;
    }
    // after the sort, the batter's row opens the batter and the pitcher's the pitcher
    const int batterRow = rowNamed(10, " " + name, kBatterSlot), pitcherRow = rowNamed(10, " " + name, kPitcherSlot);
    ASSERT_GE(batterRow, 0);
    ASSERT_GE(pitcherRow, 0);
    clickLink(10, batterRow);
    clickLink(10, pitcherRow);
    EXPECT_EQ(opened_, (std::vector<std::string>{workbenchPlayerKey(1, kMine, kBatterSlot, 5),
                                                 workbenchPlayerKey(1, kMine, kPitcherSlot, 5)}));
    // the defense list's rows of the pitcher and the batter open each his own
    opened_.clear();
    clickLink(5, rowNamed(5, " " + name, kPitcherSlot));
    clickLink(5, rowNamed(5, " " + name, kBatterSlot));
    EXPECT_EQ(opened_, (std::vector<std::string>{workbenchPlayerKey(1, kMine, kPitcherSlot, 5),
                                                 workbenchPlayerKey(1, kMine, kBatterSlot, 5)}));
    // the staff and team rows of the month lists open nothing; a player row his player
    opened_.clear();
    clickLink(6, rows(6) - 1);
    clickLink(6, rows(6) - 2);
    clickLink(7, rows(7) - 1);
    EXPECT_TRUE(opened_.empty());
    clickLink(7, rowNamed(7, " " + name, kPitcherSlot));
    EXPECT_EQ(opened_, std::vector<std::string>{workbenchPlayerKey(1, kMine, kPitcherSlot, 5)});
    // the position list opens nobody
    opened_.clear();
    clickLink(8, 2);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}
