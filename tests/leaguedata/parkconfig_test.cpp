// The park configuration file: the record as the data tools write it, the
// whole-file scan and the shown values; the league's ball-park statistics.
#include <gtest/gtest.h>

#include <string>

#include "frame/globals.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/parkstats.h"
#include "datagen/lib/refdb_writers.h"
#include "support/tempdir.h"

namespace {

datagen::ParkConfig sampleConfig(int16_t year, const std::string& picture)
{
    datagen::ParkConfig p;
    p.leagueIndex = 1;
    p.leagueCode = "AL"; // two letters and a blank
    p.cityIndex = 30;
    p.parkCode = "NYC14";
    p.parkName = "Polo Grounds";
    p.year = year;
    p.capacity = 0; // no value
    p.surface = 'A';
    p.fairTerritory = "104.5";
    p.cover = 'D';
    for (int i = 0; i < 11; ++i)
        p.distances[i] = static_cast<int16_t>(250 + 10 * i);
    p.backstop = 65;
    p.foulTerritory = "L";
    for (int i = 0; i < 5; ++i)
        p.fenceHeights[i] = static_cast<int16_t>(8 + i);
    p.faces = "NNW";
    p.games = 154;
    p.runFactor = 0; // no value
    for (int s = 0; s < 7; ++s)
        for (int side = 0; side < 3; ++side)
            p.statFactors[s][side] = static_cast<int16_t>(90 + 3 * s + side);
    p.pictureFile = picture;
    return p;
}

class ParkConfigFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = nb_data_loc;
        nb_data_loc = dir_.str();
    }
    void TearDown() override { nb_data_loc = saved_; }
    hlxtest::TempDir dir_;
    std::string saved_;
};

} // namespace

TEST(ParkConfigRecord, EveryFieldReadsBackFromItsOffset)
{
    const std::string bytes = datagen::parkConfigRecord(sampleConfig(1944, "Polo_Grounds_1944.jpg"));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kParkConfigRecLen));
    EXPECT_EQ(bytes.substr(parkconfig::kLeagueCode, 3), "AL ");
    const ParkConfigRecord r = decodeParkConfig(reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(r.leagueIndex, 1);
    EXPECT_EQ(r.leagueCode, "AL");
    EXPECT_EQ(r.cityIndex, 30);
    EXPECT_EQ(r.parkCode, "NYC14");
    EXPECT_EQ(r.parkName, "Polo Grounds");
    EXPECT_EQ(r.year, 1944);
    EXPECT_EQ(r.capacity, 0);
    EXPECT_EQ(r.surface, "A");
    EXPECT_EQ(r.fairTerritory, "104.5");
    EXPECT_EQ(r.cover, "D");
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(r.distances[static_cast<size_t>(i)], 250 + 10 * i) << i;
    EXPECT_EQ(r.backstop, 65);
    EXPECT_EQ(r.foulTerritory, "L");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.fenceHeights[static_cast<size_t>(i)], 8 + i) << i;
    EXPECT_EQ(r.faces, "NNW");
    EXPECT_EQ(r.games, 154);
    EXPECT_EQ(r.runFactor, 0);
    for (int s = 0; s < 7; ++s)
        for (int side = 0; side < 3; ++side)
            EXPECT_EQ(r.statFactors[static_cast<size_t>(s)][static_cast<size_t>(side)], 90 + 3 * s + side) << s;
    EXPECT_EQ(r.pictureFile, "Polo_Grounds_1944.jpg");
}

TEST(ParkConfigRecord, NoValueShowsNothing)
{
    const struct {
        int32_t value;
        bool factor;
        const char* shown;
    } cases[] = {{0, false, ""}, {-5, false, ""}, {43500, false, "43500"}, {0, true, ""},
                 {105, true, "1.05"}, {100, true, "1.00"}, {7, true, "0.07"}, {-1, true, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(parkConfigValueText(c.value, c.factor), c.shown) << c.value << " " << c.factor;
}

TEST_F(ParkConfigFile, ScanReadsTheWholeRecordsOnly)
{
    const std::string a = datagen::parkConfigRecord(sampleConfig(1923, "Polo_Grounds_1923.jpg"));
    const std::string b = datagen::parkConfigRecord(sampleConfig(1944, "Polo_Grounds_1923.jpg"));
    for (size_t tail : {size_t{0}, size_t{1}, size_t{212}}) {
        dir_.write("dat/hlxparkconfig.db", a + b + a.substr(0, tail));
        const std::vector<ParkConfigRecord> all = scanParkConfig();
        ASSERT_EQ(all.size(), 2u) << tail;
        EXPECT_EQ(parkConfigCount(), 2) << tail;
        // one park in two seasons
        EXPECT_EQ(all[0].pictureFile, all[1].pictureFile);
        EXPECT_EQ(all[0].year, 1923);
        EXPECT_EQ(all[1].year, 1944);
        ParkConfigRecord second;
        ASSERT_EQ(readParkConfig(2, second), 0);
        EXPECT_EQ(second.year, all[1].year);
    }
    EXPECT_EQ(scanParkConfigBytes(a.substr(0, 100)).size(), 0u);
}

TEST_F(ParkConfigFile, MissingFileScansEmpty)
{
    EXPECT_TRUE(scanParkConfig().empty());
    EXPECT_EQ(parkConfigCount(), -1);
}

TEST(ParkStatsFile, FieldsByTheirWidthsAndShortRecordsAbsent)
{
    hlxtest::TempDir dir;
    // outs, games, runs (no digits), earned runs, at-bats, hits, strikeouts, walks, doubles, triples, home runs
    const std::string home = std::string("  513") + "19" + "    " + "  85" + "7770" + "  12" + " 170" + "  99" +
                             "  45" + "  31" + "  4";
    const std::string road = std::string("  540") + "20" + "  90" + "  80" + " 700" + " 180" + " 101" + "  50" +
                             "  40" + "   6" + " 20";
    ASSERT_EQ(home.size(), 42u);
    ASSERT_EQ(road.size(), 42u);
    const auto file = dir.write("LgParks.db", home + road + "xx" + home);
    const LeagueParkStats parks = readLeagueParkStats(file, 3);
    ASSERT_TRUE(parks.opened);
    ASSERT_EQ(parks.teams.size(), 3u);
    ASSERT_TRUE(parks.teams[0]);
    const ParkStatsRecord& r = *parks.teams[0];
    const int homeFields[] = {r.home.outs, r.home.games, r.home.runs, r.home.earnedRuns, r.home.atBats, r.home.hits,
                              r.home.strikeouts, r.home.walks, r.home.doubles, r.home.triples, r.home.homeRuns};
    const int homeWant[] = {513, 19, 0, 85, 7770, 12, 170, 99, 45, 31, 4};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(homeFields[i], homeWant[i]) << i;
    EXPECT_EQ(r.road.outs, 540);
    EXPECT_EQ(r.road.games, 20);
    EXPECT_EQ(r.road.runs, 90);
    EXPECT_EQ(r.road.hits, 180);
    EXPECT_EQ(r.road.homeRuns, 20);
    // record 2 is short: absent, as is record 3 the file does not reach
    EXPECT_FALSE(parks.teams[1]);
    EXPECT_FALSE(parks.teams[2]);
    const LeagueParkStats missing = readLeagueParkStats(dir / "none.db", 2);
    EXPECT_FALSE(missing.opened);
    EXPECT_EQ(missing.teams.size(), 2u);
}
