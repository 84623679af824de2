#include "server/liveteams.h"

#include "frame/auditlog.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/textvalue.h"
#include "server/sqlstatements.h"

namespace {
constexpr int kLiveTeamsWaitMs = 250;
}

LiveTeamsAnswer liveTeamsFetch(long userId)
{
    LiveTeamsAnswer out;
    bool hot = false;
    const int slot = dbBorrowRead(kLiveTeamsWaitMs, hot);
    if (slot <= 0)
        return out;
    out.connected = true;
    std::vector<std::vector<std::string>> rows;
    out.read = selectRows(slot, "SELECT `lg`,`tm`,`tmname`,`alias` FROM `property` WHERE `userid` = ? ORDER BY `id`;",
                          {SqlParam::ofInteger(userId)}, 4, rows);
    if (out.read) {
        for (auto& r : rows)
            out.rows.push_back({r[0], textToInt(r[1]), r[2], r[3]});
    } else {
        out.error = SQL_ErrorQuickAll();
        auditLog("liveTeamsFetch(): SELECT property failed", 0);
    }
    dbReturnRead(slot, hot);
    return out;
}
