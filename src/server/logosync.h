#pragma once
// The logo sync thread: brings the newest logo of every team of the loaded
// league from the server's table `logos` into the league's Archive folder,
// where the logo lookup finds it. One pass per start; a logo is fetched only
// when the server's copy differs from the one recorded locally, checked for
// its size, and swapped in so that a failed run leaves the old logo in place.
// Every failure goes to the diagnostics log only.
#include <string>
#include <vector>

#include "server/threads.h"

// The thread's handle: a start is refused while a pass still runs.
extern ServerThread gLogoSyncThread;

// What one pass works on, copied when it starts.
struct LogoSyncJob {
    std::string alias;         // the league alias
    std::string archiveFolder; // the league's Archive folder as a program path text, ending in "\"
    int teams = 0;             // teams of the league
    // each team's name, team n at n - 1: a team's logo is stored only under
    // its own logo file name (teamLogoFileName), never under one another
    // team's name also gives, letter case aside (the Archive folder is read
    // so): no team's picture lands under another team's name
    std::vector<std::string> teamNames;
    SessionSnapshot session;   // the session the pass works in (the audit log and the helpers below read it)
};

// Thread body (argument ignored): binds SQL kit thread slot 8, makes one pass
// over the loaded league, releases the slot; returns 0.
int logoSyncThread(int argument);

// One pass over the league copied by the last startLogoSync; `slot` is not
// otherwise used. Returns 0.
int MyLogoUpdateThread(int slot);

// The loaded league as a job (gLeagueAlias, its Archive folder, gNumTeams
// and the team names).
LogoSyncJob loadedLeagueLogoJob();

// The logo pass's own connection.
inline constexpr int kLogoSyncDatabase = 13;
// One pass over the job's league on its own connection.
void logoSyncPass(const LogoSyncJob& job);

// Copies the loaded league (on the calling thread) and starts the thread
// unless a pass still runs; true when started.
bool startLogoSync();

