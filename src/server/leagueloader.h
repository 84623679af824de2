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
// The loader and the result getter never draw: they raise notices
// (server/notices.h) and ask their questions through the sink. The loader
// may run on a worker: it works on the session snapshot it is given, takes
// its copy of the arrays and puts the loaded league into effect through
// runOnGuiThread(), and writes no program state anywhere else.
#include <functional>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"
#include "server/packetimport.h"
#include "server/threads.h"

// ---- The loader ---------------------------------------------------------------------

// The box texts of the loader.
inline constexpr const char* kPacketResultTitle = "Packet Processing Result";
std::string closeDownText();
// The text of an import result 5, 6, 8 or 9 ("" for others); `status` is
// gStatusLog, which result 9 shows.
std::string importFailureText(int result, const std::string& status);

// loadTeam(): imports and loads the current league (gLeagueAlias); returns
// the import result (0 or 1 loaded; 5, 6, 8, 9 failed and the launcher
// returns; 10 or 99 ownership not verified). Raises, in this order when the
// league loads: LeagueLoading 1, ImportRunning, StatusChanged and
// ImportProgress (the import), ResultsImported, TeamColour (four), PacketLoaded,
// TeamBadge, LeagueLoaded, DraftResultsArchived (when the packet carried it),
// LeagueList, BirthdaysToday, LeagueBanner, and LeagueLoading 0 last.
int loadTeam();
// The same for a session copied beforehand on the GUI thread (a worker's):
// the import and the post-processing work in its league folder, and the
// arrays, gWorkbenchTeam, versionInfo and the values below change only in
// the commit on the GUI thread.
int loadTeamFor(const LeagueSnapshot& session);

// The import's setup for a session copied beforehand and the owner's team of
// the staged arrays: the snapshot's league folder, property key and
// administrator flags; status, progress and the main window's state go out as
// notices (StatusChanged, ImportProgress, ImportRunning).
PacketImportSetup packetImportSetupFor(const LeagueSnapshot& session, int myTeam);

// The four team colours of the league settings ("&HBBGGRR" texts): colour
// numbers 102 ([TMBGCOL1]), 112 ([TMTRACK1]), 104 ([TMBGCOL2]) and 114
// ([TMTRACK2]) with red, green, blue, raised as TeamColour notices. Missing
// digits count 0.
struct TeamColour {
    int number;
    int red, green, blue;
};
TeamColour teamColourOf(int number, const std::string& text);
// The league settings read afresh and their four colours, background and
// track of each pair in the order above.
std::vector<TeamColour> loadTeamColours();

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
extern std::string gTodaysBirthdays; // the dashboard's birthdays line without its label
