// The window routing table.
#include "frame/dispatch.h"

#include <algorithm>
#include <map>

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

std::vector<std::string>& leagueWindowList()
{
    static std::vector<std::string> names;
    return names;
}

std::vector<std::string>& reopenedWindowList()
{
    static std::vector<std::string> names;
    return names;
}

} // namespace

void setLeagueWindows(const std::vector<std::string>& names) { leagueWindowList() = names; }

const std::vector<std::string>& leagueWindows() { return leagueWindowList(); }

void setReopenedAfterImportWindows(const std::vector<std::string>& names) { reopenedWindowList() = names; }

const std::vector<std::string>& reopenedAfterImportWindows() { return reopenedWindowList(); }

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
