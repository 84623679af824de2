// Kit canvases: drawing stays in the buffer, double buffering shows nothing
// until the flip, sprites float over the drawing, pictures keyed and tinted,
// owner-drawn buttons painted by the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/ownerdraw.h"
#include "kit/pictures.h"
#include "kit_fixture.h"
#include "support/tempdir.h"

using namespace kittest;

namespace {
class KitCanvas : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM91", "Replay", 0, 0, 40, 20);
        ASSERT_TRUE(kit::controlCreate("FORM91", 500, kit::ControlKind::Canvas, "", 1, 1, 10, 5)); // 80 x 80
    }
};
const kit::Colour kRed = kit::rgb(220, 0, 0), kBlue = kit::rgb(0, 0, 220), kWhite = kit::rgb(255, 255, 255);
} // namespace

TEST_F(KitCanvas, DrawingStaysAndClearGivesTheBackground)
{
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize("FORM91", 500, w, h));
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 80);
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) { s.fill(10, 10, 20, 20, kRed); });
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 10, 10), kRed);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 19, 19), kRed);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 20, 20), kWhite); // right and bottom are outside
    kit::canvasClear("FORM91", 500);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 15, 15), kWhite);
}

// A picture that covers the canvas exactly and hides what is under it is
// shown as it is; one of another size or that lets the canvas show through
// is not. Drawing afterwards changes the canvas, not the picture.
TEST_F(KitCanvas, CoveringPictureIsShownAsItIs)
{
    const std::string exact = kit::pictureCreate(80, 80), narrow = kit::pictureCreate(40, 80);
    kit::pictureDraw(exact, [](kit::Surface& s) { s.fill(0, 0, 80, 80, kBlue); });
    // opaque but for one pixel, on the last line
    QImage onePixelClear(80, 80, QImage::Format_ARGB32);
    onePixelClear.fill(Qt::blue);
    onePixelClear.setPixel(41, 79, qRgba(0, 0, 255, 0));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(onePixelClear.save(&buffer, "PNG"));
    const std::string seeThrough = kit::pictureFromBytes(std::string(png.constData(), static_cast<size_t>(png.size())));
    ASSERT_FALSE(seeThrough.empty());

    EXPECT_FALSE(kit::canvasShowPicture("FORM91", 500, narrow));
    EXPECT_FALSE(kit::canvasShowPicture("FORM91", 500, seeThrough));
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 5, 5), kWhite);
    ASSERT_TRUE(kit::canvasShowPicture("FORM91", 500, exact));
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 0, 0), kBlue);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 79, 79), kBlue);
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) { s.fill(0, 0, 10, 10, kRed); });
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 5, 5), kRed);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 50, 50), kBlue);
    // the picture itself is as it was
    kit::canvasClear("FORM91", 500);
    ASSERT_TRUE(kit::canvasShowPicture("FORM91", 500, exact));
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 5, 5), kBlue);
    kit::canvasClear("FORM91", 500);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 50, 50), kWhite);
    for (const std::string& p : {exact, narrow, seeThrough})
        kit::pictureFree(p);

    // read from files: one without transparency is shown, one with a clear pixel is not
    const hlxtest::TempDir tmp;
    QImage solid(80, 80, QImage::Format_RGB32);
    solid.fill(QColor(0, 0, 220));
    const std::string solidFile = (tmp.path() / "solid.png").string();
    const std::string clearFile = (tmp.path() / "clear.png").string();
    ASSERT_TRUE(solid.save(QString::fromStdString(solidFile), "PNG"));
    ASSERT_TRUE(onePixelClear.save(QString::fromStdString(clearFile), "PNG"));
    const std::string solidRead = kit::pictureLoad(solidFile), clearRead = kit::pictureLoad(clearFile);
    ASSERT_FALSE(solidRead.empty());
    ASSERT_FALSE(clearRead.empty());
    kit::canvasClear("FORM91", 500);
    EXPECT_FALSE(kit::canvasShowPicture("FORM91", 500, clearRead));
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 5, 5), kWhite);
    ASSERT_TRUE(kit::canvasShowPicture("FORM91", 500, solidRead));
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 79, 79), kBlue);
    for (const std::string& p : {solidRead, clearRead})
        kit::pictureFree(p);
}

// A canvas that shows pictures read from files one after the other (the
// launcher's banners) lets each go as the next is shown: of those let go,
// the recent loads keep only the newest up to their small size, so pictures
// of 2.4 MB leave none behind once the next is shown (each one shown kept
// the one before it until a later load came).
TEST_F(KitCanvas, PicturesShownInTurnAreNotKeptOnceLetGo)
{
    ASSERT_TRUE(kit::controlCreate("FORM91", 501, kit::ControlKind::Canvas, "", 0, 0, 100, 47));
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize("FORM91", 501, w, h));
    const long long bytes = 4LL * w * h;
    ASSERT_GT(bytes, 2LL << 20);
    const hlxtest::TempDir tmp;
    // a picture another test loaded and let go stays until the next load:
    // one small load lets it go before this test counts
    QImage tiny(2, 1, QImage::Format_RGB32);
    tiny.fill(QColor(1, 2, 3));
    const std::string tinyFile = (tmp.path() / "tiny.png").string();
    ASSERT_TRUE(tiny.save(QString::fromStdString(tinyFile), "PNG"));
    const std::string tinyShown = kit::pictureLoad(tinyFile, 2, 1);
    ASSERT_FALSE(tinyShown.empty());
    kit::pictureFree(tinyShown);
    const long long before = kit::loadedPicturesUnheldBytes();
    ASSERT_LT(before, bytes);
    for (int i = 0; i < 3; ++i) {
        QImage solid(w, h, QImage::Format_RGB32);
        solid.fill(QColor(0, 0, 200 + i));
        const std::string file = (tmp.path() / ("banner" + std::to_string(i) + ".png")).string();
        ASSERT_TRUE(solid.save(QString::fromStdString(file), "PNG"));
        const std::string shown = kit::pictureLoad(file, w, h);
        ASSERT_FALSE(shown.empty());
        ASSERT_TRUE(kit::canvasShowPicture("FORM91", 501, shown));
        kit::pictureFree(shown);
        EXPECT_EQ(kit::canvasPixel("FORM91", 501, w - 1, h - 1), kit::rgb(0, 0, 200 + i));
        EXPECT_LT(kit::loadedPicturesUnheldBytes(), bytes) << i; // none of those let go
    }
    kit::canvasClear("FORM91", 501);
    EXPECT_LT(kit::loadedPicturesUnheldBytes(), bytes); // nor the last, once cleared
}

TEST_F(KitCanvas, DoubleBufferShowsTheDrawingOnlyAfterTheFlip)
{
    kit::canvasDoubleBuffer("FORM91", 500, true);
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) { s.fill(0, 0, 80, 80, kBlue); });
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 40, 40), kWhite);
    kit::canvasFlip("FORM91", 500);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 40, 40), kBlue);
}

TEST_F(KitCanvas, SpritesFloatOverTheDrawingAndMove)
{
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) { s.fill(0, 0, 80, 80, kBlue); });
    std::string pic = kit::pictureCreate(10, 10);
    kit::pictureDraw(pic, [](kit::Surface& s) {
        s.fill(0, 0, 10, 10, kit::rgb(255, 0, 255)); // the key colour
        s.fill(3, 3, 7, 7, kRed);
    });
    kit::spriteCreate("FORM91", 500, 1, pic, 0, 0, kit::rgb(255, 0, 255));
    kit::pictureFree(pic);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 4, 4), kRed);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 1, 1), kBlue); // keyed out
    kit::spriteMove("FORM91", 500, 1, 40, 40);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 4, 4), kBlue); // the drawing under it is intact
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 44, 44), kRed);
    kit::spriteShow("FORM91", 500, 1, false);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 44, 44), kBlue);
    kit::spriteFree("FORM91", 500, 1);
    EXPECT_FALSE(kit::spriteExists("FORM91", 500, 1));
}

// A pixel read alone is the pixel of the whole picture the canvas shows (as
// saved), in each of its states: its plain colour before any drawing, a
// drawing, a picture shown as it is, a sprite half blended over it and the
// sprite hidden; a place outside the canvas reads 0.
TEST_F(KitCanvas, APixelReadsAsTheWholeShownPictureHasIt)
{
    hlxtest::TempDir dir;
    const std::string file = (dir.path() / "shown.png").string();
    const std::string cover = kit::pictureCreate(80, 80), spot = kit::pictureCreate(20, 20);
    kit::pictureDraw(cover, [](kit::Surface& s) {
        s.fill(0, 0, 80, 80, kBlue);
        s.fill(30, 0, 50, 80, kit::rgb(10, 200, 30));
    });
    kit::pictureDraw(spot, [](kit::Surface& s) { s.fill(0, 0, 20, 20, kRed); });
    struct Step {
        const char* state;
        std::function<void()> make;
    } const steps[] = {
        {"plain", [] {}},
        {"drawn", [] { kit::canvasDraw("FORM91", 500, [](kit::Surface& s) { s.fill(5, 5, 40, 60, kRed); }); }},
        {"picture shown", [&] { ASSERT_TRUE(kit::canvasShowPicture("FORM91", 500, cover)); }},
        {"sprite blended",
         [&] {
             kit::spriteCreate("FORM91", 500, 1, spot, 25, 25);
             kit::spriteBlend("FORM91", 500, 1, 50);
         }},
        {"sprite hidden", [] { kit::spriteShow("FORM91", 500, 1, false); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        step.make();
        ASSERT_TRUE(kit::canvasSave("FORM91", 500, file));
        const QImage shown(QString::fromStdString(file));
        ASSERT_EQ(shown.size(), QSize(80, 80));
        std::string differ;
        for (int y = 0; y < 80; y += 3)
            for (int x = 0; x < 80; x += 3) {
                const QRgb p = shown.pixel(x, y);
                if (kit::canvasPixel("FORM91", 500, x, y) != kit::rgb(qRed(p), qGreen(p), qBlue(p)))
                    differ += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        EXPECT_EQ(differ, "");
        for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {80, 10}, {10, 80}})
            EXPECT_EQ(kit::canvasPixel("FORM91", 500, x, y), 0) << x << "," << y;
    }
    kit::spriteFree("FORM91", 500, 1);
    kit::pictureFree(cover);
    kit::pictureFree(spot);
}

TEST_F(KitCanvas, TextPatternsAndStateSaveRestore)
{
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) {
        EXPECT_TRUE(s.pattern("{{BIG_ARROWUP}}", 0, 0, 40, 40, kRed, kWhite));
        EXPECT_FALSE(s.pattern("NO_SUCH", 0, 0, 40, 40, kRed, kWhite));
        s.save();
        s.translate(40, 40);
        s.clip(0, 0, 10, 10);
        s.fill(0, 0, 40, 40, kBlue); // clipped to 10 x 10 at (40,40)
        s.restore();
        int w = 0, h = 0;
        s.textSize("XXX", 0, w, h);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
    });
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 20, 20), kRed); // the arrow's middle
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 45, 45), kBlue);
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, 55, 55), kWhite);
}

TEST_F(KitCanvas, OwnerDrawnButtonIsPaintedByTheProgram)
{
    ASSERT_TRUE(kit::controlCreate("FORM91", 510, kit::ControlKind::Button, "Play", 15, 1, 10, 2));
    int drawn = 0;
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvOwnerDraw && s.control == 510) {
            const kit::OwnerDrawItem* item = kit::ownerDrawItem();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->width, 80);
            EXPECT_EQ(item->height, 32);
            ++drawn;
        }
    };
    kit::setOwnerDrawn("FORM91", 510, true);
    kit::test::waitIdle();
    // rendering the form paints the button through the program
    const hlxtest::TempDir tmp;
    ASSERT_TRUE(kit::test::renderPng("FORM91", (tmp / "owner_button.png").string()));
    EXPECT_GT(drawn, 0);
}

// The canvas's vertical scroll bar: it narrows the drawing area, takes the
// range, page and position the program sets, and reports the user's moves
// as actions (the arrows, the track, the thumb dragged live and let go).
// The place the program sets while handling a move is the one the bar shows.
TEST_F(KitCanvas, ScrollBarReportsMovesAndTakesTheProgramsPlace)
{
    EXPECT_FALSE(kit::test::scrollBarAction("FORM91", 500, kit::ScrollLineDown)); // no bar yet
    kit::canvasScrollBar("FORM91", 500, true);
    ASSERT_TRUE(kit::canvasHasScrollBar("FORM91", 500));
    int w = 0, h = 0;
    ASSERT_TRUE(kit::canvasSize("FORM91", 500, w, h));
    EXPECT_LT(w, 80);
    EXPECT_EQ(h, 80);
    kit::canvasDraw("FORM91", 500, [&](kit::Surface& s) { s.fill(0, 0, w, h, kRed); });
    EXPECT_EQ(kit::canvasPixel("FORM91", 500, w - 1, 5), kRed);

    kit::canvasSetScroll("FORM91", 500, {0, 299, 80, 40});
    const kit::ScrollState set = kit::canvasScroll("FORM91", 500);
    EXPECT_EQ(set.maximum, 299);
    EXPECT_EQ(set.page, 80);
    EXPECT_EQ(set.position, 40);
    EXPECT_TRUE(gSeen.empty()) << "setting the bar sends nothing";

    // the program answers a page down with its own place
    gReact = [](Seen& s, int& cancel) {
        if (s.event == kit::EvCanvasScroll && s.value == kit::ScrollPageDown) {
            kit::canvasSetScroll("FORM91", 500, {0, 299, 80, 100});
            cancel = 1;
        }
    };
    const struct {
        kit::ScrollAction action;
        int event;
    } cases[] = {{kit::ScrollLineUp, kit::ScrollLineUp},     {kit::ScrollLineDown, kit::ScrollLineDown},
                 {kit::ScrollPageDown, kit::ScrollPageDown}, {kit::ScrollTop, kit::ScrollTop},
                 {kit::ScrollBottom, kit::ScrollBottom}};
    for (const auto& c : cases) {
        gSeen.clear();
        ASSERT_TRUE(kit::test::scrollBarAction("FORM91", 500, c.action));
        const auto seen = seenOf(kit::EvCanvasScroll);
        ASSERT_EQ(seen.size(), 1u) << c.action;
        EXPECT_EQ(seen[0].control, 500);
        EXPECT_EQ(seen[0].value, c.event);
        if (c.action == kit::ScrollPageDown) {
            EXPECT_EQ(kit::canvasScroll("FORM91", 500).position, 100);
        }
    }

    // a drag: live moves with the thumb's place, then the release and the end
    std::vector<int> tracked;
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvCanvasScroll)
            tracked.push_back(kit::canvasScrollTrack("FORM91", 500));
    };
    gSeen.clear();
    ASSERT_TRUE(kit::test::dragScrollThumb("FORM91", 500, {30, 60}));
    std::vector<int> actions;
    for (const Seen& s : seenOf(kit::EvCanvasScroll))
        actions.push_back(s.value);
    EXPECT_EQ(actions, (std::vector<int>{kit::ScrollThumbTrack, kit::ScrollThumbTrack, kit::ScrollThumbPosition,
                                         kit::ScrollEnd}));
    EXPECT_EQ(tracked, (std::vector<int>{30, 60, 60, 60}));

    kit::canvasScrollBar("FORM91", 500, false);
    EXPECT_FALSE(kit::canvasHasScrollBar("FORM91", 500));
    ASSERT_TRUE(kit::canvasSize("FORM91", 500, w, h));
    EXPECT_EQ(w, 80);
}

// A text drawn in its box across, or vertically in either direction: the ink
// lies wider than tall across, taller than wide vertically, and the two
// vertical directions are each other's half-turn.
TEST_F(KitCanvas, TextAcrossOrVerticalInItsBox)
{
    kit::defineFont(501, "DejaVu Sans", 10, "");
    struct Ink {
        int left = 1000, top = 1000, right = -1, bottom = -1;
    };
    const auto inkOf = [](int direction) {
        kit::canvasDraw("FORM91", 500, [direction](kit::Surface& s) {
            s.fill(0, 0, 80, 80, kWhite);
            kit::TextBox box;
            box.align = kit::Align::Centre;
            box.direction = direction;
            s.text(0, 0, 80, 80, "HHHH.", kit::rgb(0, 0, 0), 501, box);
        });
        Ink ink;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x)
                if (kit::canvasPixel("FORM91", 500, x, y) != kWhite) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.top = std::min(ink.top, y);
                    ink.bottom = std::max(ink.bottom, y);
                }
        return ink;
    };
    const Ink across = inkOf(0), up = inkOf(1), down = inkOf(2);
    for (const Ink& i : {across, up, down})
        ASSERT_GE(i.right, i.left) << "some ink";
    EXPECT_GT(across.right - across.left, across.bottom - across.top);
    EXPECT_GT(up.bottom - up.top, up.right - up.left);
    EXPECT_GT(down.bottom - down.top, down.right - down.left);
    // the full stop ends the text on its baseline: reading upwards it is the
    // topmost ink, right of the middle; reading downwards the lowest, left of it
    const auto meanX = [](int y0, int y1) {
        int sum = 0, n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 80; ++x)
                if (kit::canvasPixel("FORM91", 500, x, y) != kWhite) {
                    sum += x;
                    ++n;
                }
        return n > 0 ? sum / n : -1;
    };
    inkOf(1);
    EXPECT_GT(meanX(up.top, up.top + 1), (up.left + up.right) / 2);
    inkOf(2);
    EXPECT_LT(meanX(down.bottom - 1, down.bottom), (down.left + down.right) / 2);
    kit::freeFont(501);
}

// A text's measured width in a face: more letters are wider, a wide letter
// wider than a narrow one, a larger size of the face wider still; the
// surface measures as the kit does, one line high whatever the text.
TEST_F(KitCanvas, TextWidthGrowsWithTheTextAndTheFace)
{
    kit::defineFont(502, "DejaVu Sans", 9, "");
    kit::defineFont(503, "DejaVu Sans", 11, "");
    kit::canvasDraw("FORM91", 500, [](kit::Surface& s) {
        int last = 0, lineHeight = 0;
        for (int n = 1; n <= 40; ++n) {
            SCOPED_TRACE(n);
            const std::string wide(static_cast<size_t>(n), 'W');
            int w = 0, h = 0, kw = 0, kh = 0;
            s.textSize(wide, 503, w, h);
            kit::textSize(wide, 503, kw, kh);
            EXPECT_EQ(w, kw);
            EXPECT_EQ(h, kh);
            EXPECT_GT(w, last);
            if (n == 1)
                lineHeight = h;
            EXPECT_EQ(h, lineHeight);
            last = w;
            int narrow = 0, smaller = 0;
            s.textSize(std::string(static_cast<size_t>(n), 'i'), 503, narrow, h);
            EXPECT_LT(narrow, w);
            s.textSize(wide, 502, smaller, h);
            EXPECT_LT(smaller, w);
        }
        int w = -1, h = -1;
        s.textSize("", 503, w, h);
        EXPECT_EQ(w, 0);
    });
    kit::freeFont(502);
    kit::freeFont(503);
}

// A text is measured in its font as the font is defined now: a number
// defined again with another size, weight or face measures anew, and the
// first definition again measures as it first did (on the surface and in
// the kit alike).
TEST_F(KitCanvas, TextMeasuredInAFontDefinedAgainMeasuresInTheNewDefinition)
{
    constexpr int font = 504;
    const struct {
        const char* face;
        double points;
        const char* properties;
    } defs[] = {{"DejaVu Sans", 9, ""}, {"DejaVu Sans", 14, ""}, {"DejaVu Sans", 9, "B"}, {"DejaVu Sans Mono", 9, ""}};
    const std::string text = "Wilhelm iii";
    std::vector<std::pair<int, int>> sizes;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& d : defs) {
            SCOPED_TRACE(std::string(d.face) + " " + std::to_string(d.points) + d.properties);
            kit::defineFont(font, d.face, d.points, d.properties);
            int kw = 0, kh = 0, sw = 0, sh = 0;
            kit::textSize(text, font, kw, kh);
            kit::canvasDraw("FORM91", 500, [&](kit::Surface& s) { s.textSize(text, font, sw, sh); });
            EXPECT_EQ(sw, kw);
            EXPECT_EQ(sh, kh);
            if (pass == 0)
                sizes.emplace_back(kw, kh);
            else
                EXPECT_EQ(std::make_pair(kw, kh), sizes[static_cast<size_t>(&d - defs)]);
        }
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_GT(sizes[1].first, sizes[0].first); // larger
    EXPECT_GT(sizes[1].second, sizes[0].second);
    EXPECT_GT(sizes[2].first, sizes[0].first); // bold
    EXPECT_NE(sizes[3].first, sizes[0].first); // another face
    kit::freeFont(font);
}

// A gradient's band, across or down: each column (or row) in its own colour,
// the first in the one colour, the last in the other and each between them
// in proportion, rounded; the drawing's neighbours are left as they are. (The
// columns of one colour side by side are filled at once.)
TEST_F(KitTest, AGradientsBandsEachTakeTheirShareOfTheWayBetweenItsColours)
{
    struct Case {
        const char* what;
        int left, top, right, bottom;
        kit::Colour from, to;
        bool vertical;
    } const cases[] = {
        {"wide, across", 10, 3, 610, 9, kit::rgb(0, 0, 0), kit::rgb(45, 76, 105), false},
        {"tall, down", 2, 4, 9, 304, kit::rgb(20, 60, 120), kit::rgb(200, 10, 90), true},
        {"lighter to darker, across", 0, 0, 97, 5, kit::rgb(230, 240, 250), kit::rgb(30, 40, 48), false},
        {"three columns", 5, 5, 8, 7, kit::rgb(255, 0, 0), kit::rgb(0, 0, 255), false},
        {"one row", 1, 1, 6, 2, kit::rgb(10, 20, 30), kit::rgb(200, 100, 50), true},
    };
    const kit::Colour ground = kit::rgb(1, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pic = kit::pictureCreate(c.right + 2, c.bottom + 2);
        kit::pictureDraw(pic, [&](kit::Surface& s) {
            s.fill(0, 0, c.right + 2, c.bottom + 2, ground);
            s.gradient(c.left, c.top, c.right, c.bottom, c.from, c.to, c.vertical);
        });
        const int n = c.vertical ? c.bottom - c.top : c.right - c.left;
        const auto part = [&](int a, int b, int i) {
            const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
            return static_cast<int>(a + (b - a) * t + 0.5);
        };
        int wrong = 0;
        for (int y = 0; y < c.bottom + 2; ++y)
            for (int x = 0; x < c.right + 2; ++x) {
                const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
                const int i = c.vertical ? y - c.top : x - c.left;
                const kit::Colour want =
                    inside ? kit::rgb(part(kit::redOf(c.from), kit::redOf(c.to), i),
                                      part(kit::greenOf(c.from), kit::greenOf(c.to), i),
                                      part(kit::blueOf(c.from), kit::blueOf(c.to), i))
                           : ground;
                if (kit::picturePixel(pic, x, y) != want && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
        kit::pictureFree(pic);
    }
}
