#include "windows/community/unlock_league.h"

#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/msgbox.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "server/join.h"
#include "server/leaguelisting.h"
#include "windows/community/unlock_league_controls.h"
#include "windows/community/join_league.h"

namespace {

const char* const kForm = "FORM26";
constexpr int kBorrowWaitMs = 250;

int id(Form26 c) { return static_cast<int>(c); }

void message(const std::string& text) { kit::msgBox(kForm, "Private League", text); }

std::string comparable(std::string name)
{
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

} // namespace

bool privateLeagueInstalled(const std::string& league)
{
    const std::string wanted = comparable(league);
    for (int i = 1; i <= gLeagueCount; ++i)
        if (comparable(lgIndex.value(i)) == wanted)
            return true;
    return false;
}

void FORM26_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(kForm, "Unlock Private League", 20, 10, 36, 11, "CMR", parent);
}

void FORM26_Design()
{
    kit::controlCreate(kForm, id(Form26::CodeCaption), kit::ControlKind::Label, "Enter/Paste your unlock code here:", 1,
                       0.5, 26, 1);
    kit::controlCreate(kForm, id(Form26::Code), kit::ControlKind::TextBox, "", 1, 1.6, 26, 1.5);
    kit::controlCreate(kForm, id(Form26::Apply), kit::ControlKind::Button, "APPLY", 28, 1.5, 7, 1.75);
    kit::controlCreate(kForm, id(Form26::Note), kit::ControlKind::MultiLineText, "", 1, 4, 26, 6);
    kit::controlCreate(kForm, id(Form26::LockPicture), kit::ControlKind::Picture, "", 29, 5, 4, 3);
    kit::setPicture(kForm, id(Form26::LockPicture), joinWindowPicture("$LOCKOPEN"));
}

void FORM26_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form26>(cid)) {
    case Form26::Apply:
        Form26_Apply(cid, cmsg, cval, cancel);
        break;
    case Form26::Code:
    case Form26::Note:
        break;
    default:
        Form26_Load(cid, cmsg, cval, cancel);
        break;
    }
}

void Form26_Load(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cval;
    (void)cancel;
    if (cid == 0 && cmsg == kit::EvShown)
        kit::setText(kForm, id(Form26::Note),
                     "To unlock private leagues, you must acquire an unlock code from your league commissioner.");
}

void Form26_Apply(int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg != kit::EvClick)
        return;
    const std::string code = trimBlanks(kit::controlText(kForm, id(Form26::Code)));
    if (code.empty()) {
        message("Enter the unlock code supplied by your league commissioner.");
        return;
    }
    bool hot = false;
    const int slot = dbBorrowRead(kBorrowWaitMs, hot);
    if (slot <= 0) {
        message("Could not connect to check your code. Please try again.");
        return;
    }
    std::string league;
    const int found = joinUnlockLookup(slot, code, league);
    dbReturnRead(slot, hot);
    if (found < 0) {
        message("Could not check your code. Please try again.");
        return;
    }
    if (found == 0) {
        message("That code does not identify a private league. Check the code with your league commissioner.");
        return;
    }
    if (privateLeagueInstalled(league)) {
        message("This private league is already installed on your client.");
        return;
    }
    Form36_PrivateLeagueUnlocked(league);
    kit::formClose(kForm);
}
