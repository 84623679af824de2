// The replay viewer's line score, the box score viewer's line score grid and
// the scoreboard tiles, painted.
#include "windows/replay/replay_painters.h"

#include "kit/fonts.h"

namespace replay_painters_cpp {
namespace {

// The fonts of one painting, freed after it: numbers of their own, so the
// fonts other windows draw with stay as they are.
struct ScratchFonts {
    kit::ScratchFont box{"Segoe UI", 9, "B"};
    kit::ScratchFont name{"Segoe UI", 8.5};
};

constexpr kit::Colour kBoardBack = kit::rgb(16, 40, 24);
constexpr kit::Colour kBoardInk = kit::rgb(236, 236, 220);
constexpr kit::Colour kBoardLine = kit::rgb(70, 96, 78);
constexpr kit::Colour kTileFace = kit::rgb(24, 28, 36);

// A kit colour number as a colour; -1 (the control's own) as the board's ink.
kit::Colour kc(int number, kit::Colour own)
{
    return number < 0 ? own : kit::colorValue(number);
}

PaintBox rowBox(int height, int row, int left, int right)
{
    return {left, height * row / 3, right, height * (row + 1) / 3};
}

void boxText(kit::Surface& s, const PaintBox& b, const std::string& text, kit::Colour ink, int font,
             kit::Align align = kit::Align::Centre)
{
    kit::TextBox tb;
    tb.align = align;
    tb.ellipsis = true;
    s.text(b.left + 2, b.top, b.right - 2, b.bottom, text, ink, font, tb);
}

} // namespace
} // namespace replay_painters_cpp

PaintBox viewerLineScoreBox(int width, int height, int column, int row)
{
    using namespace replay_painters_cpp;
    // 17 units: the name column four, each box one
    const int left = column == 0 ? 0 : width * (column + 3) / 17;
    const int right = width * (column == 0 ? 4 : column + 4) / 17;
    return rowBox(height, row, left, right);
}

PaintBox lineScoreGridBox(int width, int height, int column, int row)
{
    using namespace replay_painters_cpp;
    if (column == 0)
        return rowBox(height, row, 0, kGridNameWidth);
    const int span = width - kGridNameWidth;
    return rowBox(height, row, kGridNameWidth + span * (column - 1) / kGridColumns,
                  kGridNameWidth + span * column / kGridColumns);
}

PaintBox scoreTileBox(int width, int height, int tile)
{
    const int col = (tile - 1) % 2, row = (tile - 1) / 2;
    return {width * col / 2, height * row / 7, width * (col + 1) / 2, height * (row + 1) / 7};
}

void drawViewerLineScore(kit::Surface& s, int width, int height, const ViewerLineScore& score,
                         const std::string& visitorName, const std::string& homeName)
{
    using namespace replay_painters_cpp;
    const ScratchFonts fonts;
    const int nameFont = fonts.name.number(), boxFont = fonts.box.number();
    s.fill(0, 0, width, height, kBoardBack);
    // the tenth column is captioned only in a game that went past nine innings
    static const char* const kHeads[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "", "R", "H", "E"};
    for (int c = 1; c <= 13; ++c)
        boxText(s, viewerLineScoreBox(width, height, c, 0), c == 10 ? score.tenthCaption() : kHeads[c - 1], kBoardInk,
                nameFont);
    const std::string* names[] = {&visitorName, &homeName};
    const std::array<std::string, 10>* innings[] = {&score.visitor, &score.home};
    const std::array<std::string, 3>* totals[] = {&score.visitorRhe, &score.homeRhe};
    for (int r = 1; r <= 2; ++r) {
        boxText(s, viewerLineScoreBox(width, height, 0, r), *names[r - 1], kBoardInk, nameFont, kit::Align::Left);
        for (int c = 1; c <= 13; ++c) {
            const PaintBox b = viewerLineScoreBox(width, height, c, r);
            s.outline(b.left, b.top, b.right, b.bottom, kBoardLine);
            const std::string& t = c <= 10 ? (*innings[r - 1])[static_cast<size_t>(c - 1)]
                                           : (*totals[r - 1])[static_cast<size_t>(c - 11)];
            boxText(s, b, t, kBoardInk, boxFont);
        }
    }
}

void drawLineScoreGrid(kit::Surface& s, int width, int height, const LineScoreGrid& grid)
{
    using namespace replay_painters_cpp;
    const ScratchFonts fonts;
    const int nameFont = fonts.name.number(), boxFont = fonts.box.number();
    s.fill(0, 0, width, height, kBoardBack);
    boxText(s, lineScoreGridBox(width, height, 0, 1), grid.visitorName, kBoardInk, nameFont, kit::Align::Left);
    boxText(s, lineScoreGridBox(width, height, 0, 2), grid.homeName, kBoardInk, nameFont, kit::Align::Left);
    for (int k = 1; k <= kGridColumns; ++k) {
        const LineScoreColumn& c = grid.column(k);
        if (!c.visible)
            continue;
        boxText(s, lineScoreGridBox(width, height, k, 0), c.header, kBoardInk, nameFont);
        const std::string* texts[] = {&c.visitor, &c.home};
        for (int r = 1; r <= 2; ++r) {
            const PaintBox b = lineScoreGridBox(width, height, k, r);
            s.solid(b.left, b.top, b.right, b.bottom, kBoardLine, kc(c.paper, kBoardBack));
            boxText(s, b, *texts[r - 1], kc(c.ink, kBoardInk), boxFont);
        }
    }
}

void drawScoreboardTiles(kit::Surface& s, int width, int height, const Scoreboard& board)
{
    using namespace replay_painters_cpp;
    const ScratchFonts fonts;
    const int nameFont = fonts.name.number(), boxFont = fonts.box.number();
    for (int k = 1; k <= kScoreTiles; ++k) {
        const ScoreTile& t = board.tile(k);
        const PaintBox b = scoreTileBox(width, height, k);
        s.fill(b.left, b.top, b.right, b.bottom, kc(t.framePaper, kTileFace));
        const PaintBox face{b.left + kTileFrame, b.top + kTileFrame, b.right - kTileFrame, b.bottom - kTileFrame};
        s.fill(face.left, face.top, face.right, face.bottom, kTileFace);
        const int lineH = (face.bottom - face.top) / 3;
        const int runsLeft = face.right - 40;
        const std::string* names[] = {&t.visitor, &t.home};
        const std::string* runs[] = {&t.visitorRuns, &t.homeRuns};
        for (int r = 0; r < 2; ++r) {
            const int top = face.top + lineH * r;
            boxText(s, {face.left + 4, top, runsLeft, top + lineH}, *names[r], kBoardInk, nameFont, kit::Align::Left);
            boxText(s, {runsLeft, top, face.right - 4, top + lineH}, *runs[r], kBoardInk, boxFont, kit::Align::Right);
        }
        boxText(s, {face.left + 4, face.top + 2 * lineH, face.right - 4, face.bottom}, t.state,
                t.highlighted() ? kit::colorValue(14) : kBoardInk, boxFont, kit::Align::Right);
    }
}
