// The park text of a team slot: the names of the park model pictures, the
// lookup arguments a slot's park text gives, the text of a park list row
// (league codes of two letters keep their blank) and the team code a park
// list click takes from the last imported team.
#include <gtest/gtest.h>

#include "engines/customleague/slotpark.h"
#include "frame/startup.h"
#include "frame/tables.h"

namespace {

class SlotPark : public ::testing::Test {
protected:
    void SetUp() override { programTablesFill(); }
};

TEST_F(SlotPark, PictureNamesLoseUnderscoresExtensionAndSeason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Polo_Grounds_1923.jpg", "Polo Grounds "},
        {"Greenlee_Field.jpg", "Greenlee Field"},
        {"Park_1911_West_1923.jpg", "Park 1911 West "},
    };
    for (const auto& [picture, name] : cases)
        EXPECT_EQ(parkDisplayName(picture), name) << picture;
}

TEST_F(SlotPark, SlotParkTextAsTheOwnerReadsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1901,AL,IND,19,Oriole Park,", "Oriole Park (1901 AL, IND)"},
        {"1931,NL,BRO,6,Field,BRO", "Field (1931 NL, BRO)"},
        {"1927,AL,NY ,30,Stadium,", "Stadium (1927 AL, NY)"},
        {"1927,AL,NY ,30,,", "1927 AL, NY"}, // no park name: where it stands
        {"1927,NN2,,0,Greenlee Field ,PC", "Greenlee Field (1927 NN2)"},
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(slotParkShown(text), shown) << text;
}

TEST_F(SlotPark, SlotParkTextGivesTheLookupsArguments)
{
    struct Case {
        const char* text;
        int league, city, season, mode;
        const char* teamCode;
    } const cases[] = {
        {"1927,NN2,PIT,33,Greenlee Field,PC", 8, 33, 1927, 1, "PC"},
        {"1927,AL,NY ,30,Yankee Stadium,", 0, 30, 1927, 0, ""},
        {"1923,nl ,NY ,30,Polo Grounds", 1, 30, 1923, 0, ""}, // trimmed, in capitals
        {"1944,ANL,MEM,60,Martin Stadium,MRS", 13, 60, 1944, 1, "MRS"},
        {"1901,XX,BOS,5,Huntington,", 0, 5, 1901, 0, ""}, // no such code: league 0
    };
    for (const Case& c : cases) {
        const SlotParkModel m = slotParkModel(c.text);
        EXPECT_EQ(m.league, c.league) << c.text;
        EXPECT_EQ(m.city, c.city) << c.text;
        EXPECT_EQ(m.season, c.season) << c.text;
        EXPECT_EQ(m.mode, c.mode) << c.text;
        EXPECT_EQ(m.teamCode, c.teamCode) << c.text;
    }
    EXPECT_EQ(slotParkRow(""), "");
}

TEST_F(SlotPark, ParkListRowsOfTwoLetterLeaguesKeepTheirBlank)
{
    const ParkListRow row = {"1909", "NL ", "PIT", "Forbes Field"};
    EXPECT_EQ(leagueIndexOfCode(row[1]), 1);
    EXPECT_EQ(parkListText(row, ""), "1909,NL ,PIT,33,Forbes Field,");
    EXPECT_EQ(parkListText(row, "PC"), "1909,NL ,PIT,33,Forbes Field,PC");
    // the slot's picture trims the code again
    EXPECT_EQ(slotParkModel(parkListText(row, "")).league, 1);
    // a city code no table has gives city 0
    EXPECT_EQ(parkListText({"1909", "NL ", "ZZZ", "Nowhere"}, ""), "1909,NL ,ZZZ,0,Nowhere,");
}

TEST_F(SlotPark, TheTeamCodeOfAParkListClickIsTheLastImportedTeams)
{
    EXPECT_EQ(lastNegroTeamCode("1927.08.33.Pittsburgh Crawfords.NN2.PC"), "PC");
    EXPECT_EQ(lastNegroTeamCode(""), "");
}

} // namespace
