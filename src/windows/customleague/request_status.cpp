// The custom league request window FORM30A ("Custom League Request"): its
// controls and the poll of the build request row.
#include "windows/customleague/request_status.h"

#include "engines/customleague/hostcontrol.h"
#include "frame/auditlog.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "kit/labeltop.h"
#include "kit/timers.h"
#include "server/customleague.h"
#include "server/join.h"
#include "ui/formevents.h"
#include "ui/pictures.h"
#include "ui/serverreply.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/customleague/request_status_controls.h"

namespace request_status_cpp {
namespace {

constexpr int kPollMs = 5 * 1000;
constexpr int kProblemPauseMs = 3000;

int gDotCounter = 0;
bool gPollWaiting = false; // a tick while an answer is awaited asks nothing
using C = RequestStatusControl;
// The league server answered this many polls in a row that it holds no row
// of a request whose answer was lost. One such answer could come before the
// server ran the request it had taken just before it stalled: two are
// needed to say it was not filed.
int gNotFoundAnswers = 0;
constexpr int kNotFoundAnswersNeeded = 2;


void show(const RequestStatusView& view)
{
    if (kRequestStatus.text(C::Status) != view.status)
        kRequestStatus.setText(C::Status, view.status);
    kRequestStatus.setText(C::LastMessage, view.message);
}

void answered(const RequestStatusAnswer& answer)
{
    switch (answer.outcome) {
    case RequestReadOutcome::NoConnection:
        show(requestWaitingView());
        return;
    case RequestReadOutcome::Failed:
        auditNote("SELECT from `custom` sessiontoken=" + gRequestPassCode);
        kit::formClose(kRequestStatus.name());
        return;
    case RequestReadOutcome::NoRow:
        return;
    case RequestReadOutcome::Read:
        break;
    }
    if (!kRequestStatus.call(kit::timerRunning, C::RequestTimer))
        return; // the request ended while this answer was on its way
    const RequestStatusView view = requestStatusView(answer.row);
    show(view);
    if (view.stopPolling)
        kRequestStatus.call(kit::timerStop, C::RequestTimer);
    if (view.stage == RequestStage::Completed) {
        // the designer's status line, and its request timer: an event posted
        // to the timer makes the designer poll again at once
        if (kit::formExists(kLeagueDesigner.name()))
            kLeagueDesigner.setText(LeagueDesignerControl::Notes, view.designerStatus);
        kLeagueDesigner.post(LeagueDesignerControl::RequestTimer, kit::EvPosted, 0);
    } else if (view.stage == RequestStage::Problem) {
        // the problem stays on screen a moment before the designer's poll may close the window
        kRequestStatus.call(kit::timerStart, C::ProblemPause, kProblemPauseMs);
    }
}

// The row of a request whose answer was lost, looked for by its pass code.
void requestFound(const RequestFindAnswer& answer)
{
    if (gCustomRequestId != 0 || gCustomRequestUnansweredAlias.empty())
        return; // found already, or followed no longer
    switch (answer.outcome) {
    case RequestFindAnswer::Outcome::Found:
        gNotFoundAnswers = 0;
        gCustomRequestId = answer.id;
        gCustomRequestUnansweredAlias.clear();
        designerRequestPending(answer.id); // the designer's poll follows it as a sent one
        return;
    case RequestFindAnswer::Outcome::NoRow:
        if (++gNotFoundAnswers < kNotFoundAnswersNeeded)
            return;
        gCustomRequestUnansweredAlias.clear();
        show(requestNotFiledView());
        kRequestStatus.call(kit::timerStop, C::RequestTimer);
        designerRequestNotFiled();
        return;
    case RequestFindAnswer::Outcome::NoConnection:
    case RequestFindAnswer::Outcome::Failed:
        gNotFoundAnswers = 0;
        show(requestWaitingView());
        return;
    }
}

void onePoll()
{
    kRequestStatus.setText(C::Dots, requestProgressDots(gDotCounter));
    if (gPollWaiting)
        return;
    gPollWaiting = true;
    if (gCustomRequestId == 0 && !gCustomRequestUnansweredAlias.empty()) {
        askServer(std::string(),
                  [user = gUserId, alias = gCustomRequestUnansweredAlias, code = gRequestPassCode] {
                      return customRequestFind(user, alias, code);
                  },
                  [](const RequestFindAnswer& answer) {
                      gPollWaiting = false;
                      if (kit::formExists(kRequestStatus.name()))
                          requestFound(answer);
                  });
        return;
    }
    askServer(std::string(), [id = gCustomRequestId] { return customRequestStatus(id); },
              [](const RequestStatusAnswer& answer) {
                  gPollWaiting = false;
                  if (kit::formExists(kRequestStatus.name()))
                      answered(answer);
              });
}

void requestPoll(int event)
{
    if (event == kit::EvStarted) {
        gDotCounter = 0;
        gNotFoundAnswers = 0;
        kRequestStatus.call(kit::timerStart, C::RequestTimer, kPollMs);
    } else if (event == kit::EvClose) {
        kRequestStatus.call(kit::timerStop, C::RequestTimer);
    } else if (event == kit::EvTimer) {
        onePoll();
    }
}

void design()
{
    kRequestStatus.create(C::SidePicture, kit::ControlKind::Canvas, "", 1, 1, 22, 20);
    kRequestStatus.create(C::Note, kit::ControlKind::Label,
                          "NOTE: If the status doesn't change right away, the sim engine may be busy processing other "
                          "requests. You can leave this window open. We'll email you when your league is ready to "
                          "install.",
                          25, 1, 68, 3.5);
    kRequestStatus.create(C::StatusCaption, kit::ControlKind::Label, "Status:", 25, 5, 13, 1);
    kRequestStatus.create(C::Status, kit::ControlKind::Label, "Pending. Please Wait ...", 38, 5, 55, 1);
    kRequestStatus.create(C::LastMessageCaption, kit::ControlKind::Label, "Last Message:", 25, 6.75, 13, 1);
    kRequestStatus.create(C::LastMessage, kit::ControlKind::MultiLineText, "Waiting for a response from the server ...",
                          25, 8, 68, 5.5);
    kRequestStatus.call(kit::setReadOnly, C::LastMessage, true);
    kRequestStatus.create(C::AutomatedNote, kit::ControlKind::Label,
                          "This is an automated process that communicates with our server. Please do not interrupt it "
                          "while your custom league is being prepared.",
                          25, 14.25, 68, 2.5);
    kRequestStatus.create(C::Dots, kit::ControlKind::Label, "", 25, 17.5, 68, 1);
    kRequestStatus.call(kit::labelTextCentred, C::Dots);
    kRequestStatus.call(kit::canvasClear, C::SidePicture);
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvShown) {
        kit::setFocus(kRequestStatus.name(), 0);
        kRequestStatus.call(sizeToCanvas_, C::SidePicture, nb_prog_loc + "skn\\sidebar.jpg", 0, "", "",
                            PictureCaption::None);
    }
    if (cmsg == kit::EvStarted || cmsg == kit::EvClose)
        requestPoll(cmsg);
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<C>(cid)) {
    case C::RequestTimer:
        if (cmsg == kit::EvTimer)
            requestPoll(cmsg);
        break;
    case C::ProblemPause:
        if (cmsg == kit::EvTimer)
            kRequestStatus.call(kit::timerStop, C::ProblemPause);
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

} // namespace
} // namespace request_status_cpp

void FORM30A_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kRequestStatus.name(), "Custom League Request", 0, 0, 95, 22, "CR", parent);
}

WindowRoute requestStatusWindow()
{
    using namespace request_status_cpp;
    return {kRequestStatus.name(), design, events, FORM30A_Display};
}
