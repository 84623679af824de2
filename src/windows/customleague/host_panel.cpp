// The simulation host control panel FORM40: a page of the dashboard's
// Universe pager. First its design, then the refresh (the league's choices
// from engines/customleague/hostcontrol.h), the status check on the panel's
// timer (server/customleague.h, run on a server job), and the owner's four
// buttons: Simulate Games, Design New League, Reset and Replay, Terminate
// League.
#include "windows/customleague/host_panel.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engines/customleague/hostcontrol.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "frame/tables.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/customleague.h"
#include "server/leaguelisting.h"
#include "server/leagueuninstall.h"
#include "server/sendqueue.h"
#include "ui/canvas.h"
#include "ui/formevents.h"
#include "ui/module_services.h"
#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/serverreply.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"

namespace host_panel_cpp {
namespace {

using C = HostPanelControl;

constexpr int kNameFont = 878;   // Segoe UI 14 bold: the league's name
constexpr int kButtonFont = 879; // Segoe UI 10 bold: the owner-drawn buttons
constexpr int kLit = 18, kUnlit = 24, kLightStart = 31; // the stage lights
constexpr int kButtonFace = 36, kButtonText = 33;
constexpr int kChecksEvery = 4; // the status check runs on every fourth tick
const char* const kAutoValue = "custom_auto";
const char* const kSimMessage = "Sim Message";
const char* const kTerminateTitle = "Verify Terminatation";

const C kLights[] = {C::LightQueued, C::LightInSim, C::LightFinished, C::LightReady};

int gTicks = 0;
CustomStatusMemory gMemory;
bool gCheckWaiting = false;
bool gSeasonOver = false;
// Asked while a check was on its way: one more check follows it, and these
// get its result.
bool gCheckAgain = false;
std::vector<std::function<void(int)>> gAfterCheck;

bool customLeague() { return gLeague.gCustomLeague == 1; }

// The colours the panel names that the palette may not define.
void panelColours()
{
    struct Fixed {
        int number, r, g, b;
    };
    static const Fixed colours[] = {{kLit, 62, 196, 92},          {kUnlit, 58, 64, 72},
                                    {kLightStart, 96, 104, 114},  {kButtonText, 240, 234, 218},
                                    {kButtonFace, 34, 78, 104}};
    for (const Fixed& c : colours)
        if (!kit::colorDefined(c.number))
            kit::defineColor(c.number, c.r, c.g, c.b);
}

// The background picture is read and scaled on a worker (the panel stands
// on a page of the dashboard, made with it at the main window's opening).
void drawGrounds()
{
    kHostPanel.call(sizeToCanvasLater, C::Background, nb_prog_loc + "skn\\build_your_own_leagueBg.jpg");
    kHostPanel.call(themedPanel, C::Panel, 0, -1, PanelDecor::None);
}

bool autoStored() { return std::lround(valText(regReadString(HKEY_CURRENT_USER, kProgramKey, kAutoValue))) == 1; }

// ---- The status check ----------------------------------------------------------

void setButton(C c, CustomButton b)
{
    if (b != CustomButton::Leave)
        kHostPanel.enable(c, b == CustomButton::Enable);
}

void applyStatus(const CustomStatusView& v)
{
    checkStatusApply(v);
    if (!v.read)
        return;
    if (v.hostLabelChanged)
        kHostPanel.setText(C::HostLabel, v.hostLabel);
    if (v.displayChanged || kHostPanel.text(C::Messages) != v.messageText) {
        kHostPanel.setText(C::Messages, v.messageText);
        if (v.light >= 0)
            for (int k = 0; k < 4; ++k)
                kHostPanel.setColors(kLights[k], -1, k + 1 == v.light ? kLit : kUnlit);
        setButton(C::Simulate, gSeasonOver ? CustomButton::Disable : v.simulate);
        setButton(C::Reset, v.reset);
        setButton(C::Terminate, v.terminate);
    }
    kHostPanel.setText(C::Playing, v.playLabel);
    if (v.getResults)
        kMainWindow.post(MainWindowControl::GetResults, kit::EvPosted, 0);
}

// Runs the status check on a server job and shows its result; `then` gets
// the check's result (1: the host takes a new event). A check asked while
// another is on its way runs once that one is back.
void runStatusCheck(std::function<void(int)> then = {})
{
    if (!customLeague())
        return;
    if (gCheckWaiting) {
        gCheckAgain = true;
        if (then)
            gAfterCheck.push_back(std::move(then));
        return;
    }
    gCheckWaiting = true;
    const CustomStatusInput input = takeCustomStatusInput(kHostPanel.checked(C::AutoResults),
                                                          kHostPanel.text(C::HostLabel));
    struct Checked {
        CustomStatusView view;
        CustomStatusMemory memory;
    };
    askServer(std::string(),
              [input, memory = gMemory]() mutable {
                  Checked c;
                  c.view = checkStatus(input, memory);
                  c.memory = memory;
                  return c;
              },
              [then = std::move(then)](const Checked& c) {
                  gCheckWaiting = false;
                  if (!kit::formExists(kHostPanel.name())) {
                      gCheckAgain = false;
                      gAfterCheck.clear();
                      return;
                  }
                  gMemory = c.memory;
                  applyStatus(c.view);
                  if (then)
                      then(c.view.result);
                  if (gCheckAgain) {
                      gCheckAgain = false;
                      std::vector<std::function<void(int)>> after = std::move(gAfterCheck);
                      gAfterCheck.clear();
                      runStatusCheck([after = std::move(after)](int result) {
                          for (const auto& f : after)
                              f(result);
                      });
                  }
              });
}

// ---- The refresh -----------------------------------------------------------------

HostPanelLeague leagueOfPanel()
{
    const LeagueData& d = gLeague;
    HostPanelLeague l;
    const int hist = d.gLeagueStructure.get(0, 0);
    if (hist >= gHistLeague.lbound() && hist <= gHistLeague.ubound())
        l.leagueCode = fieldOfText(gHistLeague.get(hist), 1, '|');
    l.seasonYear = d.gLeagueStructure.get(0, 1);
    l.rplLimit = d.gLeagueStructure.get(2, 2);
    l.challengeMode = d.gLeagueStructure.get(5, 7) == 1;
    l.aiLevel = d.gLeagueStructure.get(5, 8);
    l.designatedHitter = d.gDesignatedHitter == "Y";
    l.today = d.gTodayIndex;
    if (l.today >= d.gDayDate.lbound() && l.today <= d.gDayDate.ubound())
        l.todayDate = d.gDayDate.get(l.today);
    const int me = d.gMyTeam;
    if (me >= 0 && me <= 24)
        l.gamesPlayed = d.gTeamRecord.get(1, me, 1) + d.gTeamRecord.get(1, me, 2) + d.gTeamRecord.get(1, me, 3);
    l.seasonGames = d.gSeasonGames;
    return l;
}

void fill(C combo, const std::vector<std::string>& items, int selected)
{
    kHostPanel.clearItems(combo);
    for (const std::string& item : items)
        kHostPanel.addItem(combo, item);
    kHostPanel.select(combo, items.empty() ? -1 : selected);
}

void refresh()
{
    if (!customLeague()) {
        kHostPanel.setText(C::Messages, "The " + gLeagueAlias +
                                            " league is not a custom league and cannot be controlled by this panel.");
        for (C c : {C::Simulate, C::Reset, C::Terminate})
            kHostPanel.enable(c, false);
        // no host serves a league the panel cannot control: no status, no lights
        kHostPanel.setText(C::HostLabel, "HOST: N/A");
        kHostPanel.setText(C::Playing, "");
        kHostPanel.setText(C::LeagueName, "");
        kHostPanel.call(kit::timerStop, C::Simulate);
        return;
    }
    kHostPanel.setText(C::LeagueName, gLeagueAlias);
    // a host serves this league: the "no host" of a league shown before goes
    // (the status check names the host's own status once it knows it)
    if (kHostPanel.text(C::HostLabel) == "HOST: N/A")
        kHostPanel.setText(C::HostLabel, "HOST: READY");
    const HostPanelChoices choices = hostPanelChoices(leagueOfPanel());
    kHostPanel.setText(C::Environment, choices.environment);
    gTicks = 0;
    kHostPanel.call(kit::timerStart, C::Simulate, kHostPanelTickMs);
    fill(C::Rpl, choices.rpl, choices.rplSelected);
    fill(C::Through, choices.through, 0);
    kHostPanel.setText(C::From, choices.from);
    gSeasonOver = choices.seasonOver;
    if (gSeasonOver)
        kHostPanel.enable(C::Simulate, false);
    if (!kHostPanel.checked(C::AutoResults))
        kHostPanel.setChecked(C::AutoResults, autoStored());
    runStatusCheck();
}

// ---- The owner's buttons -----------------------------------------------------------

// Tells the owner why a request did not reach the league's row.
void requestRefused(SessionWriteOutcome outcome)
{
    kHostPanel.setText(C::Messages,
                       outcome == SessionWriteOutcome::NoRow
                           ? "The server holds no custom league " + gLeagueAlias +
                                 " of your account, so nothing was changed. If you built this league, contact support."
                           : std::string("Your request could not reach the server. Nothing was changed; please try "
                                         "again in a few minutes."));
}

void simulateGames()
{
    kHostPanel.setText(C::Messages, "Processing ...");
    runStatusCheck([](int ready) {
        if (ready != 1)
            return; // the check has put the reason into the messages
        const std::string outdated = "An outdated packet is loaded. You can only play a custom sim event from the "
                                     "latest packet.";
        if (ftpSendQueue("get", "").rfind('Z', 0) == 0) {
            kit::msgBox(kHostPanel.name(), kSimMessage, outdated, "OK");
            kHostPanel.setText(C::Messages, outdated);
            return;
        }
        SimulationEvent event;
        event.from = simulateFromText(kHostPanel.text(C::From));
        event.through = kHostPanel.text(C::Through);
        if (!throughChosen(event.through)) {
            kit::msgBox(kHostPanel.name(), kSimMessage, "Select a THROUGH date.", "OK");
            return;
        }
        event.rpl = kHostPanel.text(C::Rpl);
        askServer(kHostPanel.name(), [alias = gLeagueAlias, user = gUserId, event] {
            return customQueueEvent(alias, user, event);
        }, [](SessionWriteOutcome outcome) {
            if (outcome == SessionWriteOutcome::Written)
                runStatusCheck();
            else
                requestRefused(outcome);
        });
    });
}

void resetLeague()
{
    if (kit::msgBox(kHostPanel.name(), "Reset League",
                    "This will restore the league to its original state so the season can be replayed. All results "
                    "and changes since league inception will be lost. Continue?{i}",
                    "Yes|No") != "Yes")
        return;
    askServer(kHostPanel.name(), [alias = gLeagueAlias, user = gUserId] { return customResetLeague(alias, user); },
              [](SessionWriteOutcome outcome) {
                  if (outcome == SessionWriteOutcome::Written)
                      runStatusCheck();
                  else
                      requestRefused(outcome);
              });
}

void terminateLeague()
{
    if (kit::msgBox(kHostPanel.name(), kTerminateTitle,
                    "Terminating a league permanently removes all traces of the league from this computer and the "
                    "server. This action cannot be undone. Continue only if you are certain you are finished with "
                    "the league. Continue?{!}",
                    "Yes|No") != "Yes")
        return;
    const std::string alias = gLeagueAlias;
    // the league's windows read and write its folder until the session ends:
    // it ends first, as EXIT ends it (the owner may stay, and nothing goes)
    if (!form2SessionLeague().empty() && !form2EndSession())
        return;
    // the changes the session's closing queued go up from the folder first
    form2WaitForUpload();
    const std::string owner = kit::formExists(kHostPanel.name()) ? kHostPanel.name() : kLauncherWindow.name();
    // an empty or unsafe alias is refused before anything is deleted
    if (uninstallLeagueFolder(alias) != UninstallResult::Removed) {
        kit::msgBox(owner, kTerminateTitle, "We are unable to delete this league at the present time.", "OK");
        return;
    }
    // its values in the key store go with it (the box promised all traces)
    uninstallRegistryValues(alias);
    leagueListing();
    if (kit::formExists(kLauncherWindow.name())) {
        kLauncherWindow.clearItems(LauncherWindowControl::LeagueSelector);
        for (const std::string& a : splitItems(HLX_Form1LeagueItems(), '|'))
            kLauncherWindow.addItem(LauncherWindowControl::LeagueSelector, a);
        kLauncherWindow.select(LauncherWindowControl::LeagueSelector, 0);
    }
    askServer(std::string(), [alias, user = gUserId] { return customLeagueTerminated(alias, user); },
              [alias](SessionWriteOutcome outcome) {
                  if (outcome != SessionWriteOutcome::Written)
                      showBox(kit::formExists(kHostPanel.name()) ? kHostPanel.name() : kLauncherWindow.name(),
                              kTerminateTitle,
                              "The " + alias + " league was removed from this computer, but the server could not be "
                                               "told. Its row stays until the server removes inactive leagues.{!}",
                              "OK");
                  kMainWindow.post(MainWindowControl::Exit, kit::EvPosted, 0);
              });
}

void openDesigner()
{
    const auto& designer = moduleServices().leagueDesigner;
    if (moduleReady(designer))
        designer("Form2");
}

// ---- Events ------------------------------------------------------------------------

void design()
{
    panelColours();
    kit::defineFont(kNameFont, "Segoe UI", 14, "B");
    kit::defineFont(kButtonFont, "Segoe UI", 10, "B");
    kHostPanel.create(C::Background, kit::ControlKind::Canvas, "", 0, 0, 112, 33);
    kHostPanel.create(C::Panel, kit::ControlKind::Canvas, "", 2, 1, 68, 31);
    kHostPanel.create(C::LeagueName, kit::ControlKind::Label, "League Name", 4, 2, 40, 1.75);
    kHostPanel.setFont(C::LeagueName, kNameFont);
    kHostPanel.create(C::HostLabel, kit::ControlKind::Label, "HOST: READY", 46, 2.25, 22, 1.25);
    kHostPanel.create(C::Environment, kit::ControlKind::Label, "Sim Environment|", 4, 4.25, 40, 4.5);
    kHostPanel.create(C::Playing, kit::ControlKind::Label, "", 46, 4.25, 22, 1.25);
    kHostPanel.create(C::FromCaption, kit::ControlKind::Label, "Simulate FROM", 4, 9.5, 17, 1.25);
    kHostPanel.create(C::From, kit::ControlKind::Label, "", 21, 9.5, 22, 1.25);
    kHostPanel.create(C::ThroughCaption, kit::ControlKind::Label, "Simulate THROUGH", 4, 11.5, 17, 1.25);
    kHostPanel.create(C::Through, kit::ControlKind::ComboBox, "", 21, 11.25, 22, 1.5);
    kHostPanel.create(C::RplCaption, kit::ControlKind::Label, "RPL Limit", 4, 13.5, 17, 1.25);
    kHostPanel.create(C::Rpl, kit::ControlKind::ComboBox, "", 21, 13.25, 22, 1.5);
    kHostPanel.create(C::AutoResults, kit::ControlKind::CheckBox, "Get results automatically", 4, 15.5, 39, 1.25);
    kHostPanel.create(C::Simulate, kit::ControlKind::Button, "Simulate Games", 46, 9.25, 22, 2.5);
    const C captions[] = {C::QueuedCaption, C::InSimCaption, C::FinishedCaption, C::ReadyCaption};
    const char* const names[] = {"Queued", "In Sim Engine", "Finished", "Results Ready"};
    for (int k = 0; k < 4; ++k) {
        kHostPanel.create(kLights[k], kit::ControlKind::Label, "", 46, 12.75 + 1.5 * k, 2, 1);
        kHostPanel.setColors(kLights[k], -1, kLightStart);
        kHostPanel.create(captions[k], kit::ControlKind::Label, names[k], 49, 12.75 + 1.5 * k, 19, 1);
    }
    // the captions light on the panel's dark ground
    for (C c : {C::LeagueName, C::HostLabel, C::Environment, C::Playing, C::FromCaption, C::From, C::ThroughCaption,
                C::RplCaption, C::AutoResults, C::QueuedCaption, C::InSimCaption, C::FinishedCaption, C::ReadyCaption})
        kHostPanel.setColors(c, 600, -1);
    kHostPanel.create(C::Messages, kit::ControlKind::MultiLineText, "Custom Control Messages", 4, 19, 64, 8.5);
    kHostPanel.call(kit::setReadOnly, C::Messages, true);
    kHostPanel.create(C::Designer, kit::ControlKind::Button, "Design New League", 4, 28.75, 20, 2.25);
    kHostPanel.create(C::Reset, kit::ControlKind::Button, "Reset and Replay", 26, 28.75, 20, 2.25);
    kHostPanel.create(C::Terminate, kit::ControlKind::Button, "Terminate League", 48, 28.75, 20, 2.25);
    for (C c : {C::Simulate, C::Designer, C::Reset, C::Terminate})
        kHostPanel.call(kit::setOwnerDrawn, c, true);
    kHostPanel.setTooltip(C::Designer, "Open the designer to build a new league.");
    kHostPanel.setTooltip(C::Reset, "Reset this league so you can start the replay again.");
    kHostPanel.setTooltip(C::Terminate, "Do this if you are done with the league and want it off your computer.");
    kHostPanel.enable(C::Designer, moduleReady(moduleServices().leagueDesigner));
    kHostPanel.call(kit::canvasClear, C::Panel);
    kHostPanel.call(kit::canvasClear, C::Background);
}

void formEvent(int cmsg, int& cancel)
{
    switch (cmsg) {
    case kit::EvShown:
        kHostPanel.setChecked(C::AutoResults, autoStored());
        drawGrounds();
        refresh();
        break;
    case kit::EvStarted: kit::formShow(kHostPanel.name(), true); break;
    case kit::EvCloseRequest: cancel = 1; break;
    case kit::EvSize: drawGrounds(); break;
    case kit::EvPosted: refresh(); break;
    case kit::EvClose:
        regWriteString(HKEY_CURRENT_USER, kProgramKey, kAutoValue, kHostPanel.checked(C::AutoResults) ? " 1" : " 0");
        break;
    default: break;
    }
}

void ownerDraw(int cid, int cval)
{
    std::string form = kHostPanel.name();
    drawOwnerButton(form, cid, cval, kButtonFace, kButtonText, kButtonFont);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    const C control = static_cast<C>(cid);
    if (cmsg == kit::EvOwnerDraw &&
        (control == C::Simulate || control == C::Designer || control == C::Reset || control == C::Terminate)) {
        ownerDraw(cid, cval);
        return;
    }
    switch (control) {
    case C::Form: formEvent(cmsg, cancel); break;
    case C::Simulate:
        if (cmsg == kit::EvTimer) {
            if (++gTicks >= kChecksEvery) {
                gTicks = 0;
                if (kit::formExists(kHostPanel.name()) && kit::formVisible(kHostPanel.name()))
                    runStatusCheck();
            }
        } else if (cmsg == kit::EvClick) {
            simulateGames();
        }
        break;
    case C::Designer:
        if (cmsg == kit::EvClick)
            openDesigner();
        break;
    case C::Reset:
        if (cmsg == kit::EvClick)
            resetLeague();
        break;
    case C::Terminate:
        if (cmsg == kit::EvClick)
            terminateLeague();
        break;
    default: break;
    }
}

} // namespace
} // namespace host_panel_cpp

void FORM40_Display(const std::string& parent, int pager)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kHostPanel.name(), "", 0, 0, 112, 33, "", parent);
    kit::pagerHost(parent, pager, kHostPanel.name());
}

WindowRoute hostPanelWindow()
{
    using namespace host_panel_cpp;
    return {kHostPanel.name(), design, events, [](const std::string& parent) {
                FORM40_Display(parent, kDashboard.id(DashboardControl::UniversePager));
            }};
}
