// Player database look-ups against a full-size generated data folder: one
// value by id beside a raw positioned read, and a scan of every record for a
// name beside its floor in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <algorithm>
#include <cstring>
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
    bench::FullFolder& f = bench::playerDatabaseFolder();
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

// A name that no record holds: the scan asks every record whether its name
// is the one wanted (db1FieldIs), from the mapping the launcher opened
// before the timed part.
//
// The floor does the least a scan for a name can do in the same I/O model: a
// mapping of the same file, made before the timed part as the program's is,
// and for each record its name field compared where it lies with the name
// wanted padded with blanks to the field's width, once before the scan (the
// padding a record holds): one compare of a known width a record. Each record
// is looked at once, and only its name field; no text is made, nothing is
// copied, nothing is trimmed and no system call is made. It asks for the name
// field some 16 KiB ahead as it goes, both ends of it (the field may lie across
// two cache lines): the records lie 531 bytes apart, across pages the
// processor does not follow by itself.
int32_t floorScanForName(const bench::MappedFile& db1, const std::string& padded)
{
    const playerdb::TextField name = playerdb::kDb1Fields[1];
    constexpr size_t kWidth = 25;
    static_assert(playerdb::kDb1Fields[1].width == kWidth);
    if (padded.size() != kWidth)
        return -1;
    const int64_t records = std::min<int64_t>(static_cast<int64_t>(db1.size() / playerdb::kDb1RecLen), playerdb::kMaxDbId);
    const char* const first = db1.data() + name.offset;
    constexpr int64_t kAhead = 16384 / playerdb::kDb1RecLen + 1;
    for (int64_t id = 1; id <= records; ++id) {
        const char* p = first + (id - 1) * playerdb::kDb1RecLen;
        if (id + kAhead <= records) {
            __builtin_prefetch(p + kAhead * playerdb::kDb1RecLen);
            __builtin_prefetch(p + kAhead * playerdb::kDb1RecLen + kWidth - 1);
        }
        if (std::memcmp(p, padded.data(), kWidth) == 0)
            return static_cast<int32_t>(id);
    }
    return 0;
}

void BM_Db1ScanForName(benchmark::State& state)
{
    const std::string path = (folder().dir / "dat/db1_struct.db").string();
    const std::string wanted = "Nobody,Here";
    std::string padded = wanted;
    padded.resize(static_cast<size_t>(playerdb::kDb1Fields[1].width), ' ');
    const bench::MappedFile db1(path);
    if (db1.size() < static_cast<size_t>(playerdb::kMaxDbId) * playerdb::kDb1RecLen) {
        state.SkipWithError("the player database is not whole");
        return;
    }
    // both mappings are read once before the timed part, as a scan that
    // follows another finds them
    benchmark::DoNotOptimize(floorScanForName(db1, padded));
    bench::Pair pair(1.5);
    for (auto _ : state) {
        int32_t found = -1, floorFound = -1;
        pair.both([&] {
            found = 0;
            for (int32_t id = 1; id <= playerdb::kMaxDbId && !found; ++id)
                if (db1FieldIs(id, 1, wanted))
                    found = id;
            benchmark::DoNotOptimize(found);
        }, [&] { floorFound = floorScanForName(db1, padded); benchmark::DoNotOptimize(floorFound); });
        if (found != 0 || floorFound != 0) {
            state.SkipWithError("a scan found the name no record holds");
            return;
        }
    }
    pair.report(state);
}
BENCHMARK(BM_Db1ScanForName)->Unit(benchmark::kMillisecond)->Iterations(45);

} // namespace
