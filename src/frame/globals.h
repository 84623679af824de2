#pragma once
// The frame layer: the program-wide services, without the kit: identity and
// folders (here), settings, the audit log, message boxes and the error trap
// (handed to a sink the program installs: message.h, errortrap.h), the window
// routing table (dispatch.h) and the values start-up fills (startup.h). It
// includes only the platform.
//
// Program-wide identity and folders, filled by start-up and read everywhere.
// Texts are the program's single-byte texts; folders end in "\" as the
// program writes them (the path layer turns them into native paths).
#include <string>

extern std::string nb_data_loc;  // the data folder, ending in "\"
extern std::string nb_prog_loc;  // the program folder, ending in "\"
extern long gUserId;
extern std::string gUserName;
extern std::string gInstallCode; // the account's password for the league database: never logged or shown
extern std::string gUserEmail;
extern std::string gAdminPhrase;
extern int gAdminMode;           // 1 in administrator mode

extern std::string gLeagueAlias; // league folder name and server key of the loaded league
extern std::string gLeagueDir;   // its folder, "Leagues\" + alias + "\" under the data folder

// The folder text of a league by its alias, as gLeagueDir holds it:
// "Leagues\" + alias + "\", under the data folder.
std::string leagueDirText(const std::string& alias);
// The loaded league's folder as the program writes it: nb_data_loc +
// gLeagueDir, ending in "\".
std::string leagueFolderText();
