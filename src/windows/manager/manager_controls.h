#pragma once
// The manager controls FORM4: where the owner manages the own team between
// sim events, over nine tab layers (manager_tabs.h) under a frame that is
// always shown (title, exit button, logo badge, header banner, backdrop,
// legend footer and the "Drop W,T players" box). The tabs edit the league
// arrays in memory; the window's closing writes the team file and the draft
// card and queues them for upload when they changed. The exit button runs
// the exit gate: the team rules must pass before the window closes.
#include <functional>
#include <string>
#include <vector>

#include "engines/rules/diagnostics.h"
#include "engines/rules/layerfill.h"

// The draft planner's list filter ("0..9" or "A..Z"); every start step resets it.
extern std::string gDraftFilter;

// Creates the window (one instance: an open window is raised instead).
void FORM4_Display(const std::string& parent);
// The main window's toolbar button: sends the statistical reports window to
// the back, then restores a minimised manager controls window, raises a
// visible one, or opens it.
void openManagerControls();

// The event routine of the window and its form-level part.
void FORM4_Events(int& cid, int& cmsg, int& cval, int& cancel);
void Form4_FormEvents(int& cid, int& cmsg, int& cval, int& cancel);
// The tab strip: a tab chosen (6) refills the layer and posts the refresh
// (410) that shows it; its owner drawing (300) and background (320).
void Form4_Tabs_Events(int& cid, int& cmsg, int& cval, int& cancel);
void Form4_Tabs_Draw(int item, int textMode);
void Form4_Tabs_EraseBg(int& cancel);
// The exit button: the exit gate on a click or a posted event.
void Form4_ExitButton(int& cid, int& cmsg, int& cval, int& cancel);

// The fixed tooltip of a control ("" for none and for the controls whose
// handler sets a text of its own).
std::string form4FixedTooltip(int control);

// A tab's controls are made on the tab's first showing, not at the window's
// opening: this makes them once (a later call does nothing). Whatever reaches a
// tab's controls from outside the tab strip calls it first; a tab made while
// another is shown stays hidden.
void form4BuildTab(int tab);
bool form4TabBuilt(int tab);

// Shows a tab as the exit gate does: its layer, filled from the loaded league,
// the tab strip's selection and its title.
void form4ShowTab(int tab);
// The tab fill of one layer over the loaded league, applied to the window.
void form4LayerFill(int tab);
// Applies a layer model to the window's controls (a control the window does
// not have is left alone).
void applyLayerModel(const LayerModel& model);
// The controls of the window that show a key of a layer model (none for a key
// the window does not show).
std::vector<int> tabControlsOf(const TabKey& key);

// The lineup check of every way the open window ends: its exit gate, and
// the ways out of the session that close it (the main window's exit, the
// launcher's Install / Restore, Exit and close box, "Get Sim Results"). When
// the team rules apply (the exit gate's phases) and the lineup diagnostic
// fails, or in any other phase when a daily lineup of a game fails (one the
// closing could not keep), the box "Lineup Diagnostic" offers "Fix" and
// "Sim-Generated".
// "Sim-Generated" lets what fails default and returns true: the failing daily
// rows are emptied (their games follow the plan in force), and the mode
// becomes Sim-Generated only when the split pair in force fails; the split
// plans are kept as they are. "Fix", or the box closed without an answer,
// returns false: the owner stays, and the window comes forward on
// the lineup planner, filled, showing the first failing daily plan and the
// diagnostic's verdict. True at once when the window is not open or the
// plans pass.
bool form4LineupCheck();

// ABORT in the rule check's box: the personnel windows asked to close, the
// manager controls closed without writing anything, the main window's status
// text and lamp set to the alert.
void applyDiagnosticAbort(const DiagnosticAbort& abort);
// The rule check of a mode with its own box: the result text; ABORT already
// applied (the window is gone) when `aborted` comes back true.
std::string form4Diagnostics(int mode, bool& aborted);

// What the last closing of the window did.
struct ManagerClosing {
    bool ran = false;         // the closing reached its writing steps
    bool teamWritten = false, draftWritten = false;
    bool teamChanged = false, draftChanged = false;
    bool teamQueued = false, draftQueued = false;
    bool outdated = false;    // the queue marked the loaded results as outdated (Z)
    bool senderStarted = false;
    bool senderBusy = false;  // the previous sender still ran: the main window's send starts the next pass
    // the box that told the owner which unfinished lineups were not kept ("" when none was shown)
    std::string plansNotKept;
};
ManagerClosing lastManagerClosing();

// The changes a closing queued were recorded by the league: what stood
// before them is let go.
void form4ChangesRecorded();
// The league refused the queued changes because newer results wait on the
// server (they are dropped from the queue and never sent): the team file and
// the draft card go back to what they were before those changes and are read
// again, so that Manager Controls shows what is stored. Returns "" when they
// went back (or nothing was held for the loaded league and result set); else
// what the owner is to be told with the refusal: the file that could not be
// put back, why, and that the changes still stand in it.
std::string form4ChangesRefused();

// The title of the box that names the unfinished lineups the closing did not keep.
inline constexpr const char* kPlansNotKeptTitle = "Lineup Planner";

// Leaving the window while newer results than the loaded ones wait on the
// server (the main window's bulb, or the send queue's mark of outdated
// results) after the owner changed something: the league records changes
// made from its latest results only, so his cannot be sent, and getting the
// latest results replaces them. The box kNewerResultsTitle asks him first:
// "Stay" (or the box put away) keeps the window open with his changes and
// returns false; "Leave" lets them go (the files as stored are read again)
// and returns true. True at once without a change, without newer results, or
// when the window is not open. Every way out of the window asks it (its exit
// gate, and through form4LineupCheck the others).
bool form4NewerResultsCheck();
inline constexpr const char* kNewerResultsTitle = "Newer Sim Results Waiting";

// The title of the "saved but not sent" notice.
inline constexpr const char* kChangesNotSentTitle = "Changes Saved - Not Sent";
