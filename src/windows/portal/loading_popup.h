#pragma once
// The loading pop-up FORM11: a small window without caption that says
// "Loading . . ." while the window a button opens is being built. It closes
// itself three seconds after it opened, at the first timer tick the GUI
// thread gets to; its caller never closes it.
#include <string>

#include "windows/portal/loading_popup_controls.h"

void FORM11_Display(const std::string& parent);

// The pop-up's life in milliseconds (3000; tests shorten it).
extern int gForm11LifeMs;
