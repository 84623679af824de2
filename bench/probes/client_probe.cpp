// The memory probe's client: the client's start-up exactly as its entry
// point runs it (the launcher shown on the data folder the key store names),
// then what the owner does from the launcher, with the kit's own input:
//   hlx_client_probe main LEAGUE_FOLDER
//     once the launcher is ready, its "open the main window" button: the main
//     window opens on the selected league and imports the result packet
//     waiting in LEAGUE_FOLDER; once the packet is in and the window has
//     been idle for two seconds, prints "rss KIB" and "peak KIB" (its resident memory then and
//     its peak), one a line, and ends;
//   hlx_client_probe designer
//     once the launcher has been ready for two seconds, prints "launcher KIB"
//     and presses its league designer button; once the designer has matched
//     its team seasons (two seconds after), prints "opened KIB" and "peak
//     KIB"; closes the designer with its close button and, two seconds after,
//     prints "closed KIB", and ends.
// Exit 1 when a step did not come within two minutes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <QApplication>
#include <QTimer>

#include "app/startup.h"
#include "app/startup_links.h"
#include "app/window_dispatch.h"
#include "engines/customleague/historicalmatch.h"
#include "frame/dispatch.h"
#include "frame/startup.h"
#include "kit/application.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "kit/threads.h"
#include "server/chat.h"
#include "server/resultgetter.h"
#include "server/serverlink.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/portal/launcher_window_controls.h"

namespace {

namespace fs = std::filesystem;

// A figure of /proc/self/status, in KiB (VmRSS, VmHWM).
long statusKib(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::atol(line.c_str() + n + 1);
    return -1;
}

void say(const char* name, long kib)
{
    std::printf("%s %ld\n", name, kib);
    std::fflush(stdout);
}

// The steps, each waited for on a 25 ms timer: a step is done once its test
// has held for two seconds (the work it waits for over, what runs right after
// it included).
struct Step {
    std::function<bool()> ready;
    std::function<void()> then;
};
std::vector<Step> gSteps;
size_t gStep = 0;
int gHeld = 0;
std::string gMode, gLeague;

bool packetWaits()
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(gLeague, ec))
        if (e.path().extension() == ".zip")
            return true;
    return false;
}

void check()
{
    if (gStep >= gSteps.size())
        std::_Exit(0);
    if (!gSteps[gStep].ready()) {
        gHeld = 0;
    } else if (++gHeld >= 80) {
        gHeld = 0;
        gSteps[gStep++].then();
    }
    QTimer::singleShot(25, [] { check(); });
}

bool launcherReady()
{
    return kit::formVisible("FORM1") && gChatReady.load() == -1 && kit::test::pendingCalls() == 0;
}

int launcherControl(LauncherWindowControl c) { return static_cast<int>(c); }

void start(int value)
{
    EZ_Main(value);
    if (gMode == "main") {
        gSteps.push_back({launcherReady, [] {
                              if (!kit::test::click("FORM1", launcherControl(LauncherWindowControl::OpenMainWindow)))
                                  std::_Exit(1);
                          }});
        gSteps.push_back({[] {
                              return kit::formVisible("FORM2") && !packetWaits() && !gGetResultsThread.isActive() &&
                                     kit::test::pendingCalls() == 0 && kit::answersAwaited() == 0;
                          },
                          [] {
                              say("rss", statusKib("VmRSS"));
                              say("peak", statusKib("VmHWM"));
                          }});
    } else {
        gSteps.push_back({launcherReady, [] {
                              say("launcher", statusKib("VmRSS"));
                              if (!kit::test::click("FORM1", launcherControl(LauncherWindowControl::Designer)))
                                  std::_Exit(1);
                          }});
        gSteps.push_back({[] {
                              return kit::formVisible("FORM30") && gDesignerLoading == 0 && gHistoricalMatchReady == 1 &&
                                     kit::test::pendingCalls() == 0 && kit::answersAwaited() == 0;
                          },
                          [] {
                              say("opened", statusKib("VmRSS"));
                              say("peak", statusKib("VmHWM"));
                              if (!kit::test::click("FORM30", static_cast<int>(LeagueDesignerControl::Close)))
                                  std::_Exit(1);
                          }});
        gSteps.push_back({[] { return !kit::formExists("FORM30") && kit::test::pendingCalls() == 0; },
                          [] { say("closed", statusKib("VmRSS")); }});
    }
    QTimer::singleShot(25, [] { check(); });
    QTimer::singleShot(120000, [] {
        std::fprintf(stderr, "hlx_client_probe: step %zu did not come within two minutes\n", gStep + 1);
        std::_Exit(1);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2)
        gMode = argv[1];
    if (!((gMode == "main" && argc == 3) || (gMode == "designer" && argc == 2))) {
        std::fprintf(stderr, "usage: hlx_client_probe main LEAGUE_FOLDER | designer\n");
        return 2;
    }
    if (gMode == "main")
        gLeague = argv[2];
    if (const char* boxes = std::getenv("HLX_BOXES_TO_STDERR"); boxes && std::strcmp(boxes, "1") == 0)
        kit::test::setScriptedBoxes(true);
    startServerKit();
    installStartupLinks();
    kit::Callbacks callbacks;
    callbacks.start = start;
    callbacks.design = EZ_DesignWindow;
    callbacks.events = EZ_Events;
    int one = 1;
    char name[] = "hlx";
    char* qtArgv[] = {name, nullptr};
    const int rc = kit::runApplication(one, qtArgv, callbacks);
    stopServerKit();
    return rc;
}
