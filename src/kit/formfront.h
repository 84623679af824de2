#pragma once
// Bringing an open form to the front of the program's windows: restored when
// it is minimised, placed above every other form (formStackOrder, forms.h)
// and activated. A form that is not open is left alone; false then.
#include <string>

namespace kit {

bool formBringForward(const std::string& name);

} // namespace kit
