// The workbench's simulated statistics rows over small scripted databases
// in a temp folder: the three group lists (playing-time filters, one row a
// name, the "~" and zero cells, the position blocks, the hidden HSV/S keys,
// the selected row), the track bar's mapping and the batting drill-down
// (bases, overrides, estimates, split cells, comparison rows, totals text).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engines/stats/comparisons.h"
#include "engines/stats/sim_lists.h"
#include "frame/globals.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "platform/strings.h"
#include "simdata_fixture.h"

namespace {

using hlxtest::entry;
using hlxtest::kPlayers;
using SimData = hlxtest::SimData;

// ---- the group lists --------------------------------------------------------------

TEST_F(SimData, GroupListsFilterNameOnceAndSelectTheWorkbenchPlayer)
{
    // 1: 30 plate appearances; 2: 31; 3: the same name as 2 in other case; 4: 31 (the key's player)
    for (int p : {1, 2, 3, 4}) {
        bat(p, 0, 20), bat(p, 7, 5), bat(p, 13, 2), bat(p, 33, 2), bat(p, 15, p == 1 ? 1 : 2);
    }
    pit1(5, 0, 91);
    pit1(6, 0, 92);
    open();
    const std::vector<std::string> group = {
        entry(1, 1, 5, 6, "Able", "Art"),   "",
        entry(2, 2, 5, 6, "Baker", "Bo"),   entry(3, 3, 5, 6, "BAKER", "bo"),
        entry(4, 4, 5, 6, "Cole", "Cy"),    entry(5, 5, 5, 1, "Dunn", "Dee"),
        entry(6, 6, 5, 1, "Eads", "Ed"),    entry(99999, 7, 5, 6, "Far", "Fred"),
    };
    struct Case {
        const char* what;
        SimList list;
        int last;
        std::string key;
        std::vector<std::string> names;
        int selected;
    };
    const Case cases[] = {
        {"nobody above 30", SimList::Batting, 1, entry(1, 1, 5, 6, "Able", "Art"), {}, -1},
        {"one of a name", SimList::Batting, 7, entry(4, 4, 5, 6, "Cole", "Cy"), {"Baker, Bo", "Cole, Cy"}, 1},
        {"defence alike", SimList::Defense, 7, entry(2, 2, 5, 6, "Baker", "Bo"), {"Baker, Bo", "Cole, Cy"}, 0},
        {"92 outs, not 91", SimList::Pitching, 7, entry(6, 6, 5, 1, "Eads", "Ed"), {"Eads, Ed"}, 0},
        {"no argument", SimList::Batting, -1, "", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SimListRows r = simListRows(c.list, group, c.last, c.key);
        std::vector<std::string> names;
        for (const auto& row : r.rows)
            names.push_back(row[1]);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(r.selected, c.selected);
        for (size_t i = 0; i < r.rows.size(); ++i) {
            EXPECT_EQ(r.rows[i].size(), simListColumns(c.list).size());
            EXPECT_EQ(trimBlanks(r.rows[i][0]), std::to_string(i + 1));
        }
    }
    const SimListRows pitchers = simListRows(SimList::Pitching, group, 7, "");
    ASSERT_EQ(pitchers.rows.size(), 1u);
    EXPECT_EQ(pitchers.rows[0][3], "31"); // IP 31, no leading zeros
    EXPECT_EQ(pitchers.rows[0][2], "R"); // throws of the season
}

TEST_F(SimData, BattingCellsOfZeroAndMissingDenominators)
{
    // no pinch at-bats, no home runs, no walks over no strike-outs; grounders without fly balls
    bat(1, 0, 100), bat(1, 1, 30), bat(1, 3, 10), bat(1, 7, 0), bat(1, 8, 0), bat(1, 17, 12), bat(1, 101, 45);
    open();
    const SimListRows r = simListRows(SimList::Batting, {entry(1, 1, 5, 6, "Able", "Art")}, 0, "");
    ASSERT_EQ(r.rows.size(), 1u);
    const auto& c = r.rows[0];
    struct Case {
        int column;
        const char* text;
    };
    const Case cases[] = {{4, ".300"}, {9, ".000"}, {14, "-"},   {15, "~"},   {16, "~"},
                          {17, "~"},   {18, "3.00"}, {11, ".450"}, {12, ".150"}, {2, "L"}};
    for (const Case& k : cases)
        EXPECT_EQ(trimBlanks(c[static_cast<size_t>(k.column)]), k.text) << simListColumns(SimList::Batting)[k.column].header;
    // "~" sorts after every number ascending
    EXPECT_GT(std::string("~"), c[18]);
}

TEST_F(SimData, DefensiveBlocksAndTheirHiddenSortKeys)
{
    // player 1: 27 outs at first base (no block), 54 at second with -2 hits saved;
    // player 2: 54 outs at second with 0 hits saved
    for (int p : {1, 2})
        bat(p, 0, 40);
    bat(1, 94, 27), bat(1, 95, 54), bat(1, 118, -2), bat(1, 59, 10), bat(1, 60, 10);
    bat(2, 95, 54);
    open();
    const SimListRows r =
        simListRows(SimList::Defense, {entry(1, 1, 5, 6, "Able", "Art"), entry(2, 2, 5, 6, "Baker", "Bo")}, 1, "");
    ASSERT_EQ(r.rows.size(), 2u);
    for (int col = 10; col <= 12; ++col)
        EXPECT_EQ(r.rows[0][static_cast<size_t>(col)], "") << col;
    EXPECT_EQ(r.rows[0][14], "54");
    EXPECT_EQ(trimBlanks(r.rows[0][15]), "-162.0");
    EXPECT_EQ(trimBlanks(r.rows[1][15]), "0.0");
    EXPECT_EQ(r.rows[0][34], ""); // no first-base block, no key
    // the key of a negative value orders below that of zero; HSV/S sorts on its key
    EXPECT_LT(r.rows[0][35], r.rows[1][35]);
    EXPECT_EQ(simListColumns(SimList::Defense)[15].sortOn, 35);
    EXPECT_EQ(r.rows[0][33], "Able, Art");
}

TEST(SimTrackBar, OneMappingBothWays)
{
    struct Case {
        int position, threshold;
        const char* tip;
    };
    const Case cases[] = {{0, 0, "Default"}, {1, 50, " 50 PA"}, {3, 100, " 100 PA"}, {28, 725, " 725 PA"}};
    for (const Case& c : cases) {
        EXPECT_EQ(drillThresholdOfPosition(c.position), c.threshold);
        EXPECT_EQ(drillPositionOfThreshold(c.threshold, 28), c.position);
        EXPECT_EQ(drillThresholdTip(c.threshold, " PA"), c.tip);
    }
    EXPECT_EQ(drillPositionOfThreshold(24, 28), 0);
    EXPECT_EQ(drillPositionOfThreshold(625, 28), 24);
    EXPECT_EQ(drillPositionOfThreshold(625, 14), 14); // held to the bar
}

// ---- the batting drill-down ---------------------------------------------------------

class BatDrillData : public SimData {
protected:
    // player 1, a first baseman (pool 7) of era 5 with two seasons in his pool
    // (600 and 500 plate appearances, season count 2) and one in another pool
    void batter(int firstLeague = 1)
    {
        bat(1, 0, 500), bat(1, 1, 150), bat(1, 7, 50), bat(1, 13, 5), bat(1, 4, 30), bat(1, 101, 220);
        bat(1, 17, 40), bat(1, 18, 20);
        bat(1, 226, 400), bat(1, 216, 0); // at-bats in the 1B pool block, none as a catcher
        for (int k = 20; k <= 28; ++k)
            bat(1, k, k == 20 ? 50 : 25);
        season(1, {{1, firstLeague}, {19, 600}, {508, 7}, {507, 5}, {506, 1}, {510, 2}});
        season(2, {{1, 1}, {19, 500}, {508, 7}, {507, 5}, {506, 1}, {510, 2}});
        season(3, {{1, 1}, {19, 300}, {508, 11}, {507, 5}, {506, 1}, {510, 1}});
        seasonsOf(1, {1, 2, 3});
        rank(1, 7, "12");
        gCmpBat.set(5, 7, 226, 1000), gCmpBat.set(5, 7, 227, 300), gCmpBat.set(5, 7, 231, 100);
        gCmpBatPool.set(7, 226, 5000), gCmpBatPool.set(7, 227, 1400), gCmpBatPool.set(7, 231, 500);
        gCmpBatAll.set(0, 90000), gCmpBatAll.set(1, 24000), gCmpBatAll.set(7, 9000);
    }
    static BatDrillScope scope(int split, int minPa = 0, int pool = 7, bool custom = false)
    {
        return {entry(1, 1, 5, pool, "Able", "Art"), split, minPa, custom};
    }
};

TEST_F(BatDrillData, BasesOfTheSplitsAndTheirOverrides)
{
    batter();
    open();
    const BatDrill total = batDrill(scope(0));
    ASSERT_TRUE(total.recorded);
    EXPECT_EQ(total.idStructureError, 0);
    ASSERT_EQ(total.rows.size(), 4u);
    for (const auto& row : total.rows)
        EXPECT_EQ(trimBlanks(row[1]), "550");
    EXPECT_EQ(total.rows[0][0], " Able, A.");
    EXPECT_EQ(total.rows[1][0], " Same Era, Same Pool");
    EXPECT_EQ(total.rows[2][0], " All Eras, Same Pool");
    EXPECT_EQ(total.rows[3][0], " All Batting Pools");
    EXPECT_EQ(total.minPaAfter, 0);
    // seasons without split fields: LEFT from 0.33 of each season's plate
    // appearances (199 and 166), the halves of the season, PINCH held at 25 a season
    EXPECT_EQ(total.bases[3], 183);
    EXPECT_EQ(total.bases[8], 275);
    EXPECT_EQ(total.bases[7], 25);

    const BatDrill chosen = batDrill(scope(0, 100));
    for (const auto& row : chosen.rows)
        EXPECT_EQ(trimBlanks(row[1]), "100");
    EXPECT_EQ(chosen.minPaAfter, 0);
    EXPECT_EQ(chosen.thresholdDuringFill, 100);
}

TEST_F(BatDrillData, SingleSeasonEstimates)
{
    bat(1, 0, 80);
    season(1, {{1, 1}, {19, 100}, {508, 7}, {507, 5}, {506, 1}, {510, 1}});
    season(2, {{1, 1}, {19, 101}, {508, 8}, {507, 5}, {506, 2}, {510, 1}});
    seasonsOf(1, {1});
    seasonsOf(2, {2});
    bat(2, 0, 80);
    open();
    const BatDrill hundred = batDrill(scope(3));
    EXPECT_EQ(hundred.bases[3], 34); // LEFT
    EXPECT_EQ(hundred.bases[4], 68); // RIGHT
    const BatDrill hundredOne = batDrill({entry(2, 2, 5, 8, "Baker", "Bo"), 5, 0, false});
    EXPECT_EQ(hundredOne.bases[5], 50); // EMPTY
    EXPECT_EQ(hundredOne.bases[7], 25); // PINCH
}

TEST_F(BatDrillData, NegroLeagueDebutTakesTheBaseOf625)
{
    batter(7);
    open();
    const BatDrill d = batDrill(scope(2, 75));
    ASSERT_EQ(d.rows.size(), 3u);
    for (int b : d.bases)
        EXPECT_EQ(b, 625);
    for (const auto& row : d.rows)
        EXPECT_EQ(trimBlanks(row[1]), "625");
    EXPECT_EQ(d.thresholdDuringFill, 625);
    EXPECT_EQ(d.minPaAfter, 75); // the earlier value back
}

TEST_F(BatDrillData, SplitCellsAndComparisonRows)
{
    batter();
    open();
    struct Case {
        const char* what;
        BatDrillScope scope;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"a split", scope(3), {" Able, A.", " Same Era, Same Pool", " All Eras, Same Pool"}},
        {"custom league", scope(0, 0, 7, true), {" Able, A."}},
        {"pool 13: no sums", scope(0, 0, 13), {" Able, A."}},
        {"pool 5: no pool block", scope(0, 0, 5), {" Able, A."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BatDrill d = batDrill(c.scope);
        std::vector<std::string> labels;
        for (const auto& row : d.rows) {
            labels.push_back(row[0]);
            EXPECT_EQ(row.size(), 22u);
        }
        EXPECT_EQ(labels, c.labels);
    }
    const BatDrill left = batDrill(scope(3));
    for (int col : {7, 13, 16, 17, 18, 19, 20})
        EXPECT_EQ(left.rows[0][static_cast<size_t>(col)], "-") << col;
    EXPECT_EQ(left.rows[0][21], "2.00"); // G/F of the whole record
}

TEST_F(BatDrillData, SeasonsOutsideTheEraSumsGiveNoSameEraRow)
{
    batter();
    season(1, {{1, 1}, {19, 600}, {508, 7}, {507, 0}, {506, 1}, {510, 2}});
    season(2, {{1, 1}, {19, 500}, {508, 7}, {507, 0}, {506, 1}, {510, 2}});
    open();
    const BatDrill d = batDrill(scope(0));
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[1][0], " All Eras, Same Pool");
}

TEST_F(BatDrillData, TotalsTextSharesAndEmptyCases)
{
    batter();
    bat(2, 0, 0);
    seasonsOf(3, {});
    bat(3, 0, 10);
    open();
    const BatDrill d = batDrill(scope(0));
    const std::vector<std::string> lines = splitText(d.totals, "\r\n");
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[0], "SIM TOTALS: ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "555: Plate Apps");
    EXPECT_EQ(lines[3], "500: AB (TOT)");
    EXPECT_EQ(lines[4], "400: AB (1B POOL, 12 /   350)");
    EXPECT_EQ(lines[5], "150: Hits");
    EXPECT_EQ(lines.back(), "0.091: BB/(AB+BB)");
    EXPECT_EQ(d.shares[0], "20.0%");
    EXPECT_EQ(d.shares[1], "10.0%");

    struct Case {
        const char* what;
        int player;
        bool recorded;
    };
    const Case empties[] = {{"no seasons at all", 3, true}, {"past the files", kPlayers + 1, false},
                            {"not a sim id", 0, false}};
    for (const Case& c : empties) {
        SCOPED_TRACE(c.what);
        const BatDrill e = batDrill({entry(c.player, 1, 5, 7, "Cole", "Cy"), 0, 0, false});
        EXPECT_EQ(e.recorded, c.recorded);
        EXPECT_TRUE(e.rows.empty());
        EXPECT_EQ(e.totals, "");
        for (const std::string& s : e.shares)
            EXPECT_EQ(s, "");
    }
}

TEST_F(BatDrillData, UnreadableSeasonListIsReportedAndCountsNoSeason)
{
    batter();
    open();
    std::filesystem::remove(dir_ / "dat/id_structure.db");
    const BatDrill d = batDrill(scope(0));
    EXPECT_EQ(d.idStructureError, 53);
    EXPECT_EQ(drillIdStructureErrorText(d.idStructureError), "Err= 53 reading id_structure() in ListView12().");
    EXPECT_TRUE(d.rows.empty());
    EXPECT_EQ(d.shares[0], "20.0%"); // what needs no season is still there
}

TEST_F(BatDrillData, UnrankedPoolAndPitcherTotals)
{
    batter();
    rank(1, 7, "0");
    // player 2: a pitcher at the plate only
    pit1(2, 0, 300), pit1(2, 16, 40), pit1(2, 17, 8), pit1(2, 22, 2);
    season(4, {{1, 1}, {19, 20}, {508, 1}, {507, 5}, {506, 2}, {510, 1}});
    seasonsOf(2, {4});
    open();
    const BatDrill d = batDrill(scope(0));
    EXPECT_NE(d.totals.find("400: AB (1B POOL, Unranked)"), std::string::npos);
    EXPECT_EQ(d.totals.find("C POOL"), std::string::npos); // no at-bats as a catcher
    const BatDrill p = batDrill({entry(2, 4, 5, 1, "Baker", "Bo"), 0, 0, false});
    ASSERT_EQ(p.rows.size(), 4u);
    EXPECT_EQ(trimBlanks(p.rows[0][1]), "100"); // an SP's base below 25 plate appearances
    EXPECT_EQ(p.rows[3][0], " All Pitchers At Plate");
    EXPECT_EQ(p.totals.rfind("SIM TOTALS:\r\n\r\n42: Plate App\r\n", 0), 0u) << p.totals.substr(0, 40);
    EXPECT_TRUE(p.hasPitching);
}

} // namespace

// The counts of the SIM TOTALS texts and of the sim lists read as numbers,
// not as masks: no leading zeros, thousands separated.
TEST(SimTotals, CountsReadWithoutLeadingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {207, "207"}, {13, "13"}, {0, "0"}, {1234, "1,234"}, {1234567, "1,234,567"},
        {620.0 / 3, "207"}, {-5, "-5"}, {999.5, "1,000"}, {998.5, "998"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(simTotalText(value), text) << value;
}
