#pragma once
// The main window's two selectors at work. The league combo
// (MainWindowControl::LeagueCombo) changes the open league without a return
// to the launcher: the timer
// stops, a running upload is let finish for its own league, the server
// threads are held and waited for, the league windows close, the per-league
// arrays and selections start empty, the chosen league loads and the main
// window, the dashboard and the launcher's selector follow. The team combo
// (MainWindowControl::TeamCombo) makes another team the managed one in a custom league or for
// an administrator; the owner's unsent changes stay with the team they were
// made for.
#include <functional>
#include <string>

#include "kit/draw.h"

// TRUE (-1) while the league switch runs; a second change meanwhile is ignored.
extern int gLeagueSwitching;
// TRUE (-1) while the team switch runs; events arriving meanwhile are ignored.
extern int gTeamSwitchBusy;

// ---- League switch -------------------------------------------------------------------

enum class LeagueSwitchResult {
    Ignored,    // a switch was already running
    SameLeague, // nothing to switch (the open league, or no league): only the timer restarts
    Refused,    // the manager controls are open: both league selectors go back to the open league
    Loaded,     // the chosen league is open
    NotLoaded,  // the chosen league did not load: the main window closes
};

// Control 250: a change (6) or a posted event (410) switches to the combo's
// text, CVal being its 0-based index; other events take no action.
void leagueSwitchEvents(int& cid, int& cmsg, int& cval, int& cancel);
// The switch itself: to `alias`, the entry `index` (0-based) of lgIndex.
LeagueSwitchResult leagueSwitch(const std::string& alias, int index);

// The texts of the switch.
inline constexpr const char* kCheckpointTitle = "Quality Control Checkpoint";
std::string checkpointText();
inline constexpr const char* kSendWaitLeagueText = "Waiting for SEND to complete before changing leagues!";
inline constexpr const char* kSendWaitTeamText = "Waiting for SEND to complete before changing teams!";
std::string leagueNotLoadedText();

// Waits until the trade scanner, the sender, the result getter and the logo
// sync have ended, in this order, letting the kit work meanwhile so that a
// thread waiting for the GUI thread can finish.
void waitForServerThreads();
// Waits for a running upload to end, showing `status` in the status text
// while it runs. True when one was running.
bool waitForRunningSend(const std::string& status);

// The per-league arrays and the selection state start empty (run-time
// errors go to the diagnostics log and do not stop the switch).
void leagueSwitchResetArrays();
// The selection state shared by the league and the team switch.
void resetSelectionState();
// A window that keeps per-league arrays or selections of its own names them
// here once; every league switch empties them (and a team switch, when
// `teamSwitch` is true), after the program-wide ones.
void addLeagueSwitchReset(const std::string& owner, std::function<void()> reset, bool teamSwitch = false);

// ---- Team switch ------------------------------------------------------------------------

enum class TeamSwitchResult {
    Ignored,   // busy (the combo is off meanwhile), or not a team the owner may choose: the choice went back
    Locked,    // the owner manages only the own team: the choice went back
    Unchanged, // the managed team again, or no custom index: the choice went back
    Switched,  // the chosen team is the managed team
};

// Control 255, change (6): CVal the 0-based index of the chosen team.
void teamSwitchEvents(int& cid, int& cmsg, int& cval, int& cancel);
TeamSwitchResult teamSwitch(int index);

// A custom league whose structure entry (5, 7) is 1, administrator mode off.
bool teamLockedToOwner();
// The team combo may be used: a custom league, administrator mode, or the
// local administrator phrase.
bool teamChoiceAllowed();

// ---- The owner's changes of each team ------------------------------------------------------
// The send queue of a league names files by code only, and the upload sends
// the managed team's file of that code. Codes queued while another team was
// managed are kept aside for that team (HKEY_CURRENT_USER value
// "ftp_send_held_" + alias: entries "team=codes" joined by ";", codes each
// followed by "|") and come back into the queue when that team is managed again.
inline constexpr const char* kHeldQueuePrefix = "ftp_send_held_";
// The codes kept aside for the team ("" for none).
std::string heldSendQueue(const std::string& alias, int team);
// Moves the file codes of the league's queue (all but Z) aside for the team.
void holdSendQueueForTeam(const std::string& alias, int team);
// Puts the team's codes back into the league's queue; true when any came back.
bool restoreSendQueueForTeam(const std::string& alias, int team);

// ---- The selectors' look ------------------------------------------------------------------
// Both combos are owner-drawn alike: an item is 1.4 times the height of "XXX"
// in the item font, rounded; it is filled with kit colour 15 when selected
// (text in colour 0) and 102 otherwise (text in colour 32), framed in colour
// 7, its text centred. The closed league combo shows the combo's text, the
// closed team combo its selected item's text (nothing when none is selected).

// The height of one item in the font, in pixels.
int selectorItemHeight(int font);
// Paints one item on the surface of the given size.
struct SelectorItem {
    std::string text;
    bool selected = false;
};
void selectorItemPaint(kit::Surface& surface, int width, int height, const SelectorItem& item, int font);

// Event 310 of combo 250 and 255: answers the kit with the item height.
void Form2_LeagueItemMeasure(int cval, int font);
void Form2_TeamItemMeasure(int cval, int font);
// Event 300 of combo 250 and 255: paints the item the kit asks for (CVal the
// item, below 0 the closed combo).
void Form2_LeagueItemDraw(const std::string& form, int control, int cval, int font);
void Form2_TeamItemDraw(const std::string& form, int control, int cval, int font);
