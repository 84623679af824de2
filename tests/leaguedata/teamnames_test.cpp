#include <gtest/gtest.h>

#include <utility>

#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamnames.h"

namespace {

using Case = std::pair<const char*, const char*>;

TEST(TeamNames, Abbreviation)
{
    const Case cases[] = {
        {"New York Yankees", "NYYA"},
        {"Chicago Cubs", "CCUB"},
        {"Boston Red Sox", "BRSO"},
        {"Senators", "SENA"},
        {"", "TEAM"},
        {"   ", "TEAM"},
        {"1927 Yankees", "YANK"},
        {"1927", "TEAM"},
        {"Ox", "OX"},
        {"St. Louis Browns", "SLBR"},
        {"The Kansas City Monarchs", "TKCM"},
        {"A B", "ABAB"},
        {"bay city admirals", "BCAD"},
        {"Los Angeles Angels of Anaheim", "LAAA"},
        {"Caf\xe9 Society", "CSOC"},
    };
    for (const auto& [name, abbr] : cases)
        EXPECT_EQ(teamAbbreviation(name), abbr) << '"' << name << '"';
}

TEST(TeamNames, DuplicateAbbreviationsTakeANumber)
{
    std::vector<std::string> a = teamAbbreviations({"Chicago Cubs", "Colorado Cubs", "Columbus Cubs"});
    EXPECT_EQ(a, (std::vector<std::string>{"CCUB", "CCU2", "CCU3"}));
}

TEST(TeamNames, DuplicatesPastNineTakeTwoDigits)
{
    std::vector<std::string> names(12, "Chicago Cubs");
    std::vector<std::string> a = teamAbbreviations(names);
    const std::vector<std::string> expected = {"CCUB", "CCU2", "CCU3", "CCU4", "CCU5",  "CCU6",
                                               "CCU7", "CCU8", "CCU9", "CC10", "CCU10", "CC11"};
    EXPECT_EQ(a, expected);
}

TEST(TeamNames, CandidateHeldByAnEarlierTeamIsPassedOver)
{
    // the second team's own abbreviation is CCU2; the third needs a new one
    std::vector<std::string> a = teamAbbreviations({"Chicago Cubs", "Ccu2", "Chicago Cubs"});
    EXPECT_EQ(a, (std::vector<std::string>{"CCUB", "CCU2", "CCU3"}));
    std::vector<std::string> b = teamAbbreviations({"Ox", "Ox"});
    EXPECT_EQ(b, (std::vector<std::string>{"OX", "OX2"}));
}

TEST(TeamNames, BuildFillsTheLeagueList)
{
    StrArray<1> names(ArrayBounds{0, 25});
    names.set(1, "Chicago Cubs");
    names.set(2, "Chicago Cubs");
    names.set(3, "New York Yankees");
    teamAbbreviationsBuild(names, 3);
    EXPECT_EQ(gTeamAbbr.get(1), "CCUB");
    EXPECT_EQ(gTeamAbbr.get(2), "CCU2");
    EXPECT_EQ(gTeamAbbr.get(3), "NYYA");
    EXPECT_THROW(gTeamAbbr.get(4), RunTimeError);
}

TEST(TeamNames, Initials)
{
    const Case cases[] = {
        {"The Kansas City Monarchs", "KCM"},
        {"1927 New York Yankees", "NYY"},
        {"-", "?"},
        {"", "?"},
        {"4 Aces", "S"},
        {"Bay City Admirals", "BCA"},
        {"Los Angeles Angels of Anaheim", "LAA"},
        {"st. louis-browns", "SLB"},
        {"A Team", "T"},
        {"And Of The", "?"},
        {"0000 Club", "0C"},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(teamInitials(name), initials) << '"' << name << '"';
}

TEST(TeamNames, ProperCase)
{
    const Case cases[] = {
        {"YANKEES DOZIDEVO CLUB", "Yankees Dozidevo Club"},
        {"NEW YORK", "NEW York"},
        {"new york yankees", "New York Yankees"},
        {"ny mets", "NY Mets"},
        {"GOAT squad", "GOAT Squad"},
        {"BIG 3 USA", "BIG 3 USA"},
        {"A1B", "A1b"},
        {"eBAY", "Ebay"},
        {"McDonald DeMarco iPhone", "McDonald DeMarco iPhone"},
        {"1st (bronx)", "1St (Bronx)"},
        {"  bay   city  ", "Bay City"},
        {"", ""},
        {"   ", ""},
        {"of", "OF"},
        {"McDONALD", "Mcdonald"},
        {"mcDoNald", "Mcdonald"},
        {"MacArthurS", "MacArthurS"},
        {"MaCArthur", "Macarthur"},
        {"Caf\xe9", "Caf\xe9"},
    };
    for (const auto& [name, proper] : cases)
        EXPECT_EQ(teamNameProperCase(name), proper) << '"' << name << '"';
}

TEST(TeamNames, SlotPositionLabel)
{
    programTablesFill();
    struct Case {
        const char* what;
        int custom, kind;
        const char* name; // the slot's player; "\x99" at the end marks a career-mode player
        int pool;         // the slot's pool
        int value;        // what his record (batter: stat 15, pitcher: stat 508) or career value 2 of stat 15 holds
        const char* label;
    } cases[] = {
        {"league pitcher: his pool", 0, 1, "Arm", 3, 9, "RP"},
        {"league batter: his pool", 0, 2, "Bat", 11, 2, "OF"},
        {"another kind", 0, 3, "Bat", 11, 2, ""},
        {"custom batter at short", 1, 2, "Bat", 11, 6, "SS"},
        {"custom batter at position 11", 1, 2, "Bat", 11, 11, "DH"},
        {"custom batter at position 1", 1, 2, "Bat", 11, 1, "UT"},
        {"custom batter past 13", 1, 2, "Bat", 11, 14, "UT"},
        {"custom career batter", 1, 2, "Bat\x99", 11, 3, "1B"},
        {"custom career pitcher of pool 2", 1, 1, "Arm\x99", 2, 0, "SSP"},
        {"custom career pitcher of pool 5", 1, 1, "Arm\x99", 5, 0, "P"},
        {"custom pitcher recorded as 3", 1, 1, "Arm", 1, 3, "RP"},
        {"custom pitcher recorded as 4", 1, 1, "Arm", 1, 4, "P"},
        {"custom pitcher recorded as 0", 1, 1, "Arm", 1, 0, ""},
        {"custom pitcher whose record fails", 1, 1, "Arm", 1, -1, "P"},
    };
    for (const Case& c : cases) {
        LeagueData d;
        d.gCustomLeague = c.custom;
        const int team = 4, slot = 7;
        // the records of other players hold another value: a label taken from them shows
        d.gBatterName.set(team, slot, std::string(c.name));
        d.gPitcherName.set(team, slot, std::string(c.name));
        d.gBatterPool.set(team, slot, c.pool);
        d.gPitcherPool.set(team, slot, c.pool);
        d.gBatterDbId.set(team, slot, 5001);
        d.gPitcherDbId.set(team, slot, 6001);
        d.gBatterNumber.set(team, slot, 701);
        const int value = c.value;
        SlotLabelReaders readers{
            [value](int32_t id, int32_t stat) {
                return (id == 5001 && stat == 15) || (id == 6001 && stat == 508) ? value : 12;
            },
            [value](int32_t no, int32_t stat, int valueNo) { return no == 701 && stat == 15 && valueNo == 2 ? value : 12; }};
        EXPECT_EQ(slotPositionLabel(c.kind, team, slot, d, readers), c.label) << c.what;
    }
}

} // namespace

