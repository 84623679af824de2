#include "support/wait.h"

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

} // namespace hlxtest
