// Player database look-ups against a full-size generated data folder: one
// value by id beside a raw positioned read, and a scan of every record for a
// name beside its floor in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "datafolder.h"
#include "full_folder.h"
#include "mapped_file.h"
#include "paired.h"
#include "frame/globals.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"

namespace {

bench::FullFolder& folder()
{
    static bench::FullFolder f("playerdb");
    f.enter();
    return f;
}

void BM_Db2GetById(benchmark::State& state)
{
    folder();
    int32_t id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db2Get(id, 506));
        id = 1 + (id * 7919) % playerdb::kMaxDbId;
    }
}
BENCHMARK(BM_Db2GetById);

void BM_Db2RawPread(benchmark::State& state)
{
    const std::string path = (folder().dir / "dat/db2_struct.db").string();
    int fd = ::open(path.c_str(), O_RDONLY);
    int32_t id = 1;
    for (auto _ : state) {
        int32_t v;
        benchmark::DoNotOptimize(::pread(fd, &v, 4, (playerdb::db2Record(id, 506) - 1) * 4));
        benchmark::DoNotOptimize(v);
        id = 1 + (id * 7919) % playerdb::kMaxDbId;
    }
    ::close(fd);
}
BENCHMARK(BM_Db2RawPread);

// A name that no record holds: the scan reads every record's name through
// db1Get, from the mapping the launcher opened before the timed part.
//
// The floor does the least a scan for a name can do in the same I/O model: a
// mapping of the same file, made before the timed part as the program's is,
// and for each record its name field, its padding blanks dropped, compared
// with the name wanted. Each record is looked at once, and only its name
// field; nothing is copied and no system call is made.
int32_t floorScanForName(const bench::MappedFile& db1, std::string_view wanted)
{
    const playerdb::TextField name = playerdb::kDb1Fields[1];
    const int64_t records = static_cast<int64_t>(db1.size() / playerdb::kDb1RecLen);
    for (int64_t id = 1; id <= records && id <= playerdb::kMaxDbId; ++id) {
        const char* p = db1.data() + playerdb::recordOffset(id, playerdb::kDb1RecLen) + name.offset;
        size_t n = static_cast<size_t>(name.width);
        while (n > 0 && p[n - 1] == ' ')
            --n;
        if (std::string_view(p, n) == wanted)
            return static_cast<int32_t>(id);
    }
    return 0;
}

void BM_Db1ScanForName(benchmark::State& state)
{
    const std::string path = (folder().dir / "dat/db1_struct.db").string();
    const std::string wanted = "Nobody,Here";
    const bench::MappedFile db1(path);
    if (db1.size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb1RecLen) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    // both mappings are read once before the timed part, as a scan that
    // follows another finds them
    benchmark::DoNotOptimize(floorScanForName(db1, wanted));
    bench::Pair pair(1.3);
    for (auto _ : state) {
        int32_t found = -1, floorFound = -1;
        pair.both([&] {
            found = 0;
            for (int32_t id = 1; id <= playerdb::kMaxDbId && !found; ++id)
                if (db1Get(id, 1) == wanted)
                    found = id;
            benchmark::DoNotOptimize(found);
        }, [&] { floorFound = floorScanForName(db1, wanted); benchmark::DoNotOptimize(floorFound); });
        if (found != 0 || floorFound != 0) {
            state.SkipWithError("a scan found the name no record holds");
            return;
        }
    }
    pair.report(state);
}
BENCHMARK(BM_Db1ScanForName)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
