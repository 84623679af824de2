#include "windows/community/join_status.h"

#include "frame/auditlog.h"
#include "frame/message.h"
#include "platform/strings.h"
#include "ui/pictures.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/timers.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "windows/community/join_league.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_league_draw.h"
#include "windows/community/join_status_controls.h"

namespace {

const char* const kForm = "FORM36A";
constexpr int kPollMs = 7 * 1000;

int gDotCounter = 0;

int id(Form36A c) { return static_cast<int>(c); }

void setLabel(Form36A c, const std::string& text) { kit::setText(kForm, id(c), form36LabelText(text)); }

void enableJoin() { kit::enable("FORM36", static_cast<int>(Form36::Join), true); }

void onePoll(const std::string& form, int timer)
{
    setLabel(Form36A::Dots, joinPollDots(gDotCounter));
    JoinStatusRow row;
    bool found = false, read = false;
    const int slot = dbTakeRead();
    if (slot > 0 && dbEnsureSlot(slot))
        read = joinReadStatus(slot, gRequestPassCode, row, found);
    if (slot > 0) {
        sqlCloseStmt(gDbConnPool[slot], 1);
        dbFreeSlot(slot);
    }
    if (!read) {
        auditLog("SELECT from `join`", 0);
        kit::setText(kForm, id(Form36A::LastMessage), "Unable to contact the server right now. Your join request "
                                                       "is still active and we'll try again automatically.");
        return;
    }
    if (!found) {
        kit::setText(kForm, id(Form36A::LastMessage),
                     "Your join request could not be found on the server. Automatic processing has been stopped. "
                     "Please close this window and submit the request again.");
        enableJoin();
        kit::timerStop(form, timer);
        return;
    }
    // host texts are shown with any secret masked
    row.message = withoutSecrets(row.message);
    kit::setText(kForm, id(Form36A::LastMessage), row.message);
    const JoinPollView view = joinPollView(row);
    if (kit::controlText(kForm, id(Form36A::Status)) != view.status)
        setLabel(Form36A::Status, view.status);
    kit::setText(kForm, id(Form36A::LastMessage), view.lastMessage);
    if (view.outcome == PollOutcome::Completed) {
        kit::timerStop(form, timer);
        gJoinInstallStr = joinHandoverKept(row.installStr);
        kit::post("Form36", static_cast<int>(Form36::CompletionTimer), kit::EvPosted, 0);
    } else if (view.outcome == PollOutcome::Problem) {
        enableJoin();
        kit::timerStop(form, timer);
    }
}

} // namespace

void FORM36A_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Status of Join League Request", 10, 8, 103, 19, "CR", parent);
}

void FORM36A_Design()
{
    kit::controlCreate(kForm, id(Form36A::LeaguePicture), kit::ControlKind::Canvas, "", 1, 1, 51.375, 12.4375);
    kit::controlCreate(kForm, id(Form36A::Note), kit::ControlKind::Label, "NOTE ...", 54, 1, 47, 5);
    kit::controlCreate(kForm, id(Form36A::StatusCaption), kit::ControlKind::Label, "Status:", 54, 6.5, 14, 1);
    kit::controlCreate(kForm, id(Form36A::Status), kit::ControlKind::Label, "Pending. Please Wait ...", 68, 6.5, 33,
                       1);
    kit::controlCreate(kForm, id(Form36A::LastMessageCaption), kit::ControlKind::Label, "Last Message:", 54, 8, 14,
                       1);
    kit::controlCreate(kForm, id(Form36A::LastMessage), kit::ControlKind::MultiLineText, "Waiting for server ...", 54,
                       9, 47, 4.5);
    kit::controlCreate(kForm, id(Form36A::Dots), kit::ControlKind::Label, "", 54, 14, 47, 1);
    kit::controlCreate(kForm, id(Form36A::SettingUp), kit::ControlKind::Label, "", 1, 15.5, 100, 2);
    kit::canvasClear(kForm, id(Form36A::LeaguePicture));
}

void FORM36A_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form36A>(cid)) {
    case Form36A::PollTimer:
        if (cmsg == kit::EvTimer)
            Form36A_JoinPoll(kForm, cid, cmsg);
        break;
    case Form36A::LastMessage:
        break;
    default:
        Form36A_Load(cid, cmsg, cval, cancel);
        break;
    }
}

void Form36A_Load(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid != 0)
        return;
    if (cmsg == kit::EvStarted) {
        Form36A_JoinPoll(kForm, id(Form36A::PollTimer), kit::EvStarted);
    } else if (cmsg == kit::EvShown) {
        setLabel(Form36A::Note, "NOTE: If you don't see a status change within a couple mins., our server is likely "
                                "busy with league tasks. An email with instructions will arrive when your join "
                                "request is complete. Be sure to check your Spam/Junk Folder!");
        const std::string publicLeague = kit::controlText("FORM36", static_cast<int>(Form36::PublicLeagues));
        std::string leagueWord = "Private League";
        if (publicLeague.find("Please Select") == std::string::npos) {
            leagueWord = publicLeague;
            const std::string picture = leaguePictureName(publicLeague);
            if (gJoinPortalImage && !gJoinPortalImage(picture).empty())
                sizeToCanvas_(kForm, id(Form36A::LeaguePicture), "portal\\" + picture, 0, "", "");
        }
        const std::string team = trimBlanks(kit::controlText("FORM36", static_cast<int>(Form36::CityPrefix)) + " " +
                                          kit::controlText("FORM36", static_cast<int>(Form36::TeamName)));
        setLabel(Form36A::SettingUp, "Setting up " + team + " in the " + leagueWord + " League . . .");
    } else if (cmsg == kit::EvClose) {
        Form36A_JoinPoll(kForm, id(Form36A::PollTimer), kit::EvClose);
    }
}

void Form36A_JoinPoll(const std::string& form, int timer, int event)
{
    if (event == kit::EvStarted) {
        gDotCounter = 0;
        kit::timerStart(form, timer, kPollMs);
    } else if (event == kit::EvClose) {
        kit::timerStop(form, timer);
    } else if (event == kit::EvTimer) {
        onePoll(form, timer);
    }
}
