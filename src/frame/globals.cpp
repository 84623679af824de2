#include "frame/globals.h"

std::string nb_data_loc;
std::string nb_prog_loc;
long gUserId = 0;
std::string gUserName;
std::string gInstallCode;
std::string gUserEmail;
std::string gAdminPhrase;
int gAdminMode = 0;

std::string gLeagueAlias;
std::string gLeagueDir;

std::string leagueDirText(const std::string& alias) { return "Leagues\\" + alias + "\\"; }

std::string leagueFolderText() { return nb_data_loc + gLeagueDir; }
