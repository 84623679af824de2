#include "server/serverlink.h"

#include "frame/auditlog.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/sqlstatements.h"

ServerLinkCheck openServerLink(const std::string& account, const std::string& storedOwner,
                               bool (*sessionsAllowed)(int sessions))
{
    ServerLinkCheck r;
    dbPoolInit();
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
    } else if (slot > 0) {
        sqlCloseStmt(gDbConnPool[static_cast<size_t>(slot)], 1);
        dbFreeSlot(slot);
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
