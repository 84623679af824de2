#include <gtest/gtest.h>

#include <map>
#include <set>

#include "frame/random.h"
#include "kit/msgbox.h"
#include "leaguedata/historical.h"
#include "platform/textvalue.h"

namespace {

struct LookupCase {
    int mode;
    const char* key;
    int league, season;
    const char* result;
};

TEST(NegroLeagues, LookupByAbbreviationAndSeason)
{
    const LookupCase cases[] = {
        {3, "HG", 8, 1940, "Homestead Grays"},
        {3, "HG", 8, 1932, "0"},
        {3, "CIC", 9, 1946, "Cincinnati Indianapolis Clowns"},
        {3, "CIC", 9, 1947, "Cincinnnati Indianapolis Clowns"},
        {3, "IN9", 9, 1948, "0"},
        {3, "KCM", 7, 1931, "0"},
        {3, "KCM", 7, 1920, "Kansas City Monarchs"},
        {3, "BB", 9, 1940, "Birmingham Black Barons"},
        {3, "SLS", 7, 1931, "St Louis Stars"},
        {3, "AC", 13, 1929, "Atlantic City Bacharach Giants"},
        {3, "CUP", 12, 1932, "Cuban House of David"},
        {3, "PBG", 8, 1934, "Philadelphia Bacharach Giants"},
        {3, "NBY", 8, 1942, "NY Black Yankees"},
        {3, "NBY", 8, 1948, "NY Black Yankees"},
        {3, "0", 8, 1940, "0"},
        {3, "HG", 6, 1940, "0"},
        {3, "HG", 14, 1940, "0"},
        {3, "HG", 8, 1949, "0"},
        {3, "HG", 8, 1919, "0"},
        {1, "HG", 8, 1940, "1"},
        {1, "HOM", 8, 1940, "0"},
        {2, "HOM", 8, 1940, "1"},
        {2, "HG", 8, 1940, "0"},
        {4, "HG", 8, 1940, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(negroLeagueTeamLookup(c.mode, c.key, c.league, c.season), c.result)
            << c.mode << " " << c.key << " " << c.league << " " << c.season;
}

TEST(NegroLeagues, LastMatchingItemWins)
{
    // 1941 NAL: "S," stands in the items SNS,SNO (3) and MRS,MEM (6)
    EXPECT_EQ(negroLeagueTeamLookup(3, "S", 9, 1941), "Memphis Red Sox") << "the last item containing S,";
    EXPECT_EQ(negroLeagueTeamLookup(1, "S", 9, 1941), "0") << "not exactly once";
}

TEST(NegroLeagues, FortyNineSeasonsWithMatchingItemCounts)
{
    int seasons = 0;
    for (int league = kLeagueNN1; league <= kLeagueANL; ++league)
        for (int season = 1920; season <= 1948; ++season) {
            std::string teams = negroLeagueSeasonText(league, season, 0);
            std::string names = negroLeagueSeasonText(league, season, 1);
            EXPECT_EQ(teams.empty(), names.empty());
            if (teams.empty())
                continue;
            ++seasons;
            EXPECT_EQ(countMarker(teams, "|"), countMarker(names, "|")) << league << " " << season;
            EXPECT_EQ(countMarker(teams, ","), countMarker(teams, "|") + 1) << league << " " << season;
        }
    EXPECT_EQ(seasons, 49);
}

TEST(RivalryGroups, SeventeenRegionsFilled)
{
    rivalryGroupsFill();
    EXPECT_EQ(gRivalryRegion.get(1), "Southeast");
    EXPECT_EQ(gRivalryGroup.get(1), "ATL-AN|TB -AN|FLA-AN");
    EXPECT_EQ(gRivalryRegion.get(17), "California");
    EXPECT_EQ(gRivalryGroup.get(17), "LA -N|ANA-A|SF - N|OAK-A|SD -N");
    EXPECT_EQ(gRivalryGroup.get(13), "PHI-AN|");
    for (int i = 18; i <= 40; ++i) {
        EXPECT_EQ(gRivalryGroup.get(i), "");
        EXPECT_EQ(gRivalryRegion.get(i), "");
    }
    EXPECT_THROW(gRivalryGroup.get(0), RunTimeError);
}

struct InjuryNameCase {
    int id;
    const char* name;
};

TEST(Injuries, NamesById)
{
    const InjuryNameCase cases[] = {
        {59, "Bone Chips - Right Elbow"},
        {1, "Injured in Auto Accident"},
        {63, "Strained Left Groin"},
        {101, "Chest Injury"},
        {158, "Broken Right Thumb"},
        {237, "Strained Left Quadriceps"},
        {25, "Sore Ribs - Left Side"},
        {100, ""},
        {64, ""},
        {300, ""},
        {301, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(injuryApplicator(c.id, 2, 0), c.name) << c.id;
    EXPECT_EQ(injuryEntry(158), "Broken Right Thumb,0:15");
}

TEST(Injuries, DrawStaysInTheDayClass)
{
    mwcRandom(-42);
    struct ClassCase {
        int days, low, high;
    } classes[] = {{1, 1, 63}, {20, 1, 63}, {25, 101, 163}, {42, 101, 163}, {43, 200, 237}, {162, 200, 237}};
    for (const auto& c : classes)
        for (int kind : {1, 2})
            for (int i = 0; i < 300; ++i) {
                std::string r = injuryApplicator(0, kind, c.days);
                ASSERT_EQ(r[0], ' ') << "sign position";
                int id = textToInt(r);
                ASSERT_GE(id, c.low) << c.days;
                ASSERT_LE(id, c.high) << c.days;
                ASSERT_FALSE(injuryApplicator(id, kind, 0).empty()) << "a named injury";
            }
}

TEST(Injuries, ZeroWeightIsNeverDrawn)
{
    mwcRandom(-7);
    for (int i = 0; i < 3000; ++i) {
        int id = textToInt(injuryApplicator(0, 2, 30));
        ASSERT_NE(id, 158) << "Broken Right Thumb has pitcher weight 0";
        ASSERT_NE(id, 159);
    }
}

TEST(Injuries, DrawFollowsTheWeights)
{
    // class 3 batter weights: 227 "Arthroscopic Surgery - Right Knee" weighs 90,
    // 231 "Herniated Disc in the Neck" 10
    mwcRandom(-99);
    std::map<int, int> hits;
    for (int i = 0; i < 20000; ++i)
        ++hits[textToInt(injuryApplicator(0, 1, 100))];
    EXPECT_GT(hits[227], hits[231] * 4);
    EXPECT_GT(hits[231], 0);
}

TEST(Injuries, TwoDrawsInTheSameSecondDiffer)
{
    mwcRandom(1);
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(injuryApplicator(0, 1, 10));
    EXPECT_GT(seen.size(), 1u) << "the draw is not reseeded from the clock";
}

TEST(Injuries, ReproducibleFromASeed)
{
    mwcRandom(-5);
    std::string a = injuryApplicator(0, 2, 50) + injuryApplicator(0, 1, 5);
    mwcRandom(-5);
    std::string b = injuryApplicator(0, 2, 50) + injuryApplicator(0, 1, 5);
    EXPECT_EQ(a, b);
}

TEST(Injuries, OtherKindsAndMissingDayClass)
{
    EXPECT_EQ(injuryApplicator(0, 3, 10), "");
    EXPECT_EQ(injuryApplicator(0, 0, 10), "");
    for (int days : {0, 163, -4}) {
        kit::test::scriptAnswer("OK");
        EXPECT_EQ(injuryApplicator(0, 2, days), "") << days;
        auto boxes = kit::test::takeRecordedBoxes();
        ASSERT_EQ(boxes.size(), 1u) << days;
        EXPECT_EQ(boxes[0].title, "Error Message");
        EXPECT_EQ(boxes[0].text, "Error  9 in injuryApplicator().");
    }
}

} // namespace
