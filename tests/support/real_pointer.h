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

} // namespace hlxtest
