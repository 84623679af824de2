// The replay painters rendered offscreen into kit pictures.
#include <gtest/gtest.h>

#include <string>

#include "kit/fonts.h"
#include "kit/pictures.h"
#include "windows/replay/replay_painters.h"

namespace {

struct Picture {
    std::string name;
    Picture(int w, int h) : name(kit::pictureCreate(w, h)) {}
    ~Picture() { kit::pictureFree(name); }
    kit::Colour at(int x, int y) const { return kit::picturePixel(name, x, y); }
};

class ReplayPainters : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // the program's colour of the boxes
        kit::defineColor(36, 46, 46, 46);
    }
};

constexpr int kW = 120 + 29 * 20, kH = 60;

} // namespace

TEST_F(ReplayPainters, GridDrawsTheColumnsItUsesInTheirColours)
{
    struct Case {
        const char* name;
        std::string visitor, home;
        int runsColumn;
    } const cases[] = {
        {"nine", "0-1-0-0-2-0-0-0-1|4-9-0", "1-0-0-0-0-3-0-1-X|5-8-1", 11},
        {"twelve", "0-0-1-0-0-0-0-0-1-0-0-1|3-10-1", "0-1-0-0-0-0-1-0-0-0-0-0|2-7-0", 14},
        {"seven", "2-0-0-1-0-0-0|3-6-0", "0-0-1-0-0-0-0|1-4-2", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineScoreGrid grid = LineScoreGrid::design();
        grid.apply(c.visitor, c.home, "Visitors", "Homers");
        ASSERT_EQ(grid.runsColumn(), c.runsColumn);
        Picture pic(kW, kH);
        ASSERT_TRUE(kit::pictureDraw(pic.name, [&](kit::Surface& s) { drawLineScoreGrid(s, kW, kH, grid); }));
        for (int k = 1; k <= kGridColumns; ++k) {
            const PaintBox b = lineScoreGridBox(kW, kH, k, 2);
            const kit::Colour corner = pic.at(b.left + 2, b.top + 2);
            if (k > c.runsColumn + 2)
                EXPECT_NE(corner, kit::colorValue(36)) << "hidden column " << k;
            else if (k == c.runsColumn)
                EXPECT_EQ(corner, kit::colorValue(0)) << "the R column " << k;
            else
                EXPECT_EQ(corner, kit::colorValue(36)) << "column " << k;
        }
    }
}

TEST_F(ReplayPainters, TilesHighlightTheViewersGame)
{
    Scoreboard board;
    for (int k = 1; k <= kScoreTiles; ++k) {
        board.tile(k).visitor = "Visitors";
        board.tile(k).home = "Homers";
        board.tile(k).state = "Top 3rd";
    }
    board.tile(4).frameInk = 0;
    board.tile(4).framePaper = ScoreTile::kTileHighlightPaper;
    const int w = 400, h = 490;
    Picture pic(w, h);
    ASSERT_TRUE(kit::pictureDraw(pic.name, [&](kit::Surface& s) { drawScoreboardTiles(s, w, h, board); }));
    for (int k = 1; k <= kScoreTiles; ++k) {
        const PaintBox b = scoreTileBox(w, h, k);
        EXPECT_EQ(pic.at(b.left + 1, b.midY()), kit::colorValue(k == 4 ? ScoreTile::kTileHighlightPaper : 7)) << "tile " << k;
        EXPECT_NE(pic.at(b.left + kTileFrame + 1, b.top + kTileFrame + 1), kit::colorValue(k == 4 ? ScoreTile::kTileHighlightPaper : 7));
    }
}

TEST_F(ReplayPainters, ViewerLineScoreWritesItsBoxes)
{
    ViewerLineScore score;
    score.apply("0-0-0-0-0-0-0-0-0-1-0-2|3-8-0", "0-0-0-0-0-0-0-0-0-0-1-X|1-5-1");
    const int w = 420, h = 60;
    Picture filled(w, h), empty(w, h);
    ASSERT_TRUE(kit::pictureDraw(filled.name, [&](kit::Surface& s) { drawViewerLineScore(s, w, h, score, "V", "H"); }));
    score.clear();
    ASSERT_TRUE(kit::pictureDraw(empty.name, [&](kit::Surface& s) { drawViewerLineScore(s, w, h, score, "V", "H"); }));
    // the tenth box holds ink while filled, none once cleared; R stays
    auto inked = [&](const Picture& p, int column, int row) {
        const PaintBox b = viewerLineScoreBox(w, h, column, row);
        const kit::Colour back = p.at(b.left + 2, b.top + 2);
        for (int y = b.top + 2; y < b.bottom - 2; ++y)
            for (int x = b.left + 2; x < b.right - 2; ++x)
                if (p.at(x, y) != back)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(filled, 10, 1));
    EXPECT_FALSE(inked(empty, 10, 1));
    EXPECT_TRUE(inked(empty, 11, 1));
    // the tenth column is captioned in a game of extra innings only: a
    // nine-inning game shows innings 1 to 9
    Picture nine(w, h);
    score.apply("0-1-0-0-0-0-0-0-1|2-6-1", "1-0-0-0-0-0-0-0-2|3-7-0");
    ASSERT_TRUE(kit::pictureDraw(nine.name, [&](kit::Surface& s) { drawViewerLineScore(s, w, h, score, "V", "H"); }));
    EXPECT_TRUE(inked(filled, 10, 0));
    EXPECT_FALSE(inked(nine, 10, 0));
    EXPECT_TRUE(inked(nine, 9, 0));
    EXPECT_FALSE(inked(nine, 10, 1));
}
