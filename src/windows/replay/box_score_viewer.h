#pragma once
// The box score viewer FORM9 ("Box Score Viewer"): one game of the league's
// box scores at a time. The left column holds the park picture, the close
// button, the game navigation (the owner's previous and next game, "List
// Games", the file chooser and the game list) and the sidebar with the
// written game summary; the right area the line score page FORM10 in a pager,
// a banner for each club, both clubs' batting and pitching lists and the game
// notes. The visitor is always on the left. The line score page, the banners,
// the notes and the sidebar are painted on a worker and shown when they
// arrive (ui/canvas_paintings.h).
//
// The box score list itself (leaguedata/boxscorelist.h) outlives the window:
// the window reloads it when the owner chooses another file and when another
// window requests a game.
#include <string>
#include <vector>

#include "windows/replay/box_score_viewer_controls.h"

// The file the chooser shows (0 the league's current file, k archived file k).
extern int gBoxViewMode;
// The game on view (from 0), kept between openings; the window shows it
// within the loaded list.
extern int gBoxViewGame;
// A pending request of another window: the game to show in file
// gBoxViewMode, -1 for none.
extern int gBoxViewArchive;
// The row picked last in the game list.
extern int gBoxListPicked;
// The park row of the game on view ("" before a lookup).
extern std::string gCurrentParkRow;
// The batters' home runs of the game on view, by list row.
extern std::vector<int> gVisitorBatterHR, gHomeBatterHR;

// Opens the viewer (parent "Form2" from the main window, "" from a report).
void FORM9_Display(const std::string& parent);
// The main window's toolbar button: the current file, the viewer restored
// when it was minimised; refused while the replay viewer is open.
void openBoxScoreViewerFromMain();

// The game summary's scroll (the wheel over the sidebar) as the sidebar last
// showed it: the first line shown (0 its top) and whether lines are left below.
int boxSummaryFirstLine();
bool boxSummaryMoreBelow();

// The texts of the box shown when there is nothing to view.
inline constexpr const char* kBoxScoreLoadTitle = "Box Score Load Result";
inline constexpr const char* kNoBoxScoresText =
    "There are no box scores in the archive. Possible reasons: (1) this league hasn't started, (2) the league was "
    "just installed, or (3) no games were played in the last sim event.";
