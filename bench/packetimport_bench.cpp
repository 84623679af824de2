// The import of a full 24-team result packet (22 batter and 18 pitcher
// slots, a cluster of about a million lines, every member of a packet)
// beside its floor in the same run: minizip inflating the same packet into
// memory and splitting every member into lines.
#include <benchmark/benchmark.h>

#include <unzip.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "packet.h"
#include "platform/registry.h"
#include "server/packetimport.h"

namespace fs = std::filesystem;

namespace {

struct FullPacket {
    fs::path root;
    fs::path zip;
    std::string key;
    datagen::GeneratedPacket packet;

    FullPacket()
    {
        std::string tmpl = (fs::temp_directory_path() / "hlxbench-packet-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        root = tmpl;
        ::setenv("HLX_REGISTRY_DIR", (root / "reg").c_str(), 1);
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "1");
        datagen::PacketOptions o;
        std::string error;
        if (!datagen::writePacket(root / "source", o, &packet, &error))
            std::abort();
        zip = root / "source" / packet.fileName;
        key = packet.ownerPassword + "|1|" + packet.league.gTeamName.get(1) + "|0";
    }
    ~FullPacket()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path folder() const { return root / "data" / "Leagues" / "Bench"; }
    // The league folder with the packet in it, as the download leaves it.
    void place() const
    {
        fs::create_directories(folder());
        fs::copy_file(zip, folder() / packet.fileName, fs::copy_options::overwrite_existing);
        nb_data_loc = (root / "data").string() + "/";
        gLeagueDir = "Leagues\\Bench\\";
        gLeagueAlias = "Bench";
    }
};

FullPacket& full()
{
    static FullPacket f;
    return f;
}

void BM_PacketImportFull(benchmark::State& state)
{
    FullPacket& f = full();
    static LeagueData arrays;
    PacketImportSetup s;
    s.propertyKey = [&f](int) { return f.key; };
    for (auto _ : state) {
        state.PauseTiming();
        f.place();
        state.ResumeTiming();
        if (importPacket(s, arrays) != kImportDone)
            state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_PacketImportFull)->Unit(benchmark::kMillisecond);

// The floor: every member inflated into memory and split into lines.
void BM_PacketImportFloor(benchmark::State& state)
{
    FullPacket& f = full();
    long long lines = 0;
    for (auto _ : state) {
        unzFile zf = unzOpen64(f.zip.c_str());
        std::string buf;
        for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
            unz_file_info64 info{};
            unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0);
            buf.resize(info.uncompressed_size);
            unzOpenCurrentFile(zf);
            unzReadCurrentFile(zf, buf.data(), static_cast<unsigned>(buf.size()));
            unzCloseCurrentFile(zf);
            std::string_view rest(buf);
            for (size_t at; (at = rest.find("\r\n")) != std::string_view::npos; rest.remove_prefix(at + 2)) {
                std::string_view line = rest.substr(0, at);
                benchmark::DoNotOptimize(line);
                ++lines;
            }
        }
        unzClose(zf);
    }
    benchmark::DoNotOptimize(lines);
}
BENCHMARK(BM_PacketImportFloor)->Unit(benchmark::kMillisecond);

} // namespace
