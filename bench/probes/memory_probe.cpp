// The memory probe: how much memory the client holds, on the benchmarks'
// demo league (bench/run makes it), each figure beside its target (a target
// of 0: for reference), every figure the client process's own:
//   - the launcher: the client started as the owner starts it (a second
//     start on the data folder; the first one, which also makes the folder's
//     first-start files, runs ten seconds before it), its resident memory at
//     fixed times: 10 s after its start (for reference) and 60 s (its
//     banners turned, at rest: the target);
//   - the main window opened from the launcher with a result packet waiting
//     (the import runs in its opening): hlx_client_probe main, the client's
//     start-up driven from its launcher; its peak resident memory (the
//     target), and its resident memory once the packet is in and the window
//     has been idle for two seconds (for reference);
//   - the league designer's first opening from the launcher (hlx_client_probe
//     designer): the client's resident memory once the designer has matched
//     its team seasons and has been idle for two seconds, and its peak then
//     (both for reference), and the launcher's once the designer is closed
//     again (the player database's pages the matching read let go: within
//     16 MiB of the launcher's target).
//   hlx_memory_probe RUN_FOLDER   (the demo's folder: demo/, registry/,
//   league-server/)
// One line per figure on standard output, tab-separated: name, MiB, target
// MiB. Exit 1 when a run failed (the demo or its server missing, a process
// that did not start or failed, a packet that was not imported); the figures
// measured until then are printed.
//
// The programs run on a copy of the demo's data folder and key store (the
// client writes its first-start files there, the import writes into the
// league folder) and the copy is removed at the end. The client and
// hlx_client_probe are found in the build tree above the probe.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "demo_league.h"
#include "platform/nearprogram.h"
#include "platform/registry.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The targets, in MiB (1024 * 1024 bytes) of resident memory.
constexpr double kLauncherTargetMiB = 62; // 60 s after its start
constexpr double kOpeningWithImportTargetMiB = 125; // the process's peak
// The launcher once the league designer is closed again: within 16 MiB of
// the launcher's own target (the player database's pages the designer's
// matching read, some 64 MiB, let go).
constexpr double kAfterDesignerTargetMiB = kLauncherTargetMiB + 16;

// A target of 0: the figure is for reference.
void report(const std::string& name, double kib, double targetMiB)
{
    std::printf("%s\t%.1f\t%.0f\n", name.c_str(), kib / 1024.0, targetMiB);
    std::fflush(stdout);
}

// A program started with the copy's environment, its output thrown away.
pid_t start(const fs::path& exe, const std::vector<std::string>& args)
{
    return bench::spawnChild(exe.string(), args, bench::ChildStream::discarded(), bench::ChildStream::discarded());
}

// The resident memory of a running process in KiB (nothing once it has ended).
std::optional<long> residentKib(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return std::nullopt;
}

// The figures a client probe printed, "name KiB" a line.
using Figures = std::map<std::string, long>;

// Runs hlx_client_probe to its end (at most `limitSeconds`): its figures, or
// nothing when it failed or did not end in time.
std::optional<Figures> clientRun(const fs::path& exe, const std::vector<std::string>& args, int limitSeconds)
{
    const std::string out = (fs::temp_directory_path() / ("hlx-memory-figures-" + std::to_string(::getpid()))).string();
    const std::string messages = out + ".err";
    const pid_t pid = bench::spawnChild(exe.string(), args, bench::ChildStream::toFile(out),
                                        bench::ChildStream::toFile(messages));
    if (pid <= 0)
        return std::nullopt;
    const auto end = Clock::now() + std::chrono::seconds(limitSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 || Clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Figures figures;
    {
        std::ifstream in(out);
        std::string name;
        long kib = 0;
        while (in >> name >> kib)
            figures[name] = kib;
    }
    // its own messages but the toolkit's notes on what the offscreen
    // platform cannot do, shown when it failed
    std::string said;
    {
        std::ifstream in(messages);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("This plugin does not support", 0) != 0)
                said += "  " + line + "\n";
    }
    std::error_code ec;
    fs::remove(out, ec);
    fs::remove(messages, ec);
    if (status != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "hlx_memory_probe: hlx_client_probe %s failed or did not end in time\n%s", args[0].c_str(),
                     said.c_str());
        return std::nullopt;
    }
    return figures;
}

// Starts the client and reads its resident memory (KiB) at each of the given
// times after its start (in seconds, rising); nothing when it ended before
// the last one. The client is ended after the last reading.
std::optional<std::vector<long>> clientAt(const fs::path& exe, const std::vector<int>& seconds)
{
    const pid_t pid = start(exe, {});
    if (pid <= 0)
        return std::nullopt;
    const auto started = Clock::now();
    std::vector<long> readings;
    for (int at : seconds) {
        std::this_thread::sleep_until(started + std::chrono::seconds(at));
        const std::optional<long> now = residentKib(pid);
        int status = 0;
        if (!now || ::waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "hlx_memory_probe: the client ended before %d s\n", at);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        readings.push_back(*now);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return readings;
}

// The result packets waiting in a league folder.
std::vector<fs::path> waitingPackets(const fs::path& league)
{
    std::vector<fs::path> packets;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(league, ec))
        if (e.is_regular_file() && e.path().extension() == ".zip")
            packets.push_back(e.path());
    return packets;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hlx_memory_probe RUN_FOLDER\n");
        return 2;
    }
    const fs::path run = fs::absolute(argv[1]);
    const fs::path demo = run / "demo";
    std::error_code ec;
    std::string alias;
    long serverPid = 0;
    if (const std::string why = probe::demoLeagueMissing(run, alias, serverPid); !why.empty()) {
        std::fprintf(stderr, "hlx_memory_probe: %s\n", why.c_str());
        return 1;
    }
    const std::optional<fs::path> client = findNearProgram({"src/hlx"});
    const std::optional<fs::path> probe = findNearProgram({"bench/hlx_client_probe"});
    if (!client || !probe) {
        std::fprintf(stderr, "hlx_memory_probe: the client or hlx_client_probe is not built beside the probe\n");
        return 1;
    }

    probe::DemoCopy copy;
    if (const std::string why = copy.make(run, "hlx-memory"); !why.empty()) {
        std::fprintf(stderr, "hlx_memory_probe: %s\n", why.c_str());
        return 1;
    }
    const fs::path runtime = copy.dir / "runtime";
    if (fs::create_directory(runtime, ec))
        fs::permissions(runtime, fs::perms::owner_all, ec);
    if (ec) {
        std::fprintf(stderr, "hlx_memory_probe: cannot copy the demo: %s\n", ec.message().c_str());
        return 1;
    }
    ::setenv("HLX_REGISTRY_DIR", (copy.dir / "registry").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HLX_BOXES_TO_STDERR", "1", 1); // a box never waits for a person
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "",
                   (copy.dir / "data").string() + "/");

    int failed = 0;
    // the first start makes the data folder's first-start files (it runs
    // ten seconds); the owner's every other start is the second one, read at
    // fixed times: ten seconds after its start and sixty (its banners have
    // turned by then, and the launcher is at rest)
    if (!clientAt(*client, {10}))
        ++failed;
    else if (const std::optional<std::vector<long>> launcher = clientAt(*client, {10, 60})) {
        report("launcher 10 s after its start", static_cast<double>((*launcher)[0]), 0);
        report("launcher 60 s after its start", static_cast<double>((*launcher)[1]), kLauncherTargetMiB);
    } else {
        ++failed;
    }

    const fs::path league = copy.dir / "data" / "Leagues" / alias;
    const std::vector<fs::path> waiting = waitingPackets(league);
    if (waiting.empty()) {
        std::fprintf(stderr, "hlx_memory_probe: no result packet waits in the demo league's folder\n");
        ++failed;
    } else if (const std::optional<Figures> main = clientRun(*probe, {"main", league.string()}, 180)) {
        bool imported = true;
        for (const fs::path& p : waiting)
            imported = imported && !fs::exists(p, ec);
        if (!imported || !main->count("peak") || !main->count("rss")) {
            std::fprintf(stderr, "hlx_memory_probe: the waiting packet was not imported\n");
            ++failed;
        } else {
            report("main window opened with an import, peak", static_cast<double>(main->at("peak")),
                   kOpeningWithImportTargetMiB);
            report("main window opened with an import, after", static_cast<double>(main->at("rss")), 0);
        }
    } else {
        ++failed;
    }
    if (const std::optional<Figures> designer = clientRun(*probe, {"designer"}, 180);
        designer && designer->count("opened") && designer->count("closed") && designer->count("launcher")) {
        report("league designer's first opening", static_cast<double>(designer->at("opened")), 0);
        report("league designer's first opening, peak", static_cast<double>(designer->at("peak")), 0);
        report("launcher after the designer closed", static_cast<double>(designer->at("closed")),
               kAfterDesignerTargetMiB);
    } else {
        std::fprintf(stderr, "hlx_memory_probe: the league designer did not open and close\n");
        ++failed;
    }
    return failed ? 1 : 0;
}
