// The import of a full 24-team result packet (22 batter and 18 pitcher
// slots, a cluster of about a million lines, every member of a packet)
// beside its floor in the same run: minizip inflating the same packet into
// memory and splitting every member into lines; and the import paired with
// a floor that inflates the packet and makes the same writes, at 24 teams and
// at 12.
#include <benchmark/benchmark.h>

#include <unzip.h>

#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <set>
#include <string_view>
#include <utility>
#include <vector>
#include <unistd.h>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "line_floor.h"
#include "paired.h"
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

    explicit FullPacket(int teams)
    {
        std::string tmpl = (fs::temp_directory_path() / "hlxbench-packet-XXXXXX").string();
        if (!::mkdtemp(tmpl.data()))
            std::abort();
        root = tmpl;
        ::setenv("HLX_REGISTRY_DIR", (root / "reg").c_str(), 1);
        for (const char* k : {"v7_dat", "v7_pho", "v7_xgr", "v7_log", "v7_skn", "v7_app"})
            regWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halcyra Sim Dozidevo", k, "1");
        datagen::PacketOptions o;
        o.teams = teams;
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
    // The league folder with the packet in it, as the download leaves it
    // (and this packet's key store, with the builds it needs).
    void place() const
    {
        ::setenv("HLX_REGISTRY_DIR", (root / "reg").c_str(), 1);
        fs::create_directories(folder());
        fs::copy_file(zip, folder() / packet.fileName, fs::copy_options::overwrite_existing);
        nb_data_loc = (root / "data").string() + "/";
        gLeagueDir = "Leagues\\Bench\\";
        gLeagueAlias = "Bench";
    }
};

// The packets of a full-size league (24 teams) and of half as many teams.
FullPacket& full(int teams)
{
    if (teams == 12) {
        static FullPacket f12(12);
        return f12;
    }
    static FullPacket f24(24);
    return f24;
}

void BM_PacketImportFull(benchmark::State& state)
{
    FullPacket& f = full(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_PacketImportFull)->Unit(benchmark::kMillisecond)->Arg(24)->Arg(12);

// The floor: every member inflated into memory and split into lines.
void BM_PacketImportFloor(benchmark::State& state)
{
    FullPacket& f = full(24);
    long long lines = 0;
    benchfloor::Room room;
    for (auto _ : state) {
        unzFile zf = unzOpen64(f.zip.c_str());
        for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
            unz_file_info64 info{};
            unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0);
            char* const bytes = room.at(info.uncompressed_size);
            unzOpenCurrentFile(zf);
            const int got = unzReadCurrentFile(zf, bytes, static_cast<unsigned>(info.uncompressed_size));
            unzCloseCurrentFile(zf);
            std::string_view rest(bytes, got > 0 ? static_cast<size_t>(got) : 0);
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

// Whether two files hold the same bytes.
bool sameFile(const fs::path& a, const fs::path& b)
{
    std::string x, y;
    return benchfloor::readFile(a.c_str(), x) && benchfloor::readFile(b.c_str(), y) && x == y;
}

// The import beside its floor in the same run, in wall time and in
// processor time. What the import leaves is the packet's members in the
// league folder (its league cluster read, not kept) and the files it makes
// from the cluster: the owner's team file and its archive copy, the stat
// cluster and its backup. The floor does the whole of that job with the
// least work: it inflates every member (as any reader of the packet must)
// into one buffer kept from member to member and never cleared (the inflate
// writes every byte of it), writes each member but the league cluster to its
// file, parses every line of the league cluster into kept tables
// (benchfloor::parseLines: the values the files are made of), prints the
// values of each made file one a line (benchfloor::printLines, each distinct
// file once: the archive copy and the backup hold the same bytes as their
// files; no byte written but the printed ones) and replaces the made files
// whole with those bytes, flushed as the import flushes them
// (benchfloor::replaceFiles). Each line is parsed once, each value printed
// once and each file written once, with nothing else between: fewer reads or
// writes leave a file missing or not whole after a crash. The floor writes
// into a folder of its own, laid out as the league folder; after the run
// each of its files is checked to hold the bytes of the program's.
void packetImportPair(benchmark::State& state, int teams)
{
    FullPacket& f = full(teams);
    static LeagueData arrays;
    PacketImportSetup s;
    s.propertyKey = [&f](int) { return f.key; };
    // one import first, for the files it makes (their values are the floor's)
    f.place();
    if (importPacket(s, arrays) != kImportDone) {
        state.SkipWithError("import failed");
        return;
    }
    std::set<std::string> members;
    for (const auto& member : f.packet.members)
        members.insert(member.first);
    const fs::path floorFolder = f.root / ("floor" + std::to_string(teams));
    std::vector<std::pair<fs::path, std::string>> made; // path in the league folder, bytes
    for (const auto& entry : fs::recursive_directory_iterator(f.folder()))
        if (entry.is_regular_file() && !members.count(fs::relative(entry.path(), f.folder()).string())) {
            std::string bytes;
            benchfloor::readFile(entry.path().c_str(), bytes);
            made.emplace_back(entry.path(), std::move(bytes));
        }
    // each distinct file's values, printed into a buffer of its own
    std::vector<std::string> contents;
    std::vector<size_t> contentOf;
    for (const auto& [path, bytes] : made) {
        const auto at = std::find(contents.begin(), contents.end(), bytes);
        contentOf.push_back(static_cast<size_t>(at - contents.begin()));
        if (at == contents.end())
            contents.push_back(bytes);
    }
    std::vector<benchfloor::PrintedFile> values;
    std::vector<benchfloor::Room> rooms(contents.size());
    std::vector<std::string_view> printed(contents.size());
    for (size_t i = 0; i < contents.size(); ++i) {
        values.push_back(benchfloor::printedLines(contents[i]));
        if (benchfloor::printLines(values[i], rooms[i]) != contents[i]) {
            state.SkipWithError("the floor prints other bytes");
            return;
        }
    }
    // the floor's files: the made ones at their places in a folder of its own
    std::vector<std::pair<std::string, std::string_view>> madeFiles;
    for (size_t i = 0; i < made.size(); ++i) {
        const fs::path mine = floorFolder / fs::relative(made[i].first, f.folder());
        fs::create_directories(mine.parent_path());
        madeFiles.emplace_back(mine.string(), std::string_view());
    }
    const std::string memberFolder = floorFolder.string() + "/";
    fs::create_directories(floorFolder);
    benchfloor::Room member;
    benchfloor::KeptTables kept;
    size_t clusterLines = 0;
    bool imported = true, written = true;
    bench::Pair pair(1.5);
    pair.cpuTarget(1.15);
    for (auto _ : state) {
        f.place();
        pair.both([&] { imported = importPacket(s, arrays) == kImportDone && imported; }, [&] {
            unzFile zf = unzOpen64(f.zip.c_str());
            char name[512];
            for (int rc = unzGoToFirstFile(zf); rc == UNZ_OK; rc = unzGoToNextFile(zf)) {
                unz_file_info64 info{};
                unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0);
                const size_t size = info.uncompressed_size;
                char* const bytes = member.at(size);
                unzOpenCurrentFile(zf);
                written = unzReadCurrentFile(zf, bytes, static_cast<unsigned>(size)) == static_cast<int>(size) && written;
                unzCloseCurrentFile(zf);
                if (std::string_view(name) == "cluster.orf") {
                    clusterLines = benchfloor::parseLines(std::string_view(bytes, size), kept);
                    continue;
                }
                const int fd = ::open((memberFolder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                written = fd >= 0 && ::write(fd, bytes, size) == static_cast<ssize_t>(size) && written;
                if (fd >= 0)
                    ::close(fd);
            }
            unzClose(zf);
            for (size_t i = 0; i < values.size(); ++i)
                printed[i] = benchfloor::printLines(values[i], rooms[i]);
            for (size_t i = 0; i < madeFiles.size(); ++i)
                madeFiles[i].second = printed[contentOf[i]];
            written = benchfloor::replaceFiles(madeFiles, true) && written;
        });
    }
    if (!imported)
        state.SkipWithError("import failed");
    if (!written || clusterLines == 0)
        state.SkipWithError("the floor's files were not written");
    // the same files on both sides: the members and the made files
    for (const std::string& m : members)
        if (m != "cluster.orf" && !sameFile(floorFolder / m, f.folder() / m))
            state.SkipWithError(("the floor's member " + m + " is not the program's").c_str());
    for (size_t i = 0; i < made.size(); ++i)
        if (!sameFile(madeFiles[i].first, made[i].first))
            state.SkipWithError(("the floor's " + made[i].first.filename().string() + " is not the program's").c_str());
    state.counters["teams"] = teams;
    pair.report(state);
}

void BM_PacketImportPaired(benchmark::State& state) { packetImportPair(state, 24); }
BENCHMARK(BM_PacketImportPaired)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);

// The same at half the teams: the import's costs that do not grow with the
// teams weigh twice as much here.
void BM_PacketImportPaired12Teams(benchmark::State& state) { packetImportPair(state, 12); }
BENCHMARK(BM_PacketImportPaired12Teams)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(41);

} // namespace
