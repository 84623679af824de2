// The main window FORM2: its timer (trade alerts, automatic send, periodic
// trade scans, the run-time cap).
#include "windows/manager/manager_controls_controls.h"
#include "windows/portal/main_window_timer.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_handlers.h"
#include "windows/portal/headerstrip.h"

#include <chrono>
#include <thread>

#include "frame/auditlog.h"
#include "ui/canvas.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "server/serverlink.h"
#include "server/resultgetter.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "server/upload.h"
#include "ui/programart.h"

int gTradeScanTicks = 0;
int gTradeScanCount = 0;
std::string gForm2TrayNote;

namespace main_window_timer_cpp {
namespace {
std::vector<std::string> gTrayNotes; // the last ten balloons, oldest first
} // namespace
} // namespace main_window_timer_cpp

void form2TrayBalloon(const std::string& note, const std::string& form)
{
    using namespace main_window_timer_cpp;
    // shown on the window's tray icon; without a tray the main window's status text says it
    showTrayNote(form, note, kMainWindow.name(), kMainWindow.id(MainWindowControl::StatusText));
    gForm2TrayNote = note;
    gTrayNotes.push_back(note);
    if (gTrayNotes.size() > 10)
        gTrayNotes.erase(gTrayNotes.begin());
}

std::vector<std::string> form2TrayNotes()
{
    using namespace main_window_timer_cpp;
    return gTrayNotes;
}

namespace main_window_timer_cpp {
namespace {

const char* const kForm = kMainWindow.formName();

// TRUE while the run-time cap box is open: ticks meanwhile do not open a second one.
bool gShutdownBoxOpen = false;

std::string trayNote(const std::string& text)
{
    return "Halcyra Sim Dozidevo/B/" + text + "//Halcyra Sim Dozidevo{!}";
}

// FORM4 back on the screen after an alert, when it is open and usable.
void restoreManagerControls()
{
    const std::string manager = kManagerControls.name();
    if (!kit::formExists(manager))
        return;
    if (kit::isEnabled(manager, 0))
        kit::formMinimise(manager, false);
    if (kit::formVisible(manager))
        kit::formShow(manager, true);
}

void tradeAlerts()
{
    const TradeScanState scan = tradeScanState();
    if (!scan.gTradeScanFound && !scan.gTradeScanChanged)
        return;
    const std::string alertForm = kit::formVisible(kManagerControls.name()) ? kManagerControls.name() : kForm;
    const std::string league = scan.gTradeScanText;
    const std::string updated = "ALERT! You have one or more updated trade offers in the " + league + " league.";
    if (scan.gTradeScanChanged) {
        kMainWindow.setText(MainWindowControl::TradeText, updated);
        form2NoteBar(updated);
        form2TrayBalloon(trayNote(updated), alertForm);
        restoreManagerControls();
    }
    if (scan.gTradeScanFound) {
        kMainWindow.setText(MainWindowControl::TradeText,
                     updated + " Details can be viewed in the Trade Negotiator inside Manager Suite.");
        form2TrayBalloon(trayNote("ALERT! You have one or more new trade offer(s) in the " + league + " league."),
                         alertForm);
        kit::msgBox(alertForm, kTradeAlertTitle,
                    "You have one or more new trade offers in this league. Details can be viewed in the Trade "
                    "Negotiator window inside the Manager Suite.{!}",
                    "OK");
        restoreManagerControls();
    }
    // the scanner names the league again with its next notice
    clearTradeScanAlert();
}

// The open league's queue holds a file to send (Z only marks outdated results).
bool openLeagueQueueHoldsFiles()
{
    const std::string queue = ftpSendQueueFor(gLeagueAlias, std::string(), "get", std::string());
    for (char c : queue)
        if (c != '|' && c != 'Z')
            return true;
    return false;
}

void automaticSend()
{
    if (!changesPending() || gAdminMode == 1)
        return;
    if (gGetResultsThread.isActive() || gTradeScanThread.isActive() || gSendChangesThread.isActive())
        return;
    // The upload sends the open league's owner's files: only that league's queue.
    if (gLeagueAlias.empty() || pendingSendLeague() != gLeagueAlias)
        return;
    if (!openLeagueQueueHoldsFiles()) {
        setPendingSend(false, std::string()); // nothing waits: no upload to start
        return;
    }
    startSendChangesThread();
}

void diagnostics()
{
    logPendingServerErrors("Form1_Timer");
}

void periodicTradeScan()
{
    if (gTradeScanTicks < kTradeScanEveryTicks)
        return;
    if (gGetResultsThread.isActive() || gSendChangesThread.isActive())
        return; // a later tick scans; the count keeps growing
    while (gTradeScanThread.isActive()) {
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    startTradeScanThread();
    gTradeScanTicks = 0;
    ++gTradeScanCount;
}

void runTimeCap()
{
    if (gTradeScanCount < kRunTimeCapScans || gShutdownBoxOpen)
        return;
    gShutdownBoxOpen = true;
    const std::string answer = kit::msgBox(kForm, kShutdownTitle, kShutdownText, "OK");
    gShutdownBoxOpen = false;
    if (answer != "OK")
        return; // dismissed: asked again at the next tick
    // the launcher's exit closes the league as its owner first (its checks,
    // the lineup box among them, asked once) and ends the program only when
    // the league has closed: a "Fix" there keeps the session open
    kLauncherWindow.call(kit::post, LauncherWindowControl::Exit, kit::EvPosted, 0);
}

void tick()
{
    ++gTradeScanTicks;
    tradeAlerts();
    automaticSend();
    diagnostics();
    periodicTradeScan();
    runTimeCap();
}

} // namespace
} // namespace main_window_timer_cpp

void form2TimerEvents(int&, int& cmsg, int&, int&)
{
    using namespace main_window_timer_cpp;
    switch (cmsg) {
    case kit::EvStarted:
    case kit::EvShown: kMainWindow.call(kit::timerStart, MainWindowControl::Timer, kForm2TimerNormalMs); break;
    case kit::EvClose: kMainWindow.call(kit::timerStop, MainWindowControl::Timer); break;
    case kit::EvTimer: tick(); break;
    default: break;
    }
}

void form2TimerRestartFast() { kMainWindow.call(kit::timerStart, MainWindowControl::Timer, kForm2TimerFastMs); }
