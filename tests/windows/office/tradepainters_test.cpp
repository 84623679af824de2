// The trade negotiator's painters rendered offscreen into kit pictures.
#include <gtest/gtest.h>

#include <string>

#include "ui/palette.h"
#include "frame/skins.h"
#include "kit/fonts.h"
#include "kit/pictures.h"
#include "support/tempdir.h"
#include "windows/office/tradepainters.h"

namespace {

// A kit picture freed at the end of the scope.
struct Picture {
    std::string name;
    Picture(int w, int h) : name(kit::pictureCreate(w, h)) {}
    ~Picture() { kit::pictureFree(name); }
    kit::Colour at(int x, int y) const { return kit::picturePixel(name, x, y); }
};

class TradePainters : public ::testing::Test {
protected:
    static void SetUpTestSuite() { definePalette(); }
    // the painters take the look of the skin on view: the modern one unless a case says
    void SetUp() override { applySkin(false); }
    void TearDown() override { applySkin(false); }
};

// A meter 422 pixels wide: the bar spans columns 10 .. 411, its inner part
// 11 .. 410 (400 pixels), so half is 200 and the centre column 211.
constexpr int kWidth = 422;
constexpr int kHeight = 130;
constexpr int kCentre = 211;
constexpr int kBarRow = (kMeterBarTop + kMeterBarBottom) / 2;

struct NeedleCase {
    int give, get;
    int x; // the needle's column
};

} // namespace

TEST_F(TradePainters, NeedleLandsWhereTheNetPutsIt)
{
    const NeedleCase cases[] = {
        {0, 50, kCentre + 100},  // net 50: a quarter of the bar right of centre
        {80, 30, kCentre - 100}, // net -50
        {0, 0, kCentre},
        {0, 300, kCentre + 200}, // net beyond 100 stops at the bar's right end
        {300, 0, kCentre - 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("give " + std::to_string(c.give) + " get " + std::to_string(c.get));
        Picture pic(kWidth, kHeight);
        ASSERT_TRUE(kit::pictureDraw(pic.name, [&](kit::Surface& s) {
            tradeValueMeterDraw(s, kWidth, kHeight, c.give, c.get, "Projected Balance: Even Deal", tradeLookOfSkin());
        }));
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(pic.at(c.x + dx, kBarRow), kMeterNeedleColour) << "column " << c.x + dx;
        EXPECT_NE(pic.at(c.x - 3, kBarRow), kMeterNeedleColour);
        EXPECT_NE(pic.at(c.x + 3, kBarRow), kMeterNeedleColour);
        EXPECT_EQ(pic.at(c.x, kMeterNeedleTop), kMeterNeedleColour); // it stands out above the bar
        EXPECT_NE(pic.at(c.x, kMeterNeedleTop - 2), kMeterNeedleColour);
        // the mirrored place holds no needle
        if (c.x != kCentre) {
            EXPECT_NE(pic.at(2 * kCentre - c.x, kBarRow), kMeterNeedleColour);
        }
        if (c.give == 0 && c.get == 50) {
            const hlxtest::TempDir tmp;
            EXPECT_TRUE(kit::pictureSave(pic.name, (tmp / "trade_meter.png").string()));
        }
    }
}

TEST_F(TradePainters, CentreBandIsFivePercentOfHalfAtLeastSix)
{
    // half 200: the band reaches 10 pixels each side; half 60 (width 142): 3, so 6
    struct Case {
        int width, band;
    } const cases[] = {{kWidth, 10}, {142, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const int centre = kMeterMargin + 1 + (c.width - 2 * kMeterMargin - 2) / 2;
        Picture pic(c.width, kHeight);
        ASSERT_TRUE(kit::pictureDraw(pic.name, [&](kit::Surface& s) {
            tradeValueMeterDraw(s, c.width, kHeight, 0, 100, "", tradeLookOfSkin());
        }));
        const kit::Colour band = pic.at(centre, kBarRow);
        EXPECT_EQ(pic.at(centre - c.band, kBarRow), band);
        EXPECT_EQ(pic.at(centre + c.band, kBarRow), band);
        EXPECT_NE(pic.at(centre - c.band - 2, kBarRow), band);
        EXPECT_NE(pic.at(centre + c.band + 2, kBarRow), band);
    }
}

TEST_F(TradePainters, VerdictTexts)
{
    struct Case {
        int give, get;
        const char* verdict;
    } const cases[] = {
        {0, 0, "No assets assessed"},   {40, 40, "Balanced offer"},     {0, 5, "Balanced offer"},
        {5, 0, "Balanced offer"},       {0, 6, "Favorable to us"},      {10, 45, "Favorable to us"},
        {0, 36, "Strong value for us"}, {6, 0, "We give more"},         {45, 10, "We give more"},
        {36, 0, "We are overpaying"},   {200, 0, "We are overpaying"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tradeMeterVerdict(c.give, c.get), c.verdict) << c.give << " / " << c.get;
}

TEST_F(TradePainters, PlayerPanelShowsItsPositionBadgeOnlyWhenFilled)
{
    // 220 x 48: the badge sits at the right, centred on row 24; its fill is the
    // skin's badge colour, the empty slot's face the skin's pale colour
    constexpr int w = 220, h = 48;
    struct Case {
        bool classic;
        std::string text;
        bool badge;
    } const cases[] = {
        {false, "Jim Carter; SS", true}, {true, "Jim Carter; SS", true}, {false, "Jim Carter, x", true},
        {false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        applySkin(c.classic);
        Picture pic(w, h);
        ASSERT_TRUE(kit::pictureDraw(
            pic.name, [&](kit::Surface& s) { drawTradePlayerPanel(s, w, h, c.text, "", tradeLookOfSkin()); }));
        const kit::Colour badgeFill = kit::colorValue(c.classic ? 748 : 754);
        // the left end of the narrowest badge (26 pixels) centred 21 pixels in from the right
        EXPECT_EQ(pic.at(w - 8 - 13 - 10, h / 2) == badgeFill, c.badge);
        if (!c.badge) {
            EXPECT_EQ(pic.at(20, 10), kit::colorValue(741));
        } else {
            EXPECT_EQ(pic.at(w - 40, 8), kit::colorValue(c.classic ? 701 : 740));
        }
        EXPECT_EQ(pic.at(0, 0), kit::colorValue(c.classic ? 750 : 756));
    }
}

TEST_F(TradePainters, PickPanelBadgeComesFromTheRound)
{
    constexpr int w = 220, h = 48;
    struct Case {
        std::string text;
        bool badge;
    } const cases[] = {
        {"NXD; 1st Rnd,Aces Pick", true},
        {"FAR; 4TH Rnd,Owls Pick", true},
        {"A pick of no round", false},
        {"", false},
    };
    const int cx = w - 8 - 16;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Picture pic(w, h);
        ASSERT_TRUE(kit::pictureDraw(pic.name,
                                     [&](kit::Surface& s) { drawTradePickPanel(s, w, h, c.text, tradeLookOfSkin()); }));
        EXPECT_EQ(pic.at(cx - 11, h / 2) == kit::colorValue(754), c.badge);
    }
}

TEST_F(TradePainters, UnitsPanelFaceFollowsTheText)
{
    constexpr int w = 160, h = 40;
    struct Case {
        std::string units;
        int face;
    } const cases[] = {{"50", 740}, {"", 741}, {"  ", 741}};
    for (const auto& c : cases) {
        Picture pic(w, h);
        ASSERT_TRUE(kit::pictureDraw(
            pic.name, [&](kit::Surface& s) { drawTradeUnitsPanel(s, w, h, c.units, tradeLookOfSkin()); }));
        EXPECT_EQ(pic.at(6, 6), kit::colorValue(c.face)) << "'" << c.units << "'";
    }
}

TEST_F(TradePainters, TheLookPassedInChoosesTheColoursWhateverTheSkin)
{
    // the skin in use does not reach a painter given a look: the edge, the
    // filled face and the meter's frame follow the look alone
    constexpr int w = 160, h = 40;
    struct Case {
        bool classicSkin;
        TradeLook look;
        int edge, face;
        kit::Colour meterFrame;
    } const cases[] = {
        {false, TradeLook::Classic, 750, 701, kit::rgb(172, 124, 55)},
        {true, TradeLook::Modern, 756, 740, kit::rgb(166, 132, 72)},
        {true, TradeLook::Classic, 750, 701, kit::rgb(172, 124, 55)},
        {false, TradeLook::Modern, 756, 740, kit::rgb(166, 132, 72)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        applySkin(c.classicSkin);
        Picture panel(w, h);
        ASSERT_TRUE(kit::pictureDraw(panel.name, [&](kit::Surface& s) { drawTradeUnitsPanel(s, w, h, "50", c.look); }));
        EXPECT_EQ(panel.at(0, 0), kit::colorValue(c.edge));
        EXPECT_EQ(panel.at(6, 6), kit::colorValue(c.face));
        Picture meter(kWidth, kHeight);
        ASSERT_TRUE(kit::pictureDraw(
            meter.name, [&](kit::Surface& s) { tradeValueMeterDraw(s, kWidth, kHeight, 0, 0, "", c.look); }));
        EXPECT_EQ(meter.at(0, 0), c.meterFrame);
    }
}
