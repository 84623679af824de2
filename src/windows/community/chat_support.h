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
// The window's size and the column it opens at in a work area of that width
// (kit units): its right edge.
inline constexpr double kChatWidth = 37;
inline constexpr double kChatHeight = 38;
double chatOpeningColumn(double workWidth);

// A rectangle of the screen in kit units (a window with its frame, a control).
struct ScreenArea {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool meets(const ScreenArea& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};
// Where the chat opens, its frame's corner, and what makes room for it.
struct ChatOpening {
    double column = 0, row = 0;
    double clearShift = 0; // columns the window kept clear moves left (0: it stays)
    bool behind = false;   // the chat opens behind the window kept clear
};
// The chat (outerWidth x outerHeight with its frame) opens in a work area of
// workWidth x workHeight covering none of `controls`, the controls the owner
// uses of the window he uses next (`clear`, with its frame; at start the
// launcher, later the main window): at the work area's right edge, at its
// top; else, when `mayMove`, beside that window moved left just enough (when
// it stays whole on the screen so); else at the first corner (bottom right,
// top left, bottom left) that covers none; else at the right edge's top,
// behind that window when `mayMove` (the start: the owner asked for no chat),
// in front otherwise.
ChatOpening chatOpeningPlace(double workWidth, double workHeight, double outerWidth, double outerHeight,
                             const ScreenArea& clear, const std::vector<ScreenArea>& controls, bool mayMove);

// Where the chat (outerWidth x outerHeight with its frame) stands when it
// comes forward over the windows the owner uses, its frame's corner: in the
// work area, covering none of `kept` (the controls of the window it came
// forward from) where any place does; then as few as a place can of `others`
// (the buttons, tabs, boxes and choices of the windows in front of that one),
// then as little as it can of `panes` (their lists and texts, which stay of
// use partly covered); of the places equal so, the nearest to where it
// stands (`from`), which it keeps when it covers none.
ScreenArea chatForwardPlace(double workWidth, double workHeight, double outerWidth, double outerHeight,
                            const ScreenArea& from, const std::vector<ScreenArea>& kept,
                            const std::vector<ScreenArea>& others, const std::vector<ScreenArea>& panes);
// Brings the open chat forward (shown again when minimised), first moved as
// chatForwardPlace gives over the main window and the windows in front of it
// (or the launcher, outside a session).
void chatComeForward();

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
