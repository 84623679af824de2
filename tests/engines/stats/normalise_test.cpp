#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engines/stats/normalise.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/programarrays.h"
#include "refdb_fixture.h"

namespace {

constexpr int kYear = 1871, kLeague = 0;

// A batter's season: 500 AB, 560 PA, 100 singles, 25 doubles, 4 triples,
// 21 home runs (150 hits, 246 total bases), 50 walks, 80 strikeouts, 5 HP,
// 5 SF; half his at-bats at home. As the card writes them: AVG .300, OBA
// .366, SLA .492. A pitcher's figures: ERA 3.60, 40 hits of 30 singles, 5
// doubles, 1 triple, 4 home runs over 160 at-bats against.
std::vector<int32_t> season()
{
    std::vector<int32_t> raw(playerdb::kDb2Stats + 1, 0);
    const std::map<int, int32_t> v = {
        {1, kLeague}, {2, kYear}, {19, 560}, {20, 500}, {22, 150}, {23, 246}, {24, 100}, {25, 25},
        {26, 4},      {27, 21},   {35, 5},   {36, 5},   {37, 50},  {39, 80},  {57, 300}, {58, 366},
        {59, 492},    {65, 250},  {74, 250}, {319, 360}, {340, 40}, {341, 30}, {342, 5}, {343, 1},
        {344, 4},     {348, 160}, {352, 12}, {354, 30}, {366, 250}, {385, 80}, {395, 80},
    };
    for (const auto& [k, x] : v)
        raw[static_cast<size_t>(k)] = x;
    return raw;
}

// The fixed-text record with a park-factor text (HR factor first).
std::string db1Record(int hr)
{
    std::string rec(playerdb::kDb1RecLen, ' ');
    const std::string park =
        "Park|" + std::to_string(hr) + ":HR|100:AV|100:1B|100:2B|100:3B|100:BB|100:SO";
    rec.replace(static_cast<size_t>(playerdb::kDb1Fields[27].offset), park.size(), park);
    return rec;
}

// League totals at exactly the reference rates (ERA 4.00), or with twice
// the reference home runs.
std::string leagueTotals(int homeRuns)
{
    std::map<int64_t, int32_t> v;
    const std::map<int, int32_t> t = {{20, 100000}, {24, 17000}, {25, 4500}, {26, 700},    {27, homeRuns},
                                      {19, 110000}, {37, 9350},  {39, 18700}, {346, 4000}, {337, 90000}};
    for (const auto& [stat, x] : t)
        v[playerdb::db3Record(kYear, kLeague, stat)] = x;
    return hlxtest::valueRecords(v, playerdb::kDb2Stats * playerdb::kHistLeagues, 0);
}

class Normalisation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hlxtest::openValueFile(dir_, gDb3File, "db3_struct.db", leagueTotals(2500)));
        gPlayerCardRows.dim(ArrayBounds{0, 30}, ArrayBounds{1, 579});
        normCacheReset(3);
    }
    void TearDown() override { gDb3File.close(); }

    std::string cell(int field) { return gPlayerCardRows.get(0, field); }
    void writeCard()
    {
        const std::map<int, const char*> card = {{22, "150"}, {23, "246"}, {24, "100"}, {25, "25"}, {26, "4"},
                                                 {27, "21"},  {37, "50"},  {39, "80"},  {57, ".300"}, {58, ".366"},
                                                 {59, ".492"}, {319, "3.60"}, {340, "40"}, {366, ".250"}};
        for (const auto& [f, t] : card)
            gPlayerCardRows.set(0, f, t);
    }

    hlxtest::TempDir dir_;
};

TEST_F(Normalisation, NeutralParkLeavesTheCardAndAHomeRunFactorLowersHomeRuns)
{
    writeCard();
    ASSERT_EQ(normCacheLoad(1, 4711, season(), db1Record(100)), 1);
    normRatesFill(1, 0, false);
    const std::map<int, const char*> same = {{22, "150"}, {23, "246"}, {24, "100"}, {25, "25"}, {26, "4"},
                                             {27, "21"},  {57, ".300"}, {58, ".366"}, {59, ".492"}, {319, "3.60"},
                                             {340, "40"}, {366, ".250"}};
    for (const auto& [f, t] : same)
        EXPECT_EQ(cell(f), t) << "field " << f;
    EXPECT_EQ(cell(524), ".192");
    // league rates equal to the reference rates: the league step changes nothing
    normRatesFill(1, 0, true);
    for (const auto& [f, t] : same)
        EXPECT_EQ(cell(f), t) << "field " << f << " with the league step";

    // HR factor 110 over half his games: 21 / (0.5 x 1.1 + 0.5) = 20
    ASSERT_EQ(normCacheLoad(2, 4711, season(), db1Record(110)), 1);
    normRatesFill(2, 0, false);
    EXPECT_EQ(cell(27), "20");
    EXPECT_EQ(cell(22), "149");
    EXPECT_EQ(cell(344), "4"); // 3.81 home runs allowed
    EXPECT_EQ(cell(319), "3.51"); // the run factor is the mean of the AVG and HR factors: 3.60 / 1.025
}

TEST_F(Normalisation, LeagueStepScalesByTheReferenceRateAndMarksUnreadableTotals)
{
    ASSERT_TRUE(hlxtest::openValueFile(dir_, gDb3File, "db3_struct.db", leagueTotals(5000)));
    ASSERT_EQ(normCacheLoad(1, 4711, season(), db1Record(100)), 1);
    normRatesFill(1, 0, true);
    EXPECT_EQ(cell(27), "10"); // 21 x 0.025 / 0.05 = 10.5, to the even 10
    EXPECT_EQ(cell(24), "100");

    gDb3File.close(); // every league total unreadable
    std::vector<int32_t> other = season();
    other[27] = 22;
    ASSERT_EQ(normCacheLoad(2, 4711, other, db1Record(100)), 1);
    normRatesFill(2, 0, true);
    for (int f : {22, 23, 24, 25, 26, 27, 37, 39, 57, 58, 59, 524, 319, 340, 341, 352, 354, 366})
        EXPECT_EQ(cell(f), "-") << "field " << f;
    normRatesFill(2, 0, false); // the park step alone needs no league
    EXPECT_EQ(cell(27), "22");
    EXPECT_EQ(cell(58), ".368"); // (151 + 50 + 5) / 560
}

TEST_F(Normalisation, SameSeasonKeyAndStatisticsKeepTheSlot)
{
    ASSERT_EQ(normCacheLoad(1, 4711, season(), db1Record(100)), 1);
    gDb3File.close(); // a second load that read the league again would find nothing
    EXPECT_EQ(normCacheLoad(1, 4711, season(), db1Record(100)), 2);
    normRatesFill(1, 0, true);
    EXPECT_EQ(cell(27), "21");
    EXPECT_EQ(normCacheLoad(1, 4712, season(), db1Record(100)), 1); // another season id
    EXPECT_EQ(normCacheLoad(1, 4712, season(), db1Record(105)), 1); // another park text
    EXPECT_EQ(normCacheLoad(0, 4712, season(), db1Record(105)), 0); // outside the cache
    EXPECT_EQ(normCacheLoad(4, 4712, season(), db1Record(105)), 0);

    gPlayerCardRows.set(0, 27, "x");
    normRatesFill(3, 0, true); // an empty slot writes nothing
    normRatesFill(9, 0, true);
    EXPECT_EQ(cell(27), "x");
}

} // namespace
