#pragma once
// Fixtures of the SQL tests over the local league server: an owner account of
// the test process, and the client's server-link settings pointed at it.
#include <string>

#include "support/leagueserver.h"

namespace hlxtest {

struct OwnerAccount {
    std::string user;
    std::string password;
};

// One owner account for the whole test process (made on first use). Its
// password holds ";", "{" and "}" so that the connection text must brace it.
const OwnerAccount& sharedOwnerAccount(const LeagueServerEnv& env);

// Sets the client's server-link settings (driver, host, port, database, CA)
// from the env file, signing in as `account`.
void pointServerLinkAt(const LeagueServerEnv& env, const OwnerAccount& account);

// Starts the SQL kit afresh (errors cleared) and opens the client's
// connection pool on the server as the shared owner account, its hot
// connection reserved: the start of a test over the pool.
void openPoolAsSharedOwner(const LeagueServerEnv& env);
// Closes the pool and clears the kit's errors: the end of such a test.
void closePool();

// Makes the owner that `account` stands for hold team `team` of the league
// `alias` (its `property` row), as the league server wants before the owner
// writes that team's rows; with its team name and listed name when given
// (a logo row carries the team's logo file name made from one of them).
void giveTeam(const LeagueServerEnv& env, const std::string& account, const std::string& alias, int team,
              const std::string& teamName = "", const std::string& listedName = "");

// The connection id (CONNECTION_ID()) of an open kit connection, 0 on failure.
long long connectionIdOf(int number);

// Kills a connection from the administrator's side, as the server would drop it.
void killConnection(const LeagueServerEnv& env, long long connectionId);

// Opens private connection `number` as the program opens its private links
// (dbOpenPrivate), and has the server drop it: the link stays open on the
// client's side, as a routine that opened it earlier finds it. The dropped
// connection's id, 0 when it could not be opened.
long long openAndDropLink(const LeagueServerEnv& env, int number);
// The error a statement on a dropped link reports (the link on `number` is
// opened, dropped, used once and closed): what every lost-link test of the
// program must recognise.
std::string droppedLinkError(const LeagueServerEnv& env, int number);

// Runs an administrator statement (fixture tables and rows).
void adminExec(const LeagueServerEnv& env, const std::string& sql);
std::string adminScalar(const LeagueServerEnv& env, const std::string& sql);

} // namespace hlxtest
