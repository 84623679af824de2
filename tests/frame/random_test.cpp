#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "frame/random.h"

namespace {

class Random : public ::testing::Test {
protected:
    void SetUp() override { mwcState = MwcState{}; }
};

TEST_F(Random, MultiplierTableHoldsDistinctValuesInItsRange)
{
    std::set<uint32_t> seen(std::begin(mwcMultipliers), std::end(mwcMultipliers));
    EXPECT_EQ(seen.size(), 384u);
    EXPECT_EQ(mwcMultipliers[0], 4055108289u);
    EXPECT_EQ(mwcMultipliers[1], 4183291290u);
    EXPECT_EQ(mwcMultipliers[2], 4066422669u);
    EXPECT_EQ(mwcMultipliers[3], 4010830218u);
    EXPECT_EQ(mwcMultipliers[383], 4102323183u);
    for (uint32_t a : mwcMultipliers) {
        EXPECT_GE(a, 4000058700u);
        EXPECT_LE(a, 4199942199u);
    }
}

TEST_F(Random, ModeZeroBeforeAnyDrawIsZero) { EXPECT_EQ(mwcRandom(0), 0.0L); }

struct RangeCase {
    int32_t low, high;
};

TEST_F(Random, WholeNumbersStayInTheirRangeAndReachBothEnds)
{
    mwcRandom(-17);
    const RangeCase cases[] = {{0, 9}, {1, 2}, {0, 1}, {1, 24}, {-5, 5}, {7, 7}};
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            int32_t lo = c.low, hi = c.high;
            long double r = mwcRandom(lo, hi);
            ASSERT_GE(r, c.low);
            ASSERT_LE(r, c.high);
            ASSERT_EQ(r, static_cast<int32_t>(r)) << "whole number";
            EXPECT_EQ(mwcRandom(0), r) << "last value";
            EXPECT_EQ(mwcState.lastInteger, static_cast<int32_t>(r));
            seen.insert(static_cast<int32_t>(r));
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1)) << c.low << ".." << c.high;
    }
}

TEST_F(Random, ReversedBoundsDrawBetweenThemAndMoveHighIntoLow)
{
    mwcRandom(-3);
    for (int i = 0; i < 200; ++i) {
        int32_t lo = 5, hi = 1;
        long double r = mwcRandom(lo, hi);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 5);
        EXPECT_EQ(lo, 1);
        EXPECT_EQ(hi, 1);
    }
}

TEST_F(Random, FullRangeIsTheRawStepOutput)
{
    mwcRandom(-9);
    MwcState before = mwcState;
    int32_t lo = INT32_MIN, hi = INT32_MAX;
    long double r = mwcRandom(lo, hi);
    uint64_t t = static_cast<uint64_t>(before.a) * before.x + before.c;
    EXPECT_EQ(r, static_cast<int32_t>(static_cast<uint32_t>(t)));
}

TEST_F(Random, SaveThenRestoreRepeatsTheDraws)
{
    mwcRandom(1);
    mwcRandom(5);
    std::vector<long double> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(i % 2 ? mwcRandom() : mwcRandomBetween(0, 9));
    mwcRandom(4);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(i % 2 ? mwcRandom() : mwcRandomBetween(0, 9), first[i]) << i;
}

TEST_F(Random, SameNegativeSeedSameFractionSameState)
{
    long double a = mwcRandom(-12345);
    MwcState afterA = mwcState;
    mwcRandom();
    mwcRandom(1);
    long double b = mwcRandom(-12345);
    EXPECT_EQ(a, b);
    EXPECT_EQ(mwcState, afterA);
    EXPECT_NE(mwcRandom(-12346), a);
}

TEST_F(Random, DefaultSeedBeforeFirstDrawAndByModeThreeAgree)
{
    long double first = mwcRandom();
    mwcRandom(3);
    EXPECT_EQ(mwcRandom(), first);
    mwcState = MwcState{};
    mwcRandom(4); // never seeded: the default seed
    EXPECT_EQ(mwcRandom(), first);
}

TEST_F(Random, FractionsLieInZeroToOneAndTakeASignWhenToggled)
{
    mwcRandom(1);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        long double f = mwcRandom();
        ASSERT_GE(f, 0.0L);
        ASSERT_LT(f, 1.0L);
        EXPECT_EQ(mwcRandom(0), f);
    }
    mwcRandom(2);
    for (int i = 0; i < 1000; ++i) {
        long double f = mwcRandom(7);
        ASSERT_GT(f, -1.0L);
        ASSERT_LT(f, 1.0L);
        negative |= f < 0;
        positive |= f > 0;
    }
    EXPECT_TRUE(negative && positive);
    mwcRandom(2);
    for (int i = 0; i < 200; ++i)
        ASSERT_GE(mwcRandom(), 0.0L);
}

TEST_F(Random, ReseedChoosesATableMultiplierAndKeepsTheCarryBelowIt)
{
    for (int i = 0; i < 50; ++i) {
        mwcState = MwcState{};
        mwcRandom(1);
        EXPECT_EQ(mwcState.seeded, 1);
        EXPECT_NE(std::find(std::begin(mwcMultipliers), std::end(mwcMultipliers), mwcState.a),
                  std::end(mwcMultipliers));
        EXPECT_EQ(mwcState.savedX, mwcState.x);
    }
}

} // namespace
