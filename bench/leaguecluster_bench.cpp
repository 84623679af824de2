// The league cluster of a full 24-team result packet (22 batter and 18
// pitcher slots, about a million lines): reading it block by block as the
// import does, and writing the blocks read back, each beside its floor in the
// same run (x_floor): splitting the same bytes into lines, and joining those
// lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "leaguedata/leaguearrays.h"
#include "line_floor.h"
#include "packet.h"
#include "leaguedata/formats/leaguecluster.h"

namespace {

const std::string& clusterBytes()
{
    static const std::string bytes = datagen::generatePacket(datagen::PacketOptions{}).cluster;
    return bytes;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_LeagueClusterParse(benchmark::State& state)
{
    const std::string& bytes = clusterBytes();
    static LeagueData d;
    double floorTotal = 0, total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        LeagueClusterReader r(bytes);
        r.readHeader(d);
        r.readLeague(d);
        for (long t = 1; t <= d.gNumTeams; ++t)
            benchmark::DoNotOptimize(r.readTeamBlock(d, t));
        benchmark::DoNotOptimize(r.readLine());
        auto t1 = std::chrono::steady_clock::now();
        auto lines = benchfloor::splitLines(bytes);
        benchmark::DoNotOptimize(lines.data());
        auto t2 = std::chrono::steady_clock::now();
        total += seconds(t1 - t0);
        floorTotal += seconds(t2 - t1);
    }
    if (d.gNumTeams != 24)
        state.SkipWithError("the cluster did not read back");
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = total / floorTotal;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LeagueClusterParse)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writing is timed block by block between the reads that give each block's
// arrays: the reads are left out of the time.
void BM_LeagueClusterWrite(benchmark::State& state)
{
    const std::string& bytes = clusterBytes();
    const auto lines = benchfloor::splitLines(bytes);
    static LeagueData d;
    double floorTotal = 0, total = 0;
    for (auto _ : state) {
        LeagueClusterReader r(bytes);
        LeagueClusterWriter w;
        r.readHeader(d);
        r.readLeague(d);
        auto t1 = std::chrono::steady_clock::now();
        w.writeHeader(d);
        w.writeLeague(d);
        auto t2 = std::chrono::steady_clock::now();
        double spent = seconds(t2 - t1);
        for (long t = 1; t <= d.gNumTeams; ++t) {
            const std::string password = r.readTeamBlock(d, t);
            auto b0 = std::chrono::steady_clock::now();
            w.writeTeamBlock(d, t, password);
            spent += seconds(std::chrono::steady_clock::now() - b0);
        }
        w.writeLine(r.readLine());
        if (w.bytes().size() != bytes.size())
            state.SkipWithError("the cluster did not write back");
        auto f0 = std::chrono::steady_clock::now();
        std::string joined = benchfloor::joinLines(lines);
        benchmark::DoNotOptimize(joined);
        auto f1 = std::chrono::steady_clock::now();
        total += spent;
        floorTotal += seconds(f1 - f0);
    }
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = total / floorTotal;
}
BENCHMARK(BM_LeagueClusterWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
