// The chat window's part of the notices: what the chat engine's notices draw
// in FORM19 (called on the GUI thread by the program's notice sink).
#include "windows/community/chat_support.h"

#include "kit/controls.h"
#include "kit/events.h"
#include "server/chat.h"
#include "server/notices.h"
#include "windows/community/chat_support_controls.h"

namespace {

const char* const kForm = "FORM19";
int id(Form19 c) { return static_cast<int>(c); }

// Kit colours of the poll lamp.
constexpr int kLampBusy = 18;
constexpr int kLampIdle = 41;

Form19 paneControl(int pane)
{
    switch (static_cast<ChatPane>(pane)) {
    case ChatPane::Support: return Form19::SupportPane;
    case ChatPane::Private: return Form19::PrivatePane;
    default: return Form19::LobbyPane;
    }
}

} // namespace

bool chatWindowNotice(const Notice& n)
{
    switch (n.kind) {
    case NoticeKind::ChatAttachmentsCleared:
        kit::clearItems(kForm, id(Form19::AttachmentList));
        return true;
    case NoticeKind::ChatPaneText:
        kit::setText(kForm, id(paneControl(n.value)), n.text);
        return true;
    case NoticeKind::ChatPolling:
        if (n.value != 0)
            kit::setColors(kForm, id(Form19::Lamp), 0, kLampBusy);
        else
            kit::setColors(kForm, id(Form19::Lamp), -1, kLampIdle);
        return true;
    case NoticeKind::ChatFirstLoad:
        kit::selectItem(kForm, id(Form19::Tabs), 0);
        kit::displayLayer(kForm, 1);
        kit::setColors(kForm, id(Form19::Lamp), -1, kLampIdle);
        kit::setText(kForm, id(Form19::DepthLabel), "Messages to load:");
        return true;
    case NoticeKind::ChatOnline:
        kit::setText(kForm, id(Form19::UsersButton), n.text);
        return true;
    case NoticeKind::ChatAttachment:
        kit::addItem(kForm, id(Form19::AttachmentList), n.text);
        return true;
    case NoticeKind::ChatMessage:
        kit::post(kForm, 0, kit::EvPosted, n.value);
        return true;
    default:
        return false;
    }
}
