// The latest-scores rotator: the games it shows, the slide's arithmetic on
// a 302 x 92 canvas, and the slides on the dashboard's canvas.
#include <gtest/gtest.h>

#include <cmath>

#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "windows/portal/rotator.h"

namespace {

std::string game(const std::string& title, const std::string& visitor, const std::string& home,
                 const std::string& vrhe, const std::string& hrhe)
{
    return title + "\r\n" + visitor + ",4,1,2\r\n,,,,,,,,\r\n" + home + ",4,2,1\r\n,,,,,,,,\r\n" + visitor +
           ",0 1 0|" + vrhe + "\r\n" + home + ",1 0 1|" + hrhe + "\r\n";
}

LeagueData rotatorLeague(const char* flag)
{
    LeagueData d;
    createLeagueArrays(d);
    d.gNumTeams = 2;
    d.gMyTeam = 1;
    d.gTeamName.set(1, "Nice Guys");
    d.gTeamName.set(2, "Gothams");
    d.gLeagueInfo.set(23, std::string("Box:") + flag);
    return d;
}

} // namespace

TEST(RotatorSlide, GeometryOnA302By92CanvasFollowsTheThirdsAndSeventyPercent)
{
    const SlideGeometry q = slideGeometry(302, 92);
    EXPECT_EQ(q.x1, 1);
    EXPECT_EQ(q.x2, 301);
    EXPECT_EQ(q.y1, 1);
    EXPECT_EQ(q.y2, 91);
    // rows: 1 + 90/3 = 31, 31 + 30 = 61
    EXPECT_EQ(q.row1, 31);
    EXPECT_EQ(q.row2, 61);
    // colR = 1 + 0.7 x 300 = 211; colH = 211 + 90/3 = 241; colE = 241 + 60/2 = 271
    EXPECT_EQ(q.colR, 211);
    EXPECT_EQ(q.colH, 241);
    EXPECT_EQ(q.colE, 271);
}

TEST(RotatorSlide, BordersRoundToTheNearestPixel)
{
    const SlideGeometry q = slideGeometry(300, 100); // x2 299, y2 99
    EXPECT_EQ(q.row1, static_cast<int>(std::lround(1 + 98 / 3.0)));
    EXPECT_EQ(q.row2, static_cast<int>(std::lround(1 + 2 * 98 / 3.0)));
    const double colR = 1 + 0.7 * 298;
    EXPECT_EQ(q.colR, static_cast<int>(std::lround(colR)));
    EXPECT_EQ(q.colH, static_cast<int>(std::lround(colR + (299 - colR) / 3)));
}

TEST(RotatorCheck, GameTextsComeFromTheirLines)
{
    auto parsed = parseBoxScoreList(game("Gothams @ Nice Guys - June 3", "Gothams", "Nice Guys", " 3 - 8 - 1", "5-9-0") +
                                     game("A @ B no dash", "A", "B", "1-2-3", "4-5-6"));
    ASSERT_FALSE(parsed.failed);
    const ScoreGame g = scoreGameOf(parsed.list, 0);
    EXPECT_EQ(g.title, "Gothams @ Nice Guys ");
    EXPECT_EQ(g.visitor, "Gothams");
    EXPECT_EQ(g.home, "Nice Guys");
    EXPECT_EQ(g.visitorRhe, "3-8-1");
    EXPECT_EQ(g.homeRhe, "5-9-0");
    EXPECT_EQ(scoreRuns(g.homeRhe), 5);
    EXPECT_EQ(scoreGameOf(parsed.list, 1).title, "A @ B no dash");
}

TEST(RotatorCheck, OnlyCompleteGamesOfTheOwnersTeamQualifyInMode2)
{
    struct Case {
        ScoreGame g;
        int mode;
        bool qualifies;
    } cases[] = {
        {{"t", "Gothams", "Nice Guys", "3-8-1", "5-9-0"}, 2, true},
        {{"t", "Nice Guys", "Gothams", "3-8-1", "5-9-0"}, 2, true},
        {{"t", "Gothams", "Orioles", "3-8-1", "5-9-0"}, 2, false},
        {{"t", "Gothams", "nice guys", "3-8-1", "5-9-0"}, 2, false}, // case counts
        {{"t", "Gothams", "Orioles", "3-8-1", "5-9-0"}, 1, true},
        {{"t", "Gothams", "Nice Guys", "3-8", "5-9-0"}, 2, false},    // one "-" only
        {{"t", "  ", "Nice Guys", "3-8-1", "5-9-0"}, 2, false},       // blank name
        {{"t", "Gothams", "Nice Guys", "3-8-1", ""}, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scoreGameQualifies(c.g, c.mode, "Nice Guys"), c.qualifies)
            << c.g.visitor << " " << c.g.home << " " << c.g.visitorRhe << " mode " << c.mode;
}

TEST(RotatorCheck, CountsUpToTwoAndSummarisesTheFirst)
{
    const std::string bytes = game("G1 @ H - x", "Gothams", "Orioles", "1-2-0", "2-3-0") +
                              game("G2 @ H - x", "Gothams", "Nice Guys", "3-8-1", "5-9-0") +
                              game("G3 @ H - x", "Nice Guys", "Gothams", "1-1-1", "1-1-1") +
                              game("G4 @ H - x", "Nice Guys", "Gothams", "2-2-2", "0-0-0");
    auto parsed = parseBoxScoreList(bytes);
    LeagueData d = rotatorLeague("Y");
    std::string summary;
    EXPECT_EQ(scoreSlideCheckOn(parsed.list, 4, d, 2, summary), 2);
    EXPECT_EQ(summary, scoreSlideSummaryOf(2, 1, 1, scoreGameOf(parsed.list, 1)));
    EXPECT_EQ(summary.substr(0, 5), std::string("2\0" "1\0" "1", 5));
    EXPECT_EQ(scoreSlideCheckOn(parsed.list, 2, d, 2, summary), 1);
    EXPECT_EQ(scoreSlideCheckOn(parsed.list, 0, d, 2, summary), 0);
    EXPECT_EQ(summary, "");
}

TEST(RotatorCheck, LeagueFlagDecidesWhetherThereIsAnythingToShow)
{
    auto parsed = parseBoxScoreList(game("G @ H - x", "Gothams", "Nice Guys", "3-8-1", "5-9-0"));
    std::string summary;
    LeagueData none = rotatorLeague("N"); // no wins between the periods
    EXPECT_EQ(scoreSlideCheckOn(parsed.list, 1, none, 2, summary), 0);
    none.gTeamRecord.set(1, 2, 1, 4);
    none.gTeamRecord.set(0, 2, 1, 3);
    EXPECT_EQ(scoreSlideCheckOn(parsed.list, 1, none, 2, summary), 1);
    LeagueData other = rotatorLeague("?");
    EXPECT_EQ(scoreSlideCheckOn(parsed.list, 1, other, 2, summary), 0);
}
