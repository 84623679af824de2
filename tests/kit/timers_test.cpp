// Timers: ticks arrive as event 7 on the timer's number and end with the form.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kit/forms.h"
#include "kit/timers.h"
#include "kit_fixture.h"
#include "support/wait.h"

using namespace kittest;

namespace {
class KitTimers : public KitTest {};

// Waits (pumping the GUI thread) until the condition holds; the limit only
// keeps a broken timer from hanging the suite.
template <class Cond>
bool pumpUntil(Cond cond)
{
    return hlxtest::waitFor(cond, std::chrono::seconds(20), hlxtest::Pump::Events, std::chrono::milliseconds(1));
}
} // namespace

TEST_F(KitTimers, TicksArriveAsEventSevenOnTheTimersNumber)
{
    kit::formCreate("FORM1", "Portal", 0, 0, 40, 20);
    kit::timerStart("Form1", 3, 5);
    EXPECT_TRUE(kit::timerRunning("FORM1", 3));
    ASSERT_TRUE(pumpUntil([] { return seenOf(kit::EvTimer).size() >= 3; }));
    for (const auto& s : seenOf(kit::EvTimer))
        EXPECT_EQ(s, (Seen{"FORM1", 3, 7, 0}));
    kit::timerStop("FORM1", 3);
    EXPECT_FALSE(kit::timerRunning("FORM1", 3));
}

TEST_F(KitTimers, UnloadingTheFormStopsItsTimers)
{
    kit::formCreate("FORM11", "", 0, 0, 27, 7);
    kit::timerStart("FORM11", 3, 5);
    gReact = [](Seen& s, int&) {
        if (s.event == kit::EvTimer)
            kit::formClose(s.form); // the loading pop-up unloads itself on its first tick
    };
    ASSERT_TRUE(pumpUntil([] { return !kit::formExists("FORM11"); }));
    kit::test::waitIdle();
    EXPECT_EQ(seenOf(kit::EvTimer).size(), 1u);
    EXPECT_FALSE(kit::timerRunning("FORM11", 3));
}
