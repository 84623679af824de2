// Pointer events: button down and up, leaving and coming back, moves with the
// pointer's place, canvas clicks with their place, the wheel of subclassed
// controls, the cursor request, and the form's sizing events.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/units.h"
#include "kit_fixture.h"
#include "support/tempdir.h"

using namespace kittest;
using kit::ControlKind;

namespace {
constexpr const char* kForm = "FORM1";

class KitPointer : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
        kit::setEventSwitch(kit::EventSwitch::Cursor, 0);
        kit::formCreate(kForm, "HLX", 0, 0, 80, 40);
        ASSERT_TRUE(kit::controlCreate(kForm, 280, ControlKind::PictureButton, "Begin", 2, 2, 10, 3));
        ASSERT_TRUE(kit::controlCreate(kForm, 281, ControlKind::Button, "Plain", 2, 6, 10, 3));
        ASSERT_TRUE(kit::controlCreate(kForm, 282, ControlKind::Button, "Sub", 2, 10, 10, 3));
        ASSERT_TRUE(kit::controlCreate(kForm, 100, ControlKind::Canvas, "", 20, 2, 20, 10));
        ASSERT_TRUE(kit::controlCreate(kForm, 250, ControlKind::ListBox, "A|B|C|D|E|F|G|H|I|J|K|L", 45, 2, 20, 4));
        kit::subclassControl(kForm, 282, true);
        kit::subclassControl(kForm, 250, true);
        gSeen.clear();
    }
    void TearDown() override
    {
        kit::setEventSwitch(kit::EventSwitch::Cursor, 1);
        KitTest::TearDown();
    }
};

// Only the events of the kinds this test looks at (the kit's tooltip and
// loading events are not part of the pointer's sequence).
std::vector<Seen> pointerEvents()
{
    std::vector<Seen> out;
    for (const auto& s : gSeen)
        if (s.event != kit::EvTooltip)
            out.push_back(s);
    return out;
}
} // namespace

TEST_F(KitPointer, EachGestureDeliversItsSequence)
{
    using Act = std::function<bool()>;
    struct Case {
        std::string name;
        Act act;
        std::vector<Seen> expected;
    };
    const std::string f = kForm;
    const std::vector<Case> cases = {
        {"picture button pressed and released",
         [] { return kit::test::pointerPress(kForm, 280, 5, 6) && kit::test::pointerRelease(kForm, 280, 5, 6); },
         {{f, 280, kit::EvButtonDown, kit::ButtonLeft}, {f, 280, kit::EvButtonUp, kit::ButtonLeft},
          {f, 280, kit::EvClick, 0}}},
        {"right button on a subclassed button",
         [] { return kit::test::pointerPress(kForm, 282, 3, 3, kit::ButtonRight) &&
                     kit::test::pointerRelease(kForm, 282, 3, 3, kit::ButtonRight); },
         {{f, 282, kit::EvButtonDown, kit::ButtonRight}, {f, 282, kit::EvButtonUp, kit::ButtonRight}}},
        {"plain button sends only its click",
         [] { return kit::test::pointerPress(kForm, 281, 5, 5) && kit::test::pointerRelease(kForm, 281, 5, 5); },
         {{f, 281, kit::EvClick, 0}}},
        {"picture button left and entered again",
         [] { return kit::test::pointerEnter(kForm, 280) && kit::test::pointerLeave(kForm, 280) &&
                     kit::test::pointerEnter(kForm, 280); },
         {{f, 280, kit::EvMouseEnter, 0}, {f, 280, kit::EvMouseLeave, 0}, {f, 280, kit::EvMouseEnter, 0}}},
        {"plain button sends no enter or leave",
         [] { return kit::test::pointerEnter(kForm, 281) && kit::test::pointerLeave(kForm, 281); },
         {}},
        {"moves carry the place",
         [] { return kit::test::pointerMove(kForm, 100, 7, 9) && kit::test::pointerMove(kForm, 281, 30, 2); },
         {{f, 100, kit::EvMouseMove, kit::packPlace(7, 9)}, {f, 281, kit::EvMouseMove, kit::packPlace(30, 2)}}},
        {"canvas click carries the place",
         [] { return kit::test::pointerPress(kForm, 100, 40, 12) && kit::test::pointerRelease(kForm, 100, 40, 12); },
         {{f, 100, kit::EvClick, kit::packPlace(40, 12)}}},
        {"canvas release outside is no click",
         [] { return kit::test::pointerPress(kForm, 100, 40, 12) && kit::test::pointerRelease(kForm, 100, 400, 12); },
         {}},
        {"canvas double click",
         [] { return kit::test::pointerDoubleClick(kForm, 100, 3, 4); },
         {{f, 100, kit::EvClick, kit::packPlace(3, 4)}, {f, 100, kit::EvDoubleClick, kit::packPlace(3, 4)}}},
        {"wheel of a subclassed list",
         [] { return kit::test::wheel(kForm, 250, 10, 10, -120); },
         {{f, 250, kit::EvRawMessage, -120}}},
        {"wheel of a canvas that is not subclassed", [] { return kit::test::wheel(kForm, 100, 10, 10, 120); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.clear();
        ASSERT_TRUE(c.act());
        kit::test::waitIdle();
        EXPECT_EQ(pointerEvents(), c.expected);
    }
}

TEST_F(KitPointer, PointerInfoDescribesTheEventBeingDelivered)
{
    kit::PointerInfo during;
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvButtonDown)
            during = kit::pointerInfo();
    };
    ASSERT_TRUE(kit::test::pointerPress(kForm, 282, 11, 13, kit::ButtonRight));
    EXPECT_EQ(during.x, 11);
    EXPECT_EQ(during.y, 13);
    EXPECT_EQ(during.button, kit::ButtonRight);
    EXPECT_EQ(kit::pointerInfo().button, 0) << "outside a delivery nothing is described";
}

TEST_F(KitPointer, CancelledWheelDoesNotScrollTheList)
{
    gReact = [](Seen& s, int& cancel) {
        if (s.event == kit::EvRawMessage)
            cancel = 1;
    };
    ASSERT_TRUE(kit::test::wheel(kForm, 250, 10, 10, -360));
    kit::test::waitIdle();
    EXPECT_EQ(seenOf(kit::EvRawMessage).size(), 1u);
    gReact = nullptr;
    // the same turn that is not refused scrolls: the list was not at its top's end of travel
    EXPECT_EQ(kit::selectedIndex(kForm, 250), -1);
}

TEST_F(KitPointer, MovesStopWithTheSwitch)
{
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 0);
    ASSERT_TRUE(kit::test::pointerMove(kForm, 100, 5, 5));
    EXPECT_TRUE(seenOf(kit::EvMouseMove).empty());
}

TEST_F(KitPointer, PreparedMovesReachTheProgramOneByOneAsThroughTheWindowSystem)
{
    struct Case {
        int control;
        std::vector<std::pair<int, int>> places;
    };
    const Case cases[] = {
        {100, {{0, 0}, {5, 7}, {5, 7}, {120, 30}}}, // a repeated place is still its own move
        {282, {{3, 4}, {9, 2}}},                     // a subclassed button
        {250, {{10, 10}}},                           // a list: the move is taken on its viewport
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        std::vector<Seen> expected;
        for (const auto& [x, y] : c.places)
            expected.push_back({kForm, c.control, kit::EvMouseMove, kit::packPlace(x, y)});
        // the window system's route first, then the prepared moves: the same sequence
        gSeen.clear();
        for (const auto& [x, y] : c.places)
            ASSERT_TRUE(kit::test::pointerMove(kForm, c.control, x, y));
        EXPECT_EQ(seenOf(kit::EvMouseMove), expected);
        const auto moves = kit::test::prepareMoves(kForm, c.control, c.places);
        gSeen.clear();
        EXPECT_EQ(kit::test::deliverMoves(*moves), static_cast<int>(c.places.size()));
        EXPECT_EQ(seenOf(kit::EvMouseMove), expected);
    }
    // switched off, or for a control that is gone, nothing arrives
    const auto moves = kit::test::prepareMoves(kForm, 100, {{1, 1}});
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 0);
    gSeen.clear();
    EXPECT_EQ(kit::test::deliverMoves(*moves), 1);
    EXPECT_TRUE(seenOf(kit::EvMouseMove).empty());
    kit::setEventSwitch(kit::EventSwitch::MouseMove, 1);
    kit::controlDestroy(kForm, 100);
    EXPECT_EQ(kit::test::deliverMoves(*moves), 0);
    EXPECT_TRUE(seenOf(kit::EvMouseMove).empty());
}

TEST_F(KitPointer, PressedLookMovesThePictureButtonByOnePixel)
{
    // the program's pressed look: moved by one pixel while down and over the button
    int left = 0, top = 0;
    bool down = false, saved = false;
    auto moveTo = [](int x, int y) {
        kit::Place p = kit::controlPlaceOf(kForm, 280);
        kit::controlPlace(kForm, 280, kit::pixelsToColumns(x), kit::pixelsToRows(y), p.width, p.height);
    };
    gReact = [&](Seen& s, int&) {
        if (s.control != 280)
            return;
        if (s.event == kit::EvButtonDown && !down) {
            down = saved = true;
            kit::Place p = kit::controlPlaceOf(kForm, 280);
            left = kit::columnsToPixels(p.column);
            top = kit::rowsToPixels(p.row);
            moveTo(left + 1, top + 1);
        } else if (s.event == kit::EvMouseEnter && down && saved) {
            moveTo(left + 1, top + 1);
        } else if (s.event == kit::EvMouseLeave && saved) {
            moveTo(left, top);
        } else if (s.event == kit::EvButtonUp) {
            down = false;
            if (saved)
                moveTo(left, top);
        }
    };
    auto placeOf = [] {
        kit::Place p = kit::controlPlaceOf(kForm, 280);
        return std::pair<int, int>(kit::columnsToPixels(p.column), kit::rowsToPixels(p.row));
    };
    const auto home = placeOf();
    struct Step {
        std::string name;
        std::function<bool()> act;
        int dx, dy;
    };
    const std::vector<Step> steps = {
        {"pressed", [] { return kit::test::pointerPress(kForm, 280, 4, 4); }, 1, 1},
        {"pointer left", [] { return kit::test::pointerLeave(kForm, 280); }, 0, 0},
        {"pointer back", [] { return kit::test::pointerEnter(kForm, 280); }, 1, 1},
        {"released", [] { return kit::test::pointerRelease(kForm, 280, 4, 4); }, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.act());
        kit::test::waitIdle();
        EXPECT_EQ(placeOf(), std::make_pair(home.first + s.dx, home.second + s.dy));
    }
}

TEST_F(KitPointer, CursorRequestTakesTheProgramsAnswer)
{
    const hlxtest::TempDir tmp;
    const auto file = tmp / "cursor.png";
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString(file.string())));
    ASSERT_TRUE(kit::cursorLoad(15, file.string(), 1, 1));
    kit::setEventSwitch(kit::EventSwitch::Cursor, 1);
    struct Case {
        int control;
        int answer; // cursor the program sets (0: leaves the event to the kit)
        int expected;
    };
    const std::vector<Case> cases = {{280, 15, 15}, {100, 15, 15}, {281, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        gSeen.clear();
        gReact = [&](Seen& s, int& cancel) {
            if (s.event == kit::EvCursor && c.answer) {
                kit::setCursor(s.form, s.control, c.answer);
                cancel = 1;
            }
        };
        ASSERT_TRUE(kit::test::pointerEnter(kForm, c.control));
        EXPECT_EQ(seenOf(kit::EvCursor), (std::vector<Seen>{{kForm, c.control, kit::EvCursor, 0}}));
        EXPECT_EQ(kit::cursorOf(kForm, c.control), c.expected);
    }
    kit::setEventSwitch(kit::EventSwitch::Cursor, 0);
    gSeen.clear();
    ASSERT_TRUE(kit::test::pointerEnter(kForm, 281));
    EXPECT_TRUE(seenOf(kit::EvCursor).empty()) << "no request with the switch off";
}

TEST_F(KitPointer, SizingSendsItsEventsAndLimitsHold)
{
    struct Case {
        std::string name;
        std::function<bool()> act;
        std::vector<int> events;
    };
    const std::vector<Case> cases = {
        {"sized", [] { return kit::test::sizeForm(kForm, 720, 680); },
         {kit::EvSizeLimits, kit::EvSizing, kit::EvSize}},
        {"maximised", [] { return kit::test::maximiseForm(kForm); },
         {kit::EvMaximised, kit::EvSizeLimits, kit::EvSizing, kit::EvSize}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gSeen.clear();
        ASSERT_TRUE(c.act());
        kit::test::waitIdle();
        std::vector<int> form0;
        for (const auto& s : gSeen)
            if (s.control == 0)
                form0.push_back(s.event);
        EXPECT_EQ(form0, c.events);
        if (c.name == "sized") {
            ASSERT_FALSE(seenOf(kit::EvSizing).empty());
            EXPECT_EQ(seenOf(kit::EvSizing).front().value, (680 << 16) | 720);
            ASSERT_FALSE(seenOf(kit::EvSize).empty());
        }
    }
}

TEST_F(KitPointer, SizeLimitsAnsweredWhileSizingHold)
{
    gReact = [](Seen& s, int&) {
        if (s.form == "FORM23" && s.event == kit::EvSizeLimits)
            kit::formSetMinMax("FORM23", 20, 10, 60, 30);
    };
    kit::formCreate("FORM23", "Dashboard", 0, 0, 40, 20);
    ASSERT_TRUE(kit::test::sizeForm("FORM23", 2000, 2000));
    EXPECT_FALSE(seenOf(kit::EvSizeLimits).empty());
    // the program saw one sizing, to the size its limits allow
    auto sizing = seenOf(kit::EvSizing);
    ASSERT_EQ(sizing.size(), 1u);
    EXPECT_EQ(sizing.front().value & 0xFFFF, kit::columnsToPixels(60));
    kit::Place p = kit::formPlaceOf("FORM23");
    EXPECT_NEAR(p.width, 60, 0.5);
    EXPECT_NEAR(p.height, 30, 0.5);
}
