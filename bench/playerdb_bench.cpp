// Player database look-ups against a full-size generated data folder, each
// beside the time of reading the same bytes raw from the file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "datafolder.h"
#include "frame/globals.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/formats/playerdb_layout.h"

namespace {

// One full data folder for the whole run, removed at exit.
struct FullFolder {
    std::filesystem::path dir;
    FullFolder()
    {
        dir = std::filesystem::temp_directory_path() / ("hlx_bench_playerdb_" + std::to_string(::getpid()));
        datagen::DataFolderOptions o;
        o.folder = dir;
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        nb_data_loc = dir.string() + "/";
        openReferenceDatabases();
    }
    ~FullFolder()
    {
        closeReferenceDatabases();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

FullFolder& folder()
{
    static FullFolder f;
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

// A name that no record holds: the scan reads every record.
void BM_Db1ScanForName(benchmark::State& state)
{
    folder();
    const std::string wanted = "Nobody,Here";
    for (auto _ : state) {
        int32_t found = 0;
        for (int32_t id = 1; id <= playerdb::kMaxDbId && !found; ++id)
            if (db1Get(id, 1) == wanted)
                found = id;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_Db1ScanForName)->Unit(benchmark::kMillisecond);

void BM_Db1RawRead(benchmark::State& state)
{
    const std::string path = (folder().dir / "dat/db1_struct.db").string();
    std::vector<char> buf(1 << 20);
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        size_t total = 0;
        ssize_t n;
        while ((n = ::read(fd, buf.data(), buf.size())) > 0)
            total += static_cast<size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Db1RawRead)->Unit(benchmark::kMillisecond);

} // namespace
