#pragma once
// Files to and from BLOB columns of the league server, and the reader of a
// whole local file. `number` is a pool slot (1-7) or a private connection
// number of the calling thread. File arguments are the program's path texts
// ("\" separated, platform/paths.h).
#include <string>

#include "platform/sqlkit.h"

// Stores the file's bytes into `column` of the rows that `where` selects
// (values in it as "?" with whereParams). At most tries + 1 attempts (tries
// at least 1); a lost link re-opens the connection, a busy server or a stale
// cursor waits `delayMs` (50 when below 1). True when stored.
bool blobUpload(int number, const std::string& table, const std::string& column, const std::string& where,
                const std::string& file, int tries, int delayMs, const SqlParams& whereParams = {});

// Runs one INSERT or UPDATE with the file's bytes bound to its first "?" and
// `params` to the others: the row takes the whole file in that one statement,
// or keeps what it held when the statement fails. At most tries + 1 attempts
// (tries 0: one); a lost link re-opens the connection, a busy server or a stale
// cursor waits `delayMs` (50 when below 1) before the next. An INSERT whose
// answer may have been lost is not to be repeated: give it tries 0. True when
// the statement ran.
bool blobWrite(int number, const std::string& sql, const std::string& file, int tries, int delayMs,
               const SqlParams& params = {});

// Runs the SELECT and writes column `column` of its first row into the file.
// True when the row was found and the file written; the file is removed
// before every attempt, so a failure leaves no file behind.
bool blobDownload(int number, const std::string& selectSql, int column, const std::string& file, int tries,
                  const SqlParams& params = {});

// The whole content of the file; false (and empty data) when it does not
// exist or stayed locked through tries + 1 attempts, `delayMs` apart.
bool readFileWhole(const std::string& file, std::string& data, int tries, int delayMs);

// A BLOB-read connection of the pool (dbTakeBlobRead), made sure to be open,
// for as long as the object lives; then its statement 1 is closed and the
// slot given back. slot() is 0 when none could be had or opened.
class BlobReadSlot {
public:
    BlobReadSlot();
    ~BlobReadSlot();
    BlobReadSlot(const BlobReadSlot&) = delete;
    BlobReadSlot& operator=(const BlobReadSlot&) = delete;
    int slot() const { return slot_; }

private:
    int slot_ = 0;
};
