// The league stat cluster of a full-size league (24 teams, 22 batter and 18
// pitcher slots, 953,163 lines): writing and reading it, each beside its
// floor measured in the same run, the write both with its flush to the disk
// and where a flush costs nothing.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "line_floor.h"
#include "paired.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/statcluster.h"

namespace fs = std::filesystem;

namespace {

// A full league's arrays, their cluster's bytes and a league folder on the
// given root: the disk, or a memory file system where a flush costs nothing
// (the pairs without the flush).
struct FullLeague {
    fs::path root;
    LeagueData league;
    std::string bytes;

    explicit FullLeague(const fs::path& base)
    {
        std::string tmpl = (base / "hlxbench-statcluster-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        root = tmpl;
        fs::create_directories(root / "Leagues" / "Bench");
        enter();
        fillLeagueModel(league, LeagueModelOptions{24, 21, 17, 2024, 1});
        bytes = statClusterBytes(league);
        writeStatCluster(league);
    }
    void enter() const
    {
        nb_data_loc = root.string() + "/";
        gLeagueDir = "Leagues\\Bench\\";
    }
    std::string file(const char* name) const { return (root / "Leagues" / "Bench" / name).string(); }
    ~FullLeague()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

FullLeague& full()
{
    static FullLeague f(fs::temp_directory_path());
    f.enter();
    return f;
}

// The same in memory; nullptr where there is no memory file system.
FullLeague* inMemory()
{
    static std::unique_ptr<FullLeague> f = fs::is_directory("/dev/shm") ? std::make_unique<FullLeague>("/dev/shm") : nullptr;
    if (f)
        f->enter();
    return f.get();
}

// The read's floor: the same file read with the program's own I/O, a quarter
// of a megabyte at a time, the whole lines of each piece parsed into kept
// tables (benchfloor::parseFileInPieces, as the program's read parses the
// cluster piece by piece). No line is looked at twice and nothing is kept but
// the values. Checked: the floor parsed every line, and its values are the
// program's (the arrays the program read, written out again, are the file's
// bytes and parse into the floor's tables, value for value).
void BM_StatClusterRead(benchmark::State& state)
{
    FullLeague& f = full();
    const std::string file = statClusterPath().string();
    LeagueData into;
    benchfloor::KeptTables kept;
    long long lines = 0;
    bench::Pair pair(1.3);
    for (auto _ : state) {
        pair.both([&] { readStatCluster(into); }, [&] {
            lines = benchfloor::parseFileInPieces(file.c_str(), kept);
            benchmark::DoNotOptimize(kept.wholes.data());
        });
    }
    if (into.gNumTeams != 24)
        state.SkipWithError("the cluster did not read back");
    if (lines != statClusterLineCount(24, 21, 17) || kept.shorts.size() + kept.wholes.size() < static_cast<size_t>(lines) * 9 / 10)
        state.SkipWithError("the floor did not parse every line");
    const std::string programBytes = statClusterBytes(into);
    benchfloor::KeptTables programKept;
    benchfloor::parseLines(programBytes, programKept);
    if (programBytes != f.bytes || !benchfloor::sameValues(kept, programKept))
        state.SkipWithError("the floor's values are not the program's");
    pair.report(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_StatClusterRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

// The write's floor: the same values printed one a line (the numbers kept
// in 16 bits, as the program's arrays keep them, each of the commonest lines
// one store from a table of whole lines, the rest with to_chars; the singles
// rounded to seven digits), a piece of some 160 KiB at a time into one room
// kept from one write to the next, each piece written to the cluster and to
// its backup as soon as it is printed (benchfloor::replacePrinted: the
// program too writes each of its chunks to both files as it is made, so no
// room for the whole file is written and read again; with the flush, the
// disk write of each 4 MiB starts as soon as it is written, while the rest
// is printed), then the two files put in place whole
// (benchfloor::Replacement). Each value is printed once, no byte is written
// but the printed ones, and the bytes go to each file once; nothing less
// makes the two files, as a crash must leave each whole. Checked: the floor
// prints the cluster's bytes, and after the run its file and the program's
// two hold the same bytes. Both are measured in wall time and in processor
// time (every thread of the process: work a helper thread did would not show
// on the wall clock).
void statClusterWritePair(benchmark::State& state, FullLeague* f, bool flush, double target, double cpuTarget)
{
    if (!f) {
        state.SkipWithError("not here: no memory file system");
        return;
    }
    f->enter();
    const benchfloor::PrintedFile lines = benchfloor::printedLines(f->bytes);
    const std::string floorFile = f->file("floor.orf"), floorBackup = f->file("floor.bak");
    benchfloor::Room room, whole; // the floor's, and one for the check
    if (benchfloor::printLines(lines, whole) != f->bytes) {
        state.SkipWithError("the floor prints other bytes");
        return;
    }
    bool written = true;
    bench::Pair pair(target);
    pair.cpuTarget(cpuTarget);
    for (auto _ : state) {
        pair.both([&] { writeStatCluster(f->league); }, [&] {
            written = benchfloor::replacePrinted({{&lines, {floorFile, floorBackup}}}, room, flush) && written;
        });
    }
    if (!written)
        state.SkipWithError("the floor's files were not written");
    // both sides left the same bytes: the cluster and its backup as the floor's two files
    std::string cluster, backup, floorBytes;
    if (!benchfloor::readFile(statClusterPath().c_str(), cluster) ||
        !benchfloor::readFile(statClusterBackupPath().c_str(), backup) ||
        !benchfloor::readFile(floorFile.c_str(), floorBytes) || cluster != floorBytes || backup != floorBytes)
        state.SkipWithError("the floor's files are not the program's");
    pair.report(state);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f->bytes.size()));
}

// The cluster and its backup written to the disk, each flushed.
void BM_StatClusterWrite(benchmark::State& state) { statClusterWritePair(state, &full(), true, 1.3, 1.5); }
BENCHMARK(BM_StatClusterWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);

// The same writes where a flush costs nothing (a memory file system): the
// making and writing of the bytes alone.
void BM_StatClusterWriteNoFlush(benchmark::State& state) { statClusterWritePair(state, inMemory(), false, 1.5, 1.5); }
BENCHMARK(BM_StatClusterWriteNoFlush)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(81);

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
