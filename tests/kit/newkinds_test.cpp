// Sliders (range, ticks, change events), text box selections and their
// replacement, pagers hosting a child form (shown from its corner, leaving the
// activation where it was), and tooltip delays.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit_fixture.h"
#include "support/wait.h"

using namespace kittest;
using kit::ControlKind;

namespace {
class KitNewKinds : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM23", "Dashboard", 0, 0, 100, 50);
    }
};
} // namespace

TEST_F(KitNewKinds, SliderMovesWithinItsRangeAndReportsEachMove)
{
    ASSERT_TRUE(kit::controlCreate("FORM23", 150, ControlKind::Slider, "", 1, 1, 40, 2));
    kit::setSliderRange("FORM23", 150, 1, 212);
    kit::setSliderTicks("FORM23", 150, 7);
    kit::setSliderValue("FORM23", 150, 30);
    EXPECT_EQ(kit::sliderValue("FORM23", 150), 30);
    EXPECT_EQ(kit::sliderTicks("FORM23", 150), 7);
    EXPECT_EQ(kit::controlText("FORM23", 150), "30");
    EXPECT_TRUE(seenOf(kit::EvChange).empty()) << "kit-made changes send no event";
    struct Case {
        int moveTo;
        int value; // where it ends (kept in the range)
        std::vector<Seen> expected;
    };
    const std::vector<Case> cases = {
        {45, 45, {{"FORM23", 150, kit::EvChange, 45}, {"FORM23", 150, kit::EvMouseEnter, 45}}},
        {500, 212, {{"FORM23", 150, kit::EvChange, 212}, {"FORM23", 150, kit::EvMouseEnter, 212}}},
        {-3, 1, {{"FORM23", 150, kit::EvChange, 1}, {"FORM23", 150, kit::EvMouseEnter, 1}}},
        {1, 1, {{"FORM23", 150, kit::EvMouseEnter, 1}}}, // let go where it was: no change
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveTo);
        gSeen.clear();
        ASSERT_TRUE(kit::test::moveSlider("FORM23", 150, c.moveTo));
        EXPECT_EQ(kit::sliderValue("FORM23", 150), c.value);
        EXPECT_EQ(gSeen, c.expected);
    }
    kit::enable("FORM23", 150, false);
    EXPECT_FALSE(kit::test::moveSlider("FORM23", 150, 10)) << "a disabled slider does not move";
}

TEST_F(KitNewKinds, TextSelectionIsReadAndReplaced)
{
    ASSERT_TRUE(kit::controlCreate("FORM23", 160, ControlKind::TextBox, "Owner's notebook", 1, 5, 40, 2));
    ASSERT_TRUE(kit::controlCreate("FORM23", 161, ControlKind::MultiLineText, "line one\nline two", 1, 8, 40, 5));
    struct Case {
        int control;
        int start, length;
        std::string selected;
        int readStart, readLength; // as read back (kept inside the text)
        std::string replacement;
        std::string after;
    };
    const std::vector<Case> cases = {
        {160, 8, 8, "notebook", 8, 8, "diary", "Owner's diary"},
        {160, 0, 5, "Owner", 0, 5, "", "'s diary"},
        {160, 6, 50, "ry", 6, 2, "!", "'s dia!"},
        {161, 5, 8, "one\nline", 5, 8, "1 /", "line 1 / two"},
        {161, 0, 0, "", 0, 0, "> ", "> line 1 / two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        kit::setTextSelection("FORM23", c.control, c.start, c.length);
        int start = -1, length = -1;
        kit::textSelection("FORM23", c.control, start, length);
        EXPECT_EQ(start, c.readStart);
        EXPECT_EQ(length, c.readLength);
        EXPECT_EQ(kit::selectedText("FORM23", c.control), c.selected);
        kit::replaceSelection("FORM23", c.control, c.replacement);
        EXPECT_EQ(kit::controlText("FORM23", c.control), c.after);
    }
    EXPECT_TRUE(seenOf(kit::EvChange).empty()) << "kit-made changes send no event";
}

TEST_F(KitNewKinds, PagerHostsAChildFormAndScrollsIt)
{
    ASSERT_TRUE(kit::controlCreate("FORM23", 125, ControlKind::Pager, "", 1, 1, 30, 10));
    gDesign = [](const std::string& form) {
        if (form == "FORM12")
            kit::controlCreate("FORM12", 10, ControlKind::Button, "Day 1", 1, 30, 10, 2);
    };
    kit::formCreate("FORM12", "", 0, 0, 60, 40, "", "FORM23");
    ASSERT_TRUE(kit::pagerHost("FORM23", 125, "FORM12"));
    EXPECT_EQ(kit::pagerPage("FORM23", 125), "FORM12");
    EXPECT_TRUE(kit::formIsPage("FORM12"));
    EXPECT_FALSE(kit::formIsPage("FORM23")) << "a window of its own";
    EXPECT_FALSE(kit::pagerHost("FORM23", 125, "FORM99")) << "no such form";
    struct Case {
        int x, y;
        bool inside; // the wanted place lies within the page's scroll range
    };
    const std::vector<Case> cases = {{0, 100, true}, {40, 0, true}, {0, 0, true}, {0, 100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        kit::pagerScroll("FORM23", 125, c.x, c.y);
        int x = -1, y = -1;
        kit::pagerScrollOf("FORM23", 125, x, y);
        if (c.inside) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        } else {
            EXPECT_GT(y, 100);
            EXPECT_LT(y, 100000);
        }
    }
    // the page's controls still work as the child form's
    gSeen.clear();
    ASSERT_TRUE(kit::test::click("FORM12", 10));
    EXPECT_EQ(seenOf(kit::EvClick), (std::vector<Seen>{{"FORM12", 10, kit::EvClick, 0}}));
    // unloading the host unloads its page
    kit::formClose("FORM23");
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists("FORM12"));
}

TEST_F(KitNewKinds, HostedPageShowsFromItsTopLeftCorner)
{
    // pages that fit their pager and pages larger than it, shown as windows
    // of their own before they are hosted
    struct Case {
        const char* page;
        double width, height;
    };
    const Case cases[] = {{"FORM40", 20, 8}, {"FORM12", 60, 40}};
    int pager = 125;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(kit::controlCreate("FORM23", pager, ControlKind::Pager, "", 2, 4.25, 30, 10));
        kit::formCreate(c.page, "", 0, 0, c.width, c.height, "", "FORM23");
        ASSERT_TRUE(kit::pagerHost("FORM23", pager, c.page)); // before the window system has answered
        kit::test::waitIdle();
        int x = -1, y = -1;
        kit::pagerScrollOf("FORM23", pager, x, y);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        ++pager;
    }
}

// A page is shown as a window of its own before it is hosted, and that window
// takes the activation: hosted, the page leaves it with the window that had it.
TEST_F(KitNewKinds, HostedPageLeavesTheActivationWithTheWindowThatHadIt)
{
    kit::formCreate("FORM61", "Chat", 0, 0, 20, 20);
    int pager = 125;
    for (const char* active : {"FORM23", "FORM61"}) {
        SCOPED_TRACE(active);
        kit::setFocus(active, 0);
        kit::test::waitIdle();
        ASSERT_EQ(kit::test::activeForm(), active);
        const std::string page = "FORM4" + std::to_string(pager - 125);
        ASSERT_TRUE(kit::controlCreate("FORM23", pager, ControlKind::Pager, "", 2, 4.25, 30, 10));
        kit::formCreate(page, "", 0, 0, 20, 8, "", "FORM23");
        ASSERT_TRUE(kit::pagerHost("FORM23", pager, page));
        kit::test::waitIdle();
        EXPECT_EQ(kit::test::activeForm(), active);
        ++pager;
    }
}

TEST_F(KitNewKinds, TooltipDelaysAreKeptPerFormAsSixteenBitTimes)
{
    ASSERT_TRUE(kit::controlCreate("FORM23", 170, ControlKind::Button, "Tip", 1, 1, 10, 2));
    kit::setTooltip("FORM23", 170, "Select a League");
    struct Case {
        int initial, visible, reshow;
        kit::TooltipDelays expected;
    };
    const std::vector<Case> cases = {
        {2000, 5000, 2000, {2000, 5000, 2000}},
        {1200, 5000, 1200, {1200, 5000, 1200}},
        {70000, 5000, 1500, {70000 & 0xFFFF, 5000, 1500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial);
        kit::setTooltipDelays("FORM23", c.initial, c.visible, c.reshow);
        kit::TooltipDelays d = kit::tooltipDelays("FORM23");
        EXPECT_EQ(d.initial, c.expected.initial);
        EXPECT_EQ(d.visible, c.expected.visible);
        EXPECT_EQ(d.reshow, c.expected.reshow);
        EXPECT_EQ(kit::test::hoverTooltip("FORM23", 170), "Select a League");
    }
}

TEST_F(KitNewKinds, TipsWaitForTheInitialDelayThenShowAtOnceWithinTheReshowDelay)
{
    ASSERT_TRUE(kit::controlCreate("FORM23", 171, ControlKind::Button, "One", 1, 1, 10, 2));
    ASSERT_TRUE(kit::controlCreate("FORM23", 172, ControlKind::Button, "Two", 12, 1, 10, 2));
    kit::setTooltip("FORM23", 171, "First");
    kit::setTooltip("FORM23", 172, "Second");
    struct Step {
        int control;
        int reshow;
        bool atOnce; // the request comes with the rest, not after the initial delay
    };
    // the first tip waits for its initial delay; the next one is within the reshow delay
    for (const Step s : {Step{171, 0, false}, Step{172, 60000, true}}) {
        SCOPED_TRACE(s.control);
        kit::setTooltipDelays("FORM23", 200, 5000, s.reshow);
        gSeen.clear();
        ASSERT_TRUE(kit::test::pointerEnter("FORM23", s.control));
        ASSERT_TRUE(kit::test::pointerRest("FORM23", s.control));
        EXPECT_EQ(seenOf(kit::EvTooltip).size(), s.atOnce ? 1u : 0u);
        // wait for the request itself (bounded, so that a lost tip fails instead of hanging)
        EXPECT_TRUE(hlxtest::waitFor([&] { return !seenOf(kit::EvTooltip).empty(); }, std::chrono::seconds(60)));
        EXPECT_EQ(seenOf(kit::EvTooltip), (std::vector<Seen>{{"FORM23", s.control, kit::EvTooltip, 0}}));
        ASSERT_TRUE(kit::test::pointerLeave("FORM23", s.control));
    }
}
