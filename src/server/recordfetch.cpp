// The record files' download from the league server.
#include "server/recordfetch.h"

#include <filesystem>

#include "frame/auditlog.h"
#include "leaguedata/recordfile.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/blob.h"

namespace {

constexpr const char* kSqlLeagueRecords = "SELECT `data1`, `size1` FROM `blobs` WHERE `lg` = ? and `typ` = 'Y';";
constexpr const char* kSqlAllLeaguesRecords = "SELECT `data1`, `size1` FROM `blobs` WHERE `typ` = 'Y1';";

// The diagnostics log's labels of a failed question.
constexpr const char* kLeagueAuditLabel = "SELECT `data1` FROM `blobs` in Form48_Button1";
constexpr const char* kAllLeaguesAuditLabel = "SELECT `data1` `typ`= Y1 FROM `blobs` in Form48_Button1";

// One row into one file. The driver reads the whole answer while the
// statement runs, so a link lost then is a transfer cut short: the file is
// not loaded. Any other refusal of the statement is a failed question.
RecordFetchOutcome fetchOne(int db, const char* sql, const SqlParams& params, const std::filesystem::path& target,
                            const char* auditLabel)
{
    if (!sqlOk(SQL_Statement(db, 1, sql, params))) {
        const bool cut = isLostLinkText(SQL_ErrorPeekAll());
        auditLog(auditLabel, 0);
        return cut ? RecordFetchOutcome::NotLoaded : RecordFetchOutcome::QueryFailed;
    }
    const int fetched = SQL_FetchResult(db, 1);
    if (fetched == kSqlNoData) {
        sqlCloseStmt(db, 1);
        return RecordFetchOutcome::NoRow;
    }
    std::string bytes;
    const bool read = sqlOk(fetched) && sqlOk(SQL_ResultColumnBytes(db, 1, 1, bytes));
    const bool isNull = read && SQL_ResultColumnIsNull(db, 1, 2);
    const long long size = read ? SQL_ResultColumnInt(db, 1, 2) : -1;
    sqlCloseStmt(db, 1);
    if (!read || isNull || size != static_cast<long long>(bytes.size())) {
        auditLog(auditLabel, 0);
        return RecordFetchOutcome::NotLoaded;
    }
    if (!atomicWrite(target, bytes)) {
        auditLog(std::string(auditLabel) + ": " + target.filename().string() + " could not be written", 1);
        return RecordFetchOutcome::NotLoaded;
    }
    return RecordFetchOutcome::Loaded;
}

} // namespace

RecordFetch fetchRecordFiles(const SessionSnapshot& session)
{
    SessionOnThread here(session);
    RecordFetch fetch;
    BlobReadSlot blob;
    if (blob.slot() <= 0)
        return fetch;
    fetch.connected = true;
    const int db = gDbConnPool[blob.slot()];
    fetch.league = fetchOne(db, kSqlLeagueRecords, {SqlParam::ofText(session.alias)},
                            resolvePath(session.dataFolder, session.leagueDir + kLeagueRecordFile), kLeagueAuditLabel);
    fetch.allLeagues = fetchOne(db, kSqlAllLeaguesRecords, {}, resolvePath(session.dataFolder, kAllLeaguesRecordFile),
                                kAllLeaguesAuditLabel);
    return fetch;
}

std::string recordFetchStatusText(const RecordFetch& fetch)
{
    std::string text;
    switch (fetch.league) {
    case RecordFetchOutcome::QueryFailed: text = "Nothing loaded."; break;
    case RecordFetchOutcome::Loaded: text = "League records loaded. "; break;
    case RecordFetchOutcome::NoRow:
    case RecordFetchOutcome::NotLoaded: text = "League records not loaded. "; break;
    }
    switch (fetch.allLeagues) {
    case RecordFetchOutcome::QueryFailed: break;
    case RecordFetchOutcome::Loaded: text += "All-time records loaded."; break;
    case RecordFetchOutcome::NoRow:
    case RecordFetchOutcome::NotLoaded: text += "All-time records not loaded."; break;
    }
    return text;
}
