#pragma once
// Side-by-side measurement of a program path and its floor (the least work
// that gives the same result) in one benchmark: each iteration times both,
// one right after the other, so that each pair is measured under the same
// load. program_ms and floor_ms are the medians of the iterations' times;
// ratio is the median of the pairs' quotients (one stalled disk flush or a
// neighbour's burst does not make the result, nor does a slow stretch of the
// machine that both sides of a pair share). Through both(), each side goes
// first in every other pair, so what the one leaves behind (a cache warm or
// cold, memory the system has still to take back) weighs on both alike.
// The counters program_ms, floor_ms, ratio and target are read by bench/run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

class Pair {
public:
    explicit Pair(double target) : target_(target) {}

    template <class P, class F> void both(P&& programSide, F&& floorSide)
    {
        both(programSide, floorSide, [] {});
    }

    // As both(), with a step after each side that is not timed (the end of
    // what the side started, e.g. a process reaped once it has reported).
    template <class P, class F, class A> void both(P&& programSide, F&& floorSide, A&& after)
    {
        if (program_.size() % 2 == 0) {
            program_.push_back(timed(programSide));
            after();
            floor_.push_back(timed(floorSide));
            after();
        } else {
            floor_.push_back(timed(floorSide));
            after();
            program_.push_back(timed(programSide));
            after();
        }
    }

    void report(benchmark::State& state) const
    {
        state.counters["program_ms"] = programMedian() * 1000;
        state.counters["floor_ms"] = median(floor_) * 1000;
        state.counters["ratio"] = ratio();
        state.counters["target"] = target_;
    }

    // The program side's median time, in seconds, and the median of the
    // pairs' quotients.
    double programMedian() const { return median(program_); }
    double ratio() const
    {
        std::vector<double> ratios;
        for (size_t i = 0; i < program_.size() && i < floor_.size(); ++i)
            if (floor_[i] > 0)
                ratios.push_back(program_[i] / floor_[i]);
        return median(ratios);
    }

private:
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    template <class F> static double timed(F& f)
    {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    double target_;
    std::vector<double> program_, floor_;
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
