// Window dispatch: the routing table and the kit's design and events callbacks.
#include "frame/dispatch.h"

#include <algorithm>
#include <map>

#include "kit/events.h"

int gTooltipsOff = 0;

namespace {

// GUI thread only: rows are added at start-up, before the first form opens.
std::map<std::string, WindowRoute>& routes()
{
    static std::map<std::string, WindowRoute> table;
    return table;
}

const char* const kPseudoWindows[] = {"{OPENDLG}",  "{SAVEDLG}", "{OPENDLGX}", "{SAVEDLGX}",
                                      "{COLORDLG}", "{FONTDLG}", "{PRINTDLG}", "{PAGEDLG}",
                                      "{FINDDLG}",  "{ABORTDLG}", "{MSGBOX}"};

} // namespace

bool registerWindow(const std::string& name, WindowDesign design, WindowEvents events, WindowDisplay display)
{
    if (name.empty() || !design || !events)
        return false;
    auto [it, fresh] = routes().emplace(name, WindowRoute{name, design, events, display});
    return fresh;
}

bool registerWindow(const WindowRoute& route)
{
    return registerWindow(route.name, route.design, route.events, route.display);
}

const WindowRoute* findWindowRoute(const std::string& name)
{
    auto it = routes().find(name);
    return it == routes().end() ? nullptr : &it->second;
}

std::vector<std::string> windowRouteNames()
{
    std::vector<std::string> out;
    for (const auto& [name, route] : routes())
        out.push_back(name);
    return out;
}

bool isPseudoWindow(const std::string& name)
{
    return std::any_of(std::begin(kPseudoWindows), std::end(kPseudoWindows),
                       [&](const char* p) { return name == p; });
}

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
