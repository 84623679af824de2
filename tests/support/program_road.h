#pragma once
// The steps of a test that drives the whole program as an owner does: the
// command-line tools run to their end, the kit pumped until what the owner
// waits for has happened, and the boxes shown on the way told in a
// failure's message.
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "kit/testdriver.h"
#include "support/wait.h"

namespace hlxtest {

// Runs a command line to its end; its exit code, and its output (stdout and
// stderr) in *output.
inline int runCommand(const std::string& command, std::string* output = nullptr)
{
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    std::string out;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    const int status = ::pclose(p);
    if (output)
        *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Pumps the kit until the condition holds; false after `seconds`, or at
// `deadline` when that comes first (a road whose every wait shares one bound).
inline bool pumpFor(const std::function<bool()>& done, int seconds,
                    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max())
{
    using std::chrono::milliseconds;
    const auto now = std::chrono::steady_clock::now();
    const auto end = deadline - now < std::chrono::seconds(seconds) ? deadline : now + std::chrono::seconds(seconds);
    const auto left = std::chrono::duration_cast<milliseconds>(end - now);
    return waitFor(done, std::max(left, milliseconds(0)), Pump::Events, milliseconds(20));
}

// What the boxes shown so far said (and they are taken), for a failure's message.
inline std::string boxesShownText()
{
    std::string out;
    for (const auto& box : kit::test::takeRecordedBoxes())
        out += "\n  box \"" + box.title + "\": " + box.text;
    return out;
}

} // namespace hlxtest
