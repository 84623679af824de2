// Canvases painted on a worker: the latest painting asked of a canvas is the
// one shown, and none is shown once its form forgot them.
#include <gtest/gtest.h>

#include <string>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "ui/canvas_paintings.h"

namespace {

constexpr const char* kForm = "PaintingsForm";
constexpr int kCanvas = 7;

class CanvasPaintings : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::formCreate(kForm, "Paintings", 0, 0, 40, 20);
        ASSERT_TRUE(kit::controlCreate(kForm, kCanvas, kit::ControlKind::Canvas, "", 1, 1, 20, 5));
        ASSERT_TRUE(kit::canvasSize(kForm, kCanvas, w_, h_));
        kit::canvasDraw(kForm, kCanvas, [this](kit::Surface& s) { s.fill(0, 0, w_, h_, kWhite); });
        awaited_ = kit::answersAwaited();
    }
    void TearDown() override
    {
        kit::formClose(kForm);
        kit::test::waitIdle();
    }

    CanvasPainting filled(kit::Colour colour) const
    {
        return {kForm, kCanvas, w_, h_, [colour](kit::Surface& s) { s.fill(0, 0, s.width(), s.height(), colour); }};
    }
    kit::Colour middle() const { return kit::canvasPixel(kForm, kCanvas, w_ / 2, h_ / 2); }

    static constexpr kit::Colour kWhite = kit::rgb(255, 255, 255);
    int w_ = 0, h_ = 0;
    int awaited_ = 0; // the answers awaited before the test's paintings
};

} // namespace

TEST_F(CanvasPaintings, TheLatestPaintingOfACanvasIsTheOneShown)
{
    const kit::Colour red = kit::rgb(200, 0, 0), blue = kit::rgb(0, 0, 200);
    paintCanvasesOnWorker({filled(red)});
    paintCanvasesOnWorker({filled(blue)});
    kit::test::waitIdle();
    EXPECT_EQ(kit::answersAwaited(), awaited_);
    EXPECT_EQ(middle(), blue);
    // a painting for another size is not shown
    CanvasPainting small = filled(red);
    small.width -= 1;
    paintCanvasesOnWorker({small});
    kit::test::waitIdle();
    EXPECT_EQ(middle(), blue);
}

TEST_F(CanvasPaintings, AFormsForgottenPaintingsAreNotShown)
{
    paintCanvasesOnWorker({filled(kit::rgb(0, 160, 0))});
    forgetCanvasPaintings(kForm);
    kit::test::waitIdle();
    EXPECT_EQ(kit::answersAwaited(), awaited_);
    EXPECT_EQ(middle(), kWhite);
}
