// The logo utility FORM21A offscreen: the background lines of
// "png-backgrounds.txt", the review of a league's logos with wrapping at the
// start and a stop at the end, and the lines appended when leaving a logo.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"
#include "windows/community/logo_utility.h"
#include "windows/community/logo_utility_controls.h"
#include "app/registry_custom.h"
#include "app/window_dispatch.h"

namespace fs = std::filesystem;

namespace {

using C = LogoUtilityControl;

TEST(LogoBackgrounds, LinesMatchByNameIgnoringCaseAndValueExactly)
{
    struct Case {
        const char* what;
        std::string text;
        int colour;
    };
    const Case cases[] = {
        {"no line", "", 111},
        {"one line", "x.png=196,202,202\r\n", 403},
        {"the last match wins", "x.png=238,226,192\r\nX.PNG=163,178,186\r\n", 405},
        {"blanks around the = are trimmed", "x.png = 238,226,192\n", 400},
        {"blanks inside the value do not match", "x.png = 238, 226, 192\n", 111},
        {"a value outside the table is skipped", "x.png=222,210,180\r\nx.png=1,2,3\r\n", 401},
        {"the default colour is never a match", "x.png=35,48,58\r\n", 111},
        {"a line without =", "x.png 238,226,192\r\n", 111},
        {"another file", "y.png=238,226,192\r\nxx.png=238,226,192\r\n", 111},
        {"a last line without line end", "x.png=210,208,198", 402},
        {"only the first = divides", "x.png=180,191,196=1\r\n", 111},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logoBackgroundLookup(c.text, "x.png"), c.colour) << c.what;
}

TEST(LogoBackgrounds, ColoursStepThroughTheTableAndBack)
{
    int colour = 111;
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        colour = logoBackgroundNext(colour);
        seen.push_back(logoBackgroundDescription(colour));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"400 - Ivory", "401 - Aged Cream", "402 - Warm Light Gray",
                                              "403 - Cool Light Gray", "404 - Light Steel Gray",
                                              "405 - Muted Steel Blue-Gray", "111 - Standard Steel Blue"}));
    EXPECT_EQ(logoBackgroundNext(7), 111);
    EXPECT_EQ(logoBackgroundDescription(12), "111 - Standard Steel Blue");
    EXPECT_EQ(logoBackgroundLine("03-06-1884.png", 403), "03-06-1884.png=196,202,202");
    EXPECT_EQ(logoBackgroundLine("a.png", 111), "");
    EXPECT_EQ(logoLeagueFolderCode("  player's league "), "pl");
    EXPECT_EQ(logoLeagueFolderCode("Negro Leagues"), "ngl");
    EXPECT_EQ(logoLeagueFolderCode("Pacific Coast League"), "");
}

class LogoUtility : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedProg_ = nb_prog_loc;
        nb_prog_loc = tmp_.str() + "prog/";
        fs::create_directories(tmp_ / "prog/log/al");
        fs::create_directories(tmp_ / "prog/log/nl");
        logo("al/b.png", kit::rgb(200, 0, 0));
        logo("al/a.png", kit::rgb(0, 200, 0));
        logo("al/C.PNG", kit::rgb(0, 0, 200));
        tmp_.write("prog/log/al/notes.txt", "not a logo");
        registerCustomizationWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        FORM21A_Display("Form21");
        kit::test::waitIdle();
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        kit::setCallbacks({});
        nb_prog_loc = savedProg_;
    }
    void logo(const std::string& rel, kit::Colour colour)
    {
        const std::string pic = kit::pictureCreate(100, 50);
        kit::pictureDraw(pic, [&](kit::Surface& s) { s.fill(0, 0, 100, 50, colour); });
        ASSERT_TRUE(kit::pictureSave(pic, (tmp_ / "prog/log" / "w.png").string()));
        kit::pictureFree(pic);
        fs::rename(tmp_ / "prog/log" / "w.png", tmp_ / "prog/log" / rel);
    }
    void choose(int league) { kit::test::chooseItem(kLogoUtility, C::League, league); }
    void click(C button) { kit::test::click(kLogoUtility, button); }
    std::string shown() { return kLogoUtility.text(C::FileName); }
    std::string background() { return kLogoUtility.text(C::Background); }
    std::string backgroundsFile() const
    {
        return fs::exists(tmp_ / "prog/png-backgrounds.txt") ? hlxtest::readFile(tmp_ / "prog/png-backgrounds.txt")
                                                             : "";
    }
    kit::Colour pixel(int x, int y) { return kLogoUtility.call(kit::canvasPixel, C::Preview, x, y); }

    hlxtest::TempDir tmp_;
    std::string savedProg_;
};

TEST_F(LogoUtility, OpensWithTheLeaguesAndNoneChosen)
{
    EXPECT_EQ(kit::controlText(kLogoUtility.name(), 0), "Logo Utility");
    EXPECT_EQ(
        kLogoUtility.items(C::League),
        (std::vector<std::string>{"American League", "National League", "National Association", "American Association",
                                  "Union Association", "Player's League", "Federal League", "Negro Leagues"}));
    EXPECT_EQ(kLogoUtility.selected(C::League), -1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(background(), "111 - Standard Steel Blue");
    int w = 0, h = 0;
    ASSERT_TRUE(kLogoUtility.call(kit::canvasSize, C::Preview, w, h));
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
    // no logo yet: the steel-blue ground with the empty plate on it
    EXPECT_EQ(pixel(1, 1), kit::rgb(35, 48, 58));
    EXPECT_NE(pixel(100, 40), kit::rgb(35, 48, 58));
}

TEST_F(LogoUtility, PreviousWrapsToTheLastAndNextStopsThere)
{
    choose(0);
    EXPECT_EQ(gLogoReviewCount, 3);
    EXPECT_EQ(shown(), "C.PNG");
    EXPECT_EQ(pixel(100, 50), kit::rgb(0, 0, 200));
    EXPECT_EQ(pixel(1, 1), kit::rgb(35, 48, 58)) << "the margin shows the background";
    click(C::Previous);
    EXPECT_EQ(shown(), "b.png");
    click(C::Next);
    click(C::Next);
    EXPECT_EQ(shown(), "b.png") << "Next stops at the last logo";
    click(C::Previous);
    EXPECT_EQ(shown(), "a.png");
    click(C::Previous);
    EXPECT_EQ(shown(), "C.PNG");
    click(C::Previous);
    EXPECT_EQ(shown(), "b.png");
    EXPECT_EQ(backgroundsFile(), "");
}

TEST_F(LogoUtility, AChosenBackgroundIsAppendedWhenTheLogoIsLeft)
{
    choose(0); // C.PNG, a.png, b.png
    click(C::NextColour);
    click(C::NextColour);
    EXPECT_EQ(background(), "401 - Aged Cream");
    EXPECT_EQ(pixel(1, 1), kit::rgb(222, 210, 180));
    click(C::Next);
    EXPECT_EQ(backgroundsFile(), "C.PNG=222,210,180\r\n");
    EXPECT_EQ(background(), "111 - Standard Steel Blue");

    // chosen and stepped back to the default: nothing appended
    for (int i = 0; i < 7; ++i)
        click(C::NextColour);
    EXPECT_EQ(background(), "111 - Standard Steel Blue");
    click(C::Next);
    EXPECT_EQ(backgroundsFile(), "C.PNG=222,210,180\r\n");

    // reached again, the logo takes its stored background
    click(C::Previous);
    click(C::Previous);
    EXPECT_EQ(shown(), "C.PNG");
    EXPECT_EQ(background(), "401 - Aged Cream");
    EXPECT_EQ(pixel(1, 1), kit::rgb(222, 210, 180));
}

TEST_F(LogoUtility, ALeagueWithoutLogosSaysSoAndButtonsDoNothing)
{
    choose(1);
    EXPECT_EQ(shown(), "No PNG logos found.");
    EXPECT_EQ(background(), "");
    click(C::NextColour);
    click(C::Next);
    click(C::Previous);
    EXPECT_EQ(shown(), "No PNG logos found.");
    EXPECT_EQ(background(), "");
    EXPECT_EQ(backgroundsFile(), "");
    EXPECT_NE(pixel(100, 40), pixel(1, 1)) << "the empty plate, not a blank preview";
    choose(7); // no folder at all
    EXPECT_EQ(shown(), "No PNG logos found.");
}

} // namespace
