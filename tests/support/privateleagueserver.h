#pragma once
// A league server of one test binary alone, for tests that must stop the
// server's process (a server that takes connections but no longer answers).
// The shared server of HLX_LEAGUE_ENV is never touched.
#include <string>

#include "support/leagueserver.h"

namespace hlxtest {

class PrivateLeagueServer {
public:
    // Starts the server in a fresh folder (tools/league-server/start); ok()
    // says whether it came up, why() why not.
    PrivateLeagueServer();
    // Lets the process run again, stops the server and removes its folder.
    ~PrivateLeagueServer();
    PrivateLeagueServer(const PrivateLeagueServer&) = delete;
    PrivateLeagueServer& operator=(const PrivateLeagueServer&) = delete;

    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }
    const LeagueServerEnv& env() const { return env_; }

    // Stops the server's process (SIGSTOP): connections stay open and new
    // ones are taken by the kernel, but nothing answers. False when the
    // process cannot be signalled.
    bool stall();
    // Lets it run again (SIGCONT); harmless when it runs.
    void resume();

private:
    int serverPid() const;
    std::string folder_;
    LeagueServerEnv env_;
    bool ok_ = false;
    std::string why_;
};

} // namespace hlxtest
