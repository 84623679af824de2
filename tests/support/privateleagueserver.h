#pragma once
// A league server of one test binary alone, for tests that must stop the
// server's process (a server that takes connections but no longer answers).
// The shared server of HLX_LEAGUE_ENV is never touched.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/sqlpool.h"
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

    // Stops the server, runs `call` on the calling thread (the GUI thread of
    // a window test) and lets the server run again. A watchdog lets the
    // server go when `call` has not returned within `bound`, so that the
    // call ends; the result then is false (and also when the server could not
    // be stopped).
    bool answersWhileStalled(const std::function<void()>& call, std::chrono::milliseconds bound);

    // The connections the server has been asked for since it was stopped:
    // while its process stands, the kernel takes every new connection into
    // the listening socket's queue, where it stays (also once the client gave
    // up on it) until the server runs again. -1 when the socket is not found.
    int connectionsQueued() const;

    // Points the program's server link (gServerLink) at this server, signed
    // in as its administrator, with `timeoutSeconds` for the connect, read
    // and write time-outs.
    void useAsServerLink(int timeoutSeconds) const;

private:
    int serverPid() const;
    std::string folder_;
    LeagueServerEnv env_;
    bool ok_ = false;
    std::string why_;
};

// The fixture of a test suite on a private league server: the server is
// started once for the suite (when HLX_LEAGUE_ENV says the tests have a
// league server at all) and stopped after it; a test is skipped without it
// and fails when it did not come up; after each test the server runs again
// (never left stopped). Suite is the suite's own class (each suite has its
// own server), Base the fixture it builds on.
//
//     class ServerStalledChat : public hlxtest::PrivateServerSuite<ServerStalledChat> { ... };
//
// A SetUp of the suite calls this one first and goes on only when
// serverReady(); its TearDown calls this one first, which lets the server run.
template <class Suite, class Base = ::testing::Test>
class PrivateServerSuite : public Base {
protected:
    static void SetUpTestSuite()
    {
        Base::SetUpTestSuite();
        if (std::getenv("HLX_LEAGUE_ENV"))
            server_ = new PrivateLeagueServer();
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
        Base::TearDownTestSuite();
    }
    // the tests after it find the link as it was, with no connection to this
    // server and no hold-off left by its stall (a connection asked for within
    // the stall's time-out would be refused at once): put back when the
    // test's own TearDown has ended, whatever it closed there
    PrivateServerSuite() : savedLink_(gServerLink) {}
    ~PrivateServerSuite() override
    {
        dbPoolClose();
        dbPoolInit();
        gServerLink = savedLink_;
    }
    void SetUp() override
    {
        Base::SetUp();
        if (!server_)
            GTEST_SKIP() << "no league server: run tools/league-server/start DIR and export HLX_LEAGUE_ENV=DIR/env";
        ASSERT_TRUE(server_->ok()) << server_->why();
    }
    void TearDown() override
    {
        if (server_)
            server_->resume();
        Base::TearDown();
    }
    // The server is there and came up: the test goes on.
    static bool serverReady() { return server_ && server_->ok(); }

    inline static PrivateLeagueServer* server_ = nullptr;

private:
    ServerLinkSettings savedLink_;
};

} // namespace hlxtest
