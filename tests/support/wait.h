#pragma once
// The one way a test waits: on a condition, with a bound. A wait that ends
// on the bound returns false, and the test checks it (ASSERT_TRUE / EXPECT_TRUE).
#include <chrono>
#include <functional>

namespace hlxtest {

enum class Pump {
    Events, // the caller is the GUI thread: its events are processed between checks
    None,   // any other thread: only the condition is checked
};

// Checks `done` until it holds or `limit` has passed, `every` apart (a
// condition that asks the league server asks it less often); returns its
// last value.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20),
             Pump pump = Pump::Events, std::chrono::milliseconds every = std::chrono::milliseconds(5));

// Runs `call` on the calling thread while a watchdog waits for it to return,
// at most `giveUp` (a bound far beyond the time-outs the call is to end by,
// so that no load reaches it); a call that has not returned by then is let
// go by `release`, run on the watchdog's thread (it must end the call: a
// peer closed, a server let go). True when the call returned by itself.
bool returnsByItself(const std::function<void()>& call, std::chrono::milliseconds giveUp,
                     const std::function<void()>& release);

} // namespace hlxtest
