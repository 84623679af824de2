// The league stat cluster of a full-size league (24 teams, 22 batter and 18
// pitcher slots, 953,163 lines): writing and reading it, each beside its
// floor measured in the same run. The read's floor is reading the same file
// into memory, splitting it into lines and parsing each number; the write's
// floor is writing the same bytes to two files the same way (temporary file,
// flush, rename), as the program writes the cluster and its backup.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "paired.h"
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
        root = bench::ownFolder("statcluster");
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

// The read floor: the file into memory, split into lines, each number parsed.
size_t readSplitAndParse(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<double> values;
    values.reserve(1'000'000);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
        if (!eol)
            eol = end;
        double v = 0;
        std::from_chars(p, eol, v);
        values.push_back(v);
        p = eol + 1;
        if (p < end && *p == '\n')
            ++p;
    }
    benchmark::DoNotOptimize(values.data());
    return values.size();
}

void BM_StatClusterRead(benchmark::State& state)
{
    FullLeague& f = full();
    LeagueData into;
    bench::Pair pair(1.3);
    for (auto _ : state) {
        pair.both([&] { readStatCluster(into); },
                  [&] { benchmark::DoNotOptimize(readSplitAndParse(statClusterPath())); });
    }
    if (into.gNumTeams != 24)
        state.SkipWithError("the cluster did not read back");
    pair.report(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// The write floor does what the program must: the cluster and its backup,
// each written whole beside itself, flushed and renamed over the old file.
void BM_StatClusterWrite(benchmark::State& state)
{
    FullLeague& f = full();
    const fs::path floorFile = f.root / "Leagues" / "Bench" / "floor.orf";
    const fs::path floorBackup = f.root / "Leagues" / "Bench" / "floor.bak";
    bench::Pair pair(1.3);
    for (auto _ : state) {
        pair.both([&] { writeStatCluster(f.league); },
                  [&] {
                      atomicWrite(floorFile, f.bytes);
                      atomicWrite(floorBackup, f.bytes);
                  });
    }
    pair.report(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(11);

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
