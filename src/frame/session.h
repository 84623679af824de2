#pragma once
// The session snapshot: what a worker thread needs to know of the session
// (the loaded league, its folder, the owner), copied on the GUI thread when
// the worker starts, so that the worker never reads the program-wide globals
// (frame/globals.h) while the GUI thread may change them.
#include <string>

struct SessionSnapshot {
    std::string alias;      // gLeagueAlias
    std::string dataFolder; // nb_data_loc, ending in "\"
    std::string leagueDir;  // gLeagueDir, "Leagues\" + alias + "\"
    std::string userName;   // gUserName
    long userId = 0;        // gUserId
    bool admin = false;     // gAdminMode == 1
};

// The session as it stands now; call it on the GUI thread.
SessionSnapshot takeSessionSnapshot();
