#include "windows/community/private_message.h"

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/buildcheck.h"
#include "server/sqlstatements.h"
#include "windows/community/private_message_controls.h"

namespace {

const char* const kForm = "FORM1M";
constexpr size_t kMessageLimit = 1000;
constexpr int kBorrowWaitMs = 2000;

int id(Form1M c) { return static_cast<int>(c); }

// The stored message, or nothing when it cannot be read.
bool readStoredMessage(long userId, std::string& message)
{
    bool usedHot = false;
    const int slot = dbBorrowRead(kBorrowWaitMs, usedHot);
    if (slot == 0)
        return false;
    const int db = gDbConnPool[slot];
    bool ok = sqlOk(SQL_Statement(db, 1, "SELECT `message` FROM `member` WHERE `userid`=?;",
                                  {SqlParam::ofInteger(userId)}));
    message.clear();
    if (ok) {
        const int f = SQL_FetchResult(db, 1);
        if (sqlOk(f))
            message = SQL_ResultColumnText(db, 1, 1);
        else if (f != kSqlNoData)
            ok = false;
    }
    if (!ok)
        auditLog("SELECT `message` from `member`", 1);
    sqlCloseStmt(db, 1);
    dbReturnRead(slot, usedHot);
    return ok;
}

} // namespace

std::string privateMessageText(const std::string& stored)
{
    std::string text;
    text.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        const char c = stored[i];
        if (c == '\r') {
            text += "\r\n";
            if (i + 1 < stored.size() && stored[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    text = trimTrailingBlanks(text);
    while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.erase(text.size() - 2);
    return text;
}

bool privateMessageShow(long userId)
{
    if (valText(regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun")) < 3)
        return false;
    std::string stored;
    if (!readStoredMessage(userId, stored))
        return false;
    const std::string text = privateMessageText(stored);
    if (text.empty() || text == "R")
        return false;
    FORM1M_Display("Form1");
    kit::setText(kForm, id(Form1M::Message), text.substr(0, kMessageLimit));
    return true;
}

void FORM1M_Display(const std::string& parent)
{
    kit::formCreate(kForm, "Private Message", 0, 0, 47, 30, "CR", parent);
}

void FORM1M_Design()
{
    using kit::ControlKind;
    kit::controlCreate(kForm, id(Form1M::Title), ControlKind::Label, "A Private Message from Halcyra Sim Dozidevo", 2,
                       0.75, 43, 1);
    kit::controlCreate(kForm, id(Form1M::Message), ControlKind::MultiLineText, "", 2, 2.25, 43, 22);
    kit::controlCreate(kForm, id(Form1M::DontShow), ControlKind::CheckBox, "Don't show this message again", 2, 25,
                       30, 1.25);
    kit::setChecked(kForm, id(Form1M::DontShow), true);
    kit::controlCreate(kForm, id(Form1M::Close), ControlKind::PictureButton, "Exit", 37, 25, 8, 2.5);
}

void FORM1M_Events(int& cid, int& cmsg, int& cval, int& cancel)
{
    switch (static_cast<Form1M>(cid)) {
    case Form1M::Message: break; // links and fonts are the pane's own
    case Form1M::Close:
        if (cmsg == kit::EvClick)
            Form1M_Close(cid, cmsg, cval, cancel);
        break;
    default:
        if (cid == 0 && cmsg == kit::EvShown)
            kit::setChecked(kForm, id(Form1M::DontShow), true);
        break;
    }
}

void Form1M_Close(int&, int&, int&, int&)
{
    if (kit::isChecked(kForm, id(Form1M::DontShow)))
        MySQL_Update("message", "member", "R", "userid", std::to_string(gUserId));
    if (kit::formExists("FORM13"))
        kit::formClose("FORM13");
    kit::formClose(kForm);
}
