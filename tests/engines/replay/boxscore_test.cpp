// The box score viewer's texts over a generated day of box scores: cells,
// notes, information line, game list rows and the owner's games.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "demo.h"
#include "engines/replay/boxscore.h"
#include "engines/replay/narrative.h"
#include "leaguedata/boxscorelist.h"
#include "engines/replay/linescore.h"
#include "engines/stats/teamname.h"
#include "platform/strings.h"

namespace {

const std::string kBullet(1, kBoxBullet);

struct Day {
    BoxScoreList list;
    std::string myTeam;
};

// The demo league's current day, generated once.
const Day& day()
{
    static const std::unique_ptr<Day> d = [] {
        auto out = std::make_unique<Day>();
        datagen::DemoOptions o;
        o.photos = false;
        const datagen::GeneratedPacket p = datagen::demoPacket(o, o.day);
        for (const auto& [name, bytes] : p.members)
            if (name == "Boxscore.csv")
                out->list = parseBoxScoreList(bytes).list;
        out->myTeam = p.league.gTeamName.get(o.myTeam);
        return out;
    }();
    return *d;
}

// The first game whose line texts satisfy the test, -1 when none does.
template <typename Test>
int gameWhere(const Test& test)
{
    const BoxScoreList& l = day().list;
    for (int g = 0; g < l.games(); ++g)
        if (test(boxLineScore(l, g, BoxSide::Visitor), boxLineScore(l, g, BoxSide::Home), l.line(g, 1)))
            return g;
    return -1;
}

} // namespace

TEST(BoxScoreCells, NumbersTakeTheirMasks)
{
    EXPECT_EQ(decimalNoLeadingZero(0.2, 1), ".2");
    EXPECT_EQ(decimalNoLeadingZero(6.1, 1), "6.1");
    EXPECT_EQ(decimalNoLeadingZero(1, 3), "1.000");
    EXPECT_EQ(decimalNoLeadingZero(0, 3), ".000");
    EXPECT_EQ(decimalNoLeadingZero(0, 2), ".00");
    EXPECT_EQ(decimalNoLeadingZero(3.456, 2), "3.46");
    EXPECT_EQ(groupedNumber(41200), "41,200");
    EXPECT_EQ(groupedNumber(500), "500");
    EXPECT_EQ(paddedAttendance(5123), "05,123");
    EXPECT_EQ(paddedAttendance(0), "00,000");
}

TEST(BoxScoreCells, BattingAndPitchingLinesFillNineCells)
{
    struct Case {
        const char* name;
        bool pitching, last, home;
        std::string line;
        std::vector<std::string> cells;
        int homeRuns;
    } const cases[] = {
        {"batter", false, false, false, "Nap >Keller,C F,4,1,2,0,1,0|1|2",
         {" Nap Keller", "CF", "4", "1", "2", "0", "1", "0", "1.000"}, 2},
        {"hitless", false, false, true, "Abe Nolan,1B,3,0,0,0,0,1|0|0",
         {" Abe Nolan", "1B", "3", "0", "0", "0", "0", "1", ".000"}, 0},
        {"visitor totals", false, true, false, "TOTALS,,40,2,11,2,3,9||1",
         {" TOTALS", "", "40", "2", "11", "2", "3", "9", " "}, 1},
        {"home totals", false, true, true, "TOTALS,,33,6,8,6,4,10||2",
         {" TOTALS", "", "33", "6", "8", "6", "4", "10", ""}, 2},
        {"last line is the totals whatever it says", false, true, false, "Mel Foster,DH,1,0,1,0,0,0|.263|0",
         {" TOTALS", "DH", "1", "0", "1", "0", "0", "0", ".263"}, 0},
        {"two thirds", true, false, false, "Ike Young,0.2,2,0,0,0,1,0|0",
         {" Ike Young", ".2", "2", "0", "0", "0", "1", "0", ".00"}, 0},
        {"starter", true, false, false, "Hal Rusie,6.1,6,6, 5,4,7,2|5.734",
         {" Hal Rusie", "6.1", "6", "6", "5", "4", "7", "2", "5.73"}, 0},
        {"pitching totals", true, false, false, "TOTALS,9.0,11,2,2,3,9,0|",
         {" TOTALS", "9.0", "11", "2", "2", "3", "9", "0", ""}, 0},
        // a mark byte before a name is no career mark and is not shown; the one at its end is
        {"stray mark before a batter", false, false, false, "\x99Ike Calow,3B,3,2,2,1,2,1|.250|0",
         {" Ike Calow", "3B", "3", "2", "2", "1", "2", "1", ".250"}, 0},
        {"career batter", false, false, false, "Ulric Ulby\x99,LF,4,0,1,0,0,1|.279|0",
         {" Ulric Ulby\x99", "LF", "4", "0", "1", "0", "0", "1", ".279"}, 0},
        {"stray mark before a pitcher", true, false, false, "\x99\x99Ike Young,0.2,2,0,0,0,1,0|0",
         {" Ike Young", ".2", "2", "0", "0", "0", "1", "0", ".00"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.pitching) {
            EXPECT_EQ(pitchingCells(c.line), c.cells);
        } else {
            const BattingCells b = battingCells(c.line, c.last, c.home);
            EXPECT_EQ(b.cells, c.cells);
            EXPECT_EQ(b.homeRuns, c.homeRuns);
        }
    }
}

TEST(BoxScoreNotes, NotesAreBulletedAndEndInTheAttendance)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string text;
    } const cases[] = {
        {"rain", {"LOB- Stars 5. ", ",skipped", "E- Stars 1. ", "Attendance-38250 (Rain shortened),,,"},
         kBullet + "  LOB- Stars 5. " + kBullet + "  E- Stars 1. " + kBullet +
             "  Attendance: 38,250. Note: Game shortened on account of rain."},
        {"darkness", {"2B- Nap Keller. Attendance-5123 (Called on account of darkness)"},
         kBullet + "  2B- Nap Keller. " + kBullet + "  Attendance: 05,123. Note: Game shortened on account of darkness."},
        {"both notes: rain wins", {"Attendance-500 (Rain shortened) (Called on account of darkness)"},
         kBullet + "  Attendance: 00,500. Note: Game shortened on account of rain."},
        {"no attendance", {"HR- Moe Keller. "}, kBullet + "  HR- Moe Keller. Attendance: 00,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(composeBoxNotes(c.lines), c.text);
    }
}

TEST(BoxScoreNotes, ThirteenthNotesLineIsLeftOut)
{
    std::vector<std::string> lines(12, "x ");
    lines.push_back("Attendance-41200");
    std::string expected;
    for (int i = 0; i < 12; ++i)
        expected += "x ";
    EXPECT_EQ(composeBoxNotes(lines), expected + "Attendance: 00,000");
}

TEST(BoxScoreDay, GeneratedGamesHaveRowsTotalsNotesAndInfoLine)
{
    const BoxScoreList& l = day().list;
    ASSERT_GE(l.games(), 12);
    for (int g = 0; g < l.games(); ++g) {
        SCOPED_TRACE(l.gameKey(g));
        const BoxRows vb = boxBattingRows(l, g, BoxSide::Visitor), hb = boxBattingRows(l, g, BoxSide::Home);
        const BoxRows vp = boxPitchingRows(l, g, BoxSide::Visitor), hp = boxPitchingRows(l, g, BoxSide::Home);
        ASSERT_GE(vb.rows.size(), 10u);
        ASSERT_GE(hb.rows.size(), 10u);
        ASSERT_GE(vp.rows.size(), 2u);
        ASSERT_GE(hp.rows.size(), 2u);
        EXPECT_EQ(vb.rows.back()[0], " TOTALS");
        EXPECT_EQ(hp.rows.back()[0], " TOTALS");
        EXPECT_EQ(vb.homeRuns.size(), vb.rows.size());
        // the totals row's runs are the line score's
        const LineText v = splitLineText(boxLineText(boxLineScore(l, g, BoxSide::Visitor)));
        const LineText h = splitLineText(boxLineText(boxLineScore(l, g, BoxSide::Home)));
        EXPECT_EQ(vb.rows.back()[3], v.total(1));
        EXPECT_EQ(hb.rows.back()[3], h.total(1));
        EXPECT_EQ(vb.rows.back()[4], v.total(2));
        EXPECT_EQ(boxClubName(l, g, BoxSide::Visitor), numberedField(l.line(g, 1), 2, ','));
        EXPECT_EQ(boxClubName(l, g, BoxSide::Home), numberedField(l.line(g, 1), 3, ','));
        const std::string notes = boxNotesText(l, g);
        EXPECT_EQ(notes.rfind(kBullet + "  LOB- ", 0), 0u) << notes;
        EXPECT_NE(notes.find(kBullet + "  Attendance: "), std::string::npos) << notes;
        const std::string info = boxInfoLine(l.line(g, 1), "Heritage");
        EXPECT_EQ(info.rfind("League: Heritage  " + kBullet + "  Date: 7/5/2027", 0), 0u) << info;
        EXPECT_NE(info.find("F   " + kBullet + "  "), std::string::npos) << info;
    }
}

TEST(BoxScoreDay, InningsAddUpToTheRunsTheSummaryTells)
{
    const BoxScoreList& l = day().list;
    for (int g = 0; g < l.games(); ++g) {
        SCOPED_TRACE(l.gameKey(g));
        int most = 0;
        for (BoxSide side : {BoxSide::Visitor, BoxSide::Home}) {
            const BoxLineScore line = boxLineScore(l, g, side);
            const std::vector<std::string> innings = splitText(boxInningsForSummary(line), '-');
            ASSERT_GE(innings.size(), 5u) << line.innings;
            int runs = 0;
            for (const std::string& i : innings) {
                ASSERT_TRUE(i == "X" || (!i.empty() && i.find_first_not_of("0123456789") == std::string::npos)) << i;
                const int r = i == "X" ? 0 : std::stoi(i);
                runs += r;
                most = std::max(most, r);
            }
            EXPECT_EQ(std::to_string(runs), numberedField(line.totals, 1, '-')) << line.innings;
        }
        // the summary's big inning is one of the line score's innings
        SummaryInputs in;
        in.visitor = boxClubName(l, g, BoxSide::Visitor);
        in.home = boxClubName(l, g, BoxSide::Home);
        const BoxLineScore v = boxLineScore(l, g, BoxSide::Visitor), h = boxLineScore(l, g, BoxSide::Home);
        in.visitorInnings = boxInningsForSummary(v);
        in.homeInnings = boxInningsForSummary(h);
        in.visitorRhe = v.totals;
        in.homeRhe = h.totals;
        in.notes = boxNotesText(l, g);
        const BoxRows vb = boxBattingRows(l, g, BoxSide::Visitor), hb = boxBattingRows(l, g, BoxSide::Home);
        in.visitorBatting = vb.rows;
        in.homeBatting = hb.rows;
        in.visitorBatterHR = vb.homeRuns;
        in.homeBatterHR = hb.homeRuns;
        in.visitorPitching = boxPitchingRows(l, g, BoxSide::Visitor).rows;
        in.homePitching = boxPitchingRows(l, g, BoxSide::Home).rows;
        const std::string summary = gameSummaryText(in);
        const size_t at = summary.find(" broke through for ");
        if (at != std::string::npos) {
            EXPECT_EQ(std::stoi(summary.substr(at + 19)), most) << summary;
        }
        EXPECT_EQ(summary.find(" runs in the ") == std::string::npos, most < 4) << summary;
    }
}

// The game list tells the two games of a double-header apart after their
// date, whatever innings each went; other games keep their plain items.
TEST(BoxGameList, DoubleHeadersAreNumberedAfterTheDate)
{
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> items;
    } cases[] = {
        {{"Jun 3-Gothams @ Nice Guys", "Jun 3-Orioles @ Reds", "Jun 3-Gothams @ Nice Guys (11)"},
         {" Jun 3 (1), Gothams @ Nice Guys", " Jun 3, Orioles @ Reds", " Jun 3 (2), Gothams @ Nice Guys (11)"}},
        {{"Jun 3-Gothams @ Nice Guys (7)", "Jun 3-Gothams @ Nice Guys"},
         {" Jun 3 (1), Gothams @ Nice Guys (7)", " Jun 3 (2), Gothams @ Nice Guys"}},
        // the same clubs on another date, or the other way round, is another game
        {{"Jun 3-Gothams @ Nice Guys", "Jun 4-Gothams @ Nice Guys", "Jun 4-Nice Guys @ Gothams"},
         {" Jun 3, Gothams @ Nice Guys", " Jun 4, Gothams @ Nice Guys", " Jun 4, Nice Guys @ Gothams"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> items = boxGameListItems(c.keys);
        EXPECT_EQ(items, c.items);
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(boxGameRow(items[i]).matchup, boxGameRow(boxGameListItem(c.keys[i])).matchup) << items[i];
    }
    EXPECT_EQ(boxGameRow(" Jun 3 (2), Gothams @ Nice Guys (11)").date, "Jun 3 (2)");
}

TEST(BoxScoreDay, ExtraInningRainAndDoubleHeaderGamesAreThere)
{
    const BoxScoreList& l = day().list;
    const int extra = gameWhere([](const BoxLineScore& v, const BoxLineScore&, const std::string&) {
        return inningCount(boxInningsForSummary(v)) > 9;
    });
    ASSERT_GE(extra, 0);
    EXPECT_EQ(extraInningsSentence(boxInningsForSummary(boxLineScore(l, extra, BoxSide::Visitor)),
                                   boxInningsForSummary(boxLineScore(l, extra, BoxSide::Home))),
              "The game went 11 innings.");
    const BoxGameRow row = boxGameRow(boxGameListItem(l.gameKey(extra)));
    EXPECT_EQ(row.date, "7/5/2027");
    EXPECT_EQ(row.matchup.substr(row.matchup.size() - 5), " (11)");
    // the extra-inning game is the second of a double-header: the same clubs play the game before it
    ASSERT_GE(extra, 1);
    EXPECT_EQ(numberedField(l.line(extra - 1, 1), 2, ','), numberedField(l.line(extra, 1), 2, ','));
    EXPECT_EQ(numberedField(l.line(extra - 1, 1), 3, ','), numberedField(l.line(extra, 1), 3, ','));

    const int rain = gameWhere([](const BoxLineScore& v, const BoxLineScore&, const std::string&) {
        return inningCount(boxInningsForSummary(v)) < 9;
    });
    ASSERT_GE(rain, 0);
    const std::string notes = boxNotesText(l, rain);
    EXPECT_EQ(notes.substr(notes.size() - 42), ". Note: Game shortened on account of rain.");
}

TEST(BoxScoreDay, ArrowsMoveOverTheOwnersGamesOnly)
{
    const BoxScoreList& l = day().list;
    const std::string team = day().myTeam;
    std::vector<int> mine;
    for (int g = 0; g < l.games(); ++g)
        if (l.line(g, 1).find(team) != std::string::npos)
            mine.push_back(g);
    ASSERT_EQ(mine.size(), 2u); // the double-header
    EXPECT_EQ(boxOwnerGame(l, 0, +1, team), mine[0] == 0 ? mine[1] : mine[0]);
    EXPECT_EQ(boxOwnerGame(l, mine[0], +1, team), mine[1]);
    EXPECT_EQ(boxOwnerGame(l, mine[1], +1, team), mine[1]);
    EXPECT_EQ(boxOwnerGame(l, mine[1], -1, team), mine[0]);
    EXPECT_EQ(boxOwnerGame(l, mine[0], -1, team), mine[0]);
    EXPECT_EQ(boxOwnerGame(l, l.games() - 1, -1, team), mine[1] == l.games() - 1 ? mine[0] : mine[1]);
}

TEST(BoxScoreList, GameIndexIsClampedToTheList)
{
    EXPECT_EQ(clampBoxGame(50, 12), 11);
    EXPECT_EQ(clampBoxGame(-3, 12), 0);
    EXPECT_EQ(clampBoxGame(5, 12), 5);
    EXPECT_EQ(clampBoxGame(7, 0), 0);
}

TEST(BoxScoreList, GameRowsShortenNamesAndShowExtraInnings)
{
    struct Case {
        std::string item, date, matchup;
    } const cases[] = {
        {" July 7 2027, Thornbury Stars @ Northfield Admirals", "July 7 2027",
         "Thornbury Stars @ " + shortTeamName("Northfield Admirals", 17)},
        {" May 1, 1927 New York @ 1927 Boston (9)", "May 1", "New York @ Boston"},
        {" May 1, Stars @ Admirals (10)", "May 1", "Stars @ Admirals (10)"},
        {"Stars @ Admirals", "", "Stars @ Admirals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const BoxGameRow r = boxGameRow(c.item);
        EXPECT_EQ(r.date, c.date);
        EXPECT_EQ(r.matchup, c.matchup);
    }
}

TEST(BoxScoreText, WrappedLinesBreakAtBlanksOrHard)
{
    struct Case {
        std::string text;
        int width;
        std::string line, rest;
    } const cases[] = {
        {"  short", 10, "short", ""},
        {"The Stars edged the Admirals", 20, "The Stars edged the", "Admirals"},
        {"Abcdefghijklmnopqrstuvwxyz", 10, "Abcdefghij", "klmnopqrstuvwxyz"},
        {"Ab cdefghijklmnopqrstuvwxyz", 15, "Ab cdefghijklmn", "opqrstuvwxyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string t = c.text;
        EXPECT_EQ(nextWrappedLine(t, c.width), c.line);
        EXPECT_EQ(t, c.rest);
    }
}
