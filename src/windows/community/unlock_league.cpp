// The unlock window FORM26 ("Unlock Private League"): its controls and the
// check of the unlock code.
#include "windows/community/unlock_league.h"

#include "frame/dispatch.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "platform/strings.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "ui/formevents.h"
#include "ui/serverreply.h"
#include "windows/community/unlock_league_controls.h"
#include "windows/community/join_league.h"

namespace unlock_league_cpp {
namespace {

const char* const kNote =
    "To unlock private leagues, you must acquire an unlock code from your league commissioner.";

void message(const std::string& text) { kit::msgBox(kUnlockLeague.name(), "Private League", text); }

std::string comparable(std::string name)
{
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

void design();
void events(int& cid, int& cmsg, int& cval, int& cancel);
void formEvent(int cmsg);
void apply(int& cid, int& cmsg, int& cval, int& cancel);
void unlockAnswered(const UnlockAnswer& answer);

void design()
{
    kUnlockLeague.create(UnlockLeagueControl::CodeCaption, kit::ControlKind::Label,
                         "Enter/Paste your unlock code here:", 1, 0.4, 34, 1.25);
    kUnlockLeague.create(UnlockLeagueControl::Code, kit::ControlKind::TextBox, "", 1, 1.8, 26, 1.5);
    kUnlockLeague.create(UnlockLeagueControl::Apply, kit::ControlKind::Button, "APPLY", 28, 1.7, 7, 1.75);
    kUnlockLeague.create(UnlockLeagueControl::Note, kit::ControlKind::MultiLineText, "", 1, 4, 26, 6);
    kUnlockLeague.create(UnlockLeagueControl::LockPicture, kit::ControlKind::Picture, "", 29, 5, 4, 3);
    kUnlockLeague.call(kit::setPicture, UnlockLeagueControl::LockPicture, joinWindowPicture("$LOCKOPEN"));
}

void formEvent(int cmsg)
{
    if (cmsg == kit::EvShown)
        kUnlockLeague.setText(UnlockLeagueControl::Note, kNote);
}

void events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<UnlockLeagueControl>(cid)) {
    case UnlockLeagueControl::Apply:
        apply(cid, cmsg, cval, cancel);
        break;
    case UnlockLeagueControl::Code:
    case UnlockLeagueControl::Note:
        break;
    default:
        routeFormEvent(cid, cmsg, formEvent);
        break;
    }
}

void apply(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick)
        return;
    const std::string code = trimBlanks(kUnlockLeague.text(UnlockLeagueControl::Code));
    if (code.empty()) {
        message("Enter the unlock code supplied by your league commissioner.");
        return;
    }
    kUnlockLeague.enable(UnlockLeagueControl::Apply, false);
    kUnlockLeague.setText(UnlockLeagueControl::Note, "Checking your code with the server ...");
    askServer(kUnlockLeague.name(), [code] { return joinFetchUnlock(code); }, unlockAnswered);
}

// The server's answer to the code.
void unlockAnswered(const UnlockAnswer& answer)
{
    kUnlockLeague.enable(UnlockLeagueControl::Apply, true);
    kUnlockLeague.setText(UnlockLeagueControl::Note, kNote);
    if (!answer.connected) {
        message("Could not connect to check your code. Please try again.");
        return;
    }
    if (answer.found == -2) {
        message("Too many wrong unlock codes have been tried on your account. Please wait an hour, then try again "
                "with the code from your league commissioner.");
        return;
    }
    if (answer.found < 0) {
        message("Could not check your code. Please try again.");
        return;
    }
    if (answer.found == 0) {
        message("That code does not identify a private league. Check the code with your league commissioner.");
        return;
    }
    const std::string& league = answer.league;
    if (privateLeagueInstalled(league)) {
        message("This private league is already installed on your client.");
        return;
    }
    joinPrivateLeagueUnlocked(league);
    kit::formClose(kUnlockLeague.name());
}

} // namespace
} // namespace unlock_league_cpp

bool privateLeagueInstalled(const std::string& league)
{
    using namespace unlock_league_cpp;
    const std::string wanted = comparable(league);
    for (int i = 1; i <= gLeagueCount; ++i)
        if (comparable(lgIndex.value(i)) == wanted)
            return true;
    return false;
}

void FORM26_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    // placed nowhere: centred over the window that opened it
    kit::formCreate(kUnlockLeague.name(), "Unlock Private League", 0, 0, 36, 11, "CMR", parent);
}

WindowRoute unlockLeagueWindow()
{
    using namespace unlock_league_cpp;
    return {kUnlockLeague.name(), design, events, FORM26_Display};
}
