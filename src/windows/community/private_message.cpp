// The private message window FORM1M ("Private Message"): its controls and the
// office's message read from and marked on the league server.
#include "windows/community/private_message.h"

#include "frame/dispatch.h"
#include "frame/globals.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "platform/registry.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/buildcheck.h"
#include "server/officemessage.h"
#include "ui/serverreply.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/join_league.h"
#include "windows/community/private_message_controls.h"
#include "windows/portal/launcher_window_controls.h"

namespace private_message_cpp {
namespace {

constexpr size_t kMessageLimit = 1000;

void display(const std::string& parent)
{
    kit::formCreate(kPrivateMessage.name(), "Private Message", 0, 0, 47, 30, "CR", parent);
}

void design()
{
    using kit::ControlKind;
    // kit colours 0 on 40: the dark grey ground; light text, the pane a shade darker
    kit::setColors(kPrivateMessage.name(), 0, 0, 40);
    kPrivateMessage.create(PrivateMessageControl::Title, ControlKind::Label,
                           "A Private Message from Halcyra Sim Dozidevo", 2, 0.75, 43, 1);
    kPrivateMessage.create(PrivateMessageControl::Message, ControlKind::MultiLineText, "", 2, 2.25, 43, 22);
    kPrivateMessage.create(PrivateMessageControl::DontShow, ControlKind::CheckBox, "Don't show this message again", 2,
                           25, 30, 1.25);
    kPrivateMessage.setChecked(PrivateMessageControl::DontShow, true);
    kPrivateMessage.create(PrivateMessageControl::Close, ControlKind::PictureButton, "", 42, 24.75, 3, 3);
    kPrivateMessage.call(kit::setPicture, PrivateMessageControl::Close, joinWindowPicture("$NEWEXIT"));
    kPrivateMessage.setTooltip(PrivateMessageControl::Close, "Exit");
    for (PrivateMessageControl c : {PrivateMessageControl::Title, PrivateMessageControl::DontShow})
        kPrivateMessage.setColors(c, 37, -1);
    kPrivateMessage.setColors(PrivateMessageControl::Message, 37, 36);
    kPrivateMessage.call(kit::setReadOnly, PrivateMessageControl::Message, true); // the office's message is read only
}

// "Exit": a ticked "Don't show this message again" marks the message read.
void close()
{
    if (kPrivateMessage.checked(PrivateMessageControl::DontShow))
        askServer(std::string(), [userId = gUserId] { return markOfficeMessageRead(userId); }, [](bool) {});
    if (kit::formExists(kLeagueInstaller.name()))
        kit::formClose(kLeagueInstaller.name());
    kit::formClose(kPrivateMessage.name());
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<PrivateMessageControl>(cid)) {
    case PrivateMessageControl::Message:
        break; // links and fonts are the pane's own
    case PrivateMessageControl::Close:
        if (cmsg == kit::EvClick)
            close();
        break;
    default:
        if (cid == 0 && cmsg == kit::EvShown)
            kPrivateMessage.setChecked(PrivateMessageControl::DontShow, true);
        break;
    }
}

} // namespace
} // namespace private_message_cpp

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

void privateMessageShow(long userId)
{
    if (valText(regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun")) < 3)
        return;
    privateMessageOpen(userId, kLauncherWindow.name());
}

void privateMessageOpen(long userId, const std::string& parent)
{
    using namespace private_message_cpp;
    askServer(std::string(), [userId] { return readOfficeMessage(userId); }, [parent](const OfficeMessage& stored) {
        if (!stored.read)
            return;
        const std::string text = privateMessageText(stored.text);
        if (text.empty() || text == "R" || kit::formExists(kPrivateMessage.name()))
            return;
        display(parent);
        kPrivateMessage.setText(PrivateMessageControl::Message, text.substr(0, kMessageLimit));
    });
}

WindowRoute privateMessageWindow()
{
    using namespace private_message_cpp;
    return {kPrivateMessage.name(), design, events, display};
}
