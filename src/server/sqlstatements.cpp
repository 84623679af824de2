#include "server/sqlstatements.h"

#include "frame/auditlog.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "platform/strings.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kStatementWaitMs = 250;

// The SQL for one value, binding what is not a keyword or a number.
std::string renderValue(const SqlValueArg& v, SqlParams& params)
{
    if (v.raw)
        return v.text;
    std::string t = trimBlanks(v.text);
    if (t.empty())
        return "''";
    if (upperAscii(t) == "NULL")
        return "NULL";
    // only signs, digits, one point and an exponent: safe to write as it is
    if (isSignedInteger(t) || isSignedDecimal(t))
        return t;
    params.push_back(SqlParam::ofText(t));
    return "?";
}

std::string tail(const std::string& where, const std::string& orderBy, int limit)
{
    std::string sql;
    std::string w = trimBlanks(where);
    if (!w.empty())
        sql += " WHERE " + w;
    if (!trimBlanks(orderBy).empty())
        sql += " ORDER BY " + orderBy;
    if (limit > 0)
        sql += " LIMIT " + std::to_string(limit);
    if (sql.empty() || sql.back() != ';')
        sql += ";";
    return sql;
}

void logFailure(const std::string& label, const std::string& sql)
{
    auditLog(label + " failed | diag=" + SQL_ErrorPeekAll() + " | sql=" + sql.substr(0, 256), 0);
}

// Runs a write statement on a borrowed write connection: re-run once after a
// lost link, then the retry rule (when asked), then the failure log.
// -1 no connection, 0 failed, 1 done. `after` runs on the connection after a
// success, while it is still borrowed.
template <typename After>
int runWrite(const std::string& label, const std::string& sql, const SqlParams& params, bool useRetryRule,
             After after)
{
    bool hot = false;
    int slot = dbBorrowWrite(kStatementWaitMs, hot);
    if (slot <= 0)
        return -1;
    int rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    if (!sqlOk(rc) && sqlLostLink() && dbReopenSlot(slot))
        rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    bool done = sqlOk(rc);
    if (!done && useRetryRule)
        done = sqlRetry(slot, 1, rc, sql, label, false, params) == 1;
    if (!done)
        logFailure(label, sql);
    else
        after(gDbConnPool[slot]);
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbReturnWrite(slot, hot);
    return done ? 1 : 0;
}

int runWrite(const std::string& label, const std::string& sql, const SqlParams& params)
{
    return runWrite(label, sql, params, true, [](int) {});
}

std::string selectFirstRow(const std::string& sql, const SqlParams& params, int& status)
{
    status = 0;
    bool hot = false;
    int slot = dbBorrowRead(kStatementWaitMs, hot);
    if (slot <= 0)
        return {};
    std::string text;
    std::string out;
    if (dbResultSet(slot, sql, text, params)) {
        text = trimCrLf(text);
        if (!text.empty()) {
            // one row was asked for; a text value with a line break inside
            // arrives escaped, so the first line is the row
            out = textPrintable(text);
            status = 1;
        }
    } else {
        status = SQL_ErrorPeekAll().find("02000") != std::string::npos ? 0 : -1;
    }
    dbReturnRead(slot, hot);
    return out;
}

std::string claimToken(const std::string& host)
{
    const char* computer = std::getenv("COMPUTERNAME");
    std::string name = computer && *computer ? computer : "UNKNOWN";
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(ms) & 0xFFFFFFFFull);
    std::string tick = std::string("00000000") + hex;
    return name + "-" + host.substr(0, 1) + "-" + std::to_string(::getpid()) + "-" + tick.substr(tick.size() - 8);
}

int claimPending(const std::string& table, const std::string& actionColumn, long requestId, const std::string& host)
{
    const std::string token = claimToken(host);
    const std::string sql = "UPDATE " + sqlIdent(table) + " SET `claimed`=? WHERE `id`=" + std::to_string(requestId) +
                            " AND " + sqlIdent(actionColumn) +
                            "='Pending' AND (`claimed`='' OR `claimed` IS NULL) LIMIT 1;";
    bool hot = false;
    int slot = dbBorrowWrite(kStatementWaitMs, hot);
    if (slot <= 0)
        return 0;
    SqlParams params{SqlParam::ofText(token)};
    int rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    if (!sqlOk(rc) && sqlLostLink() && dbReopenSlot(slot))
        rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbReturnWrite(slot, hot);
    if (!sqlOk(rc))
        return 0;
    int status = 0;
    return MySQL_SelectValue("claimed", table, "id", std::to_string(requestId), status) == token ? 1 : 0;
}

} // namespace

SqlValueArg sqlRaw(std::string expression) { return SqlValueArg{std::move(expression), true}; }

SqlValueArg sqlData(std::string value) { return SqlValueArg{std::move(value), false}; }

SqlValueArgs sqlDataList(const std::string& values)
{
    SqlValueArgs out;
    for (auto& v : splitText(values, '|'))
        out.push_back(sqlData(v));
    return out;
}

// SELECT the "|"-list of columns of the first row whose key column equals one bound value.
static std::string selectByKeySql(const std::string& columns, const std::string& table, const std::string& keyColumn)
{
    std::string cols;
    for (const auto& c : splitText(columns, '|')) {
        if (!cols.empty())
            cols += ",";
        cols += sqlIdent(c);
    }
    return "SELECT " + cols + " FROM " + sqlIdent(table) + " WHERE " + sqlIdent(keyColumn) + " = ? LIMIT 1;";
}

std::string MySQL_SelectValue(const std::string& columns, const std::string& table, const std::string& keyColumn,
                              const std::string& keyValue, int& status)
{
    return selectFirstRow(selectByKeySql(columns, table, keyColumn), {SqlParam::ofText(keyValue)}, status);
}

std::string MySQL_SelectValueAnd(const std::string& column, const std::string& table, const std::string& column1,
                                 const std::string& value1, const std::string& column2, const std::string& value2,
                                 int& status)
{
    const std::string sql = "SELECT " + sqlIdent(column) + " FROM " + sqlIdent(table) + " WHERE " +
                            sqlIdent(column1) + " = ? AND " + sqlIdent(column2) + " = ? LIMIT 1;";
    return selectFirstRow(sql, {SqlParam::ofText(value1), SqlParam::ofText(value2)}, status);
}

int MySQL_UpdateSetWhere(const std::string& table, const std::string& columns, const std::string& values,
                         const std::string& where, int limit, const std::string& orderBy, bool allowEmptyWhere)
{
    return MySQL_UpdateSetWhere(table, columns, sqlDataList(values), where, {}, limit, orderBy, allowEmptyWhere);
}

int MySQL_UpdateSetWhere(const std::string& table, const std::string& columns, const SqlValueArgs& values,
                         const std::string& where, const SqlParams& whereParams, int limit, const std::string& orderBy,
                         bool allowEmptyWhere)
{
    std::vector<std::string> cols = columns.empty() ? std::vector<std::string>{} : splitText(columns, '|');
    if (cols.empty() || values.empty() || cols.size() != values.size()) {
        auditLog("MySQL_UpdateSetWhere: col/value count mismatch", 1);
        return 0;
    }
    if (trimBlanks(where).empty() && !allowEmptyWhere) {
        auditLog("MySQL_UpdateSetWhere blocked empty WHERE on " + table, 1);
        return 0;
    }
    SqlParams params;
    std::string set;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i)
            set += ",";
        set += sqlIdent(cols[i]) + " = " + renderValue(values[i], params);
    }
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    const std::string sql = "UPDATE " + sqlIdent(table) + " SET " + set + tail(where, orderBy, limit);
    return runWrite("MySQL_UpdateSetWhere", sql, params) == 1 ? 1 : 0;
}

long long MySQL_UpdateSetWhereRows(const std::string& table, const std::string& columns, const SqlValueArgs& values,
                                   const std::string& where, const SqlParams& whereParams, int limit,
                                   const std::string& context)
{
    std::vector<std::string> cols = columns.empty() ? std::vector<std::string>{} : splitText(columns, '|');
    if (cols.empty() || values.empty() || cols.size() != values.size() || trimBlanks(where).empty()) {
        auditLog("MySQL_UpdateSetWhereRows refused on " + table, 1);
        return -1;
    }
    SqlParams params;
    std::string set;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i)
            set += ",";
        set += sqlIdent(cols[i]) + " = " + renderValue(values[i], params);
    }
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    const std::string sql = "UPDATE " + sqlIdent(table) + " SET " + set + tail(where, "", limit);
    long long rows = 0;
    int r = runWrite(context, sql, params, true, [&](int number) {
        if (SQL_Statement(number, 1, "SELECT ROW_COUNT()") == kSqlSuccess && SQL_FetchResult(number, 1) == kSqlSuccess) {
            std::string v = trimCrLf(SQL_ResultColumnText(number, 1, 1));
            rows = isSignedInteger(v) ? std::stoll(v) : 0;
        } else {
            SQL_ErrorClearAll();
        }
    });
    return r == 1 ? std::max(rows, 0LL) : -1;
}

int MySQL_Update(const std::string& column, const std::string& table, const std::string& value,
                 const std::string& keyColumn, const std::string& keyValue)
{
    SqlParams params;
    std::string set = renderValue(sqlData(value), params);
    std::string key = renderValue(sqlData(keyValue), params);
    const std::string sql =
        "UPDATE " + sqlIdent(table) + " SET " + sqlIdent(column) + " = " + set + " WHERE " + sqlIdent(keyColumn) +
        " = " + key + ";";
    return runWrite("MySQL_Update", sql, params) == 1 ? 1 : 0;
}

long long MySQL_DeleteWhereRows(const std::string& table, const std::string& where, int limit,
                                const std::string& orderBy, bool allowEmptyWhere, const SqlParams& whereParams)
{
    if (trimBlanks(where).empty() && !allowEmptyWhere) {
        auditLog("MySQL_DeleteWhereRows blocked empty WHERE on " + table, 1);
        return -1;
    }
    const std::string sql = "DELETE FROM " + sqlIdent(table) + tail(where, orderBy, limit);
    long long rows = 0;
    int r = runWrite("MySQL_DeleteWhereRows", sql, whereParams, false, [&](int number) {
        if (SQL_Statement(number, 1, "SELECT ROW_COUNT()") == kSqlSuccess && SQL_FetchResult(number, 1) == kSqlSuccess) {
            std::string v = trimCrLf(SQL_ResultColumnText(number, 1, 1));
            rows = isSignedInteger(v) ? std::stoll(v) : 0;
        } else {
            SQL_ErrorClearAll();
        }
    });
    return r == 1 ? std::max(rows, 0LL) : -1;
}

bool MySQL_DeleteWhere(const std::string& table, const std::string& where, int limit, const std::string& orderBy,
                       bool allowEmptyWhere, const SqlParams& whereParams)
{
    return MySQL_DeleteWhereRows(table, where, limit, orderBy, allowEmptyWhere, whereParams) >= 0;
}

int MySQL_Delete(const std::string& table, const std::string& keyColumn, const std::string& keyValue)
{
    SqlParams params;
    std::string key = renderValue(sqlData(keyValue), params);
    const std::string sql = "DELETE FROM " + sqlIdent(table) + " WHERE " + sqlIdent(keyColumn) + " = " + key + ";";
    return runWrite("MySQL_Delete", sql, params) == 1 ? 1 : 0;
}

int MySQL_InsertInto(const std::string& table, const std::string& columns, const std::string& values)
{
    return MySQL_InsertInto(table, columns, sqlDataList(values));
}

int MySQL_InsertInto(const std::string& table, const std::string& columns, const SqlValueArgs& values)
{
    std::vector<std::string> cols = splitText(columns, '|');
    if (values.size() > 1 && cols.size() != values.size()) {
        auditLog("MySQL_InsertInto failed | column/value count mismatch (" + std::to_string(cols.size()) + " vs " +
                     std::to_string(values.size()) + ")",
                 1);
        return 0;
    }
    std::string colText;
    for (size_t i = 0; i < cols.size(); ++i)
        colText += (i ? "," : "") + sqlIdent(cols[i]);
    SqlParams params;
    std::string valText;
    for (size_t i = 0; i < values.size(); ++i)
        valText += (i ? "," : "") + renderValue(values[i], params);
    const std::string sql = "INSERT INTO " + sqlIdent(table) + " (" + colText + ") VALUES (" + valText + ");";
    return runWrite("MySQL_InsertInto", sql, params) == 1 ? 1 : 0;
}

int sqlRetry(int slot, int statement, int code, const std::string& sql, const std::string& context,
             bool inTransaction, const SqlParams& params)
{
    if (sqlOk(code) || slot < 1 || slot > kPoolSlots)
        return 0;
    const int number = gDbConnPool[slot];
    const std::string diag = SQL_ErrorPeekAll();
    const std::string text = upperAscii(diag);
    if (isLostLinkText(diag)) {
        SQL_ErrorClearAll();
        if (!dbReopenSlot(slot))
            return 0;
        return sqlOk(SQL_Statement(gDbConnPool[slot], statement, sql, params));
    }
    if (containsAny(text, {"1213", "40001", "1205", "HYT00", "HYT01"})) {
        SQL_ErrorClearAll();
        if (inTransaction)
            SQL_Statement(number, 0, "ROLLBACK");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (inTransaction)
            SQL_Statement(number, 0, "START TRANSACTION");
        return sqlOk(SQL_Statement(number, statement, sql, params));
    }
    if (text.find("24000") != std::string::npos) {
        SQL_ErrorClearAll();
        sqlCloseStmt(number, statement);
        return sqlOk(SQL_Statement(number, statement, sql, params));
    }
    auditLog("SQL NON-RETRY | ctx=" + context + " | idx=" + std::to_string(slot) + " | st=" +
                 std::to_string(statement) + " | rc=" + std::to_string(code) + " | diag=" + diag.substr(0, 512) +
                 " | sql=" + sql.substr(0, 256),
             0);
    return 0;
}

long MySQL_NextAvailableLgId()
{
    const std::string sql = "SELECT MIN(c.nextId) FROM (SELECT 1 AS nextId UNION SELECT `lgid`+1 FROM `property` "
                            "WHERE `lgid`>=1 AND `lgid`<2147483647) AS c WHERE NOT EXISTS ("
                            "SELECT 1 FROM `property` AS p WHERE p.`lgid`=c.nextId);";
    bool hot = false;
    int slot = dbBorrowRead(kStatementWaitMs, hot);
    if (slot <= 0)
        return 0;
    std::string text;
    long id = 0;
    if (dbResultSet(slot, sql, text)) {
        std::string v = trimBlanks(cleanField(text));
        if (isAllDigits(v) && v.size() < 11 && std::stoll(v) > 0)
            id = static_cast<long>(std::stoll(v));
    } else {
        auditLog("MySQL_NextAvailableLgId failed | diag=" + SQL_ErrorPeekAll(), 0);
    }
    dbReturnRead(slot, hot);
    return id;
}

int Property_Insert(long userid, long lgid, const std::string& lg, const std::string& alias, long tm,
                    const std::string& pass, const std::string& tmname, const std::string& tmlong,
                    const std::string& loc, const std::string& park, const std::string& prefix,
                    const std::string& suffix)
{
    std::string name = textPrintable(tmname);
    for (size_t p; (p = name.find("FR ")) != std::string::npos;)
        name.erase(p, 3);
    const std::string sql =
        "INSERT INTO `property`(`userid`,`lgid`,`lg`,`alias`,`tm`,`pass`,`tmname`,`tmlong`,`loc`,`park`,`prefix`,"
        "`suffix`,`updated_by_host`,`updated_at`) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,'',NOW());";
    SqlParams params{SqlParam::ofInteger(userid),
                     SqlParam::ofInteger(lgid),
                     SqlParam::ofText(lg),
                     SqlParam::ofText(textPrintable(alias)),
                     SqlParam::ofInteger(tm),
                     SqlParam::ofText(trimBlanks(textPrintable(pass))),
                     SqlParam::ofText(name),
                     SqlParam::ofText(textPrintable(tmlong)),
                     SqlParam::ofText(textPrintable(loc)),
                     SqlParam::ofText(textPrintable(park)),
                     SqlParam::ofText(textPrintable(prefix)),
                     SqlParam::ofText(textPrintable(suffix))};
    bool hot = false;
    int slot = dbBorrowWrite(kStatementWaitMs, hot);
    if (slot <= 0)
        return 0;
    int rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    if (!sqlOk(rc) && sqlLostLink() && dbReopenSlot(slot))
        rc = SQL_Statement(gDbConnPool[slot], 1, sql, params);
    bool done = sqlOk(rc) || sqlRetry(slot, 1, rc, sql, "Property_Insert()", false, params) == 1;
    if (!done)
        auditLog("ExecUpdateOk_Fast failed in Property_Insert() | diag=" + SQL_ErrorPeekAll() + " | sql=" +
                     sql.substr(0, 256),
                 0);
    sqlCloseStmt(gDbConnPool[slot], 1);
    dbReturnWrite(slot, hot);
    return done ? 1 : 0;
}

int claimPendingCustom(long requestId, const std::string& host)
{
    return claimPending("custom", "action", requestId, host);
}

int claimPendingJoin(long requestId, const std::string& host) { return claimPending("join", "Action", requestId, host); }

int setHostStatus(const std::string& host, const std::string& status)
{
    if (host.empty() || status.empty())
        return 0;
    return MySQL_UpdateSetWhere("host_status", "status", SqlValueArgs{sqlData(status)}, "`host`=?",
                                {SqlParam::ofText(host)}, 1, "", false);
}

bool selectRows(int slot, const std::string& sql, const SqlParams& params, int columns,
                std::vector<std::vector<std::string>>& rows)
{
    rows.clear();
    if (slot <= 0)
        return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int db = gDbConnPool[slot];
        if (sqlOk(SQL_Statement(db, 1, sql, params))) {
            while (SQL_FetchResult(db, 1) == kSqlSuccess) {
                std::vector<std::string> row;
                for (int c = 1; c <= columns; ++c)
                    row.push_back(SQL_ResultColumnText(db, 1, c));
                rows.push_back(std::move(row));
            }
            sqlCloseStmt(db, 1);
            return true;
        }
        sqlCloseStmt(db, 1);
        if (attempt > 0 || !sqlLostLink() || !dbReopenSlot(slot))
            break;
    }
    rows.clear();
    return false;
}

std::string MySQL_SelectValueByNumber(const std::string& columns, const std::string& table,
                                      const std::string& keyColumn, long long key, int& status)
{
    return selectFirstRow(selectByKeySql(columns, table, keyColumn), {SqlParam::ofInteger(key)}, status);
}
