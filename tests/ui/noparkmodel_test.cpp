// The no-model park picture, probed on a rendered canvas: the field diagram
// fitted and centred over black, the caption centred below the middle.
#include <gtest/gtest.h>

#include <climits>

#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"
#include "ui/noparkmodel.h"

namespace {

constexpr int kW = 320, kH = 240; // 40 x 15 kit units

class NoParkModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = nb_prog_loc;
        nb_prog_loc = dir_.str();
        kit::defineColor(32, 0, 255, 0);
        kit::setCallbacks({});
        kit::formCreate("FORM9", "Box Score", 0, 0, 60, 30);
        ASSERT_TRUE(kit::controlCreate("FORM9", 195, kit::ControlKind::Canvas, "", 1, 1, 40, 15));
        kit::test::waitIdle();
        int w = 0, h = 0;
        ASSERT_TRUE(kit::canvasSize("FORM9", 195, w, h));
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        nb_prog_loc = saved_;
    }
    // A 100 x 50 red diagram: fitted, it spans the width, 160 high from y 40.
    void writeDiagram()
    {
        std::filesystem::create_directories(dir_ / "Graphics");
        const std::string pic = kit::pictureCreate(100, 50);
        kit::pictureDraw(pic, [](kit::Surface& s) { s.fill(0, 0, 100, 50, kit::rgb(255, 0, 0)); });
        ASSERT_TRUE(kit::pictureSave(pic, (dir_ / "Graphics" / "field-diagram.bmp").string()));
        kit::pictureFree(pic);
    }
    // The box of the caption's pixels (colour 32).
    struct Box {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    };
    static Box captionBox()
    {
        Box b;
        const kit::Colour ink = kit::colorValue(32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (kit::canvasPixel("FORM9", 195, x, y) == ink) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
    hlxtest::TempDir dir_;
    std::string saved_;
};

} // namespace

TEST_F(NoParkModel, DiagramFittedAndCentredWithTheCaptionBelowTheMiddle)
{
    const struct {
        bool diagram;
    } cases[] = {{true}, {false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diagram ? "with the diagram" : "without it");
        if (c.diagram)
            writeDiagram();
        else
            std::filesystem::remove(dir_ / "Graphics" / "field-diagram.bmp");
        // whatever the canvas showed before goes
        kit::canvasDraw("FORM9", 195, [](kit::Surface& s) { s.fill(0, 0, kW, kH, kit::rgb(0, 0, 255)); });
        parkNoModelCanvas("FORM9", 195);
        kit::test::waitIdle();
        const kit::Colour black = kit::rgb(0, 0, 0), red = kit::rgb(255, 0, 0);
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, kW / 2, 20), black);   // above the diagram
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, kW / 2, 220), black);  // below it
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, 2, 44), c.diagram ? red : black);
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, kW - 3, 196), c.diagram ? red : black);
        EXPECT_EQ(kit::canvasPixel("FORM9", 195, kW / 2, 100), c.diagram ? red : black);
        const Box b = captionBox();
        ASSERT_GE(b.right, 0) << "no caption drawn";
        EXPECT_GE(b.top, kH / 2 + 12);
        EXPECT_LE(b.top, kH / 2 + 24);
        EXPECT_LE(b.bottom, kH / 2 + 12 + 40);
        EXPECT_NEAR((b.left + b.right) / 2.0, kW / 2.0, 4.0);
        EXPECT_GT(b.right - b.left, 60); // a line of text, not a dot
    }
}
