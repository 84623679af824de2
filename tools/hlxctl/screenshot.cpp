// hlxctl screenshot FORM OUT.png [--league ALIAS]
// hlxctl screenshot FORM OUT.png [--league ALIAS] --tab N: with tab N of the
//   window's tab strip chosen first, as the owner chooses it (N counts from 1,
//   as the tabs are numbered to the owner; the strip is the form's first, by
//   control number); exit 1 when the window has no tab strip or no tab N
// hlxctl screenshot --all DIR [--league ALIAS]
// hlxctl screenshot --check FORM|--all [--league ALIAS]: the layout check's
//   list (texts that do not fit, cells and drawn texts cut short, list columns
//   cut by the list's edge, a short list's titled columns past its width,
//   texts under another control, blank TOTAL counts, texts of too little
//   contrast, controls past the edge, blank pictures, areas left unpainted,
//   windows that do not open) of the window, on each of its tabs and pages (and the player
//   reports with each team chosen), and the forms shown in and over it, one
//   line each; exit 3 when the list is not empty
// hlxctl screenshot --all ... --shard K/N: the K-th (from 1) of N shards of
//   the windows, every N-th window of the list, for runs side by side
// hlxctl screenshot FORM OUT.png --click CONTROL: the window after a click
//   on one of its controls (a page button); --choose CONTROL:ITEM chooses an
//   item (a tab) instead; with --tab N the click comes after the tab is chosen;
//   --click and --choose may be given more than once and act in the order given.
//   CONTROL is the control's number in its window (the window's *_controls.h
//   lists them; --check names them), ITEM counts from 0. A control the window
//   does not have, or one that cannot be clicked or has no such item, ends the
//   run with exit 1 and no picture: a picture of the window as it opened would
//   pass for the one asked for
// hlxctl screenshot FORM OUT.png --scroll-right: every list view the window
//   shows scrolled to its right end first (after --tab, --click or --choose),
//   so that the last columns of a list wider than its control are pictured
// hlxctl screenshot --screen OUT.png [--league ALIAS]: the whole screen once
//   the main window has opened on the league (its dashboard inside it)
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <QImage>
#include <QPainter>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/application.h"
#include "kit/units.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/mdi.h"
#include "kit/msgbox.h"
#include "kit/testdriver.h"
#include "platform/nearprogram.h"
#include "platform/strings.h"
#include "server/join.h"
#include "server/leagueloader.h"
#include "server/serverjob.h"
#include "server/sqlstatements.h"
#include "session.h"
#include "app/startup_links.h"
#include "verbs.h"
#include "windows/community/chat_support.h"
#include "windows/community/chat_support_controls.h"
#include "windows/community/private_message.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/replay/replay_viewer_controls.h"
#include "windows/reports/player_reports_page_controls.h"
#include "windows/reports/statistical_reports_controls.h"

namespace {

// Lets the window finish what it posts to itself and what its threads send:
// the kit is pumped until it has been idle for a while, at most `limitMs`.
// Windows that animate (the dashboard's score slides) get a couple of seconds
// of their timers; a window none of whose timers ticks within that time is
// taken as soon as it is idle.
void settle(int limitMs)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::milliseconds(limitMs);
    const auto least = start + std::chrono::milliseconds(std::min(limitMs, 2500));
    const auto tickComing = [&] {
        const long next = kit::test::msToNextTimerTick();
        return next >= 0 && Clock::now() + std::chrono::milliseconds(next) < least;
    };
    // idle: nothing queued for the GUI thread and no server job out
    int quiet = 0;
    while (Clock::now() < end && (quiet < 10 || (Clock::now() < least && tickComing()))) {
        kit::test::waitIdle();
        quiet = kit::test::pendingCalls() == 0 && serverJobsRunning() == 0 ? quiet + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kit::test::waitIdle();
}

// Forms owned by the window and shown over it are their own windows: they are
// drawn into the picture where they stand. Pages of the window's pagers are
// already in it.
bool overlayChildForms(const std::string& form, const std::string& out)
{
    QImage shot(QString::fromLocal8Bit(out.c_str()));
    if (shot.isNull())
        return false;
    const kit::Place me = kit::formPlaceOf(form);
    bool drawn = false;
    QPainter painter(&shot);
    for (const std::string& child : kit::formNames()) {
        if (kit::formParent(child) != form || !kit::formVisible(child) || kit::formIsPage(child) ||
            kit::formIsMdiChild(child))
            continue;
        const std::filesystem::path childShot = std::filesystem::path(out).replace_extension(".child.png");
        if (!kit::test::renderPng(child, childShot.string()))
            continue;
        const kit::Place at = kit::formPlaceOf(child);
        painter.drawImage(kit::columnsToPixels(at.column - me.column), kit::rowsToPixels(at.row - me.row),
                          QImage(QString::fromStdString(childShot.string())));
        std::error_code ec;
        std::filesystem::remove(childShot, ec);
        drawn = true;
    }
    painter.end();
    return !drawn || shot.save(QString::fromLocal8Bit(out.c_str()), "PNG");
}

// With --frame the picture shows the window's caption bar (icon and caption) as the desktop frames it.
bool gFramed = false;

// Puts the caption bar over the saved picture of the window.
bool addFrame(const std::string& form, const std::string& out)
{
    if (!gFramed)
        return true;
    const std::filesystem::path bar = std::filesystem::path(out).replace_extension(".frame.png");
    if (!kit::test::renderFramedPng(form, bar.string()))
        return false;
    QImage framed(QString::fromStdString(bar.string()));
    const QImage client(QString::fromLocal8Bit(out.c_str()));
    std::error_code ec;
    std::filesystem::remove(bar, ec);
    if (framed.isNull() || client.isNull())
        return false;
    // the window's own picture (with the forms shown over it) under the caption bar
    QPainter p(&framed);
    p.drawImage(0, framed.height() - client.height(), client);
    p.end();
    return framed.save(QString::fromLocal8Bit(out.c_str()), "PNG");
}

// The layout check of the window and of the forms shown in and over it.
int printLayoutProblems(const std::string& form)
{
    int found = 0;
    std::vector<std::string> forms{form};
    for (const std::string& child : kit::formNames())
        if (kit::formParent(child) == form && kit::formVisible(child))
            forms.push_back(child);
    for (const std::string& f : forms)
        for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(f)) {
            std::printf("%s\n", kit::test::layoutProblemLine(f, p).c_str());
            ++found;
        }
    std::fflush(stdout);
    return found;
}

// The clicks and choices asked for, in the order given: a control and the
// item chosen in it (-1: the control is clicked).
std::vector<std::pair<int, int>> gActions;

// The league the windows are shown on ("" for none).
std::string gShownLeague;

// With --tab N, the tab (from 1) chosen before the picture is taken; 0 for none.
int gShownTab = 0;

// With --scroll-right, the shown list views are scrolled to their right ends.
bool gScrollRight = false;

// Scrolls every list view the window shows to its right end (a list whose
// columns fit stays as it is) and lets the window repaint; prints for each
// list it scrolled where its scroll bar stands then and where its rows stand
// in the picture: "FORM31 150 scrolled right to 536 of 536, rows at 158,156 1106x572".
void scrollShownListsRight(const std::string& form, int settleMs)
{
    if (!gScrollRight || !kit::formExists(form))
        return;
    std::vector<int> scrolled;
    for (int list : kit::test::controlsOfKind(form, kit::ControlKind::ListView))
        if (kit::isVisible(form, list) && kit::test::scrollListToRightEnd(form, list))
            scrolled.push_back(list);
    settle(std::min(settleMs, 1000));
    for (int list : scrolled) {
        int value = 0, maximum = 0, rows[4] = {};
        if (kit::formExists(form) && kit::test::listSideways(form, list, value, maximum, rows))
            std::printf("%s %d scrolled right to %d of %d, rows at %d,%d %dx%d\n", form.c_str(), list, value, maximum,
                        rows[0], rows[1], rows[2], rows[3]);
    }
    std::fflush(stdout);
}

// Chooses tab `tab` (from 1) of the form's tab strip as the owner would and
// lets the window show it; false (with the reason said) when it cannot.
bool chooseShownTab(const std::string& form, int tab, int settleMs)
{
    const std::vector<int> strips = kit::test::controlsOfKind(form, kit::ControlKind::TabStrip);
    if (strips.empty()) {
        std::fprintf(stderr, "hlxctl: window \"%s\" has no tab strip\n", form.c_str());
        return false;
    }
    const int strip = strips.front();
    const int count = kit::itemCount(form, strip);
    if (tab > count) {
        std::fprintf(stderr, "hlxctl: window \"%s\" has %d tabs, no tab %d\n", form.c_str(), count, tab);
        return false;
    }
    // already on it: choosing it again is what the owner's click does (nothing)
    if (kit::selectedIndex(form, strip) != tab - 1 && !kit::test::chooseItem(form, strip, tab - 1)) {
        std::fprintf(stderr, "hlxctl: tab %d of window \"%s\" cannot be chosen\n", tab, form.c_str());
        return false;
    }
    settle(settleMs);
    return kit::formExists(form);
}

// The windows whose pages are not a tab strip's: the page buttons clicked
// in turn (item -1), or the items of the list that chooses the page; and the
// choosers whose every choice shows other texts in the window's captions
// (the player reports' team selector: each team's park), chosen in turn.
struct PageChoice {
    const char* form;
    int control;
    int items; // the list's items chosen one by one; 0: a button clicked; kEveryItem: all it lists
};
constexpr int kEveryItem = -1;
const PageChoice kPageChoices[] = {
    {kDashboard.formName(), kDashboard.id(DashboardControl::PageCalendar), 0},
    {kDashboard.formName(), kDashboard.id(DashboardControl::PageDesk), 0},
    {kDashboard.formName(), kDashboard.id(DashboardControl::PageCharter), 0},
    {kDashboard.formName(), kDashboard.id(DashboardControl::PageAlmanac), 0},
    {kDashboard.formName(), kDashboard.id(DashboardControl::PageUniverse), 0},
    {kStatisticalReports.formName(), kStatisticalReports.id(StatisticalReportsControl::Category), kReportPages},
    {kReplayViewer.formName(), kReplayViewer.id(ReplayViewerControl::BoxScore), 0},
    {kReplayViewer.formName(), kReplayViewer.id(ReplayViewerControl::Game), 0},
    {kPlayerReports.formName(), kPlayerReports.id(PlayerReportsControl::Team), kEveryItem},
};

// Shows each page of the window as the owner chooses it and prints its
// layout check; the number of findings (a page that cannot be shown is one).
int checkPages(const std::string& form, int settleMs)
{
    int found = 0;
    for (const PageChoice& page : kPageChoices) {
        if (form != page.form)
            continue;
        const int items = page.items == kEveryItem ? kit::itemCount(form, page.control) : page.items;
        for (int item = items > 0 ? 0 : -1; item < items && kit::formExists(form); ++item) {
            if (!kit::isEnabled(form, page.control))
                continue; // a page the window does not offer now
            const bool shown = item >= 0 ? kit::test::chooseItem(form, page.control, item)
                                         : kit::test::click(form, page.control);
            settle(std::min(settleMs, 3000));
            if (!shown || !kit::formExists(form)) {
                std::printf("%s page %d/%d: cannot be shown\n", form.c_str(), page.control, item);
                ++found;
                continue;
            }
            found += printLayoutProblems(form);
        }
    }
    return found;
}

// Opens one window, lets it finish opening and saves it (or, with an empty
// `out`, prints its layout check); 0 when saved or nothing was found, 3 when
// the check found something.
int shoot(const std::string& form, const std::string& out, int settleMs)
{
    const WindowRoute* route = findWindowRoute(form);
    if (!route || !route->display) {
        std::fprintf(stderr, "hlxctl: no window named \"%s\" can be opened\n", form.c_str());
        return 1;
    }
    // the viewer opens only for a chosen attachment
    int settled = 0;
    if (!prepareWindow(form, gShownLeague,
                       [&] { settle(settled++ == 0 ? settleMs : std::min(settleMs, 2500)); })) {
        std::fprintf(stderr, "hlxctl: FORM20 not opened: the chat window lists no attachment to view\n");
        kit::test::closeAllForms();
        kit::test::waitIdle();
        if (out.empty()) { // to the layout check a window that cannot open is a finding
            std::printf("%s window: did not open (the chat window lists no attachment to view)\n", form.c_str());
            std::fflush(stdout);
            return 3;
        }
        return 1;
    }
    openWindow(form);
    settle(settleMs);
    // with a tab asked for, the control clicked is one of that tab's; false
    // (with the reason said) when a click or a choice could not be made
    const auto clickControl = [&] {
        for (const auto& [control, item] : gActions) {
            if (!kit::formExists(form))
                return true; // said below: the window closed
            const bool done =
                item >= 0 ? kit::test::chooseItem(form, control, item) : kit::test::click(form, control);
            if (!done) {
                if (item >= 0)
                    std::fprintf(stderr, "hlxctl: item %d of control %d of %s cannot be chosen\n", item, control,
                                 form.c_str());
                else
                    std::fprintf(stderr, "hlxctl: control %d of %s cannot be clicked\n", control, form.c_str());
                kit::test::closeAllForms();
                kit::test::waitIdle();
                return false;
            }
            settle(std::min(settleMs, 3000));
        }
        return true;
    };
    if (gShownTab <= 0 && !clickControl())
        return 1;
    if (!kit::formExists(form)) {
        std::fprintf(stderr, "hlxctl: window \"%s\" did not open\n", form.c_str());
        kit::test::closeAllForms();
        kit::test::waitIdle();
        if (out.empty()) { // to the layout check a window that cannot open is a finding
            std::printf("%s window: did not open\n", form.c_str());
            std::fflush(stdout);
            return 3;
        }
        return 1;
    }
    if (gShownTab > 0 && !chooseShownTab(form, gShownTab, settleMs)) {
        kit::test::closeAllForms();
        kit::test::waitIdle();
        return 1;
    }
    if (gShownTab > 0 && !clickControl())
        return 1;
    scrollShownListsRight(form, settleMs);
    if (out.empty()) {
        int found = printLayoutProblems(form);
        // a window of tabs is checked on every tab (or only the one asked for)
        const std::vector<int> strips = kit::test::controlsOfKind(form, kit::ControlKind::TabStrip);
        if (gShownTab <= 0 && !strips.empty()) {
            const int count = kit::itemCount(form, strips.front());
            const int opened = kit::selectedIndex(form, strips.front()) + 1; // checked above
            for (int tab = 1; tab <= count && kit::formExists(form); ++tab) {
                if (tab == opened)
                    continue;
                if (!chooseShownTab(form, tab, settleMs)) {
                    std::printf("%s tab %d: cannot be shown\n", form.c_str(), tab);
                    ++found;
                    continue;
                }
                found += printLayoutProblems(form);
            }
        }
        // a window whose pages are chosen by buttons or a list is checked on every page
        if (gShownTab <= 0 && gActions.empty())
            found += checkPages(form, settleMs);
        kit::test::closeAllForms();
        kit::test::waitIdle();
        return found ? 3 : 0;
    }
    const bool saved = kit::test::renderPng(form, out) && overlayChildForms(form, out) && addFrame(form, out);
    kit::test::closeAllForms();
    kit::test::waitIdle();
    if (!saved) {
        std::fprintf(stderr, "hlxctl: cannot write \"%s\"\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

// Opens the main window (which opens its dashboard inside it) and saves the
// whole screen as the desktop shows it.
int shootScreen(const std::string& out, int settleMs)
{
    const WindowRoute* route = findWindowRoute("FORM2");
    if (!route || !route->display) {
        std::fprintf(stderr, "hlxctl: the main window cannot be opened\n");
        return 1;
    }
    route->display("");
    settle(settleMs);
    const bool saved = kit::formExists("FORM2") && kit::test::renderScreenPng(out);
    kit::test::closeAllForms();
    kit::test::waitIdle();
    if (!saved) {
        std::fprintf(stderr, "hlxctl: the main window did not open or \"%s\" cannot be written\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

} // namespace

const char kScreenshotUsage[] =
    "hlxctl screenshot FORM OUT.png [--league ALIAS] [--frame] [--tab N]\n"
    "                          [--click CONTROL|--choose CONTROL:ITEM]... [--scroll-right]\n"
    "       hlxctl screenshot --all DIR [--league ALIAS] [--frame] [--shard K/N]\n"
    "       hlxctl screenshot --check FORM|--all [--league ALIAS] [--tab N] [--shard K/N]\n"
    "       hlxctl screenshot --screen OUT.png [--league ALIAS]\n"
    "       (--tab N: tab N of the window's tab strip, counted from 1;\n"
    "        --click CONTROL: a click on the window's control number CONTROL (its\n"
    "        *_controls.h lists them; --check names them); --choose CONTROL:ITEM:\n"
    "        its item ITEM, from 0, chosen; exit 1 and no picture when one cannot be;\n"
    "        --frame: the window's caption bar (icon and caption) drawn above it;\n"
    "        --shard K/N: with --all, every N-th window from the K-th, K from 1;\n"
    "        --scroll-right: the shown lists scrolled to their last columns)\n";

int screenshotVerb(int argc, char** argv)
{
    std::string form, out, league;
    bool all = false, check = false, badTab = false, screen = false, badShard = false, badAction = false;
    int shard = 1, shards = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--league" && i + 1 < argc)
            league = argv[++i];
        else if (a == "--all")
            all = true;
        else if (a == "--check")
            check = true;
        else if ((a == "--click" || a == "--choose") && i + 1 < argc) {
            // CONTROL a number from 1, ITEM one from 0: anything else is refused, not read as 0
            const std::string v = argv[++i];
            const size_t colon = a == "--choose" ? v.find(':') : v.size();
            const auto number = [](const std::string& n) {
                return !n.empty() && n.size() < 7 && n.find_first_not_of("0123456789") == std::string::npos
                           ? std::atoi(n.c_str())
                           : -1;
            };
            const int control = colon == std::string::npos ? -1 : number(v.substr(0, colon));
            const int item = a == "--choose" && colon != std::string::npos ? number(v.substr(colon + 1)) : -1;
            if (control < 1 || (a == "--choose" && item < 0)) {
                badAction = true;
                break;
            }
            gActions.push_back({control, item});
        }
        else if (a == "--shard" && i + 1 < argc) {
            const std::string v = argv[++i];
            int used = 0;
            if (std::sscanf(v.c_str(), "%2d/%2d%n", &shard, &shards, &used) != 2 ||
                used != static_cast<int>(v.size()) || shard < 1 || shard > shards) {
                badShard = true;
                break;
            }
        }
        else if (a == "--screen")
            screen = true;
        else if (a == "--frame")
            gFramed = true;
        else if (a == "--scroll-right")
            gScrollRight = true;
        else if (a == "--tab" && i + 1 < argc) {
            const std::string n = argv[++i];
            gShownTab = !n.empty() && n.size() < 4 && n.find_first_not_of("0123456789") == std::string::npos
                            ? std::atoi(n.c_str())
                            : 0;
            if (gShownTab < 1) {
                badTab = true;
                break;
            }
        }
        else if (!a.empty() && a[0] != '-' && form.empty() && !all && !screen)
            form = a;
        else if (!a.empty() && a[0] != '-' && out.empty())
            out = a;
        else {
            out.clear();
            break;
        }
    }
    if (screen)
        form = "FORM2";
    if (badTab || badShard || badAction || (shards > 1 && !all) || (gShownTab > 0 && all) || (check && !out.empty()) ||
        (!check && out.empty()) || (form.empty() && !all) || (screen && (all || check)) || (gScrollRight && all)) {
        std::fprintf(stderr, "usage: %s", kScreenshotUsage);
        return 2;
    }

    gShownLeague = league;
    ensureHeadlessKit();
    // the check judges the texts drawn into canvases as they are drawn
    if (check)
        kit::test::recordDrawnTexts(true);
    // with a key store that names a data folder, the windows open as the
    // program opens them: its folders, tables and (for --league) its league
    std::string why;
    const bool session = openKeyStoreSession(&why);
    if (!session)
        installStartupLinks(); // the windows are known all the same
    bool leagueLoaded = false;
    if (!league.empty()) {
        if (!session || !connectSession(&why) || !selectLeague(league, &why)) {
            std::fprintf(stderr, "hlxctl: %s\n", why.c_str());
            closeSession();
            return 1;
        }
    }
    // the launcher and the main window load the league themselves; every
    // other window is shown over the loaded league
    auto loadLeague = [&]() -> bool {
        if (league.empty() || leagueLoaded)
            return true;
        const int loaded = loadTeam();
        kit::test::waitIdle();
        if (loaded != 0 && loaded != 1) {
            std::fprintf(stderr, "hlxctl: the league %s did not load (result %d)\n", league.c_str(), loaded);
            return false;
        }
        leagueLoaded = true;
        return true;
    };

    // the assets folder above the program (the build tree links the source tree's)
    if (auto assets = findNearProgram({"assets"}); nb_prog_loc.empty() && assets)
        nb_prog_loc = assets->string() + "/";
    const int settleMs = league.empty() ? 500 : 8000;
    int rc = 0;
    if (all) {
        std::error_code ec;
        if (!check)
            std::filesystem::create_directories(out, ec);
        std::vector<std::string> names = windowRouteNames();
        // the main window and the launcher last: closing them closes the
        // league and (the launcher) the player databases and the pool
        std::stable_partition(names.begin(), names.end(),
                              [](const std::string& n) { return n != "FORM2" && n != "FORM1"; });
        std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n != "FORM1"; });
        int shot = 0, shown = 0, failed = 0;
        for (const std::string& name : names) {
            const WindowRoute* route = findWindowRoute(name);
            if (!route || !route->display || isPseudoWindow(name))
                continue;
            if (shown++ % shards != shard - 1)
                continue; // another shard's window
            if (name != "FORM1" && name != "FORM2" && !loadLeague()) {
                rc = 1;
                break;
            }
            const int one = shoot(name, check ? std::string() : (std::filesystem::path(out) / (name + ".png")).string(),
                                  settleMs);
            if (one == 0)
                ++shot;
            else {
                ++failed;
                if (rc != 1)
                    rc = one;
            }
        }
        if (check)
            std::fprintf(stderr, "hlxctl: %d windows checked without a finding, %d with\n", shot, failed);
        else
            std::fprintf(stderr, "hlxctl: %d windows saved in %s\n", shot, out.c_str());
    } else if (screen) {
        rc = shootScreen(out, settleMs);
    } else {
        if (form == "KITSAMPLER")
            registerKitSampler();
        if (form != "FORM1" && form != "FORM2" && form != "KITSAMPLER" && !loadLeague())
            rc = 1;
        else
            rc = shoot(form, out, settleMs);
    }
    closeSession();
    return rc;
}
