// The scoreboard tiles over the demo session's games.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/replay_demo_day.h"
#include "engines/replay/scoreboard.h"
#include "engines/stats/teamname.h"
#include "replay_fixture.h"

using replaytest::demoDay;
using replaytest::demoGame;

namespace {

// The first row from 3 to n-1 of the slot whose fields satisfy the test; 0 when none.
template <typename Test>
int findRow(const ReplayDay& day, int slot, const Test& test)
{
    for (int r = 3; r < day.count(slot); ++r)
        if (test(day.row(slot, r)))
            return r;
    return 0;
}

bool isHalf(const std::string& row, const char* half, int inning)
{
    return replayField(row, 42) == half && replayNumber(row, 41) == inning && replayField(row, 53) != "E";
}

} // namespace

TEST(ScoreboardTiles, StateTextsOfTheGames)
{
    const ReplayDay& day = demoDay().day;
    const int nine = demoGame([](const ReplayDay&, int, const std::string& last) { return replayNumber(last, 41) == 9; });
    const int eleven = demoGame([](const ReplayDay&, int, const std::string& last) { return replayNumber(last, 41) == 11; });
    ASSERT_GT(nine, 0);
    ASSERT_GT(eleven, 0) << "the session holds a game of eleven innings";
    const int top3 = findRow(day, eleven, [](const std::string& r) { return isHalf(r, "Top", 3); });
    const int bot10 = findRow(day, eleven, [](const std::string& r) { return isHalf(r, "Bottom", 10); });
    const int end7 = findRow(day, eleven, [](const std::string& r) {
        return replayField(r, 53) == "E" && replayNumber(r, 41) == 7;
    });
    ASSERT_GT(top3 * bot10 * end7, 0);
    struct Case {
        int slot, position;
        const char* state;
    } const cases[] = {
        {eleven, 1, "NS"},
        {eleven, top3, "Top 3rd"},
        {eleven, bot10, "Bot 10th"},
        {eleven, end7, "End 7th"},
        {nine, day.count(nine), "F"},
        {eleven, day.count(eleven), "F 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(tileState(day, c.slot, c.position, "before"), c.state);
        // and through the fill, with the runs of that row
        Scoreboard board;
        scoreboardFill(board, day, [&](int s) { return s == c.slot ? c.position : 1; }, c.slot);
        const ScoreTile& t = board.tile(c.slot);
        EXPECT_EQ(t.state, c.state);
        const int r = c.position >= day.count(c.slot) ? day.count(c.slot) - 1 : c.position;
        EXPECT_EQ(t.visitorRuns, c.position == 1 ? "0" : replayItem(replayField(day.row(c.slot, r), 2), 1, '-'));
        EXPECT_EQ(t.homeRuns, c.position == 1 ? "0" : replayItem(replayField(day.row(c.slot, r), 3), 1, '-'));
    }
}

TEST(ScoreboardTiles, TheViewersGameIsHighlightedAndEmptySlotsKeepTheirTiles)
{
    const replaytest::DemoDay& d = demoDay();
    ASSERT_LT(d.games, kScoreTiles) << "a slot without a game";
    Scoreboard board;
    board.tile(kScoreTiles).state = "kept";
    board.tile(kScoreTiles).visitor = "Old Club";
    const int shown = 2;
    scoreboardFill(board, d.day, [](int) { return 1; }, shown);
    for (int k = 1; k <= kScoreTiles; ++k) {
        SCOPED_TRACE(k);
        const ScoreTile& t = board.tile(k);
        EXPECT_EQ(t.framePaper, k == shown ? 10 : 7);
        EXPECT_EQ(t.frameInk, k == shown ? 0 : -1);
        if (k <= d.games) {
            EXPECT_EQ(t.state, "NS");
            EXPECT_EQ(t.visitorRuns, "0");
            EXPECT_FALSE(t.visitor.empty());
            EXPECT_LE(t.visitor.size(), 12u);
            // the whole names beside the short ones, for the tiles' tips
            EXPECT_EQ(t.visitorName, replayField(d.day.row(k, 1), kHdrVisitor));
            EXPECT_EQ(t.homeName, replayField(d.day.row(k, 1), kHdrHome));
            EXPECT_EQ(t.visitor, shortTeamName(t.visitorName, kTileNameLength));
            EXPECT_EQ(t.home, shortTeamName(t.homeName, kTileNameLength));
        }
    }
    EXPECT_EQ(board.tile(kScoreTiles).state, "kept");
    EXPECT_EQ(board.tile(kScoreTiles).visitor, "Old Club");
    EXPECT_EQ(board.caption, replayField(d.day.row(shown, 1), 2) + "|Scoreboard");
    // the highlight follows the viewer's game
    scoreboardFill(board, d.day, [](int) { return 1; }, 5);
    EXPECT_TRUE(board.tile(5).highlighted());
    EXPECT_FALSE(board.tile(shown).highlighted());
}

TEST(ScoreboardTiles, AWalkOffShowsTheSameFinalScoreAsTheViewer)
{
    const ReplayDay& day = demoDay().day;
    const int walkOff = demoGame([](const ReplayDay& d, int s, const std::string& last) {
        return replayField(last, 42) == "Bottom" && replayField(last, 50).find("win it") != std::string::npos &&
               replayItem(replayField(last, 3), 1, '-') != replayItem(replayField(d.row(s, d.count(s) - 2), 3), 1, '-');
    });
    ASSERT_GT(walkOff, 0) << "the session holds a game won on its last play";
    // the viewer: autoplay to the final display
    ReplayStepper stepper(replaytest::demoPlayer, [] { return 1; });
    stepper.setSpeed(1);
    stepper.showDay(day, walkOff);
    replaytest::RecordingView view;
    ASSERT_EQ(stepper.openDate(view).error, "");
    stepper.startAutoplay();
    for (int i = 0; i < 20000 && stepper.autoplay(); ++i)
        ASSERT_EQ(stepper.tick(view).error, "");
    ASSERT_EQ(view.only("text Inning=GAME OVER").size(), 1u);
    const std::string finalLine = view.only("lineScore ").back(); // "lineScore v|R-H-E / h|R-H-E / half"
    const std::string v = finalLine.substr(10, finalLine.find(" / ") - 10);
    const size_t homeAt = finalLine.find(" / ") + 3;
    const std::string h = finalLine.substr(homeAt, finalLine.find(" / ", homeAt) - homeAt);
    const std::string viewerVisitorRuns = replayItem(v.substr(v.find('|') + 1), 1, '-');
    const std::string viewerHomeRuns = replayItem(h.substr(h.find('|') + 1), 1, '-');

    Scoreboard board;
    scoreboardFill(board, day, [&](int s) { return stepper.position(s); }, walkOff);
    const ScoreTile& t = board.tile(walkOff);
    EXPECT_EQ(t.state, "F");
    EXPECT_EQ(t.visitorRuns, viewerVisitorRuns);
    EXPECT_EQ(t.homeRuns, viewerHomeRuns);
    EXPECT_GT(std::stoi(t.homeRuns), std::stoi(t.visitorRuns)) << "the home team won it";
}

namespace {

struct Play {
    int inning;
    const char* half;
    const char* code; // "E" ends the half inning
};

// Slot s of the day: its header, then one play row per play.
void scriptGame(ReplayDay& day, int slot, const std::vector<Play>& plays)
{
    day.rows.set(slot, 1, replaytest::headerRow(slot, "Jul 4", "Visitors", "Homers"));
    int r = 2;
    for (const Play& p : plays)
        day.rows.set(slot, r++, replaytest::playRow(slot, {{2, "1-3-0"}, {3, "2-4-1"}, {41, std::to_string(p.inning)},
                                                           {42, p.half}, {53, p.code}}));
    day.counts.set(slot, r - 1);
}

} // namespace

TEST(ScoreboardTiles, OrdinalsAndFinalsOfScriptedGames)
{
    ReplayDay day;
    // slot 1 runs through the innings the ordinals need; rows 2 and 3 open the game
    scriptGame(day, 1, {{1, "Top", ""},       {1, "Top", ""},        {3, "Top", "E"},    {9, "Bottom", ""},
                        {11, "Top", ""},      {12, "Bottom", ""},    {13, "Bottom", "E"}, {21, "Top", ""},
                        {22, "Bottom", ""},   {22, "Bottom", "E"},   {22, "Bottom", ""}});
    scriptGame(day, 2, {{1, "Top", ""}, {11, "Bottom", ""}, {12, "Bottom", ""}, {12, "Bottom", ""}});
    scriptGame(day, 3, {{1, "Top", ""}, {8, "Bottom", ""}, {8, "Bottom", ""}, {8, "Bottom", ""}});
    struct Case {
        int slot, position;
        const char* state;
    } const cases[] = {
        {1, 4, "End 3rd"},  {1, 5, "Bot 9th"},    {1, 6, "Top 11th"}, {1, 7, "Bot 12th"},
        {1, 8, "End 13th"}, {1, 9, "Top 21st"},   {1, 10, "Bot 22nd"}, {1, 11, "End 22nd"},
        {2, 5, "F 12"},     {3, 5, "F"}, // a game that ended in the 8th
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + "@" + std::to_string(c.position));
        EXPECT_EQ(tileState(day, c.slot, c.position, "before"), c.state);
    }
}
