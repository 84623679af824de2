// The park marketplace list: a configuration's row, the filters of a league
// with and without stationary cities, the owner's park record, the profile
// and the climate list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/parks/parklist.h"
#include "platform/strings.h"

namespace {

std::vector<std::string> histLeague()
{
    std::vector<std::string> t = {"AL|American League|1901-2025", "NL|National League|1876-2025"};
    for (int n = 2; n <= 13; ++n)
        t.push_back("L" + std::to_string(n) + "|League " + std::to_string(n) + "|1871-1950");
    return t;
}

std::vector<std::string> cityTable()
{
    std::vector<std::string> t = {"???|None"};
    for (int n = 1; n <= 67; ++n)
        t.push_back((n == 9 ? std::string("NY ") : "C" + std::to_string(n)) + "|Place " + std::to_string(n));
    return t;
}

ParkConfigRecord park(int year, int league, int city, int runFactor, const char* name = "Park")
{
    ParkConfigRecord p;
    p.year = static_cast<int16_t>(year);
    p.leagueIndex = static_cast<int16_t>(league);
    p.cityIndex = static_cast<int16_t>(city);
    p.runFactor = static_cast<int16_t>(runFactor);
    p.parkName = name;
    return p;
}

std::vector<std::string> yearsOf(const ParkListFill& f)
{
    std::vector<std::string> years;
    for (const ParkListRow& r : f.rows)
        years.push_back(r[parklist::Year]);
    return years;
}

} // namespace

TEST(ParkList, ARowShowsTheRecordInItsThirtyFiveColumns)
{
    ParkConfigRecord p = park(1911, 1, 9, 0, "Polo Grounds");
    p.cover = "O";
    p.surface = "N";
    p.backstop = 65;
    p.foulTerritory = "L";
    p.distances = {277, 0, 0, 455, 0, 483, 0, 449, 0, 0, 258};
    p.fenceHeights = {12, 0, 0, 0, 11};
    p.statFactors[0] = {105, 98, 112}; // HR all, left, right
    p.statFactors[3] = {92, 0, 0};
    p.statFactors[4] = {131, 0, 0};
    const ParkListRow row = parkListRow(p, histLeague(), cityTable());
    ASSERT_EQ(row.size(), 35u);
    const std::vector<std::string> expected = {
        "1911", "NL", "NY ", "Polo Grounds", "O", "N", "1.12", "1.05", "0.98", "0.92", "1.31", "65'",
        "277'", "455'", "483'", "449'", "258'", "L", "1.00", "277", "-", "-", "455", "-", "483", "-", "449", "-",
        "-", "258", "12", "-", "-", "-", "11"};
    EXPECT_EQ(row, expected);
    EXPECT_EQ(parkRowLeague(row, histLeague()), 1);
    EXPECT_EQ(parkRowCity(row, cityTable()), 9);
    EXPECT_EQ(splitText(kParkListColumns, '|').size(), 35u);
}

TEST(ParkList, FiltersOfLeaguesWithAndWithoutStationaryCities)
{
    const std::vector<ParkConfigRecord> records = {
        park(1949, 1, 3, 100), park(1950, 1, 4, 100), park(1960, 1, 5, 101), park(1961, 1, 6, 100),
        park(1955, 0, 7, 100), park(1955, 1, 8, 0),   park(1920, 1, 9, 100), park(1927, 1, 9, 99),
        park(1930, 0, 9, 100), park(1935, 1, 9, 0),   park(1940, 1, 9, 102)};
    struct Case {
        const char* name;
        std::string cities, own, ownPark;
        int filter;
        std::vector<std::string> years;
    } const cases[] = {
        {"without stationary cities: the league and the span", "--|--", "--", "Old Park,1927,1,9", 1,
         {"1950", "1960"}},
        {"without stationary cities, another league", "--|--", "--", "Old Park,1927,1,9", 0, {"1955"}},
        {"stationary city: its other seasons of the league", "1-9-NY|0-4-XX", "1-9-NY", "Old Park,1927,1,9", 0,
         {"1920", "1940"}},
        {"stationary city the owner has left", "1-9-NY|0-4-XX", "1-9-NY", "Old Park,1927,1,4", 0, {}},
    };
    for (const Case& c : cases) {
        ParkListRules rules;
        rules.teamCities = c.cities;
        rules.ownTeamCities = c.own;
        rules.ownPark = c.ownPark;
        rules.seasonSpan = "1950-1960";
        rules.leagueFilter = c.filter;
        EXPECT_EQ(yearsOf(parkListFill(records, rules, histLeague(), cityTable())), c.years) << c.name;
    }
}

TEST(ParkList, TheOwnersParkIsTheLastMatchListedOrNot)
{
    const std::vector<ParkConfigRecord> records = {park(1927, 1, 9, 100), park(1927, 1, 9, 0), park(1927, 0, 9, 100)};
    ParkListRules rules;
    rules.teamCities = "--";
    rules.ownTeamCities = "--";
    rules.seasonSpan = "1900-1999";
    rules.ownPark = "Old Park, 1927 ,1,9";
    const ParkListFill found = parkListFill(records, rules, histLeague(), cityTable());
    EXPECT_EQ(found.ownParkRecord, 2); // its run factor keeps it off the list
    rules.ownPark = "Old Park,1928,1,9";
    EXPECT_EQ(parkListFill(records, rules, histLeague(), cityTable()).ownParkRecord, 0);
}

TEST(ParkList, FilterLabelNoteAndProfile)
{
    EXPECT_EQ(parkListFilterLabel("Heritage", "1901-2029", "AL|NL"),
              "Heritage League Park Filter: 1901-2029, AL-NL, All Qualifying Cities ");
    EXPECT_EQ(parkModelNote("1901-1902|x.jpg|a|b|c|d|e|^^Nearest season|"), "Nearest season");
    EXPECT_EQ(parkModelNote("1901-1902|x.jpg|a|b|c|d|e"), "");
    ParkConfigRecord p = park(1911, 1, 9, 104, "Polo Grounds");
    p.distances = {277, 0, 0, 455, 0, 483, 0, 449, 0, 0, 258};
    const std::string profile = parkProfileText(parkListRow(p, histLeague(), cityTable()));
    EXPECT_EQ(profile.rfind("PARK PROFILE - POLO GROUNDS (1911)\r\n\r\n- ", 0), 0u) << profile;
    // the shape sentence reads the primary points: a short porch and a deep centre field
    EXPECT_NE(profile.find("Asymmetrical"), std::string::npos) << profile;
}

TEST(ClimateList, MonthsTemperaturesWindsAndTheLastLineOfTheCity)
{
    const std::string csv = "City,h\r\n"
                            "9,50,60,70,80,75,65,1,2,3,4,5,6,7.0,8,9.25,10,11,12,Old York,NY\r\n"
                            "9,5.26,61,71,81,76,66,16,0,17,2.6,3,4,7.5,8,9,10,11,12,New York,NY\r\n"
                            "4,50,60,70,80,75,65,1,2,3,4,5,6,7,8,9,10,11,12,Bay City,MA\r\n";
    const ClimateList c = climateList(csv, 9);
    ASSERT_TRUE(c.found);
    EXPECT_EQ(c.caption, "Local Climate for New York, NY");
    ASSERT_EQ(c.rows.size(), 6u);
    EXPECT_EQ(c.rows[0], (std::vector<std::string>{"April", "05.3 F", "NNW", "7.5", ""}));
    EXPECT_EQ(c.rows[1][2], "-"); // a wind outside 1 to 16
    EXPECT_EQ(c.rows[2][2], "-");
    EXPECT_EQ(c.rows[3][2], "NE"); // 2.6 rounds to 3
    EXPECT_EQ(c.rows[5][0], "September");
    const ClimateList none = climateList(csv, 12);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.caption, "Local Climate");
    ASSERT_EQ(none.rows.size(), 6u);
    EXPECT_EQ(none.rows[4], (std::vector<std::string>{"August", "", "", "", ""}));
    EXPECT_EQ(climateList("9,50,60,70,80,75,65,1,2,3,4,5,6,7,8,9,10,11,12,X,Y\r\n", 9).found, false)
        << "the first line is the header";
}
