// The main window FORM2: switching the open league and the owned team.
#include "windows/portal/leagueswitch.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "engines/rules/tradedesk.h"
#include "frame/dispatch.h"
#include "frame/admin.h"
#include "frame/auditlog.h"
#include "platform/strings.h"
#include "ui/canvas.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "frame/texthelpers.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/leaguearrays.h"
#include "ui/logos.h"
#include "leaguedata/programarrays.h"
#include "leaguedata/propertykey.h"
#include "leaguedata/teamaccess.h"
#include "leaguedata/teamnames.h"
#include "platform/registry.h"
#include "platform/sqltext.h"
#include "platform/textvalue.h"
#include "server/customindex.h"
#include "server/leagueloader.h"
#include "server/leaguelisting.h"
#include "server/logosync.h"
#include "server/resultgetter.h"
#include "server/sendqueue.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "server/upload.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/manager/manager_controls.h"
#include "windows/portal/main_window_timer.h"
#include "windows/portal/launcher.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_controls.h"
#include "windows/portal/main_window_session.h"
#include "windows/portal/headerstrip.h"

int gLeagueSwitching = 0;
int gTeamSwitchBusy = 0;

namespace leagueswitch_cpp {
namespace {

const char* const kForm = kMainWindow.formName();

// Controls of the main window and its neighbours that the switches use.


struct SwitchReset {
    std::string owner;
    std::function<void()> reset;
    bool teamSwitch;
};
std::vector<SwitchReset>& switchResets()
{
    static std::vector<SwitchReset> resets;
    return resets;
}

void pump(int passes)
{
    for (int i = 0; i < passes; ++i)
        kit::doEvents();
}

// Waits for one server thread, letting the kit work every 5 ms, then releases it.
void waitForThread(ServerThread& thread)
{
    while (thread.isActive()) {
        kit::doEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    thread.join();
}

std::string ownerTeamName()
{
    const int team = gLeague.gMyTeam;
    return team >= 1 && team <= gLeague.gNumTeams ? gLeague.gTeamName.value(team) : std::string();
}

void drawBadge()
{
    if (kMainWindow.exists(MainWindowControl::Badge))
        kMainWindow.call(drawLogoBadge, MainWindowControl::Badge, teamLogoFile(gLeague.gMyTeam), ownerTeamName());
}

// Runs one reset step; a run-time error goes to the diagnostics log and the switch goes on.
void resetStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        auditLog("Form2_ComboBox1_Events().", 0);
    }
}

void timerRestartFast() { kMainWindow.call(kit::timerStart, MainWindowControl::Timer, kForm2TimerFastMs); }

// Shows the open league in a selector: its item named as the league, else
// the item of its place in lgIndex; the owner's choice there is undone.
template <typename Window, typename Control>
void selectOpenLeague(const Window& window, Control selector)
{
    if (!window.exists(selector) || gLeagueAlias.empty())
        return;
    const int n = window.itemCount(selector);
    int item = gTradeScanMode - 1;
    for (int i = 0; i < n; ++i)
        if (window.itemText(selector, i) == gLeagueAlias)
            item = i;
    if (item >= 0 && item < n)
        window.select(selector, item);
}

// Both league selectors back on the league that is open, after a choice
// that did not change it.
void showOpenLeague()
{
    selectOpenLeague(kMainWindow, MainWindowControl::LeagueCombo);
    selectOpenLeague(kLauncherWindow, LauncherWindowControl::LeagueSelector);
}

// The team selector back on the managed team, after a choice that did not
// change it (a selector holding every team of the league only).
void showManagedTeam()
{
    const MainWindowControl combo = MainWindowControl::TeamCombo;
    const int team = gLeague.gMyTeam;
    if (kMainWindow.exists(combo) && team >= 1 && team <= gLeague.gNumTeams &&
        kMainWindow.itemCount(combo) == gLeague.gNumTeams)
        kMainWindow.select(combo, team - 1);
}

// ---- The held codes ----------------------------------------------------------------------

std::string heldValueName(const std::string& alias) { return kHeldQueuePrefix + alias; }

// "team=codes" entries of the held value.
std::vector<std::pair<int, std::string>> heldEntries(const std::string& alias)
{
    std::vector<std::pair<int, std::string>> out;
    const std::string text = regReadString(HKEY_CURRENT_USER, kProgramKey, heldValueName(alias));
    for (const std::string& entry : splitText(text, ';')) {
        const size_t eq = entry.find('=');
        if (eq == std::string::npos)
            continue;
        const int team = static_cast<int>(valText(entry.substr(0, eq)));
        if (team >= 1)
            out.emplace_back(team, entry.substr(eq + 1));
    }
    return out;
}

void writeHeldEntries(const std::string& alias, const std::vector<std::pair<int, std::string>>& entries)
{
    std::string text;
    for (const auto& [team, codes] : entries)
        if (!codes.empty())
            text += (text.empty() ? "" : ";") + std::to_string(team) + "=" + codes;
    regWriteString(HKEY_CURRENT_USER, kProgramKey, heldValueName(alias), text);
}

// The codes of a queue text in order, each once.
std::vector<std::string> queueCodes(const std::string& queue)
{
    std::vector<std::string> codes;
    for (const std::string& c : splitText(queue, '|')) {
        if (c.empty())
            continue;
        bool seen = false;
        for (const std::string& k : codes)
            seen = seen || k == c;
        if (!seen)
            codes.push_back(c);
    }
    return codes;
}

bool queueHoldsFiles(const std::string& queue)
{
    for (const std::string& c : queueCodes(queue))
        if (c != "Z")
            return true;
    return false;
}

} // namespace
} // namespace leagueswitch_cpp

// ---- Texts ------------------------------------------------------------------------------------

std::string checkpointText()
{
    return std::string("To ensure the integrity of your team changes the Manager Controls window must be closed "
                       "using its own Exit button. If you are unable to ") +
           "pass the diagnostic checker, please seek help by contacting us.";
}

std::string leagueNotLoadedText()
{
    return "The league / team you requested did not load successfully. Try to reinstall it by selecting the "
           "'Restore' button. Then restart the software and try your action again.";
}

// ---- Resets ------------------------------------------------------------------------------------

void addLeagueSwitchReset(const std::string& owner, std::function<void()> reset, bool teamSwitch)
{
    using namespace leagueswitch_cpp;
    for (SwitchReset& r : switchResets())
        if (r.owner == owner) {
            r.reset = std::move(reset);
            r.teamSwitch = teamSwitch;
            return;
        }
    switchResets().push_back({owner, std::move(reset), teamSwitch});
}

void resetSelectionState()
{
    gSelPitcherSlot = 0;
    gSelBatterSlot = 0;
    gSelPickRow = 1;
    gDraftListMode = 1;
    gLineupPlanDay = 0;
    setChangesPending(false);
}

void leagueSwitchResetArrays()
{
    using namespace leagueswitch_cpp;
    resetStep([] { recreateForLeagueSwitch(gLeague); });
    resetStep([] { recreateProgramArraysForLeagueSwitch(); });
    resetStep([] { gTradeDesk.clear(); });
    resetStep([] { gBoxArchiveFiles.dim(ArrayBounds{0, 3000}); });
    resetStep([] { resetSelectionState(); });
    for (const SwitchReset& r : switchResets())
        if (r.reset)
            resetStep(r.reset);
}

// ---- Waits ---------------------------------------------------------------------------------------

void waitForServerThreads()
{
    using namespace leagueswitch_cpp;
    waitForThread(gTradeScanThread);
    waitForThread(gSendChangesThread);
    waitForThread(gGetResultsThread);
    waitForThread(gLogoSyncThread);
}

bool waitForRunningSend(const std::string& status)
{
    using namespace leagueswitch_cpp;
    if (!gSendChangesThread.isActive())
        return false;
    kMainWindow.setText(MainWindowControl::StatusText, status);
    waitForThread(gSendChangesThread);
    return true;
}

// ---- League switch ---------------------------------------------------------------------------------

void leagueSwitchEvents(int&, int& cmsg, int& cval, int&)
{
    if (cmsg != kit::EvChange && cmsg != kit::EvPosted)
        return;
    leagueSwitch(kMainWindow.text(MainWindowControl::LeagueCombo), cval);
}

LeagueSwitchResult leagueSwitch(const std::string& alias, int index)
{
    using namespace leagueswitch_cpp;
    if (gLeagueSwitching == kTrue)
        return LeagueSwitchResult::Ignored;
    const bool nothingToSwitch = alias.empty() || lgIndex.value(1).empty() || index + 1 == gTradeScanMode;
    if (!nothingToSwitch && kit::formVisible("FORM4")) {
        // the box sends the owner to the manager controls: they come forward
        // (out of the taskbar, or from behind another window) to be seen
        openManagerControls();
        kit::msgBox("FORM4", kCheckpointTitle, checkpointText(), "OK");
        // the league stays: so do the selectors, here and in the launcher
        showOpenLeague();
        return LeagueSwitchResult::Refused;
    }
    if (kLauncherWindow.exists(LauncherWindowControl::LeagueSelector))
        kLauncherWindow.select(LauncherWindowControl::LeagueSelector, index);

    auto finish = [](LeagueSwitchResult result) {
        gThreadsHold = false;
        gLeagueSwitching = 0;
        timerRestartFast();
        return result;
    };
    if (nothingToSwitch) {
        gLeagueSwitching = kTrue;
        return finish(LeagueSwitchResult::SameLeague);
    }

    gLeagueSwitching = kTrue;
    kMainWindow.call(kit::timerStop, MainWindowControl::Timer);
    // An upload under way finishes for the league it was started for: the hold
    // would make it leave the rest of its queue unsent.
    waitForRunningSend(kSendWaitLeagueText);
    gThreadsHold = true;
    pump(5);
    waitForServerThreads();

    for (const std::string& form : leagueWindows())
        kit::formClose(form);

    gLeagueDir = leagueDirText(alias);
    gLeagueAlias = alias;
    gTradeScanMode = index + 1;
    gLeague.gSpecialRights.clear();
    gLeague.gMyTeam = 0;
    gWorkbenchTeam = 0;
    pump(1);

    leagueSwitchResetArrays();
    // what waits to be sent belongs to the league just left; the load reads the new league's queue
    setPendingSend(false, std::string());

    const int loaded = loadTeam();
    if (loaded > 1) {
        kMainWindow.call(kit::post, MainWindowControl::CloseSession, kit::EvPosted, kCloseSessionFailed);
        kLauncherWindow.setText(LauncherWindowControl::StatusText, leagueNotLoadedText());
        kit::formMinimise(kLauncherWindow.name(), false);
        kit::formShow(kLauncherWindow.name(), true);
        form2TrayBalloon("Halcyra Sim Dozidevo/B/There was a critical error loading the " + alias +
                         " league.//Halcyra Sim Dozidevo{i}");
        return finish(LeagueSwitchResult::NotLoaded);
    }

    chooseSkin();
    kHostPanel.post(HostPanelControl::Form, kit::EvPosted, 0);
    if (gLeague.gCustomLeague == 1) {
        kDashboard.call(kit::post, DashboardControl::PageUniverse, kit::EvPosted, 0);
        kDashboard.enable(DashboardControl::PageDesk, false);
    } else {
        kDashboard.call(kit::post, DashboardControl::PageCalendar, kit::EvPosted, 0);
        kDashboard.enable(DashboardControl::PageDesk, true);
    }
    kMainWindow.setText(MainWindowControl::TradeText, "Scanning " + alias + " League for trades at 5 minute intervals.");
    kMainWindow.show(MainWindowControl::SendLamp, false);

    kDashboard.call(kit::post, DashboardControl::Form, kit::EvPosted, -1);
    pump(5);
    kMainWindow.call(kit::post, MainWindowControl::Bulb, kit::EvPosted, 100);
    gDashboardState = 2;
    postDateStripRefill();
    pump(5);

    kMainWindow.call(kit::post, MainWindowControl::TeamCombo, kit::EvPosted, gLeague.gMyTeam - 1);
    kMainWindow.setText(MainWindowControl::LoadedResults, "Loaded Packet = " + gLeague.gPacketId);
    form2NoteBar("Watch for trade status messages here.");
    drawBadge();
    if (!gLogoSyncThread.isActive())
        startLogoSync();
    teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
    form2TeamWireFill();
    kMainWindow.setText(MainWindowControl::StatusText, alias + " loaded.");
    // a choice made while this switch ran was ignored: the selectors show the league loaded
    showOpenLeague();
    return finish(LeagueSwitchResult::Loaded);
}

// ---- Team switch ----------------------------------------------------------------------------------

bool teamLockedToOwner()
{
    return gLeague.gCustomLeague == 1 && gLeague.gLeagueStructure.value(5, 7) == 1 && gAdminMode != 1;
}

bool teamChoiceAllowed()
{
    return gLeague.gCustomLeague == 1 || gAdminMode == 1 || adminEntryOf(gAdminPhrase) == AdminEntry::Local;
}

void teamSwitchEvents(int&, int& cmsg, int& cval, int&)
{
    if (cmsg != kit::EvChange)
        return;
    teamSwitch(cval);
}

TeamSwitchResult teamSwitch(int index)
{
    using namespace leagueswitch_cpp;
    if (gTeamSwitchBusy == kTrue)
        return TeamSwitchResult::Ignored;
    const int teams = gLeague.gNumTeams;
    if (teamLockedToOwner()) {
        gTeamSwitchBusy = kTrue;
        if (gLeague.gMyTeam >= 1 && gLeague.gMyTeam <= teams)
            kMainWindow.select(MainWindowControl::TeamCombo, 0);
        kMainWindow.enable(MainWindowControl::TeamCombo, false);
        gTeamSwitchBusy = 0;
        return TeamSwitchResult::Locked;
    }
    if (!teamChoiceAllowed() || index < 0 || index > teams - 1) {
        showManagedTeam();
        return TeamSwitchResult::Ignored;
    }

    gTeamSwitchBusy = kTrue;
    kMainWindow.show(MainWindowControl::SendLamp, false);
    std::string index_text;
    try {
        std::ifstream in(customIndexPath(nb_data_loc, gLeagueDir), std::ios::binary);
        index_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (...) {
        index_text.clear(); // a league folder outside the data folder has no index to read
    }
    while (!index_text.empty() && (index_text.back() == '\r' || index_text.back() == '\n'))
        index_text.pop_back();
    if (index_text.empty() || index + 1 == gLeague.gMyTeam) {
        // without the league's list of teams no other team can be managed
        showManagedTeam();
        gTeamSwitchBusy = 0;
        return TeamSwitchResult::Unchanged;
    }

    kMainWindow.enable(MainWindowControl::TeamCombo, false);
    kit::enable(kForm, 0, false);

    // The owner's changes go up for the team they were made for before another
    // team is managed; what could not be sent stays aside for that team.
    const std::string alias = gLeagueAlias;
    const int leftTeam = gLeague.gMyTeam;
    if (changesPending() && gAdminMode != 1 && !gSendChangesThread.isActive() &&
        pendingSendLeague() == alias)
        startSendChangesThread();
    waitForRunningSend(kSendWaitTeamText);
    if (leftTeam >= 1)
        holdSendQueueForTeam(alias, leftTeam);

    for (const std::string& form : leagueWindows())
        kit::formClose(form);

    gLeague.gMyTeam = index + 1;
    gLeague.gMyTeamName = getDelimitedField(getDelimitedField(index_text, gLeague.gMyTeam, "|"), 1, ":");
    gWorkbenchTeam = gLeague.gMyTeam;
    drawBadge();

    gLeague.gSimAlert.dim(ArrayBounds{1, 20});
    resetSelectionState();
    for (const SwitchReset& r : switchResets())
        if (r.teamSwitch && r.reset)
            resetStep(r.reset);

    readTeam(1);
    chooseSkin();
    form2TeamWireFill();
    kDashboard.call(kit::post, DashboardControl::Form, kit::EvPosted, -1);

    restoreSendQueueForTeam(alias, gLeague.gMyTeam);
    // pending as the loader decides it: files queued, and the loaded results not outdated
    const std::string queue = ftpSendQueueFor(alias, std::string(), "get", std::string());
    if (queueHoldsFiles(queue) && queue.find('Z') == std::string::npos)
        setPendingSend(true, alias);
    else
        setPendingSend(false, std::string());

    kMainWindow.enable(MainWindowControl::TeamCombo, true);
    loadParkPictures(
        static_cast<int>(valText(getDelimitedField(gLeague.gTeamPark.value(gLeague.gMyTeam), 5, ","))));
    kit::enable(kForm, 0, true);
    gTeamSwitchBusy = 0;
    return TeamSwitchResult::Switched;
}

// ---- The held codes ------------------------------------------------------------------------------------

std::string heldSendQueue(const std::string& alias, int team)
{
    using namespace leagueswitch_cpp;
    for (const auto& [t, codes] : heldEntries(alias))
        if (t == team)
            return codes;
    return std::string();
}

void holdSendQueueForTeam(const std::string& alias, int team)
{
    using namespace leagueswitch_cpp;
    const std::string queue = ftpSendQueueFor(alias, std::string(), "get", std::string());
    if (!queueHoldsFiles(queue))
        return;
    auto entries = heldEntries(alias);
    std::string* mine = nullptr;
    for (auto& e : entries)
        if (e.first == team)
            mine = &e.second;
    if (!mine) {
        entries.emplace_back(team, std::string());
        mine = &entries.back().second;
    }
    std::string live;
    for (const std::string& code : queueCodes(queue)) {
        if (code == "Z") {
            live += "Z|";
            continue;
        }
        bool held = false;
        for (const std::string& k : queueCodes(*mine))
            held = held || k == code;
        if (!held)
            *mine += code + "|";
    }
    // the team's codes are kept aside before they leave the queue
    writeHeldEntries(alias, entries);
    sendQueueOverwrite(alias, live);
}

bool restoreSendQueueForTeam(const std::string& alias, int team)
{
    using namespace leagueswitch_cpp;
    auto entries = heldEntries(alias);
    std::string codes;
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->first == team) {
            codes = it->second;
            entries.erase(it);
            break;
        }
    std::string queue = ftpSendQueueFor(alias, std::string(), "get", std::string());
    if (!codes.empty()) {
        for (const std::string& code : queueCodes(codes)) {
            bool queued = false;
            for (const std::string& k : queueCodes(queue))
                queued = queued || k == code;
            if (!queued)
                queue += code + "|";
        }
        sendQueueOverwrite(alias, queue);
        writeHeldEntries(alias, entries);
    }
    return !codes.empty();
}
