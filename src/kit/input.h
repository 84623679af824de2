#pragma once
// Pointer, keyboard and drag-and-drop events of the kit.
//
// Pointer: every control sends mouse moves (120) while that switch is on,
// with the pointer's place packed in the value (y * 65536 + x, pixels within
// the control). Picture buttons and subclassed controls (subclassControl)
// also send button down and up (122, 123), the pointer leaving and coming
// back (89, 90) and the wheel (99, value = the wheel turn, 120 per notch; a
// cancel flag of 1 keeps the control from scrolling). Canvases and pictures
// send a click (1) and a double click (2) with the place packed the same
// way. While any of these is delivered, pointerInfo() tells the place, the
// button and the modifier keys. With the cursor switch on, the pointer
// entering a control sends the cursor request (130); the program answers with
// setCursor (cursors.h) and a cancel flag of 1.
//
// Forms: sizing sends 125 (value = the new size, height * 65536 + width) and
// then 102; a form being shown asks for its size limits (110, answered with
// formSetMinMax), and maximising sends 111.
//
// Keyboard: with the key switch on (setEventSwitch(EventSwitch::Key, 1)) a
// key pressed in a control sends EvKeyDown to that control (value = the key
// code, keyInfo() has the character and modifiers; a cancel flag of 1 eats
// the key), and releasing it EvKeyUp. Enter in a form clicks its default
// button, Esc its cancel button. A control taking the focus sends
// EvGotFocus, the one losing it EvLostFocus.
//
// Drag and drop inside the program: a control whose drags are enabled
// (dragEnable) starts a drag when the pointer is pulled from a list view row,
// a list box item, a canvas or a picture: 106 goes to the source (value = the
// item: the row or item index, -1 for canvases and pictures; a cancel flag
// of 1 refuses the drag). The drop sends 109 to the control under the drop
// point (value = that control's number, 0 for the form); dragInfo() then
// names the source, the item and the target. A cancelled drag sends no 109.
// Files dropped from outside still arrive as 103.
#include <string>
#include <vector>

#include "kit/events.h"

namespace kit {

// Kit key and focus events (numbers after the kit's fixed list).
enum InputEvent : int {
    EvKeyDown = 140,    // a key was pressed in the control; value = key code
    EvKeyUp = 141,      // the key was released
    EvGotFocus = 142,   // the control took the keyboard focus
    EvLostFocus = 143,  // the control lost the keyboard focus
};

// Key codes in EvKeyDown / EvKeyUp values (letters and digits are their
// upper-case character codes).
enum KeyCode : int {
    KeyBackspace = 8, KeyTab = 9, KeyEnter = 13, KeyEscape = 27, KeySpace = 32,
    KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36,
    KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyDelete = 46,
    KeyF1 = 112,
};

// Modifier bits (pointerInfo, keyInfo).
enum Modifier : int { ModShift = 1, ModControl = 2, ModAlt = 4 };
// Pointer buttons.
enum PointerButton : int { ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 4 };

// Places packed into one value.
inline int packPlace(int x, int y) { return (y << 16) | (x & 0xFFFF); }
inline int placeX(int value) { return static_cast<short>(value & 0xFFFF); }
inline int placeY(int value) { return value >> 16; }

struct PointerInfo {
    int x = 0, y = 0;     // pixels within the control
    int button = 0;       // the button pressed or released (PointerButton), 0 for moves
    int buttons = 0;      // buttons held
    int modifiers = 0;
    int wheel = 0;        // wheel turn (120 per notch)
};
// The pointer of the event being delivered (GUI thread; zeros outside one).
PointerInfo pointerInfo();

struct KeyInfo {
    int key = 0;
    std::string text; // the character typed ("" for keys without one)
    int modifiers = 0;
};
KeyInfo keyInfo();

// Subclassing: the control sends button, enter/leave and wheel events.
void subclassControl(const std::string& form, int id, bool on);
bool isSubclassed(const std::string& form, int id);

// Focus.
void setFocus(const std::string& form, int id);
// The control holding the focus within the form (0: none or the form).
int focusedControl(const std::string& form);
// The order in which Tab moves through the form's controls.
void setFocusOrder(const std::string& form, const std::vector<int>& ids);
std::vector<int> focusOrder(const std::string& form);
// Enter clicks the default button, Esc the cancel button (0: none; Esc then
// closes a window as forms.h's formKeptFromEscape tells).
void setDefaultButton(const std::string& form, int id);
void setCancelButton(const std::string& form, int id);

// Drags.
void dragEnable(const std::string& form, int id, bool on);
// The picture dragged along with the pointer (a kit picture name; "" for none).
void setDragPicture(const std::string& form, int id, const std::string& picture);
struct DragInfo {
    std::string sourceForm;
    int sourceControl = 0;
    int item = -1;
    std::string targetForm;
    int targetControl = 0;
    int x = 0, y = 0; // the drop point within the target
    std::string picture;
    int targetItem = -1; // the list row or item under the drop point (-1: none)
};
// The drag being started or dropped (valid during 106 and 109).
DragInfo dragInfo();

// Tooltip timing of a form: delay before a tip shows, how long it stays,
// delay before the next tip shows (milliseconds).
void setTooltipDelays(const std::string& form, int initial, int visible, int reshow);
struct TooltipDelays {
    int initial = 500, visible = 10000, reshow = 100;
};
TooltipDelays tooltipDelays(const std::string& form);

} // namespace kit
