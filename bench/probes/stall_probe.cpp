// The GUI-stall probe: the program's own paths run on the demo league (made
// by scripts/demo --prepare) with a 1 ms timer on the GUI thread, reporting
// for each path how long the window took to open and the longest gap between
// two ticks of the timer (how long at most the GUI thread stayed away from
// its event loop). The paths: every window opened over the loaded league,
// each tab of the manager controls, a chat poll and a trade scan while the
// league server is slowed, and last the main window opening without a result
// packet and with one waiting in the league folder.
//   hlx_stall_probe RUN_FOLDER [WINDOW]   (the project's run/ folder; with a
//   window's name, only that window (and its tabs) is opened, to look into it;
//   with FORM2, the main window's name, only its two openings are measured)
//   hlx_stall_probe RUN_FOLDER --cold WINDOW: the window's first opening in
//   this process (a fresh one), over the main window as the owner opens it
//   (the main window opened first, its league loaded); with FORM2, the main
//   window's own first opening, nothing opened before it. Open target 50 ms.
//   hlx_stall_probe RUN_FOLDER --list: the names of the windows the probe
//   opens, one a line (for a run of --cold over each).
// One line per path on standard output, tab-separated: name, open ms (or -),
// open target ms (or -), stall ms, stall target ms, and the most processor
// time the GUI thread spent between two ticks of the timer (ms; on a loaded
// machine the stall in wall time also holds the time the thread waited for a
// processor, this one does not). Before the paths and after them, a line
// "load: " and the machine's load averages (/proc/loadavg), so that the
// figures are read beside how busy the machine was. When the demo league or
// its server is not there, one line "not measured: <why>" and exit 1 (a
// probe that measures nothing fails: bench/run makes the demo league first).
//
// The probe works on a copy of the demo's data folder and key store (the
// packet import writes into the league folder) and leaves nothing behind.
//
// Under callgrind started with --instr-atstart=no, only the paths are
// counted, and a window's opening is dumped apart ("opened": up to its first
// paint), so that an opening's instructions are read apart from the load:
//   valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes
//       hlx_stall_probe RUN_FOLDER --cold WINDOW   (the GUI thread: *.1-01)
#include <signal.h>
#include <spawn.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

// (without valgrind's headers the requests to callgrind are left out)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(what)
#define RUNNING_ON_VALGRIND 0
#endif

#include "app/window_dispatch.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/forms.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "server/chat.h"
#include "server/leagueloader.h"
#include "server/resultgetter.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "demo_league.h"
#include "session.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The targets: a window or tab open within 100 ms, the GUI thread never away
// from its event loop for 50 ms.
constexpr double kOpenTargetMs = 100;
constexpr double kStallTargetMs = 50;
// A window's first opening in a process (cold: its code's and data's pages
// touched for the first time), as the owner meets it: within 50 ms.
constexpr double kColdOpenTargetMs = 50;
double gOpenTargetMs = kOpenTargetMs;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The processor time of the calling thread, in ms.
double threadCpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The machine's load averages over 1, 5 and 15 minutes, as the system gives them.
std::string loadAverages()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return in ? one + " " + five + " " + fifteen : std::string("unknown");
}

void reportLoad()
{
    std::printf("load: %s\n", loadAverages().c_str());
    std::fflush(stdout);
}

// The longest gap between two ticks of a 1 ms timer on the GUI thread since
// the last reset, and the first paint of a window once it is there.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
        qApp->installEventFilter(this);
    }
    ~StallMeter() override { qApp->removeEventFilter(this); }

    // Starts a path: the gap and the paint are measured from now; the window
    // counts as open at the first paint once `opened` holds.
    void reset(std::function<bool()> opened)
    {
        last_ = Clock::now();
        start_ = last_;
        lastCpu_ = threadCpuMs();
        worst_ = 0;
        worstCpu_ = 0;
        openMs_ = -1;
        opened_ = std::move(opened);
    }
    void tick()
    {
        const auto now = Clock::now();
        worst_ = std::max(worst_, std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
        const double cpu = threadCpuMs();
        worstCpu_ = std::max(worstCpu_, cpu - lastCpu_);
        lastCpu_ = cpu;
    }
    // The gap up to now counts too (a path that ends inside a long step).
    double worst()
    {
        tick();
        return worst_;
    }
    // The most processor time the GUI thread spent between two ticks.
    double worstCpu() const { return worstCpu_; }
    double openMs() const { return openMs_; }
    // Between two turns of the event loop (its paints done): a window that
    // painted while the kit still had calls queued is open once they ran.
    void turned()
    {
        if (openMs_ < 0 && opened_ && opened_()) {
            openMs_ = msSince(start_);
            CALLGRIND_DUMP_STATS_AT("opened");
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && openMs_ < 0 && opened_ && watched->isWidgetType() && opened_()) {
            openMs_ = msSince(start_);
            CALLGRIND_DUMP_STATS_AT("opened");
        }
        return false;
    }

private:
    QTimer timer_;
    Clock::time_point last_, start_;
    double worst_ = 0;
    double lastCpu_ = 0, worstCpu_ = 0;
    double openMs_ = -1;
    std::function<bool()> opened_;
};

StallMeter* gMeter = nullptr;

// Runs the event loop (never sleeping outside it) until `done` holds and the
// kit has nothing queued and no answer awaited for `quietMs`, at most `limitMs`.
bool pumpUntil(const std::function<bool()>& done, int limitMs, int quietMs = 150)
{
    const auto end = Clock::now() + std::chrono::milliseconds(limitMs);
    auto quietSince = Clock::now();
    bool quiet = false;
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (gMeter)
            gMeter->turned();
        const bool now = done() && kit::test::pendingCalls() == 0 && kit::answersAwaited() == 0;
        if (now && !quiet)
            quietSince = Clock::now();
        quiet = now;
        if (quiet && msSince(quietSince) >= quietMs)
            return true;
    }
    return false;
}

void pumpFor(int ms)
{
    pumpUntil([] { return false; }, ms);
}

struct Row {
    std::string name;
    double openMs = -1;     // -1: not a window's opening
    double stallMs = 0;
    double stallCpuMs = 0;
    bool opened = true;
};
void report(const Row& r, bool openTarget)
{
    std::printf("%s\t", r.name.c_str());
    if (r.openMs >= 0 || openTarget)
        std::printf("%.1f\t%.0f\t", r.opened ? r.openMs : -1.0, gOpenTargetMs);
    else
        std::printf("-\t-\t");
    std::printf("%.1f\t%.0f\t%.1f\n", r.stallMs, kStallTargetMs, r.stallCpuMs);
    std::fflush(stdout);
}

// One path: `start` runs from the event loop (as an owner's click does); the
// window `form` (or none) counts as open at its first paint once it is
// visible and the kit has nothing queued; the stall is measured until the
// path is done and quiet, at most `limitMs`.
Row measure(const std::string& name, const std::string& form, const std::function<void()>& start,
            const std::function<bool()>& done, int limitMs = 15000)
{
    // (under valgrind, some fifty times slower, and on a busy machine, a
    // first opening takes longer than the limit the wall clock is given)
    if (RUNNING_ON_VALGRIND)
        limitMs *= 20;
    Row row;
    row.name = name;
    gMeter->reset(form.empty() ? std::function<bool()>()
                               : [form] { return kit::formVisible(form) && kit::test::pendingCalls() == 0; });
    CALLGRIND_START_INSTRUMENTATION;
    QTimer::singleShot(0, start);
    const bool finished = pumpUntil(done, limitMs);
    CALLGRIND_STOP_INSTRUMENTATION;
    row.stallMs = gMeter->worst();
    row.stallCpuMs = gMeter->worstCpu();
    if (!form.empty()) {
        row.openMs = gMeter->openMs();
        row.opened = row.openMs >= 0 && kit::formExists(form);
    }
    if (!finished)
        std::fprintf(stderr, "hlx_stall_probe: %s did not settle within %d ms (%ld kit calls queued, %d answers awaited)\n",
                     name.c_str(), limitMs, kit::test::pendingCalls(), kit::answersAwaited());
    report(row, !form.empty());
    return row;
}

// The league server slowed: the probe's own program started again as
// "--slow-server PID" stops the server's process (SIGSTOP, as the
// stalled-server tests do) for 150 ms of every 200 ms until it is told to end
// (SIGTERM), or its parent is gone, or a minute has passed; it always leaves
// the server running. (A process spawned, not forked: a fork would make the
// probe's own pages copy-on-write while it measures.)
int slowServer(pid_t server)
{
    const pid_t parent = ::getppid();
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, nullptr);
    const timespec stopped{0, 150'000'000};
    const timespec running{0, 50'000'000};
    for (int i = 0; i < 300 && ::getppid() == parent; ++i) {
        ::kill(server, SIGSTOP);
        const bool told = ::sigtimedwait(&term, nullptr, &stopped) == SIGTERM;
        ::kill(server, SIGCONT);
        if (told || ::sigtimedwait(&term, nullptr, &running) == SIGTERM)
            break;
    }
    ::kill(server, SIGCONT);
    return 0;
}

class SlowServer {
public:
    explicit SlowServer(pid_t server)
    {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        const std::string pid = std::to_string(server);
        char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--slow-server"),
                        const_cast<char*>(pid.c_str()), nullptr};
        if (::posix_spawn(&pid_, self.c_str(), nullptr, nullptr, argv, environ) != 0)
            pid_ = -1;
    }
    ~SlowServer()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

private:
    pid_t pid_ = -1;
};

int notMeasured(const std::string& why)
{
    std::printf("not measured: %s\n", why.c_str());
    return 1;
}

// The tabs of a window's first tab strip, each chosen in turn as the owner
// chooses it.
void measureTabs(const std::string& form)
{
    const std::vector<int> strips = kit::test::controlsOfKind(form, kit::ControlKind::TabStrip);
    if (strips.empty())
        return;
    const int strip = strips.front();
    const int count = kit::itemCount(form, strip);
    // from the last to the first, so that the opening tab is chosen anew too
    for (int tab = count - 1; tab >= 0 && kit::formExists(form); --tab) {
        if (kit::selectedIndex(form, strip) == tab) {
            // already shown: another tab first, so that this one is really chosen
            kit::test::chooseItem(form, strip, tab == 0 ? 1 : 0);
            pumpUntil([] { return true; }, 10000);
        }
        const std::string name = form + " tab " + std::to_string(tab + 1) + " (" + kit::itemText(form, strip, tab) + ")";
        measure(name, form, [form, strip, tab] { kit::test::chooseItem(form, strip, tab); }, [] { return true; });
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--slow-server")
        return slowServer(static_cast<pid_t>(std::atol(argv[2])));
    const bool cold = argc == 4 && std::string(argv[2]) == "--cold";
    const bool list = argc == 3 && std::string(argv[2]) == "--list";
    if ((argc != 2 && argc != 3 && !cold) || (argc == 3 && std::string(argv[2]).rfind("--", 0) == 0 && !list)) {
        std::fprintf(stderr, "usage: hlx_stall_probe RUN_FOLDER [WINDOW | --cold WINDOW | --list]\n");
        return 2;
    }
    const fs::path run = fs::absolute(argv[1]);
    const fs::path demo = run / "demo";
    std::error_code ec;
    std::string alias;
    long serverPid = 0;
    if (const std::string why = probe::demoLeagueMissing(run, alias, serverPid); !why.empty())
        return notMeasured(why);
    // the newest result set of the demo (the one the server offers), so that
    // the import at the opening brings a set the league has not loaded
    fs::path packet;
    for (const auto& e : fs::directory_iterator(demo / "packets", ec))
        if (e.path().extension() == ".zip" && (packet.empty() || e.path() > packet))
            packet = e.path();

    probe::DemoCopy copy;
    if (const std::string why = copy.make(run, "hlx-stall"); !why.empty()) {
        std::fprintf(stderr, "hlx_stall_probe: %s\n", why.c_str());
        return 1;
    }
    ::setenv("HLX_REGISTRY_DIR", (copy.dir / "registry").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (const char* given = std::getenv("XDG_RUNTIME_DIR"); !given || !*given) {
        // the toolkit's runtime files go with the copy, not into a folder of
        // its own that would outlive the run
        const fs::path runtime = copy.dir / "runtime";
        if (fs::create_directory(runtime, ec))
            fs::permissions(runtime, fs::perms::owner_all, ec);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    regWriteString(HKEY_CURRENT_USER, "SOFTWARE\\Halcyra Sim Dozidevo\\nb_data_loc", "",
                   (copy.dir / "data").string() + "/");

    std::string why;
    if (!openKeyStoreSession(&why) || !connectSession(&why) || !selectLeague(alias, &why)) {
        std::fprintf(stderr, "hlx_stall_probe: %s\n", why.c_str());
        closeSession();
        return 1;
    }
    // the windows the probe opens (the launcher's, the main window's and
    // the pseudo-windows aside)
    const auto probed = [](const std::string& name) {
        const WindowRoute* route = findWindowRoute(name);
        return route && route->display && !isPseudoWindow(name) && name != "FORM1" && name != "FORM2";
    };
    if (list) {
        // (the simulation host panel is the dashboard's Universe page: over
        // the main window it opens in the dashboard's pager, shown when the
        // owner chooses that page, not as a window of its own)
        for (const std::string& name : windowRouteNames())
            if (probed(name) && name != "FORM40")
                std::printf("%s\n", name.c_str());
        closeSession();
        return 0;
    }
    StallMeter meter;
    gMeter = &meter;
    pumpFor(200);
    reportLoad();
    int failed = 0;

    if (cold) {
        // one window's first opening in this process, as the owner meets it
        const std::string name = argv[3];
        const auto loaderDone = [] { return !gGetResultsThread.isActive(); };
        gOpenTargetMs = kColdOpenTargetMs;
        if (name == "FORM2") {
            const Row row = measure("main window, first opening in a process", "FORM2", [] { openWindow("FORM2"); },
                                    loaderDone, 30000);
            failed += !row.opened;
        } else if (probed(name)) {
            openWindow("FORM2");
            if (!pumpUntil([loaderDone] { return loaderDone() && kit::formVisible("FORM2"); }, 30000)) {
                std::fprintf(stderr, "hlx_stall_probe: the main window did not open\n");
                closeSession();
                return 1;
            }
            if (name == "FORM1M" || prepareWindow(name, alias, [] { pumpUntil([] { return true; }, 2500); })) {
                const auto open = [name, alias] {
                    if (name == "FORM1M")
                        prepareWindow(name, alias, [] {});
                    openWindow(name);
                };
                const Row row = measure(name + ", first opening over the main window", name, open, [] { return true; });
                if (!row.opened)
                    std::fprintf(stderr, "hlx_stall_probe: window %s did not open\n", name.c_str());
                failed += !row.opened;
            }
        } else {
            std::fprintf(stderr, "hlx_stall_probe: no window %s to probe\n", name.c_str());
            ++failed;
        }
        kit::test::closeAllForms();
        pumpUntil(loaderDone, 10000);
        gMeter = nullptr;
        reportLoad();
        closeSession();
        return failed ? 1 : 0;
    }

    // every window over the loaded league (as the launcher leaves it)
    const int loaded = loadTeam();
    pumpUntil([] { return true; }, 20000);
    if (loaded != 0 && loaded != 1) {
        std::fprintf(stderr, "hlx_stall_probe: the league %s did not load (result %d)\n", alias.c_str(), loaded);
        closeSession();
        return 1;
    }
    const bool mainOnly = argc == 3 && std::string(argv[2]) == "FORM2";
    std::vector<std::string> names = windowRouteNames();
    for (const std::string& name : names) {
        if (!probed(name) || (argc == 3 && name != argv[2]))
            continue;
        if (name != "FORM1M" && !prepareWindow(name, alias, [] { pumpUntil([] { return true; }, 2500); }))
            continue; // nothing for it to show (the viewer without an attachment)
        // the private message window is opened by its preparation
        const auto open = [name, alias] {
            if (name == "FORM1M")
                prepareWindow(name, alias, [] {});
            openWindow(name);
        };
        const Row row = measure(name, name, open, [] { return true; });
        if (!row.opened) {
            std::fprintf(stderr, "hlx_stall_probe: window %s did not open\n", name.c_str());
            ++failed;
        }
        if (name == "FORM4" && kit::formExists(name))
            measureTabs(name);
        kit::test::closeAllForms();
        pumpUntil([] { return true; }, 10000);
    }

    if (argc == 3 && !mainOnly) {
        reportLoad();
        closeSession();
        return failed ? 1 : 0;
    }
    // the chat window's poll and a trade scan while the league server is
    // slowed (not with FORM2 named: the server is left alone then)
    if (!mainOnly) {
        openWindow("FORM19");
        pumpUntil([] { return gChatBusy.load() == 0; }, 20000);
        {
            SlowServer slow(static_cast<pid_t>(serverPid));
            bool began = false;
            measure("chat poll, server slowed", "",
                    [&began] {
                        chatThreadWake();
                        began = true;
                    },
                    [&began] { return began && gChatBusy.load() == 0; }, 30000);
        }
        kit::test::closeAllForms();
        pumpUntil([] { return true; }, 10000);
        {
            SlowServer slow(static_cast<pid_t>(serverPid));
            measure("trade scan, server slowed", "", [] { startTradeScanThread(); },
                    [] { return !gTradeScanThread.isActive(); }, 30000);
        }
    }

    // the main window opening, without a packet and then with one waiting
    // (its league loaded by the window itself, as after the launcher)
    // (each opening loads the league on the result getter's worker: a path
    // is done once that pass has ended)
    const auto openMain = [] { openWindow("FORM2"); };
    const auto loaderDone = [] { return !gGetResultsThread.isActive(); };
    const Row plain = measure("main window, no packet", "FORM2", openMain, loaderDone, 30000);
    kit::test::closeAllForms();
    pumpUntil(loaderDone, 10000);
    if (!packet.empty() && selectLeague(alias, &why)) {
        fs::copy_file(packet, copy.dir / "data" / "Leagues" / alias / packet.filename(), ec);
        // the import is in once the loaded set is another one
        const std::string before = gLeague.gPacketId;
        const Row waiting = measure("main window, packet waiting", "FORM2", openMain,
                                    [&before, loaderDone] { return loaderDone() && gLeague.gPacketId != before; },
                                    60000);
        if (gLeague.gPacketId == before) {
            std::fprintf(stderr, "hlx_stall_probe: the waiting packet was not imported (loaded set %s)\n",
                         before.c_str());
            ++failed;
        }
        failed += !waiting.opened;
        kit::test::closeAllForms();
        pumpUntil(loaderDone, 10000);
    }
    failed += !plain.opened;
    gMeter = nullptr;
    reportLoad();
    closeSession();
    return failed ? 1 : 0;
}
