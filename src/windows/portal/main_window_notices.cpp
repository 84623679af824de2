// The program's notice sink: what the server layer's notices draw in the main
// window (FORM2), the launcher (FORM1), the dashboard (FORM23) and the other
// windows of the result road. Each notice draws what the server itself drew
// before it spoke in notices.
#include "windows/manager/manager_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/portal/main_window_notices.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "frame/dispatch.h"
#include "frame/texthelpers.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/threads.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "server/newresultlist.h"
#include "ui/logos.h"
#include "windows/community/chat_support.h"
#include "windows/community/league_installer_controls.h"
#include "windows/office/award_voting_controls.h"
#include "windows/office/sim_alerts_controls.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/date_strip_controls.h"
#include "windows/portal/import_windows.h"
#include "windows/portal/required_update_controls.h"
#include "windows/portal/sending_box.h"
#include "windows/portal/settings_window_controls.h"
#include "windows/personnel/draft_results_controls.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_handlers.h"
#include "windows/portal/main_window_session.h"
#include "windows/portal/launcher_window.h"

namespace main_window_notices_cpp {
namespace {

const char* const kMain = kMainWindow.formName();
const char* const kLauncher = kLauncherWindow.formName();

// The main window's posted events, by the control that takes them: the status
// box copies statusLog(), CloseSession closes it with its child windows, the
// bulb is drawn again, the trade text hears of a scan (0 started, 1 with a
// notice, 2 without).
const int kMainStatusEvent = kMainWindow.id(MainWindowControl::StatusText);
const int kMainCloseEvent = kMainWindow.id(MainWindowControl::CloseSession);
const int kMainBulbEvent = kMainWindow.id(MainWindowControl::Bulb);
const int kMainTradeScanEvent = kMainWindow.id(MainWindowControl::TradeText);
constexpr int kLauncherBackEvent = 99; // posted to the launcher's form: the launcher comes back
constexpr int kDashboardLoadedEvent = 101; // posted to the dashboard's form: the league is loaded

// The call a worker waits to have run on the GUI thread.
std::mutex gPendingLock; // guards gPending and gPendingDone
std::function<void()> gPending;
bool gPendingDone = false;

void openWindow(const char* form, const std::string& parent)
{
    if (const WindowRoute* route = findWindowRoute(form); route && route->display)
        route->display(parent);
}

void leagueSelector(const std::string& items, int selected, const std::string& text)
{
    const int combo = kMainWindow.id(MainWindowControl::LeagueCombo);
    kit::clearItems(kMain, combo);
    if (!items.empty()) {
        const int n = delimitedFieldCount(items, "|");
        for (int k = 1; k <= n; ++k)
            kit::addItem(kMain, combo, getDelimitedField(items, k, "|"));
    }
    kit::selectItem(kMain, combo, selected);
    if (kit::selectedIndex(kMain, combo) < 0)
        kit::setText(kMain, combo, text);
    kMainWindow.call(kit::post, MainWindowControl::TeamCombo, kit::EvPosted, 0);
}

void sendLamp(int state)
{
    const int lamp = kMainWindow.id(MainWindowControl::SendLamp);
    if (state == kSendLampOff) {
        kit::show(kMain, lamp, false);
        return;
    }
    kit::setColors(kMain, lamp, -1, state == kSendLampSent ? 2 : 12);
    kit::show(kMain, lamp, true);
    if (state == kSendLampSent)
        form4ChangesRecorded(); // what Manager Controls sent is stored
}

// The window a question is asked over: the launcher's own two, the others
// over the window in front (the windows a result getter reopened stand above
// the main window; a box owned by the main window would open under them),
// the main window when none is shown.
std::string askingWindow(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::LeagueReleasedNoTeam:
    case QuestionKind::OwnershipNoTeam:
        return kLauncher;
    default: {
        const std::string front = kit::formInFront();
        return front.empty() ? std::string(kMain) : front;
    }
    }
}

void guiCall(const std::function<void()>& call)
{
    if (kit::onGuiThread()) {
        call();
        return;
    }
    {
        std::lock_guard<std::mutex> g(gPendingLock);
        gPending = call;
        gPendingDone = false;
    }
    kit::send(kMain, kResultRoadGuiControl, kit::EvPosted, 0);
    std::function<void()> left;
    {
        std::lock_guard<std::mutex> g(gPendingLock);
        if (!gPendingDone)
            left = std::move(gPending);
        gPending = nullptr;
    }
    // No main window answered (none is open, or it closed meanwhile): the
    // call still runs on the GUI thread, through the kit's queue. Run on this
    // worker it would write the program's state (the loaded league, the
    // designer's team table) while the GUI thread reads it.
    if (left)
        kit::runOnGuiAndWait(left);
}

} // namespace
} // namespace main_window_notices_cpp

void drawNotice(const Notice& n)
{
    using namespace main_window_notices_cpp;
    if (chatWindowNotice(n))
        return;
    switch (n.kind) {
    // ---- the status text and the import ----
    case NoticeKind::StatusChanged:
        kit::post(kMain, kMainStatusEvent, kit::EvPosted, -1);
        break;
    case NoticeKind::ResultsStatusChanged:
        kLeagueInstaller.post(LeagueInstallerControl::Status, kit::EvPosted, -1);
        break;
    case NoticeKind::ImportProgress:
        kMainWindow.setProgressRange(MainWindowControl::Progress, 1, 100);
        kMainWindow.setProgress(MainWindowControl::Progress, n.value);
        break;
    case NoticeKind::ImportRunning:
        kit::enable(kMain, 0, n.value == 0);
        break;
    case NoticeKind::ResultsImported: {
        const std::string shown = kLauncherWindow.text(LauncherWindowControl::LeagueWire);
        kLauncherWindow.setText(LauncherWindowControl::LeagueWire, newResultsWithout(shown, n.league));
        // the launcher's wire of the league imported is read again: it tells the day now loaded
        launcherLeagueWireRefresh(n.league);
        break;
    }

    // ---- the league loader ----
    case NoticeKind::LeagueLoading:
        kMainWindow.enable(MainWindowControl::LeagueCombo, n.value == 0);
        break;
    case NoticeKind::TeamColour:
        kit::freeColor(n.value);
        kit::defineColor(n.value, n.red, n.green, n.blue);
        break;
    case NoticeKind::PacketLoaded:
        kMainWindow.setText(MainWindowControl::LoadedResults, "Loaded Packet = " + n.text);
        break;
    case NoticeKind::TeamBadge:
        if (!kit::formExists(kMain) || n.value < 1 || n.value > gLeague.gNumTeams)
            break;
        drawLogoBadge(kMain, kMainWindow.id(MainWindowControl::Badge), teamLogoFile(n.value), gLeague.gTeamName.get(n.value));
        break;
    case NoticeKind::LeagueLoaded:
        kDashboard.post(DashboardControl::Form, kit::EvPosted, kDashboardLoadedEvent);
        // a window left open over the league (an archived set imported) shows the new day
        if (kit::formExists(kManagerControls.name()))
            kManagerControls.post(ManagerControlsControl::Form, kit::EvPosted, kManagerLeagueReplaced);
        break;
    case NoticeKind::DraftResultsArchived:
        openWindow(kDraftResults.formName(), kMain);
        break;
    case NoticeKind::LeagueList:
        leagueSelector(n.text, n.value, n.league);
        break;
    case NoticeKind::BirthdaysToday:
        kDashboard.setText(DashboardControl::Birthdays, " Today's Birthdays: " + n.text);
        break;
    case NoticeKind::LeagueBanner:
        if (kit::formExists(kMain))
            Form2_ThemeBanner(1);
        break;
    case NoticeKind::LeagueClosed:
        forgetHeldLeagueWindows();
        kit::post(kMain, kMainCloseEvent, kit::EvPosted, kCloseSessionFailed);
        if (n.value == 1)
            kit::post(kLauncher, 0, kit::EvPosted, kLauncherBackEvent);
        break;

    // ---- the result getter ----
    case NoticeKind::ResultsFetchStarted:
        kit::timerStop(kHostPanel.name(), kHostPanelTimer);
        kit::enable(kMain, 0, false);
        kit::enable(kDashboard.name(), 0, false);
        holdLeagueWindows();
        kMainWindow.show(MainWindowControl::SendLamp, false);
        break;
    case NoticeKind::ResultsFetchStep:
        kMainWindow.setText(MainWindowControl::GetResults,
                     n.value == kFetchProcessing ? "   Processing ..." : "   Getting data ...");
        break;
    case NoticeKind::ResultsFetchEnded:
        kMainWindow.setText(MainWindowControl::GetResults, "   Get Sim Results");
        kit::enable(kMain, 0, true);
        kit::enable(kDashboard.name(), 0, true);
        kit::timerStart(kHostPanel.name(), kHostPanelTimer, kHostPanelTickMs);
        // what the fetch closed opens again, over the day the league now holds
        reopenHeldLeagueWindows();
        break;
    case NoticeKind::WaitingPacketLoaded:
        form2WaitingPacketLoaded(n.value);
        break;
    case NoticeKind::PacketHandled:
        kit::formClose(kSettingsWindow.name());
        break;
    case NoticeKind::NewResults:
        kDashboard.post(DashboardControl::Form, kit::EvPosted, -1);
        kit::post(kDateStrip.name(), 0, kit::EvPosted, -1);
        kHostPanel.post(HostPanelControl::Form, kit::EvPosted, 0);
        break;
    case NoticeKind::TeamWireChanged:
        // the bulb is drawn again and the team wire read again: it tells the day just loaded
        kit::post(kMain, kMainBulbEvent, kit::EvPosted, -1);
        if (kit::formExists(kMain))
            form2TeamWireFill();
        break;
    case NoticeKind::SimAlerts:
        openWindow(kSimAlerts.formName(), kMain);
        break;

    // ---- the upload and the trade scan ----
    case NoticeKind::SendLamp:
        sendLamp(n.value);
        break;
    case NoticeKind::BallotSent:
        kAwardVoting.setText(AwardVotingControl::Status, n.text);
        break;
    case NoticeKind::TradeScanStarted:
        kit::post(kMain, kMainTradeScanEvent, kit::EvPosted, 0);
        break;
    case NoticeKind::TradeListChanged:
        if (kTradeTab.exists(TradeTabControl::Offers))
            kTradeTab.post(TradeTabControl::Offers, kit::EvPosted, 0);
        break;
    case NoticeKind::TradeScanFinished:
        kit::post(kMain, kMainTradeScanEvent, kit::EvPosted, n.value);
        break;

    // ---- the launcher's update check ----
    case NoticeKind::BuildCheckStarted:
        kLauncherWindow.setText(LauncherWindowControl::BuildStatus, n.text);
        kit::doEvents();
        break;
    case NoticeKind::UpdateRequired:
        if (const WindowRoute* route = findWindowRoute(kRequiredUpdate.name()); route && route->display) {
            route->display("LauncherWindowControl");
            while (kit::formExists(kRequiredUpdate.name())) {
                kit::doEvents();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        break;
    case NoticeKind::BuildCheckEnded:
        kLauncherWindow.enable(LauncherWindowControl::LeagueSelector, true);
        break;

    // ---- the custom league designer ----
    case NoticeKind::DesignerStatus:
        if (kit::formExists(kLeagueDesigner.name()))
            kLeagueDesigner.setText(LeagueDesignerControl::Notes, n.text);
        break;
    case NoticeKind::HistoricalTeams:
        kLeagueDesigner.post(LeagueDesignerControl::Form, kit::EvPosted, n.value);
        break;

    default:
        break;
    }
}

std::string askInWindow(const Question& q)
{
    using namespace main_window_notices_cpp;
    // a refused upload sent nothing: the close's sending box goes, and the
    // alert stands over the window behind it
    std::string text = q.text;
    if (q.kind == QuestionKind::SendRefused) {
        sendingBoxClose();
        // the refused changes are dropped, not sent later: the owner's team
        // and draft card go back to what is stored before the alert says so;
        // a file that could not go back is named in the alert
        const std::string notPutBack = form4ChangesRefused();
        if (!notPutBack.empty()) {
            const size_t marker = text.rfind('{');
            const bool marked = marker != std::string::npos && text.back() == '}';
            text = marked ? text.substr(0, marker) + " " + notPutBack + text.substr(marker) : text + " " + notPutBack;
        }
    }
    return kit::msgBox(askingWindow(q.kind), q.title, text, q.buttons == "YN" ? "Yes|No" : q.buttons);
}

bool runPendingGuiCall()
{
    using namespace main_window_notices_cpp;
    std::function<void()> call;
    {
        std::lock_guard<std::mutex> g(gPendingLock);
        if (!gPending || gPendingDone)
            return false;
        call = gPending;
    }
    call();
    {
        std::lock_guard<std::mutex> g(gPendingLock);
        gPendingDone = true;
    }
    return true;
}

NoticeSink programNoticeSink()
{
    using namespace main_window_notices_cpp;
    NoticeSink s;
    s.notify = [](const Notice& n) {
        if (kit::onGuiThread())
            drawNotice(n);
        else
            kit::runOnGui([n] { drawNotice(n); });
    };
    s.ask = askInWindow;
    s.onGuiThread = guiCall;
    return s;
}

void installProgramNoticeSink() { setNoticeSink(programNoticeSink()); }
