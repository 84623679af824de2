#pragma once
// The server layer: the users of the league server's connection pool (the
// statements here), worker threads, result download and import, upload, the
// trade scan, chat and the league installs. It includes the engines and the
// layers below them; it never names a window.
//
// The statements most routines run on the league server: one-row lookups, the
// UPDATE, DELETE and INSERT builders with their refusals, and the retry rule
// after a failed statement (re-open a lost link, wait out a deadlock or lock
// timeout, close a stale cursor, or log and give up).
//
// Values reach the server as bound parameters: a value is trimmed, an empty
// one is '', NULL (any case) is NULL, a signed integer or decimal goes in as
// the number it spells, and any other text is bound. A raw SQL expression
// (NOW(), a column) is only what program code marks with sqlRaw(); a text
// starting "SQL:" that arrives in a value list is data like any other.
//
// Table and column names are the program's own and go through sqlIdent. WHERE
// and ORDER BY texts are inserted as given: values in them are written as "?"
// and passed in whereParams, or quoted by the caller with sqlValue when the
// program made them.
#include <string>
#include <vector>

#include "platform/sqlkit.h"

struct SqlValueArg {
    std::string text;
    bool raw = false; // a SQL expression written by the program, put in as it is
};
using SqlValueArgs = std::vector<SqlValueArg>;

// A raw SQL expression for a builder ("NOW()").
SqlValueArg sqlRaw(std::string expression);
// A value for a builder, bound unless it is empty, NULL or a number.
SqlValueArg sqlData(std::string value);
// The items of a "|"-list as data values.
SqlValueArgs sqlDataList(const std::string& values);

// The first matching row of `table` where `keyColumn` equals `keyValue`:
// columns a "|"-list or one name; the row's values joined with ",", printable
// characters only. status 1 found, 0 no row, -1 error.
std::string MySQL_SelectValue(const std::string& columns, const std::string& table, const std::string& keyColumn,
                              const std::string& keyValue, int& status);
std::string MySQL_SelectValueAnd(const std::string& column, const std::string& table, const std::string& column1,
                                 const std::string& value1, const std::string& column2, const std::string& value2,
                                 int& status);

// 1 done, 0 refused or failed. An empty WHERE runs only with allowEmptyWhere.
int MySQL_UpdateSetWhere(const std::string& table, const std::string& columns, const std::string& values,
                         const std::string& where, int limit, const std::string& orderBy, bool allowEmptyWhere);
int MySQL_UpdateSetWhere(const std::string& table, const std::string& columns, const SqlValueArgs& values,
                         const std::string& where, const SqlParams& whereParams, int limit, const std::string& orderBy,
                         bool allowEmptyWhere);
// The same with bound WHERE values, returning the rows the UPDATE changed (0
// when the count cannot be read), -1 refused or failed; `context` names the
// statement for the retry rule and the failure log.
long long MySQL_UpdateSetWhereRows(const std::string& table, const std::string& columns, const SqlValueArgs& values,
                                   const std::string& where, const SqlParams& whereParams, int limit,
                                   const std::string& context);
// 1 done, 0 failed or no connection.
int MySQL_Update(const std::string& column, const std::string& table, const std::string& value,
                 const std::string& keyColumn, const std::string& keyValue);
// Rows deleted (0 when the count cannot be read), -1 refused or failed.
long long MySQL_DeleteWhereRows(const std::string& table, const std::string& where, int limit,
                                const std::string& orderBy, bool allowEmptyWhere, const SqlParams& whereParams = {});
bool MySQL_DeleteWhere(const std::string& table, const std::string& where, int limit, const std::string& orderBy,
                       bool allowEmptyWhere, const SqlParams& whereParams = {});
int MySQL_Delete(const std::string& table, const std::string& keyColumn, const std::string& keyValue);
// 1 done, 0 refused or failed.
int MySQL_InsertInto(const std::string& table, const std::string& columns, const std::string& values);
int MySQL_InsertInto(const std::string& table, const std::string& columns, const SqlValueArgs& values);

// After a statement on pool slot `slot` failed with `code`: runs it once more
// when the error says lost link (after re-opening), busy (deadlock, lock wait
// or timeout: after 50 ms, rolled back and restarted in a transaction) or
// stale cursor (after closing it); logs anything else. 1 when the statement
// finally succeeded, else 0 (also for a success code).
int sqlRetry(int slot, int statement, int code, const std::string& sql, const std::string& context,
             bool inTransaction, const SqlParams& params = {});

// The smallest league number not used in `property`, 0 when unknown.
long MySQL_NextAvailableLgId();
int Property_Insert(long userid, long lgid, const std::string& lg, const std::string& alias, long tm,
                    const std::string& pass, const std::string& tmname, const std::string& tmlong,
                    const std::string& loc, const std::string& park, const std::string& prefix,
                    const std::string& suffix);
int claimPendingCustom(long requestId, const std::string& host);
int claimPendingJoin(long requestId, const std::string& host);
int setHostStatus(const std::string& host, const std::string& status);

// Runs a SELECT on the pool slot and reads `columns` columns of every row
// into `rows`; a lost link re-opens the slot and runs it once more. False
// when the statement failed (rows then empty).
bool selectRows(int slot, const std::string& sql, const SqlParams& params, int columns,
                std::vector<std::vector<std::string>>& rows);

// As MySQL_SelectValue, for a whole-number key bound as an integer.
std::string MySQL_SelectValueByNumber(const std::string& columns, const std::string& table,
                                      const std::string& keyColumn, long long key, int& status);
