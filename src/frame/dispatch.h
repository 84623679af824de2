#pragma once
// The window routing table: every window's design and events routines by the
// window's name. The kit's design and events callbacks (app/window_dispatch.h)
// route each request of the GUI kit through it to the window it concerns.
//
// The routing table maps each window name to its design and events routines.
// Names are compared exactly (same length, same characters, case distinct):
// every window is created under the name of its row. Each window module adds
// its row once at start-up with registerWindow, before the first form opens;
// the table then stays fixed for the life of the program.
#include <string>
#include <vector>

// 1 while tooltips are switched off in the settings ([DISTOOLTIPSTATE]
// "Disabled"); set by start-up and the settings window, read on every event.
extern int gTooltipsOff;

using WindowDesign = void (*)();
using WindowEvents = void (*)(int& cid, int& cmsg, int& cval, int& cancel);
// The window's display routine (parent form name); tools use it to open a
// window on their own (hlxctl screenshot).
using WindowDisplay = void (*)(const std::string& parent);

struct WindowRoute {
    std::string name;
    WindowDesign design = nullptr;
    WindowEvents events = nullptr;
    WindowDisplay display = nullptr;
};

// Adds a window's row. False (and nothing changes) when the name is empty,
// a routine is missing or the name has a row already.
bool registerWindow(const std::string& name, WindowDesign design, WindowEvents events,
                    WindowDisplay display = nullptr);
// Adds the row a window module describes (its descriptor), as above.
bool registerWindow(const WindowRoute& route);
// The row of exactly this name, or nullptr.
const WindowRoute* findWindowRoute(const std::string& name);
std::vector<std::string> windowRouteNames(); // sorted

// The windows that show league data: they close before the league or the own
// team changes, when the session closes and before a result import. The
// window index marks them; start-up hands the list down (registerAllWindows).
void setLeagueWindows(const std::vector<std::string>& names);
const std::vector<std::string>& leagueWindows();
// The league windows that open again where they stood once a result fetch
// has ended: they need nothing of the window that opened them. The window
// index marks them; start-up hands the list down with the league windows.
void setReopenedAfterImportWindows(const std::vector<std::string>& names);
const std::vector<std::string>& reopenedAfterImportWindows();

// The kit's common-dialog pseudo-windows ("{OPENDLG}", "{MSGBOX}" ...): their
// events reach the events callback and are accepted without effect.
bool isPseudoWindow(const std::string& name);
