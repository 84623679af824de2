// The shared pieces of small windows' event routines: the form's own events
// routed to the window's routine, the exit picture button's pressed look and
// click.
#include <gtest/gtest.h>

#include "ui/formevents.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "kit/units.h"

namespace {

int gRouted = -1;
void recordFormEvent(int event) { gRouted = event; }

TEST(FormEvents, OnlyTheFormsOwnEventsReachItsRoutine)
{
    const struct {
        int cid, event;
        bool own;
    } cases[] = {{kFormItself, kit::EvStarted, true}, {kFormItself, kit::EvShown, true},
                 {kFormItself, kit::EvClose, true},   {kFormItself, kit::EvPosted, true},
                 {1, kit::EvStarted, false},          {255, kit::EvClick, false},
                 {-1, kit::EvShown, false}};
    for (const auto& c : cases) {
        gRouted = -1;
        EXPECT_EQ(routeFormEvent(c.cid, c.event, recordFormEvent), c.own) << c.cid << " " << c.event;
        EXPECT_EQ(gRouted, c.own ? c.event : -1) << c.cid << " " << c.event;
    }
    EXPECT_TRUE(routeFormEvent(kFormItself, kit::EvShown, nullptr)) << "a window without a routine drops them";
}

class ExitButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::setCallbacks({});
        kit::formCreate("FORM1", "Exit", 0, 0, 40, 20);
        ASSERT_TRUE(kit::controlCreate("FORM1", kButton, kit::ControlKind::PictureButton, "", 10, 5, 3, 2));
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::test::waitIdle();
    }
    static constexpr int kButton = 255;
    int columnPixels() const { return kit::columnsToPixels(kit::controlPlaceOf("FORM1", kButton).column); }
};

TEST_F(ExitButton, PressMovesTheButtonAndOnlyAClickCloses)
{
    PressLook look;
    const int home = columnPixels();
    const struct {
        int event;
        int shift; // pixels right of home after the event
        bool clicked;
    } steps[] = {{kit::EvButtonDown, 1, false}, {kit::EvMouseLeave, 0, false}, {kit::EvMouseEnter, 1, false},
                 {kit::EvButtonUp, 0, false},   {kit::EvPosted, 0, false},     {kit::EvClick, 0, true}};
    for (const auto& s : steps) {
        EXPECT_EQ(exitButtonClicked("FORM1", kButton, s.event, look), s.clicked) << s.event;
        EXPECT_EQ(columnPixels(), home + s.shift) << s.event;
    }
    EXPECT_EQ(look.down, 0);
}

} // namespace
