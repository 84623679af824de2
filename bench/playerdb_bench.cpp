// Player database look-ups against a full-size generated data folder, each
// beside the time of reading the same bytes raw from the file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "datafolder.h"
#include "paired.h"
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
        dir = bench::ownFolder("playerdb");
        datagen::DataFolderOptions o;
        o.folder = dir;
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        enter();
    }
    // The data folder and the open files are the program's globals: each
    // benchmark points them at its own folder before it runs.
    void enter() const
    {
        closeReferenceDatabases();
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

// A name that no record holds: the scan reads every record. Its floor is one
// read of the whole file.
size_t readWholeFile(const std::string& path, std::vector<char>& buf)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return 0;
    size_t total = 0;
    ssize_t n;
    while ((n = ::read(fd, buf.data(), buf.size())) > 0)
        total += static_cast<size_t>(n);
    ::close(fd);
    return total;
}

void BM_Db1ScanForName(benchmark::State& state)
{
    const std::string path = (folder().dir / "dat/db1_struct.db").string();
    const std::string wanted = "Nobody,Here";
    std::vector<char> buf(static_cast<size_t>(std::filesystem::file_size(path)) + 1);
    bench::Pair pair(1.5);
    for (auto _ : state) {
        size_t read = 0;
        pair.both([&] {
            int32_t found = 0;
            for (int32_t id = 1; id <= playerdb::kMaxDbId && !found; ++id)
                if (db1Get(id, 1) == wanted)
                    found = id;
            benchmark::DoNotOptimize(found);
        }, [&] { read = readWholeFile(path, buf); });
        benchmark::DoNotOptimize(read);
        if (read + 1 != buf.size()) {
            state.SkipWithError("the floor did not read the whole file");
            return;
        }
    }
    pair.report(state);
}
BENCHMARK(BM_Db1ScanForName)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace
