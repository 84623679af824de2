// The League Parks list (division groupings, averages, the end of the
// teams) and the owner's park panel texts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engines/parks/leagueparks.h"

namespace {

// Team t's park: factors 100 + 2t for every shown factor.
LeagueParksInputs league(int teams, int divisions, int perDivision, const std::string& info = "")
{
    LeagueParksInputs in;
    in.teamParks.push_back("");
    in.teamNames.push_back("");
    for (int t = 1; t <= teams; ++t) {
        const std::string f = std::to_string(100 + 2 * t);
        in.teamParks.push_back("Park " + std::to_string(t) + ",19" + std::to_string(10 + t) + ",0,1,0," + f + "," +
                               f + "," + f + "," + f + "," + f);
        in.teamNames.push_back("Team " + std::to_string(t));
    }
    in.divisions = divisions;
    in.teamsPerDivision = perDivision;
    in.divisionInfo = info;
    return in;
}

std::vector<std::string> firstCells(const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(r[0]);
    return out;
}

} // namespace

TEST(LeagueParks, DivisionGroupingsAveragesAndTheLeagueRow)
{
    const auto two = leagueParksRows(league(16, 2, 8));
    ASSERT_EQ(two.size(), 21u);
    EXPECT_EQ(two[8][0], "AMERICAN");
    EXPECT_EQ(two[9], std::vector<std::string>(8));
    EXPECT_EQ(two[18][0], "NATIONAL");
    EXPECT_EQ(two[19][0], "LEAGUE");
    EXPECT_EQ(two[20], std::vector<std::string>(8));
    EXPECT_EQ(two[0], (std::vector<std::string>{"Park 1", "1911", "1.02", "1.02", "1.02", "1.02", "1.02", "Team 1"}));
    EXPECT_EQ(two[8][2], "1.09");  // (1.02 + ... + 1.16) / 8
    EXPECT_EQ(two[19][6], "1.17"); // (1.02 + ... + 1.32) / 16

    const auto four = leagueParksRows(league(24, 4, 6, "Divisions:Atlantic|Great Lakes|Frontier|Pacific"));
    ASSERT_EQ(four.size(), 33u);
    EXPECT_EQ(four[6][0], "ATLANTIC");
    EXPECT_EQ(four[30][0], "PACIFIC");
    EXPECT_EQ(four[31][0], "LEAGUE");
    EXPECT_EQ(four[32], std::vector<std::string>(8));
    EXPECT_EQ(leagueParksRows(league(24, 4, 6))[14][0], "A.L. WEST");
    // fewer than four names leave the missing captions empty
    const auto named = leagueParksRows(league(16, 4, 4, "Divisions:East|West"));
    ASSERT_EQ(named.size(), 25u);
    EXPECT_EQ(named[10][0], "WEST");
    EXPECT_EQ(named[16][0], "");
    EXPECT_EQ(named[23][0], "LEAGUE");

    // four divisions of five: the teams alone
    const auto five = leagueParksRows(league(20, 4, 5));
    EXPECT_EQ(five.size(), 20u);
    EXPECT_EQ(firstCells(five).back(), "Park 20");
}

TEST(LeagueParks, AnEmptyParkEndsTheListAndAveragesKeepTheNominalSize)
{
    LeagueParksInputs in = league(16, 2, 8);
    in.teamParks[4].clear();
    const auto rows = leagueParksRows(in);
    EXPECT_EQ(firstCells(rows), (std::vector<std::string>{"Park 1", "Park 2", "Park 3"}));
    in = league(8, 2, 8);
    const auto half = leagueParksRows(in);
    ASSERT_EQ(half.size(), 10u);
    EXPECT_EQ(half[8][2], "1.09");
    EXPECT_EQ(half[9], std::vector<std::string>(8));
    in = league(6, 2, 8);
    EXPECT_EQ(leagueParksRows(in).size(), 6u);
}

// Each value written keeps the blank of its sign place; positions after the
// first are preceded by " - ", a missing value writes nothing.
TEST(OwnPark, JoinedLinesKeepEachNumbersBlank)
{
    const struct {
        std::array<int16_t, 5> fences;
        const char* text;
    } cases[] = {
        {{37, 15, 10, 12, 8}, "Fence Heights (LF to RF):  37' -  15' -  10' -  12' -  8'"},
        {{0, 15, 10, 12, 8}, "Fence Heights (LF to RF):  -  15' -  10' -  12' -  8'"},
        {{37, 0, 0, 0, 8}, "Fence Heights (LF to RF):  37' -  8'"},
        {{37, -2, 10, 0, 0}, "Fence Heights (LF to RF):  37' -  10'"},
        {{0, 0, 0, 0, 0}, "Fence Heights (LF to RF): "},
        {{1234, 0, 0, 0, 5}, "Fence Heights (LF to RF):  1234' -  5'"},
    };
    const std::vector<std::string> cities = {"???|"};
    for (const auto& c : cases) {
        ParkConfigRecord p;
        p.fenceHeights = c.fences;
        p.distances = {330, 0, 0, 0, 0, 400, 0, 0, 0, 0, 0};
        const OwnParkDetails d = ownParkDetails(&p, cities);
        EXPECT_EQ(d.fences, c.text);
        EXPECT_EQ(d.dimensions, "Dimensions (LF to RF):  330' -  400'");
    }
    ParkConfigRecord p;
    p.distances = {0, 0, 0, 0, 0, 410, 0, 0, 0, 0, 0};
    EXPECT_EQ(ownParkDetails(&p, cities).dimensions, "Dimensions (LF to RF):  -  410'");
}

TEST(OwnPark, DetailsFactorsAndTheJoinedLines)
{
    ParkConfigRecord p;
    p.cityIndex = 2;
    p.surface = "A";
    p.cover = "R";
    p.foulTerritory = "S";
    p.faces = "NE ";
    p.games = 154;
    p.fairTerritory = "Large";
    p.backstop = 60;
    p.leagueCode = "NL";
    p.year = 1927;
    p.fenceHeights = {0, 12, 0, 10, 8};
    p.distances = {330, 0, 0, 375, 0, 400, 0, 375, 0, 0, 330};
    p.runFactor = 103;
    p.statFactors[0] = {110, 0, 95};
    const std::vector<std::string> cities = {"???|", "XX|Bay City, MA", "YY|Port Ellis, ME"};
    OwnParkDetails d = ownParkDetails(&p, cities);
    EXPECT_EQ(d.location, "Port Ellis, ME");
    EXPECT_EQ(d.surface, "Artificial");
    EXPECT_EQ(d.cover, "Retractable");
    EXPECT_EQ(d.foulTerritory, "Small");
    EXPECT_EQ(d.games, "154");
    EXPECT_EQ(d.backstop, "60'");
    EXPECT_EQ(d.leagueYear, "NL  - 1927");
    EXPECT_EQ(d.fences, "Fence Heights (LF to RF):  -  12' -  10' -  8'");
    EXPECT_EQ(d.dimensions, "Dimensions (LF to RF):  330' -  375' -  400' -  375' -  330'");
    EXPECT_EQ(d.factors[0], (std::vector<std::string>{"Lefties", "", "", "", "", "", "", "", "-"}));
    EXPECT_EQ(d.factors[1][1], "0.95");
    EXPECT_EQ(d.factors[2][1], "1.10");
    EXPECT_EQ(d.factors[2][8], "1.03");

    applyModelTerritory(d, "1927-1930|x.jpg|?|Small-ish|38000|");
    EXPECT_EQ(d.fairTerritory, "Large"); // the model gives "?"
    EXPECT_EQ(d.foulTerritory, "Small-ish");
    p.fairTerritory = "98.50";
    d = ownParkDetails(&p, cities);
    applyModelTerritory(d, "1927-1930|x.jpg|Big|Small-ish|38000|");
    EXPECT_EQ(d.fairTerritory, "98.50"); // a figure of the record stays

    const OwnParkDetails none = ownParkDetails(nullptr, cities);
    EXPECT_EQ(none.location, "");
    EXPECT_EQ(none.fences, "");
    EXPECT_EQ(none.factors[2], (std::vector<std::string>{"Totals", "", "", "", "", "", "", "", "-"}));
    EXPECT_EQ(ownParkTitle("Bay Park,1927,1,2,15"), "BAY PARK - 1927");
}
