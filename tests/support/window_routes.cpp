#include "support/window_routes.h"

#include <utility>

namespace hlxtest {

namespace {

WindowRoutes& routes()
{
    static WindowRoutes r;
    return r;
}

bool isReal(const std::string& form) { return routes().real && routes().real(form); }

void design(const std::string& form)
{
    const kit::DesignCallback to = isReal(form) ? routes().realDesign : routes().standInDesign;
    if (to)
        to(form);
}

void events(std::string& form, int& control, int& event, int& value, int& cancel)
{
    const kit::EventsCallback to = isReal(form) ? routes().realEvents : routes().standInEvents;
    if (to)
        to(form, control, event, value, cancel);
}

} // namespace

void routeWindows(WindowRoutes r)
{
    routes() = std::move(r);
    kit::setCallbacks({nullptr, design, events});
}

} // namespace hlxtest
