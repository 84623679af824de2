// Controls: texts of every kind, user actions and the events they send,
// kit-made changes that send none, layers, tooltips, colours and fonts.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/detail/core.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/labeltop.h"
#include "kit/listview.h"
#include "kit/units.h"
#include "kit/pictures.h"
#include "kit/testdriver.h"
#include "support/tempdir.h"
#include "kit_fixture.h"

using namespace kittest;
using kit::ControlKind;

namespace {
class KitControls : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM50", "Reserves", 0, 0, 80, 40);
    }
    void make(int id, ControlKind kind, const std::string& text = "", int layer = 0)
    {
        ASSERT_TRUE(kit::controlCreate("FORM50", id, kind, text, 1, 1 + id % 30, 20, 1.5, layer));
    }
};
} // namespace

TEST_F(KitControls, TextRoundTripsForEveryKindThatHoldsText)
{
    struct Case {
        ControlKind kind;
        std::string created;
        std::string set;
        std::string readBack;
    };
    const std::vector<Case> cases = {
        {ControlKind::Label, "TODAY IN HLX", "LEAGUE WIRE", "LEAGUE WIRE"},
        {ControlKind::Button, "Account", "OVR", "OVR"},
        {ControlKind::PictureButton, "", "Exit", "Exit"},
        {ControlKind::TextBox, "", "User Name", "User Name"},
        {ControlKind::MultiLineText, "Welcome to HLX!", "line 1\nline 2", "line 1\nline 2"},
        {ControlKind::CheckBox, "Auto", "Automatic offers", "Automatic offers"},
        {ControlKind::OptionButton, "A", "Home", "Home"},
        {ControlKind::ComboBox, "Item1|Item2|Item3", "Item3", "Item3"},   // chooses the item
        {ControlKind::ComboBox, "Item1|Item2", "Missing", "Item1"},       // no such item: unchanged
        {ControlKind::ListBox, "Alpha|Beta", "Beta", "Beta"},
        {ControlKind::TabStrip, "Rotation|Roster", "Pitching", "Pitching"}, // renames the current tab
        {ControlKind::StatusBar, "", "Ready", "Ready"},
        {ControlKind::Frame, "Account Details", "League", "League"},
    };
    int id = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.created + " -> " + c.set);
        make(++id, c.kind, c.created);
        kit::setText("FORM50", id, c.set);
        EXPECT_EQ(kit::controlText("FORM50", id), c.readBack);
    }
    EXPECT_TRUE(seenOf(kit::EvChange).empty()) << "kit-made changes must not look like the user's";
    EXPECT_TRUE(seenOf(kit::EvClick).empty());
}

// The form's controls by number, lowest first: those made, less those taken down.
TEST_F(KitControls, ControlIdsListTheFormsControlsInNumberOrder)
{
    EXPECT_TRUE(kit::controlIds("FORM50").empty());
    make(3012, ControlKind::Label, "Far");
    make(7, ControlKind::Button, "Near");
    make(120, ControlKind::CheckBox, "Middle", 2);
    EXPECT_EQ(kit::controlIds("FORM50"), (std::vector<int>{7, 120, 3012}));
    kit::controlDestroy("FORM50", 120);
    EXPECT_EQ(kit::controlIds("FORM50"), (std::vector<int>{7, 3012}));
    EXPECT_TRUE(kit::controlIds("FORM404").empty());
}

TEST_F(KitControls, SingleByteTextsSurviveTheScreen)
{
    make(10, ControlKind::Label);
    // euro sign, e acute, trade mark (0x99, the career-mode mark) and an upper-half letter
    const std::string text = "\x80 caf\xE9 Rusk\x99 \xDF";
    kit::setText("FORM50", 10, text);
    EXPECT_EQ(kit::controlText("FORM50", 10), text);
}

TEST_F(KitControls, ClicksSendEventOneFromReachableControlsOnly)
{
    make(280, ControlKind::PictureButton, "Begin");
    make(281, ControlKind::Button, "Go");
    make(282, ControlKind::CheckBox, "Auto");
    make(283, ControlKind::Button, "Hidden");
    kit::enable("FORM50", 281, false);
    kit::show("FORM50", 283, false);
    EXPECT_TRUE(kit::test::click("FORM50", 280));
    EXPECT_FALSE(kit::test::click("FORM50", 281));
    EXPECT_TRUE(kit::test::click("FORM50", 282));
    EXPECT_TRUE(kit::test::click("FORM50", 282));
    EXPECT_FALSE(kit::test::click("FORM50", 283));
    EXPECT_EQ(seenOf(kit::EvClick), (std::vector<Seen>{{"FORM50", 280, 1, 0}, {"FORM50", 282, 1, 1},
                                                       {"FORM50", 282, 1, 0}}));
    EXPECT_FALSE(kit::isEnabled("FORM50", 281));
    EXPECT_FALSE(kit::isVisible("FORM50", 283));
}

TEST_F(KitControls, ChoosingAnItemSendsSelectionChangeWithTheIndex)
{
    make(250, ControlKind::ComboBox, "Item1");
    make(251, ControlKind::ListBox, "a|b|c");
    make(252, ControlKind::TabStrip, "One|Two|Three");
    kit::clearItems("FORM50", 250);
    for (const char* league : {"Classic", "Modern", "Negro"})
        kit::addItem("FORM50", 250, league);
    ASSERT_TRUE(kit::test::chooseItem("FORM50", 250, 2));
    ASSERT_TRUE(kit::test::chooseItem("FORM50", 251, 1));
    ASSERT_TRUE(kit::test::chooseItem("FORM50", 252, 2));
    EXPECT_FALSE(kit::test::chooseItem("FORM50", 251, 9));
    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{"FORM50", 250, 6, 2}, {"FORM50", 251, 6, 1},
                                                        {"FORM50", 252, 6, 2}}));
    EXPECT_EQ(kit::controlText("FORM50", 250), "Negro");
    EXPECT_EQ(kit::items("FORM50", 250), (std::vector<std::string>{"Classic", "Modern", "Negro"}));
    EXPECT_EQ(kit::selectedIndex("FORM50", 251), 1);
    EXPECT_EQ(kit::itemText("FORM50", 252, 1), "Two");
    EXPECT_EQ(kit::itemCount("FORM50", 252), 3);

    gSeen.clear();
    kit::selectItem("FORM50", 250, 0);
    kit::selectItem("FORM50", 251, 2);
    kit::selectItem("FORM50", 252, 0);
    EXPECT_TRUE(gSeen.empty());
    EXPECT_EQ(kit::selectedIndex("FORM50", 252), 0);
}

// A whole list of items set at once replaces what was there, as clearing and
// adding them one by one does, and sends the program nothing.
TEST_F(KitControls, SettingItemsReplacesThemAsClearingAndAddingDoes)
{
    make(250, ControlKind::ComboBox, "Item1|Item2");
    make(251, ControlKind::ListBox, "a|b|c");
    make(252, ControlKind::TabStrip, "One|Two|Three");
    make(253, ControlKind::ComboBox, "Item1|Item2");
    kit::selectItem("FORM50", 250, 1);
    kit::selectItem("FORM50", 253, 1);
    const std::vector<std::string> seasons = {"1871", "1872", "1873", "1874"};
    kit::setItems("FORM50", 250, seasons);
    kit::clearItems("FORM50", 253);
    for (const std::string& season : seasons)
        kit::addItem("FORM50", 253, season);
    kit::setItems("FORM50", 251, {"x", "y"});
    kit::setItems("FORM50", 252, {"Rotation", "Roster"});
    EXPECT_TRUE(seenOf(kit::EvChange).empty()) << "kit-made changes must not look like the user's";
    EXPECT_EQ(kit::items("FORM50", 250), seasons);
    EXPECT_EQ(kit::selectedIndex("FORM50", 250), kit::selectedIndex("FORM50", 253));
    EXPECT_EQ(kit::controlText("FORM50", 250), kit::controlText("FORM50", 253));
    EXPECT_EQ(kit::items("FORM50", 251), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(kit::items("FORM50", 252), (std::vector<std::string>{"Rotation", "Roster"}));
    kit::setItems("FORM50", 250, {});
    EXPECT_EQ(kit::itemCount("FORM50", 250), 0);
}

// Items added in one go stand after the ones there, in their order, as one by
// one; a box that was empty shows its first item without telling a change,
// and an owner-drawn combo box's drop-down list holds them too.
TEST_F(KitControls, ItemsAddedInOneGoFollowTheItemsThere)
{
    make(250, ControlKind::ComboBox, "Item1");
    make(251, ControlKind::ListBox, "a|b");
    make(252, ControlKind::TabStrip, "One");
    make(253, ControlKind::ComboBox, "");
    kit::setOwnerDrawn("FORM50", 253, true);
    kit::clearItems("FORM50", 250);
    kit::clearItems("FORM50", 253);
    gSeen.clear();
    const std::vector<std::string> leagues{"Classic", "Modern", "Negro"};
    kit::addItems("FORM50", 250, leagues);
    kit::addItems("FORM50", 251, {"c", "d"});
    kit::addItems("FORM50", 252, {"Two", "Three"});
    kit::addItems("FORM50", 253, leagues);
    kit::addItems("FORM50", 251, {});
    kit::test::waitIdle();
    EXPECT_TRUE(seenOf(kit::EvChange).empty());
    EXPECT_EQ(kit::items("FORM50", 250), leagues);
    EXPECT_EQ(kit::selectedIndex("FORM50", 250), 0);
    EXPECT_EQ(kit::controlText("FORM50", 250), "Classic");
    EXPECT_EQ(kit::items("FORM50", 251), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(kit::items("FORM50", 252), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(kit::items("FORM50", 253), leagues);
    ASSERT_TRUE(kit::test::chooseItem("FORM50", 253, 2));
    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{"FORM50", 253, 6, 2}}));
}

// A list box tells every click on an item (900), the chosen item's too, which
// sends no second change; a double click sends 2 as well.
TEST_F(KitControls, EveryClickOnAListBoxItemIsTold)
{
    make(251, ControlKind::ListBox, "a|b|c");
    ASSERT_TRUE(kit::test::clickItem("FORM50", 251, 1));
    ASSERT_TRUE(kit::test::clickItem("FORM50", 251, 1));
    ASSERT_TRUE(kit::test::doubleClickItem("FORM50", 251, 2));
    kit::test::waitIdle();
    EXPECT_EQ(seenOf(kit::EvChange), (std::vector<Seen>{{"FORM50", 251, 6, 1}, {"FORM50", 251, 6, 2}}));
    const std::vector<Seen> clicks = seenOf(kit::EvListClick);
    ASSERT_GE(clicks.size(), 3u);
    EXPECT_EQ(clicks[0], (Seen{"FORM50", 251, kit::EvListClick, 1}));
    EXPECT_EQ(clicks[1], (Seen{"FORM50", 251, kit::EvListClick, 1}));
    for (size_t i = 2; i < clicks.size(); ++i)
        EXPECT_EQ(clicks[i], (Seen{"FORM50", 251, kit::EvListClick, 2}));
    EXPECT_EQ(seenOf(kit::EvDoubleClick), (std::vector<Seen>{{"FORM50", 251, 2, 2}}));
    // choosing by program tells nothing
    gSeen.clear();
    kit::selectItem("FORM50", 251, 0);
    EXPECT_TRUE(gSeen.empty());
}

TEST_F(KitControls, TypingAppendsTextAndSendsChanges)
{
    make(175, ControlKind::TextBox, "Jo");
    ASSERT_TRUE(kit::test::typeText("FORM50", 175, "e D"));
    EXPECT_EQ(kit::controlText("FORM50", 175), "Joe D");
    EXPECT_EQ(seenOf(kit::EvChange).size(), 3u);
    kit::enable("FORM50", 175, false);
    EXPECT_FALSE(kit::test::typeText("FORM50", 175, "x"));
    EXPECT_EQ(kit::controlText("FORM50", 175), "Joe D");
}

TEST_F(KitControls, DisplayingALayerHidesTheOtherLayersButNotLayerZero)
{
    make(100, ControlKind::Label, "league panel", 1);
    make(130, ControlKind::Label, "account panel", 2);
    make(245, ControlKind::Label, "always", 0);
    kit::displayLayer("FORM50", 1);
    EXPECT_TRUE(kit::isVisible("FORM50", 100));
    EXPECT_FALSE(kit::isVisible("FORM50", 130));
    EXPECT_TRUE(kit::isVisible("FORM50", 245));
    kit::displayLayer("FORM50", 2);
    EXPECT_FALSE(kit::isVisible("FORM50", 100));
    EXPECT_TRUE(kit::isVisible("FORM50", 130));
    kit::hideLayer("FORM50", 2);
    EXPECT_FALSE(kit::isVisible("FORM50", 130));
    EXPECT_FALSE(kit::layerVisible("FORM50", 2));
    kit::showLayer("FORM50", 2);
    EXPECT_TRUE(kit::isVisible("FORM50", 130));
    // a control hidden on its own stays hidden when its layer is shown
    kit::show("FORM50", 130, false);
    kit::displayLayer("FORM50", 2);
    EXPECT_FALSE(kit::isVisible("FORM50", 130));
}

// A layer made when first needed: not made with the form, made once at its
// first showing (or when a call names one of its controls), its controls
// standing in the stacking and focus order where the design asked for it.
TEST_F(KitControls, ALayerMadeWhenShownIsMadeOnceAtItsFirstShowingInItsPlaceOfTheDesign)
{
    int made = 0;
    gDesign = [&made](const std::string& f) {
        if (f != "FORM51")
            return;
        kit::controlCreate(f, 90, ControlKind::Canvas, "", 0, 0, 40, 10);        // the ground under every page
        kit::controlCreate(f, 99, ControlKind::TextBox, "", 1, 1, 10, 1.5);      // typed before the page's box
        kit::controlCreate(f, 100, ControlKind::Label, "page one", 1, 3, 10, 1, 1);
        kit::layerMadeWhenShown(f, 2, [f, &made] {
            ++made;
            kit::controlCreate(f, 130, ControlKind::TextBox, "", 1, 3, 10, 1.5, 2);
            kit::controlCreate(f, 131, ControlKind::Label, "page two", 1, 5, 10, 1, 2);
        });
        kit::controlCreate(f, 245, ControlKind::Label, "over every page", 1, 3, 20, 3); // lies over the pages
        kit::controlCreate(f, 246, ControlKind::TextBox, "", 1, 8, 10, 1.5);
        kit::displayLayer(f, 1);
    };
    kit::formCreate("FORM51", "Pages", 0, 0, 40, 12);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(kit::layerMade("FORM51", 2));
    EXPECT_TRUE(kit::layerMade("FORM51", 1));
    const std::vector<int> before = kit::controlIds("FORM51");
    EXPECT_EQ(std::count(before.begin(), before.end(), 130), 0);
    EXPECT_FALSE(kit::layerVisible("FORM51", 2));

    kit::displayLayer("FORM51", 2);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(kit::layerMade("FORM51", 2));
    EXPECT_TRUE(kit::isVisible("FORM51", 130));
    EXPECT_FALSE(kit::isVisible("FORM51", 100));
    kit::displayLayer("FORM51", 1);
    EXPECT_FALSE(kit::isVisible("FORM51", 130));
    kit::displayLayer("FORM51", 2);
    EXPECT_EQ(made, 1);

    // stacked over the ground and under what the design made after it
    QWidget* ground = kit::detail::findControl("FORM51", 90)->widget;
    QWidget* page = kit::detail::findControl("FORM51", 130)->widget;
    QWidget* over = kit::detail::findControl("FORM51", 245)->widget;
    const QObjectList order = page->parentWidget()->children(); // lowest first
    EXPECT_LT(order.indexOf(ground), order.indexOf(page));
    EXPECT_LT(order.indexOf(page), order.indexOf(over));
    EXPECT_LT(order.indexOf(kit::detail::findControl("FORM51", 131)->widget.data()), order.indexOf(over));
    // Tab goes from the box designed before it to the page's box, then on
    const auto tabFrom = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
        return w;
    };
    EXPECT_EQ(tabFrom(kit::detail::findControl("FORM51", 99)->widget), page);
    EXPECT_EQ(tabFrom(page), kit::detail::findControl("FORM51", 246)->widget.data());
}

TEST_F(KitControls, ALayerNotShownYetIsMadeWhenACallNamesOneOfItsControlsOrTheFormShowsIt)
{
    int made = 0;
    gDesign = [&made](const std::string& f) {
        kit::controlCreate(f, 100, ControlKind::Label, "page one", 1, 3, 10, 1, 1);
        kit::layerMadeWhenShown(f, 2, [f, &made] {
            ++made;
            kit::controlCreate(f, 130, ControlKind::Label, "page two", 1, 3, 10, 1, 2);
        });
        if (f == "FORM51")
            kit::displayLayer(f, 1);
    };
    kit::formCreate("FORM51", "Pages", 0, 0, 40, 12);
    ASSERT_EQ(made, 0);
    kit::setText("FORM51", 130, "asked for");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(kit::controlText("FORM51", 130), "asked for");
    EXPECT_FALSE(kit::isVisible("FORM51", 130)); // made, still hidden with its layer
    // a number the form never has makes nothing more
    EXPECT_FALSE(kit::controlExists("FORM51", 999));
    EXPECT_EQ(made, 1);

    // a form that displays no layer shows every layer: made before it shows
    kit::formCreate("FORM52", "One page", 0, 0, 40, 12);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(kit::layerMade("FORM52", 2));
    EXPECT_TRUE(kit::isVisible("FORM52", 130));
}

TEST_F(KitControls, TooltipRequestLetsTheProgramChangeTheText)
{
    make(250, ControlKind::ComboBox, "Item1");
    make(251, ControlKind::Label, "no tip");
    kit::setTooltip("FORM50", 250, "fixed");
    EXPECT_EQ(kit::test::hoverTooltip("FORM50", 250), "fixed");
    gReact = [](Seen& s, int&) {
        if (s.event == kit::EvTooltip && s.control == 250)
            kit::setTooltipText("Select a League for this Session");
    };
    EXPECT_EQ(kit::test::hoverTooltip("FORM50", 250), "Select a League for this Session");
    EXPECT_EQ(kit::test::hoverTooltip("FORM50", 251), "");
    EXPECT_EQ(seenOf(kit::EvTooltip).size(), 2u);
}

TEST_F(KitControls, ProgressStaysWithinItsRange)
{
    make(240, ControlKind::ProgressBar);
    kit::setProgressRange("FORM50", 240, 0, 14);
    struct Case {
        int set, expected;
    };
    for (Case c : {Case{5, 5}, Case{20, 14}, Case{-3, 0}, Case{14, 14}}) {
        kit::setProgress("FORM50", 240, c.set);
        EXPECT_EQ(kit::progress("FORM50", 240), c.expected) << "set " << c.set;
    }
    EXPECT_EQ(kit::controlText("FORM50", 240), "14");
}

TEST_F(KitControls, NumbersAreUniqueWithinAForm)
{
    make(300, ControlKind::Label, "first");
    EXPECT_FALSE(kit::controlCreate("FORM50", 300, ControlKind::Button, "second", 1, 1, 5, 1));
    EXPECT_FALSE(kit::controlCreate("FORM50", 0, ControlKind::Button, "the form's own number", 1, 1, 5, 1));
    EXPECT_FALSE(kit::controlCreate("FORM99", 1, ControlKind::Button, "no form", 1, 1, 5, 1));
    EXPECT_EQ(kit::controlText("FORM50", 300), "first");
    kit::controlDestroy("FORM50", 300);
    EXPECT_FALSE(kit::controlExists("FORM50", 300));
}

TEST_F(KitControls, AControlCreatedWithLoadingEventsGetsThemOnce)
{
    kit::allowLoadingEvents(true);
    make(305, ControlKind::ListBox, "a|b");
    make(306, ControlKind::ListBox, "c");
    EXPECT_EQ(gSeen, (std::vector<Seen>{{"FORM50", 305, 85, 0}, {"FORM50", 305, 87, 0}}));
}

TEST_F(KitControls, StatusBarStaysAcrossTheBottomOfTheForm)
{
    make(345, ControlKind::StatusBar, "Ready");
    kit::formPlace("FORM50", 0, 0, 90, 45);
    kit::test::waitIdle();
    kit::Place bar = kit::controlPlaceOf("FORM50", 345);
    EXPECT_DOUBLE_EQ(bar.column, 0);
    EXPECT_DOUBLE_EQ(bar.width, 90);
    EXPECT_DOUBLE_EQ(bar.row + bar.height, 45);
    EXPECT_GT(bar.height, 0);
    EXPECT_EQ(kit::controlText("FORM50", 345), "Ready");
}

TEST_F(KitControls, OptionButtonsOfALayerExcludeEachOtherOnly)
{
    make(401, ControlKind::OptionButton, "Home", 4);
    make(402, ControlKind::OptionButton, "Away", 4);
    make(403, ControlKind::OptionButton, "Lefties", 8);
    kit::setChecked("FORM50", 401, true);
    kit::setChecked("FORM50", 403, true);
    ASSERT_TRUE(kit::test::click("FORM50", 402));
    EXPECT_FALSE(kit::isChecked("FORM50", 401));
    EXPECT_TRUE(kit::isChecked("FORM50", 402));
    EXPECT_TRUE(kit::isChecked("FORM50", 403)); // another layer keeps its choice
    // a click on the checked button keeps it checked; the program may uncheck all
    ASSERT_TRUE(kit::test::click("FORM50", 402));
    EXPECT_TRUE(kit::isChecked("FORM50", 402));
    kit::setChecked("FORM50", 402, false);
    EXPECT_FALSE(kit::isChecked("FORM50", 401));
    EXPECT_FALSE(kit::isChecked("FORM50", 402));
}

TEST(KitColors, StandardNumbersAndDefinedNumbersReadAsBlueGreenRed)
{
    struct Case {
        int number, r, g, b;
    };
    for (Case c : {Case{0, 0, 0, 0}, Case{4, 128, 0, 0}, Case{9, 0, 0, 255}, Case{15, 255, 255, 255}})
        EXPECT_EQ(kit::colorValue(c.number), static_cast<std::uint32_t>(c.b << 16 | c.g << 8 | c.r)) << c.number;
    kit::defineColor(201, 32, 46, 31);
    EXPECT_EQ(kit::colorValue(201), 0x1F2E20u);
    kit::defineColor(600, 212, 218, 222);
    kit::defineColor(600, 192, 198, 202); // the second definition holds
    EXPECT_EQ(kit::colorValue(600), static_cast<std::uint32_t>(202 << 16 | 198 << 8 | 192));
    kit::freeColor(600);
    EXPECT_FALSE(kit::colorDefined(600));
    EXPECT_EQ(kit::colorValue(600), 0u);
    kit::defineSystemColor(35, 24);
    EXPECT_TRUE(kit::colorDefined(35));
}

TEST(KitFonts, FontsAreKeptByNumber)
{
    kit::defineFont(15, "Calibri", 12, "L");
    kit::defineFont(17, "Calibri", 13.25, "L");
    EXPECT_EQ(kit::fontFace(15), "Calibri");
    EXPECT_DOUBLE_EQ(kit::fontPoints(17), 13.25);
    kit::freeFont(17);
    EXPECT_FALSE(kit::fontDefined(17));
    EXPECT_TRUE(kit::fontDefined(15));
}

// A scratch font has a number of its own: making, changing and freeing it
// leaves the program's fonts as they were, and two scratch fonts alive at
// once are two fonts.
TEST(KitFonts, ScratchFontsLeaveTheNumberedFontsAlone)
{
    const int kept[] = {54, 65, 792, 797, 798, 799};
    for (int n : kept)
        kit::defineFont(n, "Georgia", 28, "BI");
    int first = 0;
    {
        kit::ScratchFont a("Segoe UI", 9, "B");
        kit::ScratchFont b;
        EXPECT_NE(a.number(), b.number());
        EXPECT_TRUE(kit::fontDefined(a.number()));
        EXPECT_FALSE(kit::fontDefined(b.number()));
        b.define("Segoe UI", 8.5);
        b.define("Segoe UI", 7.5);
        EXPECT_EQ(kit::fontPoints(b.number()), 7.5);
        EXPECT_EQ(kit::fontFace(a.number()), "Segoe UI");
        for (int n : kept)
            EXPECT_NE(a.number(), n);
        first = a.number();
    }
    EXPECT_FALSE(kit::fontDefined(first));
    for (int n : kept) {
        EXPECT_EQ(kit::fontFace(n), "Georgia") << n;
        EXPECT_EQ(kit::fontPoints(n), 28) << n;
        kit::freeFont(n);
    }
}

TEST(KitUnits, OneConversionBetweenKitUnitsAndPixels)
{
    struct Case {
        double units;
        int columnPixels, rowPixels;
    };
    for (Case c : {Case{0, 0, 0}, Case{1, 8, 16}, Case{1.125, 9, 18}, Case{156, 1248, 2496}, Case{5.25, 42, 84}}) {
        EXPECT_EQ(kit::columnsToPixels(c.units), c.columnPixels) << c.units;
        EXPECT_EQ(kit::rowsToPixels(c.units), c.rowPixels) << c.units;
        EXPECT_DOUBLE_EQ(kit::pixelsToColumns(c.columnPixels), c.units);
        EXPECT_DOUBLE_EQ(kit::pixelsToRows(c.rowPixels), c.units);
    }
}

TEST_F(KitControls, ScrollToEndShowsTheLastLineOfTextAndListBoxes)
{
    std::string lines, items;
    for (int i = 1; i <= 60; ++i) {
        lines += (i > 1 ? "\n" : "") + std::string("message ") + std::to_string(i);
        items += (i > 1 ? "|" : "") + std::string("item ") + std::to_string(i);
    }
    const std::pair<ControlKind, std::string> cases[] = {{ControlKind::MultiLineText, lines},
                                                         {ControlKind::ListBox, items}};
    int id = 200;
    kit::formShow("FORM50", true);
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(text.substr(0, 6));
        ASSERT_TRUE(kit::controlCreate("FORM50", ++id, kind, kind == ControlKind::ListBox ? text : "", 1, 1, 20, 5));
        if (kind == ControlKind::MultiLineText)
            kit::setText("FORM50", id, text);
        kit::test::waitIdle();
        EXPECT_FALSE(kit::scrolledToEnd("FORM50", id)) << "a long text opens at its start";
        kit::scrollToEnd("FORM50", id);
        kit::test::waitIdle();
        EXPECT_TRUE(kit::scrolledToEnd("FORM50", id));
    }
    // a box on a layer not shown goes to its end once its layer shows
    ASSERT_TRUE(kit::controlCreate("FORM50", ++id, ControlKind::MultiLineText, "", 1, 1, 20, 5, 2));
    kit::setText("FORM50", id, lines);
    kit::scrollToEnd("FORM50", id);
    kit::test::waitIdle();
    kit::displayLayer("FORM50", 2);
    kit::test::waitIdle();
    EXPECT_TRUE(kit::scrolledToEnd("FORM50", id));
}

// On a dark form, with light text of their own, the box of a check box and of
// an option button keeps its light fill: unticked, it is still plain to see.
TEST_F(KitControls, CheckAndOptionBoxesKeepALightBoxOnADarkForm)
{
    kit::defineColor(901, 17, 23, 28);    // the dark ground
    kit::defineColor(902, 212, 218, 222); // light text
    kit::setColors("FORM50", 0, 902, 901);
    int id = 300;
    for (ControlKind kind : {ControlKind::CheckBox, ControlKind::OptionButton}) {
        SCOPED_TRACE(kind == ControlKind::CheckBox ? "check box" : "option button");
        ASSERT_TRUE(kit::controlCreate("FORM50", ++id, kind, "Allow Notifications", 1, 1, 20, 1.5));
        kit::setColors("FORM50", id, 902, -1);
        kit::test::waitIdle();
        const hlxtest::TempDir dir;
        ASSERT_TRUE(kit::test::renderPng("FORM50", (dir.path() / "form.png").string()));
        const std::string shot = kit::pictureLoad((dir.path() / "form.png").string());
        const kit::Place at = kit::controlPlaceOf("FORM50", id);
        const int left = kit::columnsToPixels(at.column), top = kit::rowsToPixels(at.row);
        int light = 0;
        for (int y = top; y < top + kit::rowsToPixels(at.height); ++y)
            for (int x = left; x < left + 24; ++x) {
                const kit::Colour c = kit::picturePixel(shot, x, y);
                light += kit::redOf(c) > 240 && kit::greenOf(c) > 240 && kit::blueOf(c) > 240;
            }
        kit::pictureFree(shot);
        EXPECT_GT(light, 20) << "the box's light fill";
        kit::controlDestroy("FORM50", id);
    }
}

// A disabled control keeps its text readable (4.5:1) on its own face, with
// the desktop's colours and with colours a window gives it, dark and light:
// buttons, combo boxes (a chosen trade partner), text boxes and labels.
TEST_F(KitControls, DisabledTextStaysReadable)
{
    hlxtest::TempDir tmp;
    kit::defineColor(61, 255, 255, 255);
    kit::defineColor(62, 20, 40, 90);
    kit::defineColor(63, 235, 235, 225);
    kit::defineColor(64, 10, 10, 10);
    kit::defineColor(65, 64, 64, 64);
    kit::defineColor(66, 200, 200, 200);
    const struct {
        const char* name;
        ControlKind kind;
        int foreground, background; // -1: the desktop's
    } cases[] = {{"button, desktop", ControlKind::Button, -1, -1},
                 {"button, light on dark", ControlKind::Button, 61, 62},
                 {"button, dark on light", ControlKind::Button, 64, 63},
                 {"button, light on grey", ControlKind::Button, 61, 65},
                 {"combo box, desktop", ControlKind::ComboBox, -1, -1},
                 {"combo box, light on grey", ControlKind::ComboBox, 61, 65},
                 {"combo box, pale on grey", ControlKind::ComboBox, 66, 65},
                 {"combo box, dark on light", ControlKind::ComboBox, 64, 63},
                 {"text box, light on dark", ControlKind::TextBox, 61, 62},
                 {"text box, dark on light", ControlKind::TextBox, 64, 63},
                 {"label, light on grey", ControlKind::Label, 61, 65},
                 {"label, dark on light", ControlKind::Label, 64, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::formCreate("FORM51", "Disabled", 0, 0, 30, 6);
        if (c.foreground >= 0)
            kit::setColors("FORM51", 0, c.foreground, c.background);
        ASSERT_TRUE(kit::controlCreate("FORM51", 10, c.kind, "WWWWWWWW", 1, 1, 20, 3));
        if (c.kind == ControlKind::ComboBox)
            kit::selectItem("FORM51", 10, 0);
        if (c.foreground >= 0)
            kit::setColors("FORM51", 10, c.foreground, c.background);
        kit::enable("FORM51", 10, false);
        const std::string png = (tmp.path() / (std::string(c.name) + ".png")).string();
        ASSERT_TRUE(kit::test::renderPng("FORM51", png));
        QImage shot(QString::fromStdString(png));
        ASSERT_FALSE(shot.isNull());
        // the face is the colour at the control's middle left; the text the
        // colour inside it farthest from it in lightness
        const QRect face(kit::columnsToPixels(1) + 4, kit::rowsToPixels(1) + 4, kit::columnsToPixels(20) - 8,
                         kit::rowsToPixels(3) - 8);
        const QColor ground = shot.pixelColor(face.left() + 2, face.center().y());
        auto luminance = [](const QColor& q) {
            auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(q.redF()) + 0.7152 * lin(q.greenF()) + 0.0722 * lin(q.blueF());
        };
        double best = 1;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x) {
                const double a = luminance(shot.pixelColor(x, y)), b = luminance(ground);
                best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
        if (c.kind == ControlKind::Button) { // a plain face, measured as drawn
            EXPECT_GE(best, 3.0) << "the disabled text stands out from its face";
        }
        // the colours it is drawn in: the disabled text on the disabled ground
        // of its kind (a button's and a closed combo box's face, a label's
        // window, a text box's base) at 4.5:1 at least
        kit::detail::Control* control = kit::detail::findControl("FORM51", 10);
        ASSERT_TRUE(control && control->widget);
        const QPalette pal = control->widget->palette();
        const bool onFace = c.kind == ControlKind::Button || c.kind == ControlKind::ComboBox;
        const QPalette::ColorRole text = onFace ? QPalette::ButtonText
                                              : c.kind == ControlKind::Label ? QPalette::WindowText : QPalette::Text;
        const QPalette::ColorRole groundRole = onFace ? QPalette::Button
                                                    : c.kind == ControlKind::Label ? QPalette::Window : QPalette::Base;
        EXPECT_GE(kit::detail::contrastOf(pal.color(QPalette::Disabled, text), pal.color(QPalette::Disabled, groundRole)),
                  4.5)
            << pal.color(QPalette::Disabled, text).name().toStdString() << " on "
            << pal.color(QPalette::Disabled, groundRole).name().toStdString();
        kit::formClose("FORM51");
        kit::test::waitIdle();
    }
}

// A disabled text reads at 4.5:1 on the face it is drawn on, as drawn: every
// kind of control that shows a text, on a table of faces (the desktop's, the
// trade table's dark grey, navy, a light face, mid greys both ways), read
// from the form's picture. The text's ink is its glyphs' pixel farthest from
// the face (its brightest on a dark face); the ground is the colour of the
// same control drawn without its text nearest that ink, over the rows the
// letters stand in (a shaded face is judged where it is lightest under a
// light text). The disabled text stays greyed: its colours read at less
// contrast than the enabled ones.
TEST_F(KitControls, DisabledTextReadsOnTheFaceItIsDrawnOn)
{
    hlxtest::TempDir tmp;
    kit::defineColor(71, 255, 255, 255);
    kit::defineColor(72, 64, 64, 64);
    kit::defineColor(73, 200, 200, 200);
    kit::defineColor(74, 20, 40, 90);
    kit::defineColor(75, 0, 0, 0);
    kit::defineColor(76, 235, 235, 225);
    kit::defineColor(77, 120, 120, 120);
    kit::defineColor(78, 150, 150, 150);
    kit::defineColor(79, 239, 239, 239);
    kit::defineColor(80, 46, 46, 46);
    const struct {
        const char* name;
        int foreground, background; // -1: the desktop's
    } faces[] = {{"desktop", -1, -1},          {"white on dark grey", 71, 72}, {"pale on dark grey", 73, 72}, {"light grey on the trade table's grey", 79, 80},
                 {"white on navy", 71, 74},    {"black on light", 75, 76},     {"white on mid grey", 71, 77},
                 {"black on mid grey", 75, 78}};
    const struct {
        const char* name;
        ControlKind kind;
    } kinds[] = {{"label", ControlKind::Label},         {"button", ControlKind::Button},
                 {"combo box", ControlKind::ComboBox},  {"text box", ControlKind::TextBox},
                 {"check box", ControlKind::CheckBox},  {"option button", ControlKind::OptionButton},
                 {"list box", ControlKind::ListBox}};
    const std::string text = "Northfield Comets";
    // as tall as the trade table's combo box and buttons, and taller
    for (const double height : {1.5, 3.0})
    for (const auto& f : faces)
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + ", " + f.name + ", " + std::to_string(height) + " rows");
            // the text's, the twin's without it
            const QRectF cells[] = {QRectF(1, 1, 24, height), QRectF(1, 2 + height, 24, height)};
            kit::formCreate("FORM52", "Disabled faces", 0, 0, 30, 9);
            if (f.foreground >= 0)
                kit::setColors("FORM52", 0, f.foreground, f.background);
            for (int twin = 0; twin < 2; ++twin) {
                const int id = 10 + twin;
                const QRectF& r = cells[twin];
                ASSERT_TRUE(kit::controlCreate("FORM52", id, k.kind, twin ? "" : text, r.x(), r.y(), r.width(),
                                               r.height()));
                if (k.kind == ControlKind::ComboBox && !twin)
                    kit::selectItem("FORM52", id, 0);
                if (f.foreground >= 0)
                    kit::setColors("FORM52", id, f.foreground, f.background);
                kit::enable("FORM52", id, false);
            }
            const std::string png = (tmp.path() / "faces.png").string();
            ASSERT_TRUE(kit::test::renderPng("FORM52", png));
            const QImage shot = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(shot.isNull());
            const auto pixels = [](const QRectF& r) {
                return QRect(kit::columnsToPixels(r.x()), kit::rowsToPixels(r.y()), kit::columnsToPixels(r.width()),
                             kit::rowsToPixels(r.height()));
            };
            const QRect withText = pixels(cells[0]), without = pixels(cells[1]);
            const QPoint shift = without.topLeft() - withText.topLeft();
            // the letters: the points that differ from the twin's
            QRect letters;
            std::vector<QPoint> glyph;
            for (int y = withText.top(); y <= withText.bottom(); ++y)
                for (int x = withText.left(); x <= withText.right(); ++x)
                    if (shot.pixel(x, y) != shot.pixel(QPoint(x, y) + shift)) {
                        glyph.push_back({x, y});
                        letters |= QRect(x, y, 1, 1);
                    }
            ASSERT_FALSE(glyph.empty()) << "no text drawn";
            // the face: the twin's colours over the letters' rows and columns
            std::vector<QColor> ground;
            for (int y = letters.top(); y <= letters.bottom(); ++y)
                for (int x = letters.left(); x <= letters.right(); ++x)
                    ground.push_back(QColor(shot.pixel(QPoint(x, y) + shift)));
            double faceMean = 0;
            for (const QColor& g : ground)
                faceMean += kit::detail::colourLightness(g);
            faceMean /= static_cast<double>(ground.size());
            QColor ink = QColor(shot.pixel(glyph.front()));
            for (const QPoint& p : glyph)
                if (const QColor c(shot.pixel(p)); std::abs(kit::detail::colourLightness(c) - faceMean) >
                                                    std::abs(kit::detail::colourLightness(ink) - faceMean))
                    ink = c;
            QColor nearest = ground.front();
            for (const QColor& g : ground)
                if (kit::detail::contrastOf(g, ink) < kit::detail::contrastOf(nearest, ink))
                    nearest = g;
            EXPECT_GE(kit::detail::contrastOf(ink, nearest), 4.5)
                << ink.name().toStdString() << " on " << nearest.name().toStdString();
            // greyed: its colours closer together than the enabled text's
            kit::detail::Control* control = kit::detail::findControl("FORM52", 10);
            ASSERT_TRUE(control && control->widget);
            const QPalette pal = control->widget->palette();
            const bool onFace = k.kind == ControlKind::Button || k.kind == ControlKind::ComboBox;
            const bool onBase = k.kind == ControlKind::TextBox || k.kind == ControlKind::ListBox;
            const QPalette::ColorRole inkRole = onFace ? QPalette::ButtonText
                                                : onBase ? QPalette::Text
                                                         : QPalette::WindowText;
            const QPalette::ColorRole groundRole = onFace ? QPalette::Button : onBase ? QPalette::Base : QPalette::Window;
            // (nearer the ground in lightness than the enabled ink is)
            const double groundLight = kit::detail::colourLightness(pal.color(QPalette::Disabled, groundRole));
            EXPECT_LT(std::abs(kit::detail::colourLightness(pal.color(QPalette::Disabled, inkRole)) - groundLight),
                      std::abs(kit::detail::colourLightness(pal.color(QPalette::Active, inkRole)) - groundLight))
                << "the disabled text is dimmer than the enabled one";
            kit::formClose("FORM52");
            kit::test::waitIdle();
        }
}

// A marking list box: single clicks mark and unmark, as a table of clicks
// with the marks after each; a double click marks once and is told as such;
// clearing the items clears the marks; a plain list box reports no marks.
TEST_F(KitControls, MarkingListBoxSingleClicksMarkAndUnmark)
{
    ASSERT_TRUE(kit::controlCreate("FORM50", 30, ControlKind::ListBox, "A.txt|B.txt|C.txt|D.txt", 1, 1, 20, 8));
    ASSERT_TRUE(kit::controlCreate("FORM50", 31, ControlKind::ListBox, "E.txt|F.txt", 22, 1, 20, 4));
    kit::setItemMarking("FORM50", 30, true);
    kit::test::waitIdle();
    const struct {
        int item;
        std::vector<int> marks;
    } clicks[] = {{1, {1}}, {3, {1, 3}}, {0, {0, 1, 3}}, {1, {0, 3}}, {3, {0}}, {0, {}}, {2, {2}}};
    for (const auto& c : clicks) {
        ASSERT_TRUE(kit::test::clickItem("FORM50", 30, c.item));
        kit::test::waitIdle();
        EXPECT_EQ(kit::markedItems("FORM50", 30), c.marks) << "after a click on " << c.item;
    }
    gSeen.clear();
    ASSERT_TRUE(kit::test::doubleClickItem("FORM50", 30, 3));
    kit::test::waitIdle();
    EXPECT_EQ(kit::markedItems("FORM50", 30), (std::vector<int>{2, 3}));
    const auto doubles = seenOf(kit::EvDoubleClick);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0].value, 3);
    kit::setItemMarked("FORM50", 30, 0, true);
    EXPECT_EQ(kit::markedItems("FORM50", 30), (std::vector<int>{0, 2, 3}));
    kit::clearItems("FORM50", 30);
    kit::addItem("FORM50", 30, "A.txt");
    EXPECT_TRUE(kit::markedItems("FORM50", 30).empty());
    // a plain list box: a click chooses, nothing is marked
    ASSERT_TRUE(kit::test::clickItem("FORM50", 31, 1));
    kit::test::waitIdle();
    EXPECT_EQ(kit::selectedIndex("FORM50", 31), 1);
    EXPECT_TRUE(kit::markedItems("FORM50", 31).empty());
}

// Where a label's text sits: from the left edge unless the window centres it
// or puts it at the top; the ink of a short text shows it.
TEST_F(KitControls, LabelTextSitsWhereTheWindowPlacesIt)
{
    hlxtest::TempDir tmp;
    kit::defineColor(65, 255, 255, 255);
    kit::defineColor(66, 0, 0, 0);
    enum class Place { Left, Centred, Top };
    const struct {
        const char* name;
        Place place;
    } cases[] = {{"left", Place::Left}, {"centred", Place::Centred}, {"top", Place::Top}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::formCreate("FORM52", "Labels", 0, 0, 40, 8);
        ASSERT_TRUE(kit::controlCreate("FORM52", 10, ControlKind::Label, "WW", 2, 1, 30, 5));
        kit::setColors("FORM52", 10, 66, 65);
        if (c.place == Place::Centred)
            kit::labelTextCentred("FORM52", 10);
        else if (c.place == Place::Top)
            kit::labelTextAtTop("FORM52", 10);
        const std::string png = (tmp.path() / (std::string(c.name) + ".png")).string();
        ASSERT_TRUE(kit::test::renderPng("FORM52", png));
        QImage shot(QString::fromStdString(png));
        ASSERT_FALSE(shot.isNull());
        const QRect box(kit::columnsToPixels(2), kit::rowsToPixels(1), kit::columnsToPixels(30),
                        kit::rowsToPixels(5));
        QRect ink;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (shot.pixelColor(x, y).lightness() < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << "the text is drawn";
        const int slack = box.width() / 10;
        switch (c.place) {
        case Place::Left:
            EXPECT_LT(ink.left() - box.left(), slack);
            EXPECT_LT(std::abs(ink.center().y() - box.center().y()), box.height() / 6);
            break;
        case Place::Centred:
            EXPECT_LT(std::abs(ink.center().x() - box.center().x()), slack);
            EXPECT_LT(std::abs(ink.center().y() - box.center().y()), box.height() / 6);
            break;
        case Place::Top:
            EXPECT_LT(ink.left() - box.left(), slack);
            EXPECT_LT(ink.top() - box.top(), box.height() / 3);
            break;
        }
        kit::formClose("FORM52");
        kit::test::waitIdle();
    }
}
