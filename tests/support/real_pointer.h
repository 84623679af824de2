#pragma once
// The pointer as the window system moves it: a mouse move handed to the
// form's window as the platform would (QTest), so that Qt's own handling
// follows, its tooltip wake-up among it.
#include <string>

namespace hlxtest {

// Makes the control's window the active one, moves the pointer onto the
// control at (x, y) (pixels within it) and leaves it there: the tip Qt then
// shows once its wake-up delay has passed (the ToolTip event reaching the
// control), "" when none shows. The tip is hidden again before returning.
std::string restPointerForTip(const std::string& form, int control, int x, int y);

// A click of the left button over the middle of the control as the window
// system hands it to the program: through the control's window (QTest), so
// that Qt finds the widget under that point itself and a window or control
// lying over it takes the click instead. False when the control is not
// shown.
bool realClick(const std::string& form, int control);
// The same click at (x, y), pixels within the control (as the kit's pointer
// calls and itemPlace count them).
bool realClickAt(const std::string& form, int control, int x, int y);
// A key pressed and let go on the control, as the keyboard hands it to the
// focused widget (QTest); the control takes the focus first. False when the
// control is not shown.
// The text typed as the keyboard hands it to the window that holds it (the
// active one, QTest), reaching whichever widget of it has the focus. False
// when no window of the program holds the keyboard.
bool realTypeToActiveWindow(const std::string& text);
enum class RealKey { Home, End, Up, Down, Enter, Escape, Space, Tab };
bool realKey(const std::string& form, int control, RealKey key);
// A key pressed and let go as the keyboard hands it to the window that holds
// it (the active one, QTest): Qt's own routing picks the widget, shortcuts
// among it. False when no window of the program holds the keyboard.
bool realKeyToActiveWindow(RealKey key);
// Leaves the keyboard with no window of the program, as the window system
// does when the window holding it goes (a box answered without a window
// manager hands the keyboard to the screen): a window of its own shown,
// made active and put away. True once no window of the program is active.
bool keyboardToNoWindow();

} // namespace hlxtest
