// The look of forms: style letters, caption-less pop-ups, window icons,
// opacity and fades, shaped windows, status bars in panes, sprites blended.
#include <gtest/gtest.h>

#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/formstyle.h"
#include "kit/forms.h"
#include "kit/pictures.h"
#include "kit_fixture.h"
#include "support/tempdir.h"
#include "support/wait.h"

using namespace kittest;

namespace {
using KitFormStyle = KitTest;
const kit::Colour kRed = kit::rgb(200, 0, 0), kBlue = kit::rgb(0, 0, 200);
} // namespace

TEST(KitStyleLetters, BracedGroupsAreNotLetters)
{
    const std::pair<const char*, const char*> cases[] = {
        {"_CKZ{MDI-P}", "_CKZ"}, {"CK{MDI-C}", "CK"}, {"CDKRT", "CDKRT"}, {"{T}C", "C"}, {"", ""}, {"^_BCMRVZ", "^_BCMRVZ"},
    };
    for (const auto& [props, letters] : cases)
        EXPECT_EQ(kit::styleLetters(props), letters) << props;
}

TEST_F(KitFormStyle, PopUpWithTheLetterTHasNoCaption)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"FORM11", "CDKRT", false}, {"FORM36", "^_CDKR", true}, {"FORM26", "CMR", true}, {"FORM9", "", true},
    };
    for (const auto& [form, props, caption] : cases) {
        kit::formCreate(form, "", 0, 0, 27, 7, props);
        EXPECT_EQ(kit::formHasCaption(form), caption) << form << " " << props;
        EXPECT_TRUE(kit::formVisible(form));
    }
    hlxtest::TempDir tmp;
    // the framed picture of a captioned window is taller than its client area by the caption bar
    ASSERT_TRUE(kit::test::renderFramedPng("FORM11", (tmp.path() / "popup.png").string()));
    ASSERT_TRUE(kit::test::renderFramedPng("FORM36", (tmp.path() / "join.png").string()));
    ASSERT_TRUE(kit::test::renderPng("FORM36", (tmp.path() / "client.png").string()));
    int w = 0, h = 0, cw = 0, ch = 0, pw = 0, ph = 0;
    ASSERT_TRUE(kit::imageFileSize((tmp.path() / "join.png").string(), w, h));
    ASSERT_TRUE(kit::imageFileSize((tmp.path() / "client.png").string(), cw, ch));
    ASSERT_TRUE(kit::imageFileSize((tmp.path() / "popup.png").string(), pw, ph));
    EXPECT_EQ(w, cw);
    EXPECT_GE(h - ch, 18) << "a caption bar";
    EXPECT_EQ(ph, ch) << "the pop-up (same size) has none";
}

TEST_F(KitFormStyle, WindowIconIsSetAndRemoved)
{
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20, "_CKZ{MDI-P}");
    EXPECT_FALSE(kit::formHasIcon("FORM2"));
    std::string icon = kit::pictureCreate(32, 32);
    kit::pictureDraw(icon, [](kit::Surface& s) { s.fill(0, 0, 32, 32, kRed); });
    kit::formSetIcon("FORM2", icon);
    kit::pictureFree(icon);
    EXPECT_TRUE(kit::formHasIcon("FORM2"));
    kit::formSetIcon("FORM2", "");
    EXPECT_FALSE(kit::formHasIcon("FORM2"));
    kit::formSetIcon("FORM2", "no such picture");
    EXPECT_FALSE(kit::formHasIcon("FORM2"));
}

TEST_F(KitFormStyle, FadesStepToTheirTarget)
{
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20);
    EXPECT_EQ(kit::formOpacity("FORM2"), 100);
    kit::formSetOpacity("FORM2", 0);
    EXPECT_EQ(kit::formOpacity("FORM2"), 0);
    struct Case {
        int from, to, step, pause;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {50, 100, 5, 1, {50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100}},
        {50, 0, 5, 0, {50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 0}},
        {10, 25, 10, 0, {10, 20, 25}},
        {30, 30, 5, 0, {30}},
    };
    for (const Case& c : cases) {
        kit::formFade("FORM2", c.from, c.to, c.step, c.pause);
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::takeFadeSteps("form2"), c.steps) << c.from << " -> " << c.to;
        EXPECT_EQ(kit::formOpacity("FORM2"), c.to);
    }
}

// A fade with pauses shows its first step at once and the others from the
// event loop: nothing else runs inside the call. Without pauses it is done
// within the call. A later fade takes over from one under way.
TEST_F(KitFormStyle, FadesStepFromTheEventLoop)
{
    kit::formCreate("FORM2", "Main", 0, 0, 40, 20);
    kit::test::waitIdle();
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    kit::formFade("FORM2", 50, 100, 5, 1);
    EXPECT_FALSE(ran) << "no events were handled inside the fade";
    EXPECT_EQ(kit::test::takeFadeSteps("FORM2"), std::vector<int>{50});
    EXPECT_EQ(kit::formOpacity("FORM2"), 50);
    kit::test::waitIdle();
    EXPECT_TRUE(ran);
    EXPECT_EQ(kit::test::takeFadeSteps("FORM2"), (std::vector<int>{55, 60, 65, 70, 75, 80, 85, 90, 95, 100}));

    kit::formFade("FORM2", 0, 100, 50, 1000);
    kit::formFade("FORM2", 40, 20, 10, 0);
    EXPECT_EQ(kit::test::takeFadeSteps("FORM2"), (std::vector<int>{0, 40, 30, 20}));
    kit::test::waitIdle();
    EXPECT_EQ(kit::test::takeFadeSteps("FORM2"), std::vector<int>{}) << "the first fade stopped";
    EXPECT_EQ(kit::formOpacity("FORM2"), 20);
}

// A window fading out as its form is unloaded stays on the screen until the
// fade has ended, then goes and the form is freed, taking no posts meanwhile;
// opened anew meanwhile, it goes at once and the new one opens.
TEST_F(KitFormStyle, WindowFadingOutStaysUntilTheFadeHasEnded)
{
    gReact = [](Seen& s, int&) {
        if (s.form == "FORM9" && s.control == 0 && s.event == kit::EvClose)
            kit::formFade("FORM9", 50, 0, 5, 1);
    };
    for (const bool reopen : {false, true}) {
        SCOPED_TRACE(reopen);
        kit::formCreate("FORM9", "Box Scores", 0, 0, 40, 20);
        kit::test::waitIdle();
        kit::test::takeFadeSteps("FORM9");
        gSeen.clear();
        kit::formClose("FORM9");
        EXPECT_FALSE(kit::formExists("FORM9"));
        EXPECT_TRUE(kit::formClosing("FORM9"));
        EXPECT_EQ(kit::test::topLevelWindows().size(), 1u) << "the window still stands";
        EXPECT_EQ(kit::test::takeFadeSteps("FORM9"), std::vector<int>{50});
        EXPECT_TRUE(seenOf(kit::EvFreeing).empty());
        kit::post("FORM9", 0, kit::EvPosted, 1);
        if (reopen) {
            kit::formCreate("FORM9", "Box Scores", 0, 0, 40, 20);
            EXPECT_EQ(kit::test::takeFadeSteps("FORM9"), (std::vector<int>{45, 40, 35, 30, 25, 20, 15, 10, 5, 0}))
                << "the fade ended at once";
            EXPECT_EQ(seenOf(kit::EvFreeing).size(), 1u);
            EXPECT_TRUE(kit::formExists("FORM9")) << "the new window is open";
            EXPECT_FALSE(kit::formClosing("FORM9"));
            kit::test::waitIdle();
            EXPECT_EQ(kit::test::topLevelWindows(), std::vector<std::string>{"FORM9"});
            kit::formClose("FORM9");
        }
        kit::test::waitIdle();
        EXPECT_FALSE(kit::formClosing("FORM9"));
        EXPECT_TRUE(kit::test::topLevelWindows().empty());
        EXPECT_EQ(seenOf(kit::EvFreeing).size(), reopen ? 2u : 1u);
        if (!reopen) {
            EXPECT_EQ(kit::test::takeFadeSteps("FORM9").size(), 10u);
            EXPECT_TRUE(seenOf(kit::EvPosted).empty()) << "a post to the form being unloaded is dropped";
        }
    }
}

TEST_F(KitFormStyle, ShapedWindowKeepsOnlyItsShape)
{
    kit::formCreate("FORM53", "", 0, 0, 20, 10, "T"); // 160 x 160
    EXPECT_TRUE(kit::formRegionContains("FORM53", 0, 0)) << "a plain window is all of it";
    kit::formSetRegion("FORM53", kit::Shape::Ellipse);
    EXPECT_FALSE(kit::formRegionContains("FORM53", 2, 2)) << "a corner is outside the ellipse";
    EXPECT_TRUE(kit::formRegionContains("FORM53", 80, 80));
    kit::formSetRegion("FORM53", kit::Shape::Rounded, 20);
    EXPECT_FALSE(kit::formRegionContains("FORM53", 1, 1));
    EXPECT_TRUE(kit::formRegionContains("FORM53", 20, 1));
    kit::formSetRegion("FORM53", kit::Shape::Rectangle);
    EXPECT_TRUE(kit::formRegionContains("FORM53", 1, 1));
}

TEST_F(KitFormStyle, StatusBarPanesHoldTheirOwnTexts)
{
    kit::formCreate("FORM2", "Main", 0, 0, 80, 20);
    ASSERT_TRUE(kit::controlCreate("FORM2", 345, kit::ControlKind::StatusBar, "Ready", 0, 0, 80, 1));
    EXPECT_EQ(kit::statusBarPaneCount("FORM2", 345), 1);
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 0), "Ready");
    kit::statusBarPanes("FORM2", 345, {200, 350, -1});
    EXPECT_EQ(kit::statusBarPaneCount("FORM2", 345), 3);
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 0), "Ready") << "the text stays in the first pane";
    kit::statusBarSetText("FORM2", 345, 1, "Deadball");
    kit::statusBarSetText("FORM2", 345, 2, "12:00");
    kit::statusBarSetText("FORM2", 345, 3, "no such pane");
    kit::setText("FORM2", 345, "Loading");
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 0), "Loading");
    EXPECT_EQ(kit::controlText("FORM2", 345), "Loading");
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 1), "Deadball");
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 2), "12:00");
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 3), "");
    kit::statusBarPanes("FORM2", 345, {});
    EXPECT_EQ(kit::statusBarPaneCount("FORM2", 345), 1);
    EXPECT_EQ(kit::statusBarText("FORM2", 345, 0), "Loading");
}

TEST_F(KitFormStyle, SpriteBlendLevelMixesWithTheDrawing)
{
    kit::formCreate("FORM5", "Override", 0, 0, 40, 20);
    ASSERT_TRUE(kit::controlCreate("FORM5", 500, kit::ControlKind::Canvas, "", 1, 1, 10, 5));
    kit::canvasDraw("FORM5", 500, [](kit::Surface& s) { s.fill(0, 0, 80, 80, kBlue); });
    std::string pic = kit::pictureCreate(10, 10);
    kit::pictureDraw(pic, [](kit::Surface& s) { s.fill(0, 0, 10, 10, kRed); });
    kit::spriteCreate("FORM5", 500, 1, pic, 0, 0);
    kit::pictureFree(pic);
    const std::tuple<int, int, int> cases[] = {{100, 200, 0}, {50, 100, 100}, {0, 0, 200}}; // level, red, blue
    for (const auto& [level, red, blue] : cases) {
        kit::spriteBlend("FORM5", 500, 1, level);
        const kit::Colour c = kit::canvasPixel("FORM5", 500, 5, 5);
        EXPECT_NEAR(kit::redOf(c), red, 2) << level;
        EXPECT_NEAR(kit::blueOf(c), blue, 2) << level;
    }
}

TEST_F(KitFormStyle, SlidesMoveAlongTheirDirectionAndEndInPlace)
{
    kit::formCreate("FORM2", "Main", 0, 0, 60, 30);
    ASSERT_TRUE(kit::controlCreate("FORM2", 105, kit::ControlKind::ProgressBar, "", 1, 20, 20, 1)); // 160 x 16
    const kit::Place before = kit::controlPlaceOf("FORM2", 105);
    kit::show("FORM2", 105, false);
    struct Case {
        const char* code;
        bool shown;
        std::pair<int, int> first, last;
    };
    const Case cases[] = {
        {"SU+", true, {0, 16}, {0, 0}},   // from one height below, up into its place
        {"SD-", false, {0, 0}, {0, 16}},  // down out of its place
        {"sl+", true, {160, 0}, {0, 0}},  // from one width to the right, leftwards
        {"SR-", false, {0, 0}, {160, 0}}, // rightwards away
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(kit::controlAnimate("FORM2", 105, c.code, 10)) << c.code;
        const auto steps = kit::test::takeAnimationSteps("Form2");
        ASSERT_EQ(steps.size(), 11u) << c.code;
        EXPECT_EQ(steps.front(), c.first) << c.code;
        EXPECT_EQ(steps.back(), c.last) << c.code;
        for (size_t i = 1; i < steps.size(); ++i) // steady, one way
            EXPECT_LE(std::abs(steps[i].first - c.last.first) + std::abs(steps[i].second - c.last.second),
                      std::abs(steps[i - 1].first - c.last.first) + std::abs(steps[i - 1].second - c.last.second))
                << c.code << " step " << i;
        EXPECT_EQ(kit::isVisible("FORM2", 105), c.shown) << c.code;
        const kit::Place after = kit::controlPlaceOf("FORM2", 105);
        EXPECT_EQ(after.column, before.column) << c.code;
        EXPECT_EQ(after.row, before.row) << c.code;
    }
    EXPECT_FALSE(kit::controlAnimate("FORM2", 105, "SX+", 10));
    EXPECT_FALSE(kit::controlAnimate("FORM2", 105, "B+", 10)) << "controls slide only";
    EXPECT_FALSE(kit::controlAnimate("FORM2", 999, "SU+", 10));

    // a form blends in and out
    ASSERT_TRUE(kit::formAnimate("FORM2", "B-", 0));
    EXPECT_FALSE(kit::formVisible("FORM2"));
    ASSERT_TRUE(kit::formAnimate("FORM2", "B+", 0));
    EXPECT_TRUE(kit::formVisible("FORM2"));
    const auto levels = kit::test::takeAnimationSteps("FORM2");
    ASSERT_EQ(levels.size(), 22u);
    EXPECT_EQ(levels[0].first, 100);
    EXPECT_EQ(levels[10].first, 0);
    EXPECT_EQ(levels[11].first, 0);
    EXPECT_EQ(levels[21].first, 100);
    EXPECT_EQ(kit::formOpacity("FORM2"), 100);
}

// The closing fall "X": the call returns at once, a picture of the window
// shrinks to its middle and fades on a timer of its own (ten steps down to
// nothing), and a form being unloaded (its event 0) falls as well.
TEST_F(KitFormStyle, ClosingFallRunsOnItsOwnTimerAlsoWhileUnloading)
{
    const auto fallOf = [](const std::string& form) {
        std::vector<std::pair<int, int>> steps;
        const bool ended = hlxtest::waitFor([&] {
            for (const auto& s : kit::test::takeAnimationSteps(form))
                steps.push_back(s);
            return !steps.empty() && steps.back().first == 0;
        });
        EXPECT_TRUE(ended) << "the fall ends";
        return steps;
    };
    const auto expectFall = [](const std::vector<std::pair<int, int>>& steps) {
        ASSERT_EQ(steps.size(), 11u);
        EXPECT_EQ(steps.front(), std::make_pair(100, 100));
        for (size_t i = 1; i < steps.size(); ++i)
            EXPECT_LT(steps[i].first, steps[i - 1].first) << "step " << i;
        EXPECT_EQ(steps.back(), std::make_pair(0, 0));
    };
    kit::formCreate("FORM94", "Scoreboard", 0, 0, 25, 44, "");
    ASSERT_TRUE(kit::formAnimate("FORM94", "X", 50));
    // nothing waited for the steps: only the first is there, and the form stands
    EXPECT_EQ(kit::test::takeAnimationSteps("FORM94").size(), 1u);
    EXPECT_TRUE(kit::formVisible("FORM94"));
    std::vector<std::pair<int, int>> steps = fallOf("FORM94");
    steps.insert(steps.begin(), {100, 100});
    expectFall(steps);

    bool fell = false;
    gReact = [&fell](Seen& s, int&) {
        if (s.form == "FORM94" && s.control == 0 && s.event == kit::EvClose)
            fell = kit::formAnimate("FORM94", "X", 50);
    };
    kit::formClose("FORM94");
    kit::test::waitIdle();
    EXPECT_TRUE(fell);
    EXPECT_FALSE(kit::formExists("FORM94"));
    expectFall(fallOf("FORM94"));
    EXPECT_FALSE(kit::formAnimate("FORM94", "X", 50)) << "no form, no fall";
    EXPECT_FALSE(kit::controlAnimate("FORM94", 1, "X", 50));
}
