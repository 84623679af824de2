#include "platform/sqlpool.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include "platform/strings.h"

ServerLinkSettings gServerLink;

std::array<int, kPoolSlots + 1> gDbConnPool{};
std::array<int, kPoolSlots + 1> gDbConnBusy{};
std::array<int, kPoolSlots + 1> gDbConnState{};

namespace {

constexpr int kTrue = -1;

// The two hot-slot mutexes; null while not created (or closed).
std::unique_ptr<std::recursive_timed_mutex> gHotReadMutex;
std::unique_ptr<std::recursive_timed_mutex> gHotWriteMutex;
std::mutex gHotHandleLock; // guards creating and closing the two handles

// Take and free look at and change the busy array under this lock, so two
// threads never take the same slot.
std::mutex gPoolTableLock;

// After the server let a sign-in or a statement run into its time-out, new
// connections are refused at once until this moment (steady-clock
// milliseconds): a stalled server then costs the program one time-out, not
// one for every slot that start-up, a window or a worker goes on to open.
std::atomic<long long> gLinkDownUntilMs{0};

long long steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void markLinkStalled()
{
    const int hold = std::max(1, gServerLink.connectTimeoutSeconds);
    gLinkDownUntilMs.store(steadyMs() + 1000LL * hold);
}

bool linkHeldDown(int number)
{
    if (steadyMs() >= gLinkDownUntilMs.load())
        return false;
    SQL_ErrorAdd("dbOpen", number,
                 "08S01 2013 Lost connection: the league server did not answer within its time-out");
    return true;
}

// True when one of the errors the thread got after the first `before` ones
// tells of a read or write that timed out (errors older than the statement
// that just failed are not its cause).
bool timedOutSince(int before)
{
    const std::string all = SQL_ErrorPeekAll();
    size_t at = 0;
    for (int i = 0; i < before && at != std::string::npos; ++i) {
        at = all.find("\r\n", at);
        if (at != std::string::npos)
            at += 2;
    }
    if (at == std::string::npos)
        return false;
    const std::string recent = upperAscii(all.substr(at));
    if (recent.find("TIMED OUT") == std::string::npos)
        return false;
    markLinkStalled();
    return true;
}

bool gKeepAliveBusy = false;
std::mutex gKeepAliveLock;

bool validSlot(int slot) { return slot >= 1 && slot <= kPoolSlots; }

int numberOfSlot(int slot) { return gDbConnPool[slot] != 0 ? gDbConnPool[slot] : slot; }

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A value of the connection text: braced when it holds a character that would
// end or start another option, inner closing braces doubled.
std::string optionValue(const std::string& v)
{
    bool plain = v.find_first_of(";{}=") == std::string::npos && (v.empty() || (v.front() != ' ' && v.back() != ' '));
    if (plain)
        return v;
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}')
            out += '}';
    }
    return out + "}";
}

std::recursive_timed_mutex* hotMutex(bool write)
{
    std::lock_guard<std::mutex> g(gHotHandleLock);
    return write ? gHotWriteMutex.get() : gHotReadMutex.get();
}

// Takes the lock within `waitMs` milliseconds. It polls try_lock, as the
// settings store's section does, rather than waiting in try_lock_for: the
// ThreadSanitizer of the threaded tests does not see a lock taken by a timed
// wait (pthread_mutex_clocklock) and would then report its unlock, and every
// access the lock guards, as unguarded.
bool lockWithin(std::recursive_timed_mutex& m, int waitMs)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!m.try_lock()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

int hotAcquire(bool write, int waitMs)
{
    std::recursive_timed_mutex* m = hotMutex(write);
    if (!m)
        return 0;
    bool owned = waitMs <= 0 ? m->try_lock() : lockWithin(*m, waitMs);
    if (!owned)
        return 0;
    const int slot = write ? kHotWriteSlot : kHotReadSlot;
    if (dbEnsureSlot(slot) != 1) {
        m->unlock();
        return 0;
    }
    return slot;
}

void hotRelease(bool write)
{
    if (std::recursive_timed_mutex* m = hotMutex(write))
        m->unlock();
}

void keepAliveHot(bool write)
{
    std::recursive_timed_mutex* m = hotMutex(write);
    if (!m || !m->try_lock())
        return;
    const int slot = write ? kHotWriteSlot : kHotReadSlot;
    if (dbEnsureSlot(slot) == 1 && !dbKeepAlivePing(numberOfSlot(slot))) {
        if (sqlLostLink())
            dbReopenSlot(slot);
        sqlClearError();
    }
    m->unlock();
}

int takeChecked(int slot)
{
    if (!slot)
        return 0;
    if (dbEnsureSlot(slot) != 1) {
        dbFreeSlot(slot);
        return 0;
    }
    return slot;
}

// Marks `slot` borrowed when it is free; true when it was taken.
bool takeIfFree(int slot)
{
    std::lock_guard<std::mutex> g(gPoolTableLock);
    if (gDbConnBusy[slot] != 0)
        return false;
    gDbConnBusy[slot] = 1;
    return true;
}

int takeWriteFrom(int slot)
{
    int chosen = 0;
    if (takeIfFree(slot)) {
        chosen = slot;
    } else if (takeIfFree(kSpareSlot)) {
        dbSetSpareKind(kSpareSlot, kConnWrite);
        chosen = kSpareSlot;
    }
    return takeChecked(chosen);
}

} // namespace

std::string dbConnectionText()
{
    const ServerLinkSettings& s = gServerLink;
    return "DRIVER={" + s.driver + "};" + "SERVER=" + optionValue(s.host) + ";PORT=" + std::to_string(s.port) +
           ";DATABASE=" + optionValue(s.database) + ";" + "UID=" + optionValue(s.user) +
           ";PWD=" + optionValue(s.password) + ";" +
           // TLS is required and the server's certificate must chain to the
           // shipped CA file and name the host
           "CHARSET=utf8mb4;SSLVERIFY=1;FORCETLS=1;" + "SSLCA=" + optionValue(s.caFile) + ";" +
           // a server that takes the connection but does not answer ends the
           // sign-in after the connect time-out and a statement after the read
           // or write time-out; it never holds the caller
           (s.connectTimeoutSeconds > 0 ? "CONN_TIMEOUT=" + std::to_string(s.connectTimeoutSeconds) + ";" : "") +
           (s.readTimeoutSeconds > 0 ? "READ_TIMEOUT=" + std::to_string(s.readTimeoutSeconds) + ";" : "") +
           (s.writeTimeoutSeconds > 0 ? "WRITE_TIMEOUT=" + std::to_string(s.writeTimeoutSeconds) + ";" : "");
}

void dbPoolInit()
{
    gLinkDownUntilMs.store(0);
    static const int kinds[kPoolSlots + 1] = {0, kConnRead, kConnRead, kConnRead, kConnWrite, kConnWrite,
                                              kConnBlobRead, kConnSpare};
    std::lock_guard<std::mutex> g(gPoolTableLock);
    for (int i = 1; i <= kPoolSlots; ++i) {
        gDbConnPool[i] = i;
        gDbConnBusy[i] = 0;
        gDbConnState[i] = kinds[i];
    }
}

void dbPoolReserveHot()
{
    {
        std::lock_guard<std::mutex> g(gPoolTableLock);
        gDbConnBusy[kHotReadSlot] = 2;
        gDbConnBusy[kHotWriteSlot] = 2;
    }
    {
        std::lock_guard<std::mutex> g(gHotHandleLock);
        if (!gHotReadMutex)
            gHotReadMutex = std::make_unique<std::recursive_timed_mutex>();
        if (!gHotWriteMutex)
            gHotWriteMutex = std::make_unique<std::recursive_timed_mutex>();
    }
    dbEnsureSlot(kHotReadSlot);
    dbEnsureSlot(kHotWriteSlot);
}

int dbOpen(int& number, int kind)
{
    if (SQL_DatabaseIsOpen(number))
        return 1;
    if (linkHeldDown(number))
        return 0;
    if (!sqlOk(SQL_OpenDatabase1(number)))
        return 0;
    SQL_SetDatabaseAttrib(number, kSqlAttrLoginTimeout, gServerLink.connectTimeoutSeconds);
    const long long started = steadyMs();
    if (!sqlOk(SQL_OpenDatabase2(number, dbConnectionText()))) {
        // a refusal comes at once; a server that took the whole time-out is stalled
        if (gServerLink.connectTimeoutSeconds > 0 &&
            steadyMs() - started >= 1000LL * gServerLink.connectTimeoutSeconds - 250)
            markLinkStalled();
        return 0;
    }
    SQL_Statement(number, 0, "SET time_zone = '+00:00'");
    if (kind != kConnWrite && kind != kConnBlobWrite && kind != kConnAdmin && kind != kConnJobs)
        SQL_Statement(number, 0, "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
    return 1;
}

int dbPing(int number)
{
    int r = SQL_Statement(number, 0, "/* ping */ SELECT 1");
    if (sqlOk(r))
        SQL_CloseStatement(number, 0);
    return sqlOk(r) ? kTrue : 0;
}

int sqlOk(int code) { return code == kSqlSuccess || code == kSqlSuccessWithInfo ? 1 : 0; }

int dbEnsureSlot(int slot)
{
    if (!validSlot(slot))
        return 0;
    int number = numberOfSlot(slot);
    bool wasOpen = SQL_DatabaseIsOpen(number);
    if (wasOpen) {
        const int before = SQL_ErrorCount();
        if (dbPing(number))
            return 1;
        if (timedOutSince(before)) {
            // a stalled server: opening again now would wait as long once more
            SQL_CloseDatabase(number);
            return 0;
        }
        // the link is gone: its ping error is no failure of the caller's
        sqlClearError();
        SQL_CloseDatabase(number);
    } else if (gDbConnState[slot] == 0) {
        gDbConnState[slot] = kConnRead;
    }
    if (dbOpen(number, gDbConnState[slot]) == 1) {
        gDbConnPool[slot] = number;
        return 1;
    }
    return 0;
}

int dbReopenSlot(int slot)
{
    if (!validSlot(slot))
        return 0;
    int number = numberOfSlot(slot);
    if (SQL_DatabaseIsOpen(number))
        SQL_CloseDatabase(number);
    int kind = gDbConnState[slot] != 0 ? gDbConnState[slot] : kConnRead;
    if (dbOpen(number, kind) != 1)
        return 0;
    gDbConnPool[slot] = number;
    return kTrue;
}

int dbTakeSlotRange(short& first, short& last)
{
    for (int i = std::max<int>(first, 1); i <= std::min<int>(last, kPoolSlots); ++i)
        if (takeIfFree(i))
            return i;
    return 0;
}

void dbFreeSlot(int slot)
{
    if (!validSlot(slot))
        return;
    std::lock_guard<std::mutex> g(gPoolTableLock);
    gDbConnBusy[slot] = 0;
}

void dbSetSpareKind(int slot, int kind)
{
    if (slot != kSpareSlot || gDbConnState[slot] == kind)
        return;
    int number = numberOfSlot(slot);
    if (SQL_DatabaseIsOpen(number))
        SQL_CloseDatabase(number);
    gDbConnState[slot] = kind;
}

int dbTakeRead()
{
    short first = 1, last = 3;
    int slot = dbTakeSlotRange(first, last);
    if (!slot && takeIfFree(kSpareSlot)) {
        dbSetSpareKind(kSpareSlot, kConnRead);
        slot = kSpareSlot;
    }
    return takeChecked(slot);
}

int dbTakeWrite() { return takeWriteFrom(kHotWriteSlot); }

int dbTakeWrite2() { return takeWriteFrom(5); }

int dbTakeBlobRead()
{
    if (takeIfFree(6))
        return takeChecked(6);
    return dbTakeRead();
}

int dbTakeBlobWrite() { return dbTakeWrite2(); }

int dbHotReadAcquire(int waitMs) { return hotAcquire(false, waitMs) ? 1 : 0; }

int dbHotWriteAcquire(int waitMs) { return hotAcquire(true, waitMs); }

void dbHotReadRelease() { hotRelease(false); }

void dbHotWriteRelease() { hotRelease(true); }

int dbBorrowRead(int waitMs, bool& usedHot)
{
    if (dbHotReadAcquire(waitMs)) {
        usedHot = true;
        return kHotReadSlot;
    }
    usedHot = false;
    return dbTakeRead();
}

void dbReturnRead(int slot, bool usedHot)
{
    if (slot <= 0)
        return;
    if (usedHot)
        dbHotReadRelease();
    else
        dbFreeSlot(slot);
}

int dbBorrowWrite(int waitMs, bool& usedHot)
{
    if (dbHotWriteAcquire(waitMs)) {
        usedHot = true;
        return kHotWriteSlot;
    }
    usedHot = false;
    return dbTakeWrite();
}

void dbReturnWrite(int slot, bool usedHot)
{
    if (slot <= 0)
        return;
    if (usedHot)
        dbHotWriteRelease();
    else
        dbFreeSlot(slot);
}

int dbResultSet(int slot, const std::string& sql, std::string& result, const SqlParams& params)
{
    result.clear();
    if (!validSlot(slot))
        return 0;
    const int before = SQL_ErrorCount();
    int r = SQL_ResultSet(numberOfSlot(slot), sql, result, params);
    if (!sqlOk(r) && timedOutSince(before)) {
        dbDropSlot(slot);
        return 0;
    }
    if (!sqlOk(r) && sqlLostLink() && dbReopenSlot(slot))
        r = SQL_ResultSet(numberOfSlot(slot), sql, result, params);
    return sqlOk(r) ? kTrue : 0;
}

int dbSessionCount(int number)
{
    std::string text;
    SQL_ResultSet(number,
                  "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                  "WHERE `USER` = SUBSTRING_INDEX(CURRENT_USER(),'@',1)",
                  text);
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        return 0;
    digits = digits.substr(0, 9);
    return std::stoi(digits);
}

void sqlCloseStmt(int number, int statement)
{
    if (number != 0 && SQL_StatementIsOpen(number, statement))
        SQL_CloseStatement(number, statement);
}

bool isLostLinkText(std::string_view errorText)
{
    const std::string text = upperAscii(std::string(errorText));
    for (const char* mark : {"08S01", "2013", "2006", "LOST CONNECTION", "GONE AWAY", "COMMUNICATIONS LINK FAILURE",
                             " 2026 ", "TLS/SSL ERROR", "CR_SERVER_LOST", "CR_SERVER_GONE"})
        if (text.find(mark) != std::string::npos)
            return true;
    return false;
}

int sqlLostLink()
{
    if (!isLostLinkText(SQL_ErrorPeekAll()))
        return 0;
    SQL_ErrorClearAll();
    return kTrue;
}

int sqlLinkTimedOut()
{
    // "Connection timed out (110)" from the socket under the TLS layer; a
    // lock wait's "timeout exceeded" is no stalled link
    const std::string text = upperAscii(SQL_ErrorPeekAll());
    if (text.find("TIMED OUT") == std::string::npos)
        return 0;
    markLinkStalled();
    return kTrue;
}

void dbDropSlot(int slot)
{
    if (!validSlot(slot))
        return;
    const int number = numberOfSlot(slot);
    if (SQL_DatabaseIsOpen(number))
        SQL_CloseDatabase(number);
}

void sqlClearError() { SQL_ErrorClearAll(); }

int dbKeepAlivePing(int number) { return sqlOk(SQL_Statement(number, 0, "/* keepalive */ DO 1")); }

void dbKeepAliveSlot(int slot)
{
    if (!validSlot(slot) || gDbConnBusy[slot] != 0 || gDbConnPool[slot] == 0)
        return;
    int number = gDbConnPool[slot];
    if (SQL_DatabaseIsOpen(number)) {
        if (dbKeepAlivePing(number))
            return;
        if (!sqlLostLink()) {
            sqlClearError();
            return;
        }
    }
    sqlClearError();
    dbReopenSlot(slot);
    sqlClearError();
}

void dbKeepAliveHotRead() { keepAliveHot(false); }

void dbKeepAliveHotWrite() { keepAliveHot(true); }

void dbKeepAlive()
{
    {
        std::lock_guard<std::mutex> g(gKeepAliveLock);
        if (gKeepAliveBusy)
            return;
        gKeepAliveBusy = true;
    }
    dbKeepAliveHotRead();
    dbKeepAliveHotWrite();
    for (int slot : {2, 3, 5, 6, 7})
        dbKeepAliveSlot(slot);
    std::lock_guard<std::mutex> g(gKeepAliveLock);
    gKeepAliveBusy = false;
}

int dbAnyBusy()
{
    std::lock_guard<std::mutex> g(gPoolTableLock);
    for (int i = 1; i <= kPoolSlots; ++i)
        if (gDbConnBusy[i] == 1)
            return kTrue;
    return 0;
}

void dbPoolClose()
{
    for (int round = 0; round < 60 && dbAnyBusy(); ++round)
        sleepMs(50);
    for (bool write : {false, true}) {
        if (std::recursive_timed_mutex* m = hotMutex(write)) {
            if (lockWithin(*m, 500))
                m->unlock();
        }
    }
    for (int i = 1; i <= kPoolSlots; ++i) {
        if (gDbConnPool[i] != 0 && SQL_DatabaseIsOpen(gDbConnPool[i]))
            SQL_CloseDatabase(gDbConnPool[i]);
        std::lock_guard<std::mutex> g(gPoolTableLock);
        gDbConnBusy[i] = 0;
    }
    dbPoolMutexClose();
}

void dbPoolMutexClose()
{
    std::lock_guard<std::mutex> g(gHotHandleLock);
    gHotReadMutex.reset();
    gHotWriteMutex.reset();
}

int dbOpenPrivate(int& number, int kind, int defaultNumber)
{
    if (defaultNumber < 1)
        return 0;
    if (number == 0)
        number = defaultNumber;
    return dbOpen(number, kind) == 1 ? kTrue : 0;
}

int dbReopenPrivate(int& number, int kind, int defaultNumber)
{
    if (defaultNumber < 1)
        return 0;
    if (number != 0) {
        if (SQL_DatabaseIsOpen(number) && dbPing(number))
            return kTrue;
        sqlClearError();
        SQL_CloseDatabase(number);
        number = defaultNumber;
    }
    return dbOpenPrivate(number, kind, defaultNumber);
}

void dbClosePrivate(int& number)
{
    if (number != 0)
        SQL_CloseDatabase(number);
    number = 0;
}

std::string dbKindName(int kind)
{
    switch (kind) {
    case kConnRead: return "READ";
    case kConnWrite: return "WRITE";
    case kConnBlobRead: return "BLOB_R";
    case kConnBlobWrite: return "BLOB_W";
    case kConnReport: return "REPORT";
    case kConnAdmin: return "ADMIN";
    case kConnJobs: return "JOBS";
    case kConnSpare: return "SPARE";
    default: return "UNKNOWN";
    }
}

void dbOpenAll()
{
    for (int slot : {1, 4, 2, 3, 5, 6, 7})
        dbEnsureSlot(slot);
}

int dbPingReopen(int number)
{
    if (dbPing(number) || dbPing(number))
        return kTrue;
    sqlClearError();
    SQL_CloseDatabase(number);
    int kind = kConnRead;
    for (int i = 1; i <= kPoolSlots; ++i)
        if (gDbConnPool[i] == number && gDbConnState[i] != 0)
            kind = gDbConnState[i];
    return dbOpen(number, kind) == 1 ? kTrue : 0;
}

int dbSlotAlive(int slot)
{
    if (!validSlot(slot))
        return 0;
    int number = numberOfSlot(slot);
    if (!SQL_DatabaseIsOpen(number))
        return 0;
    if (dbPing(number))
        return kTrue;
    sqlClearError();
    return 0;
}

int dbBusyCount()
{
    std::lock_guard<std::mutex> g(gPoolTableLock);
    int n = 0;
    for (int i = 1; i <= kPoolSlots; ++i)
        if (gDbConnBusy[i] != 0)
            ++n;
    return n;
}

std::string yesNo(bool v) { return v ? "YES" : "NO"; }

std::string dbPoolStatusText(bool repair)
{
    if (repair) {
        for (int i = 1; i <= kPoolSlots; ++i) {
            int number = numberOfSlot(i);
            if (SQL_DatabaseIsOpen(number) && dbPing(number))
                continue;
            sqlClearError();
            SQL_Statement(number, 0, "/* close stray */ SELECT 1");
            sqlClearError();
            if (!dbPing(number)) {
                sqlClearError();
                SQL_CloseDatabase(number);
                dbOpen(number, gDbConnState[i] != 0 ? gDbConnState[i] : kConnRead);
            }
        }
    }
    auto pad = [](std::string s, size_t w) {
        if (s.size() < w)
            s.append(w - s.size(), ' ');
        return s;
    };
    std::string out = "Idx  Role    Busy  Open  Ping   Handle\r\n";
    out += "---- ------- ----- ----- ------ ---------\r\n";
    for (int i = 1; i <= kPoolSlots; ++i) {
        int number = numberOfSlot(i);
        bool open = SQL_DatabaseIsOpen(number);
        bool ping = open && dbPing(number);
        if (open && !ping)
            sqlClearError();
        out += pad(std::to_string(i), 5) + pad(dbKindName(gDbConnState[i]), 8) + pad(yesNo(gDbConnBusy[i] != 0), 6) +
               pad(yesNo(open), 6) + pad(ping ? "OK" : "FAIL", 7) + std::to_string(gDbConnPool[i]) + "\r\n";
    }
    int busy = dbBusyCount();
    out += busy ? "TOTAL BUSY (possible leaks): " + std::to_string(busy) : std::string("No busy handles.");
    return out;
}
