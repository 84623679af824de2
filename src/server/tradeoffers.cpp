// The trade negotiator's side of the trade scanner.
#include "server/tradeoffers.h"

#include "engines/rules/tradestr.h"
#include "frame/errortrap.h"
#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlpool.h"
#include "server/sqlstatements.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "server/ownerstatements.h"

std::vector<TradeListText> tradeListFill(int, int, const std::function<bool()>& startScan)
{
    if (!gTradeScanThread.isActive()) {
        if (startScan)
            startScan();
        else
            startTradeScanThread();
    }
    return tradeListScanningTexts();
}

bool tradeListScanRunning() { return gTradeScanThread.isActive(); }

std::vector<TradeListText> tradeListFillAfterScan(int teamA, int teamB)
{
    const TradeScanState scan = tradeScanState();
    std::vector<std::string> offers;
    for (long i = 0; i <= kTradeOfferUpper; ++i)
        offers.push_back(scan.gTradeOfferText.value(i));
    return tradeListFillFrom(offers, teamA, teamB);
}

std::string tradeTeamsOfOffer(int index)
{
    return trapErrors("tradeTeamsOfOffer", std::string(), [&] {
        return tradeTeamsOf(tradeScanState().gTradeOfferText.get(index), gLeague.gNumTeams);
    });
}

TradeStatusChange tradeStatusChangeOf(int index, const std::string& code)
{
    TradeStatusChange change;
    const TradeScanState offers = tradeScanState();
    if (offers.gTradeOfferText.inBounds(index)) {
        change.offerText = offers.gTradeOfferText.get(index);
        change.id = offers.gTradeOfferId.get(index);
    }
    change.league = gLeagueAlias;
    change.numTeams = gLeague.gNumTeams;
    change.team = gLeague.gMyTeam;
    change.code = code;
    return change;
}

bool tradeStatusWrite(const TradeStatusChange& change)
{
    return trapErrors("tradeStatusWrite", false, [&] {
        const std::string& code = change.code;
        const std::string record = tradeWithStatus(change.offerText, change.numTeams, code);
        if (record.empty() || change.id <= 0)
            return false;
        const long long team = change.team;
        std::string where = "`id` = ? AND `league` = ? AND ";
        SqlParams params{SqlParam::ofInteger(change.id), SqlParam::ofText(change.league)};
        if (code == "{RE}" || code == "{RF}" || code == "{AC}") {
            where += "`toTeam` = ?";
            params.push_back(SqlParam::ofInteger(team));
        } else if (code == "{SE}" || code == "{WI}") {
            where += "`fromTeam` = ?";
            params.push_back(SqlParam::ofInteger(team));
        } else {
            where += "(`toTeam` = ? OR `fromTeam` = ?)";
            params.push_back(SqlParam::ofInteger(team));
            params.push_back(SqlParam::ofInteger(team));
        }
        // the record goes in bound; "1" is written as the number
        const long long rows = MySQL_UpdateSetWhereRows("trades8", "tradeStr|updated", {sqlData(record), sqlData("1")},
                                                        where, params, 1, "Writing Trade Offer");
        return rows == 1;
    });
}

bool tradeOfferInsert(const NewTradeOffer& row)
{
    constexpr int kBorrowWaitMs = 250;
    const std::string sql = kSqlTradeInsert;
    const SqlParams params{SqlParam::ofText(row.league),    SqlParam::ofInteger(row.toTeam),
                           SqlParam::ofInteger(row.fromTeam), SqlParam::ofText(row.stamp),
                           SqlParam::ofText(row.tradeStr),  SqlParam::ofInteger(row.lgown),
                           SqlParam::ofText(row.msg),       SqlParam::ofInteger(row.valueFrom),
                           SqlParam::ofInteger(row.valueTo)};
    bool hot = false;
    const int slot = dbBorrowWrite(kBorrowWaitMs, hot);
    if (slot <= 0)
        return false;
    const int rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    bool done = sqlOk(rc) != 0;
    if (!done)
        done = sqlRetry(slot, 1, rc, sql, "Writing a trade", false, params) == 1;
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbReturnWrite(slot, hot);
    return done;
}

std::string tradeOfferNote(int id)
{
    int status = 0;
    return MySQL_SelectValue("msg", "trades8", "id", std::to_string(id), status);
}
