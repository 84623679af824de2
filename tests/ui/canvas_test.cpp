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

// The looks the painters once chose by the form's name are the caller's
// choice now: the same form draws either look, as it asks.
TEST_F(Painters, CaptionLookIsTheCallersChoice)
{
    struct Case {
        CaptionLook look;
        bool classic;
        kit::Colour ground, line;
    } cases[] = {
        {CaptionLook::Dark, true, kit::rgb(13, 22, 28), kit::rgb(90, 110, 120)},
        {CaptionLook::Dark, false, kit::rgb(13, 22, 28), kit::rgb(90, 110, 120)},
        {CaptionLook::Skin, true, kit::rgb(47, 31, 22), kit::rgb(172, 124, 55)},
        {CaptionLook::Skin, false, kit::rgb(20, 29, 24), kit::rgb(166, 132, 72)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.look == CaptionLook::Dark ? "dark" : "skin") << " classic " << c.classic);
        applySkin(c.classic);
        captionBar("FORM4", 300, "", "{L}", c.look);
        kit::test::waitIdle();
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 2, 64), c.ground);
        EXPECT_EQ(kit::canvasPixel("FORM4", 300, 2, 0), c.line);
    }
}

TEST_F(Painters, ThemedPanelDecorIsTheCallersChoice)
{
    ASSERT_TRUE(kit::controlCreate("FORM4", 302, kit::ControlKind::Canvas, "", 1, 1, 40, 20)); // 320 x 320
    kit::test::waitIdle();
    gMonogramPicture.clear(); // the monogram's frame is drawn without its picture
    struct Case {
        PanelDecor decor;
        kit::Colour divider; // x 268, y 100: the roster page's vertical rule
        kit::Colour frame;   // x 58, y 200: the monogram's outer frame (left 60 - 2)
    } cases[] = {
        {PanelDecor::None, kit::colorValue(palette::kThemedBand - 5), kit::colorValue(palette::kThemedBand - 5)},
        {PanelDecor::RosterDividers, kit::colorValue(palette::kThemedBand), kit::colorValue(palette::kThemedBand - 5)},
        {PanelDecor::Monogram, kit::colorValue(palette::kThemedBand - 5), kit::colorValue(palette::kMonogramOuter)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.decor));
        themedPanel("FORM4", 302, 0, -1, c.decor);
        kit::test::waitIdle();
        EXPECT_EQ(kit::canvasPixel("FORM4", 302, 268, 100), c.divider);
        EXPECT_EQ(kit::canvasPixel("FORM4", 302, 58, 200), c.frame);
    }
}
