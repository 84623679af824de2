#include "server/officemessage.h"

#include "frame/auditlog.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/sqlstatements.h"

namespace {
constexpr int kOfficeMessageWaitMs = 2000;
}

OfficeMessage readOfficeMessage(long userId)
{
    OfficeMessage out;
    bool usedHot = false;
    const int slot = dbBorrowRead(kOfficeMessageWaitMs, usedHot);
    if (slot == 0)
        return out;
    const int db = gDbConnPool[slot];
    bool ok = sqlOk(SQL_Statement(db, 1, "SELECT `message` FROM `member` WHERE `userid`=?;",
                                  {SqlParam::ofInteger(userId)})) != 0;
    if (ok) {
        const int f = SQL_FetchResult(db, 1);
        if (sqlOk(f))
            out.text = SQL_ResultColumnText(db, 1, 1);
        else if (f != kSqlNoData)
            ok = false;
    }
    if (!ok)
        auditLog("SELECT `message` from `member`", 1);
    sqlCloseStmt(db, 1);
    dbReturnRead(slot, usedHot);
    out.read = ok;
    return out;
}

bool markOfficeMessageRead(long userId)
{
    return MySQL_Update("message", "member", "R", "userid", std::to_string(userId)) == 1;
}
