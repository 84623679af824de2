// The import of a full 24-team result packet (22 batter and 18 pitcher
// slots, a cluster of about a million lines, every member of a packet)
// beside its floor in the same run: minizip inflating the same packet into
// memory and splitting every member into lines; the import paired with a
// floor that inflates the packet and makes the same writes, all or nothing
// as the import (bench/import_floor.h), at 24 teams, 12 and 6; and the first
// import of a process beside its floor's first run, each in a process of its
// own, at 24 teams and 6. The import's processor time: at most 1.15 of its
// floor's at 24 teams and 12, at 6 teams (where the import's costs that do
// not grow with the teams weigh most) at most its floor's and 0.5 ms.
#include <benchmark/benchmark.h>

#include <unzip.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <set>
#include <string_view>
#include <utility>
#include <vector>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdio>

#include "child_process.h"
#include "frame/globals.h"
#include "import_floor.h"
#include "leaguedata/leaguearrays.h"
#include "line_floor.h"
#include "paired.h"
#include "packet.h"
#include "program_import.h"
#include "platform/registry.h"
#include "server/packetimport.h"

namespace fs = std::filesystem;

namespace {

struct FullPacket {
    fs::path root;
    fs::path zip;
    std::string key;
    datagen::GeneratedPacket packet;
    // The client's arrays for this league, imported into by every benchmark
    // of it: a session's arrays are its own league's, never another's (a
    // 6-team import into arrays a 24-team league left is no owner's case).
    LeagueData arrays;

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
    }
    // The program's import of the placed packet, and the arguments that
    // set up the same import in a process of its own (hlx_import_probe).
    bench::ProgramImport programImport() const { return bench::ProgramImport(root / "data", "Bench", key); }
    std::vector<std::string> probeArguments() const { return {"program", (root / "data").string(), "Bench", key}; }
};

// The packets of a full-size league (24 teams) and of half as many teams.
FullPacket& full(int teams)
{
    if (teams == 6) {
        static FullPacket f6(6);
        return f6;
    }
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
    LeagueData& arrays = f.arrays;
    const bench::ProgramImport program = f.programImport();
    for (auto _ : state) {
        state.PauseTiming();
        f.place();
        program.enter();
        state.ResumeTiming();
        if (!program.run(arrays))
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

// Whether two files carry the same time.
bool sameTime(const fs::path& a, const fs::path& b)
{
    struct stat x{}, y{};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_mtim.tv_sec == y.st_mtim.tv_sec &&
           x.st_mtim.tv_nsec == y.st_mtim.tv_nsec;
}

// The same files on both sides: the packet's members (bytes and time) and
// the made files.
void checkSameFiles(benchmark::State& state, const FullPacket& f, const bench::ImportFloor& floor,
                    const fs::path& floorFolder)
{
    for (const std::string& m : floor.members())
        if (m != "cluster.orf" && (!sameFile(floorFolder / m, f.folder() / m) || !sameTime(floorFolder / m, f.folder() / m)))
            state.SkipWithError(("the floor's member " + m + " is not the program's").c_str());
    for (size_t i = 0; i < floor.made().size(); ++i)
        if (!sameFile(floor.floorFile(i), floor.made()[i].first))
            state.SkipWithError(("the floor's " + floor.made()[i].first.filename().string() + " is not the program's").c_str());
}

// The import beside its floor (bench/import_floor.h) in the same run, in
// wall time and in processor time. The floor writes into a folder of its
// own, laid out as the league folder; after the run each of its files is
// checked to hold the bytes of the program's.
void packetImportPair(benchmark::State& state, int teams)
{
    FullPacket& f = full(teams);
    LeagueData& arrays = f.arrays;
    const bench::ProgramImport program = f.programImport();
    // one import first, for the files it makes (their values are the floor's)
    f.place();
    if (!program.run(arrays)) {
        state.SkipWithError("import failed");
        return;
    }
    bench::ImportFloor floor(f.zip, f.folder(), f.root / ("floor" + std::to_string(teams)));
    if (!floor.printsSame()) {
        state.SkipWithError("the floor prints other bytes");
        return;
    }
    bool imported = true, written = true;
    bench::Pair pair(1.5);
    pair.cpuTarget(1.15);
    if (teams == 6)
        pair.cpuMarginMs(0.5);
    for (auto _ : state) {
        f.place();
        pair.both([&] { imported = program.run(arrays) && imported; },
                  [&] { written = floor.run() && written; });
    }
    if (!imported)
        state.SkipWithError("import failed");
    if (!written)
        state.SkipWithError("the floor's files were not written");
    checkSameFiles(state, f, floor, f.root / ("floor" + std::to_string(teams)));
    state.counters["teams"] = teams;
    pair.report(state);
}

void BM_PacketImportPaired(benchmark::State& state) { packetImportPair(state, 24); }
BENCHMARK(BM_PacketImportPaired)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);

// The same at half the teams and at a quarter: the import's costs that do
// not grow with the teams weigh more there (at a quarter, the target in
// processor time is the floor's and 0.5 ms).
void BM_PacketImportPaired12Teams(benchmark::State& state) { packetImportPair(state, 12); }
BENCHMARK(BM_PacketImportPaired12Teams)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(41);

void BM_PacketImportPaired6Teams(benchmark::State& state) { packetImportPair(state, 6); }
BENCHMARK(BM_PacketImportPaired6Teams)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(61);

// Runs hlx_import_probe (beside this program) with the arguments: its
// report, wall and processor time in seconds and page faults; false when it
// failed.
bool probeRun(const std::vector<std::string>& args, double& wall, double& cpu, long& faults)
{
    const std::string exe = (fs::read_symlink("/proc/self/exe").parent_path() / "hlx_import_probe").string();
    int readFd = -1;
    const pid_t pid = bench::spawnChildPiped(exe, args, readFd);
    if (readFd < 0)
        return false;
    const bool started = pid > 0;
    std::string out;
    char buf[256];
    for (ssize_t n; started && (n = ::read(readFd, buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(readFd);
    int status = 0;
    if (!started || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    return std::sscanf(out.c_str(), "%lf %lf %ld", &wall, &cpu, &faults) == 3;
}

// The first import of a process, as the owner meets it (one import a
// session: nothing of it warm), beside its floor's first run in a process of
// its own (bench/import_floor.h), each timed inside its process from the
// call to its end (hlx_import_probe): in wall time and in processor time.
// Each pair's two processes start one after the other, each side first in
// every other pair; judged on the medians of the processes (the least would
// be the luckiest process's, not what a first import costs), with each
// side's median page faults for reference. Checked after the run: the
// floor's files hold the program's bytes.
void firstImportPair(benchmark::State& state, int teams)
{
    FullPacket& f = full(teams);
    LeagueData& arrays = f.arrays;
    f.place();
    if (!f.programImport().run(arrays)) {
        state.SkipWithError("import failed");
        return;
    }
    const fs::path floorFolder = f.root / ("first-floor" + std::to_string(teams));
    bench::ImportFloor floor(f.zip, f.folder(), floorFolder); // for the checks
    const std::vector<std::string> program = f.probeArguments();
    const std::vector<std::string> floorArgs = {"floor", f.zip.string(), f.folder().string(), floorFolder.string()};
    bench::Pair pair(1.5);
    pair.cpuTarget(1.15).judgedOnMedian();
    if (teams == 6)
        pair.cpuMarginMs(0.5);
    bool ran = true;
    std::vector<long> programFaults, floorFaults;
    for (auto _ : state) {
        double pw = 0, pc = 0, fw = 0, fc = 0;
        long pf = 0, ff = 0;
        const auto runProgram = [&] {
            f.place();
            ran = probeRun(program, pw, pc, pf) && ran;
            programFaults.push_back(pf);
        };
        const auto runFloor = [&] {
            ran = probeRun(floorArgs, fw, fc, ff) && ran;
            floorFaults.push_back(ff);
        };
        if (state.iterations() % 2 == 0) {
            runProgram();
            runFloor();
        } else {
            runFloor();
            runProgram();
        }
        pair.add(pw, fw, pc, fc);
    }
    if (!ran) {
        state.SkipWithError("a first import or its floor failed");
        return;
    }
    checkSameFiles(state, f, floor, floorFolder);
    state.counters["teams"] = teams;
    // for reference: each side's page faults, the median of its processes
    const auto median = [](std::vector<long> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : static_cast<double>(v[v.size() / 2]);
    };
    state.counters["program_page_faults"] = median(programFaults);
    state.counters["floor_page_faults"] = median(floorFaults);
    pair.report(state);
}

void BM_PacketImportFirst(benchmark::State& state) { firstImportPair(state, 24); }
BENCHMARK(BM_PacketImportFirst)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

void BM_PacketImportFirst6Teams(benchmark::State& state) { firstImportPair(state, 6); }
BENCHMARK(BM_PacketImportFirst6Teams)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(21);

} // namespace
