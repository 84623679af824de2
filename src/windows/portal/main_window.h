#pragma once
// The windows layer: one module per window under windows/<group>/ (portal,
// community, office), each with its control enum and descriptor beside it.
// A window reaches another only through that window's header. It includes ui
// and every layer below, never app.
//
// The main window FORM2: the owner's workplace for one league. The launcher
// opens it for the chosen league (gLeagueAlias, gLeagueDir); its opening loads
// that league through the league loader and shows the toolbar that opens the
// other windows, the league banner, the league and team selectors, the
// owner's badge, the result fetch with its bulb, progress bar and status
// text, the team wire and the note strip.
//
// Other windows and the server threads reach it by posted events (410) to
// its controls (main_window_controls.h): TradeText trade status, CloseSession
// close the league, Exit exit to the launcher, Bulb bulb refresh, GetResults
// fetch results, TeamCombo team combo fill, StatusText status text refresh.
#include <functional>
#include <string>

#include "windows/portal/main_window_controls.h"

// 1 once the main window has been shown in this run.
extern int gForm2Open;
// TRUE (-1) from the opening routine until the window has been shown.
extern int gForm2Opening;
// TRUE (-1) after the window was sized until the next redraw event redraws the header strip.
extern int gForm2HeaderPending;
// The owner's team logo file, taken at opening, used by every header strip redraw.
extern std::string gMyLogoFile;

// The league the main window holds for the owner's session (gLeagueAlias),
// from the window's opening, while its league loads, until it has closed;
// "" when no session is open. Its folder is in use the whole time: no window
// removes or replaces it then.
std::string form2SessionLeague();
// True when `alias` names the folder of the session's league (letters
// compared as the file system of the program compares them).
bool form2SessionHolds(const std::string& alias);
// Ends the open session as the owner's EXIT does (its checks first, then the
// league's windows, whose closing saves and queues the owner's changes);
// true when no session is open afterwards, false when the owner stayed.
bool form2EndSession();
// Waits, letting the kit work, for an upload under way to end (a session's
// last changes, queued by its closing): it reads the files it sends from
// their league folder, so no league folder goes before it has ended.
void form2WaitForUpload();

void FORM2_Display(const std::string& parent);
// The opening's end after the result getter's worker loaded the packet that
// waited at the opening (the notice WaitingPacketLoaded): what the opening
// does after a load, with the loader's result.
void form2WaitingPacketLoaded(int result);

// The toolbar's picture of a button (the picture folder's file, else the
// program's own drawing), made once and kept for the run.
std::string form2ToolbarPictureOf(MainWindowControl control);
// The web addresses of the video channel, the products page and the guide:
// the program settings "videos_url", "website_url" and "guide_url", else the
// product's own addresses.
std::string form2LinkAddress(MainWindowControl control);

// The texts of the window's failure paths.
inline constexpr const char* kForm2Caption = "Halcyra Simulation Dozidevo 2027";
// The header banner's tip: a click on it brings the launcher in front.
inline constexpr const char* kForm2PortalTip = "Show the Portal window (this session stays open)";
inline constexpr const char* kForm2NotLoaded = "Could not load. Are you sure you own a team in this league?";
inline constexpr const char* kForm2NoteText = "Watch here for trade status updates!";
