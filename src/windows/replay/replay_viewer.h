#pragma once
// The game replay viewer FORM91 ("Game Replay Viewer"): a finished game of
// the league's stored play-by-play replayed over the park picture, with both
// lineups, the park's facts, the weather, a line score and the commentary;
// a second layer shows the box score of the game so far.
//
// The replay itself is the step engine's (engines/replay/replaystep.h); the
// viewer shows what it says through its controls (ReplayView), paces it on
// one kit timer of the GUI thread (ReplayPacer) and decides when it runs:
// autoplay on and off, a single step, the speed. The opening reads the
// latest archive on a worker and draws its first game over the next two turns
// of the event loop, so that the window is made and painted before it. The
// engine, the archive lister and the archive file names outlive the window,
// so that the replay archives window and the scoreboard read and load the
// same day.
#include <string>
#include <vector>

#include "engines/replay/replayrows.h"
#include "engines/replay/replaystep.h"
#include "windows/replay/replay_viewer_controls.h"

// The league's replay archive files go into gReplayArchiveFiles
// (leaguedata/programarrays.h) at each opening of the viewer, from index 0
// in descending order of the name, so that "Last_GameSession_Replays.txt"
// stands first and the empty entries last.
// 1 while the game layer is shown, 2 while the box score layer is.
extern int gReplayViewerLayer;
// 1 when the viewer switched tooltips on at its opening because the owner
// had them off; its closing switches them off again.
extern int gReplayTooltipsForced;

// The step engine and the archive lister of the viewer (GUI thread only).
ReplayStepper& replayStepper();
ReplayArchives& replayArchives();

// The archive file names of a folder (native path) ending in "Replays.txt",
// sorted in descending order of the name; none when the folder cannot be read.
std::vector<std::string> listReplayArchiveFiles(const std::string& nativeFolder);

// The speed: the track bar's thumb (0 to 30, the right end fastest) gives the
// engine's delay factor 30 - thumb; the tooltip of a factor ("Slowest",
// "Fastest", "Animation Speed: 07 / 30").
int replaySpeedFactor(int thumb);
std::string replaySpeedTooltip(int factor);

// The texts of the box shown when the league has no replays.
inline constexpr const char* kReplayArchiveLoadTitle = "Replay Archive Load Result";
inline constexpr const char* kNoReplaysText =
    "There are no replays in the archive, either because this league hasn't started or because you have recently "
    "installed this league.";

// A caption as the replay windows' labels show it: "|" starts a new line.
std::string captionText(std::string text);

// Whether the viewer is open.
bool replayViewerOpen();
// A scoreboard tile's game shown in the open viewer where it stands: the
// inning boxes emptied, the game shown (ReplayStepper::chooseGame), the line
// score of its row, the box score rebuilt while that layer is on view. False
// when the viewer is not open or a call of the engine is in progress.
bool replayViewerShowGame(int slot);
// Brings the scoreboard's tiles up to date through the viewer's pace; false
// when the viewer is not open.
bool replayViewerRefreshTiles();
// Empties the viewer's inning boxes and its play-by-play log before another
// game is loaded, so that no play of the game before stays told under the
// new game's (nothing when it is not open).
void replayViewerClearGame();
// With the viewer closed and no day loaded, lists the league's archives and
// loads the first game of the latest, as the viewer's opening does (the
// scoreboard and the archives window opened on their own).
void replayLoadLatestWhenNone();

// Opens the viewer under the parent ("" for none).
void FORM91_Display(const std::string& parent);
// The main window's toolbar button: the box score viewer closed first, the
// viewer opened (restored when it was minimised).
void openReplayViewerFromMain();
