// Canvas painters: panel edges probed on a rendered canvas; the themed shapes.
#include <gtest/gtest.h>

#include "ui/canvas.h"
#include "ui/palette.h"
#include "frame/skins.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/fonts.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"

namespace {
class Painters : public ::testing::Test {
protected:
    void SetUp() override
    {
        definePalette();
        kit::setCallbacks({});
        kit::formCreate("FORM4", "Manager", 0, 0, 60, 30);
        ASSERT_TRUE(kit::controlCreate("FORM4", 300, kit::ControlKind::Canvas, "", 1, 1, 20, 8)); // 160 x 128
    }
    void TearDown() override
    {
        applySkin(false);
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
};
} // namespace

TEST_F(Painters, SimplePanelEdges)
{
    simplePanel("FORM4", 300);
    kit::test::waitIdle();
    EXPECT_EQ(kit::canvasPixel("FORM4", 300, 0, 0), kit::colorValue(612));      // outer outline
    EXPECT_EQ(kit::canvasPixel("FORM4", 300, 159, 127), kit::colorValue(612)); // (w-1, h-1) included
    EXPECT_EQ(kit::canvasPixel("FORM4", 300, 1, 1), kit::colorValue(606));      // fill
    EXPECT_EQ(kit::canvasPixel("FORM4", 300, 2, 40), kit::colorValue(608));     // inner outline
    EXPECT_EQ(kit::canvasPixel("FORM4", 300, 155, 40), kit::colorValue(608));   // at w-5
    EXPECT_EQ(kit::canvasPixel("FORM4", 300, 157, 40), kit::colorValue(606));
}

TEST_F(Painters, FramedPanelLayersFollowTheSkin)
{
    for (bool classic : {true, false}) {
        applySkin(classic);
        framedPanel("FORM4", 300, "");
        kit::test::waitIdle();
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 1, 1), kit::colorValue(classic ? 750 : 756));
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 3, 3), kit::colorValue(721));
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 6, 6), kit::colorValue(classic ? 730 : 743));
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 40, 40), kit::colorValue(classic ? 701 : 740));
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 155, 124), kit::colorValue(classic ? 700 : 0)); // the shadow
    }
}

TEST_F(Painters, TinyCanvasGetsNoFramedPanel)
{
    ASSERT_TRUE(kit::controlCreate("FORM4", 301, kit::ControlKind::Canvas, "", 30, 1, 2.375, 1.1875)); // 19 x 19
    kit::test::waitIdle();
    framedPanel("FORM4", 301, "");
    kit::test::waitIdle();
    EXPECT_EQ(kit::canvasPixel("FORM4", 301, 1, 1), kit::rgb(255, 255, 255));
}

TEST(Shapes, RoundRectWithRadiusZeroIsThePlainFill)
{
    std::string pic = kit::pictureCreate(20, 20);
    kit::pictureDraw(pic, [](kit::Surface& s) {
        s.fill(0, 0, 20, 20, kit::rgb(0, 0, 0));
        solidRoundRect(s, 2, 2, 18, 18, 0, kit::rgb(255, 0, 0));
    });
    EXPECT_EQ(kit::picturePixel(pic, 2, 2), kit::rgb(255, 0, 0));
    EXPECT_EQ(kit::picturePixel(pic, 17, 17), kit::rgb(255, 0, 0));
    EXPECT_EQ(kit::picturePixel(pic, 18, 18), kit::rgb(0, 0, 0));
    kit::pictureDraw(pic, [](kit::Surface& s) {
        s.fill(0, 0, 20, 20, kit::rgb(0, 0, 0));
        solidRoundRect(s, 0, 0, 20, 20, 6, kit::rgb(255, 0, 0));
    });
    EXPECT_EQ(kit::picturePixel(pic, 0, 0), kit::rgb(0, 0, 0)); // notched corner
    EXPECT_EQ(kit::picturePixel(pic, 3, 3), kit::rgb(255, 0, 0));
    EXPECT_EQ(kit::picturePixel(pic, 10, 0), kit::rgb(255, 0, 0));
    kit::pictureFree(pic);
}

TEST(Shapes, ColourBlendClampsThePercent)
{
    EXPECT_EQ(colourBlend(kit::rgb(200, 100, 0), kit::rgb(0, 0, 100), 25), kit::rgb(50, 25, 75));
    EXPECT_EQ(colourBlend(kit::rgb(200, 100, 0), kit::rgb(0, 0, 100), 150), kit::rgb(200, 100, 0));
    EXPECT_EQ(colourBlend(kit::rgb(200, 100, 0), kit::rgb(0, 0, 100), -3), kit::rgb(0, 0, 100));
}
