#pragma once
// A click as the owner makes it with the pointer: the left button pressed and
// let go over the middle of the control, as mouse events through the kit's
// pointer path and the control's own handling of them (a button clicks only
// when it takes both over itself).
#include <string>

#include "kit/controls.h"
#include "kit/formref.h"
#include "kit/testdriver.h"
#include "kit/units.h"

namespace hlxtest {

// False when the control cannot be reached (gone, hidden or disabled).
inline bool pointerClick(const std::string& form, int control)
{
    const kit::Place p = kit::controlPlaceOf(form, control);
    const int x = kit::columnsToPixels(p.width) / 2, y = kit::rowsToPixels(p.height) / 2;
    return kit::test::pointerPress(form, control, x, y) && kit::test::pointerRelease(form, control, x, y);
}

template <class C>
bool pointerClick(const kit::FormRef<C>& f, C c)
{
    return pointerClick(f.name(), kit::FormRef<C>::id(c));
}

} // namespace hlxtest
