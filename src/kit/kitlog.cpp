// The kit's notes, handed to the program's log.
#include "kit/kitlog.h"

#include <cstdio>
#include <mutex>

namespace kit {
namespace {
std::mutex gLogMutex; // guards the sink
std::function<void(const std::string&)> gSink;
} // namespace

void setKitLog(std::function<void(const std::string& note)> sink)
{
    std::lock_guard lock(gLogMutex);
    gSink = std::move(sink);
}

void kitLog(const std::string& note)
{
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(gLogMutex);
        sink = gSink;
    }
    if (sink)
        sink(note);
    else
        std::fprintf(stderr, "kit: %s\n", note.c_str());
}

} // namespace kit
