// The league installer FORM13: its controls, the account's validation and the
// installs it runs one after another.
#include "windows/community/league_installer.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "ui/formevents.h"
#include "ui/places.h"
#include "frame/settings.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "platform/paths.h"
#include "server/join.h"
#include "server/leagueinstall.h"
#include "server/resultgetter.h"
#include "server/buildcheck.h"
#include "server/threads.h"
#include "leaguedata/propertykey.h"
#include "ui/serverreply.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/uninstall_release.h"
#include "windows/community/uninstall_release_controls.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"

namespace league_installer_cpp {
namespace {

constexpr int kIdleTimerMs = 2000;

// One install to run: the league and how it was asked for.
struct InstallJob {
    std::string alias;
    bool posted = false;      // a posted event (another window, the list, Restore All)
    bool fromRequest = false; // the league came from gRequestLeague
    bool restore = false;     // one of Restore All's installs
};

int gState = 0;                // the window state value
std::deque<InstallJob> gJobs;  // installs waiting for the one that runs
bool gInstalling = false;      // an install's download and import run on a server job
bool gRestoreRunning = false;  // Restore All disabled Exit until its installs are done
std::vector<std::string> gRestoreSaid; // what each of Restore All's installs came to, in order
bool gInstallWhenValidated = false; // the next validation installs gRequestLeague (a custom league's build)
std::string gRunning;                 // the league whose install runs ("" when none)
std::vector<std::string> gInstalledHere; // the leagues this window installed since it opened
std::vector<InstallJob> gAfterUninstall; // installs the owner sent to the uninstall window first
int gStarting = 0;                    // startInstall is under way (it may wait on a box or the session's end)
bool gCloseWhenStarted = false;       // a close asked for meanwhile, done once it returns
std::string gJoinedLeague;            // the league a join's hand-over asked for, until it is installed
PressLook gExitLook;

void status(const std::string& text) { kLeagueInstaller.setText(LeagueInstallerControl::Status, text); }

std::string gLastSaid; // what the window last told the owner of an install (statusPost)

void statusPost(const std::string& text)
{
    gLastSaid = text;
    setStatusLog(text);
    kLeagueInstaller.post(LeagueInstallerControl::Status, kit::EvPosted, -1);
}

const char* const kInstructions =
    "This window installs your leagues and teams automatically and can also be used to RESTORE or RE-INSTALL a "
    "league. "
    "Leagues licensed to your account are listed in the drop-down menu above. "
    "If the selected league is already installed, HLX will first guide you through removing the existing copy "
    "before restoring it. "
    "If an expected league is not listed, message TECH SUPPORT in the chat window.";

const char* const kValidationFailed =
    "HLX could not validate the account information stored for this installation, or the account is not currently "
    "linked to any leagues. "
    "This may indicate that the installation is not properly linked to your HLX account or that the locally stored "
    "account information is no longer valid."
    "\r\n\r\n"
    "Return to the Portal and use LINK ACCOUNT to restore the account connection. If the problem continues, contact "
    "HLX support."
    "\r\n\r\n";

// Closing: the installed-league index made again from the data folder (the
// sample league goes once another league is there), the launcher's selector
// rebuilt, the installer's leftover file deleted.
void closing()
{
    kLeagueInstaller.call(kit::timerStop, LeagueInstallerControl::IdleTimer);
    gJobs.clear();
    gAfterUninstall.clear();
    gRestoreRunning = false;
    gRestoreSaid.clear();
    gCloseWhenStarted = false;
    // a join handed over and not installed here (the owner kept his session):
    // it is done on the server and its window has nothing more to offer; it
    // closes with the installer (the league is installed later with INSTALL/RESTORE)
    if (!std::exchange(gJoinedLeague, std::string()).empty() && gRequestState == 1 &&
        kit::formExists(kJoinLeague.name()))
        kJoinLeague.post(JoinLeagueControl::Exit, kit::EvPosted, 0);
    installedLeaguesRebuild();
    kLauncherWindow.post(LauncherWindowControl::LeagueSelector, kit::EvPosted, -1);
    std::error_code ec;
    std::filesystem::remove(nativePath(nb_data_loc + "installation.DB"), ec);
}

// While an install runs the window stays answering and says so: the league
// list, Restore All and Exit wait for the install's end.
void showBusy(bool busy)
{
    for (LeagueInstallerControl c : {LeagueInstallerControl::Leagues, LeagueInstallerControl::Install,
                                      LeagueInstallerControl::RestoreAll, LeagueInstallerControl::Exit})
        kLeagueInstaller.enable(c, !busy);
}

void drainInstalls();
void finishJob(const InstallJob& job);

// The end of an install, back on the GUI thread: the imported league put
// into effect, or the league folder removed, and the owner told.
void installDone(const InstallJob& job, LeagueInstallResult& result)
{
    const std::string& alias = job.alias;
    // a session open now (none begins while an install runs, see
    // leagueInstallerInstalling) keeps its league: the installed one is
    // taken up by the next session that opens it
    const std::string held = form2SessionLeague();
    const bool customLeague = result.league.gCustomLeague == 1;
    if (held.empty())
        commitInstalledLeague(result, alias);
    const int imported = result.imported;
    if (result.received != kPacketPresent) {
        removeLeagueFolder(alias);
        statusPost(alias + " NOT installed. The installation packet could not be retrieved. Please try again, or "
                           "contact Halcyra Sim Dozidevo if the problem persists.");
        return;
    }
    if (imported == 1) {
        gState = 2;
        gInstalledHere.push_back(alias);
        if (job.posted)
            gRequestState = 2;
    }
    // the session's own league stays the program's (its settings file
    // among them): the installed league's is made with its defaults when a
    // session first opens it
    // the installed team file is the packet's: team changes the owner sent
    // after those results are not in it, and the next send of his team
    // replaces them on the server
    const std::string sentNote =
        result.sentAfterPacket
            ? std::string(" Your team here is as the league's latest results left it, without the team changes you "
                          "sent to the league server since: the server keeps those until your team is sent again, "
                          "which replaces them. Set them again in Manager Controls.")
            : std::string();
    const std::string heldNote = alias + " installed. The " + held + " League session stays open: " + alias +
                                 " is ready for your next session." + sentNote;

    if (!job.posted) {
        if (imported == 1) {
            if (held.empty()) {
                setStatusLog(alias + " installed. Install another team, or select 'Exit' to finish." + sentNote);
                settings("[]", "", "L", 0); // the league's settings file with its defaults
                kLeagueInstaller.post(LeagueInstallerControl::Status, kit::EvPosted, -1);
            } else {
                statusPost(heldNote);
                kLauncherWindow.post(LauncherWindowControl::LeagueSelector, kit::EvPosted, 1);
            }
            if (customLeague)
                askServer(
                    std::string(),
                    [userId = gUserId, user = gUserName] {
                        return recordCustomLeagueInstall(userId, user, installLocation());
                    },
                    [](bool) {});
        } else {
            removeLeagueFolder(alias);
            setStatusLog(statusLog() + " Please contact Halcyra Sim Dozidevo if your installation problem persists. " +
                         "packetReader() returned val=" + " " + std::to_string(imported));
            kLeagueInstaller.post(LeagueInstallerControl::Status, kit::EvPosted, -1);
        }
    } else {
        if (imported == 1 && !held.empty()) {
            statusPost(heldNote);
            kLauncherWindow.post(LauncherWindowControl::LeagueSelector, kit::EvPosted, 1);
        } else if (imported == 1) {
            statusPost(alias + " installed. You can close this window and select your league from the dropdown "
                               "control in the launcher window now." + sentNote);
            kLauncherWindow.post(LauncherWindowControl::LeagueSelector, kit::EvPosted, 1);
            kLauncherWindow.post(LauncherWindowControl::Form, kit::EvPosted, 1);
            kLauncherWindow.setText(LauncherWindowControl::LeagueSelector, alias);
        } else {
            removeLeagueFolder(alias);
            statusPost(alias + " NOT installed. Please try again, or contact Halcyra Sim Dozidevo if problems "
                               "persist.");
        }
    }
}

// Starts an install; true when its download and import run on a server job
// (installDone follows), false when it ended here.
bool startInstall(const InstallJob& job)
{
    const std::string& alias = job.alias;
    if (!isSafeFileComponent(alias)) {
        // a name from the server that cannot be one folder inside "Leagues\"
        statusPost(alias + " NOT installed. The league name received from the server cannot be used as a league "
                           "folder name. Please contact Halcyra Sim Dozidevo.");
        return false;
    }
    // an install makes its league the program's: a session still open (a join
    // or a custom league completed while the owner played another league)
    // ends first, as the launcher's INSTALL/RESTORE ends it, with its checks
    // a league this window has just installed is not installed again (a
    // choice from the list and a press of Install, or a hand-over and the
    // owner's own press, ask for the same league): it is there, nothing to ask
    if (std::find(gInstalledHere.begin(), gInstalledHere.end(), alias) != gInstalledHere.end()) {
        statusPost(alias + " installed. Install another team, or select 'Exit' to finish.");
        return false;
    }
    // an install makes its league the program's (its import replaces the
    // league the program holds): a session still open (a join or a custom
    // league completed while the owner played another league) ends first,
    // with its checks as its EXIT runs them, once the owner agrees; else
    // nothing is installed
    if (const std::string held = form2SessionLeague(); !held.empty()) {
        const std::string answer =
            kit::msgBox(kLeagueInstaller.name(), "End Session",
                        "The " + held + " League is open in the main window. Installing " + alias +
                            " ends that session first, as its EXIT does. End the session and install " + alias +
                            " now?{?}",
                        "Yes|No");
        if (answer != "Yes" || !form2EndSession()) {
            // a league handed over by a join (or a custom league's build)
            // stays the owner's on the server: he installs it himself once
            // his session is over
            if (job.fromRequest)
                statusPost("You have joined the " + alias + " league. It is NOT installed while the " + held +
                           " League session is open: end that session, then install " + alias +
                           " with INSTALL/RESTORE in the launcher.");
            else
                statusPost(alias + " NOT installed. A league is open in the main window: EXIT it to the portal, then "
                                   "install again.");
            return false;
        }
    }
    gLeagueAlias = alias;
    gLeagueDir = leagueDirText(alias);

    if (leagueFolderPresent(alias)) {
        const std::string answer =
            kit::msgBox(kLeagueInstaller.name(), "Verify Uninstall",
                        "The " + alias +
                            " League is already installed locally. If you want to re-install this league, first "
                            "UNINSTALL THE EXISTING COPY of " +
                            alias + ". Uninstall '" + alias + "' now?{i}",
                        "Yes|No");
        // Yes: the uninstall window with this league chosen; once the owner has
        // uninstalled it there, its install goes on (the other installs go on meanwhile)
        if (answer == "Yes" && kit::formExists(kLeagueInstaller.name())) {
            gAfterUninstall.push_back(job);
            FORM24_DisplayFor(kLeagueInstaller.name(), alias);
            statusPost(alias + " is waiting for its existing copy to be uninstalled. Uninstall it in the Uninstall "
                               "window; its install then goes on.");
        }
        return false;
    }

    makeLeagueFolder(alias);
    status("Getting results, please wait ...");
    // the import's steps show in the status box as they come
    const auto refresh = [] { kit::post(kLeagueInstaller.name(), kLeagueInstaller.id(LeagueInstallerControl::Status),
                                        kit::EvPosted, -1); };
    askServer(std::string(),
              [session = takeLeagueSnapshot(), state = ImportedState{gWorkbenchTeam, versionInfo}, refresh] {
                  return downloadAndImportLeague(session, state, refresh);
              },
              [job](LeagueInstallResult& result) {
                  gInstalling = false;
                  gRunning.clear();
                  installDone(job, result);
                  finishJob(job);
                  drainInstalls();
              });
    return true;
}

// After an install: the requested league is used once, and a closed window
// runs no more installs.
void finishJob(const InstallJob& job)
{
    // each league of Restore All keeps its own outcome: the status box shows
    // them all once the last install is over
    if (job.restore)
        gRestoreSaid.push_back(!gLastSaid.empty() ? gLastSaid
                                                  : job.alias + " is already installed locally and was left as it is.");
    if (job.fromRequest) {
        // the requested league stays only for the join completion that reads
        // it once its league is installed
        if (!(job.posted && gRequestState == 2 && gLeagueAlias == job.alias))
            gRequestLeague.clear();
    }
    // the joined league installed by the owner's own Install (he kept his
    // session when the hand-over asked, then ended it): the join completes as
    // when its hand-over installs it, and its window closes
    if (!job.posted && !gJoinedLeague.empty() && job.alias == gJoinedLeague &&
        std::find(gInstalledHere.begin(), gInstalledHere.end(), job.alias) != gInstalledHere.end()) {
        gJoinedLeague.clear();
        if (kit::formExists(kJoinLeague.name()) && gRequestState == 1) {
            gRequestState = 2;
            kJoinLeague.post(JoinLeagueControl::CompletionTimer, kit::EvPosted, 0);
        }
    }
    if (!kit::formExists(kLeagueInstaller.name()))
        gJobs.clear();
}

// Runs the waiting installs in order, one at a time; an install asked for
// meanwhile (the window answers while one runs) joins the end of the queue.
void drainInstalls()
{
    if (gInstalling)
        return;
    if (gStarting > 0)
        return; // the install being started drains the rest when it returns
    while (!gJobs.empty()) {
        InstallJob job = gJobs.front();
        gJobs.pop_front();
        // while the install starts, its questions wait for the owner: the window
        // takes no other install and stays open until it returns
        showBusy(true);
        ++gStarting;
        gRunning = job.alias; // no session begins while it starts or runs
        gLastSaid.clear(); // its outcome is what it says from here on
        const bool started = startInstall(job);
        --gStarting;
        if (!started)
            gRunning.clear();
        if (gCloseWhenStarted) {
            gCloseWhenStarted = false;
            gJobs.clear();
            kit::formClose(kLeagueInstaller.name());
        }
        if (started) {
            gInstalling = true;
            return;
        }
        finishJob(job);
    }
    if (!kit::formExists(kLeagueInstaller.name()))
        return;
    showBusy(false);
    if (gRestoreRunning) {
        gRestoreRunning = false;
        kLeagueInstaller.enable(LeagueInstallerControl::Exit, true);
        kLeagueInstaller.setText(LeagueInstallerControl::Instructions, kInstructions);
        std::string said;
        for (const std::string& line : std::exchange(gRestoreSaid, {}))
            said += (said.empty() ? "" : "\r\n") + line;
        if (!said.empty())
            statusPost(said);
    }
}

// A league already waiting or being installed is not queued again.
bool queued(const std::string& alias)
{
    if (alias == gRunning)
        return true;
    return std::any_of(gJobs.begin(), gJobs.end(), [&](const InstallJob& j) { return j.alias == alias; });
}

// Exit closes this window only: a session the owner kept open when the
// installer asked (a join's or a custom league's hand-over) stays open.
void exitWindow()
{
    kit::formClose(kLeagueInstaller.name());
    kLauncherWindow.post(LauncherWindowControl::Form, kit::EvPosted, 100);
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);
// The controls the owner sees once his account is validated.
constexpr LeagueInstallerControl kValidatedControls[] = {LeagueInstallerControl::ListCaption,
                                                         LeagueInstallerControl::Leagues, LeagueInstallerControl::Install,
                                                         LeagueInstallerControl::RestoreAll};

void validateAccount(int& cid, int& cmsg, int& cval, int& cancel);
void accountChecked(const InstallAccountCheck& check);
void installLeague(int& cid, int& cmsg, int& cval, int& cancel);
void restoreAll(int& cid, int& cmsg, int& cval, int& cancel);

void design()
{
    kit::setColors(kLeagueInstaller.name(), 0, 0, 36);
    kLeagueInstaller.create(LeagueInstallerControl::TitleBand, kit::ControlKind::Label, "Restore or Re-Install League",
                            0, 0, 64, 2.5);
    kLeagueInstaller.setColors(LeagueInstallerControl::TitleBand, 15, 41);
    kLeagueInstaller.create(LeagueInstallerControl::HiddenCaption, kit::ControlKind::Label,
                            " Select a League to Install:", 2, 3, 0, 0);
    kLeagueInstaller.show(LeagueInstallerControl::HiddenCaption, false);
    kLeagueInstaller.create(LeagueInstallerControl::ListCaption, kit::ControlKind::Label, "Select League", 2, 3.4, 12,
                            1.25);
    kLeagueInstaller.create(LeagueInstallerControl::Leagues, kit::ControlKind::ComboBox, "Item1", 14, 3.2, 19, 1.5);
    kLeagueInstaller.select(LeagueInstallerControl::Leagues, 0);
    kLeagueInstaller.setTooltip(LeagueInstallerControl::Leagues, "Your active leagues appear here.");
    kLeagueInstaller.create(LeagueInstallerControl::RestoreAll, kit::ControlKind::Button, "Restore All Leagues", 44,
                            3.1, 18, 1.75);
    // the owner installs the chosen league with Install; with one league,
    // already chosen, the list has no change to offer
    kLeagueInstaller.create(LeagueInstallerControl::Install, kit::ControlKind::Button, "Install", 34, 3.1, 9, 1.75);
    kLeagueInstaller.setTooltip(LeagueInstallerControl::Install, "Install or Re-install a league.");
    // list, Install and Restore All appear once the account is validated
    for (LeagueInstallerControl c : kValidatedControls)
        kLeagueInstaller.show(c, false);
    kLeagueInstaller.create(LeagueInstallerControl::Instructions, kit::ControlKind::MultiLineText, "", 2, 5.5, 60, 7.5);
    kLeagueInstaller.create(LeagueInstallerControl::Status, kit::ControlKind::MultiLineText, "", 2, 13.5, 60, 10.5);
    for (LeagueInstallerControl box : {LeagueInstallerControl::Instructions, LeagueInstallerControl::Status})
        kLeagueInstaller.call(kit::setReadOnly, box, true);
    kLeagueInstaller.create(LeagueInstallerControl::Exit, kit::ControlKind::PictureButton, "", 59, 24.5, 3, 3);
    kLeagueInstaller.call(kit::setPicture, LeagueInstallerControl::Exit, joinWindowPicture("$NEWEXIT"));
    // the validation's target of posted events lies below the visible rows and
    // is never shown: neither Tab nor a key press reaches a button the owner cannot see
    kLeagueInstaller.create(LeagueInstallerControl::Validate, kit::ControlKind::Button, "Validate|Code", 24, 29.9375,
                            20, 1.5);
    kLeagueInstaller.setTooltip(LeagueInstallerControl::Validate,
                                "Verify your installation code, then click here to validate.");
    kLeagueInstaller.show(LeagueInstallerControl::Validate, false);
}

void formEvent(int cmsg)
{
    switch (cmsg) {
    case kit::EvStarted:
        kLeagueInstaller.setText(LeagueInstallerControl::Instructions, kInstructions);
        status("TO USE THIS PROCESS YOU MUST HAVE ALREADY SUCCESSFULLY JOINED THE LEAGUE YOU WANT TO INSTALL!");
        gState = 0;
        gInstalledHere.clear();
        gJoinedLeague.clear();
        // a request whose completion has finished is not installed again
        if (gRequestState == -1)
            gRequestLeague.clear();
        kLeagueInstaller.post(LeagueInstallerControl::Validate, kit::EvPosted, 0);
        kit::doEvents();
        kLeagueInstaller.call(kit::timerStart, LeagueInstallerControl::IdleTimer, kIdleTimerMs);
        break;
    case kit::EvShown:
        kLeagueInstaller.setColors(LeagueInstallerControl::Instructions, 0, -1);
        kLeagueInstaller.setColors(LeagueInstallerControl::Status, 0, -1);
        break;
    case kit::EvClose:
        closing();
        break;
    default:
        break;
    }
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<LeagueInstallerControl>(cid)) {
    case LeagueInstallerControl::IdleTimer:
        if (cmsg == kit::EvTimer)
            kit::doEvents();
        break;
    case LeagueInstallerControl::Exit:
        if (exitButtonClicked(kLeagueInstaller.name(), cid, cmsg, gExitLook) || cmsg == kit::EvPosted)
            exitWindow();
        break;
    case LeagueInstallerControl::Instructions:
        break;
    case LeagueInstallerControl::Status:
        if (cmsg == kit::EvPosted)
            status(statusLog());
        break;
    case LeagueInstallerControl::RestoreAll:
        restoreAll(cid, cmsg, cval, cancel);
        break;
    case LeagueInstallerControl::Leagues:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Your active leagues appear here.");
        else if (cmsg == kit::EvChange)
            kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, cval);
        break;
    case LeagueInstallerControl::Install:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Install or Re-install a league.");
        installLeague(cid, cmsg, cval, cancel);
        break;
    case LeagueInstallerControl::Validate:
        if (cmsg == kit::EvTooltip)
            kit::setTooltipText("Verify your installation code, then click here to validate.");
        validateAccount(cid, cmsg, cval, cancel);
        break;
    case LeagueInstallerControl::TitleBand:
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

void validateAccount(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    status("Validating account settings ...");
    kit::doEvents();
    if (gInstallCode.empty() || gUserName.empty())
        return;
    gAccountLeagues.clear();
    kLeagueInstaller.enable(LeagueInstallerControl::Validate, false);
    askServer(kLeagueInstaller.name(),
              [userId = gUserId, code = gInstallCode, admin = gAdminMode == 1] {
                  return installAccountCheck(userId, code, admin);
              },
              accountChecked);
}

// The server's answer to the validation: the account's leagues listed, or
// the failure.
void accountChecked(const InstallAccountCheck& check)
{
    kLeagueInstaller.enable(LeagueInstallerControl::Validate, true);
    size_t count = 0;
    if (check.matched) {
        gAccountLeagues = accountLeaguesText(check.aliases);
        kLeagueInstaller.clearItems(LeagueInstallerControl::Leagues);
        for (const std::string& alias : check.aliases)
            kLeagueInstaller.addItem(LeagueInstallerControl::Leagues, alias);
        kLeagueInstaller.select(LeagueInstallerControl::Leagues, 0);
        count = check.aliases.size();
    }
    if (count > 0 && !gAccountLeagues.empty()) {
        // the install code is the account's password: the window shows it masked
        status(withoutSecrets("The account identified by " + gUserName + " | " + gInstallCode +
                              " has been validated and currently links to " + std::to_string(count) +
                              " licensed leagues. From the dropdown menu, " +
                              "please select a league to install or re-install."));
        for (LeagueInstallerControl c : kValidatedControls)
            kLeagueInstaller.show(c, true);
        gState = 1;
        gRequestState = 1;
        // a join waiting for the validation goes on at once; a built custom
        // league is installed at once when the account holds it
        if (kit::formExists(kJoinLeague.name()))
            kJoinLeague.post(JoinLeagueControl::CompletionTimer, kit::EvPosted, 0);
        if (gInstallWhenValidated && !gRequestLeague.empty() &&
            ("|" + gAccountLeagues + "|").find("|" + gRequestLeague + "|") != std::string::npos)
            kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, 0);
    } else if (!check.connected || !check.read) {
        status("The league server could not be reached to validate the account. Close this window and open it again "
               "to retry.");
    } else {
        status(kValidationFailed);
    }
    gInstallWhenValidated = false;
}

void installLeague(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    const int index = cmsg == kit::EvPosted ? cval : kLeagueInstaller.selected(LeagueInstallerControl::Leagues);
    kLeagueInstaller.select(LeagueInstallerControl::Leagues, index);
    InstallJob job;
    job.posted = cmsg == kit::EvPosted;
    job.alias = index >= 0 ? kLeagueInstaller.itemText(LeagueInstallerControl::Leagues, index) : std::string();
    if (!gRequestLeague.empty()) {
        job.alias = gRequestLeague;
        job.fromRequest = true;
        if (kit::formExists(kJoinLeague.name()))
            gJoinedLeague = job.alias;
        // the list shows the league being installed, not the entry posted
        const std::vector<std::string> listed = kLeagueInstaller.items(LeagueInstallerControl::Leagues);
        if (const auto at = std::find(listed.begin(), listed.end(), job.alias); at != listed.end())
            kLeagueInstaller.select(LeagueInstallerControl::Leagues, static_cast<int>(at - listed.begin()));
    }
    if (job.alias.empty() || gState < 1 || queued(job.alias))
        return;
    gJobs.push_back(job);
    drainInstalls();
}

void restoreAll(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick && cmsg != kit::EvPosted)
        return;
    if (gState < 1)
        return;
    // the installs replace the leagues the program holds: an open session
    // ends first, asked once for them all; else no league is restored
    if (const std::string held = form2SessionLeague(); !held.empty()) {
        const std::string answer =
            kit::msgBox(kLeagueInstaller.name(), "End Session",
                        "The " + held + " League is open in the main window. Restoring your leagues ends that "
                                        "session first, as its EXIT does. End the session and restore all leagues "
                                        "now?{?}",
                        "Yes|No");
        if (answer != "Yes" || !form2EndSession()) {
            statusPost("No league restored. A league is open in the main window: EXIT it to the portal, then select "
                       "'Restore All Leagues' again.");
            return;
        }
    }
    const int last = kLeagueInstaller.itemCount(LeagueInstallerControl::Leagues) - 1;
    kLeagueInstaller.enable(LeagueInstallerControl::Exit, false);
    gRestoreRunning = true;
    // each entry is installed with its own league, one after another
    for (int i = 0; i <= last; ++i) {
        kLeagueInstaller.select(LeagueInstallerControl::Leagues, i);
        kLeagueInstaller.setText(LeagueInstallerControl::Instructions,
                                 "The Exit Button will become active after the install operation is completed.");
        InstallJob job;
        job.alias = kLeagueInstaller.itemText(LeagueInstallerControl::Leagues, i);
        job.posted = true;
        job.restore = true;
        if (!job.alias.empty() && !queued(job.alias))
            gJobs.push_back(job);
    }
    drainInstalls();
}

} // namespace
} // namespace league_installer_cpp

int leagueInstallerState()
{
    using namespace league_installer_cpp;
    return gState;
}

void FORM13_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // the frame's title reads as the window's own title band does (a window
    // without a caption would be titled with the program's name)
    kit::formCreate(kLeagueInstaller.name(), "Restore or Re-Install League", 0, 0, 64, 28, "CDK", parent);
}

void leagueInstallerOpenForJoin() { FORM13_Display(kJoinLeague.name()); }

void leagueInstallerInstallWhenValidated()
{
    using namespace league_installer_cpp;
    gInstallWhenValidated = true;
}

std::string leagueInstallerInstalling()
{
    using namespace league_installer_cpp;
    return gRunning;
}

void leagueInstallerContinueJoin() { kLeagueInstaller.post(LeagueInstallerControl::Install, kit::EvPosted, 0); }

void leagueInstallerCloseAfterJoin()
{
    using namespace league_installer_cpp;
    // not under an install being started (its box or the session's end wait for the owner): it closes once that returns
    if (gStarting > 0) {
        gCloseWhenStarted = true;
        return;
    }
    if (kit::formExists(kLeagueInstaller.name()))
        kit::formClose(kLeagueInstaller.name());
}

void leagueInstallerLeagueUninstalled(const std::string& alias)
{
    using namespace league_installer_cpp;
    if (!kit::formExists(kLeagueInstaller.name()))
        return;
    const auto at = std::find_if(gAfterUninstall.begin(), gAfterUninstall.end(),
                                 [&](const InstallJob& j) { return j.alias == alias; });
    if (at == gAfterUninstall.end())
        return;
    const InstallJob job = *at;
    gAfterUninstall.erase(at);
    if (queued(job.alias))
        return;
    gJobs.push_back(job);
    drainInstalls();
}

bool leagueInstallerBringForward()
{
    if (!kit::formExists(kLeagueInstaller.name()))
        return false;
    kit::formBringForward(kLeagueInstaller.name());
    if (kit::formExists(kUninstallRelease.name()))
        kit::formBringForward(kUninstallRelease.name());
    return true;
}

void leagueInstallerUninstallWindowClosed()
{
    using namespace league_installer_cpp;
    const std::vector<InstallJob> waiting = std::exchange(gAfterUninstall, {});
    if (!kit::formExists(kLeagueInstaller.name()))
        return;
    std::string said;
    for (const InstallJob& job : waiting)
        said += (said.empty() ? "" : "\r\n") + job.alias + " NOT re-installed: its existing copy is still installed. "
                "To re-install " + job.alias + ", choose it again and uninstall that copy first.";
    if (!said.empty())
        statusPost(said);
}

void leagueInstallerNote(const std::string& text)
{
    using namespace league_installer_cpp;
    if (kit::formExists(kLeagueInstaller.name()))
        status(text);
}

WindowRoute leagueInstallerWindow()
{
    using namespace league_installer_cpp;
    return {kLeagueInstaller.name(), design, events, FORM13_Display};
}
