#pragma once
// The settings window FORM16: the account's e-mail address (changed on the
// league server at once and sent as a request file through the league's send
// queue), a notifications box, and the program-wide display choices: the
// workbench's history depth ([DBSHOWDEPTH]), the mouse pointers
// ([DISPOINTER]) and the tooltips ([DISTOOLTIPSTATE], stored when the window
// is left with its exit button).
#include <string>

#include "windows/portal/settings_window_controls.h"

void FORM16_Display(const std::string& parent);

// The e-mail change request file of the loaded league: the data folder +
// "Leagues\" + gLeagueAlias + "\" + team8 of gMyTeamName + ".ema", as a
// native path; empty when the alias or the name would leave the league
// folder.
std::string emailChangeRequestPath();
// Writes the request file: the address and CR LF, replacing an older file.
// False when it could not be written.
bool emailChangeRequest(const std::string& address);
// True when the text holds exactly one at sign.
bool emailAddressAccepted(const std::string& address);

// The texts of the window's choices.
inline constexpr const char* kDepthItems = "Qualifying Seasons Only|All Historical Seasons";
inline constexpr const char* kPointerItems = "Software Defaults|Windows Defaults";
inline constexpr const char* kForm16Tabs = " Email  | Notifications | Display |";
