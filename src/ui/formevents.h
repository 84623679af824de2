#pragma once
// What the small windows share in their event routines: the routing of the
// form's own events and the exit picture button.
//
// A window's events switch on the control number; control 0 is the form
// itself (started, shown, posted to, closing). The switch names its
// controls, and its default hands the rest here: the form's own events go to
// the window's one routine for them, events of other numbers are dropped.
#include <string>

#include "ui/places.h"

// The form itself, as the control number of its own events.
inline constexpr int kFormItself = 0;

// formEvent(event) when cid is the form itself; nothing otherwise. True when
// the event was the form's own.
bool routeFormEvent(int cid, int event, void (*formEvent)(int event));

// The exit picture button of a window: every event moves its pressed look;
// true when the owner clicked it (the window then closes itself its own way).
bool exitButtonClicked(const std::string& form, int button, int event, PressLook& look);
