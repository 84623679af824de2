// Palette, settings colours and the owner-drawn button's shades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "ui/palette.h"
#include "frame/skins.h"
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

// The list views' colours come from the program-wide settings, each key's
// value as its colour, whether the settings give them in one read or (a
// value missing from the read of them all) one by one. The settings here
// answer as the program's do: "[A]|[B]" gives the values joined by bars,
// bars at the end dropped.
std::map<std::string, std::string> gListSettings;
int gListSettingReads = 0;
std::string listSettings(const std::string& keys, const std::string& value, const std::string& scope, int)
{
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(scope, "G");
    ++gListSettingReads;
    std::string out;
    for (size_t start = 0;;) {
        const size_t bar = keys.find('|', start);
        out += gListSettings[keys.substr(start, bar == std::string::npos ? std::string::npos : bar - start)] + "|";
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    while (!out.empty() && out.back() == '|')
        out.pop_back();
    return out;
}

} // namespace

TEST(Palette, ListViewColoursAreTheSettingsValuesInOneReadOrOneByOne)
{
    const std::pair<int, const char*> keys[] = {
        {121, "[LVROWFG1]"},  {122, "[LVROWBG1]"},  {123, "[LVROWFG2]"},  {124, "[LVROWBG2]"},  {125, "[LVROWHLFG]"},
        {126, "[LVROWHLBG]"}, {127, "[LVBORDER]"},  {129, "[LVEMPH1FG]"}, {130, "[LVEMPH1BG]"}, {131, "[LVEMPH2FG]"},
        {132, "[LVEMPH2BG]"}, {133, "[LVEMPH3FG]"}, {134, "[LVEMPH3BG]"}, {135, "[LVEMPH4FG]"}, {136, "[LVEMPH4BG]"},
    };
    struct Case {
        const char* what;
        const char* lastValue; // the value of [LVEMPH4BG]
        int reads;
    };
    const Case cases[] = {{"every value there", "&H0A0B0C", 1}, {"the last value empty", "", 16}};
    setUiSettings(listSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gListSettings.clear();
        for (size_t i = 0; i < std::size(keys); ++i)
            gListSettings[keys[i].second] = "&H" + std::string(1, static_cast<char>('A' + i)) + "00010";
        gListSettings["[LVEMPH4BG]"] = c.lastValue;
        gListSettingReads = 0;
        listViewColorsLoad();
        EXPECT_EQ(gListSettingReads, c.reads);
        for (const auto& [number, key] : keys)
            EXPECT_EQ(kit::colorValue(number), colourFromSettingText(gListSettings[key])) << key;
        EXPECT_EQ(kit::colorValue(121), kit::rgb(0x10, 0x00, 0xA0));
    }
    setUiSettings(nullptr);
}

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
