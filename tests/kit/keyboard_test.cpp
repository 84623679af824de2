// Keyboard: focus setting and order, key events behind the key switch,
// default and cancel buttons.
#include <gtest/gtest.h>

#include <QTimer>

#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit_fixture.h"

using namespace kittest;
using kit::ControlKind;

namespace {
constexpr const char* kForm = "FORM36";

class KitKeyboard : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate(kForm, "Join a League", 0, 0, 60, 30);
        ASSERT_TRUE(kit::controlCreate(kForm, 110, ControlKind::TextBox, "", 2, 2, 20, 1.5));
        ASSERT_TRUE(kit::controlCreate(kForm, 120, ControlKind::TextBox, "", 2, 5, 20, 1.5));
        ASSERT_TRUE(kit::controlCreate(kForm, 130, ControlKind::MultiLineText, "", 2, 8, 20, 4));
        ASSERT_TRUE(kit::controlCreate(kForm, 200, ControlKind::Button, "Join", 2, 14, 10, 2));
        ASSERT_TRUE(kit::controlCreate(kForm, 210, ControlKind::Button, "Cancel", 14, 14, 10, 2));
        kit::setDefaultButton(kForm, 200);
        kit::setCancelButton(kForm, 210);
        kit::setEventSwitch(kit::EventSwitch::Key, 1);
        gSeen.clear();
    }
    void TearDown() override
    {
        kit::setEventSwitch(kit::EventSwitch::Key, 0);
        KitTest::TearDown();
    }
};

std::vector<Seen> keyboardEvents()
{
    std::vector<Seen> out;
    for (const auto& s : gSeen)
        if (s.event == kit::EvKeyDown || s.event == kit::EvKeyUp || s.event == kit::EvClick)
            out.push_back(s);
    return out;
}
} // namespace

TEST_F(KitKeyboard, KeysDeliverTheirEventsAndEnterEscClickTheButtons)
{
    const std::string f = kForm;
    struct Case {
        std::string name;
        int control;
        int key;
        std::vector<Seen> expected;
        std::string text110; // the first text box's text afterwards
    };
    const std::vector<Case> cases = {
        {"a letter types and is reported", 110, 'Q', {{f, 110, kit::EvKeyDown, 'Q'}, {f, 110, kit::EvKeyUp, 'Q'}},
         "q"},
        {"Enter in a text box clicks the default button", 120, kit::KeyEnter,
         {{f, 120, kit::EvKeyDown, kit::KeyEnter}, {f, 200, kit::EvClick, 0}, {f, 120, kit::EvKeyUp, kit::KeyEnter}},
         "q"},
        {"Esc clicks the cancel button", 110, kit::KeyEscape,
         {{f, 110, kit::EvKeyDown, kit::KeyEscape}, {f, 210, kit::EvClick, 0}, {f, 110, kit::EvKeyUp, kit::KeyEscape}},
         "q"},
        {"Enter in a multi-line box is a new line, no click", 130, kit::KeyEnter,
         {{f, 130, kit::EvKeyDown, kit::KeyEnter}, {f, 130, kit::EvKeyUp, kit::KeyEnter}},
         "q"},
        {"a function key", 120, kit::KeyF1 + 4,
         {{f, 120, kit::EvKeyDown, kit::KeyF1 + 4}, {f, 120, kit::EvKeyUp, kit::KeyF1 + 4}}, "q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.clear();
        ASSERT_TRUE(kit::test::pressKey(kForm, c.control, c.key));
        kit::test::waitIdle();
        EXPECT_EQ(keyboardEvents(), c.expected);
        EXPECT_EQ(kit::controlText(kForm, 110), c.text110);
    }
    EXPECT_EQ(kit::controlText(kForm, 130), "\n") << "Enter is a new line in a multi-line box";
}

TEST_F(KitKeyboard, AKeyRefusedByTheProgramIsEaten)
{
    gReact = [](Seen& s, int& cancel) {
        if (s.event == kit::EvKeyDown && s.value == 'X')
            cancel = 1;
    };
    kit::KeyInfo seen;
    auto react = gReact;
    gReact = [&, react](Seen& s, int& cancel) {
        if (s.event == kit::EvKeyDown)
            seen = kit::keyInfo();
        react(s, cancel);
    };
    ASSERT_TRUE(kit::test::pressKey(kForm, 110, 'X'));
    ASSERT_TRUE(kit::test::pressKey(kForm, 110, 'Y', kit::ModShift));
    EXPECT_EQ(kit::controlText(kForm, 110), "Y");
    EXPECT_EQ(seen.key, 'Y');
    EXPECT_EQ(seen.text, "Y");
    EXPECT_EQ(seen.modifiers, kit::ModShift);
}

TEST_F(KitKeyboard, NoKeyEventsWithTheSwitchOffButEnterStillClicks)
{
    kit::setEventSwitch(kit::EventSwitch::Key, 0);
    ASSERT_TRUE(kit::test::pressKey(kForm, 110, 'A'));
    ASSERT_TRUE(kit::test::pressKey(kForm, 110, kit::KeyEnter));
    kit::test::waitIdle();
    EXPECT_EQ(keyboardEvents(), (std::vector<Seen>{{kForm, 200, kit::EvClick, 0}}));
    EXPECT_EQ(kit::controlText(kForm, 110), "a");
}

TEST_F(KitKeyboard, FocusFollowsTheCallsAndTheOrder)
{
    kit::setFocusOrder(kForm, {120, 110, 200});
    EXPECT_EQ(kit::focusOrder(kForm), (std::vector<int>{120, 110, 200}));
    kit::setFocus(kForm, 120);
    EXPECT_EQ(kit::focusedControl(kForm), 120);
    kit::test::waitIdle(); // the window, new, becomes the active one
    struct Step {
        bool forward;
        int focused;
    };
    const std::vector<Step> steps = {{true, 110}, {true, 200}, {false, 110}, {false, 120}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.focused);
        EXPECT_EQ(kit::test::tabFocus(kForm, s.forward), s.focused);
    }
    // the focus changes were reported, each loss before the next gain
    std::vector<Seen> focus;
    for (const auto& s : gSeen)
        if (s.event == kit::EvGotFocus || s.event == kit::EvLostFocus)
            focus.push_back(s);
    const std::string f = kForm;
    const std::vector<Seen> expected = {
        {f, 120, kit::EvGotFocus, 0},  {f, 120, kit::EvLostFocus, 0}, {f, 110, kit::EvGotFocus, 0},
        {f, 110, kit::EvLostFocus, 0}, {f, 200, kit::EvGotFocus, 0},  {f, 200, kit::EvLostFocus, 0},
        {f, 110, kit::EvGotFocus, 0},  {f, 110, kit::EvLostFocus, 0}, {f, 120, kit::EvGotFocus, 0},
    };
    EXPECT_EQ(focus, expected);
}

// A control given the focus in a window that is not the active one: its
// window is asked to become active and handles no events within the call
// (it may be in the middle of its making); the focus lands on the control
// once the window is active.
TEST_F(KitKeyboard, FocusInAnotherWindowLandsOnceItIsActive)
{
    kit::formCreate("FORM61", "Chat", 0, 0, 30, 10);
    ASSERT_TRUE(kit::controlCreate("FORM61", 300, ControlKind::TextBox, "", 2, 2, 20, 1.5));
    kit::setFocus(kForm, 110);
    kit::test::waitIdle();
    ASSERT_EQ(kit::test::activeForm(), kForm);
    gSeen.clear();
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    kit::setFocus("FORM61", 300);
    EXPECT_FALSE(ran) << "no events were handled inside the call";
    EXPECT_EQ(kit::focusedControl("FORM61"), 300) << "the window's focus is the control";
    kit::test::waitIdle();
    EXPECT_TRUE(ran);
    EXPECT_EQ(kit::test::activeForm(), "FORM61");
    EXPECT_EQ(kit::focusedControl("FORM61"), 300);
    std::vector<Seen> focus;
    for (const auto& s : gSeen)
        if (s.event == kit::EvGotFocus || s.event == kit::EvLostFocus)
            focus.push_back(s);
    EXPECT_EQ(focus, (std::vector<Seen>{{kForm, 110, kit::EvLostFocus, 0}, {"FORM61", 300, kit::EvGotFocus, 0}}));
}

TEST_F(KitKeyboard, ADisabledDefaultButtonIsNotClicked)
{
    kit::enable(kForm, 200, false);
    ASSERT_TRUE(kit::test::pressKey(kForm, 110, kit::KeyEnter));
    EXPECT_TRUE(seenOf(kit::EvClick).empty());
}

// Escape in a window with no cancel button puts it away as its close box
// would (the program hears the close request first and may keep it), owned
// or not, holding child forms or not; a window the program keeps from it
// stays, as a stray Escape must not end a session.
TEST_F(KitKeyboard, EscapePutsAWindowWithoutACancelButtonAway)
{
    struct Case {
        const char* what;
        const char* owner; // "" for none
        const char* properties;
        bool kept;   // the program keeps it from Escape
        bool refuse; // the program keeps the window on its close request
        bool closes;
    };
    const Case cases[] = {
        {"an owned window", kForm, "", false, false, true},
        {"a window of its own", "", "", false, false, true},
        {"an owned pop-up without a frame", kForm, "T", false, false, true},
        {"a window that refuses its close", kForm, "", false, true, false},
        {"a window kept from Escape", "", "", true, false, false},
        {"a window holding child forms", "", "{MDI-P}", false, false, true},
    };
    constexpr const char* kOpened = "FORM48";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::formCreate(kOpened, "Records", 0, 0, 40, 20, c.properties, c.owner);
        if (c.kept)
            kit::formKeptFromEscape(kOpened);
        ASSERT_TRUE(kit::controlCreate(kOpened, 300, ControlKind::TextBox, "", 2, 2, 20, 1.5));
        kit::formShow(kOpened, true);
        kit::test::waitIdle();
        gReact = [&c](Seen& s, int& cancel) {
            if (s.form == kOpened && s.event == kit::EvCloseRequest && c.refuse)
                cancel = 1;
        };
        gSeen.clear();
        ASSERT_TRUE(kit::test::pressKey(kOpened, 300, kit::KeyEscape));
        kit::test::waitIdle();
        gReact = nullptr;
        EXPECT_EQ(!kit::formExists(kOpened), c.closes);
        EXPECT_EQ(!seenOf(kit::EvCloseRequest).empty(), c.closes || c.refuse);
        EXPECT_TRUE(kit::formExists(kForm)) << "the other window stays";
        kit::formClose(kOpened);
        kit::test::waitIdle();
    }
}
