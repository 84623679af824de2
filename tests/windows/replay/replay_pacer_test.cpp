// The replay's pace on a timer: autoplay over the demo session's date asks
// for 300 x speed ms between steps and stops when asked. The test plays the
// timer: it calls the tick handler itself and records what is asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/replay/replay_fixture.h"
#include "kit/forms.h"
#include "kit/timers.h"
#include "support/replay_demo_day.h"
#include "windows/replay/replay_pacer.h"

namespace {

struct TimerLog {
    std::vector<int> started;
    int stops = 0;
    ReplayPacer::Timer timer()
    {
        return {[this](int ms) { started.push_back(ms); }, [this] { ++stops; }};
    }
};

} // namespace

TEST(ReplayPacer, AutoplayWaitsThreeHundredTimesTheSpeedBetweenSteps)
{
    const ReplayDay& day = replaytest::demoDay().day;
    for (int speed : {1, 10}) {
        SCOPED_TRACE(speed);
        ReplayStepper stepper(replaytest::demoPlayer, [] { return 1; });
        stepper.setSpeed(speed);
        stepper.showDay(day, 1);
        replaytest::RecordingView view;
        ASSERT_EQ(stepper.openDate(view).error, "");
        TimerLog log;
        ReplayPacer pacer(stepper, view, log.timer());
        std::vector<std::string> failures;
        pacer.failed = [&](const std::string& e) { failures.push_back(e); };
        int tileFills = 0;
        pacer.tiles = [&](const Scoreboard&) { ++tileFills; };

        pacer.startAutoplay();
        int between = 0;
        for (int steps = 0, ticks = 0; steps < 5 && ticks < 10000; ++ticks) {
            ASSERT_GE(pacer.requestedMs(), 0) << "the timer runs while autoplay is on";
            const int asked = pacer.requestedMs();
            if (asked == 300 * speed) {
                EXPECT_FALSE(stepper.busy()) << "the long wait falls between two steps";
                ++between;
                ++steps;
            } else {
                EXPECT_TRUE(asked == 100 * speed || asked == 0) << asked;
            }
            const int before = stepper.position(1);
            pacer.onTick();
            if (asked == 300 * speed) {
                EXPECT_EQ(stepper.position(1), before) << "the step begins after the wait, it has not advanced yet";
            }
        }
        EXPECT_EQ(between, 5);
        EXPECT_GE(stepper.position(1), 6);
        EXPECT_TRUE(failures.empty());
        EXPECT_GT(tileFills, 0);
        EXPECT_EQ(pacer.scoreboard().tile(1).state.empty(), false);

        // stopped during the wait: the timer stops and a late tick does nothing
        for (int i = 0; i < 1000 && pacer.requestedMs() != 300 * speed; ++i)
            pacer.onTick();
        ASSERT_EQ(pacer.requestedMs(), 300 * speed);
        const int at = stepper.position(1);
        pacer.stopAutoplay();
        EXPECT_EQ(pacer.requestedMs(), -1);
        EXPECT_FALSE(stepper.autoplay());
        pacer.onTick();
        EXPECT_EQ(pacer.requestedMs(), -1);
        EXPECT_EQ(stepper.position(1), at);
    }
}

TEST(ReplayPacer, AutoplayEndsAtTheFinalDisplay)
{
    const ReplayDay& day = replaytest::demoDay().day;
    ReplayStepper stepper(replaytest::demoPlayer, [] { return 1; });
    stepper.setSpeed(1);
    stepper.showDay(day, 2);
    replaytest::RecordingView view;
    ASSERT_EQ(stepper.openDate(view).error, "");
    TimerLog log;
    ReplayPacer pacer(stepper, view, log.timer());
    pacer.startAutoplay();
    int ticks = 0;
    while (pacer.requestedMs() >= 0 && ticks < 50000) {
        pacer.onTick();
        ++ticks;
    }
    EXPECT_EQ(pacer.requestedMs(), -1) << "the timer stops by itself";
    EXPECT_FALSE(stepper.autoplay());
    EXPECT_EQ(stepper.position(2), day.count(2));
    EXPECT_EQ(view.only("text Inning=GAME OVER").size(), 1u);
}

TEST(ReplayPacer, RunsOnAKitTimerOfItsForm)
{
    const ReplayDay& day = replaytest::demoDay().day;
    ReplayStepper stepper(replaytest::demoPlayer, [] { return 1; });
    stepper.setSpeed(30);
    stepper.showDay(day, 1);
    replaytest::RecordingView view;
    ASSERT_EQ(stepper.openDate(view).error, "");
    kit::formCreate("ReplayPace", "Replay", 0, 0, 40, 20);
    ReplayPacer pacer(stepper, view, ReplayPacer::kitTimer("ReplayPace", 5));
    pacer.startAutoplay();
    ASSERT_GT(pacer.requestedMs(), 0) << "a step at speed 30 pauses";
    EXPECT_TRUE(kit::timerRunning("ReplayPace", 5));
    for (int i = 0; i < 1000 && pacer.requestedMs() != 9000; ++i)
        pacer.onTick();
    ASSERT_EQ(pacer.requestedMs(), 9000) << "300 x 30 ms between two steps";
    EXPECT_TRUE(kit::timerRunning("ReplayPace", 5));
    pacer.stopAutoplay();
    EXPECT_FALSE(kit::timerRunning("ReplayPace", 5));
    kit::formClose("ReplayPace");
}
