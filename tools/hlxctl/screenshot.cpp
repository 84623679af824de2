// hlxctl screenshot FORM OUT.png [--league ALIAS]
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/application.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "server/leagueloader.h"
#include "session.h"
#include "windows/portal/startup_links.h"
#include "verbs.h"

namespace {

// Lets the window finish what it posts to itself and what its threads send:
// the kit is pumped until it has been idle for a while, at most `limitMs`.
void settle(int limitMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    int quiet = 0;
    while (std::chrono::steady_clock::now() < end && quiet < 10) {
        kit::test::waitIdle();
        quiet = kit::test::pendingCalls() == 0 ? quiet + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kit::test::waitIdle();
}

} // namespace

int screenshotVerb(int argc, char** argv)
{
    std::string form, out, league;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--league" && i + 1 < argc)
            league = argv[++i];
        else if (!a.empty() && a[0] != '-' && form.empty())
            form = a;
        else if (!a.empty() && a[0] != '-' && out.empty())
            out = a;
        else {
            out.clear();
            break;
        }
    }
    if (form.empty() || out.empty()) {
        std::fprintf(stderr, "usage: hlxctl screenshot FORM OUT.png [--league ALIAS]\n");
        return 2;
    }

    ensureHeadlessKit();
    // with a key store that names a data folder, the windows open as the
    // program opens them: its folders, tables and (for --league) its league
    std::string why;
    const bool session = openKeyStoreSession(&why);
    if (!session)
        installStartupLinks(); // the windows are known all the same
    if (!league.empty()) {
        if (!session || !connectSession(&why) || !selectLeague(league, &why)) {
            std::fprintf(stderr, "hlxctl: %s\n", why.c_str());
            closeSession();
            return 1;
        }
        // the launcher and the main window load the league themselves
        if (form != "FORM1" && form != "FORM2") {
            const int loaded = loadTeam();
            kit::test::waitIdle();
            if (loaded != 0 && loaded != 1) {
                std::fprintf(stderr, "hlxctl: the league %s did not load (result %d)\n", league.c_str(), loaded);
                closeSession();
                return 1;
            }
        }
    }

    if (form == "KITSAMPLER") {
        registerKitSampler();
        if (nb_prog_loc.empty())
            nb_prog_loc = std::string(HLX_ASSETS_DIR) + "/";
    }
    if (nb_prog_loc.empty())
        nb_prog_loc = std::string(HLX_ASSETS_DIR) + "/";
    const WindowRoute* route = findWindowRoute(form);
    if (!route || !route->display) {
        std::fprintf(stderr, "hlxctl: no window named \"%s\" can be opened\n", form.c_str());
        closeSession();
        return 1;
    }
    route->display("");
    settle(league.empty() ? 500 : 8000);
    if (!kit::formExists(form)) {
        std::fprintf(stderr, "hlxctl: window \"%s\" did not open\n", form.c_str());
        closeSession();
        return 1;
    }
    bool saved = kit::test::renderPng(form, out);
    kit::test::closeAllForms();
    kit::test::waitIdle();
    closeSession();
    if (!saved) {
        std::fprintf(stderr, "hlxctl: cannot write \"%s\"\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
