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
// its controls: 100 trade status, 110 close the league, 210 exit to the
// launcher, 230 bulb refresh, 240 fetch results, 255 team combo fill, 270
// status text refresh.
#include <functional>
#include <string>

// 1 once the main window has been shown in this run.
extern int gForm2Open;
// TRUE (-1) from the opening routine until the window has been shown.
extern int gForm2Opening;
// TRUE (-1) after the window was sized until the next redraw event redraws the header strip.
extern int gForm2HeaderPending;
// The owner's team logo file, taken at opening, used by every header strip redraw.
extern std::string gMyLogoFile;

void FORM2_Display(const std::string& parent);
void FORM2_Design();
void FORM2_Events(int& cid, int& cmsg, int& cval, int& cancel);

// Form events (control 0): opening, shown, closing, sizing.
void FORM2_Start(int& cid, int& cmsg, int& cval, int& cancel);
// Control 110: a posted event closes the open league and returns to the launcher.
void Form2_CloseSession(int& cid, int& cmsg, int& cval, int& cancel);
// Control 210 (click or posted): exit to the launcher, keeping the league alias.
void Form2_ExitToPortal(int& cid, int& cmsg, int& cval, int& cancel);
// Control 270: a posted event copies gStatusLog into the status box.
void Form2_StatusText(int& cid, int& cmsg, int& cval, int& cancel);
// Control 260 (owner draw): "Loaded Results = " and the loaded result-set id.
void Form2_LoadedResultsDraw(int& cid, int& cmsg, int& cval, int& cancel);
// Control 255: a posted or started event fills the team combo (a change
// switches the team, leagueswitch.h).
void Form2_TeamCombo_Events(int& cid, int& cmsg, int& cval, int& cancel);
// Control 230: the packet bulb, lit while the open league has newer results on the server.
void Form2_PacketBulb(int& cid, int& cmsg, int& cval, int& cancel);
// Control 240: starts the result getter.
void Form2_GetResults(int& cid, int& cmsg, int& cval, int& cancel);
// Control 100: the trade scanner's start and end events.
void Form2_TradeStatus(int& cid, int& cmsg, int& cval, int& cancel);
// Control 225: the sim results archive.
void Form2_Archive(int& cid, int& cmsg, int& cval, int& cancel);

// The league's banner on canvas 280 (flag 0: nothing).
void Form2_ThemeBanner(int flag);

// Toolbar handlers (form2_toolbar.cpp). Every event of a toolbar button
// first gives it its pressed look.
void form2ToolbarPress(int cid, int cmsg);
void Form2_Videos(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Website(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Guide(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Settings(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_Chat(int& cid, int& cmsg, int& cval, int& cancel);
void Form2_TeamLogo(int& cid, int& cmsg, int& cval, int& cancel);
// True when the toolbar offers the button (its window exists in this build).
bool form2ToolbarOffers(int control);
// The tooltip of a control of the window ("" for none).
std::string form2Tooltip(int control);
// The toolbar's picture of a button (the picture folder's file, else the
// program's own drawing), made once and kept for the run.
std::string form2ToolbarPictureOf(int control);
// Creates the toolbar's picture buttons that this build offers (design).
void form2ToolbarCreate();
// Places the toolbar's groups for the window's width (kit units).
void form2ToolbarPlace(double formWidth);
// The web addresses of the video channel, the products page and the guide:
// the program settings "videos_url", "website_url" and "guide_url", else the
// product's own addresses.
std::string form2LinkAddress(int control);
// The opener of web addresses (the system's browser; tests record instead).
void setForm2LinkOpener(std::function<bool(const std::string&)> opener);


// The texts of the window's failure paths.
inline constexpr const char* kForm2Caption = "Halcyra Simulation Dozidevo 2027";
inline constexpr const char* kForm2NotLoaded = "Could not load. Are you sure you own a team in this league?";
inline constexpr const char* kForm2NoteText = "Watch here for trade status updates!";
