#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "frame/globals.h"
#include "leaguedata/playerdb_files.h"
#include "support/tempdir.h"

namespace {

// Fixture values of the three simulation databases: players 1..4 are stored,
// every later sim id lies past the end of the files.
constexpr int kStored = 4;
int32_t batValue(int s, int k) { return (s == 2 && k == 5) ? -1 : s * 1000 + k; }
int32_t pit1Value(int s, int k) { return (s == 3 && k == 0) ? -1 : s * 100 + k; }
int32_t pit2Value(int s, int k) { return s * 10 + k; }
int64_t bat0(int s, int k) { return batValue(s, k) == -1 ? 0 : batValue(s, k); }
int64_t pit10(int s, int k) { return pit1Value(s, k) == -1 ? 0 : pit1Value(s, k); }

std::string valueFile(int stats, int32_t (*value)(int, int))
{
    std::string out;
    for (int s = 1; s <= kStored; ++s)
        for (int k = 0; k < stats; ++k) {
            uint32_t v = static_cast<uint32_t>(value(s, k));
            for (int b = 0; b < 4; ++b)
                out += static_cast<char>((v >> (8 * b)) & 0xFF);
        }
    return out;
}

StrArray<1> linesOf(const std::vector<std::string>& v)
{
    StrArray<1> a(static_cast<long>(v.size()) - 1);
    for (size_t i = 0; i < v.size(); ++i)
        a.set(static_cast<long>(i), v[i]);
    return a;
}

class ComparisonSums : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_.write("dat/simbat1.db", valueFile(286, batValue));
        dir_.write("dat/simpit1.db", valueFile(208, pit1Value));
        dir_.write("dat/simpit2.db", valueFile(51, pit2Value));
        dir_.write("dat/AT_INDEX.DB", "fixture\r\n");
        ASSERT_EQ(gSim3File.open((dir_ / "dat/simbat1.db").string(), RecordFile::Access::Read), 0);
        ASSERT_EQ(gSim1File.open((dir_ / "dat/simpit1.db").string(), RecordFile::Access::Read), 0);
        ASSERT_EQ(gSim2File.open((dir_ / "dat/simpit2.db").string(), RecordFile::Access::Read), 0);
    }
    void TearDown() override
    {
        gSim1File.close();
        gSim2File.close();
        gSim3File.close();
    }

    StrArray<1> index_ = linesOf({
        "Marsh,Abel,3,x,y,1,100001,6:12:6", // two batter pools, 6 listed twice
        "Ortiz,Carl,3,x,y,2,100002,1:5",    // a pitcher
        "Bad,Era,25,x,y,3,100003,3",        // no era: only the all-pitcher sums
        "Zero,Id,3,x,y,0,1,6",              // no sim id
        "Ortiz,Carl,4,x,y,2,100002,2",      // listed again: once in the all-pitcher sums
        "Gone,Far,5,x,y,900,100900,7",      // past the end of the databases
    });
    hlxtest::TempDir dir_;
};

} // namespace

TEST_F(ComparisonSums, PlayerInTwoPoolsCountsInEachPoolButOnceInAll)
{
    ASSERT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 2);
    for (int k : {0, 5, 285}) {
        EXPECT_EQ(gCmpBat.get(3, 6, k), bat0(1, k)) << k;
        EXPECT_EQ(gCmpBat.get(3, 12, k), bat0(1, k)) << k;
        EXPECT_EQ(gCmpBatPool.get(6, k), bat0(1, k)) << k;
        EXPECT_EQ(gCmpBatPool.get(12, k), bat0(1, k)) << k;
        int64_t all = 0;
        for (int s = 1; s <= kStored; ++s)
            all += bat0(s, k);
        EXPECT_EQ(gCmpBatAll.get(k), all) << k;
    }
    // Pitcher 2: era 3 pools 1 and 5, era 4 pool 2.
    EXPECT_EQ(gCmpPitch.get(3, 1, 7), pit10(2, 7));
    EXPECT_EQ(gCmpPitch.get(3, 5, 7), pit10(2, 7));
    EXPECT_EQ(gCmpPitch.get(4, 2, 7), pit10(2, 7));
    EXPECT_EQ(gCmpPitchPool.get(2, 7), pit10(2, 7));
    EXPECT_EQ(gCmpPitchB.get(3, 1, 50), pit2Value(2, 50));
    EXPECT_EQ(gCmpPitchBPool.get(5, 50), pit2Value(2, 50));
    // All pitchers: 2 (once) and 3.
    EXPECT_EQ(gCmpPitchAll.get(0), pit10(2, 0) + pit10(3, 0));
    EXPECT_EQ(gCmpPitchBAll.get(3), pit2Value(2, 3) + pit2Value(3, 3));
    // Era 0 and pool 0 stay zero; the bad-era player is in no era sum.
    for (long p = 0; p <= 12; ++p)
        EXPECT_EQ(gCmpPitch.get(0, p, 0), 0);
    EXPECT_EQ(gCmpBatPool.get(0, 0), 0);
    EXPECT_EQ(gCmpPitchPool.get(3, 1), 0);
    EXPECT_EQ(gCmpBat.get(5, 7, 1), 0);
    EXPECT_EQ(gCmpBat.ubound(1), 19);
    EXPECT_EQ(gCmpBat.ubound(2), 12);
}

TEST_F(ComparisonSums, SecondCallLoadsTheFileWithIdenticalSums)
{
    ASSERT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 2);
    ASSERT_TRUE(std::filesystem::exists(dir_ / "dat/comparisons.db"));
    auto bat = gCmpBat.raw();
    auto batAll = gCmpBatAll.raw();
    auto pitchB = gCmpPitchBPool.raw();
    auto pitchAll = gCmpPitchAll.raw();
    ASSERT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 1);
    EXPECT_EQ(gCmpBat.raw(), bat);
    EXPECT_EQ(gCmpBatAll.raw(), batAll);
    EXPECT_EQ(gCmpPitchBPool.raw(), pitchB);
    EXPECT_EQ(gCmpPitchAll.raw(), pitchAll);
}

TEST_F(ComparisonSums, StaleShortOrRequestedFileIsRebuilt)
{
    ASSERT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 2);
    EXPECT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, true), 2);

    auto file = dir_ / "dat/comparisons.db";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 8);
    EXPECT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 2);
    EXPECT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 1);

    dir_.write("dat/AT_INDEX.DB", "a longer fixture index\r\n"); // the sources changed
    EXPECT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 2);
}

TEST_F(ComparisonSums, FileBytesRefuseAnotherMagicOrStamp)
{
    ASSERT_EQ(populateComparisonsFrom(dir_.str(), index_, readSimStatsBlock, false), 2);
    std::string bytes = comparisonFileBytes(77);
    EXPECT_EQ(bytes.size(), 20u + 8u * (20 * 13 * (286 + 208 + 51) + 13 * (286 + 208 + 51) + 286 + 208 + 51));
    EXPECT_FALSE(loadComparisonFileBytes(bytes, 78));
    EXPECT_FALSE(loadComparisonFileBytes(bytes.substr(0, bytes.size() - 1), 77));
    EXPECT_EQ(gCmpBat.get(3, 6, 1), bat0(1, 1)); // a refused file leaves the sums as they were
    std::string other = bytes;
    other[7] = '2';
    EXPECT_FALSE(loadComparisonFileBytes(other, 77));
    EXPECT_TRUE(loadComparisonFileBytes(bytes, 77));
    EXPECT_EQ(gCmpBat.get(3, 6, 1), bat0(1, 1));
}

TEST_F(ComparisonSums, StartUpRoutineUsesTheDataFolderAndIndexLines)
{
    std::string savedData = nb_data_loc;
    StrArray<1> savedLines = gAtIndexLines;
    nb_data_loc = dir_.str();
    gAtIndexLines = index_;
    populate_comparison_arrays();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "dat/comparisons.db"));
    EXPECT_EQ(gCmpBatPool.get(12, 9), bat0(1, 9));
    nb_data_loc = savedData;
    gAtIndexLines = savedLines;
}
