#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/stats/anchors.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/profile_shapes.h"
#include "engines/stats/profiles.h"
#include "leaguedata/playerdb_files.h"
#include "statsfolder_fixture.h"
#include "support/tempdir.h"

namespace {

struct ScoreCase {
    double value, floor, mean, ceiling;
    int score;
};

TEST(ProfileScore, PercentileMapsTheScaleToFiveToNinetyFive)
{
    const ScoreCase cases[] = {
        {0.5, 0, 0.5, 1, 50},    {0, 0, 0.5, 1, 5},     {1, 0, 0.5, 1, 95},      {-3, 0, 0.5, 1, 5},
        {7, 0, 0.5, 1, 95},      {0.25, 0, 0.5, 1, 28}, // 27.5 to the even 28
        {0.75, 0, 0.5, 1, 72},   {2, 3, 3, 3, 50},      {2, 4, 3, 1, 50},        // floor >= ceiling
        {0.5, 0, 2, 1, 50},      // a mean outside takes the middle
        {0.3, 0.2, 0.25, 1, 53}, // above the mean: 0.9 x (50 + 50 x 0.05 / 0.75) + 5
    };
    for (const auto& c : cases)
        EXPECT_EQ(percentileScore(c.value, c.floor, c.mean, c.ceiling), c.score)
            << c.value << " on " << c.floor << ".." << c.mean << ".." << c.ceiling;
}

struct ArchetypeCase {
    int range, arm, reliability;
    const char* label;
};

TEST(ProfileScore, ArchetypeTakesTheFirstRuleThatApplies)
{
    const ArchetypeCase cases[] = {
        {75, 75, 75, "Complete Defender"},     {80, 65, 70, "Premium Range Defender"},
        {80, 50, 70, "Elite Range Defender"},  {70, 50, 60, "Range-Oriented Defender"},
        {50, 80, 50, "Elite Throwing Arm"},    {50, 70, 50, "Strong Throwing Defender"},
        {55, 50, 75, "Reliable Defender"},     {20, 50, 30, "Defensive Liability"},
        {33, 60, 60, "Limited Range Defender"}, {50, 60, 30, "Error-Prone Defender"},
        {60, 60, 62, "Above-Average Defender"}, {40, 40, 45, "Below-Average Defender"},
        {50, 50, 50, "Average Defender"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defensiveArchetype(c.range, c.arm, c.reliability), c.label)
            << c.range << "," << c.arm << "," << c.reliability;
}

TEST(ProfileScore, TextsOfPositionsScopesAndNumbers)
{
    EXPECT_EQ(positionCodeText(0), "C");
    EXPECT_EQ(positionCodeText(5), "OF");
    EXPECT_EQ(positionCodeText(6), "--");
    EXPECT_EQ(positionCodeText(-1), "--");
    EXPECT_EQ(profileScopeCaption(1, false), "Compared to All Eras, Same Pool");
    EXPECT_EQ(profileScopeCaption(2, true), "(Same Era, Same Pool)");
    EXPECT_EQ(profileScopeCaption(7, false), "Compared to All HLX Players");
    EXPECT_EQ(profileScopeCaption(0, true), "(All HLX)");
    EXPECT_EQ(profileNumberText(3.456, 2), "3.46");
    EXPECT_EQ(profileNumberText(0.2456, 3), "0.246");
    EXPECT_EQ(profileNumberText(12.5, 0), "12");
    EXPECT_EQ(profileNumberText(8.25, 1), "8.2");
}

// Pitching sums over all pitchers, set by hand: outs 2700 (900 innings),
// earned runs 400, home runs 80, walks 300, strikeouts 700; hits 800 + 100,
// at-bats 3000 + 400, table 2 stat 4 = 100.
TEST(ProfileMetrics, PitchingWithoutAnchorsTakesTheFixedScalesAndMeansFromTheSums)
{
    gGraphAnchors.clear();
    gCmpPitchAll.dim(207);
    gCmpPitchBAll.dim(50);
    gCmpPitchAll.set(0, 2700);
    gCmpPitchAll.set(3, 400);
    gCmpPitchAll.set(6, 80);
    gCmpPitchAll.set(4, 300);
    gCmpPitchAll.set(5, 700);
    gCmpPitchBAll.set(14, 800);
    gCmpPitchBAll.set(12, 100);
    gCmpPitchBAll.set(13, 3000);
    gCmpPitchBAll.set(11, 400);
    gCmpPitchBAll.set(4, 100);
    auto m = pitchProfileMetrics(0, 5, 1);
    const double floors[5] = {2.18, 0.169, 0.02, 0.039, 0.062};
    const double ceilings[5] = {5.19, 0.321, 0.173, 0.161, 0.425};
    const double means[5] = {4.0, 900.0 / 3400, 80.0 / 900, 300.0 / 3500, 700.0 / 2500};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(m[i].floor, floors[i]) << i;
        EXPECT_DOUBLE_EQ(m[i].ceiling, ceilings[i]) << i;
        EXPECT_NEAR(m[i].mean, means[i], 1e-6) << i;
    }
    // one anchor of 0 is enough for the fixed scales; with all five the
    // anchors stand
    for (int i = 0; i < 5; ++i)
        gGraphAnchors.put(0, 0, 0, i, 0, {static_cast<float>(i + 1), static_cast<float>(i + 2), 10, true});
    EXPECT_FLOAT_EQ(static_cast<float>(pitchProfileMetrics(0, 5, 1)[4].floor), 5.0f);
    gGraphAnchors.put(0, 0, 0, 2, 0, {0.0f, 3.0f, 10, true});
    EXPECT_DOUBLE_EQ(pitchProfileMetrics(0, 5, 1)[4].floor, 0.062);

    gCmpPitchAll.dim(207); // zero sums: the default means
    gCmpPitchBAll.dim(50);
    auto d = pitchProfileMetrics(0, 5, 1);
    const double defaults[5] = {3.55, 0.245, 0.085, 0.09, 0.2};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(d[i].mean, defaults[i]) << i;
    gGraphAnchors.clear();
}

TEST(ProfileMetrics, BattingAndPitcherAtThePlateFallBackWithoutAnchors)
{
    gGraphAnchors.clear();
    gCmpBatPool.dim(12, 285); // scope 1 reads the pool's sums: all zero here
    auto b = batProfileMetrics(1, 3, 7);
    EXPECT_DOUBLE_EQ(b[0].mean, 0.245);
    EXPECT_DOUBLE_EQ(b[0].floor, 0.15);
    EXPECT_DOUBLE_EQ(b[2].ceiling, 0.70);
    EXPECT_DOUBLE_EQ(b[5].floor, 0.03);
    gCmpPitch.dim(19, 12, 207);
    gCmpPitch.set(3, 2, 16, 200); // scope 2 reads the era and pool: AB 200, H 30
    gCmpPitch.set(3, 2, 17, 30);
    auto p = pitcherHitProfileMetrics(2, 3, 2);
    EXPECT_NEAR(p[0].mean, 0.15, 1e-6);
    EXPECT_NEAR(p[0].floor, 0.3 * 0.15, 1e-6);
    EXPECT_NEAR(p[0].ceiling, 1.75 * 0.15, 1e-6);
    EXPECT_DOUBLE_EQ(p[3].mean, 0.06); // no sacrifice hits: the default mean
    EXPECT_NEAR(p[3].floor, 0.2 * 0.06, 1e-9);
    gCmpPitch.dim(19, 12, 207);
    gCmpBatPool.dim(12, 285);
}

TEST(ProfileMetrics, FieldingMeansOfTheGeneratedFolderLieWithinTheirAnchors)
{
    hlxtest::StatsDataFolder::use();
    ASSERT_GT(gGraphAnchors.rows(), 0);
    auto inside = [](const ProfileScale& x, const std::string& what) {
        EXPECT_GT(x.mean, x.floor) << what;
        EXPECT_LT(x.mean, x.ceiling) << what;
    };
    // all players at every position; the catchers' pool behind the plate
    DefProfileScales all = defProfileMetrics(0, 0, 0);
    for (int pos = 0; pos < 6; ++pos) {
        const std::string at = " at position " + std::to_string(pos);
        inside(all.range[pos], "range" + at);
        inside(all.arm[pos], "arm" + at);
        inside(all.reliability[pos], "reliability" + at);
    }
    DefProfileScales catchers = defProfileMetrics(1, 0, 6);
    inside(catchers.range[0], "catchers' range");
    inside(catchers.arm[0], "catchers' arm");
    inside(catchers.reliability[0], "catchers' reliability");
    hlxtest::StatsDataFolder::release();
}

// One batter of a small simulation file: sim id 1 played shortstop (outs
// 270 = 10 games, putouts 20, assists 30, errors 2) and 12 games in all;
// sim id 2 caught (outs 300), played 1B (outs 300) and the outfield (100 +
// 150 + 60 outs).
int32_t fieldingValue(int simId, int stat)
{
    if (simId == 1) {
        switch (stat) {
        case 97: return 270;
        case 63: return 20;
        case 64: return 30;
        case 85: return 2;
        case 34: return 12;
        default: return 0;
        }
    }
    switch (stat) {
    case 93: return 300;
    case 94: return 300;
    case 98: return 100;
    case 99: return 150;
    case 100: return 60;
    case 30: return 10;
    case 32: return 40;
    case 55: return 200;
    case 56: return 20;
    case 81: return 5;
    default: return -1; // not recorded
    }
}

TEST(ProfileMetrics, PlayerFieldingValuesFromTheSimulationFile)
{
    hlxtest::TempDir dir;
    std::string bytes;
    for (int s = 1; s <= 2; ++s)
        for (int k = 0; k < 286; ++k) {
            uint32_t v = static_cast<uint32_t>(fieldingValue(s, k));
            for (int b = 0; b < 4; ++b)
                bytes += static_cast<char>((v >> (8 * b)) & 0xFF);
        }
    dir.write("dat/simbat1.db", bytes);
    gSim3File.close();
    ASSERT_EQ(gSim3File.open((dir / "dat/simbat1.db").string(), RecordFile::Access::Read), 0);
    StrArray<1> savedLines = gAtIndexLines;
    gAtIndexLines.dim(0); // no index line: no arm rating

    // 52 chances over 10 games of outs, the games weight held to 1.3
    EXPECT_NEAR(defRangeMetric(1, 4), 5.2 * 1.3, 1e-5);
    EXPECT_NEAR(defArmMetric(1, 4), 30.0 / 52, 1e-6);
    EXPECT_NEAR(defErrorMetric(1, 4), 50.0 / 52, 1e-6);
    EXPECT_EQ(defRangeMetric(1, 3), 0.0); // no outs at third
    EXPECT_EQ(defErrorMetric(1, 3), 0.0);
    EXPECT_NEAR(defArmMetric(2, 0), 10.0 / 40, 1e-6); // a catcher throws out runners
    EXPECT_EQ(primaryPositionCode(1), 4);
    EXPECT_EQ(primaryPositionCode(2), 5); // 310 outfield outs beat 300 behind the plate
    FieldingTotals of = fieldingTotals(2, 5);
    EXPECT_EQ(of.outs, 310);
    EXPECT_EQ(of.putouts, 0); // "not recorded" counts as 0

    gAtIndexLines = savedLines;
    gSim3File.close();
}

TEST(ProfileShapes, BarAndRowRules)
{
    EXPECT_TRUE(profileBarDraw(8, 38, 164, 21, "ERA", 3.1, 2, 4, 5, false, "3.10").empty()); // B = 19
    ProfileShapes bar = profileBarDraw(8, 38, 245, 21, "ERA", 2, 2, 3.5, 5, false, "2.00");   // B = 100
    ASSERT_EQ(bar.size(), 5u);
    EXPECT_EQ(bar[1].x1, 76);
    EXPECT_EQ(bar[1].x2, 176);
    EXPECT_EQ(bar[2].x2, 76 + 95); // the best value of a lower-is-better row
    EXPECT_EQ(bar[3].x1, 76 + 50); // the mean in the middle
    EXPECT_EQ(bar[4].text, "2.00");
    EXPECT_EQ(profileBarDraw(8, 38, 245, 21, "SO%", 0, 0, 0.2, 0.4, true, "0.0%").size(), 5u); // 5: drawn

    struct RowCase {
        int width, score, fill;
    };
    const RowCase rows[] = {{314, 1, 4}, {314, 0, 0}, {314, 50, 69}, {314, 100, 138}, {314, 150, 138}, {0, 50, 20}};
    for (const auto& r : rows) {
        int y = 62;
        ProfileShapes s = defBarRowDraw(r.width, "RANGE", r.score, y);
        EXPECT_EQ(y, 86);
        int filled = 0;
        for (const auto& sh : s)
            if (sh.kind == ProfileShape::Kind::FilledRect && sh.colour == 3)
                filled = sh.x2 - sh.x1;
        EXPECT_EQ(filled, r.fill) << r.width << " / " << r.score;
    }
    ProfileShapes panel = profilePanelDraw("FIELDING PROFILE", "PRIMARY: SS", 300, 200);
    ASSERT_EQ(panel.size(), 5u);
    EXPECT_EQ(panel[4].align, ProfileShape::Align::Right);
    EXPECT_EQ(panel[1].x2, 299);
}

} // namespace
