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

// ---- The session a thread works in ---------------------------------------------------

// A worker that reaches the league-file helpers of the lower layers (team
// file, stat cluster, draft card, box score list, league settings, replay
// archive) puts its snapshot in effect on its own thread for as long as it
// uses them: those helpers then read the snapshot's folders, alias and
// administrator flag through the calls below instead of the globals. Without
// one (the GUI thread) the calls answer the globals. Scopes nest; the snapshot
// must outlive the scope.
class SessionOnThread {
public:
    explicit SessionOnThread(const SessionSnapshot& session);
    ~SessionOnThread();
    SessionOnThread(const SessionOnThread&) = delete;
    SessionOnThread& operator=(const SessionOnThread&) = delete;

private:
    const SessionSnapshot* previous_;
};

// The snapshot in effect on this thread, or nullptr.
const SessionSnapshot* sessionOnThread();
// The data folder (nb_data_loc), league folder (gLeagueDir), league alias
// (gLeagueAlias) and administrator mode (gAdminMode == 1) of this thread's
// session.
const std::string& dataFolderHere();
const std::string& leagueDirHere();
const std::string& leagueAliasHere();
bool adminHere();
