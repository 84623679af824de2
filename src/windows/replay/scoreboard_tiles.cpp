// The scoreboard's tile page FORM92: the tiles' labels, markers and buttons
// over the backdrop, and a tile's game handed to the replay viewer.
#include "windows/replay/scoreboard_tiles.h"

#include <array>

#include "engines/replay/replayrows.h"
#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formstyle.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "ui/places.h"
#include "ui/programart.h"
#include "windows/replay/replay_viewer.h"
#include "windows/replay/scoreboard_window_controls.h"

namespace scoreboard_tiles_cpp {
namespace {

using C = ScoreboardTilesControl;
using K = kit::ControlKind;

constexpr double kTileStep = 3.5625; // tile k stands (k - 1) x this lower than tile 1
constexpr int kLabelFont = 921;      // Verdana 8
// The tiles stand on a black board; the names in white, the runs in yellow,
// the state in cyan (the kit's standard colours, there without definitions).
constexpr int kBoard = 0, kNameInk = 15, kRunsInk = 14, kStateInk = 11, kLineInk = 7;
constexpr int kTeamPaper = 102; // the owner's team colour around the board

struct PageState {
    std::string host;
    int pager = 0;
    std::array<PressLook, kScoreTiles> press{};
};
PageState& page()
{
    static PageState state;
    return state;
}

int tileOfFeed(int cid)
{
    const int k = (cid - kScoreboardTiles.id(C::Feed)) / 5 + 1;
    return cid >= kScoreboardTiles.id(C::Feed) && (cid - kScoreboardTiles.id(C::Feed)) % 5 == 0 && k <= kScoreTiles
               ? k
               : 0;
}

// The feed buttons' picture, made once a run and kept: a small screen with a
// play mark.
std::string feedPicture()
{
    static std::string picture;
    if (!picture.empty() && kit::pictureExists(picture))
        return picture;
    picture = kit::pictureCreate(16, 16);
    kit::pictureDraw(picture, [](kit::Surface& s) {
        s.fill(0, 0, 16, 16, kit::rgb(40, 44, 52));
        s.outline(0, 0, 16, 16, kit::rgb(150, 160, 170));
        for (int i = 0; i < 4; ++i)
            s.line(6 + i, 4 + i, 6 + i, 12 - i, kit::rgb(120, 220, 120));
    });
    return picture;
}

// The backdrop: the team colour, the board centred on it, a line in colour 7
// under each tile.
void drawCanvas()
{
    int w = 0, h = 0;
    if (!kScoreboardTiles.call(kit::canvasSize, C::Canvas, w, h) || w <= 0 || h <= 0)
        return;
    kScoreboardTiles.call(
        kit::canvasDraw, C::Canvas,
        [&](kit::Surface& s) {
            s.fill(0, 0, w, h, kit::colorValue(kTeamPaper));
            constexpr int boardW = 200, boardH = 800;
            const int left = (w - boardW) / 2, top = (h - boardH) / 2;
            s.fill(left, top, left + boardW, top + boardH, kit::colorValue(kBoard));
            for (int y = 65; y <= 806; y += 57)
                s.line(0, y, 280, y, kit::colorValue(kLineInk));
        },
        "Form92_Canvas1");
}

void label(int id, double column, double row, double width, double height, int ink)
{
    const std::string form = kScoreboardTiles.name();
    kit::controlCreate(form, id, K::Label, "", column, row, width, height);
    kit::setFont(form, id, kLabelFont);
    kit::setColors(form, id, ink, kBoard);
}

void design()
{
    const std::string form = kScoreboardTiles.name();
    page().press = {};
    kit::defineFont(kLabelFont, "Verdana", 8);
    // the backdrop first, so that the tiles stand over it
    kScoreboardTiles.create(C::Canvas, K::Canvas, "", 0, 0.0625, 24, 49.9375);
    kScoreboardTiles.setColors(C::Canvas, 0, 0);
    kScoreboardTiles.call(kit::canvasClear, C::Canvas);
    for (int k = 1; k <= kScoreTiles; ++k) {
        const ScoreTileControls t = scoreTileControls(k);
        kit::controlCreate(form, t.marker, K::Label, "", 0.5, 2.0625 + (k - 1) * kTileStep, 1.25, 0.5625);
        kit::setColors(form, t.marker, -1, -1);
    }
    for (int k = 1; k <= kScoreTiles; ++k) {
        const ScoreTileControls t = scoreTileControls(k);
        const double dy = (k - 1) * kTileStep;
        label(t.visitor, 2.375, 1.3125 + dy, 13.125, 1.25, kNameInk);
        label(t.home, 2.25, 2.375 + dy, 13.5, 1, kNameInk);
        label(t.visitorRuns, 17.5, 1.3125 + dy, 3, 1.25, kRunsInk);
        label(t.homeRuns, 17.5, 2.375 + dy, 3, 1.25, kRunsInk);
        // 2.25 high, so that the last tile's state ends with the page
        label(t.state, 20, 1.4375 + dy, 3.875, 2.25, kStateInk);
    }
    const std::string feed = feedPicture();
    for (int k = 1; k <= kScoreTiles; ++k) {
        const int id = scoreTileControls(k).feed;
        kit::controlCreate(form, id, K::PictureButton, "", 14.875, 1.8125 + (k - 1) * kTileStep, 2.25, 1.125);
        kit::setFont(form, id, kLabelFont);
        kit::setPicture(form, id, feed);
    }
}

void opened()
{
    const std::string form = kScoreboardTiles.name();
    // into the pager before it is ever shown on its own
    kit::pagerHost(page().host, page().pager, form);
    kit::setTooltipDelays(form, 1500, 5000, 1500);
    kScoreboardTiles.setColors(C::Canvas, -1, kTeamPaper);
    const std::string icon = programPicture("$HLXICON2");
    if (!icon.empty()) {
        kit::formSetIcon(form, icon);
        kit::pictureFree(icon);
    }
    for (int k = 1; k <= kScoreTiles; ++k)
        kit::setColors(form, scoreTileControls(k).marker, ScoreTile::kTilePlainInk, ScoreTile::kTilePlainPaper);
    drawCanvas();
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    if (const int k = tileOfFeed(cid)) {
        if (cmsg == kit::EvPosted && cid == kScoreboardTiles.id(C::Feed)) {
            scoreTileChosen(cval);
            return;
        }
        pictureButtonPress(kScoreboardTiles.name(), cid, cmsg, page().press.at(static_cast<size_t>(k - 1)));
        if (cmsg == kit::EvClick)
            // the game is loaded once the click has been handled
            kScoreboardTiles.post(C::Feed, kit::EvPosted, k);
        return;
    }
    if (cid != 0)
        return;
    if (cmsg == kit::EvCloseRequest)
        cancel = 1;
    else if (cmsg == kit::EvStarted)
        opened();
    else if (cmsg == kit::EvSize)
        drawCanvas();
}

} // namespace
} // namespace scoreboard_tiles_cpp

std::vector<TileWrite> scoreTileWrites(const Scoreboard& board, const std::function<std::string(int)>& shown)
{
    std::vector<TileWrite> writes;
    for (int k = 1; k <= kScoreTiles; ++k) {
        const ScoreTile& t = board.tile(k);
        const ScoreTileControls c = scoreTileControls(k);
        const std::pair<int, const std::string&> texts[] = {
            {c.visitor, t.visitor}, {c.home, t.home}, {c.visitorRuns, t.visitorRuns}, {c.homeRuns, t.homeRuns},
            {c.state, t.state},
        };
        for (const auto& [control, text] : texts)
            if (shown(control) != text || (control == c.state && text.rfind('F', 0) == 0))
                writes.push_back({control, text});
    }
    return writes;
}

void scoreTilesShow(const Scoreboard& board)
{
    const std::string form = kScoreboardTiles.name();
    if (!kit::formExists(form))
        return;
    for (int k = 1; k <= kScoreTiles; ++k) {
        const ScoreTile& t = board.tile(k);
        const ScoreTileControls c = scoreTileControls(k);
        if (kit::controlForeground(form, c.marker) != t.frameInk &&
            kit::controlBackground(form, c.marker) != t.framePaper)
            kit::setColors(form, c.marker, t.frameInk, t.framePaper);
        // a name the tile shortens ("Bay.dmirals") is read whole in its tip
        kit::setTooltip(form, c.visitor, t.visitorName);
        kit::setTooltip(form, c.home, t.homeName);
    }
    for (const TileWrite& w : scoreTileWrites(board, [&](int id) { return kit::controlText(form, id); }))
        kit::setText(form, w.control, w.text);
}

void scoreTileChosen(int k)
{
    if (k < 1 || k > kScoreTiles || replayArchives().archiveName().empty())
        return;
    ReplayStepper& st = replayStepper();
    const ReplayDay& day = st.day();
    if (day.row(k, 1).empty() || !replayViewerOpen() || st.busy())
        return;
    // the second game of a double-header goes back to its start while the first is unfinished
    if (k < kScoreTiles) {
        const std::string first = day.row(k, 1), second = day.row(k + 1, 1);
        if (replayWhole(first, kHdrDoubleHeader) == 1 && replayWhole(second, kHdrDoubleHeader) == 2 &&
            replayField(first, kHdrVisitor) == replayField(second, kHdrVisitor) && st.position(k) < day.count(k))
            st.placeGame(k + 1, 1);
    }
    replayViewerShowGame(k);
}

void FORM92_Display(const std::string& parentForm, int pager)
{
    using namespace scoreboard_tiles_cpp;
    page().host = parentForm;
    page().pager = pager;
    kit::allowLoadingEvents(true);
    kit::formCreate(kScoreboardTiles.name(), "", 0, 0, 24, 50, "", parentForm);
}

WindowRoute scoreboardTilesWindow()
{
    using namespace scoreboard_tiles_cpp;
    return {kScoreboardTiles.name(), design, events, [](const std::string& parent) {
                // opened by its name alone, the page comes up where it lives: the
                // scoreboard opens and hosts it
                if (parent.empty() && !kit::formExists(kScoreboardWindow.name()))
                    if (const WindowRoute* board = findWindowRoute(kScoreboardWindow.name()); board && board->display) {
                        board->display("");
                        return;
                    }
                FORM92_Display(parent.empty() ? kScoreboardWindow.name() : parent,
                               kScoreboardWindow.id(ScoreboardWindowControl::Pager));
            }};
}
