#include "server/tradescan.h"

#include "server/notices.h"

#include "frame/auditlog.h"
#include "frame/globals.h"
#include "frame/settings.h"
#include "platform/runtime_error.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "platform/timestamps.h"
#include "server/ownerstatements.h"

#include <mutex>
#include <vector>

namespace {

std::mutex gTradeScanLock; // guards gTradeScan
TradeScanState gTradeScan;

// The league the next threaded scan works on, copied by the starter.
std::mutex gTradeScanLeagueLock; // guards gTradeScanLeague
LeagueSnapshot gTradeScanLeague;

const char* const kBusyNote = " Database busy: didn't read from trade table. ";

std::vector<std::string> resultRows(const std::string& text)
{
    // rows end in CR LF; the part after the last CR LF is not a row
    std::vector<std::string> rows;
    size_t from = 0;
    for (;;) {
        size_t at = text.find("\r\n", from);
        if (at == std::string::npos)
            return rows;
        rows.push_back(text.substr(from, at - from));
        from = at + 2;
    }
}

std::string removeAll(std::string text, char c)
{
    std::string out;
    for (char ch : text)
        if (ch != c)
            out += ch;
    return out;
}

// Splits off the first comma-separated value of `rest`.
std::string takeField(std::string& rest)
{
    size_t at = rest.find(',');
    std::string field = rest.substr(0, at);
    rest = at == std::string::npos ? std::string() : rest.substr(at + 1);
    return field;
}

struct ScanOutcome {
    std::string notices;
    std::string notes;
    bool found = false;
    bool changed = false;
    std::vector<std::string> texts;
    std::vector<int32_t> ids;
    std::vector<std::string> msgs;
};

// The bytes of a text written as hexadecimal digits ("" for anything else).
std::string fromHex(const std::string& hex)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    std::string out;
    if (hex.size() % 2 != 0)
        return out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::string();
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

void scanRows(const std::string& autoOffers, const LeagueSnapshot& lg, int& readDb, int& writeDb, ScanOutcome& out)
{
    if (!dbOpenPrivate(readDb, kConnRead, kTradeScanReadConnection) ||
        !dbReopenPrivate(readDb, kConnRead, kTradeScanReadConnection)) {
        out.notes += kBusyNote;
        return;
    }
    std::string text;
    if (!sqlOk(SQL_ResultSet(readDb, kSqlCommishStamp,
                             text, {SqlParam::ofText(lg.alias)}))) {
        auditLog("SELECT from `stamps`", 1);
        dbClosePrivate(readDb);
        return;
    }
    const std::string stamp = trimTrailingBlanks(cleanField(text));
    if (valText(stamp) > valText(lg.packetId))
        out.notes += " " + lg.alias +
                     ": Your league data is older than the commissioner's current results. Trade offers are still "
                     "displayed, but an outdated offer may be refused. ";

    text.clear();
    if (!sqlOk(SQL_ResultSet(readDb,
                             kSqlTradeScanRows,
                             text, {SqlParam::ofText(lg.alias)}))) {
        auditLog("SELECT from `trades8` - 1", 1);
        return;
    }
    const std::vector<std::string> rows = resultRows(text);
    dbClosePrivate(readDb);

    if (!dbOpenPrivate(writeDb, kConnWrite, kTradeScanWriteConnection) ||
        !dbReopenPrivate(writeDb, kConnWrite, kTradeScanWriteConnection)) {
        out.notes += kBusyNote;
        return;
    }
    const bool hideLeagueOwned = holdsMarkerOnce(autoOffers, "No");
    const int capacity = kTradeOfferUpper + 1;
    for (const std::string& raw : rows) {
        std::string row = removeAll(raw, '"');
        std::string rest = row;
        const std::string toTeam = takeField(rest);
        const std::string fromTeam = takeField(rest);
        const std::string id = takeField(rest);
        const std::string updated = takeField(rest);
        const std::string msgHex = takeField(rest);
        row = toTeam + "," + fromTeam + "," + id + "," + updated + "," + rest;
        if (hideLeagueOwned && holdsMarkerOnce(row, "League Owned"))
            continue;
        const bool toOwner = valText(toTeam) == lg.team;
        const bool fromOwner = valText(fromTeam) == lg.team;
        if (!toOwner && !fromOwner)
            continue;
        // the arrays keep 61 offers; a further offer is neither listed nor
        // marked seen, so a later scan reports it
        if (static_cast<int>(out.texts.size()) >= capacity)
            continue;
        const std::string tradeStr = rest;
        out.texts.push_back(tradeStr);
        out.ids.push_back(static_cast<int32_t>(valText(id)));
        out.msgs.push_back(fromHex(msgHex));

        const int flag = static_cast<int>(valText(updated));
        const bool ack = (flag == 2 && toOwner) || (flag == 1 && fromOwner) ||
                         (flag == 1 && toOwner && holdsMarkerOnce(tradeStr, "{WI}"));
        if (!ack)
            continue;
        if (!sqlOk(SQL_Statement(writeDb, 1, kSqlTradeMarkSeen,
                                 {SqlParam::ofInteger(static_cast<long long>(valText(id)))}))) {
            auditLog("UPDATE `trades8`", 1);
            continue;
        }
        if (flag == 1) {
            if (out.notices.find("status changed") == std::string::npos)
                out.notices += "The trade status changed for an existing offer in the " + lg.alias + " league.|\r\n";
            out.changed = true;
        } else if (flag == 2) {
            if (out.notices.find("new trade offer") == std::string::npos)
                out.notices += "You received a new trade offer in the " + lg.alias + " league.|\r\n";
            out.found = true;
        }
    }
}

// Empties the offer arrays (0..60).
void emptyOffers()
{
    std::lock_guard<std::mutex> g(gTradeScanLock);
    gTradeScan.gTradeOfferText.dim(kTradeOfferUpper);
    gTradeScan.gTradeOfferId.dim(kTradeOfferUpper);
    gTradeScan.gTradeOfferMsg.dim(kTradeOfferUpper);
}

} // namespace

TradeScanState tradeScanState()
{
    std::lock_guard<std::mutex> g(gTradeScanLock);
    return gTradeScan;
}

void clearTradeScanAlert()
{
    std::lock_guard<std::mutex> g(gTradeScanLock);
    gTradeScan.gTradeScanFound = false;
    gTradeScan.gTradeScanChanged = false;
}

std::string tradeScan(const std::string& autoOffers, const LeagueSnapshot& lg)
{
    setRoutineName("TradeScanner");
    emptyOffers(); // the arrays start empty, before the server is read
    ScanOutcome out;
    int readDb = 0;
    int writeDb = 0;
    try {
        scanRows(autoOffers, lg, readDb, writeDb, out);
    } catch (...) {
        out.notes += "Error " + numText(currentErrorNumber()) + " during trade scan.";
    }
    {
        std::lock_guard<std::mutex> g(gTradeScanLock);
        for (size_t i = 0; i < out.texts.size(); ++i) {
            gTradeScan.gTradeOfferText.store(static_cast<long>(i), out.texts[i]);
            gTradeScan.gTradeOfferId.store(static_cast<long>(i), out.ids[i]);
            gTradeScan.gTradeOfferMsg.store(static_cast<long>(i), out.msgs[i]);
        }
        if (out.changed)
            gTradeScan.gTradeScanChanged = true;
        if (out.found)
            gTradeScan.gTradeScanFound = true;
        if (out.changed || out.found)
            gTradeScan.gTradeScanText = lg.alias;
    }
    notify(NoticeKind::TradeListChanged);
    out.notes += "Last Trade Scan Completed at " + localTimeText() + ".";
    std::string notices = out.notices;
    while (!notices.empty() && notices.back() == '|')
        notices.pop_back();
    dbClosePrivate(writeDb);
    dbClosePrivate(readDb);
    return notices + "^" + out.notes;
}

std::string TradeScanner(int, const std::string& autoOffers) { return tradeScan(autoOffers, takeLeagueSnapshot()); }

int tradeScanThread(int)
{
    SQL_Thread(1, kTradeScanThreadSlot);
    LeagueSnapshot lg;
    {
        std::lock_guard<std::mutex> g(gTradeScanLeagueLock);
        lg = gTradeScanLeague;
    }
    SessionOnThread here(lg); // the audit log and the other helpers below read the snapshot
    std::string autoOffers = lg.autoOffers;
    if (autoOffers.empty())
        autoOffers = "1 - Yes";
    notify(NoticeKind::TradeScanStarted);
    if (!gThreadsHold.load()) {
        std::string result = tradeScan(autoOffers, lg);
        {
            std::lock_guard<std::mutex> g(gTradeScanLock);
            gTradeScan.gTradeScanResult = result;
        }
        notify(NoticeKind::TradeScanFinished, result.substr(0, result.find('^')).empty() ? 2 : 1);
    }
    SQL_Thread(0, kTradeScanThreadSlot);
    return 0;
}

bool startTradeScanThread()
{
    if (gTradeScanThread.isActive())
        return false;
    {
        std::lock_guard<std::mutex> g(gTradeScanLeagueLock);
        gTradeScanLeague = takeLeagueSnapshot();
        // the league's own settings (none while no league folder is known)
        gTradeScanLeague.autoOffers =
            gLeagueDir.empty() || nb_data_loc.empty() ? std::string() : settings("[AUTOOFFERS]", "", "L", 0);
    }
    return gTradeScanThread.start(tradeScanThread, 1);
}
