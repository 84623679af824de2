#pragma once
// Side-by-side measurement of a program path and its floor (the least work
// that gives the same result) in one benchmark: each iteration times both,
// one right after the other, so that both sides run over the same rounds and
// under the same load. Through both(), each side goes first in every other
// pair, so what the one leaves behind (a cache warm or cold, memory the
// system has still to take back) weighs on both alike. program_ms and
// floor_ms are each side's least time over the rounds, and ratio is their
// quotient: load only ever adds time (a neighbour's burst, a wait for a
// processor, a stalled flush), so the least of many rounds is the nearest
// to what the side itself costs, and a ratio of least times does not fall
// below 1 because one side happened to wait more than the other. A floor
// whose least time is over the program's is truly slower: a wrong floor.
// For reference, program_median_ms and floor_median_ms are the medians and
// median_ratio the median of the rounds' quotients. The counters program_ms,
// floor_ms, ratio and target are read by bench/run.
//
// Some pairs are judged on the median of the rounds' quotients instead
// (bench/run): a pair whose sides take less than a millisecond, where the
// least of many rounds is decided by a tick of the clock or a neighbour's
// burst more than by the side, and a pair marked judgedOnMedian() (its
// counter median_judged): a pair of fresh processes, each round a process
// of each side, whose least time would be the luckiest process's, not what a
// first run costs.
//
// A pair can also be measured in processor time (the whole process's, every
// thread of it, CLOCK_PROCESS_CPUTIME_ID) beside the wall time: what a path
// makes the machine do, which helper threads hide from the wall clock. Its
// counters are program_cpu_ms, floor_cpu_ms and cpu_ratio (least times, as
// above) and cpu_target. A target of 0 prints the ratio for reference,
// without a target. The processor time of a side that runs a child process
// is the child's, handed in by the step after the side (childCpuTarget,
// sideCpu).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

class Pair {
public:
    explicit Pair(double target) : target_(target) {}

    // Measures processor time too, with its own target.
    Pair& cpuTarget(double target)
    {
        cpu_ = true;
        cpuTarget_ = target;
        return *this;
    }
    // Processor time spent outside this process (a child's, read as it is
    // reaped), with its own target: the step after each side hands it in
    // through sideCpu().
    Pair& childCpuTarget(double target)
    {
        childCpu_ = true;
        return cpuTarget(target);
    }
    // A processor-time target of the floor's time and `ms` more (a pair
    // whose program has a fixed cost of its own to do beside work that
    // grows: the target is `ratio` or that, whichever is the lower).
    Pair& cpuMarginMs(double ms)
    {
        cpuMarginMs_ = ms;
        return *this;
    }
    // Judged on the median of the rounds' quotients (see above).
    Pair& judgedOnMedian()
    {
        judgedOnMedian_ = true;
        return *this;
    }
    // The processor time, in seconds, of the side that ran last.
    void sideCpu(double seconds)
    {
        if (last_)
            last_->push_back(seconds);
    }

    template <class P, class F> void both(P&& programSide, F&& floorSide)
    {
        both(programSide, floorSide, [] {});
    }

    // As both(), with a step after each side that is not timed (the end of
    // what the side started, e.g. a process reaped once it has reported).
    template <class P, class F, class A> void both(P&& programSide, F&& floorSide, A&& after)
    {
        if (program_.size() % 2 == 0) {
            timed(programSide, program_, programCpu_);
            after();
            timed(floorSide, floor_, floorCpu_);
            after();
        } else {
            timed(floorSide, floor_, floorCpu_);
            after();
            timed(programSide, program_, programCpu_);
            after();
        }
    }

    // A pair timed elsewhere (each side in a process of its own, reporting
    // its own times), in seconds: wall and processor time of each side.
    void add(double programWall, double floorWall, double programCpu, double floorCpu)
    {
        program_.push_back(programWall);
        floor_.push_back(floorWall);
        programCpu_.push_back(programCpu);
        floorCpu_.push_back(floorCpu);
    }

    void report(benchmark::State& state) const
    {
        state.counters["program_ms"] = least(program_) * 1000;
        state.counters["floor_ms"] = least(floor_) * 1000;
        state.counters["ratio"] = ratio();
        state.counters["target"] = target_;
        state.counters["program_median_ms"] = median(program_) * 1000;
        state.counters["floor_median_ms"] = median(floor_) * 1000;
        state.counters["median_ratio"] = medianRatioOf(program_, floor_);
        state.counters["rounds"] = static_cast<double>(std::min(program_.size(), floor_.size()));
        if (judgedOnMedian_)
            state.counters["median_judged"] = 1;
        if (cpu_)
            reportCpu(state);
    }

    // Only the processor time's counters (a pair whose wall times are not
    // the ones reported).
    void reportCpu(benchmark::State& state) const
    {
        state.counters["program_cpu_ms"] = least(programCpu_) * 1000;
        state.counters["floor_cpu_ms"] = least(floorCpu_) * 1000;
        state.counters["cpu_ratio"] = ratioOf(programCpu_, floorCpu_);
        double target = cpuTarget_;
        const double floorMs = (judgedOnMedian_ ? median(floorCpu_) : least(floorCpu_)) * 1000;
        if (cpuMarginMs_ > 0 && floorMs > 0)
            target = std::min(target, 1 + cpuMarginMs_ / floorMs);
        state.counters["cpu_target"] = target;
        state.counters["cpu_median_ratio"] = medianRatioOf(programCpu_, floorCpu_);
        state.counters["program_cpu_median_ms"] = median(programCpu_) * 1000;
        state.counters["floor_cpu_median_ms"] = median(floorCpu_) * 1000;
    }

    // The program side's and the floor's least time, in seconds, and the
    // quotient of the two.
    double programLeast() const { return least(program_); }
    double floorLeast() const { return least(floor_); }
    double ratio() const { return ratioOf(program_, floor_); }

private:
    // Over the same rounds: each side's least time, one over the other.
    static double ratioOf(const std::vector<double>& program, const std::vector<double>& floor)
    {
        const size_t n = std::min(program.size(), floor.size());
        const double p = least({program.begin(), program.begin() + static_cast<long>(n)});
        const double f = least({floor.begin(), floor.begin() + static_cast<long>(n)});
        return f > 0 ? p / f : 0;
    }
    static double medianRatioOf(const std::vector<double>& program, const std::vector<double>& floor)
    {
        std::vector<double> ratios;
        for (size_t i = 0; i < program.size() && i < floor.size(); ++i)
            if (floor[i] > 0)
                ratios.push_back(program[i] / floor[i]);
        return median(ratios);
    }
    static double least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
    static double median(std::vector<double> v)
    {
        if (v.empty())
            return 0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    static double processorSeconds()
    {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    template <class F> void timed(F& f, std::vector<double>& wall, std::vector<double>& cpu)
    {
        const bool own = cpu_ && !childCpu_;
        const double c0 = own ? processorSeconds() : 0;
        const auto t0 = std::chrono::steady_clock::now();
        f();
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        if (own)
            cpu.push_back(processorSeconds() - c0);
        last_ = &cpu;
    }
    double target_;
    bool cpu_ = false, childCpu_ = false, judgedOnMedian_ = false;
    std::vector<double>* last_ = nullptr;
    double cpuTarget_ = 0, cpuMarginMs_ = 0;
    std::vector<double> program_, floor_, programCpu_, floorCpu_;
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
