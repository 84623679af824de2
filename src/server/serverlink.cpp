#include "server/serverlink.h"

#include <cstdlib>
#include <utility>

#include "frame/admin.h"
#include "frame/auditlog.h"
#include "frame/globals.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/sqlstatements.h"

ServerLinkCheck openServerLink(const std::string& account, const std::string& storedOwner,
                               bool (*sessionsAllowed)(int sessions))
{
    ServerLinkCheck r;
    dbPoolInit();
    // a name no account can have is refused here: nothing of it is sent
    if (!account.empty()) {
        r.owner = accountNameCheck(account);
        if (r.owner.result == OwnerIdentity::NameRefused)
            return r;
    }
    dbPoolReserveHot();
    if (account.empty())
        return r;
    // the session limit, then the owner the account stands for
    const int slot = dbTakeRead();
    if (slot > 0 && dbEnsureSlot(slot)) {
        const int db = gDbConnPool[static_cast<size_t>(slot)];
        r.connected = true;
        r.sessions = dbSessionCount(db);
        sqlCloseStmt(db, 1);
        dbFreeSlot(slot);
    } else {
        // a server that answered and refused the account is no lost link
        r.owner = signInFailureCheck(account);
        if (slot > 0) {
            sqlCloseStmt(gDbConnPool[static_cast<size_t>(slot)], 1);
            dbFreeSlot(slot);
        }
    }
    if (r.connected && (!sessionsAllowed || sessionsAllowed(r.sessions)))
        r.owner = checkOwnerIdentity(storedOwner);
    return r;
}

bool keepServerLinkAlive()
{
    dbKeepAlive();
    for (int slot = 1; slot <= kPoolSlots; ++slot)
        if (gDbConnBusy[static_cast<size_t>(slot)] == 0)
            dbEnsureSlot(slot);
    return true;
}

void closeServerLink() { dbPoolClose(); }

void logPendingServerErrors(const std::string& context)
{
    if (SQL_ErrorCount() > 0)
        auditLog(context, 0);
}

std::string todaysNote()
{
    int found = 0;
    return MySQL_SelectValue("on_tap", "today8", "host", "SYSTEM", found);
}

void startServerKit()
{
    // the driver manager starts with the first connection (or driver
    // check), not before the first window
    SQL_InitAtFirstUse(20, 3);
    SQL_Thread(2, 20);
}

void stopServerKit() { SQL_Shutdown(); }

void clearServerLinkPool()
{
    gDbConnPool.fill(0);
    gDbConnBusy.fill(0);
    gDbConnState.fill(0);
}

void serverLinkFromSettings()
{
    gServerLink.user = gUserName;
    gServerLink.password = gInstallCode;
    gServerLink.caFile = nativePath(nb_data_loc + "dat\\ca.pem").string();
    if (std::string v = programSetting(kSetServerDriver); !v.empty())
        gServerLink.driver = v;
    if (std::string v = programSetting(kSetServerHost); !v.empty())
        gServerLink.host = v;
    if (std::string v = programSetting(kSetServerPort); !v.empty()) {
        long port = std::strtol(v.c_str(), nullptr, 10);
        if (port > 0 && port < 65536)
            gServerLink.port = static_cast<int>(port);
    }
    if (std::string v = programSetting(kSetServerDatabase); !v.empty())
        gServerLink.database = v;
    // time-outs in whole seconds, 1 to an hour; anything else keeps the default
    const std::pair<const char*, int*> timeouts[] = {{kSetServerConnectTimeout, &gServerLink.connectTimeoutSeconds},
                                                     {kSetServerReadTimeout, &gServerLink.readTimeoutSeconds},
                                                     {kSetServerWriteTimeout, &gServerLink.writeTimeoutSeconds}};
    for (const auto& [name, seconds] : timeouts) {
        const std::string v = programSetting(name);
        char* end = nullptr;
        const long n = std::strtol(v.c_str(), &end, 10);
        if (!v.empty() && end && *end == '\0' && n >= 1 && n <= 3600)
            *seconds = static_cast<int>(n);
    }
}

int serverLinkTimeOutSeconds()
{
    int shortest = 0;
    for (int t : {gServerLink.connectTimeoutSeconds, gServerLink.readTimeoutSeconds, gServerLink.writeTimeoutSeconds})
        if (t > 0 && (shortest == 0 || t < shortest))
            shortest = t;
    return shortest > 0 ? shortest : ServerLinkSettings{}.connectTimeoutSeconds;
}
