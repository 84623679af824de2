#pragma once
// The main window's own routines shared by its files (main_window*.cpp,
// headerstrip.cpp): the handlers its events routine calls and the toolbar's
// helpers. Not for other windows: they reach the main window through
// main_window.h and main_window_controls.h.
#include <string>

#include "windows/portal/main_window_controls.h"

// Control TeamCombo: a posted or started event fills the team combo (a change
// switches the team, leagueswitch.h).
void Form2_TeamCombo_Events(int& cid, int& cmsg, int& cval, int& cancel);
// Control Bulb: the packet bulb, lit while the open league has newer results on the server.
void Form2_PacketBulb(int& cid, int& cmsg, int& cval, int& cancel);
// Control GetResults: starts the result getter.
void Form2_GetResults(int& cid, int& cmsg, int& cval, int& cancel);
// Control TradeText: the trade scanner's start and end events.
void Form2_TradeStatus(int& cid, int& cmsg, int& cval, int& cancel);
// Control Archive: the sim results archive.
void Form2_Archive(int& cid, int& cmsg, int& cval, int& cancel);
// The league's banner on the header banner canvas (flag 0: nothing).
void Form2_ThemeBanner(int flag);

// Toolbar handlers (main_window_toolbar.cpp). Every event of a toolbar button
// first gives it its pressed look.
void form2ToolbarPress(int cid, int cmsg);
void Form2_Videos(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Website(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Guide(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Settings(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Chat(int& cid, int& cmsg, int& cval, int& cancel);
// The manager controls (FORM4): restored, raised or opened.
void Form2_Manager(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_TeamLogo(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Finances(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Awards(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_BoxScores(int& cid, int& cmsg, int& cval, int& cancel);
// The single-season records (FORM48), under the main window.
void Form2_Records(int& cid, int& cmsg, int& cval, int& cancel);
// The game replay viewer (FORM91), after closing the box score viewer.
void Form2_Replays(int& cid, int& cmsg, int& cval, int& cancel);
// Ballpark Operations FORM41.
void Form2_Ballparks(int& cid, int& cmsg, int& cval, int& cancel);
// The statistical reports (FORM31): restored, raised, or opened behind the
// loading pop-up.
void Form2_Stats(int& cid, int& cmsg, int& cval, int& cancel);
// Workbench: the window of a module
// that come later, reached through their services (ui/module_services.h).
void Form2_ModuleButton(int& cid, int& cmsg, int& cval, int& cancel);
// True when the toolbar offers the button (its window exists in this build,
// or its module's service is there).
bool form2ToolbarOffers(MainWindowControl control);
// The tooltip of a control of the window ("" for none).
std::string form2Tooltip(MainWindowControl control);
// Creates the toolbar's picture buttons that this build offers (design).
void form2ToolbarCreate();
// Places the toolbar's groups for the window's width (kit units).
void form2ToolbarPlace(double formWidth);

// The timer's handler (main_window_timer.cpp): the window's timer control,
// and the window's shown and closing events.
void form2TimerEvents(int& cid, int& cmsg, int& cval, int& cancel);
// The administrator buttons (main_window_timer_admin.cpp): Admin asks for the
// administrator phrase, AuditLog opens the diagnostics log.
void Form2_AdminPrompt(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_OpenAudit(int& cid, int& cmsg, int& cval, int& cancel);
