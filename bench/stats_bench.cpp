// Statistics engine: the start-up build of the comparison sums over a
// generated small data folder, the calendar build and the news file read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "datafolder.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/calendar.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/newsflash.h"
#include "engines/stats/poolindex.h"
#include "frame/globals.h"
#include "leaguedata/playerdb_files.h"

namespace {

struct SmallFolder {
    std::filesystem::path dir;
    SmallFolder()
    {
        dir = std::filesystem::temp_directory_path() / ("hlx_bench_stats_" + std::to_string(::getpid()));
        datagen::DataFolderOptions o;
        o.folder = dir;
        o.size = datagen::DataFolderSize::Small;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        nb_data_loc = dir.string() + "/";
        openReferenceDatabases();
        atIndexLoad();
    }
    ~SmallFolder()
    {
        closeReferenceDatabases();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

SmallFolder& smallFolder()
{
    static SmallFolder f;
    // the folder and open files of this benchmark, whichever ran before
    if (nb_data_loc != f.dir.string() + "/") {
        closeReferenceDatabases();
        nb_data_loc = f.dir.string() + "/";
        openReferenceDatabases();
    }
    return f;
}

void BM_ComparisonSumsBuild(benchmark::State& state)
{
    smallFolder();
    for (auto _ : state) {
        buildComparisonSums(gAtIndexLines, readSimStatsBlock);
        benchmark::DoNotOptimize(gCmpBatAll.raw().data());
    }
}
BENCHMARK(BM_ComparisonSumsBuild)->Unit(benchmark::kMillisecond);

void BM_ComparisonFileLoad(benchmark::State& state)
{
    smallFolder();
    buildComparisonSums(gAtIndexLines, readSimStatsBlock);
    std::string bytes = comparisonFileBytes(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(loadComparisonFileBytes(bytes, 1));
}
BENCHMARK(BM_ComparisonFileLoad)->Unit(benchmark::kMillisecond);

void BM_PoolIndexBuild(benchmark::State& state)
{
    smallFolder();
    for (auto _ : state) {
        buildPoolIndex(gAtIndexLines, gPitcherPoolById, gBatterPoolById);
        benchmark::DoNotOptimize(gPitcherPoolById.raw().data());
    }
}
BENCHMARK(BM_PoolIndexBuild);

void BM_SimCalendarBuild(benchmark::State& state)
{
    std::vector<std::string> events;
    for (int i = 1; i <= 80; ++i)
        events.push_back(std::to_string(i) + ",2025-" + (i % 12 < 9 ? "0" : "") + std::to_string(i % 12 + 1) + "-" +
                         std::to_string(10 + i % 18) + ",19:05,dates=7");
    for (auto _ : state) {
        auto rows = buildSimCalendar(2025, events);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_SimCalendarBuild);

void BM_LeagueNewsParse(benchmark::State& state)
{
    std::string bytes;
    for (int i = 0; i < 3000; ++i)
        bytes += "TRA" + std::to_string(i % 9) + ".3-0612: Akron trades J. Doe to Brooklyn for pick " +
                 std::to_string(i) + "\r\n";
    for (auto _ : state) {
        LeagueNews n = parseLeagueNews(bytes, "4.3", "Brooklyn");
        benchmark::DoNotOptimize(n.newsFlash.data());
    }
}
BENCHMARK(BM_LeagueNewsParse);

} // namespace
