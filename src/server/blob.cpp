#include "server/blob.h"

#include "platform/paths.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "server/threads.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string upperErrors() { return upperAscii(SQL_ErrorPeekAll()); }

bool busyText(const std::string& t) { return containsAny(t, {"HYT01", "HYT00", " 1205", " 1213", "40001"}); }

bool isPoolSlot(int number) { return number >= 1 && number <= kPoolSlots && gDbConnPool[number] != 0; }

// The database number to run on, 0 when no usable connection could be had.
int usableConnection(int number, int kind)
{
    if (isPoolSlot(number))
        return dbEnsureSlot(number) == 1 ? gDbConnPool[number] : 0;
    if (SQL_DatabaseIsOpen(number) && dbPing(number))
        return number;
    SQL_ErrorClearAll();
    SQL_CloseDatabase(number);
    int n = number;
    return dbOpen(n, kind) == 1 ? n : 0;
}

bool reopen(int number, int kind)
{
    SQL_ErrorClearAll();
    if (isPoolSlot(number))
        return dbReopenSlot(number) != 0;
    SQL_CloseDatabase(number);
    int n = number;
    return dbOpen(n, kind) == 1;
}

void removeFile(const fs::path& p)
{
    std::error_code ec;
    fs::remove(p, ec);
}

} // namespace

bool readFileWhole(const std::string& file, std::string& data, int tries, int delayMs)
{
    if (tries < 1)
        tries = 1;
    if (delayMs <= 0)
        delayMs = 50;
    data.clear();
    const fs::path p = nativePath(file);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return false;
    for (int attempt = 0; attempt <= tries; ++attempt) {
        std::ifstream in(p, std::ios::binary);
        if (in) {
            data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (!in.bad())
                return true;
            data.clear();
        }
        if (attempt < tries)
            pauseMs(delayMs);
    }
    return false;
}

namespace {

// Runs a write on connection `number` until it succeeds: after a lost link
// on a new connection, after a busy server or an open cursor once the pause
// is over, at most lastAttempt times more; any other failure ends it.
template <class Write>
bool writeRetried(int number, int lastAttempt, int delayMs, Write&& write)
{
    for (int attempt = 0;; ++attempt) {
        int db = usableConnection(number, kConnWrite);
        if (!db)
            return false;
        if (write(db))
            return true;
        const std::string text = upperErrors();
        if (attempt >= lastAttempt)
            return false;
        if (isLostLinkText(text)) {
            if (!reopen(number, kConnWrite))
                return false;
            pauseMs(delayMs);
        } else if (busyText(text) || text.find("24000") != std::string::npos) {
            SQL_ErrorClearAll();
            pauseMs(delayMs);
        } else {
            return false;
        }
    }
}

} // namespace

bool blobUpload(int number, const std::string& table, const std::string& column, const std::string& where,
                const std::string& file, int tries, int delayMs, const SqlParams& whereParams)
{
    if (number <= 0)
        return false;
    if (delayMs < 1)
        delayMs = 50;
    std::string data;
    if (!readFileWhole(file, data, 1, delayMs))
        return false;
    return writeRetried(number, tries < 1 ? 1 : tries, delayMs,
                        [&](int db) { return sqlOk(SQL_UpdateBLOB(db, table, column, where, data, whereParams)); });
}

bool blobWrite(int number, const std::string& sql, const std::string& file, int tries, int delayMs,
               const SqlParams& params)
{
    if (number <= 0)
        return false;
    if (delayMs < 1)
        delayMs = 50;
    SqlParams bound;
    bound.reserve(params.size() + 1);
    bound.push_back(SqlParam::ofBinary(std::string()));
    if (!readFileWhole(file, bound.front().text, 1, delayMs))
        return false;
    bound.insert(bound.end(), params.begin(), params.end());
    return writeRetried(number, tries < 0 ? 0 : tries, delayMs,
                        [&](int db) { return sqlOk(SQL_Statement(db, 0, sql, bound)); });
}

bool blobDownload(int number, const std::string& selectSql, int column, const std::string& file, int tries,
                  const SqlParams& params)
{
    if (number <= 0)
        return false;
    const fs::path target = nativePath(file);
    const int lastAttempt = tries < 1 ? 1 : tries;
    for (int attempt = 0;; ++attempt) {
        int db = usableConnection(number, kConnRead);
        if (!db) {
            removeFile(target);
            return false;
        }
        removeFile(target);
        int rc = SQL_Statement(db, 1, selectSql, params);
        bool answered = false; // the server answered: the row or the bytes are simply not there
        if (sqlOk(rc)) {
            int f = SQL_FetchResult(db, 1);
            if (sqlOk(f)) {
                if (SQL_ResultColumnBLOB(db, 1, column, target.string()) == kSqlSuccess) {
                    std::error_code ec;
                    if (fs::exists(target, ec)) {
                        sqlCloseStmt(db, 1);
                        return true;
                    }
                }
                // a failed column read is classified below like a failed fetch
            } else if (f == kSqlNoData) {
                answered = true;
            }
            if (answered || SQL_ErrorCount() == 0) {
                sqlCloseStmt(db, 1);
                removeFile(target);
                return false;
            }
        }
        const std::string text = upperErrors();
        removeFile(target);
        if (attempt >= lastAttempt)
            return false;
        if (isLostLinkText(text)) {
            if (!reopen(number, kConnRead))
                return false;
        } else if (busyText(text)) {
            SQL_ErrorClearAll();
        } else if (text.find("24000") != std::string::npos) {
            SQL_ErrorClearAll();
            sqlCloseStmt(db, 1);
        } else {
            return false;
        }
        removeFile(target);
        pauseMs(50);
    }
}

BlobReadSlot::BlobReadSlot() : slot_(dbTakeBlobRead())
{
    if (slot_ > 0 && !dbEnsureSlot(slot_)) {
        dbFreeSlot(slot_);
        slot_ = 0;
    }
}

BlobReadSlot::~BlobReadSlot()
{
    if (slot_ > 0) {
        sqlCloseStmt(gDbConnPool[slot_], 1);
        dbFreeSlot(slot_);
    }
}
