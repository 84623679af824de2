#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/stats/poolindex.h"

namespace {

StrArray<1> linesOf(const std::vector<std::string>& v)
{
    StrArray<1> a(static_cast<long>(v.size()) - 1);
    for (size_t i = 0; i < v.size(); ++i)
        a.set(static_cast<long>(i), v[i]);
    return a;
}

} // namespace

TEST(PoolIndex, FirstPitcherAndFirstBatterCodeOfALineWin)
{
    auto lines = linesOf({"Marsh,Abel,5,x,y,17,100017,3:12",
                          "Ortiz,Carl,7,x,y,18,100018,12:7",
                          "Zero,Id,7,x,y,0,1,1:6",
                          "Past,End,7,x,y,23544,1,2:7",
                          "Odd,Codes,7,x,y,19,1,5:13:4:6",
                          "Short,Line,7,x,y,20"});
    I32Array<1> pitcher, batter;
    buildPoolIndex(lines, pitcher, batter);
    EXPECT_EQ(pitcher.get(17), 3);
    EXPECT_EQ(batter.get(17), 12);
    EXPECT_EQ(pitcher.get(18), 0);
    EXPECT_EQ(batter.get(18), 12);
    EXPECT_EQ(pitcher.get(19), 4);
    EXPECT_EQ(batter.get(19), 6);
    EXPECT_EQ(pitcher.get(20), 0);
    EXPECT_EQ(batter.get(20), 0);
    EXPECT_EQ(pitcher.lbound(), 1);
    EXPECT_EQ(pitcher.ubound(), 23543);
    EXPECT_THROW(pitcher.get(0), RunTimeError);
    EXPECT_THROW(batter.get(23544), RunTimeError);
}

TEST(PoolIndex, RebuildStartsFromZero)
{
    I32Array<1> pitcher, batter;
    buildPoolIndex(linesOf({"A,B,1,x,y,5,1,2:8"}), pitcher, batter);
    ASSERT_EQ(pitcher.get(5), 2);
    buildPoolIndex(linesOf({"A,B,1,x,y,6,1,1"}), pitcher, batter);
    EXPECT_EQ(pitcher.get(5), 0);
    EXPECT_EQ(batter.get(5), 0);
    EXPECT_EQ(pitcher.get(6), 1);
}
