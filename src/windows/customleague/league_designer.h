#pragma once
// The custom league designer FORM30's own parts, shared by its files:
// league_designer.cpp (the controls and the routing of events),
// league_designer_load.cpp (opening, the table download's outcomes, closing
// and the request poll), league_designer_commands.cpp (the commands) and
// league_designer_library.cpp (the library of historical teams and its drag
// onto a slot). Other windows use league_designer_controls.h.
//
// The design lives in gLeagueDesign; the window shows it (designerShow) and takes
// the owner's choices back from its controls before a save or a build
// (designerTake). The slot fields take no typing: only the designer's own
// routines change a slot.
#include <string>
#include <vector>

#include "engines/customleague/leaguedesign.h"
#include "windows/customleague/designer_slots.h"
#include "windows/customleague/league_designer_controls.h"

// The button pictures kept for the whole run, and how many were made.
extern std::string gPicFillDivisions, gPicDesignerExit, gPicEnvironmentHelp, gPicBuildLeague, gPicCustomTeams,
    gPicChallengeHelp;
extern int gDesignerPictureLoads;

// Window-life flags.
extern int gDesignerClosing; // 1 from the closing on: posted events are ignored
extern int gDesignerLoaded;  // 1 once the opening preparation ended
extern int gDesignerPage;    // page shown: 1, 2, 3; 0 = the page of a reloaded design is still to be shown

// The library.
extern std::string gLibraryLeague;               // "AL" ... "NA"
extern int gLibrarySeason;
extern std::vector<std::string> gLibraryTeamKeys; // the teams listed, row 0 first
extern std::string gLibraryTeamKey;               // the team last selected, clicked or dropped
extern std::vector<std::string> gLibraryRoster;   // its players

// The three tabs of the tab control (the blanks belong to the captions).
inline constexpr const char* kDesignerTabText = "   FOUR Division Build   |   TWO Division Build   |   Random Build   ";

// Posted values of the form (event 410 of control 0).
inline constexpr int kScanTeams = 0;
inline constexpr int kScanRoster = 99;

// ---- Showing and taking the design (league_designer.cpp) ----------------------------------

// Every slot with its text and colours, the captions and the identity controls.
void designerShow();
// One slot's text and colours.
void designerShowSlot(SlotRef slot);
// The own-team captions under both pages.
void designerShowCaptions();
// The owner's choices of the identity and schedule controls into gLeagueDesign.
void designerTake();
// The environment box's items.
std::vector<std::string> designerEnvironmentItems();
// The name a design gets when it has none (the holder's).
std::string designerFreshName();
// Shows page t (1-3) as the tab control does.
void designerShowPage(int page);
// The 16-team page's part of the design: its slots, schedule and caption
// (once the page is made: it is made when first shown).
void designerShow16TeamPage();
// The 16-team schedule the page shows for the design (its first item when
// the design names none of them), as its box shows it once made.
std::string designerSchedule2x8Shown();
// Page 2 or 3 was made (the first time it is shown, or a control of it was
// asked for): its lists and pictures, and what the design and the window's
// state show on it.
void designerPageMade(int page);

// ---- Opening and closing (league_designer_load.cpp) -------------------------------------

void designerFormEvent(int event, int value);
// The designer's own handle on the player database (dat\db1_struct.db),
// opened when the window opens and closed when it closes; a running scan
// keeps the file it started on. designerDb1Open returns 0 or the error number.
int designerDb1Open();
void designerDb1Close();
// A closing by the owner forgets the sent build request.
void designerRequestForget();
// Timer 3 and its events (the opening starts it, the closing stops it).
void designerRequestPoll(int event);

// ---- Commands (league_designer_commands.cpp) --------------------------------------------

void designerClearTeams(int layout);
std::string designerScheduleTip(int layout);
void designerFillDivisions();
void designerCriteriaChange(int index);
void designerFilterChange();
void designerLeagueSizeChange(int index);
void designerSave();
void designerSaveTemplate();
void designerOpenTemplate();
void designerClose();
void designerEnvironmentHelp();
void designerChallengeHelp();
void designerBuildLeague(int event);
// BUILD LEAGUE's wait for its answer ran out (BuildAnswerTimer): the owner is
// told the server did not answer and the request status window follows it.
void designerBuildAnswerLate();
// A newly opened designer awaits no answer of an earlier one.
void designerBuildForget();
void designerCustomTeams();
void designerAiLevelChange(int index);
void designerChallengeModeClick();
void designerTabChange(int tab);
void designerTabDraw(int value);
void designerTabErase(int& cancel);
// Runs the random build filter over the Random Build page's choices and
// shows its status; true when a league of the chosen size can be built.
bool designerRandomFilter();
// The owner's click on a slot field (a subclassed field's button release).
void designerSlotClick(LeagueDesignerControl field);
// The picture buttons' pressed look.
void designerPressLook(LeagueDesignerControl button, int event);

// ---- The library (league_designer_library.cpp) -------------------------------------------

// The list's header in the program's look, once the list exists.
void designerLibraryPrepare();
void designerLibraryLeagueChange(int index);
void designerLibrarySeasonChange();
void designerLibraryEvents(int event, int value, int& cancel);
// A drop of a library team on control `target` of the window.
void designerLibraryDrop(int target);
// The posted scan (kScanTeams or kScanRoster): started on a worker.
void designerLibraryScan(int value);
// Stops a running scan; its result is dropped.
void designerLibraryStop();
void designerLibraryFill();
void designerLibraryRowSize();
void designerLibraryRowDraw(int row);
