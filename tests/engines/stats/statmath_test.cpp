#include <gtest/gtest.h>

#include <cmath>

#include "engines/stats/statmath.h"

TEST(DaysInYear, FollowsTheGregorianLeapRule)
{
    struct Case {
        int year;
        int days;
    } cases[] = {{1900, 365}, {2000, 366}, {2024, 366}, {2025, 365}, {2100, 365}, {2400, 366}, {1996, 366}};
    for (const auto& c : cases)
        EXPECT_EQ(daysInYear(c.year), c.days) << c.year;
}

TEST(SafeRatio, DividesOnlyByAPositiveDivisor)
{
    EXPECT_FLOAT_EQ(safeRatio(3.0f, 4.0f), 0.75f);
    EXPECT_EQ(safeRatio(3.0f, 0.0f), 0.0f);
    EXPECT_EQ(safeRatio(3.0f, -2.0f), 0.0f);
    EXPECT_EQ(safeRatio(3.0f, std::nanf("")), 0.0f);
    EXPECT_FLOAT_EQ(safeRatio(-1.0f, 2.0f), -0.5f);
}

TEST(InningsDecimal, CountsEachOutAsPointThirtyThree)
{
    struct Case {
        double stored;
        double innings;
    } cases[] = {{52, 5.66}, {50, 5.0}, {51, 5.33}, {1, 0.33}, {2000, 200.0}, {2002, 200.66}, {0, 0.0}, {-1, 0.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(inningsDecimal(c.stored), c.innings, 1e-9) << c.stored;
}

TEST(InningsDecimal, LeagueEraWithoutInningsIsZeroNotADivisionByZero)
{
    EXPECT_EQ(eraOfInnings(12, 0), 0.0);
    EXPECT_NEAR(eraOfInnings(10, 52), 90.0 / 5.66, 1e-9);
}
