// The kit's design and events callbacks over the window routing table.
#include "app/window_dispatch.h"

#include "frame/dispatch.h"
#include "kit/events.h"

void EZ_DesignWindow(const std::string& name)
{
    if (const WindowRoute* route = findWindowRoute(name))
        route->design();
}

int tooltipFilter(std::string& name, int& cid, int& cmsg, int& cval, int& cancel)
{
    (void)name;
    (void)cid;
    (void)cval;
    (void)cancel;
    if (cmsg == kit::EvTooltip && gTooltipsOff == 1) {
        kit::setTooltipText("");
        return 1;
    }
    return 0;
}

void EZ_Events(std::string& name, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (tooltipFilter(name, cid, cmsg, cval, cancel) == 1)
        return;
    // pseudo-windows and names outside the table find no row: nothing happens
    if (const WindowRoute* route = findWindowRoute(name))
        route->events(cid, cmsg, cval, cancel);
}
