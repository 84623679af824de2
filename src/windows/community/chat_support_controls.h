#pragma once
// The controls of the chat window FORM19, named once. Layer 0 controls are
// always shown; the others belong to the tab whose number is their layer.
#include "kit/formref.h"

struct WindowRoute;

enum class ChatSupportControl : int {
    Timer = 3,            // kit timer 3 of the window; its ticks do nothing
    LobbyLabel = 100,     // "General Conversation" (layer 1)
    LobbyPane = 105,      // the Lobby pane, filled by the engine
    MessageLabel = 110,   // "Message"
    UsersButton = 115,    // the engine's count " n users online >>"; tooltip: the names
    SupportPane = 120,    // the Support pane (layer 2)
    SupportLabel = 125,   // "My Tech Support"
    PrivatePane = 130,    // the Private pane (layer 3)
    PrivateLabel = 135,   // "My Private Messages"
    AttachmentList = 140, // attachment items "00149:photo.jpg" (layer 4)
    AttachmentLabel = 145,// "Attached Images"
    AttachPath = 150,     // never shown: the full path of the file to attach (layer 5)
    MessageBox = 155,     // the message being written
    Send = 160,           // send button
    Counter = 165,        // characters left, "640"
    Lamp = 170,           // poll lamp coloured by the engine
    Depth = 175,          // "200|150|100|75|50|40|30|20": messages of the first load
    DepthLabel = 180,     // "Messages to load:"
    Recipient = 185,      // "--> Everyone", "TECH SUPPORT" and the other owners
    RecipientLabel = 190, // "To:"
    Attach = 195,         // picks the file to attach
    AttachName = 200,     // file name of the attachment to send
    AttachRemove = 205,   // "X": forgets the attachment
    Tabs = 210,           // "Lobby|Support|Private|Attachments": tab n shows layer n
};

inline constexpr kit::FormRef<ChatSupportControl> kChatSupport{"FORM19"};

// The window's row of the dispatch table.
WindowRoute chatSupportWindow();
