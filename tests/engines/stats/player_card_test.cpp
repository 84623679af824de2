// The workbench player's card: the formats of a season's fields, the gaps
// filled from the alternate split sources, and the season table over a
// copied small data folder with players of the test's own: the seasons
// included, the card season's mark, an empty key, and the adjust modes and
// their normalisation cache.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engines/stats/normalise.h"
#include "engines/stats/player_card.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/workbench_state.h"
#include "support/card_folder.h"

namespace {

std::vector<int32_t> statsOf(const std::map<int, int32_t>& values)
{
    std::vector<int32_t> raw(571, 0);
    for (const auto& [stat, v] : values)
        raw[size_t(stat)] = v;
    return raw;
}

TEST(PlayerCardFields, FormatsAndTheAlternateSources)
{
    // at-bats at home and away 260 each: the main left/right total 520
    const std::map<int, int32_t> sides = {{65, 260}, {74, 260}};
    auto with = [&sides](std::map<int, int32_t> v) {
        v.insert(sides.begin(), sides.end());
        return v;
    };
    struct Case {
        const char* what;
        std::map<int, int32_t> stats;
        int field;
        const char* shown;
    };
    const Case cases[] = {
        {"G/F of its own", {{53, 135}, {504, 120}}, 53, "1.35"},
        {"G/F from the default", {{53, 0}, {504, 120}}, 53, "1.20"},
        {"G/F without a default", {{53, 0}, {504, -1}}, 53, "-"},
        {"AVG stored 1000", {{57, 1000}}, 57, "1.000"},
        {"AVG stored 250", {{57, 250}}, 57, ".250"},
        {"AVG not recorded", {{57, -1}}, 57, "-"},
        {"AVG from hits over at-bats", {{57, 999}, {20, 400}, {22, 120}}, 57, ".300"},
        {"ERA", {{319, 345}}, 319, "3.45"},
        {"ERA below one", {{319, 45}}, 319, ".45"},
        {"ERAR 0", {{321, 0}}, 321, "-"},
        {"IP 0", {{337, 0}}, 337, "-"},
        {"IP in tenths", {{337, 2012}}, 337, "201.2"},
        {"a negative count", {{31, -5}}, 31, "-"},
        {"batters faced beyond 16 bits", {{347, 70000}}, 347, "70000"},
        {"alternate source of fewer at-bats", with({{83, -1}, {101, 212}, {110, 268}}), 83, "212*"},
        {"alternate source of as many", with({{83, -1}, {101, 212}, {110, 308}}), 83, "212"},
        {"alternate source of more", with({{83, -1}, {101, 212}, {110, 348}}), 83, "-"},
        {"no gap", with({{83, 150}, {101, 212}, {110, 268}}), 83, "150"},
        {"the alternate cell stays empty", with({{83, -1}, {101, 212}, {110, 268}}), 101, ""},
        {"alternate average", with({{90, -1}, {108, 287}, {101, 212}, {110, 268}}), 90, ".287*"},
        {"split slugging", {{395, 200}, {396, 50}, {397, 10}, {398, 2}, {399, 5}}, 403, ".395"},
        {"split slugging without at-bats", {{395, 0}, {396, 3}, {399, 1}}, 403, "-"},
        {"pitching left slugging from the alternate source",
         {{385, 100}, {395, 100}, {405, 0}, {425, 100}, {426, 30}, {427, 5}, {428, 1}, {429, 2}, {435, 50}},
         413, ".430*"},
        {"pitching left slugging of its own",
         {{385, 100}, {395, 100}, {405, 80}, {406, 20}, {425, 100}, {426, 30}, {435, 50}}, 413, ".250"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> f = playerCardSeasonFields(statsOf(c.stats), "NL ", "BOS");
        EXPECT_EQ(f[size_t(c.field)], c.shown) << c.what;
    }
    const std::vector<std::string> f = playerCardSeasonFields(statsOf({}), "NL ", "BOS");
    EXPECT_EQ(f[1], "NL ");
    EXPECT_EQ(f[3], "BOS");
}

// ---- the season table over the data folder -----------------------------------

constexpr int kPlayer = 291;      // five seasons, three of them SSP (pool 2)
constexpr int kFirstSeason = 1571;

hlxtest::CardSeasonText text() { return {}; }

std::map<int, int32_t> seasonStats(int year, int pool)
{
    // a batter's line whose rates agree with its counts: AB 400, H 120
    // (79 1B, 25 2B, 5 3B, 11 HR), BB 50
    return {{2, year},   {4, 27},   {20, 400}, {22, 120}, {23, 188}, {24, 79},  {25, 25},
            {26, 5},     {27, 11},  {37, 50},  {39, 60},  {57, 300}, {58, 378}, {59, 470},
            {524, 170},  {65, 200}, {74, 200}, {506, kPlayer}, {507, 3}, {508, pool}, {509, 5}, {511, 2}};
}

class PlayerCard : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        hlxtest::CardFolder::make();
        const int pools[] = {2, 6, 2, 2, 6};
        std::vector<int32_t> ids;
        for (int k = 0; k < 5; ++k) {
            hlxtest::CardFolder::season(kFirstSeason + k, text(), seasonStats(1950 + k, pools[k]));
            ids.push_back(kFirstSeason + k);
        }
        hlxtest::CardFolder::idRecord(kPlayer, ids);
        ASSERT_EQ(openReferenceDatabases(), 0);
        createProgramArrays();
    }
    static void TearDownTestSuite()
    {
        closeReferenceDatabases();
        hlxtest::CardFolder::remove();
    }
    static PlayerCardScope scope(const std::string& group = "R", int allSeasons = 1, const std::string& marks = "",
                                 const std::string& simDate = "41:2")
    {
        PlayerCardScope s;
        s.key = "1," + std::to_string(kPlayer) + ",001573,05,02," + group + ",Tester,Card," + marks;
        s.group = group;
        s.allSeasons = allSeasons;
        s.simDate = simDate;
        s.myTeam = 1;
        return s;
    }
    static std::vector<std::string> years()
    {
        std::vector<std::string> y;
        for (int r = 0; !gPlayerCardRows.value(r, 1).empty(); ++r)
            y.push_back(gPlayerCardRows.value(r, 2));
        return y;
    }
};

TEST_F(PlayerCard, SeasonsIncludedAndTheCardSeasonsMark)
{
    struct Case {
        const char* what;
        PlayerCardScope scope;
        std::vector<std::string> years;
        std::string header;
        std::vector<std::string> marks; // field 571 by row
    };
    const Case cases[] = {
        {"every season", scope(), {"1950", "1951", "1952", "1953", "1954"}, "Tester, Card:R:R:005:03",
         {"", "", "1573", "", ""}},
        {"qualifying seasons only", scope("R", 0), {"1950", "1952", "1953"}, "Tester, Card:R:R:005:03",
         {"", "1573", ""}},
        {"a career-mode slot", scope("R", 0, "C"), {"1950", "1952", "1953"}, "Tester, Card:R:R:005:03", {"", "", ""}},
        {"the draft pool", scope("RD", 0), {"1950", "1952", "1953"}, "Tester, Card:R:R:005:03", {"", "", ""}},
        {"waivers of another season", scope("W", 0, "", "41:9"), {"1950", "1952", "1953"}, "", {"1571", "1573", "1574"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(playerHistoryLoad(c.scope, 0), c.header);
        EXPECT_EQ(years(), c.years);
        for (size_t r = 0; r < c.marks.size(); ++r)
            EXPECT_EQ(gPlayerCardRows.value(int(r), 571), c.marks[r]) << r;
        EXPECT_EQ(gPlayerCardRows.value(int(c.years.size()), 1), "") << "the table ends after the last season";
        EXPECT_EQ(gPlayerCardRows.value(0, 578), "BOS1|BOS2|Fenway Fictional Grounds");
        EXPECT_EQ(gPlayerCardRows.value(0, 579).substr(0, 10), "1|100:|100");
        EXPECT_EQ(gWorkbenchSimId, kPlayer);
    }
}

TEST_F(PlayerCard, EmptyKeyLeavesTableAndCacheAlone)
{
    playerHistoryLoad(scope(), 2);
    const std::string first = gPlayerCardRows.value(0, 2);
    ASSERT_EQ(first, "1950");
    const int cachePlayer = gNormCachePlayer, cacheCount = gNormCacheCount;
    PlayerCardScope empty = scope();
    empty.key.clear();
    EXPECT_EQ(playerHistoryLoad(empty, 0), "");
    EXPECT_EQ(gPlayerCardRows.value(0, 2), first);
    EXPECT_EQ(gNormCachePlayer, cachePlayer);
    EXPECT_EQ(gNormCacheCount, cacheCount);
}

TEST_F(PlayerCard, AdjustModesAndTheirCache)
{
    // a neutral park (every factor 100): the park-adjusted batting equals the plain one
    playerHistoryLoad(scope(), 0);
    std::map<int, std::string> plain;
    const int batting[] = {22, 23, 24, 25, 26, 27, 37, 39, 57, 58, 59, 524};
    for (int field : batting)
        plain[field] = gPlayerCardRows.value(0, field);
    playerHistoryLoad(scope(), 1);
    for (int field : batting)
        EXPECT_EQ(gPlayerCardRows.value(0, field), plain[field]) << field;

    // mode 2 twice keeps the slots of the first call; mode 0 in between empties them
    struct Case {
        const char* what;
        std::vector<int> between;
        bool kept;
    };
    const Case cases[] = {{"mode 2 twice", {}, true}, {"mode 0 between", {0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playerHistoryLoad(scope(), 2);
        ASSERT_EQ(gNormCacheCount, 5);
        ASSERT_TRUE(gNormCache[1].valid);
        EXPECT_EQ(gNormCachePlayer, kPlayer);
        gNormCache[1].homeShareBat = 0.123; // a slot's mark: kept only when nothing is read again
        for (int mode : c.between)
            playerHistoryLoad(scope(), mode);
        playerHistoryLoad(scope(), 2);
        EXPECT_EQ(gNormCache[1].homeShareBat == 0.123, c.kept);
    }
}

} // namespace
