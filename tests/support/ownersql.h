#pragma once
// What the owner-rights tests of the league server share: statements written
// with placeholders ($L for the test's league, $A for an account, ...), an
// owner signed in on a connection of its own, and an owner's statement whose
// refusal is a value the test compares.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/leagueserver.h"
#include "support/sqlfixture_server.h"

namespace hlxtest {

// Placeholder names and the text each stands for, replaced in the order given
// (a longer name that starts with a shorter one comes first).
using Placeholders = std::vector<std::pair<std::string, std::string>>;

// `text` with every placeholder replaced.
std::string substitute(std::string text, const Placeholders& names);

// A connection of its own signed in as the owner `who` over the server's TLS.
std::unique_ptr<FixtureConnection> signInOwner(const LeagueServerEnv& env, const OwnerAccount& who);

// The owner's statement: its first value, or "refused: " and the server's
// (or the link's) error.
std::string ownerValue(FixtureConnection& owner, const std::string& sql);

// The owner's statement that returns no value: "" when it ran, else the
// server's (or the link's) error.
std::string ownerTry(FixtureConnection& owner, const std::string& sql);

} // namespace hlxtest
