#pragma once
// What the owner-rights tests of the league server share: statements written
// with placeholders ($L for the test's league, $A for an account, ...), an
// owner signed in on a connection of its own, and an owner's statement whose
// refusal is a value the test compares.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/leagueserver.h"
#include "support/sqlfixture_server.h"

namespace hlxtest {

// The session an owner's connection opens with: as the server sets it, or
// hostile, every session variable an owner may set that could bear on the
// server's checks at its most awkward value (hostileSessionSettings). An
// owner-rights suite runs once in each (HLX_OWNER_SESSION_SUITES), so that a
// check that leans on a default of the session fails a test.
enum class OwnerSession { Plain, Hostile };

// The settings of the hostile session, one statement each, run in this order
// right after the sign-in. Left out, each attacked on its own instead
// (tests/server/ownersession_test.cpp): the settings under which the server
// takes none of an owner's writes (a transaction of more than one statement,
// autocommit off, READ UNCOMMITTED, the session's own numbering of rows), and
// those that only narrow what the owner's own statements may do or return
// (sql_select_limit, sql_safe_updates, max_join_size, tx_read_only ...).
const std::vector<std::string>& hostileSessionSettings();

// The session signInOwner opens from now on, in this process (Plain at first).
void useOwnerSession(OwnerSession session);
OwnerSession ownerSession();

// "plain" or "hostile": the name of an owner-rights test's parameter.
std::string ownerSessionName(const ::testing::TestParamInfo<OwnerSession>& info);
inline void PrintTo(OwnerSession session, std::ostream* os)
{
    *os << (session == OwnerSession::Hostile ? "hostile" : "plain");
}

// An owner-rights suite's fixture: the session its owners sign in with is
// its parameter.
class OwnerSessionSuite : public ::testing::TestWithParam<OwnerSession> {
protected:
    OwnerSessionSuite() { useOwnerSession(GetParam()); }
    ~OwnerSessionSuite() override { useOwnerSession(OwnerSession::Plain); }
};

// The error a statement met: the server's error number (0 when it ran) and its text.
struct OwnerError {
    int number = 0;
    std::string text;
};

// Placeholder names and the text each stands for, replaced in the order given
// (a longer name that starts with a shorter one comes first).
using Placeholders = std::vector<std::pair<std::string, std::string>>;

// `text` with every placeholder replaced.
std::string substitute(std::string text, const Placeholders& names);

// A connection of its own signed in as the owner `who` over the server's TLS,
// in the session of useOwnerSession (the hostile one's settings made first).
std::unique_ptr<FixtureConnection> signInOwner(const LeagueServerEnv& env, const OwnerAccount& who);

// The owner's statement: its first value, or "refused: " and the server's
// (or the link's) error.
std::string ownerValue(FixtureConnection& owner, const std::string& sql);

// The owner's statement that returns no value: "" when it ran, else the
// server's (or the link's) error.
std::string ownerTry(FixtureConnection& owner, const std::string& sql);

// The owner's statement: the error it met, number 0 when it ran.
OwnerError ownerError(FixtureConnection& owner, const std::string& sql);

// Two owners, A and B, on accounts of their own, and a league name of the
// test's own: what the owner-rights fixtures of two owners share. Statements
// name them by placeholders: $L the league, $A and $B the accounts, $a and
// $b their user ids (sub).
class TwoOwners {
protected:
    // Makes A's and B's accounts (named `accountPrefix` + "a" / "b" and a
    // number of this process; user ids `firstId` and the next, apart for each
    // process) and names the league `leaguePrefix` and such a number.
    void makeOwners(const LeagueServerEnv& env, const std::string& leaguePrefix, const std::string& accountPrefix,
                    long firstId);
    // `text` with the placeholders replaced.
    std::string sub(const std::string& text) const;
    // The league office's statement (placeholders replaced): its first value.
    std::string admin(const std::string& sql) const { return adminScalar(env_, sub(sql)); }

    LeagueServerEnv env_;
    std::string league_;
    long aId_ = 0, bId_ = 0;
    OwnerAccount a_, b_;
};

} // namespace hlxtest

// An owner-rights suite (a fixture derived from hlxtest::OwnerSessionSuite,
// its cases TEST_P) run twice: "Suite.Case/plain" in the session as the
// server sets it, "Hostile/Suite.Case/hostile" in the hostile session.
#define HLX_OWNER_SESSION_SUITES(Suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Values(::hlxtest::OwnerSession::Plain),              \
                             ::hlxtest::ownerSessionName);                                            \
    INSTANTIATE_TEST_SUITE_P(Hostile, Suite, ::testing::Values(::hlxtest::OwnerSession::Hostile),     \
                             ::hlxtest::ownerSessionName)
