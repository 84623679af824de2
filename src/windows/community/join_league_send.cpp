// JOIN LEAGUE and the join completion of the join window FORM36.
#include <chrono>
#include <thread>
#include <utility>

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/message.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "kit/sound.h"
#include "kit/timers.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/chat.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_league_draw.h"
#include "windows/community/join_league_handover.h"
#include "windows/community/join_league_request.h"
#include "windows/community/join_status.h"
#include "windows/community/join_status_controls.h"
#include "windows/community/chat_support.h"
#include "windows/community/chat_support_controls.h"
#include "windows/portal/launcher_window_controls.h"
#include "ui/programart.h"
#include "ui/serverreply.h"

int gJoinInstallerWaitMs = 1000;

namespace join_league_send_cpp {
namespace {

constexpr int kCompletionIdleMs = 30 * 1000;
constexpr int kCompletionSoonMs = 1000;
// The completion's steps taken: the installer asked for (state 0), told to
// continue once the account was validated (state 1).
bool gInstallerAsked = false;
bool gInstallContinued = false;
// The join closed the chat window while its request runs: the chat comes
// back when the join window closes.
bool gChatClosedForJoin = false;


std::string box(const std::string& title, const std::string& text, const std::string& buttons = "")
{
    return kit::msgBox(kJoinLeague.name(), title, text, buttons);
}
void problem(const std::string& text) { box("Problem", text); }

void connectionProblem(const std::string& text) { box("Connection Problem", text); }

std::vector<std::string> installedLeagues()
{
    std::vector<std::string> out;
    for (int i = 1; i <= gLeagueCount; ++i)
        out.push_back(lgIndex.value(i));
    return out;
}

void pauseWithEvents(int ms)
{
    kit::doEvents();
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kit::doEvents();
}

// The end of JOIN LEAGUE: the button back unless a request was filed, the
// leftover file's name kept.
void joinFinished(const std::string& username)
{
    if (joinRequestFlag() == 0)
        kJoinLeague.enable(JoinLeagueControl::Join, true);
    regWriteString(HKEY_CURRENT_USER, kProgramKey, "orig_install_filename", username + ".txt");
}

// The new request filed (the completed rows of `cleanupAlias` cleared first).
void fileNewRequest(NewJoinRequest request, const std::string& cleanupAlias)
{
    gRequestPassCode = requestToken();
    request.token = gRequestPassCode;
    askServer(kJoinLeague.name(), [request, cleanupAlias] { return joinFileRequest(request, cleanupAlias); },
              [username = request.username](const JoinWriteAnswer& answer) {
                  if (!answer.connected) {
                      connectionProblem("We could not connect to the league server. Please wait a moment and try "
                                        "again.");
                  } else if (!answer.cleaned) {
                      box("Join Request Cleanup Problem",
                          "HLX could not clear your completed join request. No new request has been submitted. "
                          "Please try again.");
                  } else if (!answer.done) {
                      box("Join Request Not Submitted", "HLX could not submit your join request to the server. No "
                                                        "request was created. Please try again.");
                  } else {
                      // a session open on another league stays: the hand-over's install
                      // asks before it ends it
                      setJoinRequestFlag(1);
                      FORM36A_Display(kJoinLeague.name());
                  }
                  joinFinished(username);
              });
}

// The earlier request as the server answered it, and what follows from it:
// a question, a refusal, the resumed installation or the new request.
void earlierRequestRead(const EarlierRequestAnswer& answer, const NewJoinRequest& request)
{
    if (!answer.connected) {
        connectionProblem("We could not connect to the league server. Please wait a moment and try again.");
        joinFinished(request.username);
        return;
    }
    if (!answer.read) {
        connectionProblem("We could not verify whether you already have a join request. No new request has been "
                          "submitted. Please wait a moment and try again.");
        joinFinished(request.username);
        return;
    }
    const EarlierRequestRow& earlier = answer.row;
    gRequestPassCode = earlier.token;
    const EarlierRequest decision = decideEarlierRequest(earlier, gAdminMode == 1, gInstallCode, installedLeagues());
    const JoinHandover handover = parseJoinHandover(earlier.installStr);
    switch (decision) {
    case EarlierRequest::FileNew:
        fileNewRequest(request, std::string());
        return;
    case EarlierRequest::AskCancelFailed: {
        const std::string answerText =
            box("Note Previous Failure Message!",
                "Your last join request returned the following failure message: " + withoutSecrets(handover.failure) +
                    " Please address this problem before submitting another request (contact us at " +
                    joinSupportEmail() +
                    " for assistance). Has the problem been addressed? If so, click YES to delete your previous "
                    "request and try again.",
                "YES|NO");
        if (answerText != "YES")
            break;
        askServer(kJoinLeague.name(), [token = gRequestPassCode] { return joinCancelRequest(token); },
                  [username = request.username](const JoinWriteAnswer& cancelled) {
                      if (cancelled.done)
                          box("Request Cancellation Suceeded",
                              "Your previous request was canceled. You are free to submit another join request.");
                      else
                          box("Could not Cancel Request", "Your previous request could not be canceled. Please wait "
                                                          "for email communication from us (also check your SPAM "
                                                          "folder).");
                      joinFinished(username);
                  });
        return;
    }
    case EarlierRequest::RefuseOpen:
        box("We Cannot Process this Request",
            "A previous join request is not yet filled. Either it's processing now or we've experienced a technical "
            "problem. Keep an eye on your email (check SPAM folder too) for a message from us.");
        break;
    case EarlierRequest::RefuseVerification:
        box("Installation Verification Problem",
            "Your previous join request was completed, but its installation information does not match this "
            "installation of Halcyra Sim Dozidevo. No automatic installation will be attempted.");
        break;
    case EarlierRequest::ResumeCompleted:
        box("Completing Previous Join Request",
            "Your last join request was successfully completed, but the " + handover.alias +
                " league has not yet been installed on this computer. HLX will now resume the installation "
                "automatically.");
        gJoinInstallStr = joinHandoverKept(earlier.installStr);
        gRequestState = 0;
        gInstallerAsked = gInstallContinued = false;
        setJoinRequestFlag(1);
        break;
    case EarlierRequest::CleanupThenFile:
        fileNewRequest(request, handover.alias);
        return;
    case EarlierRequest::RefuseStatus:
        box("Join Request Status Problem",
            "Your previous join request has an unrecognized status. No new request has been submitted. Please "
            "contact Halcyra Sim Dozidevo for assistance.");
        break;
    }
    joinFinished(request.username);
}

} // namespace
} // namespace join_league_send_cpp

void joinLeague(int cmsg)
{
    using namespace join_league_send_cpp;
    if (cmsg != kit::EvClick)
        return;
    const std::string typed = kJoinLeague.text(JoinLeagueControl::TeamName);
    if (!joinNameChanged(typed, kJoinLeague.text(JoinLeagueControl::AdoptedTeam))) {
        box("Team Name", "You must change the name of your adopted team.");
        return;
    }
    const std::string email = kJoinLeague.text(JoinLeagueControl::Email);
    if (!joinEmailValid(email, kJoinLeague.text(JoinLeagueControl::EmailVerify))) {
        kit::beep("S");
        box("Invalid Email Address", "Invalid Email Address or addresses don't match! Fix and Submit again.{S}");
        return;
    }
    if (!joinTeamNameValid(typed)) {
        problem("Team name either too long or too short, or illegal character in name! Fix and Submit again.{S}");
        return;
    }
    const std::string prefix = kJoinLeague.text(JoinLeagueControl::CityPrefix);
    if (joinPrefixInName(prefix, typed)) {
        problem("The city name '" + prefix +
                "' will be automatically added to your team name. Remove it from your NEW team name and Submit "
                "again.{S}");
        return;
    }
    std::string league;
    if (!joinLeagueChoice(kJoinLeague.text(JoinLeagueControl::PublicLeagues),
                          kJoinLeague.text(JoinLeagueControl::PrivateLeagues), league)) {
        kit::beep("S");
        problem("Either you did not select a league or you selected more than one! Fix and Submit again.{S}");
        return;
    }
    const std::string official = joinOfficialName(prefix, typed);
    if (box("Verify Team Name", joinVerifyText(official) + "{i}", "Yes|No") != "Yes")
        return;

    NewJoinRequest request;
    request.userId = gUserId;
    request.username = trimTrailingBlanks(kJoinLeague.text(JoinLeagueControl::UserName));
    request.email = trimTrailingBlanks(email);
    request.league = league;
    request.teamName = official;
    request.adoption = kJoinLeague.text(JoinLeagueControl::AdoptedTeam);
    kJoinLeague.enable(JoinLeagueControl::Join, false);
    kit::doEvents();
    if (kit::formExists(kChatSupport.name()))
        gChatClosedForJoin = true;
    kit::formClose(kChatSupport.name());

    gRequestPassCode.clear();
    askServer(kJoinLeague.name(), [userId = gUserId] { return joinFetchLatestRequest(userId); },
              [request](const EarlierRequestAnswer& answer) { earlierRequestRead(answer, request); });
}

void joinCompletion(int event)
{
    using namespace join_league_send_cpp;
    if (event == kit::EvStarted) {
        gInstallerAsked = gInstallContinued = false;
        kJoinLeague.call(kit::timerStart, JoinLeagueControl::CompletionTimer, kCompletionIdleMs);
        return;
    }
    if (event == kit::EvPosted) {
        kJoinLeague.call(kit::timerStart, JoinLeagueControl::CompletionTimer, kCompletionSoonMs);
        return;
    }
    if (event == kit::EvClose) {
        kJoinLeague.call(kit::timerStop, JoinLeagueControl::CompletionTimer);
        // the chat the join closed opens again over the launcher (not while
        // the program ends)
        if (std::exchange(gChatClosedForJoin, false) && kit::formExists(kLauncherWindow.name()) &&
            !kit::formExists(kChatSupport.name())) {
            chatResetState();
            FORM19_Display("Form1");
        }
        return;
    }
    if (event != kit::EvTimer)
        return;
    // the installer validates the account on a server job: a tick while it
    // waits (state 0 asked, or 1 continued) does nothing again
    if (joinRequestFlag() == 0 || gRequestState == -1 || (gRequestState == 1 && gInstallContinued))
        return;
    if (gRequestState == 2) {
        // the launcher's league selector shows the league the installer just installed
        const std::vector<std::string> launcherLeagues = kLauncherWindow.items(LauncherWindowControl::LeagueSelector);
        for (size_t i = 0; i < launcherLeagues.size(); ++i)
            if (launcherLeagues[i] == gRequestLeague) {
                kLauncherWindow.select(LauncherWindowControl::LeagueSelector, static_cast<int>(i));
                kLauncherWindow.post(LauncherWindowControl::OpenMainWindow, kit::EvPosted, 0);
            }
    }
    if (gJoinInstallStr.empty())
        return;
    kit::formClose(kJoinStatus.name());
    const JoinHandover handover = parseJoinHandover(gJoinInstallStr);
    if (handover.failed) {
        kJoinLeague.call(kit::timerStop, JoinLeagueControl::CompletionTimer);
        kJoinLeague.enable(JoinLeagueControl::Join, true);
        gJoinTrayNote = "HLX Join League Request/B/A problem prevented your request from completing "
                        "successfully!//Halcyra Sim Dozidevo{i}";
        showTrayNote(kJoinLeague.name(), gJoinTrayNote, kLauncherWindow.name(), kLauncherWindow.id(LauncherWindowControl::StatusText));
        return;
    }
    gRequestLeague = handover.alias;
    if (gRequestState == 0) {
        if (gInstallerAsked)
            return;
        gInstallerAsked = true;
        leagueInstallRequested(gRequestLeague);
        pauseWithEvents(gJoinInstallerWaitMs);
    }
    if (gRequestState == 1) {
        // a tick delivered while this one waited for the installer (its
        // validation answered meanwhile) has gone on with the install already:
        // what came of it (the owner's answer about his session among it) is
        // the installer's to tell
        if (gInstallContinued)
            return;
        gInstallContinued = true;
        // the league handed over (the installer forgets a request it did not install)
        const std::string& joined = handover.alias;
        if (("|" + gAccountLeagues + "|").find("|" + joined + "|") == std::string::npos) {
            leagueInstallNote("Your join request was completed, but the " + joined +
                              " league is not currently listed among the leagues authorized for this account. "
                              "Automatic installation has been stopped. You may use Validate Code to try again.");
            return;
        }
        leagueInstallContinue(joined);
        kit::doEvents();
    }
    if (gRequestState == 2) {
        kJoinLeague.call(kit::timerStop, JoinLeagueControl::CompletionTimer);
        kit::doEvents();
        leagueInstallClose();
        kit::formClose(kJoinStatus.name());
        kJoinLeague.show(JoinLeagueControl::Status, false);
        gJoinTrayNote = "HLX Join League Request/B/Your league is successfully installed. You may select the " +
                        gRequestLeague +
                        " league now from the dropdown control in the Program Launch Window//Halcyra Sim "
                        "Dozidevo{i}";
        showTrayNote(kLauncherWindow.name(), gJoinTrayNote, kLauncherWindow.name(), kLauncherWindow.id(LauncherWindowControl::StatusText));
        removeJoinLeftoverFile(kJoinLeague.text(JoinLeagueControl::UserName));
        gRequestState = -1;
        gJoinInstallStr.clear();
        // the league handed over, not the program's (a session the owner
        // began since the install ended holds a league of its own)
        const std::string joined = handover.alias;
        askServer(
            std::string(),
            [userId = gUserId, user = gUserName, alias = joined] { return joinRecordInstall(userId, user, alias); },
            [](int) {});
        kit::msgBox(kLauncherWindow.name(), "League Installation Complete",
                    joined + " has been successfully installed and is ready to use.{i}");
        kit::formClose(kJoinLeague.name());
    }
}
