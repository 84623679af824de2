// What one test leaves of the kit's numbered fonts for the next: a window
// defines its fonts as it opens, and another reads a number it does not
// define itself, so each test starts with the fonts its suite started with
// (and its suite's set-up defined), whatever the test before it defined,
// changed or freed. The two cases of a suite do the same to each other, so a
// shuffled run has each of them follow the other; the suite's own font goes
// with the suite.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kit/fonts.h"

namespace {

constexpr int kSuiteFont = 1901; // defined by the suite's set-up
constexpr int kTestFont = 1902;  // defined by each test, for itself
const kit::FontDefinition kSuiteDefinition{"DejaVu Sans", 10, "B"};

int widthIn(int font)
{
    int w = 0, h = 0;
    kit::textSize("Northfield Comets", font, w, h);
    return w;
}

class EachTestStartsWithItsSuitesFonts : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        kit::defineFont(kSuiteFont, kSuiteDefinition.face, kSuiteDefinition.points, kSuiteDefinition.properties);
    }

    // Asserts the fonts the suite starts each test with, then leaves others.
    static void startsWithTheSuitesFontsThenLeavesItsOwn(double points)
    {
        const std::map<int, kit::FontDefinition> fonts = kit::definedFonts();
        ASSERT_TRUE(fonts.count(kSuiteFont));
        const kit::FontDefinition& suite = fonts.at(kSuiteFont);
        EXPECT_EQ(suite.face, kSuiteDefinition.face);
        EXPECT_EQ(suite.points, kSuiteDefinition.points);
        EXPECT_EQ(suite.properties, kSuiteDefinition.properties);
        EXPECT_FALSE(kit::fontDefined(kTestFont));
        // a text is measured in the suite's font, not in what a test made of it
        const kit::ScratchFont same(kSuiteDefinition.face, kSuiteDefinition.points, kSuiteDefinition.properties);
        EXPECT_EQ(widthIn(kSuiteFont), widthIn(same.number()));
        // a window's fonts as it opens, and one it frees as it closes
        kit::defineFont(kSuiteFont, "DejaVu Serif", points, "I");
        kit::defineFont(kTestFont, "DejaVu Sans Mono", points);
        ASSERT_NE(widthIn(kSuiteFont), widthIn(same.number()));
    }
};

TEST_F(EachTestStartsWithItsSuitesFonts, FirstOfTwo) { startsWithTheSuitesFontsThenLeavesItsOwn(24); }

TEST_F(EachTestStartsWithItsSuitesFonts, SecondOfTwo) { startsWithTheSuitesFontsThenLeavesItsOwn(18); }

// A font the test before freed is defined again.
TEST_F(EachTestStartsWithItsSuitesFonts, AFontFreedComesBack)
{
    ASSERT_TRUE(kit::fontDefined(kSuiteFont));
    EXPECT_FALSE(kit::fontDefined(kTestFont));
    kit::freeFont(kSuiteFont);
    EXPECT_FALSE(kit::fontDefined(kSuiteFont));
}

TEST(EachSuiteStartsWithTheProgramsFonts, AnotherSuitesFontIsGone)
{
    EXPECT_FALSE(kit::fontDefined(kSuiteFont));
    EXPECT_FALSE(kit::fontDefined(kTestFont));
    EXPECT_EQ(kit::definedFonts().count(kSuiteFont), 0u);
}

// A scratch font is its owner's: putting the numbered fonts back leaves it
// as its owner defined it.
TEST(EachSuiteStartsWithTheProgramsFonts, AScratchFontIsLeftToItsOwner)
{
    const std::map<int, kit::FontDefinition> before = kit::definedFonts();
    const kit::ScratchFont scratch("DejaVu Sans", 12, "B");
    EXPECT_TRUE(kit::definedFonts() == before) << "a scratch font among the numbered fonts";
    kit::defineFont(kTestFont, "DejaVu Sans", 9);
    kit::restoreFonts(before);
    EXPECT_FALSE(kit::fontDefined(kTestFont));
    ASSERT_TRUE(kit::fontDefined(scratch.number()));
    EXPECT_EQ(kit::fontFace(scratch.number()), "DejaVu Sans");
    EXPECT_EQ(kit::fontPoints(scratch.number()), 12);
}

} // namespace
