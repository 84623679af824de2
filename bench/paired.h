#pragma once
// Side-by-side measurement of a program path and its floor (the least work
// that gives the same result) in one benchmark: each iteration times both,
// so that the ratio compares them under the same load. The counters
// program_ms, floor_ms, ratio and target are read by bench/run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

class Pair {
public:
    explicit Pair(double target) : target_(target) {}

    template <class F> void program(F&& f) { program_ += timed(f); }
    template <class F> void floor(F&& f) { floor_ += timed(f); }

    void report(benchmark::State& state) const
    {
        const double n = static_cast<double>(state.iterations());
        state.counters["program_ms"] = program_ * 1000 / n;
        state.counters["floor_ms"] = floor_ * 1000 / n;
        state.counters["ratio"] = floor_ > 0 ? program_ / floor_ : 0;
        state.counters["target"] = target_;
    }

private:
    template <class F> static double timed(F& f)
    {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double target_;
    double program_ = 0, floor_ = 0;
};

// A folder of its own for one benchmark, removed at exit.
inline std::filesystem::path ownFolder(const std::string& name)
{
    std::string tmpl = (std::filesystem::temp_directory_path() / ("hlxbench-" + name + "-XXXXXX")).string();
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    return tmpl;
}

} // namespace bench
