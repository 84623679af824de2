// The join status window FORM36A ("Status of Join League Request"): its
// controls and the poll of the join request.
#include "windows/community/join_status.h"

#include "frame/dispatch.h"
#include "frame/auditlog.h"
#include "frame/message.h"
#include "platform/strings.h"
#include "ui/formevents.h"
#include "ui/module_services.h"
#include "ui/pictures.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/timers.h"
#include "ui/serverreply.h"
#include "server/join.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_league_draw.h"
#include "windows/community/join_status_controls.h"

namespace join_status_cpp {
namespace {

constexpr int kPollMs = 7 * 1000;

int gDotCounter = 0;

void setLabel(JoinStatusControl c, const std::string& text) { kJoinStatus.setText(c, joinLabelText(text)); }

void enableJoin() { kJoinLeague.enable(JoinLeagueControl::Join, true); }

// The poll's answer on the GUI thread.
void pollAnswered(const JoinStatusAnswer& answer)
{
    if (!answer.read) {
        kJoinStatus.setText(JoinStatusControl::LastMessage, "Unable to contact the server right now. Your join request "
                                                            "is still active and we'll try again automatically.");
        return;
    }
    if (!answer.found) {
        kJoinStatus.setText(
            JoinStatusControl::LastMessage,
            "Your join request could not be found on the server. Automatic processing has been stopped. "
            "Please close this window and submit the request again.");
        enableJoin();
        kJoinStatus.call(kit::timerStop, JoinStatusControl::PollTimer);
        return;
    }
    JoinStatusRow row = answer.row;
    // host texts are shown with any secret masked
    row.message = withoutSecrets(row.message);
    kJoinStatus.setText(JoinStatusControl::LastMessage, row.message);
    const JoinPollView view = joinPollView(row);
    if (kJoinStatus.text(JoinStatusControl::Status) != view.status)
        setLabel(JoinStatusControl::Status, view.status);
    kJoinStatus.setText(JoinStatusControl::LastMessage, view.lastMessage);
    if (view.outcome == PollOutcome::Completed) {
        kJoinStatus.call(kit::timerStop, JoinStatusControl::PollTimer);
        gJoinInstallStr = joinHandoverKept(row.installStr);
        kJoinLeague.post(JoinLeagueControl::CompletionTimer, kit::EvPosted, 0);
    } else if (view.outcome == PollOutcome::Problem) {
        enableJoin();
        kJoinStatus.call(kit::timerStop, JoinStatusControl::PollTimer);
    }
}

// One poll of the request row on a server job; a tick while one still waits
// for its answer asks nothing.
bool gPollWaiting = false;

void onePoll()
{
    setLabel(JoinStatusControl::Dots, joinPollDots(gDotCounter));
    if (gPollWaiting)
        return;
    gPollWaiting = true;
    askServer(std::string(), [token = gRequestPassCode] { return joinFetchStatus(token); },
              [](const JoinStatusAnswer& answer) {
                  gPollWaiting = false;
                  if (kit::formExists(kJoinStatus.name()))
                      pollAnswered(answer);
              });
}

// The league's picture (without it the promotion stands in): either may have
// to be fetched from the portal first, so the lookup runs on a worker and the
// canvas is drawn once the file is there.
void showLeaguePicture(const std::string& picture)
{
    const auto portalImage = moduleServices().portalImage;
    if (!moduleReady(portalImage))
        return;
    const std::string folder = nb_data_loc + "portal\\";
    askServer(
        kJoinStatus.name(),
        [portalImage, picture] {
            if (!picture.empty() && !portalImage(picture).empty())
                return picture;
            return portalImage("monthly-promo.jpg").empty() ? std::string() : std::string("monthly-promo.jpg");
        },
        [folder](const std::string& shown) {
            if (!shown.empty())
                sizeToCanvasLater(kJoinStatus.name(), kJoinStatus.id(JoinStatusControl::LeaguePicture),
                                  folder + shown);
        });
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);
void joinPoll(int event);

void design()
{
    kJoinStatus.create(JoinStatusControl::LeaguePicture, kit::ControlKind::Canvas, "", 1, 1, 51.375, 12.4375);
    kJoinStatus.create(JoinStatusControl::Note, kit::ControlKind::Label, "NOTE ...", 54, 1, 47, 5);
    kJoinStatus.create(JoinStatusControl::StatusCaption, kit::ControlKind::Label, "Status:", 54, 6.5, 14, 1);
    kJoinStatus.create(JoinStatusControl::Status, kit::ControlKind::Label, "Pending. Please Wait ...", 68, 6.5, 33, 1);
    kJoinStatus.create(JoinStatusControl::LastMessageCaption, kit::ControlKind::Label, "Last Message:", 54, 8, 14, 1);
    kJoinStatus.create(JoinStatusControl::LastMessage, kit::ControlKind::MultiLineText, "Waiting for server ...", 54, 9,
                       47, 4.5);
    kJoinStatus.create(JoinStatusControl::Dots, kit::ControlKind::Label, "", 54, 14, 47, 1);
    kJoinStatus.create(JoinStatusControl::SettingUp, kit::ControlKind::Label, "", 1, 15.5, 100, 2);
    kJoinStatus.call(kit::canvasClear, JoinStatusControl::LeaguePicture);
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvStarted) {
        joinPoll(kit::EvStarted);
    } else if (cmsg == kit::EvShown) {
        setLabel(JoinStatusControl::Note,
                 "NOTE: If you don't see a status change within a couple mins., our server is likely "
                 "busy with league tasks. An email with instructions will arrive when your join "
                 "request is complete. Be sure to check your Spam/Junk Folder!");
        const std::string publicLeague = kJoinLeague.text(JoinLeagueControl::PublicLeagues);
        std::string leagueWord = "Private League";
        std::string picture;
        if (publicLeague.find("Please Select") == std::string::npos) {
            leagueWord = trimBlanks(publicLeague);
            picture = leaguePictureName(publicLeague);
        }
        showLeaguePicture(picture);
        std::string team = trimBlanks(kJoinLeague.text(JoinLeagueControl::CityPrefix) + " " +
                                    kJoinLeague.text(JoinLeagueControl::TeamName));
        if (team.empty())
            team = "your franchise";
        setLabel(JoinStatusControl::SettingUp,
                 "Setting up " + team + (leagueWord.empty() ? std::string() : " in the " + leagueWord + " League") +
                     " . . .");
    } else if (cmsg == kit::EvClose) {
        joinPoll(kit::EvClose);
    }
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<JoinStatusControl>(cid)) {
    case JoinStatusControl::PollTimer:
        if (cmsg == kit::EvTimer)
            joinPoll(cmsg);
        break;
    case JoinStatusControl::LastMessage:
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

void joinPoll(int event)
{
    if (event == kit::EvStarted) {
        gDotCounter = 0;
        kJoinStatus.call(kit::timerStart, JoinStatusControl::PollTimer, kPollMs);
    } else if (event == kit::EvClose) {
        kJoinStatus.call(kit::timerStop, JoinStatusControl::PollTimer);
    } else if (event == kit::EvTimer) {
        onePoll();
    }
}

} // namespace
} // namespace join_status_cpp

void FORM36A_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kJoinStatus.name(), "Status of Join League Request", 0, 0, 103, 19, "CR", parent);
}

WindowRoute joinStatusWindow()
{
    using namespace join_status_cpp;
    return {kJoinStatus.name(), design, events, FORM36A_Display};
}
