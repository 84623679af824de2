// The line-score model of the replay viewer's boxes and the box score grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/replay/linescore.h"

namespace {

std::string joinedRow(const LineScoreGrid& g, int row, int from, int to)
{
    std::string out;
    for (int k = from; k <= to; ++k) {
        const LineScoreColumn& c = g.column(k);
        out += (k > from ? "," : "") + (row == 0 ? c.header : row == 1 ? c.visitor : c.home);
    }
    return out;
}

} // namespace

TEST(LineScore, SplitIgnoresBlanksAndTrailingDashes)
{
    const LineText t = splitLineText(" 1 - 0 -2-- | 3 - 7 - 1 ");
    EXPECT_EQ(t.innings, (std::vector<std::string>{"1", "0", "2"}));
    EXPECT_EQ(t.totals, (std::vector<std::string>{"3", "7", "1"}));
}

TEST(LineScore, GridPlacesTotalsAfterTheLastInningAndHidesTheRest)
{
    struct Case {
        const char* name;
        std::string visitor, home;
        int runsColumn;
        std::string headers;    // columns 1 .. runsColumn + 2
        std::string visitorRow;
        std::string homeRow;
        int lastVisible;
    } const cases[] = {
        {"nine innings", "0-1-0-0-2-0-0-0-1|4-9-0", "1-0-0-0-0-3-0-1-X|5-8-1", 11,
         "1,2,3,4,5,6,7,8,9,,R,H,E", "0,1,0,0,2,0,0,0,1,,4,9,0", "1,0,0,0,0,3,0,1,X,,5,8,1", 13},
        {"twelve innings", "0-0-1-0-0-0-0-0-1-0-0-1|3-10-1", "0-1-0-0-0-0-1-0-0-0-0-0|2-7-0", 14,
         "1,2,3,4,5,6,7,8,9,10,11,12,,R,H,E", "0,0,1,0,0,0,0,0,1,0,0,1,,3,10,1", "0,1,0,0,0,0,1,0,0,0,0,0,,2,7,0", 16},
        // a shortened game: 8 and 9 keep their design headers, 10 is emptied
        {"seven innings", "2-0-0-1-0-0-0|3-6-0", "0-0-1-0-0-0-0|1-4-2", 11, "1,2,3,4,5,6,7,8,9,,R,H,E",
         "2,0,0,1,0,0,0,,,,3,6,0", "0,0,1,0,0,0,0,,,,1,4,2", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineScoreGrid g = LineScoreGrid::design();
        g.apply(c.visitor, c.home, "Visitors", "Homers");
        EXPECT_EQ(g.runsColumn(), c.runsColumn);
        EXPECT_EQ(joinedRow(g, 0, 1, c.runsColumn + 2), c.headers);
        EXPECT_EQ(joinedRow(g, 1, 1, c.runsColumn + 2), c.visitorRow);
        EXPECT_EQ(joinedRow(g, 2, 1, c.runsColumn + 2), c.homeRow);
        for (int k = 1; k <= kGridColumns; ++k)
            EXPECT_EQ(g.column(k).visible, k <= c.lastVisible) << "column " << k;
        EXPECT_EQ(g.column(c.runsColumn).ink, 14);
        EXPECT_EQ(g.column(c.runsColumn).paper, 0);
        EXPECT_EQ(g.column(c.runsColumn + 1).paper, 36);
        EXPECT_EQ(g.column(1).ink, 15);
        EXPECT_EQ(g.visitorName, " Visitors");
        EXPECT_EQ(g.homeName, " Homers");
    }
}

TEST(LineScore, AShorterGameAfterALongerOneShowsItsColumnsAgain)
{
    LineScoreGrid g = LineScoreGrid::design();
    g.apply("0-0-0-0-0-0-0-0-0-0-0-0-1|1-5-0", "0-0-0-0-0-0-0-0-0-0-0-0-0|0-3-0", "A", "B");
    ASSERT_EQ(g.runsColumn(), 15);
    ASSERT_FALSE(g.column(18).visible);
    g.apply("1-0-0-0-0-0-0-0-0|1-2-0", "0-0-0-0-0-0-0-0-0|0-1-0", "A", "B");
    EXPECT_EQ(joinedRow(g, 0, 9, 13), "9,,R,H,E");
    EXPECT_TRUE(g.column(13).visible);
    EXPECT_FALSE(g.column(14).visible);
    EXPECT_EQ(g.column(15).paper, 36) << "the former R column lost its colours";
    EXPECT_EQ(g.column(15).ink, 15);
    EXPECT_FALSE(g.column(15).visible);
    EXPECT_EQ(joinedRow(g, 1, 10, 13), ",1,2,0");
}

TEST(LineScore, AGameLongerThanTheGridSumsItsLastInnings)
{
    std::string v, h;
    for (int i = 1; i <= 28; ++i) {
        v += (i > 1 ? "-" : "") + std::string(i >= 25 ? "1" : "0");
        h += (i > 1 ? "-" : "") + std::string("0");
    }
    LineScoreGrid g = LineScoreGrid::design();
    g.apply(v + "|4-20-0", h + "|0-9-0", "A", "B");
    EXPECT_EQ(g.runsColumn(), 27);
    EXPECT_EQ(joinedRow(g, 0, 24, 29), "24,25+,,R,H,E");
    EXPECT_EQ(joinedRow(g, 1, 24, 29), "0,4,,4,20,0");
}

TEST(LineScore, ViewerTenthBoxSumsExtraInningsAndSkipsX)
{
    struct Case {
        std::string visitor, home;
        std::string visitorTenth, homeTenth, homeNinth;
        std::string tenthCaption; // a nine-inning game has no tenth inning to caption
    } const cases[] = {
        {"0-0-0-0-0-0-0-0-0-1-0-2|3-8-0", "0-0-0-0-0-0-0-0-0-0-1-x|1-5-1", "3", "1", "0", "10+"},
        {"0-0-0-0-0-0-0-0-1|1-4-0", "0-0-0-0-0-0-0-0-X|0-3-0", "", "", "X", ""},
        {"0-1-0-0-0-0-0-0-1|2-6-1", "1-0-0-0-0-0-0-0-2|3-7-0", "", "", "2", ""},
        {"0-0-0-0-0-0-0-0-0-1|1-6-0", "0-0-0-0-0-0-0-0-0-0|0-5-0", "1", "0", "0", "10"},
        {"0 - 0-0-0-0-0-0-0-0- 2 -1|3-3-0", "0-0-0-0-0-0-0-0-0-0-a|0-3-0", "3", "0", "0", "10+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visitor + " / " + c.home);
        ViewerLineScore s;
        s.apply(c.visitor, c.home);
        EXPECT_EQ(s.visitor[9], c.visitorTenth);
        EXPECT_EQ(s.home[9], c.homeTenth);
        EXPECT_EQ(s.home[8], c.homeNinth);
        EXPECT_EQ(s.tenthCaption(), c.tenthCaption);
        EXPECT_EQ(s.visitor[0], "0");
        EXPECT_EQ(s.visitorRhe[0], splitLineText(c.visitor).totals[0]);
        EXPECT_EQ(s.homeRhe[2], splitLineText(c.home).totals[2]);
    }
}

TEST(LineScore, ViewerClearEmptiesTheInningsButNotTheTotals)
{
    ViewerLineScore s;
    s.apply("1-2-3-4-5-6-7-8-9-1|46-20-0", "0-0-0-0-0-0-0-0-0-0|0-2-3");
    s.clear();
    for (size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(s.visitor[k], "");
        EXPECT_EQ(s.home[k], "");
    }
    EXPECT_EQ(s.visitorRhe[0], "46");
    EXPECT_EQ(s.homeRhe[2], "3");
    // a shorter game leaves no box of the former one
    s.apply("1-2-3-4-5-6-7-8-9-1|46-20-0", "0-0-0-0-0-0-0-0-0-0|0-2-3");
    s.apply("1|1-1-0", "0|0-0-0");
    EXPECT_EQ(s.visitor[1], "");
    EXPECT_EQ(s.visitor[9], "");
    EXPECT_EQ(s.tenthCaption(), "");
}
