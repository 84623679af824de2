// Window places clamped to the work area, stored and restored through the
// settings; the skin threshold.
#include <gtest/gtest.h>

#include <map>

#include "ui/places.h"
#include "frame/skins.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"

namespace {

std::map<std::string, std::string> gStore;
std::string fakeSettings(const std::string& keys, const std::string& value, const std::string&, int)
{
    if (value.empty())
        return gStore.count(keys) ? gStore[keys] : std::string();
    gStore[keys] = value;
    return {};
}

class Places : public ::testing::Test {
protected:
    void SetUp() override
    {
        gStore.clear();
        setUiSettings(fakeSettings);
        setPlaceLimits({158, 47, 240, 60});
        kit::setCallbacks({});
    }
    void TearDown() override
    {
        kit::test::setFrameMargins({});
        setUiSettings(nullptr);
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
};

} // namespace

// The place is the frame's corner: the window and the frame round it (a
// window manager's title bar and borders) stand in the work area whole, at
// the stored size where it fits, smaller only where it cannot, never below
// the minimum.
TEST(PlaceClamp, IntoTheWorkAreaWithTheFrame)
{
    PlaceLimits l{158, 47, 240, 60};
    // a border of one pixel and a title bar of 20 over it, in kit units
    const FrameExtents frame{0.125, 1.3125, 0.125, 0.0625};
    const FrameExtents none{};
    struct Case {
        const char* what;
        FormPlace in;
        double maxW, maxH;
        FrameExtents frame;
        FormPlace out;
    };
    const std::vector<Case> cases = {
        {"inside", {10, 5, 170, 50}, 300, 100, none, {10, 5, 170, 50}},
        {"above and left", {-20, -3, 170, 50}, 300, 100, none, {0, 0, 170, 50}},
        {"pushed left and up", {200, 30, 170, 50}, 300, 100, none, {70, 10, 170, 50}},
        {"cut to the maximum width", {5, 5, 400, 50}, 200, 100, none, {5, 5, 200, 50}},
        {"raised to the minimum", {5, 5, 100, 10}, 300, 100, none, {5, 5, 158, 47}},
        {"larger than the area: never below 0", {500, 500, 300, 80}, 300, 100, none, {0, 0, 240, 60}},
        {"framed, inside", {10, 5, 170, 50}, 300, 100, frame, {10, 5, 170, 50}},
        {"framed, above and left", {-20, -3, 170, 50}, 300, 100, frame, {0, 0, 170, 50}},
        // the client fits where the frame does not: the frame pushed in
        {"framed, past the bottom", {20, 8, 170, 52}, 300, 100, frame, {20, 6.625, 170, 52}},
        {"framed, past the right", {70, 3, 170, 50}, 300, 100, frame, {69.75, 3, 170, 50}},
        {"framed, past both", {100, 40, 170, 50}, 300, 100, frame, {69.75, 8.625, 170, 50}},
        // as high as the work area: smaller by the frame, at the top
        {"framed, too high", {26.25, 7.5, 213, 60}, 213, 60, frame, {26.25, 0, 213, 58.625}},
        {"framed, too wide", {0, 0, 240, 50}, 300, 100, frame, {0, 0, 239.75, 50}},
        // smaller no further than the minimum: the frame's bottom stands past the edge
        {"framed, at the minimum", {10, 20, 170, 47}, 300, 100, {0.125, 7, 0.125, 7}, {10, 0, 170, 47}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FormPlace p = clampFormPlace(c.in, c.maxW, c.maxH, l, c.frame);
        EXPECT_DOUBLE_EQ(p.x, c.out.x);
        EXPECT_DOUBLE_EQ(p.y, c.out.y);
        EXPECT_DOUBLE_EQ(p.width, c.out.width);
        EXPECT_DOUBLE_EQ(p.height, c.out.height);
    }
    EXPECT_EQ(placeNumberText(120.5), "120.50");
    EXPECT_EQ(placeNumberText(5.25), "005.25");
}

// A window reopened at a place the owner left it, past the screen's edge,
// opens inside the work area (240 x 60 here) with the window manager's frame
// round it, at its stored size where that fits.
TEST_F(Places, StoredPlacePastTheEdgeOpensWithItsFrameInside)
{
    kit::test::setFrameMargins({1, 21, 1, 1}); // 0.125, 1.3125, 0.125, 0.0625 in kit units
    const struct {
        const char* size;
        const char* place;
        double width, height, column, row;
    } cases[] = {
        {"170.00x050.00", "060.00,008.00", 170, 50, 60, 8},         // stands whole: left there
        {"170.00x050.00", "080.00,010.00", 170, 50, 69.75, 8.625},  // past the right and the bottom
        {"180.00x060.00", "010.00,005.00", 180, 58.625, 10, 0},     // too high with its frame
        {"170.00x050.00", "-30.00,-05.00", 170, 50, 0, 0},          // above and left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " at " + c.place);
        gStore["[DISREPORTS]"] = c.size;
        gStore["[DISREPORTSLOC]"] = c.place;
        kit::formCreate("FORM31", "Reports", 0, 0, 100, 30);
        formSizeRestore("FORM31", "[DISREPORTS]", "[DISREPORTSLOC]", 213, 60);
        kit::test::waitIdle();
        const kit::Place p = kit::formPlaceOf("FORM31");
        EXPECT_DOUBLE_EQ(p.width, c.width);
        EXPECT_DOUBLE_EQ(p.height, c.height);
        EXPECT_DOUBLE_EQ(p.column, c.column);
        EXPECT_DOUBLE_EQ(p.row, c.row);
        EXPECT_LE(p.column + 0.125 + p.width + 0.125, 240);
        EXPECT_LE(p.row + 1.3125 + p.height + 0.0625, 60);
        kit::formClose("FORM31");
        kit::test::waitIdle();
    }
}

TEST_F(Places, StoredPlaceOffTheScreenComesBackOnIt)
{
    gStore["[DISHOME]"] = "170.00x050.00";
    gStore["[DISHOMELOC]"] = "900.00,-40.00";
    kit::formCreate("FORM2", "Home", 0, 0, 100, 30);
    formSizeRestore("FORM2", "[DISHOME]", "[DISHOMELOC]", 230, 58);
    kit::Place p = kit::formPlaceOf("FORM2");
    EXPECT_DOUBLE_EQ(p.width, 170);
    EXPECT_DOUBLE_EQ(p.height, 50);
    EXPECT_DOUBLE_EQ(p.column, 70);
    EXPECT_DOUBLE_EQ(p.row, 0);
}

TEST_F(Places, SaveStoresClampedSizeAndPlaceInTheMask)
{
    kit::formCreate("FORM2", "Home", 100, 20, 170, 50);
    formSizeSave("FORM2", "[DISHOME]", "[DISHOMELOC]", 230, 58);
    EXPECT_EQ(gStore["[DISHOME]"], "170.00x050.00");
    EXPECT_EQ(gStore["[DISHOMELOC]"], "070.00,010.00");
}

TEST_F(Places, MinimisedFormKeepsItsStoredPlace)
{
    gStore["[DISHOMELOC]"] = "010.00,010.00";
    kit::formCreate("FORM2", "Home", 30, 5, 170, 50);
    kit::formMinimise("FORM2", true);
    formSizeSave("FORM2", "[DISHOME]", "[DISHOMELOC]", 230, 58);
    EXPECT_EQ(gStore["[DISHOMELOC]"], "010.00,010.00");
}

// No stored place ("0,0" in any mask, or none: a first opening) centres the form in the
// work area (240 x 60 here): it stands there with or without a window manager.
TEST_F(Places, ZeroPlaceMeansNoStoredPlaceAndCentresTheForm)
{
    const struct {
        const char* size;
        const char* place;
        double width, height, column, row;
    } cases[] = {
        {"999.00x999.00", "0,0", 200, 55, 20, 2.5},
        {"170.00x050.00", "", 170, 50, 35, 5},
        {"", "0,0", 158, 47, 41, 6.5},
        {"170.00x050.00", "000.00,000.00", 170, 50, 35, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " at " + c.place);
        gStore["[DISHOME]"] = c.size;
        gStore["[DISHOMELOC]"] = c.place;
        kit::formCreate("FORM2", "Home", 0, 0, 100, 30);
        formSizeRestore("FORM2", "[DISHOME]", "[DISHOMELOC]", 200, 55);
        kit::Place p = kit::formPlaceOf("FORM2");
        EXPECT_DOUBLE_EQ(p.width, c.width);
        EXPECT_DOUBLE_EQ(p.height, c.height);
        EXPECT_DOUBLE_EQ(p.column, c.column);
        EXPECT_DOUBLE_EQ(p.row, c.row);
        kit::formClose("FORM2");
    }
}

TEST(Skin, ThresholdIsMeanYear1919)
{
    std::vector<int> years(13, 1919);
    years[0] = 1919 + (24947 - 13 * 1919); // sum 24,947
    EXPECT_TRUE(classicSkinForYears(years));
    std::vector<int> modern(13, 1920); // sum 24,960
    EXPECT_FALSE(classicSkinForYears(modern));
    std::vector<int> almost(13, 1919);
    almost[0] += 12; // sum 24,959: mean 1919 rounded toward zero
    EXPECT_TRUE(classicSkinForYears(almost));
    applySkin(true);
    EXPECT_EQ(gClassicSkin, -1);
    EXPECT_EQ(gListColors, (std::array<int, 6>{700, 701, 702, 15, 743, 703}));
    applySkin(false);
    EXPECT_EQ(gClassicSkin, 0);
    EXPECT_EQ(gListColors, (std::array<int, 6>{711, 740, 741, 15, 743, 742}));
}

TEST(ShortName, Shortens)
{
    EXPECT_EQ(shortPersonName("Ty Corbel"), "Ty Corbel");
    EXPECT_EQ(shortPersonName("Christopher Marwenson"), "C Marwenson");
    EXPECT_EQ(shortPersonName("Paul Alastair Grange"), "P A Grange");
    EXPECT_EQ(shortPersonName("Supercalifragilistic"), "Supercalifra");
    EXPECT_EQ(shortPersonName("A B C D E F G H I"), "");
}

// A window that opens over another (a picture viewer over the chat, the sim
// alerts over the main window) is centred over it, inside the work area
// (240 x 60 here), and centred in the work area when the other is not there.
TEST_F(Places, AWindowOpensCentredOverTheWindowThatOpenedIt)
{
    kit::formCreate("FORM2", "Home", 100, 20, 100, 30);
    const struct {
        const char* over;
        double width, height, column, row;
    } cases[] = {
        {"FORM2", 40, 10, 130, 30},  // over FORM2's middle
        {"FORM2", 200, 50, 40, 10},  // wider than FORM2: kept inside the work area
        {"", 40, 10, 100, 25},       // no opener: the work area's middle
        {"FORM77", 40, 10, 100, 25}, // an opener that is gone: the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.over) + " " + std::to_string(c.width));
        const FormPlace at = centredOver(c.over, c.width, c.height);
        EXPECT_DOUBLE_EQ(at.x, c.column);
        EXPECT_DOUBLE_EQ(at.y, c.row);
        kit::formCreate("FORM3", "Viewer", 0, 0, 10, 10);
        formCentreOver("FORM3", c.over, c.width, c.height);
        const kit::Place p = kit::formPlaceOf("FORM3");
        EXPECT_DOUBLE_EQ(p.column, c.column);
        EXPECT_DOUBLE_EQ(p.row, c.row);
        EXPECT_DOUBLE_EQ(p.width, c.width);
        kit::formClose("FORM3");
    }
    kit::formClose("FORM2");
}
