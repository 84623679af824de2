// Threads: worker threads reach the windows only through the kit, which
// carries their calls to the GUI thread in the order each thread made them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/threads.h"
#include "platform/critical.h"
#include "kit_fixture.h"
#include "support/wait.h"

using namespace kittest;

namespace {

class KitThreads : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        kit::formCreate("FORM94", "Scoreboard", 0, 0, 60, 30);
        for (int w = 0; w < kWorkers; ++w) {
            kit::controlCreate("FORM94", 100 + w, kit::ControlKind::Label, "", 1, 1 + w, 20, 1);
            kit::controlCreate("FORM94", 300 + w, kit::ControlKind::ProgressBar, "", 30, 1 + w, 20, 1);
        }
        kit::controlCreate("FORM94", 50, kit::ControlKind::TextBox, "seed", 1, 10, 20, 1);
    }
    static constexpr int kWorkers = 4;
};

// Pumps the GUI thread until every worker has finished, then until the queue is idle.
// Pumps the GUI thread until every worker has finished (false on the bound).
bool pumpUntil(const std::atomic<int>& finished, int workers)
{
    const bool done = hlxtest::waitFor([&] { return finished.load() >= workers; }, std::chrono::seconds(120),
                                       hlxtest::Pump::Events, std::chrono::milliseconds(1));
    kit::test::waitIdle();
    return done;
}

} // namespace

TEST_F(KitThreads, EveryPostedEventArrivesOnTheGuiThreadInOrderPerThread)
{
    constexpr int kEach = 25000;
    std::vector<std::vector<int>> received(kWorkers);
    bool allOnGui = true;
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvPosted && s.control >= 1 && s.control <= kWorkers) {
            allOnGui = allOnGui && kit::onGuiThread();
            received[static_cast<size_t>(s.control - 1)].push_back(s.value);
        }
    };
    gSeen.reserve(kWorkers * kEach + 16);
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([w, &finished] {
            for (int i = 0; i < kEach; ++i)
                kit::post("Form94", w + 1, kit::EvPosted, i);
            finished.fetch_add(1);
        });
    EXPECT_TRUE(pumpUntil(finished, kWorkers)) << "the workers did not finish";
    for (auto& t : workers)
        t.join();
    kit::test::waitIdle();

    EXPECT_TRUE(allOnGui);
    for (int w = 0; w < kWorkers; ++w) {
        const auto& got = received[static_cast<size_t>(w)];
        ASSERT_EQ(got.size(), static_cast<size_t>(kEach)) << "worker " << w;
        size_t outOfOrder = 0;
        for (int i = 0; i < kEach; ++i)
            outOfOrder += got[static_cast<size_t>(i)] != i;
        EXPECT_EQ(outOfOrder, 0u) << "worker " << w;
    }
}

TEST_F(KitThreads, CallsOfOneWorkerRunInTheOrderItMadeThem)
{
    // each worker sets its label and progress, then posts; the event must see both
    std::vector<std::string> textAtPost(kWorkers);
    std::vector<int> progressAtPost(kWorkers, -1);
    gReact = [&](Seen& s, int&) {
        if (s.event == kit::EvPosted && s.control >= 200 && s.control < 200 + kWorkers) {
            size_t w = static_cast<size_t>(s.control - 200);
            textAtPost[w] = kit::controlText(s.form, 100 + s.control - 200);
            progressAtPost[w] = kit::progress(s.form, 300 + s.control - 200);
        }
    };
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([w, &finished] {
            for (int step = 0; step <= 50; ++step) {
                kit::setProgress("FORM94", 300 + w, step * 2);
                kit::setText("FORM94", 100 + w, "step " + std::to_string(step));
            }
            kit::post("FORM94", 200 + w, kit::EvPosted, 0);
            finished.fetch_add(1);
        });
    EXPECT_TRUE(pumpUntil(finished, kWorkers)) << "the workers did not finish";
    for (auto& t : workers)
        t.join();
    kit::test::waitIdle();
    for (int w = 0; w < kWorkers; ++w) {
        EXPECT_EQ(textAtPost[static_cast<size_t>(w)], "step 50");
        EXPECT_EQ(progressAtPost[static_cast<size_t>(w)], 100);
        EXPECT_EQ(kit::controlText("FORM94", 100 + w), "step 50");
    }
}

TEST_F(KitThreads, AReadFromAWorkerWaitsForTheGuiThreadsAnswer)
{
    std::string seenByWorker;
    bool existsForWorker = false;
    std::atomic<int> finished{0};
    std::thread worker([&] {
        kit::setText("FORM94", 50, "typed by worker");
        seenByWorker = kit::controlText("form94", 50); // after its own set: the new text
        existsForWorker = kit::formExists("FORM94");
        finished.fetch_add(1);
    });
    EXPECT_TRUE(pumpUntil(finished, 1)) << "the workers did not finish";
    worker.join();
    EXPECT_EQ(seenByWorker, "typed by worker");
    EXPECT_TRUE(existsForWorker);
}

// The event loop alone (no kit call that drains the queue itself) serves the
// reads of busy workers: every call queued gets its wake-up, none is left
// waiting for a drain that nothing brings.
TEST_F(KitThreads, TheEventLoopAloneServesEveryReadOfBusyWorkers)
{
    constexpr int kEach = 3000;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([&finished] {
            for (int i = 0; i < kEach; ++i)
                kit::formExists("FORM94");
            finished.fetch_add(1);
        });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (finished.load() < kWorkers && std::chrono::steady_clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(finished.load(), kWorkers) << "a worker's read waited for a wake-up that never came";
    // (a worker left waiting is served by the kit's own drain, so that it ends)
    EXPECT_TRUE(pumpUntil(finished, kWorkers));
    for (std::thread& t : workers)
        t.join();
}

// A call that keeps the GUI thread long does not take the rest of the queue
// along in the same turn of the event loop: the timers that came due
// meanwhile run first (the owner's clicks and the paints likewise).
TEST_F(KitThreads, TimersDueDuringALongCallRunBeforeTheRestOfTheQueue)
{
    bool timerRan = false;
    bool restRan = false;
    bool timerBeforeRest = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { timerRan = true; });
    std::thread worker([&] {
        kit::runOnGui([&] {
            timer.start(0);
            // well past the event loop's share of the queue for one turn
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(60);
            while (std::chrono::steady_clock::now() < until) {
            }
        });
        kit::runOnGui([&] {
            timerBeforeRest = timerRan;
            restRan = true;
        });
    });
    worker.join();
    // the event loop alone, as the program runs it (no drain of the kit's own)
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!restRan && std::chrono::steady_clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    ASSERT_TRUE(restRan) << "the rest of the queue never ran";
    EXPECT_TRUE(timerBeforeRest);
}

TEST_F(KitThreads, SendFromAWorkerReturnsTheProgramsCancelFlag)
{
    gReact = [](Seen& s, int& cancel) {
        if (s.control == 255)
            cancel = kit::onGuiThread() ? 7 : -7;
    };
    int answer = 0;
    std::atomic<int> finished{0};
    std::thread worker([&] {
        answer = kit::send("FORM94", 255, kit::EvClick, 1);
        finished.fetch_add(1);
    });
    EXPECT_TRUE(pumpUntil(finished, 1)) << "the workers did not finish";
    worker.join();
    EXPECT_EQ(answer, 7);
}

TEST(KitCriticalSections, ASectionHeldByOneThreadIsRefusedToAnotherAndReentrantForItsOwner)
{
    criticalEnter(5);
    EXPECT_TRUE(criticalTryEnter(5)); // the owner may enter again
    bool otherGotIt = true;
    bool otherGotDifferent = false;
    std::thread other([&] {
        otherGotIt = criticalTryEnter(5);
        otherGotDifferent = criticalTryEnter(1);
        if (otherGotDifferent)
            criticalLeave(1);
    });
    other.join();
    EXPECT_FALSE(otherGotIt);
    EXPECT_TRUE(otherGotDifferent);
    criticalLeave(5);
    criticalLeave(5);
    bool afterRelease = false;
    std::thread again([&] {
        afterRelease = criticalTryEnter(5);
        if (afterRelease)
            criticalLeave(5);
    });
    again.join();
    EXPECT_TRUE(afterRelease);
    EXPECT_FALSE(criticalTryEnter(0));
    EXPECT_FALSE(criticalTryEnter(kCriticalSections + 1));
}

TEST(KitCriticalSections, GuardedCountersLoseNoUpdates)
{
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                CriticalGuard hold(2);
                ++counter;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 4 * 20000);
}

#ifndef NDEBUG
TEST(KitThreadsDeathTest, TouchingAWindowOffTheGuiThreadStopsADebugBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            std::thread t([] { kit::test::renderPng("FORM94", "/dev/null"); });
            t.join();
        },
        "off the GUI thread");
}
#endif
