// The designer's matching of the historical team table against a full-size
// generated player database, and the library's scan of one league season,
// each beside its floor in the same run: one sequential read of
// db1_struct.db that looks at each record's season, league and team fields
// once.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "datafolder.h"
#include "engines/customleague/designerlibrary.h"
#include "engines/customleague/historicalmatch.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historicalteams.h"
#include "full_folder.h"
#include "mapped_file.h"
#include "paired.h"

namespace {

// The floor: each record's three key fields read once from the mapping.
uint64_t floorKeyRead(const bench::MappedFile& db1)
{
    uint64_t sum = 0;
    const int64_t records = static_cast<int64_t>(db1.size() / playerdb::kDb1RecLen);
    for (int64_t id = 1; id <= records; ++id) {
        const char* rec = db1.data() + playerdb::recordOffset(id, playerdb::kDb1RecLen);
        for (int field : {4, 2, 8})
            for (int k = 0; k < playerdb::kDb1Fields[field].width; ++k)
                sum += static_cast<unsigned char>(rec[playerdb::kDb1Fields[field].offset + k]);
    }
    return sum;
}

void BM_HistoricalTeamsLoad(benchmark::State& state)
{
    static bench::FullFolder folder("designer");
    static const std::vector<std::string> table =
        historicalTeamsFromCsv(datagen::historicalTeamsCsv(datagen::DataFolderSize::Full, 1));
    folder.enter();
    gHistoricalTeams = table;
    const bench::MappedFile db1((folder.dir / "dat/db1_struct.db").string());
    if (db1.size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb1RecLen) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    benchmark::DoNotOptimize(floorKeyRead(db1));
    bench::Pair pair(6.0); // first measurements: 3.6 to 4.6
    for (auto _ : state) {
        bool ready = false;
        std::string status;
        pair.both([&] {
            gHistoricalMatchReady = 0;
            ready = historicalTeamsLoad(status);
            benchmark::DoNotOptimize(ready);
        }, [&] { benchmark::DoNotOptimize(floorKeyRead(db1)); });
        if (!ready) {
            state.SkipWithError(("the matching failed: " + status).c_str());
            return;
        }
    }
    pair.report(state);
}
BENCHMARK(BM_HistoricalTeamsLoad)->Unit(benchmark::kMillisecond)->Iterations(15);

// The library's team scan of one league season (every record's season and
// league read, the season's players keyed), beside the floor.
void BM_LibraryTeamScan(benchmark::State& state)
{
    static bench::FullFolder folder("designer");
    folder.enter();
    const bench::MappedFile db1((folder.dir / "dat/db1_struct.db").string());
    RecordFile file;
    if (db1.size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb1RecLen ||
        file.open((folder.dir / "dat/db1_struct.db").string(), RecordFile::Access::Read) != 0) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    const PlayerStat stat = [](int32_t id, int32_t s) { return db2Get(id, s); };
    const std::atomic<bool> go{false};
    benchmark::DoNotOptimize(floorKeyRead(db1));
    bench::Pair pair(6.0);
    for (auto _ : state) {
        LibraryScan scan;
        pair.both([&] { scan = libraryScanTeams(file, 1927, "AL", stat, go); },
                  [&] { benchmark::DoNotOptimize(floorKeyRead(db1)); });
        if (scan.error != 0 || scan.entries.empty()) {
            state.SkipWithError("the scan found no team of 1927 AL");
            return;
        }
    }
    pair.report(state);
}
BENCHMARK(BM_LibraryTeamScan)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
