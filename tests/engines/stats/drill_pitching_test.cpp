// The pitching drill-down of the workbench over small scripted databases in a
// temp folder: the reference innings of a pitcher's seasons (his pool, other
// pools, the split pairs and their estimates, relief innings, rounding sums,
// the career override, an unrecorded season count), the SIM TOTALS text and
// the list's rows (splits, comparison groups, overrides, empty divisors, a
// failure in the comparison rows).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engines/stats/comparisons.h"
#include "engines/stats/drill_pitching.h"
#include "engines/stats/sim_lists.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "simdata_fixture.h"

namespace {

using hlxtest::entry;
using R15 = std::array<int, kPitchDrillSplits>;

// Season fields of a pitching season: innings (tenths), pool, era, sim id,
// season count, league; everything else not recorded.
std::map<int, int32_t> pitching(int tenths, int pool, int era, int simId, int count, int league = 1)
{
    return {{337, tenths}, {508, pool}, {507, era}, {506, simId}, {510, count}, {1, league}};
}

std::map<int, int32_t> with(std::map<int, int32_t> fields, std::map<int, int32_t> more)
{
    for (auto [k, v] : more)
        fields[k] = v;
    return fields;
}

class PitchDrillData : public hlxtest::SimData {
protected:
    void SetUp() override
    {
        SimData::SetUp();
        gPoolCode.dim(13);
        const char* const codes[] = {"", "SP", "SSP", "RP", "OEP", "PSC", "C"};
        for (int i = 0; i <= 6; ++i)
            gPoolCode.set(i, codes[i]);
    }
    // Player 1, a starter of the SP pool: 200 innings (600 outs), two seasons
    // of his pool (200 and 180 innings, count 2, era 6) and one in the RP pool.
    void starter()
    {
        pit1(1, 0, 600), pit1(1, 1, 200), pit1(1, 3, 80), pit1(1, 4, 50), pit1(1, 5, 150), pit1(1, 6, 20);
        pit1(1, 7, 5), pit1(1, 10, 6), pit1(1, 11, 30), pit1(1, 15, 20);
        pit1(1, 25, 15), pit1(1, 26, 10), pit1(1, 27, 30), pit1(1, 28, 30), pit1(1, 37, 8);
        pit1(1, 32, 9), pit1(1, 33, 4), pit1(1, 34, 0);
        pit1(1, 40, 400), pit1(1, 52, 400);
        // HOME block 40: 300 at-bats, 90 hits, 150 outs; LEFT block 64: 60 outs
        pit1(1, 41, 90), pit1(1, 48, 20), pit1(1, 49, 150), pit1(1, 65, 30), pit1(1, 73, 60), pit1(1, 72, 10);
        pit1(1, 169, 600), pit1(1, 121, 600);
        pit2(1, 11, 400), pit2(1, 12, 100), pit2(1, 13, 400), pit2(1, 14, 100);
        season(1, with(pitching(2000, 1, 6, 1, 2), {{339, 0}, {329, 4}}));
        season(2, with(pitching(1800, 1, 6, 1, 2), {{339, 105}}));
        season(3, pitching(500, 3, 4, 1, 1));
        seasonsOf(1, {1, 2, 3});
        rank(1, 1, "12");
        // the SP sums of era 6, of the pool and of all pitchers
        gCmpPitch.set(6, 1, 0, 6000), gCmpPitch.set(6, 1, 169, 3000), gCmpPitch.set(6, 1, 161, 1100);
        gCmpPitchPool.set(1, 0, 60000), gCmpPitchPool.set(1, 169, 30000), gCmpPitchPool.set(1, 161, 10000);
        gCmpPitchAll.set(0, 90000), gCmpPitchAll.set(1, 10000);
    }
    static PitchDrillScope scope(int split, int minIp = 0, int pool = 1, int era = 3, int player = 1)
    {
        return {entry(player, 1, era, pool, "Able", "Art"), split, minIp};
    }
    static std::vector<std::string> column(const PitchDrill& d, int col)
    {
        std::vector<std::string> out;
        for (const auto& row : d.rows)
            out.push_back(trimBlanks(row.at(static_cast<size_t>(col))));
        return out;
    }
};

// ---- the reference innings -----------------------------------------------------------

TEST_F(PitchDrillData, ReferenceInningsOfTheSeasons)
{
    starter();
    // 2: seasons only in the RP pool (100 and 150 innings)
    season(4, with(pitching(1000, 3, 4, 2, 2), {{385, 100}, {386, 43}, {339, 300}}));
    season(5, pitching(1500, 3, 4, 2, 2));
    seasonsOf(2, {4, 5});
    // 3: split pairs of one season (57 over 2.85 in single precision is above 20),
    // LEFT from the second pair, relief figure with stat 339 not recorded
    season(6, with(pitching(750, 1, 2, 3, 1),
                   {{395, 100}, {396, 43}, {405, -1}, {425, 60}, {426, 3}, {339, -1}, {329, 2}}));
    seasonsOf(3, {6});
    // 4: sums rounded as they grow, 2 + 0.5 keeps 2; 5: 3 + 0.5 gives 4
    season(7, pitching(20, 1, 2, 4, 1)), season(8, pitching(5, 1, 2, 4, 1));
    seasonsOf(4, {7, 8});
    season(9, pitching(30, 1, 2, 5, 1)), season(10, pitching(5, 1, 2, 5, 1));
    seasonsOf(5, {9, 10});
    // 6: the season count not recorded: the seasons counted divide (430 over 3)
    season(11, pitching(2000, 1, 6, 6, -1)), season(12, pitching(1800, 1, 6, 6, -1));
    season(13, pitching(500, 3, 6, 6, 1));
    seasonsOf(6, {11, 12, 13});
    // 7: no seasons
    open();
    struct Case {
        const char* what;
        int player, era;
        R15 innings;
        int rankId;
    };
    const Case cases[] = {
        {"his pool", 1, 6, {190, 95, 95, 77, 115, 95, 95, 190, 8, 95, 95, 190, 190, 190, 190}, 1},
        {"all in another pool", 2, 3, {125, 0, 0, 0, 0, 0, 0, 125, 0, 62, 62, 125, 125, 125, 125}, 0},
        {"pairs and estimates", 3, 2, {75, 37, 21, 21, 46, 38, 38, 75, 3, 37, 37, 75, 75, 75, 75}, 3},
        {"2 + 0.5 keeps 2", 4, 2, {2, 1, 1, 1, 2, 1, 1, 2, 0, 1, 1, 2, 2, 2, 2}, 4},
        {"3 + 0.5 gives 4", 5, 2, {4, 1, 1, 2, 2, 2, 2, 4, 0, 2, 2, 4, 4, 4, 4}, 5},
        {"season count not recorded", 6, 6, {143, 63, 63, 51, 76, 63, 63, 143, 0, 71, 71, 143, 143, 143, 143}, 6},
        {"no seasons", 7, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PitchReference r = pitchReferenceInnings(c.player, 1, 3, 0);
        EXPECT_EQ(r.innings, c.innings);
        EXPECT_EQ(r.era, c.era);
        EXPECT_EQ(r.rankId, c.rankId);
        EXPECT_EQ(r.threshold, 0);
        EXPECT_EQ(r.idStructureError, 0);
    }
}

TEST_F(PitchDrillData, OverridesAndTheCareerInningsOfANegroLeaguePitcher)
{
    starter();
    // 2: first season in league 7, 230 career innings; 3: the same without a season sim id
    season(4, pitching(1500, 1, 2, 2, 1, 7));
    seasonsOf(2, {4});
    career(2, 337, 2300);
    season(5, pitching(1500, 1, 2, 0, 1, 7));
    seasonsOf(3, {5});
    career(3, 337, 2300);
    open();
    struct Case {
        const char* what;
        int player, minIp, threshold, position;
    };
    // the thumb: where the owner let it go, or a career override's innings \ 25
    const Case cases[] = {
        {"the track bar's 100", 1, 100, 100, 3},
        {"Negro league: his career", 2, 0, 230, 9},
        {"Negro league over the track bar", 2, 100, 230, 9},
        {"no season sim id: no career", 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PitchReference r = pitchReferenceInnings(c.player, 1, 3, c.minIp);
        EXPECT_EQ(r.threshold, c.threshold);
        EXPECT_EQ(pitchThumbPosition(r, 14), c.position);
        if (c.threshold > 0) {
            for (int R : r.innings)
                EXPECT_EQ(R, c.threshold);
        } else {
            EXPECT_EQ(r.innings[0], 150); // his one season
        }
    }
    // a thumb let go at 3 stores 100 and is placed back at 3
    EXPECT_EQ(drillPositionOfThreshold(drillThresholdOfPosition(3), 14), 3);
}

TEST_F(PitchDrillData, UnreadableSeasonListIsReportedAndCountsNoSeason)
{
    starter();
    open();
    std::filesystem::remove(dir_ / "dat/id_structure.db");
    const PitchReference r = pitchReferenceInnings(1, 1, 3, 0);
    EXPECT_EQ(r.idStructureError, 53);
    EXPECT_EQ(pitchIdStructureErrorText(r.idStructureError), "Err= 53 reading id_structure() in ListView13().");
    EXPECT_EQ(r.innings, R15{});
    EXPECT_EQ(r.era, 3);
    EXPECT_EQ(pitchReferenceInnings(1, 1, 3, 50).innings[4], 50);
}

// ---- the SIM TOTALS text ----------------------------------------------------------------

TEST_F(PitchDrillData, TotalsTextOfAPureStarterAndOfRelievers)
{
    starter();
    // 2: innings in the SP and RP pools, as starter and reliever, ranked 0 and "n/a" there;
    // no hits, baserunners or at-bats
    pit1(2, 0, 90), pit1(2, 169, 30), pit1(2, 193, 60), pit1(2, 121, 30), pit1(2, 133, 60), pit1(2, 14, 3);
    rank(2, 1, "0");
    rank(2, 3, "n/a");
    open();
    const std::vector<std::string> lines = splitText(pitchSimTotalsText(1, 1), "\r\n");
    ASSERT_EQ(lines.size(), 42u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"SIM TOTALS:", "", "200: IP (TOT)", "200: IP (SP, 12 /   350)",
                                              "200: IP (STARTER)"}));
    struct Line {
        size_t at;
        const char* text;
    };
    const Line expected[] = {
        {5, "15: Wins"},          {12, "0: Games Relieved"}, {16, "200: Hits"},
        {18, "8: Home Runs (Home)"}, {19, "12: Home Runs (Road)"}, {37, ""},
        {38, "0.0: CAT/BR"},         {39, "0.100: HR/H"},             {40, "0.250: SO/(AB-H)"},
        {41, "0.059: BB/(AB+BB)"},
    };
    for (const Line& l : expected)
        EXPECT_EQ(lines[l.at], l.text) << l.at;
    EXPECT_EQ(lines.back(), "0.059: BB/(AB+BB)"); // no line break after the last

    const std::string reliever = pitchSimTotalsText(2, 2);
    for (const char* line : {"10: IP (SP, Unranked)\r\n", "20: IP (RP, Unranked)\r\n",
                             "10: IP (STARTER)\r\n", "20: IP (RELIEVER)\r\n", "\r\n-: CAT/BR\r\n-: HR/H\r\n"})
        EXPECT_NE(reliever.find(line), std::string::npos) << line;
    EXPECT_EQ(reliever.find("SSP"), std::string::npos);
}

// ---- the list's rows ----------------------------------------------------------------------

TEST_F(PitchDrillData, RowsOfTheSplitsAndTheirComparisonGroups)
{
    starter();
    open();
    struct Case {
        const char* what;
        PitchDrillScope scope;
        std::vector<std::string> labels;
        const char* innings;
    };
    const Case cases[] = {
        {"TOTAL", scope(0), {"Able, A.", "Same Era, Same Pool", "All Eras, Same Pool", "All Pitchers"}, "190"},
        {"HOME", scope(1), {"Able, A.", "Same Era, Same Pool", "All SP"}, "95"},
        {"RELIEVER", scope(8), {"Able, A.", "Same Era, Same Pool", "All SP"}, "8"},
        {"SSP POOL", scope(12), {"Able, A.", "Same Era, Same Pool", "All SSP"}, "190"},
        {"a batter as an SP", scope(0, 0, 7), {"Able, A.", "Same Era, Same Pool", "All Eras, Same Pool",
                                               "All Pitchers"}, "190"},
        {"the track bar's 100", scope(5, 100), {"Able, A.", "Same Era, Same Pool", "All SP"}, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PitchDrill d = pitchDrill(c.scope);
        EXPECT_TRUE(d.hasOuts);
        EXPECT_EQ(d.failure, 0);
        EXPECT_EQ(column(d, 0), c.labels);
        for (const auto& row : d.rows)
            EXPECT_EQ(row.size(), static_cast<size_t>(kPitchDrillColumns));
        for (const std::string& ip : column(d, 10))
            EXPECT_EQ(ip, c.innings);
        EXPECT_EQ(d.totals.substr(0, 11), "SIM TOTALS:");
    }
    // a batter's comparison rows are the SP pool's block 160: hits per 190 innings
    // of 1100 over 1000 and of 10000 over 10000 innings
    const PitchDrill batter = pitchDrill(scope(0, 0, 7));
    EXPECT_EQ(column(batter, 11), (std::vector<std::string>{"190", "209", "190", "63"}));
}

TEST_F(PitchDrillData, CellsOfTotalAndOfTheSplits)
{
    starter();
    open();
    const PitchDrill total = pitchDrill(scope(0));
    ASSERT_EQ(total.rows.size(), 4u);
    const auto& me = total.rows[0];
    struct Cell {
        int column;
        const char* text;
    };
    // 190 of his 200 innings: 15 wins -> 14 (14.25), 200 hits -> 190
    const Cell cells[] = {{1, "14"},    {2, "10"},   {11, "190"}, {15, "3.60"}, {16, ".250"},
                          {17, ".298"}, {26, "1.50"}, {20, "6"},   {25, "0"}};
    for (const Cell& c : cells)
        EXPECT_EQ(trimBlanks(me[static_cast<size_t>(c.column)]), c.text) << c.column;
    // sums without at-bats: no opponents' average
    EXPECT_EQ(total.rows[1][16], "-");
    EXPECT_EQ(total.rows[3][16], "-");

    struct SplitCase {
        const char* what;
        int split;
        std::vector<std::string> decisions; // W, L, SV
        const char* era;
    };
    const SplitCase splits[] = {
        {"HOME: the home stats", 1, {"17", "8", "0"}, "3.60"},
        {"ROAD: the totals less them", 2, {"-", "-", "-"}, "-"}, // no outs in the ROAD block
        {"LEFT: no decisions, no ERA", 3, {"-", "-", "-"}, "-"},
        {"STARTER", 7, {"-", "-", "-"}, ".00"},
    };
    for (const SplitCase& s : splits) {
        SCOPED_TRACE(s.what);
        const PitchDrill d = pitchDrill(scope(s.split));
        ASSERT_EQ(d.rows.size(), 3u);
        const auto& row = d.rows[0];
        EXPECT_EQ((std::vector<std::string>{trimBlanks(row[1]), trimBlanks(row[2]), trimBlanks(row[3])}),
                  s.decisions);
        EXPECT_EQ(trimBlanks(row[15]), s.era);
        for (int col : {4, 5, 6, 7, 8, 9, 20, 23, 24, 25})
            EXPECT_EQ(row[static_cast<size_t>(col)], "-") << col;
        EXPECT_EQ(row[26], "1.50"); // G/F of the whole record in every split
    }
}

TEST_F(PitchDrillData, RoadDecisionsAreTheTotalsLessTheHomeOnes)
{
    starter();
    pit1(1, 61, 150); // 50 innings on the road
    open();
    const PitchDrill road = pitchDrill(scope(2, 50));
    // per 50 of 50 innings: 15 - 9 wins, 10 - 4 losses, 0 - 0 saves
    EXPECT_EQ(trimBlanks(road.rows[0][1]), "6");
    EXPECT_EQ(trimBlanks(road.rows[0][2]), "6");
    EXPECT_EQ(trimBlanks(road.rows[0][3]), "0");
    EXPECT_EQ(trimBlanks(road.rows[0][15]), ".00"); // no earned runs on the road
}

TEST_F(PitchDrillData, SpPoolRowOfAReliever)
{
    starter();
    // player 2, an RP with outs in the SP POOL block: row 2 reads " All SP" from the RP sums of that block
    pit1(2, 0, 300), pit1(2, 169, 30), pit1(2, 161, 5);
    season(4, pitching(600, 3, 6, 2, 1));
    seasonsOf(2, {4});
    gCmpPitchPool.set(3, 169, 300), gCmpPitchPool.set(3, 161, 20);
    gCmpPitchPool.set(1, 169, 300), gCmpPitchPool.set(1, 161, 90);
    open();
    const PitchDrill d = pitchDrill(scope(11, 0, 3, 6, 2));
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[2][0], " All SP");
    // 60 innings: 5 hits over 10 innings -> 30; the RP sums, 20 over 100 -> 12
    EXPECT_EQ(column(d, 11), (std::vector<std::string>{"30", "-", "12"}));
}

TEST_F(PitchDrillData, NoInningsAndNoOuts)
{
    starter();
    pit1(2, 0, 0), pit1(2, 1, 10); // 2: a sim id without outs
    pit1(3, 0, 300), pit1(3, 1, 100), pit1(3, 3, 40), pit2(3, 11, 300), pit2(3, 12, 100); // 3: no seasons
    open();
    const PitchDrill zero = pitchDrill(scope(0, 0, 1, 3, 3));
    ASSERT_EQ(zero.rows.size(), 4u);
    for (int col : {1, 2, 3, 10, 11, 14, 19, 21})
        EXPECT_EQ(trimBlanks(zero.rows[0][static_cast<size_t>(col)]), "0") << col;
    EXPECT_EQ(trimBlanks(zero.rows[0][15]), "3.60"); // the rates as they are
    EXPECT_EQ(trimBlanks(zero.rows[0][16]), ".333");

    // an era outside the sums' 0..19: no same-era row, and no failure
    const PitchDrill eraPast = pitchDrill(scope(0, 0, 1, 25, 3));
    EXPECT_EQ(column(eraPast, 0), (std::vector<std::string>{"Able, A.", "All Eras, Same Pool", "All Pitchers"}));
    EXPECT_EQ(eraPast.failure, 0);

    struct Case {
        const char* what;
        int player;
    };
    for (const Case& c : {Case{"no outs", 2}, Case{"past the files", hlxtest::kPlayers + 1}, Case{"no sim id", 0}}) {
        SCOPED_TRACE(c.what);
        const PitchDrill d = pitchDrill(scope(0, 0, 1, 3, c.player));
        EXPECT_FALSE(d.hasOuts);
        EXPECT_TRUE(d.rows.empty());
        EXPECT_EQ(d.totals, "");
        EXPECT_EQ(d.failure, 0);
    }
}

TEST_F(PitchDrillData, FailureInTheComparisonRowsKeepsTheRowsBefore)
{
    starter();
    open();
    gCmpPitchPool.dim(12, 100); // the pool sums end before the pool blocks
    struct Case {
        const char* what;
        int split;
        size_t rows;
        bool inSplitComparisons;
    };
    const Case cases[] = {{"a split's comparison rows", 12, 2, true}, {"TOTAL's", 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PitchDrill d = pitchDrill(scope(c.split));
        EXPECT_EQ(d.failure, 9);
        EXPECT_EQ(d.failureInSplitComparisons, c.inSplitComparisons);
        EXPECT_EQ(d.rows.size(), c.rows);
        EXPECT_NE(d.totals, "");
    }
    // sums never loaded: the player alone, no failure
    gCmpPitchPool.erase();
    const PitchDrill alone = pitchDrill(scope(4));
    EXPECT_EQ(alone.rows.size(), 1u);
    EXPECT_EQ(alone.failure, 0);
}

} // namespace
