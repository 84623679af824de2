// Launch to the launcher drawn: the client's start-up as a process of its own
// over a full-size generated data folder, from its launch until the launcher
// has first been painted, beside its floor, a process that draws only the
// launcher's own texts and pictures in a window of its size
// (hlx_launcher_content), measured the same way. No program that shows the
// launcher draws less: its faces, text boxes and pictures cost what they cost
// in the toolkit whatever reads the data around them. Each probe reports its
// first paint on a pipe and ends at once; in a few more pairs it runs on until
// its start-up is over, for the processor time of the whole start-up (for
// reference). The pair runs on the offscreen
// platform and again on a virtual X screen where Xvfb is installed. Beside
// each pair, for reference, the launch is timed against a bare window of the
// same size that draws nothing (bare_ratio).
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "datafolder.h"
#include "paired.h"
#include "platform/nearprogram.h"
#include "platform/registry.h"

extern char** environ;

namespace {

struct FullInstall {
    std::filesystem::path dir;
    FullInstall()
    {
        dir = bench::ownFolder("startup");
        datagen::DataFolderOptions o;
        o.folder = dir / "data";
        o.size = datagen::DataFolderSize::Full;
        o.photos = false;
        std::string error;
        if (!datagen::generateDataFolder(o, nullptr, &error))
            throw std::runtime_error(error);
        std::filesystem::create_directories(dir / "run");
        std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
        enter();
        regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "",
                       (dir / "data").string() + "/");
        // the folder just written goes to the disk now, not while the
        // launches are timed
        ::sync();
    }
    // the probes read the key store and keep their instance lock here
    void enter() const
    {
        ::setenv("HLX_REGISTRY_DIR", (dir / "registry").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (dir / "run").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("HLX_BOXES_TO_STDERR", "1", 1); // a box never waits for a person
    }
    ~FullInstall()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The probe programs, built beside this one.
const std::string kLauncherProbe = (programFolder() / "hlx_launcher_probe").string();
const std::string kBareWindow = (programFolder() / "hlx_bare_window").string();
const std::string kLauncherContent = (programFolder() / "hlx_launcher_content").string();

// A probe started and not yet reaped.
pid_t gStarted = -1;

// Ends and reaps the probe last started. Not part of the time measured: the
// launch ends with the report of the first paint, and what the system does
// to take an ended process apart (its memory, its threads) is no part of it.
void reapStarted()
{
    if (gStarted <= 0)
        return;
    ::kill(gStarted, SIGKILL); // it ends by itself once it has reported; never left behind
    int status = 0;
    ::waitpid(gStarted, &status, 0);
    gStarted = -1;
}

// Reaps the probe last started once it has ended by itself (started to run
// until its start-up is over: it ends within 20 seconds of its first paint;
// ended here after 30): the processor time of the whole process, every thread
// of it, in seconds; -1 when it had to be ended or failed.
double reapStartedEnded()
{
    if (gStarted <= 0)
        return -1;
    int status = 0;
    rusage used{};
    pid_t got = 0;
    for (int i = 0; i < 3000 && (got = ::wait4(gStarted, &status, WNOHANG, &used)) == 0; ++i)
        ::usleep(10'000);
    if (got != gStarted) {
        ::kill(gStarted, SIGKILL);
        ::waitpid(gStarted, &status, 0);
        gStarted = -1;
        return -1;
    }
    gStarted = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
           static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) * 1e-6;
}

// The environment of a probe that runs until its start-up is over.
std::vector<char*> untilQuietEnvironment()
{
    static std::string quiet = "HLX_PROBE_UNTIL_QUIET=1";
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "HLX_PROBE_UNTIL_QUIET=", 22) != 0)
            env.push_back(*e);
    env.push_back(quiet.data());
    env.push_back(nullptr);
    return env;
}

// Starts the probe and waits (at most a minute) for its report of the first
// paint, "W H". False when it ended or fell silent without one. The probe is
// reaped by reapStarted() or, started `untilQuiet` (to run on until its
// start-up is over), by reapStartedEnded().
bool launchUntilPainted(const std::string& exe, const std::vector<std::string>& args, int& width, int& height,
                        bool untilQuiet = false)
{
    std::vector<char*> quietEnv;
    if (untilQuiet)
        quietEnv = untilQuietEnvironment();
    int readFd = -1;
    const pid_t pid = bench::spawnChildPiped(exe, args, readFd, untilQuiet ? quietEnv.data() : environ);
    if (readFd < 0)
        return false;
    const bool spawned = pid > 0;
    std::string line;
    if (spawned) {
        char c = 0;
        pollfd p{readFd, POLLIN, 0};
        while (line.find('\n') == std::string::npos && ::poll(&p, 1, 60'000) == 1 && ::read(readFd, &c, 1) == 1)
            line += c;
    }
    ::close(readFd);
    if (spawned)
        gStarted = pid;
    return std::sscanf(line.c_str(), "%d %d", &width, &height) == 2;
}

// Pairs of the whole start-up's processor time (each side a second or more).
constexpr int kWholeStartUps = 5;

// Both probes launched in turn, each pair timed side by side to the first
// paint. After those pairs, the launch and its floor run on until their
// start-up is over, for the processor time of the whole start-up (what runs
// right after the first paint included), read as each is reaped: given for
// reference, without a target, the median of kWholeStartUps pairs.
void launchPair(benchmark::State& state)
{
    bench::Pair pair(1.2);
    bench::Pair whole(0); // the processor time of the whole start-up, for reference
    whole.childCpuTarget(0);
    bench::Pair bare(0); // for reference: its ratio is reported without a target
    int width = 0, height = 0;
    // once beforehand, for the launcher's size and a warm file cache on both sides
    const bool launched = launchUntilPainted(kLauncherProbe, {}, width, height);
    reapStarted();
    if (!launched) {
        state.SkipWithError("the launcher was not drawn");
        return;
    }
    const std::vector<std::string> size{std::to_string(width), std::to_string(height)};
    int w = 0, h = 0;
    launchUntilPainted(kBareWindow, size, w, h);
    reapStarted();
    launchUntilPainted(kLauncherContent, size, w, h);
    reapStarted();
    bool drawn = true, ended = true;
    for (auto _ : state) {
        pair.both([&] { drawn = launchUntilPainted(kLauncherProbe, {}, w, h) && drawn; },
                  [&] { drawn = launchUntilPainted(kLauncherContent, size, w, h) && drawn; }, reapStarted);
        bare.both([&] { drawn = launchUntilPainted(kLauncherProbe, {}, w, h) && drawn; },
                  [&] { drawn = launchUntilPainted(kBareWindow, size, w, h) && drawn; }, reapStarted);
    }
    // The whole start-up's processor time: each side run on until its
    // start-up is over (a second or more each), in fewer pairs than the wall
    // time's, after them.
    for (int i = 0; i < kWholeStartUps && drawn && ended; ++i)
        whole.both([&] { drawn = launchUntilPainted(kLauncherProbe, {}, w, h, true) && drawn; },
                   [&] { drawn = launchUntilPainted(kLauncherContent, size, w, h, true) && drawn; }, [&] {
                       const double used = reapStartedEnded();
                       ended = used >= 0 && ended;
                       whole.sideCpu(used);
                   });
    if (!drawn)
        state.SkipWithError("a probe did not report its first paint");
    if (!ended)
        state.SkipWithError("a probe did not end once its start-up was over");
    pair.report(state);
    state.counters["bare_ms"] = bare.floorLeast() * 1000;
    state.counters["bare_ratio"] = bare.ratio();
    whole.reportCpu(state);
}

FullInstall& fullInstall()
{
    static FullInstall install;
    install.enter();
    return install;
}

void BM_ColdStartToLauncher(benchmark::State& state)
{
    fullInstall();
    launchPair(state);
}
BENCHMARK(BM_ColdStartToLauncher)->Unit(benchmark::kMillisecond)->Iterations(21)->UseRealTime();

// An X server of its own (Xvfb, found on the PATH) on a free display, for as
// long as it lives.
class VirtualScreen {
public:
    VirtualScreen()
    {
        const std::string exe = onPath("Xvfb");
        if (exe.empty())
            return;
        for (int n = 110; n < 130 && pid_ < 0; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(lock) || std::filesystem::exists(socket))
                continue;
            display_ = ":" + std::to_string(n);
            const std::vector<std::string> args{display_, "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"};
            pid_t pid = bench::spawnChild(exe, args, bench::ChildStream::discarded(), bench::ChildStream::discarded());
            if (pid <= 0)
                return;
            // ready once its socket is there (at most ten seconds), or gone
            for (int i = 0; i < 1000 && !std::filesystem::exists(socket); ++i) {
                int status = 0;
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    pid = -1;
                    break;
                }
                ::usleep(10'000);
            }
            if (pid > 0 && std::filesystem::exists(socket))
                pid_ = pid;
            else if (pid > 0)
                stop(pid);
        }
    }
    ~VirtualScreen()
    {
        if (pid_ > 0)
            stop(pid_);
    }
    bool up() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    static std::string onPath(const char* name)
    {
        const char* path = std::getenv("PATH");
        std::string rest = path ? path : "/usr/bin";
        for (size_t at = 0; at <= rest.size();) {
            const size_t colon = std::min(rest.find(':', at), rest.size());
            const std::string candidate = rest.substr(at, colon - at) + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            at = colon + 1;
        }
        return {};
    }
    static void stop(pid_t pid)
    {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    pid_t pid_ = -1;
    std::string display_;
};

// The same launch drawn on an X server (a virtual one), where there is one.
void BM_ColdStartToLauncherXvfb(benchmark::State& state)
{
    VirtualScreen screen;
    if (!screen.up()) {
        state.SkipWithError("not here: no X server (Xvfb) to draw on");
        return;
    }
    fullInstall();
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("DISPLAY", screen.display().c_str(), 1);
    launchPair(state);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}
BENCHMARK(BM_ColdStartToLauncherXvfb)->Unit(benchmark::kMillisecond)->Iterations(21)->UseRealTime();

} // namespace
