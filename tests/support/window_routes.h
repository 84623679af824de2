#pragma once
// The kit's window callbacks of a test that opens some of the program's real
// windows among stand-ins: the forms the test names as real take the
// program's design and events routines (the window index's), every other
// form the stand-ins'. One route is installed at a time (GUI thread).
#include <functional>
#include <string>

#include "kit/events.h"

namespace hlxtest {

struct WindowRoutes {
    std::function<bool(const std::string& form)> real; // a form of the program's own
    kit::DesignCallback realDesign = nullptr;
    kit::EventsCallback realEvents = nullptr;
    kit::DesignCallback standInDesign = nullptr;
    kit::EventsCallback standInEvents = nullptr;
};

// Installs the routes as the kit's callbacks (kit::setCallbacks({}) ends them).
void routeWindows(WindowRoutes routes);

} // namespace hlxtest
