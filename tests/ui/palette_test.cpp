// Palette, settings colours and the owner-drawn button's shades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ui/palette.h"
#include "kit/fonts.h"

namespace {

// The contrast of two colours as the eye weighs their lightness (1 to 21).
double contrastOf(kit::Colour a, kit::Colour b)
{
    const auto lightness = [](kit::Colour c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(kit::redOf(c)) + 0.7152 * channel(kit::greenOf(c)) + 0.0722 * channel(kit::blueOf(c));
    };
    const double x = lightness(a), y = lightness(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

TEST(Palette, SecondDefinitionOf600Holds)
{
    definePalette();
    EXPECT_EQ(kit::colorValue(600), kit::rgb(192, 198, 202));
    EXPECT_EQ(kit::colorValue(526), kit::rgb(35, 48, 58));
    EXPECT_EQ(kit::colorValue(784), kit::rgb(28, 36, 42));
}

TEST(Palette, SettingColourTextIsBlueGreenRed)
{
    EXPECT_EQ(colourFromSettingText("&HF4FBFF"), kit::rgb(255, 251, 244));
    EXPECT_EQ(colourFromSettingText("&H0000FF"), kit::rgb(255, 0, 0));
    EXPECT_EQ(colourFromSettingText("&H12"), kit::rgb(0, 0, 0x12)); // missing pairs read 0
    EXPECT_EQ(colourFromSettingText(""), kit::rgb(0, 0, 0));
}

TEST(OwnerButton, ShadesAndBands)
{
    const kit::Colour face = kit::rgb(70, 116, 172);
    EXPECT_EQ(ownerButtonShade(face, false, false, false).base, kit::rgb(135, 158, 186));
    EXPECT_EQ(ownerButtonShade(face, true, false, false).base, kit::rgb(162, 185, 213));
    EXPECT_EQ(ownerButtonShade(face, false, true, false).base, kit::rgb(150, 173, 201));
    EXPECT_EQ(ownerButtonShade(face, false, false, true).base, kit::rgb(85, 108, 136));
    EXPECT_EQ(ownerButtonBand(22), 6); // 5.5 to even
    EXPECT_EQ(ownerButtonBand(18), 4); // 4.5 to even
    EXPECT_EQ(ownerButtonBand(26), 6); // 6.5 to even
    EXPECT_EQ(ownerButtonBand(23), 6);
}

// An enabled button's caption reads on its shaded face (4.5:1): white on the
// main window's shaded blue and the designer's dark gold on its shaded grey
// are taken toward black; colours that read already are kept.
TEST(OwnerButton, CaptionReadsOnItsShadedFace)
{
    auto contrast = [](kit::Colour a, kit::Colour b) {
        auto lightness = [](kit::Colour c) {
            auto channel = [](int v) {
                const double x = v / 255.0;
                return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(kit::redOf(c)) + 0.7152 * channel(kit::greenOf(c)) +
                   0.0722 * channel(kit::blueOf(c));
        };
        const double x = lightness(a), y = lightness(b);
        return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
    };
    const kit::Colour white = kit::rgb(255, 255, 255), black = kit::rgb(0, 0, 0), gold = kit::rgb(120, 84, 24);
    const struct {
        kit::Colour text, face;
        bool kept;
    } cases[] = {
        {white, ownerButtonShade(kit::rgb(70, 116, 172), false, false, false).base, false},
        {gold, ownerButtonShade(kit::rgb(46, 46, 46), false, false, false).base, false},
        {white, ownerButtonShade(kit::rgb(136, 147, 132), false, false, false).base, false},
        {black, ownerButtonShade(kit::rgb(70, 116, 172), false, false, false).base, true},
        {white, kit::rgb(30, 40, 50), true},
    };
    for (const auto& c : cases) {
        const kit::Colour caption = captionColourOn(c.text, c.face);
        EXPECT_GE(contrast(caption, c.face), 4.5) << std::hex << c.text << " on " << c.face;
        EXPECT_EQ(caption == c.text, c.kept) << std::hex << c.text << " on " << c.face;
    }
}

// A disabled button's caption stays readable on its greyed face, light or dark.
TEST(OwnerButton, DisabledCaptionStandsOutFromItsFace)
{
    auto lightness = [](kit::Colour c) {
        auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(kit::redOf(c)) + 0.7152 * channel(kit::greenOf(c)) + 0.0722 * channel(kit::blueOf(c));
    };
    const kit::Colour faces[] = {kit::rgb(70, 116, 172), kit::rgb(60, 140, 60), kit::rgb(230, 230, 225),
                                 kit::rgb(20, 30, 40), kit::rgb(255, 255, 255), kit::rgb(0, 0, 0)};
    for (kit::Colour face : faces) {
        const ButtonShade d = ownerButtonShade(face, false, false, true);
        const double a = lightness(d.disabledText), b = lightness(d.base);
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5) << std::hex << face;
    }
}

// The kit's colour 31 meets text both ways: black on it (the scoreboard's
// title before its first fill, the season records, message boxes) and it on
// the windows' dark greys (database and playoff information, team
// abbreviations, the report selectors, the designer's tabs and slots). Every
// pair reads at 4.5:1 or better.
TEST(Palette, TheKitsColour31ReadsWithTheTextItMeets)
{
    const kit::Colour slate = kit::colorValue(31);
    const struct {
        const char* pair;
        kit::Colour ink, paper;
    } cases[] = {
        {"0 on 31", kit::colorValue(0), slate},
        {"31 on 40 (68, 68, 68 from start-up)", slate, kit::rgb(68, 68, 68)},
        {"40 on 31", kit::rgb(68, 68, 68), slate},
        {"31 on 36 (46, 46, 46 from start-up)", slate, kit::rgb(46, 46, 46)},
        {"31 on 0", slate, kit::colorValue(0)},
    };
    for (const auto& c : cases)
        EXPECT_GE(contrastOf(c.ink, c.paper), 4.5) << c.pair;
}
