#include <gtest/gtest.h>

#include <string>

#include "engines/stats/newsflash.h"
#include "kit/msgbox.h"
#include "support/tempdir.h"

namespace {

const char* const kNews =
    "TRA7.3-0612: Akron trades J. Doe to Brooklyn Bridegrooms for a 2nd round pick\r\n"
    "INJ7.3-0613: R. Roe (Brooklyn Bridegrooms) out for 5 days\r\n"
    "\r\n"
    "INJ7.30-0613: a line of packet 7.30, not of 7.3\r\n"
    "WAI7.2-0601: Akron picks up S. Poe\r\n"
    "REL8.3-0601: packet 8.3\r\n"
    "XYZ7.3-0614: Something new\r\n"
    "PER7.3-0615 no colon here\r\n"
    "TIP7.1-0001: Sign your draftees before the deadline.\r\n"
    "BDY7.3-0001: 06/25|Abel Marsh\r\n"
    "BDY7.3-0001: 06/25|Carl Ortiz\r\n"
    "BDY7.3-0001: 13/02|Nobody Real\r\n"
    "BDY7.3-0001: 02/29|Leap Day^Kid\n";

} // namespace

TEST(LeagueNews, PacketLinesBecomeNewsFlashesUnderTheirCategoryName)
{
    LeagueNews n = parseLeagueNews(kNews, "7.3", "Brooklyn Bridegrooms");
    ASSERT_EQ(n.newsFlash.size(), 4u);
    EXPECT_EQ(n.newsFlash[0], "Trades: Akron trades J. Doe to Brooklyn Bridegrooms for a 2nd round pick");
    EXPECT_EQ(n.newsFlash[1], "Injuries: R. Roe (Brooklyn Bridegrooms) out for 5 days");
    EXPECT_EQ(n.newsFlash[2], "XYZ: Something new");
    EXPECT_EQ(n.newsFlash[3], "Performance Units: ");
}

TEST(LeagueNews, PacketSevenThirtyIsNotPacketSevenThree)
{
    LeagueNews n = parseLeagueNews(kNews, "7.30", "");
    ASSERT_EQ(n.newsFlash.size(), 1u);
    EXPECT_EQ(n.newsFlash[0], "Injuries: a line of packet 7.30, not of 7.3");
}

TEST(LeagueNews, TickerListHoldsThePacketPostingsNamingTheOwnersTeam)
{
    LeagueNews n = parseLeagueNews(kNews, "7.3", "Brooklyn Bridegrooms");
    ASSERT_EQ(n.tickerList3.size(), 2u);
    EXPECT_EQ(n.tickerList3[1], "R. Roe (Brooklyn Bridegrooms) out for 5 days");
    EXPECT_TRUE(parseLeagueNews(kNews, "7.3", "").tickerList3.empty());
}

TEST(LeagueNews, TipsComeFromEveryPacket)
{
    LeagueNews n = parseLeagueNews(kNews, "8.3", "");
    ASSERT_EQ(n.tips.size(), 1u);
    EXPECT_EQ(n.tips[0], "Sign your draftees before the deadline.");
}

TEST(LeagueNews, BirthdaysGatherByDayAndShowAsTheDashboardLine)
{
    LeagueNews n = parseLeagueNews(kNews, "7.3", "");
    EXPECT_EQ(n.birthdays.get(6, 25), "Abel Marsh^Carl Ortiz^");
    EXPECT_EQ(n.birthdays.get(2, 29), "Leap Day Kid^");
    EXPECT_EQ(" Today's Birthdays: " + birthdaysShownText(n.birthdays.get(6, 25)),
              " Today's Birthdays: Abel Marsh, Carl Ortiz");
    EXPECT_EQ(" Today's Birthdays: " + birthdaysShownText(n.birthdays.get(6, 26)), " Today's Birthdays: None");
    for (long d = 0; d <= 31; ++d)
        EXPECT_EQ(n.birthdays.get(0, d), "");
}

TEST(LeagueNews, AtMostThreeThousandLinesAreRead)
{
    std::string bytes;
    for (int i = 0; i < 3100; ++i)
        bytes += "TRA1.1-x: item " + std::to_string(i) + "\r\n";
    LeagueNews n = parseLeagueNews(bytes, "1.1", "");
    ASSERT_EQ(n.newsFlash.size(), 3000u);
    EXPECT_EQ(n.newsFlash.back(), "Trades: item 2999");
}

TEST(LeagueNews, ReadsTheLeagueFoldersFileAndGivesZeroWithoutBoxWhenMissing)
{
    hlxtest::TempDir dir;
    dir.write("Leagues/TESTLG/League_News.txt", "BDY7.3-0001: 06/25|Abel Marsh\r\n");
    LeagueNews n;
    EXPECT_EQ(newsFlashMakeInto(n, dir.str(), "Leagues\\TESTLG\\", "7.3", ""), 1);
    EXPECT_EQ(n.birthdays.get(6, 25), "Abel Marsh^");

    EXPECT_EQ(newsFlashMakeInto(n, dir.str(), "Leagues\\OTHER\\", "7.3", ""), 0);
    EXPECT_TRUE(n.newsFlash.empty());
    EXPECT_TRUE(n.tips.empty());
    EXPECT_TRUE(n.tickerList3.empty());
    EXPECT_EQ(n.birthdays.get(6, 25), "");
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}
