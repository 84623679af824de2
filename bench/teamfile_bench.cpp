// The owner's team file of a full-size league (24 teams, 22 batter and 18
// pitcher slots, a five-man rotation: 5,325 lines): the bytes alone, and the
// whole write (file and archive copy, each flushed and renamed) and read
// (without a stat cluster beside it) through the team file access.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "frame/globals.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamfile.h"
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

void BM_TeamFileBytes(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    const std::string header = teamFileVersionHeader(kBuilds);
    for (auto _ : state) {
        std::string bytes = teamFileBytes(t.league, header);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_TeamFileBytes)->Unit(benchmark::kMicrosecond);

void BM_TeamFileParse(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    const std::string bytes = teamFileBytes(t.league, teamFileVersionHeader(kBuilds));
    LeagueData back = t.league;
    for (auto _ : state)
        benchmark::DoNotOptimize(parseTeamFile(bytes, back));
}
BENCHMARK(BM_TeamFileParse)->Unit(benchmark::kMicrosecond);

void BM_TeamFileWrite(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeTeamDH(1, "", t.league, kBuilds));
}
BENCHMARK(BM_TeamFileWrite)->Unit(benchmark::kMillisecond);

void BM_TeamFileRead(benchmark::State& state)
{
    FullTeam& t = fullTeam();
    writeTeamDH(1, "", t.league, kBuilds);
    LeagueData back = t.league;
    const fs::path file = teamFilePath(t.league);
    bench::Pair pair(2.0);
    for (auto _ : state) {
        pair.program([&] { benchmark::DoNotOptimize(readTeamDH(1, back, {})); });
        // the floor: the bytes read, parsed in place into the arrays
        pair.floor([&] {
            std::ifstream in(file, std::ios::binary | std::ios::ate);
            std::string bytes(static_cast<size_t>(in.tellg()), '\0');
            in.seekg(0);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            benchmark::DoNotOptimize(parseTeamFile(bytes, back));
        });
    }
    if (back.gMyTeam != 7)
        state.SkipWithError("the team file did not read back");
    pair.report(state);
}
BENCHMARK(BM_TeamFileRead)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
