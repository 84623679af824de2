#include <gtest/gtest.h>

#include <string>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/calendar.h"
#include "engines/stats/poolindex.h"
#include "engines/stats/newsflash.h"
#include "engines/stats/teamname.h"
#include "frame/globals.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "support/tempdir.h"

namespace {

// Loaded-league state of one test, put back afterwards.
class LoadedLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLeague_ = gLeague;
        savedData_ = nb_data_loc;
        savedDir_ = gLeagueDir;
    }
    void TearDown() override
    {
        gLeague = savedLeague_;
        nb_data_loc = savedData_;
        gLeagueDir = savedDir_;
    }
    LeagueData savedLeague_;
    std::string savedData_, savedDir_;
};

} // namespace

TEST_F(LoadedLeague, MakeCalendarReadsSettingsAndCalendarEvents)
{
    gLeague.gLeagueSetting.set(1, "1,2025-06-25,19:05,dates=7");
    gLeague.gCalendarEvent.set(3, "2,2025-06-26,12:00:00,transactions=3");
    gLeague.gCalendarEvent.set(4, "not an event");
    ASSERT_EQ(makeCalendar(2025, 6, 25, 1, 0), 176);
    EXPECT_EQ(gSimCalendar.get(176),
              "Wednesday^June 25, 2025^7:05 PM PST^Regular Season|7 dates on tap in this event");
    EXPECT_EQ(gSimCalendar.get(177),
              "Thursday^June 26, 2025^12:00 PM PST^Transactions Event 3 (Signing Deadline)");
    EXPECT_EQ(gSimCalendar.get(366), "Thursday^January 1, 2026^^");
}

TEST_F(LoadedLeague, ShortTeamNameFollowsTheLeaguesCareerMode)
{
    gLeague.gCareerMode = 1;
    EXPECT_EQ(shortTeamName("1927 New York Yankees", 12), "1927 Yankees");
    gLeague.gCareerMode = 0;
    EXPECT_EQ(shortTeamName("1927 New York Yankees", 12), shortTeamNameFor("1927 New York Yankees", 12, false));
    EXPECT_NE(shortTeamName("1927 New York Yankees", 12), "1927 Yankees");
}

TEST_F(LoadedLeague, NewsFlashMakeFillsTheOutputsForTheLoadedPacket)
{
    hlxtest::TempDir dir;
    dir.write("Leagues/DEMO/League_News.txt", "TRA7.3-1: Akron trades with Brooklyn\r\n"
                                              "TRA7.2-1: older trade\r\n"
                                              "TIP7.3-1: Check your rotation.\r\n"
                                              "BDY7.3-1: 06/25|Abel Marsh\r\n");
    nb_data_loc = dir.str();
    gLeagueDir = "Leagues\\DEMO\\";
    gLeague.gPacketId = "7.3";
    gLeague.gMyTeamName = "Akron";
    EXPECT_EQ(newsFlashMake(7.3f, 6, 25, 176, 183), 1);
    EXPECT_EQ(gNewsFlashCount, 1);
    EXPECT_EQ(gNewsFlash.get(1), "Trades: Akron trades with Brooklyn");
    EXPECT_EQ(gTipsCount, 1);
    EXPECT_EQ(gTips.get(1), "Check your rotation.");
    EXPECT_EQ(gTickerList3Count, 1);
    EXPECT_EQ(" Today's Birthdays: " + birthdaysShownText(gBirthdays.get(6, 25)), " Today's Birthdays: Abel Marsh");

    gLeagueDir = "Leagues\\NONE\\";
    EXPECT_EQ(newsFlashMake(7.3f, 6, 25, 176, 183), 0);
    EXPECT_EQ(gNewsFlashCount, 0);
    EXPECT_EQ(gTipsCount, 0);
    EXPECT_EQ(gTickerList3Count, 0);
    EXPECT_EQ(gBirthdays.get(6, 25), "");
    EXPECT_EQ(gNewsFlash.ubound(), 3000);
    EXPECT_TRUE(kit::test::takeRecordedBoxes().empty());
}

// Lines end at CR LF, a lone CR or a lone LF; an empty line between two ends
// is a line of its own, and a last line without an end is read.
TEST_F(LoadedLeague, IndexLinesEndAtAnyLineEnd)
{
    hlxtest::TempDir dir;
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a,1\r\nb,2\r\n", {"a,1", "b,2"}},
        {"a,1\rb,2\nc,3", {"a,1", "b,2", "c,3"}},
        {"a,1\n\r\nb,2\r\r", {"a,1", "", "b,2", ""}},
        {"\r\n", {""}},
        {"only", {"only"}},
    };
    StrArray<1> savedLines = gAtIndexLines;
    nb_data_loc = dir.str();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        dir.write("dat/AT_INDEX.DB", c.bytes);
        ASSERT_EQ(atIndexLoad(), static_cast<long>(c.lines.size()));
        ASSERT_EQ(gAtIndexLines.ubound(), static_cast<long>(c.lines.size()) - 1);
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(gAtIndexLines.get(static_cast<long>(i)), c.lines[i]) << i;
    }
    gAtIndexLines = savedLines;
}

TEST_F(LoadedLeague, PoolIndexBuildReadsTheIndexFileLines)
{
    hlxtest::TempDir dir;
    dir.write("dat/AT_INDEX.DB", "Marsh,Abel,03,R/R,R/R,17,100017,03:12\r\n"
                                 "Ortiz,Carl,05,L/L,L/L,18,100018,12:07\r\n"
                                 "Zero,Id,05,L/L,L/L,0,1,01\r\n"
                                 "Past,End,05,L/L,L/L,23544,1,02:07");
    StrArray<1> savedLines = gAtIndexLines;
    nb_data_loc = dir.str();
    gPoolIndexReady = 0;
    ASSERT_EQ(atIndexLoad(), 4);
    EXPECT_EQ(gAtIndexLines.ubound(), 3);
    EXPECT_EQ(gAtIndexLines.get(3), "Past,End,05,L/L,L/L,23544,1,02:07");
    poolIndexBuild();
    EXPECT_EQ(gPitcherPoolById.get(17), 3);
    EXPECT_EQ(gBatterPoolById.get(17), 12);
    EXPECT_EQ(gBatterPoolById.get(18), 12);
    EXPECT_EQ(gPoolIndexReady, 1);

    dir.write("dat/AT_INDEX.DB", "");
    EXPECT_EQ(atIndexLoad(), 0);
    EXPECT_EQ(gAtIndexLines.lbound(), 0);
    EXPECT_EQ(gAtIndexLines.ubound(), 0);
    EXPECT_EQ(gAtIndexLines.get(0), "");
    gAtIndexLines = savedLines;
}
