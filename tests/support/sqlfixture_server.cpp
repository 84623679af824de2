#include "support/sqlfixture_server.h"

#include "platform/sqlkit.h"
#include "platform/sqltext.h"
#include "platform/sqlpool.h"

#include <mutex>

namespace hlxtest {

const OwnerAccount& sharedOwnerAccount(const LeagueServerEnv& env)
{
    static OwnerAccount account;
    static std::once_flag once;
    std::call_once(once, [&] {
        account.user = uniqueName("own");
        account.password = "pw;x{y}z" + uniqueName("");
        createOwnerAccount(env, account.user, account.password);
    });
    return account;
}

void pointServerLinkAt(const LeagueServerEnv& env, const OwnerAccount& account)
{
    gServerLink.driver = env.driver;
    gServerLink.host = env.host;
    gServerLink.port = env.port;
    gServerLink.database = env.database;
    gServerLink.caFile = env.caFile;
    gServerLink.user = account.user;
    gServerLink.password = account.password;
    gServerLink.connectTimeoutSeconds = 10;
}

void openPoolAsSharedOwner(const LeagueServerEnv& env)
{
    SQL_Init(20, 3);
    SQL_ErrorClearAll();
    pointServerLinkAt(env, sharedOwnerAccount(env));
    dbPoolInit();
    dbPoolReserveHot();
}

void closePool()
{
    dbPoolClose();
    SQL_ErrorClearAll();
}

void giveTeam(const LeagueServerEnv& env, const std::string& account, const std::string& leagueAlias, int team,
              const std::string& teamName, const std::string& listedName)
{
    FixtureConnection admin(env);
    const std::string owner = std::to_string(ownerIdOf(env, account));
    std::string quoted;
    for (char c : leagueAlias)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    const std::string& alias = quoted;
    admin.exec("DELETE FROM `property` WHERE `alias` = '" + alias + "' AND `tm` = " + std::to_string(team));
    admin.exec("INSERT INTO `property` (`userid`, `lg`, `alias`, `tm`, `tmname`, `tmlong`) VALUES (" + owner + ", '" +
               alias + "', '" + alias + "', " + std::to_string(team) + ", " + sqlQuote(teamName) + ", " +
               sqlQuote(listedName) + ")");
}

long long connectionIdOf(int number)
{
    if (SQL_Statement(number, 2, "SELECT CONNECTION_ID()") != kSqlSuccess || SQL_FetchResult(number, 2) != kSqlSuccess)
        return 0;
    long long id = SQL_ResultColumnInt(number, 2, 1);
    SQL_CloseStatement(number, 2);
    return id;
}

void killConnection(const LeagueServerEnv& env, long long connectionId)
{
    FixtureConnection admin(env);
    admin.exec("KILL CONNECTION " + std::to_string(connectionId));
}

long long openAndDropLink(const LeagueServerEnv& env, int number)
{
    int n = 0;
    if (!dbOpenPrivate(n, kConnRead, number))
        return 0;
    const long long id = connectionIdOf(n);
    if (id > 0)
        killConnection(env, id);
    return id;
}

std::string droppedLinkError(const LeagueServerEnv& env, int number)
{
    if (openAndDropLink(env, number) == 0)
        return "(not opened)";
    SQL_ErrorClearAll();
    std::string error;
    if (!sqlOk(SQL_Statement(number, 1, "DO 1;")))
        error = SQL_ErrorQuickAll();
    int n = number;
    dbClosePrivate(n);
    return error;
}

void adminExec(const LeagueServerEnv& env, const std::string& sql)
{
    FixtureConnection admin(env);
    admin.exec(sql);
}

std::string adminScalar(const LeagueServerEnv& env, const std::string& sql)
{
    FixtureConnection admin(env);
    return admin.scalar(sql);
}

} // namespace hlxtest
