// The draft planner's pool search over a full-size generated data folder,
// beside the floor of reading the pool file and splitting it into records.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "datafolder.h"
#include "engines/rules/draft.h"
#include "frame/globals.h"
#include "frame/tables.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/programarrays.h"

namespace {

namespace fs = std::filesystem;

// One full data folder and a league of 24 full rosters for the whole run.
struct FullPool {
    fs::path dir;
    int era = 0;
    FullPool()
    {
        dir = fs::temp_directory_path() / ("hlx_bench_draftlist_" + std::to_string(::getpid()));
        datagen::DataFolderOptions o;
        o.folder = dir;
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        nb_data_loc = dir.string() + "/";
        programTablesFill();
        createProgramArrays();
        const std::vector<PoolRecord> records = readPoolRecords(dataFilePath("dat\\b_structure.db"));
        // the era with most starting pitchers, and every 7th of the file's players on a roster
        std::map<int, int> eras;
        for (const PoolRecord& r : records)
            if (r.pool == 1)
                ++eras[r.era];
        for (const auto& [e, n] : eras)
            if (era == 0 || n > eras[era])
                era = e;
        createLeagueArrays(gLeague);
        gLeague.gNumTeams = 24;
        gLeague.brLimit = 21;
        gLeague.prLimit = 17;
        gLeague.gDraftEra = "Standard";
        gLeague.gSeasonBoundary = "0";
        int slot = 0;
        for (size_t i = 0; i < records.size() && slot < 24 * 18; i += 7, ++slot)
            gLeague.gPitcherNumber.set(1 + slot / 18, slot % 18, records[i].playerNo);
    }
    ~FullPool()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path poolFile() const { return dir / "dat" / "b_structure.db"; }
};

FullPool& pool()
{
    static FullPool p;
    nb_data_loc = p.dir.string() + "/"; // the folder of this benchmark, whichever ran before
    return p;
}

// The floor: the pool file into memory, split into its 62-byte records.
size_t readAndSplit(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::vector<std::string_view> records;
    records.reserve(bytes.size() / 62 + 1);
    for (size_t at = 0; at + 62 <= bytes.size(); at += 62)
        records.push_back(std::string_view(bytes).substr(at, 62));
    benchmark::DoNotOptimize(records.data());
    return records.size();
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_DraftListFill(benchmark::State& state)
{
    FullPool& p = pool();
    DraftSearch s;
    s.era = p.era;
    s.pool = 1;
    s.sort = state.range(0) ? "A..Z" : "0..9";
    double fillTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(draftListFill(s));
        auto t1 = std::chrono::steady_clock::now();
        state.PauseTiming();
        auto f0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(readAndSplit(p.poolFile()));
        auto f1 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        fillTotal += seconds(t1 - t0);
        floorTotal += seconds(f1 - f0);
    }
    if (gDraftListSel < 1)
        state.SkipWithError("the search found no player");
    state.counters["found"] = gDraftListSel;
    state.counters["floor_ms"] = benchmark::Counter(floorTotal * 1000 / static_cast<double>(state.iterations()));
    state.counters["x_floor"] = fillTotal / floorTotal;
}
BENCHMARK(BM_DraftListFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
