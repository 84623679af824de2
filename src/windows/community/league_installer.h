#pragma once
// The league installer FORM13: validates the account stored here against the
// league server, lists the leagues the account holds a franchise in, and
// installs one (or every missing one: Restore All) by making its league
// folder, downloading its current packet and importing it. A league already
// installed is never overwritten: the owner is offered the uninstall window.
//
// Other windows drive it by posts (league_installer_controls.h): Validate
// checks the account (the window posts it to itself at opening), Install with
// a list index installs that entry, or gRequestLeague when a join or a custom-league build
// set it. Installs run one after another, each with its own league: an
// install asked for while another runs waits for it.
#include <string>

// 1 once the main window has been shown in this run (the main window owns and
// sets it).
extern int gForm2Open;

void FORM13_Display(const std::string& parent);

// The window state value: 0 after opening, 1 after a validated account, 2
// after an install that imported its packet.
int leagueInstallerState();

// The league whose install is being started or whose download and import
// run ("" when none). Its end makes its league the program's: no session
// begins meanwhile (the launcher's BEGIN SESSION says why).
std::string leagueInstallerInstalling();

// What the join completion asks of this window (join_league_handover.h,
// through the module services): opened under the join window, the install of
// the league the account was validated for, closed, and a note in its status
// line (nothing when the window is not open).
void leagueInstallerOpenForJoin();
void leagueInstallerContinueJoin();
void leagueInstallerCloseAfterJoin();
void leagueInstallerNote(const std::string& text);
// The next validation installs gRequestLeague by itself when the account
// holds it: a built custom league hands over with no window to continue it.
void leagueInstallerInstallWhenValidated();
// The installer is open: it comes forward, with the uninstall window it
// opened for a league above it. False when it is not open. It replaces the
// leagues the program holds: no session begins while it is open.
bool leagueInstallerBringForward();
// The uninstall window removed `alias`: an install that waited for it (the
// owner answered Yes to its "Verify Uninstall") goes on.
void leagueInstallerLeagueUninstalled(const std::string& alias);
// The uninstall window closed: an install that waited for a league it left
// installed goes no further, and the owner is told so.
void leagueInstallerUninstallWindowClosed();
