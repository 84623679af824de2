#pragma once
// The local league server of the tests: tools/league-server/start writes an
// env file, and CI exports HLX_LEAGUE_ENV with its path. These helpers read it,
// open administrator connections for fixtures and make owner accounts.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hlxtest {

struct LeagueServerEnv {
    std::string host;
    int port = 0;
    std::string socket;
    std::string caFile;
    std::string database;      // the league as owners see it (views)
    std::string dataDatabase;  // the league's tables, for the administrator's fixtures
    std::string driver;
    std::string adminUser;
    std::string adminPassword;
    std::string serverDir;
    std::string envFile;       // the env file read: a test suite's own league on the server
};

// The env of the own league of this test program's running suite on the
// server of the env file
// named by HLX_LEAGUE_ENV (made on first use, tools/league-server/database),
// or nothing when the variable is unset or the league cannot be made.
std::optional<LeagueServerEnv> leagueServerEnv();
// The env file that tools/league-server/start wrote at `path`.
std::optional<LeagueServerEnv> leagueServerEnvFromFile(const std::string& path);

// An ODBC connection text for the league database over TLS, verifying the
// server's certificate against caFile.
std::string connectionText(const LeagueServerEnv& env, const std::string& user, const std::string& password,
                           const std::string& caFile);

// A plain ODBC connection used by fixtures (not the client's own SQL layer).
class FixtureConnection {
public:
    // Connects as the administrator account, in the league's tables; throws
    // std::runtime_error with the driver's diagnostics on failure.
    explicit FixtureConnection(const LeagueServerEnv& env);
    FixtureConnection(const std::string& connectionText);
    ~FixtureConnection();
    FixtureConnection(const FixtureConnection&) = delete;
    FixtureConnection& operator=(const FixtureConnection&) = delete;

    void exec(const std::string& sql);
    // All rows of a query, each column as text ("" for NULL).
    std::vector<std::vector<std::string>> query(const std::string& sql);
    std::string scalar(const std::string& sql);
    // The server's error number of the last statement that failed (its first
    // diagnostic record's native code); 0 while none has.
    int lastErrorNumber() const { return lastErrorNumber_; }

private:
    void* env_ = nullptr;
    void* dbc_ = nullptr;
    int lastErrorNumber_ = 0;
};

// Connects; returns "" on success or the driver's diagnostics.
std::string tryConnect(const std::string& connectionText);

// Makes a database account for an owner with the rights the league server
// gives an owner, dropping an older one of the same name first. The account
// stands for the owner with user id `userId` (0: a number of its own).
void createOwnerAccount(const LeagueServerEnv& env, const std::string& user, const std::string& password,
                        long userId = 0);
// Makes the account stand for the owner with user id `userId` from now on.
void setOwnerId(const LeagueServerEnv& env, const std::string& user, long userId);
// The user id the account stands for (0 when none).
long ownerIdOf(const LeagueServerEnv& env, const std::string& user);

// A name unique to this test process, for accounts and rows ("t" + pid + n).
std::string uniqueName(const std::string& prefix);

} // namespace hlxtest

// Gives the league server's env to a test, or ends the test: a failure when
// CI started a server (HLX_LEAGUE_ENV set) that cannot be reached, a skip with
// the reason when no server was started at all.
#define HLX_REQUIRE_LEAGUE_SERVER(envVar)                                                          \
    auto envVar##Opt = ::hlxtest::leagueServerEnv();                                               \
    if (!envVar##Opt)                                                                              \
        GTEST_SKIP() << "no league server: run tools/league-server/start DIR and export "          \
                        "HLX_LEAGUE_ENV=DIR/env";                                                  \
    {                                                                                              \
        std::string why = ::hlxtest::tryConnect(::hlxtest::connectionText(                         \
            *envVar##Opt, envVar##Opt->adminUser, envVar##Opt->adminPassword, envVar##Opt->caFile)); \
        if (!why.empty())                                                                          \
            FAIL() << "the league server of HLX_LEAGUE_ENV cannot be reached: " << why;           \
    }                                                                                              \
    const ::hlxtest::LeagueServerEnv& envVar = *envVar##Opt
