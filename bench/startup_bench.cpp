// Launch to the launcher drawn: the client's start-up as a process of its own
// over a full-size generated data folder, from its launch until the launcher
// has first been painted, beside its floor, a process that shows a bare window
// of the launcher's size, measured the same way. Each probe reports its first
// paint on a pipe and ends at once.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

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

// Starts the probe and waits (at most a minute) for its report of the first
// paint, "W H". False when it ended or fell silent without one.
bool launchUntilPainted(const std::string& exe, const std::vector<std::string>& args, int& width, int& height)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool spawned = ::posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    std::string line;
    if (spawned) {
        char c = 0;
        pollfd p{fds[0], POLLIN, 0};
        while (line.find('\n') == std::string::npos && ::poll(&p, 1, 60'000) == 1 && ::read(fds[0], &c, 1) == 1)
            line += c;
    }
    ::close(fds[0]);
    if (spawned) {
        ::kill(pid, SIGKILL); // it ends by itself once it has reported; never left behind
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    return std::sscanf(line.c_str(), "%d %d", &width, &height) == 2;
}

void BM_ColdStartToLauncher(benchmark::State& state)
{
    static FullInstall install;
    install.enter();
    bench::Pair pair(2.0);
    int width = 0, height = 0;
    // once beforehand, for the launcher's size and a warm file cache on both sides
    if (!launchUntilPainted(kLauncherProbe, {}, width, height)) {
        state.SkipWithError("the launcher was not drawn");
        return;
    }
    const std::vector<std::string> size{std::to_string(width), std::to_string(height)};
    int w = 0, h = 0;
    launchUntilPainted(kBareWindow, size, w, h);
    bool drawn = true;
    for (auto _ : state) {
        pair.both([&] { drawn = launchUntilPainted(kLauncherProbe, {}, w, h) && drawn; },
                  [&] { drawn = launchUntilPainted(kBareWindow, size, w, h) && drawn; });
    }
    if (!drawn)
        state.SkipWithError("a probe did not report its first paint");
    pair.report(state);
}
BENCHMARK(BM_ColdStartToLauncher)->Unit(benchmark::kMillisecond)->Iterations(11)->UseRealTime();

} // namespace
