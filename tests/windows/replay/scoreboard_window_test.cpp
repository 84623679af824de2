// The scoreboard FORM94 and its tile page FORM92 offscreen: the size and place
// rules and what closing stores, the tiles of a loaded day, their writes, the
// marker, and a tile's button handing its game to the replay viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engines/replay/gamelists.h"
#include "engines/stats/teamname.h"
#include "frame/settings.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/formref_driver.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "replay_windows_fixture.h"
#include "support/real_pointer.h"
#include "support/wait.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "windows/replay/scoreboard_tiles.h"
#include "windows/replay/scoreboard_window.h"

namespace {

using replaywindows::ReplayWindowTest;
using B = ScoreboardWindowControl;

const std::string kBoard = kScoreboardWindow.name();
const std::string kTiles = kScoreboardTiles.name();

TEST(ScoreboardPlaces, StoredSizeAndPlace)
{
    struct Size {
        const char* text;
        double width, height;
    } const sizes[] = {
        {"025.00x030.00", 25, 45}, {"020.00x043.00", 25, 43}, {"25,45", 25, 45},
        {"", 25, 45},              {"031.50x050.00", 31.5, 50},
    };
    for (const Size& c : sizes) {
        SCOPED_TRACE(c.text);
        const ScoreboardSize s = scoreboardSize(c.text);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
    }
    struct Place {
        const char* text;
        double column, row;
        bool centred;
    } const places[] = {
        {"000.00,150.00", 0, 150, true}, {"-3,-7", 0, 0, true}, {"023.00,010.00", 23, 10, false},
        {"", 0, 0, true},
    };
    for (const Place& c : places) {
        SCOPED_TRACE(c.text);
        const ScoreboardPlace p = scoreboardPlace(c.text);
        EXPECT_EQ(p.column, c.column);
        EXPECT_EQ(p.row, c.row);
        EXPECT_EQ(p.centred(), c.centred);
    }
}

// A day of `games` games cut from the demo session's date (slots 1 to games).
ReplayDay demoDayOf(const ReplayDay& from, int games)
{
    ReplayDay day;
    for (int s = 1; s <= games; ++s) {
        for (int r = 1; r <= from.count(s); ++r)
            day.rows.set(s, r, from.row(s, r));
        day.counts.set(s, from.count(s));
    }
    return day;
}

class Scoreboard_ : public ReplayWindowTest {
protected:
    void SetUp() override
    {
        ReplayWindowTest::SetUp();
        settings("", "", "G", 1); // the store's defaults
    }

    static void openBoard()
    {
        FORM94_Display("");
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formExists(kBoard));
        ASSERT_TRUE(kit::formExists(kTiles));
    }
    static void closeBoard()
    {
        kit::formClose(kBoard);
        kit::test::waitIdle();
        ASSERT_FALSE(kit::formExists(kBoard));
    }
    static std::string text(int control) { return kit::controlText(kTiles, control); }
};

TEST_F(Scoreboard_, OpensAtTheStoredSizeAndPlaceAndStoresThemWhenClosed)
{
    archive("Last_GameSession_Replays.txt", replaywindows::demoReplays());
    const PlaceLimits l = placeLimits();
    struct Case {
        const char* size;
        const char* place;
        double width, height, column, row;
        bool centred;
    } const cases[] = {
        {"025.00x030.00", "023.00,010.00", 25, 45, 23, 10, false},
        {"020.00x043.00", "000.00,150.00", 25, 43, 0, 0, true},
        {"25,45", "-3,-7", 25, 45, 0, 0, true},
        // a place past the work area's edges comes back inside it, as other windows do
        {"025.00x045.00", "500.00,010.00", 25, 45, l.workWidth - 25, 10, false},
        {"030.00x050.00", "023.00,400.00", 30, 50, 23, l.workHeight - 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.place);
        settings("[DISSCOREBOARD]", c.size, "G", 0);
        settings("[DISSCOREBOARDLOC]", c.place, "G", 0);
        openBoard();
        const kit::Place p = kit::formPlaceOf(kBoard);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.column, c.centred ? (l.workWidth - c.width) / 2 : c.column);
        EXPECT_EQ(p.row, c.centred ? (l.workHeight - c.height) / 2 : c.row);
        closeBoard();
        EXPECT_EQ(settings("[DISSCOREBOARD]", "", "G", 0),
                  placeNumberText(c.width) + "x" + placeNumberText(c.height));
        EXPECT_EQ(settings("[DISSCOREBOARDLOC]", "", "G", 0),
                  placeNumberText(p.column) + "," + placeNumberText(p.row));
    }
}

TEST_F(Scoreboard_, ClosingMinimisedKeepsSizeAndPlaceButStoresTheCheckBox)
{
    archive("Last_GameSession_Replays.txt", replaywindows::demoReplays());
    struct Case {
        const char* stored;
        bool ticked;     // what the box shows at the opening
        bool tick;       // what the owner leaves it at
        const char* written;
    } const cases[] = {
        {"Enabled", true, false, "Disabled"},
        {"enabled", false, true, "Enabled"},
        {"Disabled", false, false, "Disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings("[DISSCOREBOARD]", "030.00x050.00", "G", 0);
        settings("[DISSCOREBOARDLOC]", "011.00,012.00", "G", 0);
        settings("[DISSCOREBOARDAUTO]", c.stored, "G", 0);
        openBoard();
        EXPECT_EQ(kScoreboardWindow.checked(B::OpenWith), c.ticked);
        kScoreboardWindow.setChecked(B::OpenWith, c.tick);
        kit::formPlace(kBoard, 2, 3, 40, 60);
        kit::formMinimise(kBoard, true);
        kit::test::waitIdle();
        ASSERT_TRUE(kit::formMinimised(kBoard));
        closeBoard();
        EXPECT_EQ(settings("[DISSCOREBOARD]", "", "G", 0), "030.00x050.00");
        EXPECT_EQ(settings("[DISSCOREBOARDLOC]", "", "G", 0), "011.00,012.00");
        EXPECT_EQ(settings("[DISSCOREBOARDAUTO]", "", "G", 0), c.written);
    }
}

TEST_F(Scoreboard_, OpenedAloneShowsTheLatestDayNotStartedWithTheFirstGameLit)
{
    archive("Last_GameSession_Replays.txt", replaywindows::demoReplays());
    openBoard();
    const ReplayStepper& st = replayStepper();
    ASSERT_EQ(st.game(), 1);
    const ReplayDay& day = st.day();
    ASSERT_GE(day.games(), 2);
    EXPECT_EQ(kScoreboardWindow.text(B::Title), replayField(day.row(1, 1), kHdrDate) + "\nScoreboard");
    for (int k = 1; k <= kScoreTiles; ++k) {
        SCOPED_TRACE(k);
        const ScoreTileControls c = scoreTileControls(k);
        EXPECT_EQ(kit::controlBackground(kTiles, c.marker), k == 1 ? ScoreTile::kTileHighlightPaper : 7);
        if (k > day.games()) {
            EXPECT_EQ(text(c.visitor), "");
            continue;
        }
        EXPECT_EQ(text(c.visitor), shortTeamName(replayField(day.row(k, 1), kHdrVisitor), kTileNameLength));
        EXPECT_EQ(text(c.home), shortTeamName(replayField(day.row(k, 1), kHdrHome), kTileNameLength));
        EXPECT_EQ(text(c.visitorRuns), "0");
        EXPECT_EQ(text(c.homeRuns), "0");
        EXPECT_EQ(text(c.state), "NS");
    }
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(kBoard))
        ADD_FAILURE() << kit::test::layoutProblemLine(kBoard, p);
}

// A tile shortens a long club name as the system does ("Bay.dmirals"):
// under the real pointer the name's tip reads it whole.
TEST_F(Scoreboard_, ATileNameTheTileShortensTipsTheWholeName)
{
    archive("Last_GameSession_Replays.txt", replaywindows::demoReplays());
    openBoard();
    const ReplayDay& day = replayStepper().day();
    int tipped = 0;
    for (int k = 1; k <= day.games() && tipped < 2; ++k) {
        const ScoreTileControls c = scoreTileControls(k);
        for (const auto& [control, field] : {std::pair{c.visitor, kHdrVisitor}, std::pair{c.home, kHdrHome}}) {
            const std::string whole = replayField(day.row(k, 1), field);
            if (text(control) == whole || tipped >= 2)
                continue;
            SCOPED_TRACE(text(control));
            EXPECT_EQ(hlxtest::restPointerForTip(kTiles, control, 2, 2), whole);
            ++tipped;
        }
    }
    EXPECT_EQ(tipped, 2) << "tiles whose names are shortened";
}

// Before the first fill the title is black on the kit's colour 31, and it
// reads (at least 4.5:1); the page carries the replay windows' icon.
TEST_F(Scoreboard_, TheTitleReadsBeforeTheFirstFillAndThePageHasTheReplayIcon)
{
    openBoard(); // no archive: no day to fill the title from
    const int title = kScoreboardWindow.id(B::Title);
    EXPECT_EQ(kit::controlForeground(kBoard, title), 0);
    EXPECT_EQ(kit::controlBackground(kBoard, title), 31);
    const auto lightness = [](kit::Colour c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(kit::redOf(c)) + 0.7152 * channel(kit::greenOf(c)) + 0.0722 * channel(kit::blueOf(c));
    };
    const double ink = lightness(kit::colorValue(kit::controlForeground(kBoard, title)));
    const double paper = lightness(kit::colorValue(kit::controlBackground(kBoard, title)));
    EXPECT_GE((std::max(ink, paper) + 0.05) / (std::min(ink, paper) + 0.05), 4.5);
    const std::string icon = programPicture("$HLXICON2");
    ASSERT_FALSE(icon.empty());
    EXPECT_TRUE(kit::test::formIconShows(kTiles, icon));
    kit::pictureFree(icon);
    closeBoard();
}

// Closing lets the tiles fall away to their middle ("X"): the window is gone
// at once and the fall ends on its own timer.
TEST_F(Scoreboard_, ClosingLetsTheTilesFallAway)
{
    archive("Last_GameSession_Replays.txt", replaywindows::demoReplays());
    openBoard();
    kit::test::takeAnimationSteps(kBoard);
    closeBoard();
    std::vector<std::pair<int, int>> steps;
    ASSERT_TRUE(hlxtest::waitFor([&] {
        for (const auto& s : kit::test::takeAnimationSteps(kBoard))
            steps.push_back(s);
        return !steps.empty() && steps.back().first == 0;
    }));
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.front(), std::make_pair(100, 100));
    EXPECT_EQ(steps.back(), std::make_pair(0, 0));
}

TEST(ScoreboardTileWrites, OnlyChangedTextsAndEveryFinal)
{
    Scoreboard board;
    board.tile(1) = {"Visitors", "Homers", "3", "2", "Top 5th"};
    board.tile(2) = {"Reds", "Blues", "4", "1", "F"};
    board.tile(3) = {"Greens", "Golds", "7", "7", "F 11"};
    struct Case {
        const char* name;
        std::map<int, std::string> shown; // what the labels show
        std::vector<int> written;
    } const cases[] = {
        {"all shown already: only the finals",
         {{170, "Visitors"}, {175, "Homers"}, {180, "3"}, {185, "2"}, {190, "Top 5th"},
          {195, "Reds"}, {200, "Blues"}, {205, "4"}, {215, "1"}, {210, "F"},
          {220, "Greens"}, {225, "Golds"}, {230, "7"}, {240, "7"}, {235, "F 11"}},
         {210, 235}},
        {"a run and a state changed",
         {{170, "Visitors"}, {175, "Homers"}, {180, "2"}, {185, "2"}, {190, "Top 4th"},
          {195, "Reds"}, {200, "Blues"}, {205, "4"}, {215, "1"}, {210, "F"},
          {220, "Greens"}, {225, "Golds"}, {230, "7"}, {240, "7"}, {235, "F 11"}},
         {180, 190, 210, 235}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> written;
        for (const TileWrite& w : scoreTileWrites(board, [&](int id) {
                 auto it = c.shown.find(id);
                 return it == c.shown.end() ? std::string() : it->second;
             }))
            if (w.control < 245) // tiles 4 to 14 are empty in the model and on the labels
                written.push_back(w.control);
        std::sort(written.begin(), written.end());
        EXPECT_EQ(written, c.written);
    }
}

TEST_F(Scoreboard_, MarkerFollowsTheGameAndSurplusTilesKeepTheirTextsWithDeadButtons)
{
    openViewer();
    const ReplayDay full = replayStepper().day();
    ASSERT_GE(full.games(), 6);
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Scoreboard));
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kBoard));
    const ScoreTileControls fifth = scoreTileControls(5);
    const std::string fifthVisitor = text(fifth.visitor);
    ASSERT_FALSE(fifthVisitor.empty());
    // a shorter day follows, showing its game 3
    replayStepper().showDay(demoDayOf(full, 3), 3);
    ASSERT_TRUE(replayViewerRefreshTiles());
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(kit::controlBackground(kTiles, scoreTileControls(k).marker),
                  k == 3 ? ScoreTile::kTileHighlightPaper : 7)
            << k;
    EXPECT_EQ(text(fifth.visitor), fifthVisitor);
    EXPECT_EQ(text(fifth.state), "NS");
    ASSERT_TRUE(kit::test::click(kTiles, fifth.feed));
    kit::test::waitIdle();
    EXPECT_EQ(replayStepper().game(), 3);
    EXPECT_EQ(replayStepper().position(3), 1);
}

// A double-header of the demo day: the slot of its first game, 0 when none.
int doubleHeader(const ReplayDay& day)
{
    for (int k = 1; k < day.games(); ++k)
        if (replayWhole(day.row(k, 1), kHdrDoubleHeader) == 1 && replayWhole(day.row(k + 1, 1), kHdrDoubleHeader) == 2 &&
            replayField(day.row(k, 1), kHdrVisitor) == replayField(day.row(k + 1, 1), kHdrVisitor))
            return k;
    return 0;
}

TEST_F(Scoreboard_, ATileShowsItsGameAndSendsASecondGameBackWhileTheFirstIsUnfinished)
{
    openViewer();
    ReplayStepper& st = replayStepper();
    const int k = doubleHeader(st.day());
    ASSERT_GT(k, 0) << "the demo day holds a double-header";
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Scoreboard));
    kit::test::waitIdle();
    const int first = st.day().count(k);
    struct Case {
        const char* name;
        int firstAt, secondAt;
        bool reset;
    } const cases[] = {
        {"first game under way", 30, 10, true},
        {"first game over", first, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(st.placeGame(k, c.firstAt));
        ASSERT_TRUE(st.placeGame(k + 1, c.secondAt));
        ASSERT_TRUE(kit::test::click(kTiles, scoreTileControls(k).feed));
        kit::test::waitIdle();
        EXPECT_EQ(st.game(), k);
        if (c.reset)
            EXPECT_EQ(st.position(k + 1), 1);
        else
            EXPECT_GE(st.position(k + 1), c.secondAt);
    }
    // the tile of the last game never sends another back: slots 14 and 15 hold the pair
    ReplayDay day;
    for (int s = 1; s <= 13; ++s)
        for (int r = 1; r <= st.day().count(s); ++r)
            day.rows.set(s, r, st.day().row(s, r));
    for (int s = 1; s <= 13; ++s)
        day.counts.set(s, st.day().count(s));
    for (int s : {14, 15}) {
        const int from = s == 14 ? k : k + 1;
        for (int r = 1; r <= st.day().count(from); ++r)
            day.rows.set(s, r, st.day().row(from, r));
        day.counts.set(s, st.day().count(from));
    }
    st.showDay(day, 1);
    ASSERT_TRUE(st.placeGame(14, 30));
    ASSERT_TRUE(st.placeGame(15, 10));
    ASSERT_TRUE(kit::test::click(kTiles, scoreTileControls(14).feed));
    kit::test::waitIdle();
    EXPECT_EQ(st.game(), 14);
    EXPECT_EQ(st.position(15), 10);
}

TEST_F(Scoreboard_, TheGameInViewAgainAtItsPlaceAndTheBoxScoreRebuiltOnItsLayer)
{
    openViewer();
    ReplayStepper& st = replayStepper();
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::Scoreboard));
    kit::test::waitIdle();
    const int g = st.game();
    ASSERT_TRUE(st.placeGame(g, 12));
    ASSERT_TRUE(kit::test::click(kTiles, scoreTileControls(g).feed));
    kit::test::waitIdle();
    const int at = st.position(g);
    const std::string inning = kReplayViewer.text(ReplayViewerControl::Inning);
    EXPECT_EQ(at, 12);
    EXPECT_FALSE(inning.empty());
    // clicked again, the game shows where it stands
    ASSERT_TRUE(kit::test::click(kTiles, scoreTileControls(g).feed));
    kit::test::waitIdle();
    EXPECT_EQ(st.game(), g);
    EXPECT_EQ(st.position(g), at);
    EXPECT_EQ(kReplayViewer.text(ReplayViewerControl::Inning), inning);

    // on the box score layer a tile's game rebuilds the lists
    ASSERT_TRUE(kit::test::click(kReplayViewer, ReplayViewerControl::BoxScore));
    kit::test::waitIdle();
    const int other = g == 2 ? 3 : 2;
    ASSERT_TRUE(st.placeGame(other, 20));
    ASSERT_TRUE(kit::test::click(kTiles, scoreTileControls(other).feed));
    kit::test::waitIdle();
    EXPECT_EQ(st.game(), other);
    EXPECT_TRUE(kReplayViewer.layerVisible(2));
    EXPECT_FALSE(kReplayViewer.layerVisible(1));
    const GameLists lists = gameListsFill(st.day(), other, st.position(other), st.boxEnabled());
    ASSERT_TRUE(lists.filled);
    EXPECT_EQ(kReplayViewer.text(ReplayViewerControl::VisitorBattingCaption), lists.teams[0].battingTitle);
    EXPECT_EQ(kReplayViewer.text(ReplayViewerControl::HomePitchingCaption), lists.teams[1].pitchingTitle);
}

} // namespace
