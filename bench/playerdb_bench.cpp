// Player database look-ups against a full-size generated data folder: one
// value by id beside a raw positioned read. (The program's scans of every
// record are measured as the owner runs them: teamimport_bench.cpp,
// designer_bench.cpp.)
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

} // namespace
