// The league stat cluster of a full-size league (24 teams, 22 batter and 18
// pitcher slots, 953,163 lines): writing and reading it, each beside its
// floor measured in the same run. The read's floor is reading the same file
// into memory and splitting it into lines; the write's floor is writing the
// same bytes the same way (temporary file, flush, rename).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "platform/atomic_write.h"

namespace fs = std::filesystem;

namespace {

struct FullLeague {
    fs::path root;
    LeagueData league;
    std::string bytes;

    FullLeague()
    {
        std::string tmpl = (fs::temp_directory_path() / "hlxbench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        root = tmpl;
        fs::create_directories(root / "Leagues" / "Bench");
        nb_data_loc = root.string() + "/";
        gLeagueDir = "Leagues\\Bench\\";
        fillLeagueModel(league, LeagueModelOptions{24, 21, 17, 2024, 1});
        bytes = statClusterBytes(league);
        writeStatCluster(league);
    }
    ~FullLeague()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

FullLeague& full()
{
    static FullLeague f;
    nb_data_loc = f.root.string() + "/";
    gLeagueDir = "Leagues\\Bench\\";
    return f;
}

// The read floor: the file into memory, split into lines.
size_t readAndSplit(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<std::string_view> lines;
    lines.reserve(1'000'000);
    std::string_view rest(text);
    while (!rest.empty()) {
        size_t end = rest.find('\r');
        lines.push_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + (end + 1 < rest.size() && rest[end + 1] == '\n' ? 2 : 1));
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_StatClusterRead(benchmark::State& state)
{
    FullLeague& f = full();
    LeagueData into;
    double floorTotal = 0, readTotal = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        readStatCluster(into);
        auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        auto f0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readAndSplit(statClusterPath()));
        auto f1 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        readTotal += seconds(t1 - t0);
        floorTotal += seconds(f1 - f0);
    }
    if (into.gNumTeams != 24)
        state.SkipWithError("the cluster did not read back");
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = readTotal / floorTotal;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatClusterReadFloor(benchmark::State& state)
{
    FullLeague& f = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndSplit(statClusterPath()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterReadFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatClusterWrite(benchmark::State& state)
{
    FullLeague& f = full();
    const fs::path floorFile = f.root / "Leagues" / "Bench" / "floor.orf";
    double floorTotal = 0, writeTotal = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        writeStatCluster(f.league);
        auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        auto f0 = std::chrono::steady_clock::now();
        atomicWrite(floorFile, f.bytes);
        auto f1 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        writeTotal += seconds(t1 - t0);
        floorTotal += seconds(f1 - f0);
    }
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = writeTotal / floorTotal;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatClusterWriteFloor(benchmark::State& state)
{
    FullLeague& f = full();
    const fs::path floorFile = f.root / "Leagues" / "Bench" / "floor.orf";
    for (auto _ : state)
        atomicWrite(floorFile, f.bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The parts: formatting the bytes, and parsing them into arrays in place.
void BM_StatClusterFormat(benchmark::State& state)
{
    FullLeague& f = full();
    for (auto _ : state)
        benchmark::DoNotOptimize(statClusterBytes(f.league).size());
}
BENCHMARK(BM_StatClusterFormat)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatClusterParse(benchmark::State& state)
{
    FullLeague& f = full();
    LeagueData into;
    for (auto _ : state)
        parseStatCluster(f.bytes, into, ClusterReadMode::Strict);
}
BENCHMARK(BM_StatClusterParse)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
