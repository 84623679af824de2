#include <gtest/gtest.h>

#include <string>

#include "engines/stats/teamname.h"

namespace {
struct NameCase {
    const char* name;
    int limit;
    const char* expected;
};
} // namespace

TEST(ShortTeamName, ReducesStepByStepUntilTheNameFits)
{
    const NameCase cases[] = {
        {"Capitals of Avon", 12, "CapitalsAvon"},
        {"Capitals of Avon", 17, "Capitals of Avon"},
        {"Brooklyn Bridegrooms III", 20, "Brooklyn Bridegrooms"},
        {"Brooklyn Bridegrooms II", 20, "Brooklyn Bridegrooms"},
        {"Brooklyn Bridegrooms IV", 20, "Brooklyn Bridegrooms"},
        {"Wilkes-Barre Barons", 18, "WilkesBarre Barons"},
        {"Men The Great", 9, "MenGreat"},
        {"Lions of the Bay", 11, "LionstheBay"},
        {"Knights Of The Round", 14, "Kni.heRound"},
        {"O'Neill Stars", 12, "ONeill Stars"},
        {"Red Stocking Kings", 16, "RedStockingKings"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortTeamNameFor(c.name, c.limit, false), c.expected) << c.name << " / " << c.limit;
}

TEST(ShortTeamName, DropsTripleSuffixBeforeDoubleSoNoStrayLetterRemains)
{
    EXPECT_EQ(shortTeamNameFor("Akron Pros III", 10, false), "Akron Pros");
}

TEST(ShortTeamName, LastResortIsFirstThreeDotLastSeven)
{
    std::string name = "Abcdefghijklmnopqrstuvwxyzabcd"; // 30 letters
    EXPECT_EQ(shortTeamNameFor(name, 12, false), "Abc.xyzabcd");
    EXPECT_EQ(shortTeamNameFor(name, 4, false), "Abc.");
}

// Under a limit too short for first three, "." and last seven, the end keeps
// fewer characters: the name still ends as it ends (the workbench's group
// filter passes 10 for the roster item and 4 for the reserves and draft card).
TEST(ShortTeamName, LastResortUnderAShortLimitKeepsTheNamesEnd)
{
    const NameCase cases[] = {
        {"Bay City Admirals", 17, "Bay City Admirals"},
        {"Bay City Admirals", 15, "BayCityAdmirals"},
        {"Bay City Admirals", 12, "Bay.dmirals"},
        {"Bay City Admirals", 11, "Bay.dmirals"},
        {"Bay City Admirals", 10, "Bay.mirals"},
        {"Bay City Admirals", 6, "Bay.ls"},
        {"Bay City Admirals", 5, "Bay.s"},
        {"Bay City Admirals", 4, "Bay."},
        {"Bay City Admirals", 3, "Bay"},
        {"Knights Of The Round", 10, "Kni.eRound"},
        {"Portland Rosebuds", 10, "Por.sebuds"},
        {"Abcdefghijklmnopqrstuvwxyzabcd", 10, "Abc.yzabcd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortTeamNameFor(c.name, c.limit, false), c.expected) << c.name << " / " << c.limit;
}

TEST(ShortTeamName, NoResultExceedsTheLimit)
{
    const char* names[] = {"Capitals of Avon", "Abcdefghijklmnopqrstuvwxyzabcd", "New York Highlanders II",
                           "St. Louis Brown-Stockings", "A", ""};
    for (const char* n : names)
        for (int limit : {0, 1, 4, 10, 12, 17}) {
            std::string s = shortTeamNameFor(n, limit, false);
            EXPECT_LE(static_cast<int>(s.size()), limit) << n << " / " << limit;
            std::string c = shortTeamNameFor(n, limit, true);
            EXPECT_LE(static_cast<int>(c.size()), limit) << n << " / " << limit;
        }
}

TEST(ShortTeamName, CareerModeIsYearAndNicknameCutToNine)
{
    const NameCase cases[] = {
        {"1927 New York Yankees", 17, "1927 Yankees"},
        {"1906 Chicago Hitlessbeauties", 17, "1906 Hitlessbe"},
        {"Chicago Whales", 17, "Whales"},
        {"1927 New York Yankees", 10, "1927 Yanke"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortTeamNameFor(c.name, c.limit, true), c.expected) << c.name;
}
