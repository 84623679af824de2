#pragma once
// What a window's picture buttons and pointers look like under the pointer,
// driven through the kit's pointer path: the pressed look moves a picture
// button one pixel right and down while the button is held over it, and the
// cursor request (130) sent when the pointer enters sets the window's pointer.
#include <gtest/gtest.h>

#include <string>

#include "kit/controls.h"
#include "kit/cursors.h"
#include "kit/events.h"
#include "kit/testdriver.h"
#include "kit/units.h"

namespace hlxtest {

// Presses the button, leaves it, comes back and lets go outside it (no
// click): the place after each step is pressed, back, pressed, back.
inline ::testing::AssertionResult pressedLookFollowsThePointer(const std::string& form, int button)
{
    const kit::Place home = kit::controlPlaceOf(form, button);
    const int x = kit::columnsToPixels(home.column), y = kit::rowsToPixels(home.row);
    struct Step {
        const char* what;
        bool (*act)(const std::string&, int);
        int dx;
    };
    const Step steps[] = {
        {"press", [](const std::string& f, int b) { return kit::test::pointerPress(f, b, 3, 3); }, 1},
        {"leave", [](const std::string& f, int b) { return kit::test::pointerLeave(f, b); }, 0},
        {"enter", [](const std::string& f, int b) { return kit::test::pointerEnter(f, b, 3, 3); }, 1},
        {"release outside", [](const std::string& f, int b) { return kit::test::pointerRelease(f, b, -20, -20); }, 0},
    };
    for (const Step& s : steps) {
        if (!s.act(form, button))
            return ::testing::AssertionFailure() << s.what << ": the button cannot be reached";
        kit::test::waitIdle();
        const kit::Place now = kit::controlPlaceOf(form, button);
        const int nx = kit::columnsToPixels(now.column), ny = kit::rowsToPixels(now.row);
        if (nx != x + s.dx || ny != y + s.dx)
            return ::testing::AssertionFailure() << "after " << s.what << " the button is at " << nx << "," << ny
                                                 << " instead of " << x + s.dx << "," << y + s.dx;
        if (now.width != home.width || now.height != home.height)
            return ::testing::AssertionFailure() << "after " << s.what << " the button changed its size";
    }
    return ::testing::AssertionSuccess();
}

// Loads kit cursors from a picture of the program's assets (the numbers the
// windows ask for) and switches the cursor requests on for the test's span.
class ProgramCursors {
public:
    ProgramCursors()
    {
        saved_ = kit::eventSwitch(kit::EventSwitch::Cursor);
        kit::setEventSwitch(kit::EventSwitch::Cursor, 1);
        const std::string picture = std::string(HLX_SOURCE_DIR) + "/assets/skn/light_yellow.png";
        for (int n : {2, 13, 14, 15, 16, 17, 18, 19, 20})
            loaded_ = kit::cursorLoad(n, picture, 0, 0) && loaded_;
    }
    ~ProgramCursors() { kit::setEventSwitch(kit::EventSwitch::Cursor, saved_); }
    bool loaded() const { return loaded_; }

private:
    int saved_ = 0;
    bool loaded_ = true;
};

// The pointer enters the control; the cursor the window set there (0: none or the arrow).
inline int cursorOnEntering(const std::string& form, int control)
{
    kit::setCursor(form, control, 0);
    if (!kit::test::pointerEnter(form, control, 2, 2))
        return -1;
    kit::test::waitIdle();
    const int cursor = kit::cursorOf(form, control);
    kit::test::pointerLeave(form, control);
    return cursor;
}

} // namespace hlxtest
