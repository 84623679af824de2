// The chat window's part of the notices: what the chat engine's notices draw
// in FORM19 (called on the GUI thread by the program's notice sink).
#include "windows/community/chat_support.h"

#include "kit/controls.h"
#include "kit/events.h"
#include "server/chat.h"
#include "server/notices.h"
#include "windows/community/chat_support_controls.h"

namespace chat_support_notices_cpp {
namespace {

// Kit colours of the poll lamp.
constexpr int kLampBusy = 18;
constexpr int kLampIdle = 41;

ChatSupportControl paneControl(int pane)
{
    switch (static_cast<ChatPane>(pane)) {
    case ChatPane::Support: return ChatSupportControl::SupportPane;
    case ChatPane::Private: return ChatSupportControl::PrivatePane;
    default: return ChatSupportControl::LobbyPane;
    }
}

} // namespace
} // namespace chat_support_notices_cpp

bool chatWindowNotice(const Notice& n)
{
    using namespace chat_support_notices_cpp;
    switch (n.kind) {
    case NoticeKind::ChatAttachmentsCleared:
        kChatSupport.clearItems(ChatSupportControl::AttachmentList);
        gChatAttachmentItems.clear();
        return true;
    case NoticeKind::ChatPaneText:
        // a pane shows its newest message, at its end
        kChatSupport.setText(paneControl(n.value), n.text);
        kChatSupport.call(kit::scrollToEnd, paneControl(n.value));
        return true;
    case NoticeKind::ChatPolling:
        if (n.value != 0)
            kChatSupport.setColors(ChatSupportControl::Lamp, 0, kLampBusy);
        else
            kChatSupport.setColors(ChatSupportControl::Lamp, -1, kLampIdle);
        return true;
    case NoticeKind::ChatFirstLoad:
        kChatSupport.select(ChatSupportControl::Tabs, 0);
        kChatSupport.displayLayer(1);
        kChatSupport.setColors(ChatSupportControl::Lamp, -1, kLampIdle);
        kChatSupport.setText(ChatSupportControl::DepthLabel, "Messages to load:");
        return true;
    case NoticeKind::ChatOnline:
        kChatSupport.setText(ChatSupportControl::UsersButton, n.text);
        return true;
    case NoticeKind::ChatAttachment:
        // the owner reads "Msg8: ballpark.jpg"; the window keeps the item "00008:ballpark.jpg"
        gChatAttachmentItems.push_back(n.text);
        kChatSupport.addItem(ChatSupportControl::AttachmentList, chatAttachmentShown(n.text));
        return true;
    case NoticeKind::ChatMessage:
        kit::post(kChatSupport.name(), 0, kit::EvPosted, n.value);
        return true;
    default:
        return false;
    }
}
