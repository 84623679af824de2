#pragma once
// The bounded retry of the player database readers on a locked file.
#include <chrono>
#include <thread>

#include "platform/runtime_error.h"

namespace playerdb {

template <typename F>
int retryWhileLocked(F&& attempt, int tries)
{
    int err = attempt();
    for (int i = 1; i < tries && err == kErrPermissionDenied; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        err = attempt();
    }
    return err;
}

} // namespace playerdb
