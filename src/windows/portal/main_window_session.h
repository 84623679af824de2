#pragma once
// What the main window's opening, shown and closing routines do outside the
// window itself: the league load, the launcher's status and restore, the
// release check, the first-run mark and the loader's drawing calls.
#include <string>

// Installs the main window's part of the result road (the owner's badge, the
// league banner and the league selector items) over the kit's defaults.
void form2InstallResultRoad();

// Loads the open league (gLeagueAlias); the loader's result (1 or less: loaded).
int form2LoadLeague();

// After a successful load: the dashboard, skin, abbreviations, the team wire
// and the owner's badge; returns the owner's logo file.
std::string form2LeagueLoaded();

// The team wire ("TODAYS BRIEFING"): the owner's team's items of the loaded
// league's wire, read on a server job and written into the main window's box
// when they come.
void form2TeamWireFill();
// The briefing shown again (the bulb changed): the wire tells the league's
// latest sim day; while newer results than the loaded ones wait on the
// server it says so first, with the day of the loaded results.
void form2TeamWireShow();
// Its text: the items, headed so while newer results wait.
std::string form2TeamWireText(const std::string& items, bool newerResultsWait, const std::string& loadedDay);

// After a load that failed: the launcher says the league could not be
// loaded, unless the result is 99 or 10 (ownership not verified) and the
// server, asked on a worker, names the owner in the league's
// `remove_userid`: then the owner's release of the league was processed and
// the installed league goes to the uninstall window. The answer is taken
// only while the launcher is open.
void form2NotLoaded(int loadResult);
// True when the alias is one of the installed leagues (lgIndex 1..gLeagueCount,
// every "\" of an entry removed before the comparison).
bool form2LeagueInstalled(const std::string& alias);
// Hands the released league to the uninstall window and opens it under the launcher.
void form2OpenUninstall(const std::string& alias);

// The launcher: its status text (control 115), and brought back (in front of
// the program's windows, with the keyboard: without a window manager nothing
// else would raise it from under the main window).
void form2LauncherStatus(const std::string& text);
void form2RestoreLauncher();
// The launcher brought in front during the session (a click on the main
// window's header banner): the session stays open behind it.
void form2LauncherForward();
// The launcher's banner rotation resumes (the main window closed).
void form2ResumeLauncherBanners();

// HKEY_LOCAL_MACHINE "SOFTWARE\Halcyra Sim Dozidevo" value firstrun: "1" becomes "2".
void form2FirstRunShown();
