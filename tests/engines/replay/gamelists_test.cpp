// The replay viewer's game batting and pitching lists.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/replay_demo_day.h"
#include "engines/replay/gamelists.h"
#include "leaguedata/playername.h"
#include "platform/runtime_error.h"
#include "replay_fixture.h"

using replaytest::demoDay;
using replaytest::demoGame;
using replaytest::demoName;

namespace {

std::string shortOf(const std::string& items)
{
    return shortPlayerName(demoName(std::stoi(replayItem(items, 1, '-'))));
}

// A small game: one half of the first inning, then the sixth with a new
// visiting pitcher and a pinch hitter in the visitors' ninth slot.
ReplayDay smallGame()
{
    using replaytest::playRow;
    auto lineup = [](int base, int slot9) {
        std::map<int, std::string> f;
        for (int k = 1; k <= 9; ++k)
            f[9 + k] = std::to_string(k == 9 ? slot9 : base + k) + "-cf-1-3-0-0-0-0-1-.250";
        for (int k = 1; k <= 9; ++k)
            f[18 + k] = std::to_string(base + 50 + k) + "-ss-0-2-0-0-0-1-0-.300";
        return f;
    };
    auto first = lineup(100, 109);
    first[8] = "11-0-0-0-3.50-0-0-0-0-0-0";
    first[9] = "21-0-0-0-4.10-0-0-0-0-0-0";
    first[41] = "1";
    first[42] = "Top";
    first[43] = "0";
    auto later = lineup(100, 130);
    later[8] = "12-0-0-0-4.00-5.67-5-0-1-4-3";
    later[9] = "21-0-0-0-4.10-6-6-1-2-5-2";
    later[41] = "6";
    later[42] = "Top";
    later[43] = "1";
    auto before = later;
    before[8] = "11-0-0-0-3.50-5.33-4-1-2-3-3";
    before[18] = std::string("109-dh-2-2-1-1-2-0-0-.280"); // field 18: slot 9 before the pinch hitter
    ReplayDay day;
    day.rows.set(1, 1, replaytest::headerRow(1, "May 3", "Visitors", "Homers"));
    day.rows.set(1, 2, playRow(1, first));
    day.rows.set(1, 3, playRow(1, before));
    day.rows.set(1, 4, playRow(1, later));
    day.rows.set(1, 5, "1,950,Winning Pitcher: X|11");
    day.counts.set(1, 5);
    return day;
}

} // namespace

TEST(GameLists, PitchingTotalsAddOutsOfThirds)
{
    const ReplayDay day = smallGame();
    const GameLists lists = gameListsFill(day, 1, 4, true, demoName);
    ASSERT_TRUE(lists.filled);
    ASSERT_EQ(lists.error, "");
    const auto& p = lists.teams[0].pitching;
    ASSERT_EQ(p.size(), 3u) << "the departed starter, the reliever, TOTALS";
    // innings pitched as whole innings and thirds, departed or current; 27 x ER / outs
    EXPECT_EQ(p[0][1], "A Pl11");
    EXPECT_EQ(p[0][2], " 5.1");
    EXPECT_EQ(p[0][7], "5.06");  // 27 x 3 / 16
    EXPECT_EQ(p[0][8], "3.50");
    EXPECT_EQ(p[1][1], "A Pl12");
    EXPECT_EQ(p[1][2], " 5.2");
    EXPECT_EQ(p[1][7], "4.76");  // 27 x 3 / 17
    EXPECT_EQ(p[2][1], "TOTALS");
    EXPECT_EQ(p[2][2], "11.0"); // 16 + 17 outs
    EXPECT_EQ(p[2][3], " 9");
    EXPECT_EQ(p[2][7], "4.91");  // 27 x 6 / 33
    EXPECT_EQ(p[2][8], "-");
    // the batting list: the pinch hitter under the starter with one blank
    const auto& b = lists.teams[0].batting;
    ASSERT_EQ(b.size(), 11u);
    EXPECT_EQ(b[8][1], "A Pl109");
    EXPECT_EQ(b[8][0], "DH");
    EXPECT_EQ(b[9][1], " A Pl130");
    EXPECT_EQ(b[10][1], "TOTALS");
    EXPECT_EQ(b[10][2], " 29"); // nine times 3 at bats and the starter's 2
    EXPECT_EQ(lists.teams[0].battingTitle, "Visitors \x95 Game Batting");
    EXPECT_EQ(lists.teams[1].pitchingTitle, "Homers \x95 Game Pitching");
    EXPECT_EQ(lists.teams[0].record, "VISITORS||RECORD:10-5");
}

TEST(GameLists, NumberForms)
{
    struct Case {
        std::string got, want;
    } const cases[] = {
        {std::to_string(pitcherOuts("5.33")), "16"}, {std::to_string(pitcherOuts("5.67")), "17"},
        {std::to_string(pitcherOuts("0")), "0"},     {inningsText(33), "11.0"},
        {inningsText(2), " 0.2"},                   {inningsText(16), " 5.1"},
        {twoPlaceDecimal(12.67), "12.67"},           {gameAverage(1, 3), ".333"},
        {gameAverage(3, 3), "1.000"},                {gameAverage(2, 0), ".000"},
        {gameEra(4, 0), "0.00"},                     {gameEra(2, 27), "2.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(GameLists, RowsTheTeamsReadAtTheStartMidGameAndTheEnd)
{
    const ReplayDay& day = demoDay().day;
    const int g = 1;
    const int n = day.count(g);
    int firstBottom = 0, bottomMid = 0, lastTopBefore = 0, topMid = 0, lastBottomBefore = 0;
    for (int r = 2; r < n; ++r) {
        const std::string half = replayField(day.row(g, r), 42);
        if (half == "Bottom" && !firstBottom)
            firstBottom = r;
        if (replayNumber(day.row(g, r), 41) == 4 && half == "Bottom" && !bottomMid) {
            bottomMid = r + 1 < n && replayField(day.row(g, r + 1), 42) == "Bottom" ? r + 1 : r;
            lastTopBefore = r - 1;
        }
        if (replayNumber(day.row(g, r), 41) == 6 && half == "Top" && !topMid) {
            topMid = r;
            lastBottomBefore = r - 1;
        }
    }
    ASSERT_GT(firstBottom * bottomMid * topMid, 0);
    struct Case {
        const char* name;
        int position, visitorRow, homeRow;
    } const cases[] = {
        {"before the first play", 1, 2, firstBottom},
        {"a bottom half", bottomMid, lastTopBefore, bottomMid},
        {"a top half", topMid, topMid, lastBottomBefore},
        {"the final row", n, n - 1, n - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameLists l = gameListsFill(day, g, c.position, true, demoName);
        ASSERT_TRUE(l.filled);
        ASSERT_EQ(l.error, "");
        EXPECT_EQ(l.teams[0].sourceRow, c.visitorRow);
        EXPECT_EQ(l.teams[1].sourceRow, c.homeRow);
        // the current pitchers stand above TOTALS
        const auto& vp = l.teams[0].pitching, &hp = l.teams[1].pitching;
        EXPECT_EQ(vp[vp.size() - 2][1], shortOf(replayField(day.row(g, c.visitorRow), 8)));
        EXPECT_EQ(hp[hp.size() - 2][1], shortOf(replayField(day.row(g, c.homeRow), 9)));
        if (c.position == 1) {
            EXPECT_EQ(l.teams[0].batting.back()[9], ".000") << "no at bats yet";
            EXPECT_EQ(l.teams[0].batting.back()[2], " 0");
        }
    }
}

TEST(GameLists, SubstitutesStandUnderTheirStarterIndentedOneBlank)
{
    const ReplayDay& day = demoDay().day;
    // a game whose visitors sent a pinch hitter: a place of their order (row
    // fields 10 to 18) holds another man at the end than at the start
    int place = 0;
    // a game whose first side sent in one substitute in all: one place
    // changed, and ten players in its places over the game
    const int g = demoGame([&place](const ReplayDay& d, int s, const std::string& last) {
        place = 0;
        for (int f = 10; f <= 18; ++f)
            if (replayItem(replayField(last, f), 1, '-') != replayItem(replayField(d.row(s, 2), f), 1, '-')) {
                if (place != 0)
                    return false;
                place = f;
            }
        std::set<std::string> players;
        for (int r = 2; r < d.count(s); ++r)
            for (int f = 10; f <= 18; ++f)
                players.insert(replayItem(replayField(d.row(s, r), f), 1, '-'));
        return place != 0 && players.size() == 10;
    });
    ASSERT_GT(g, 0);
    const int n = day.count(g);
    const GameLists l = gameListsFill(day, g, n, true, demoName);
    ASSERT_EQ(l.error, "");
    const auto& b = l.teams[0].batting;
    // the place's rows: the starter first, then everyone after him with one blank
    const std::string starter = shortOf(replayField(day.row(g, 2), place));
    const std::string last = shortOf(replayField(day.row(g, n - 1), place));
    size_t at = 0;
    while (at < b.size() && b[at][1] != starter)
        ++at;
    ASSERT_LT(at + 1, b.size()) << starter;
    EXPECT_EQ(b[at + 1][1], " " + last);
    EXPECT_EQ(b.back()[1], "TOTALS");
    EXPECT_EQ(b.size(), 11u) << "nine places, one substitute, TOTALS";
}

TEST(GameLists, NothingBeforeTheFirstOpeningDisplayOrOutsideTheGames)
{
    const ReplayDay& day = demoDay().day;
    EXPECT_FALSE(gameListsFill(day, 1, 5, false, demoName).filled);
    EXPECT_FALSE(gameListsFill(day, 0, 5, true, demoName).filled);
    EXPECT_FALSE(gameListsFill(day, 15, 5, true, demoName).filled) << "an empty slot";
    EXPECT_FALSE(gameListsFill(day, 1, 301, true, demoName).filled);
}

TEST(GameLists, AnUnknownPlayerEndsTheFillWithWhereItStood)
{
    const ReplayDay day = smallGame();
    const GameLists l = gameListsFill(day, 1, 4, true, [](int32_t id) -> std::string {
        if (id == 12)
            raiseError(kErrSubscript);
        return demoName(id);
    });
    EXPECT_EQ(l.error, "Error  9\r\nReplay row= 4\r\nLineup slot= 0\r\nDepart slot= 10\r\nLV row= 1\r\nLV col= 1");
    EXPECT_EQ(l.teams[0].batting.size(), 11u) << "the batting list filled before stays";
}

TEST(GameLists, AnEleventhPlayerInOneSlotIsNotKeptAsDeparted)
{
    // slot 1 of the visitors changes hands on every row after the first
    ReplayDay day;
    day.rows.set(1, 1, replaytest::headerRow(1, "May 3", "Visitors", "Homers"));
    const int rows = 13;
    for (int r = 2; r <= rows; ++r) {
        std::map<int, std::string> f;
        f[8] = "11-0-0-0-3.50-1-0-0-0-0-0";
        f[9] = "21-0-0-0-3.50-1-0-0-0-0-0";
        f[10] = std::to_string(198 + r) + "-lf-0-1-0-0-0-0-0-.250";
        for (int k = 2; k <= 9; ++k)
            f[9 + k] = std::to_string(300 + k) + "-cf-0-1-0-0-0-0-0-.250";
        f[41] = r == 2 ? "1" : "2";
        f[42] = "Top";
        f[43] = "0";
        day.rows.set(1, r, replaytest::playRow(1, f));
    }
    day.rows.set(1, rows + 1, "1,950");
    day.counts.set(1, rows + 1);
    const GameLists l = gameListsFill(day, 1, rows, true, demoName);
    ASSERT_EQ(l.error, "");
    const auto& b = l.teams[0].batting;
    ASSERT_EQ(b.size(), 11u + 8u + 1u) << "ten departed and the current player, eight slots, TOTALS";
    EXPECT_EQ(b[0][1], "A Pl200");
    for (size_t i = 1; i < 10; ++i)
        EXPECT_EQ(b[i][1], " A Pl" + std::to_string(200 + i));
    EXPECT_EQ(b[10][1], " A Pl211") << "the eleventh to leave (210) is not listed";
    EXPECT_EQ(b[11][1], "A Pl302");
}
