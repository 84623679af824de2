#pragma once
// The pool of league-server connections: seven slots that windows and routines
// borrow around one statement. Slot 1 (hot read) and slot 4 (hot write) stay
// open all the time, each behind its own recursive mutex, so that the GUI
// thread and worker threads share them; the others open on first take. Worker
// threads with long jobs open private connections (numbers 8 to 19) instead.
//
// Booleans follow the program: true is -1 (or 1 where a routine says so).
#include <array>
#include <string>
#include <string_view>

#include "platform/sqlkit.h"

// Where the league server is and who signs in. Start-up fills it from its
// settings and the account identity; the password is never logged or shown.
struct ServerLinkSettings {
    std::string driver = "MariaDB Unicode"; // the ODBC driver's name in the driver manager
    std::string host = "localhost";          // must match the server certificate
    int port = 3306;
    std::string database = "hlx8";
    std::string user;                        // the account (gUserName)
    std::string password;                    // the account's install code (gInstallCode)
    std::string caFile;                      // native path of the data folder's dat\ca.pem
    int connectTimeoutSeconds = 10;          // the sign-in, TCP connect and TLS handshake
    // A server that takes the connection but stops answering: every read of
    // an answer and every write of a request gives up after these (0: never),
    // and the statement fails with a timed-out link instead of waiting on.
    int readTimeoutSeconds = 30;
    int writeTimeoutSeconds = 30;
};
extern ServerLinkSettings gServerLink;

// Connection kinds (names as the status report shows them).
enum ConnectionKind : int {
    kConnRead = 1,
    kConnWrite = 2,
    kConnBlobRead = 3,
    kConnBlobWrite = 4,
    kConnReport = 5,
    kConnAdmin = 6,
    kConnJobs = 7,
    kConnSpare = 8,
};

constexpr int kPoolSlots = 7;
constexpr int kHotReadSlot = 1;
constexpr int kHotWriteSlot = 4;
constexpr int kSpareSlot = 7;

// The pool table, indexed by slot 1-7 (index 0 unused).
extern std::array<int, kPoolSlots + 1> gDbConnPool;  // database number of the slot
extern std::array<int, kPoolSlots + 1> gDbConnBusy;  // 0 free, 1 borrowed, 2 reserved hot slot
extern std::array<int, kPoolSlots + 1> gDbConnState; // connection kind

// The connection text for the settings in gServerLink.
std::string dbConnectionText();

void dbPoolInit();
void dbPoolReserveHot();
int dbOpen(int& number, int kind);
int dbPing(int number);
int sqlOk(int code);
int dbEnsureSlot(int slot);
int dbReopenSlot(int slot);
int dbTakeSlotRange(short& first, short& last);
void dbFreeSlot(int slot);
void dbSetSpareKind(int slot, int kind);
int dbTakeRead();
int dbTakeWrite();
int dbTakeWrite2();
int dbTakeBlobRead();
int dbTakeBlobWrite();
int dbHotReadAcquire(int waitMs);
int dbHotWriteAcquire(int waitMs);
void dbHotReadRelease();
void dbHotWriteRelease();
int dbBorrowRead(int waitMs, bool& usedHot);
void dbReturnRead(int slot, bool usedHot);
int dbBorrowWrite(int waitMs, bool& usedHot);
void dbReturnWrite(int slot, bool usedHot);
// Runs a SELECT on the slot's connection and returns its rows as text; a lost
// link re-opens the slot and runs it once more. True when the kit succeeded.
int dbResultSet(int slot, const std::string& sql, std::string& result, const SqlParams& params = {});
int dbSessionCount(int number);
void sqlCloseStmt(int number, int statement);
// The one lost-link test: true when an error text (as SQL_ErrorPeekAll gives
// it, any case) tells that the server dropped the link or went away, so that
// the connection is to be re-opened. Over TLS a dropped link shows as the TLS
// layer's error 2026 ("TLS/SSL error: unexpected eof") rather than 2013.
bool isLostLinkText(std::string_view errorText);
// True when the pending error text tells of a lost link; such an error is
// then taken off the list (the caller re-opens), any other stays pending for
// the retry rule and the log.
int sqlLostLink();
// True when the pending error text tells that the server did not answer
// within the read or write time-out (a stalled link). The error stays
// pending. Such a link is dropped, not re-opened at once: a re-open of a
// stalled server would wait out the time-out once more.
//
// A stalled link, or a sign-in that ran into the connect time-out, holds new
// connections off for the connect time-out: dbOpen then fails at once with a
// lost-link error ("08S01 2013 Lost connection: ..."), so that a stalled
// server costs one time-out and not one per slot. dbPoolInit starts afresh.
int sqlLinkTimedOut();
// Closes the slot's connection after a stalled link, so that the next take
// or keep-alive pass opens a fresh one.
void dbDropSlot(int slot);
void sqlClearError();
int dbKeepAlivePing(int number);
void dbKeepAliveSlot(int slot);
void dbKeepAliveHotRead();
void dbKeepAliveHotWrite();
void dbKeepAlive();
int dbAnyBusy();
void dbPoolClose();
void dbPoolMutexClose();
int dbOpenPrivate(int& number, int kind, int defaultNumber);
int dbReopenPrivate(int& number, int kind, int defaultNumber);
void dbClosePrivate(int& number);
std::string dbKindName(int kind);

// Without callers in the program, kept for diagnostics.
void dbOpenAll();
int dbPingReopen(int number);
int dbSlotAlive(int slot);
int dbBusyCount();
std::string yesNo(bool v);
// The status table of the slots; with `repair`, slots that are closed or do
// not answer are re-opened first.
std::string dbPoolStatusText(bool repair);
