#pragma once
// The chat window FORM19 ("Chat / Support"): the Lobby, Support, Private and
// Attachments tabs over the chat engine's panes, the message box with its
// counter, the recipient list, the attachment controls, the depth list and
// the poll lamp. The window starts the engine's thread when it opens and
// stops it when it closes; it writes new messages into `chat` (every value
// bound), uploads an attachment into the new row alone, and opens the
// attachment viewer FORM20 for a chosen attachment item.
#include <string>
#include <vector>

struct Notice;

void FORM19_Display(const std::string& parent);
// The window's width and the column it opens at in a work area of that
// width (kit units): its right edge, clear of the launcher's controls.
inline constexpr double kChatWidth = 37;
double chatOpeningColumn(double workWidth);

// Draws a chat engine notice in the window (GUI thread); false when the
// notice is not the chat's.
bool chatWindowNotice(const Notice& notice);

// The attachment item opened last ("00149:photo.jpg").
extern std::string gChatAttachment;
// The items of the attachment list in its order: the list shows each as
// chatAttachmentShown writes it ("Msg149: photo.jpg").
extern std::vector<std::string> gChatAttachmentItems;

// The text of the balloon for an engine event (1000, 1001, 1002), "" for
// another value; the window keeps the last one shown.
std::string chatBalloonText(int value);
extern std::string gChatLastBalloon;

// The pause after a sent or refused message, in milliseconds (1000).
extern int gForm19StatusPauseMs;
