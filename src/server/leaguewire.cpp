#include "server/leaguewire.h"

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"

namespace {

const char kBullet = '\x95';
constexpr int kWireDays = 14;
constexpr int kLeagueItems = 12;
constexpr int kTeamItems = 8;
constexpr int kWireWaitMs = 5000;

} // namespace

std::string wireText(const std::vector<std::string>& items, const std::string& emptyText)
{
    if (items.empty())
        return emptyText;
    std::string out;
    for (const auto& item : items) {
        if (!out.empty())
            out += "\r\n\r\n";
        out += kBullet;
        out += ' ';
        out += item;
    }
    return out;
}

bool wireItems(const std::string& league, int team, std::vector<std::string>& items)
{
    items.clear();
    std::string sql = "SELECT `item` FROM `sim_daily` WHERE `league` = ? AND `stamp` >= NOW() - INTERVAL " +
                      std::to_string(kWireDays) + " DAY";
    SqlParams params{SqlParam::ofText(league)};
    if (team >= 0) {
        sql += " AND `team` = ?";
        params.push_back(SqlParam::ofInteger(team));
    }
    sql += " ORDER BY `id` DESC LIMIT " + std::to_string(team >= 0 ? kTeamItems : kLeagueItems);

    bool usedHot = false;
    int slot = dbBorrowRead(kWireWaitMs, usedHot);
    if (slot <= 0) {
        auditLog("SELECT from `sim_daily` (no free connection)", 1);
        return false;
    }
    const int db = gDbConnPool[slot];
    const int stmt = 1;
    int r = SQL_Statement(db, stmt, sql, params);
    if (!sqlOk(r) && sqlLostLink() && dbReopenSlot(slot))
        r = SQL_Statement(gDbConnPool[slot], stmt, sql, params);
    bool ok = sqlOk(r) != 0;
    if (ok) {
        while (SQL_FetchResult(gDbConnPool[slot], stmt) == kSqlSuccess) {
            std::string item = SQL_ResultColumnText(gDbConnPool[slot], stmt, 1);
            if (!trimWhitespace(item).empty())
                items.push_back(item);
        }
    }
    SQL_CloseStatement(gDbConnPool[slot], stmt);
    dbReturnRead(slot, usedHot);
    if (!ok)
        auditLog("SELECT from `sim_daily`", 1);
    return ok;
}

std::string leagueWireText(const std::string& league)
{
    std::string name = trimWhitespace(league);
    if (name.empty())
        return {};
    std::vector<std::string> items;
    wireItems(name, -1, items);
    return wireText(items, "No recent league activity.");
}

std::string teamWireTextFor(const std::string& league, int team)
{
    std::vector<std::string> items;
    if (!trimWhitespace(league).empty() && team > 0)
        wireItems(trimWhitespace(league), team, items);
    return wireText(items, "No recent team activity.");
}

std::string teamWireText() { return teamWireTextFor(gLeagueAlias, gLeague.gMyTeam); }
