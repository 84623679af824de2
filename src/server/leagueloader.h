#pragma once
// The league loader: makes a league the current one. It runs the packet
// import (a waiting result packet, or only the owner's team file read back)
// on a staged copy of the league arrays, post-processes the league folder,
// and then puts the staged league into effect on the GUI thread in one step,
// so that no window ever reads a half-loaded league. After that it prepares
// what the main window shows: the "Loaded Packet" label, the pending-upload
// state, team colours, badge, league selector, birthdays, header, banner and
// park pictures. A failed import is explained in a box and sends the owner
// back to the launcher; an ownership that cannot be verified is explained too.
//
// Everything the loader and the result getter do to the windows goes through
// ResultRoadWindows: the kit by default, replaced by the main window (which
// adds what only it can draw) or by a test that records the calls.
#include <functional>
#include <string>

#include "leaguedata/leaguearrays.h"

// ---- The windows of the result road ------------------------------------------

// The control of FORM2 to which a worker sends the call that must run on the
// GUI thread (the swap of the league arrays); FORM2's events routine answers
// it with runPendingGuiCall().
inline constexpr int kResultRoadGuiControl = 9410;

struct ResultRoadWindows {
    // A message box on the form; returns the caption chosen ("" buttons: OK alone).
    std::function<std::string(const std::string& form, const std::string& title, const std::string& text,
                              const std::string& buttons)>
        box;
    // Posts the program's event `number` (a control number) with `value` to the form.
    std::function<void(const std::string& form, int number, int value)> post;
    std::function<void(const std::string& form, int control, const std::string& text)> setText;
    std::function<std::string(const std::string& form, int control)> text;
    // Control 0 is the form itself.
    std::function<void(const std::string& form, int control, bool on)> enable;
    std::function<void(const std::string& form, int control, bool visible)> show;
    std::function<void(const std::string& form)> closeForm;
    // Opens a window through its display routine with the parent's name.
    std::function<void(const std::string& form, const std::string& parent)> openForm;
    // The main window's progress bar (control 105, range 1..100).
    std::function<void(int value)> progress;
    // The host control panel's private timer 145 (FORM40), interval 80 when on.
    std::function<void(bool on)> hostTimer;
    // The main window closes with its child windows and the launcher comes
    // back: FORM2 event 110 (-1), then FORM1 event 0 (99).
    std::function<void()> returnToLauncher;
    // Runs the call on the GUI thread and returns after it ran.
    std::function<void(const std::function<void()>& call)> onGuiThread;
    // League selector (FORM2 control 250): the items ("|"-joined), the entry
    // to select (0-based) and the control's text.
    std::function<void(const std::string& items, int selected, const std::string& text)> leagueSelector;
    // The kit's colours 102, 104, 112, 114 of the team.
    std::function<void(int number, int red, int green, int blue)> defineColour;
    // The owner's team badge on FORM2 control 245, and the league's banner.
    std::function<void(int team)> teamBadge;
    std::function<void()> themeBanner;
};

// The kit's implementation. Its onGuiThread runs the call at once on the GUI
// thread; from a worker it sends FORM2 the event of kResultRoadGuiControl and
// waits; when no main window is open (nothing reads the arrays) it runs the
// call on the worker.
ResultRoadWindows kitResultRoadWindows();
void setResultRoadWindows(ResultRoadWindows windows);
void useKitResultRoadWindows();
ResultRoadWindows resultRoadWindows();

// FORM2's answer to kResultRoadGuiControl: runs the call a worker waits for.
// True when there was one.
bool runPendingGuiCall();

// ---- The loader ---------------------------------------------------------------------

// The box texts of the loader.
inline constexpr const char* kPacketResultTitle = "Packet Processing Result";
std::string closeDownText();
// The text of an import result 5, 6, 8 or 9 ("" for others); `status` is
// gStatusLog, which result 9 shows.
std::string importFailureText(int result, const std::string& status);

// loadTeam(): imports and loads the current league (gLeagueAlias); returns
// the import result (0 or 1 loaded; 5, 6, 8, 9 failed and the launcher
// returns; 10 or 99 ownership not verified).
int loadTeam();

// The four team colours of the league settings ("&HBBGGRR" texts): colour
// numbers 102 ([TMBGCOL1]), 112 ([TMTRACK1]), 104 ([TMBGCOL2]) and 114
// ([TMTRACK2]) with red, green, blue. Missing digits count 0.
struct TeamColour {
    int number;
    int red, green, blue;
};
TeamColour teamColourOf(int number, const std::string& text);
void loadTeamColours();

// Park pictures of the owner's park record (1-based in dat\hlxparkconfig.db):
// the picture name at byte 162 (50 characters); in the program folder's "xgr\"
// the diagram is the name with ".jpg" made "_d.png", the photo "_e.jpg".
extern int gParkHasDiagram; // -1 when the diagram exists
extern int gParkHasAlt;     // -1 when the photo exists
extern std::string gParkDiagramPath;
extern std::string gParkAltPath;
void loadParkPictures(int record);

// What the loader sets for the windows.
extern std::string gTeamSuffix;
extern int gStatsScope;
extern int gStatsTeam;
extern std::string gHeaderText;
extern int gRotatorContent;
extern std::string gTodaysBirthdays; // FORM23 control 145 without its label
