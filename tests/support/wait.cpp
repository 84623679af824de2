#include "support/wait.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "kit/testdriver.h"

namespace hlxtest {

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit, Pump pump,
             std::chrono::milliseconds every)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (pump == Pump::Events)
            kit::test::waitIdle();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(every);
    }
}

bool returnsByItself(const std::function<void()>& call, std::chrono::milliseconds giveUp,
                     const std::function<void()>& release)
{
    std::mutex lock;
    std::condition_variable changed;
    bool returned = false, released = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> g(lock);
        if (!changed.wait_for(g, giveUp, [&] { return returned; })) {
            released = true;
            release();
        }
    });
    call();
    {
        std::lock_guard<std::mutex> g(lock);
        returned = true;
    }
    changed.notify_all();
    watchdog.join();
    return !released;
}

} // namespace hlxtest
