// Pictures: the fit arithmetic and fitted pictures probed pixel by pixel.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "ui/pictures.h"
#include <algorithm>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "support/tempdir.h"

namespace {

std::string writePng(const hlxtest::TempDir& dir, const std::string& name, int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    std::string path = (dir / name).string();
    img.save(QString::fromStdString(path), "PNG");
    return path;
}

} // namespace

TEST(PictureFit, BoxArithmetic)
{
    struct Case {
        int pw, ph, bw, bh;
        bool enlarge;
        int margin;
        bool ok;
        int x, y, w, h;
    };
    const std::vector<Case> cases = {
        {400, 200, 100, 100, false, 10, true, 10, 30, 80, 40},
        {400, 200, 100, 100, false, -5, true, 0, 25, 100, 50}, // a negative margin counts as 0
        {50, 50, 100, 100, false, 0, true, 25, 25, 50, 50},
        {50, 50, 100, 100, true, 0, true, 0, 0, 100, 100},
        {50, 50, 20, 20, false, 10, false, 0, 0, 0, 0}, // no inner area
        {0, 50, 100, 100, false, 0, false, 0, 0, 0, 0},
        {200, 100, 120, 60, false, 8, true, 16, 8, 88, 44}, // the height ratio 0.44 is the smaller
        {3, 1000, 100, 100, false, 0, true, 49, 0, 1, 100}, // at least one pixel wide (0.3 rounds to 0)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " in " << c.bw << "x" << c.bh << " m" << c.margin);
        PictureFit f = fitPictureBox(c.pw, c.ph, c.bw, c.bh, c.enlarge, c.margin);
        EXPECT_EQ(f.ok, c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(f.x, c.x);
        EXPECT_EQ(f.y, c.y);
        EXPECT_EQ(f.width, c.w);
        EXPECT_EQ(f.height, c.h);
    }
}

TEST(PictureFit, FittedPictureSitsOnItsBackground)
{
    hlxtest::TempDir dir;
    std::string file = writePng(dir, "wide.png", 400, 200, QColor(200, 30, 40));
    int before = kit::pictureCount();
    std::string pic = fitPictureFile(file, 100, 100, kit::rgb(10, 120, 220), false, 10);
    ASSERT_FALSE(pic.empty());
    int w = 0, h = 0;
    kit::pictureSize(pic, w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 100);
    const kit::Colour bg = kit::rgb(10, 120, 220), red = kit::rgb(200, 30, 40);
    // the picture covers (10,30)-(89,69)
    EXPECT_EQ(kit::picturePixel(pic, 9, 50), bg);
    EXPECT_EQ(kit::picturePixel(pic, 11, 50), red);
    EXPECT_EQ(kit::picturePixel(pic, 88, 50), red);
    EXPECT_EQ(kit::picturePixel(pic, 91, 50), bg);
    EXPECT_EQ(kit::picturePixel(pic, 50, 28), bg);
    EXPECT_EQ(kit::picturePixel(pic, 50, 31), red);
    EXPECT_EQ(kit::picturePixel(pic, 50, 68), red);
    EXPECT_EQ(kit::picturePixel(pic, 50, 71), bg);
    kit::pictureFree(pic);
    EXPECT_EQ(kit::pictureCount(), before) << "every scratch picture is freed";
}

TEST(PictureFit, NoPictureForMissingFileOrNoInnerArea)
{
    hlxtest::TempDir dir;
    std::string file = writePng(dir, "sq.png", 50, 50, Qt::green);
    EXPECT_EQ(fitPictureFile(file, 20, 20, 0, false, 10), "");
    EXPECT_EQ(fitPictureFile((dir / "missing.png").string(), 100, 100, 0, false, 0), "");
    EXPECT_EQ(fitPictureFile("  ", 100, 100, 0, false, 0), "");
    EXPECT_EQ(fitPictureFile(file, 0, 100, 0, false, 0), "");
}

TEST(PictureFit, WritablePixelBufferShowsInThePicture)
{
    std::uint32_t* px = nullptr;
    std::string pic = kit::pictureCreate(4, 3, &px);
    ASSERT_NE(px, nullptr);
    px[1 * 4 + 2] = 0x00102030u; // red 0x10, green 0x20, blue 0x30
    EXPECT_EQ(kit::picturePixel(pic, 2, 1), kit::rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(kit::picturePixel(pic, 0, 0), kit::rgb(0, 0, 0));
    kit::pictureFree(pic);
}

// The park's bracket over a fitted picture is the caller's choice, not the
// form's: the same canvas shows it only when asked.
TEST(PictureFit, ParkBracketIsTheCallersChoice)
{
    hlxtest::TempDir dir;
    const std::string file = writePng(dir, "park.png", 320, 160, QColor(0, 128, 0));
    kit::formCreate("FORM4", "Manager", 0, 0, 60, 30);
    ASSERT_TRUE(kit::controlCreate("FORM4", 300, kit::ControlKind::Canvas, "", 1, 1, 40, 10)); // 320 x 160
    kit::test::waitIdle();
    struct Case {
        PictureCaption look;
        kit::Colour at; // x 10, y 120: the bracket's upright (bottom 160 - 40)
    } cases[] = {
        {PictureCaption::None, kit::rgb(0, 128, 0)},
        {PictureCaption::ParkBracket, kit::rgb(180, 135, 55)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        sizeToCanvas_("FORM4", 300, file, 0, "Gold Park2025", "", c.look);
        kit::test::waitIdle();
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 10, 120), c.at);
    }
    kit::test::closeAllForms();
    kit::test::waitIdle();
}

// The park's bracket: the name and the year end within the bracket's foot
// and the picture, on their plate; a name too long for the base font goes to
// the year's smaller one, and one too long for that is cut short within the
// foot. Over a light picture (the infield's dirt) the lines read on the plate.
// A line is read by its pixels of exactly its ink: the text is drawn smoothed,
// so only the pixels wholly inside a stroke carry the ink itself, 8 to 33 of
// them a line in the cases below (the fewest: "Gold Park"'s 8, a year's 10),
// while the bracket with no caption (and so no plate) reads none of either ink
// (the first case). More than 2 tells a printed line from none, with room for
// the font's smoothing to differ from one machine to another.
TEST(PictureFit, ParkCaptionEndsWithinItsBracketOnItsPlate)
{
    hlxtest::TempDir dir;
    const std::string file = writePng(dir, "dirt.png", 320, 200, QColor(182, 132, 86));
    struct Case {
        const char* caption;
        double columns; // the canvas's width (8 pixels a column), 10 rows high
    } const cases[] = {
        {"", 40},
        {"Gold Park2025", 40},
        {"Jack Murphy Stadium1984", 40},
        {"Jack Murphy Stadium1984", 20},
        {"Agricultural Society Fair Grounds of the Northern Counties Exhibition1871", 40},
        {"Agricultural Society Fair Grounds of the Northern Counties Exhibition1871", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.columns));
        kit::formCreate("FORM9", "Box Score Viewer", 0, 0, 60, 30);
        ASSERT_TRUE(kit::controlCreate("FORM9", 195, kit::ControlKind::Canvas, "", 1, 1, c.columns, 10));
        kit::test::waitIdle();
        int w = 0, h = 0;
        ASSERT_TRUE(kit::canvasSize("FORM9", 195, w, h));
        const CanvasPainter painter = parkPicturePainter(195, file, c.caption, "");
        ASSERT_TRUE(painter.paint);
        kit::canvasDraw("FORM9", 195, [&](kit::Surface& s) { painter.paint(s, w, h); });
        kit::test::waitIdle();
        // where the picture stands on the canvas, read as the painter reads it
        const std::string read = kit::pictureLoad(file, w, h, true);
        int pw = 0, ph = 0;
        ASSERT_TRUE(kit::pictureSize(read, pw, ph));
        kit::pictureFree(read);
        const int x = (w - pw) / 2;
        const int bottom = (h - ph) / 2 + ph, footEnd = x + std::min(kParkBracketFoot, pw - 6);
        int name = 0, year = 0, right = 0;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                const kit::Colour at = kit::canvasPixel("FORM9", 195, px, py);
                if (at == kParkNameInk || at == kParkYearInk) {
                    (at == kParkNameInk ? name : year) += 1;
                    right = std::max(right, px);
                }
            }
        if (*c.caption) {
            EXPECT_GT(name, 2) << "the name printed";
            EXPECT_GT(year, 2) << "the year printed";
        } else {
            EXPECT_EQ(name, 0) << "no name, no name ink";
            EXPECT_EQ(year, 0) << "no year, no year ink";
        }
        EXPECT_LE(right, footEnd);
        const kit::Colour underLines = *c.caption ? kParkPlate : kit::rgb(182, 132, 86);
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, x + 14, bottom - 40), underLines)
            << "the plate under a caption, the picture without one";
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, x + 10, bottom - 40), kit::rgb(180, 135, 55)) << "the upright";
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
}

// A picture shown later: the canvas is cleared at once and shows the picture
// once it is read; a canvas sized or closed before then is left to its
// window, and the picture read for it is freed.
TEST(PictureFit, ShownLaterOnceReadAtTheSizeItWasReadFor)
{
    hlxtest::TempDir dir;
    const std::string file = writePng(dir, "ground.png", 100, 50, QColor(0, 128, 0));
    const int pictures = kit::pictureCount();
    struct Case {
        const char* name;
        bool resized, closed;
        kit::Colour at;
    } cases[] = {
        {"shown", false, false, kit::rgb(0, 128, 0)},
        {"sized meanwhile", true, false, kit::rgb(255, 255, 255)},
        {"closed meanwhile", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::formCreate("FORM4", "Manager", 0, 0, 60, 30);
        ASSERT_TRUE(kit::controlCreate("FORM4", 300, kit::ControlKind::Canvas, "", 1, 1, 40, 10)); // 320 x 160
        kit::test::waitIdle();
        kit::canvasDraw("FORM4", 300, [](kit::Surface& s) { s.fill(0, 0, 320, 160, kit::rgb(200, 0, 0)); });
        sizeToCanvasLater("FORM4", 300, file);
        // cleared before the picture is in
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 150, 80), kit::rgb(255, 255, 255));
        if (c.resized)
            kit::controlPlace("FORM4", 300, 1, 1, 30, 10);
        if (c.closed)
            kit::test::closeAllForms();
        kit::test::waitIdle();
        EXPECT_EQ(kit::answersAwaited(), 0);
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 150, 80), c.at);
        kit::test::closeAllForms();
        kit::test::waitIdle();
        EXPECT_EQ(kit::pictureCount(), pictures);
    }
}
