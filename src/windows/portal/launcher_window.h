#pragma once
// The launcher window FORM1, "Halcyra Sim Dozidevo 2027 Portal": the league
// selector and the picture buttons that open everything else (main window,
// join, install, designer, uninstall, products, exit) in the left column, the
// portal banner area, the league wire and the status text below it, and the
// account panel with the administrator override. Its form events (opening,
// loading stage, keep-alive, shut-down) are in launcher.h.
#include <functional>
#include <string>

#include "windows/portal/launcher_window_controls.h"

inline constexpr const char* kForm1Caption = "Halcyra Sim Dozidevo 2027 Portal";

void FORM1_Display(const std::string& parent);

// The league wire read again (on a server job) when the launcher's selector
// shows `league`: new results of it were imported, and the wire tells their day.
void launcherLeagueWireRefresh(const std::string& league);
// The league wire of the league the selector shows read again (on a server
// job): the launcher comes back at a session's end, and the league may have
// simmed while the session ran.
void launcherLeagueWireReread();

// The cursor the launcher last asked for on a cursor request (15 link, 17
// precision, 20 unavailable; 0 none yet). The kit keeps the program's cursors.
extern int gForm1Cursor;
