// The owner's team file of a full-size league (24 teams, 22 batter and 18
// pitcher slots, a five-man rotation: 5,325 lines): the bytes alone, and the
// whole write (file and archive copy, each flushed and renamed) and read
// through the team file access, as a league reads it: with the league's stat
// cluster beside it (953,163 lines), which the read takes in too. Making and
// parsing the bytes are each measured beside their floor in the same run
// (x_floor): splitting the same bytes into lines, and joining those lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "frame/globals.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfile.h"
#include "line_floor.h"
#include "paired.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuilds = "5:3:7:2:9:14";

struct FullTeam {
    fs::path root;
    LeagueData league;

    FullTeam()
    {
        root = bench::ownFolder("team");
        fs::create_directories(root / "Leagues" / "Bench" / "Archive");
        enter();
        createLeagueArrays(league);
        LeagueModelOptions opt;
        opt.myTeam = 7;
        fillLeagueModel(league, opt);
        league.gMyTeam = 7;
        league.gMyTeamName = "Bay City Admirals";
        league.gRotationSize.set(7, 5);
        // the league's stat cluster beside the team file, as a league has it
        writeStatCluster(league);
    }
    // The paths are the program's globals: each benchmark points them at its
    // own folder before it runs.
    void enter() const
    {
        nb_data_loc = root.string() + "/";
        gLeagueDir = "Leagues\\Bench\\";
        gLeagueAlias = "Bench";
    }
    ~FullTeam()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

FullTeam& fullTeam()
{
    static FullTeam t;
    t.enter();
    return t;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_TeamFileBytes(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    const std::string header = teamFileVersionHeader(kBuilds);
    const std::string made = teamFileBytes(t.league, header);
    const auto lines = benchfloor::splitLines(made);
    double floorTotal = 0, total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::string bytes = teamFileBytes(t.league, header);
        benchmark::DoNotOptimize(bytes);
        auto t1 = std::chrono::steady_clock::now();
        std::string joined = benchfloor::joinLines(lines);
        benchmark::DoNotOptimize(joined);
        auto t2 = std::chrono::steady_clock::now();
        total += seconds(t1 - t0);
        floorTotal += seconds(t2 - t1);
    }
    state.counters["floor_us"] = benchmark::Counter(floorTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = total / floorTotal;
}
BENCHMARK(BM_TeamFileBytes)->Unit(benchmark::kMicrosecond);

void BM_TeamFileParse(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    const std::string bytes = teamFileBytes(t.league, teamFileVersionHeader(kBuilds));
    LeagueData back = t.league;
    double floorTotal = 0, total = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(parseTeamFile(bytes, back));
        auto t1 = std::chrono::steady_clock::now();
        auto lines = benchfloor::splitLines(bytes);
        benchmark::DoNotOptimize(lines.data());
        auto t2 = std::chrono::steady_clock::now();
        total += seconds(t1 - t0);
        floorTotal += seconds(t2 - t1);
    }
    state.counters["floor_us"] = benchmark::Counter(floorTotal * 1e6 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = total / floorTotal;
}
BENCHMARK(BM_TeamFileParse)->Unit(benchmark::kMicrosecond);

void BM_TeamFileWrite(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeTeamDH(1, "", t.league, kBuilds));
}
BENCHMARK(BM_TeamFileWrite)->Unit(benchmark::kMillisecond);

// The read through the team file access (readTeamDH, its key given), which
// reads the team file and the league's stat cluster beside it, beside its
// floor: the same two files read with the program's own I/O (the team file
// whole, open and reads to the end, as the program reads it; the cluster a
// quarter of a megabyte at a time, its whole lines parsed piece by piece, as
// the program reads it: benchfloor::parseFileInPieces), every line parsed
// into tables that keep the values (benchfloor::parseLines). Each line is
// looked at once and kept once, and nothing of the program is called:
// nothing less gives the values the read keeps. Checked: the floor parsed
// every line of both files, the arrays the program read give the same two
// files' bytes again, and the floor's values are the program's (the
// program's arrays, written out, parse into the floor's tables).
void BM_TeamFileRead(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    writeTeamDH(1, "", t.league, kBuilds);
    LeagueData back = t.league;
    const std::string file = teamFilePath(t.league).string();
    const std::string cluster = statClusterPath().string();
    std::string bytes;
    benchfloor::KeptTables kept, clusterKept;
    size_t lines = 0;
    long long clusterLines = 0;
    bench::Pair pair(1.5);
    for (auto _ : state) {
        pair.both([&] { benchmark::DoNotOptimize(readTeamDH(1, back, {})); }, [&] {
            if (benchfloor::readFile(file.c_str(), bytes))
                lines = benchfloor::parseLines(bytes, kept);
            clusterLines = benchfloor::parseFileInPieces(cluster.c_str(), clusterKept);
            benchmark::DoNotOptimize(kept.wholes.data());
            benchmark::DoNotOptimize(clusterKept.wholes.data());
        });
    }
    if (back.gMyTeam != 7)
        state.SkipWithError("the team file did not read back");
    if (static_cast<long long>(lines) != teamFileLineCount(9, t.league.brLimit, t.league.prLimit, t.league.gNumTeams, 5) ||
        clusterLines != statClusterLineCount(t.league.gNumTeams, t.league.brLimit, t.league.prLimit))
        state.SkipWithError("the floor did not parse every line");
    const std::string programTeam = teamFileBytes(back, teamFileVersionHeader(kBuilds));
    const std::string programCluster = statClusterBytes(back);
    std::string clusterBytes;
    if (programTeam != bytes || !benchfloor::readFile(cluster.c_str(), clusterBytes) || programCluster != clusterBytes)
        state.SkipWithError("the arrays read are not the files' values");
    benchfloor::KeptTables programKept, programClusterKept;
    benchfloor::parseLines(programTeam, programKept);
    benchfloor::parseLines(programCluster, programClusterKept);
    if (!benchfloor::sameValues(kept, programKept) || !benchfloor::sameValues(clusterKept, programClusterKept))
        state.SkipWithError("the floor's values are not the program's");
    pair.report(state);
}
BENCHMARK(BM_TeamFileRead)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
