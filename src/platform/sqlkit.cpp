#include "platform/sqlkit.h"

#include "platform/codepage.h"

#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

struct Statement {
    SQLHSTMT h = SQL_NULL_HSTMT;
    bool cursorOpen = false;
    std::vector<SQLSMALLINT> columnTypes; // SQL types of the open cursor's columns, from index 1
    // Values of the current row already read (ODBC gives a column once per row).
    std::vector<int> readState;           // 0 unread, 1 read
    std::vector<std::string> cached;      // bytes of read columns
    std::vector<bool> cachedNull;
};

struct Connection {
    std::recursive_mutex lock; // one call at a time on a connection
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    std::vector<Statement> statements;
};

struct Kit {
    std::mutex lock; // guards initialisation and shut-down
    SQLHENV env = SQL_NULL_HENV;
    int databases = 0;
    int statements = 0;
    std::unique_ptr<Connection[]> connections;
    int threadSlots = 20;
};

Kit& kit()
{
    static Kit k;
    return k;
}

struct PendingError {
    std::string funcName;
    int database = 0;
    int statement = -1;
    int column = 0;
    std::string text;
};

thread_local std::vector<PendingError> tErrors;
thread_local int tThreadSlot = 0;

bool ok(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

int code(SQLRETURN r)
{
    switch (r) {
    case SQL_SUCCESS: return kSqlSuccess;
    case SQL_SUCCESS_WITH_INFO: return kSqlSuccessWithInfo;
    case SQL_NO_DATA: return kSqlNoData;
    case SQL_INVALID_HANDLE: return kSqlInvalidHandle;
    default: return kSqlError;
    }
}

// Adds the handle's diagnostic records to the calling thread's pending errors.
void recordError(const char* func, SQLSMALLINT type, SQLHANDLE h, int db, int stmt, int column = 0)
{
    size_t before = tErrors.size();
    if (h != SQL_NULL_HANDLE) {
        SQLCHAR state[8];
        SQLCHAR message[2048];
        SQLINTEGER native = 0;
        SQLSMALLINT len = 0;
        for (SQLSMALLINT i = 1; i <= 20; ++i) {
            SQLRETURN r = SQLGetDiagRec(type, h, i, state, &native, message, sizeof message, &len);
            if (!ok(r))
                break;
            std::string text = reinterpret_cast<const char*>(state);
            text += " " + std::to_string(native) + " ";
            text += utf8ToCp1252(reinterpret_cast<const char*>(message));
            tErrors.push_back({func, db, stmt, column, text});
        }
    }
    if (tErrors.size() == before)
        tErrors.push_back({func, db, stmt, column, std::string("HY000 0 ") + func + " failed"});
}

void recordKitError(const char* func, int db, int stmt, const std::string& message)
{
    tErrors.push_back({func, db, stmt, 0, "HY000 0 " + message});
}

bool ensureInit()
{
    Kit& k = kit();
    std::lock_guard<std::mutex> g(k.lock);
    if (k.env != SQL_NULL_HENV)
        return true;
    if (!k.connections || k.databases <= 0) {
        k.databases = 20;
        k.statements = 3;
        k.connections.reset(new Connection[k.databases + 1]);
    }
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &k.env)))
        return false;
    SQLSetEnvAttr(k.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    // no connection pooling of the driver manager
    SQLSetEnvAttr(k.env, SQL_ATTR_CONNECTION_POOLING, reinterpret_cast<SQLPOINTER>(SQL_CP_OFF), 0);
    return true;
}

Connection* connectionOf(int db)
{
    if (!ensureInit())
        return nullptr;
    Kit& k = kit();
    if (db < 1 || db > k.databases)
        return nullptr;
    return &k.connections[db];
}

bool validStatement(int stmt) { return stmt >= 0 && stmt <= kit().statements; }

void freeStatements(Connection& c)
{
    for (auto& s : c.statements) {
        if (s.h != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, s.h);
        s = Statement{};
    }
}

void closeConnection(Connection& c)
{
    freeStatements(c);
    if (c.dbc != SQL_NULL_HDBC) {
        if (c.connected)
            SQLDisconnect(c.dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, c.dbc);
    }
    c.dbc = SQL_NULL_HDBC;
    c.connected = false;
}

// Parameter buffers that must live until the statement has run.
struct BoundParams {
    std::vector<std::string> bytes;
    std::vector<SQLLEN> lengths;
    std::vector<long long> integers;
    std::vector<double> reals;
};

SQLRETURN bindParams(SQLHSTMT h, const SqlParams& params, BoundParams& b)
{
    b.bytes.resize(params.size());
    b.lengths.resize(params.size());
    b.integers.resize(params.size());
    b.reals.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        const SqlParam& p = params[i];
        SQLUSMALLINT n = static_cast<SQLUSMALLINT>(i + 1);
        SQLRETURN r = SQL_SUCCESS;
        switch (p.kind) {
        case SqlParam::Kind::Text:
            b.bytes[i] = cp1252ToUtf8(p.text);
            b.lengths[i] = static_cast<SQLLEN>(b.bytes[i].size());
            r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_LONGVARCHAR,
                                 std::max<SQLULEN>(1, b.bytes[i].size()), 0, b.bytes[i].data(), b.lengths[i],
                                 &b.lengths[i]);
            break;
        case SqlParam::Kind::Binary:
            b.bytes[i] = p.text;
            b.lengths[i] = static_cast<SQLLEN>(b.bytes[i].size());
            r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_LONGVARBINARY,
                                 std::max<SQLULEN>(1, b.bytes[i].size()), 0, b.bytes[i].data(), b.lengths[i],
                                 &b.lengths[i]);
            break;
        case SqlParam::Kind::Integer:
            b.integers[i] = p.integer;
            b.lengths[i] = 0;
            r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &b.integers[i], 0,
                                 &b.lengths[i]);
            break;
        case SqlParam::Kind::Real:
            b.reals[i] = p.real;
            b.lengths[i] = 0;
            r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &b.reals[i], 0,
                                 &b.lengths[i]);
            break;
        case SqlParam::Kind::Null:
            b.lengths[i] = SQL_NULL_DATA;
            r = SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &b.lengths[i]);
            break;
        }
        if (!ok(r))
            return r;
    }
    return SQL_SUCCESS;
}

// Runs the SQL on a statement handle; NO_DATA (an UPDATE that touched no row)
// counts as success.
SQLRETURN execute(SQLHSTMT h, const std::string& sql, const SqlParams& params, const char* func, int db, int stmt)
{
    BoundParams bound;
    SQLRETURN r = SQL_SUCCESS;
    if (!params.empty()) {
        r = bindParams(h, params, bound);
        if (!ok(r)) {
            recordError(func, SQL_HANDLE_STMT, h, db, stmt);
            SQLFreeStmt(h, SQL_RESET_PARAMS);
            return r;
        }
    }
    std::string text = cp1252ToUtf8(sql);
    r = SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(text.data()), static_cast<SQLINTEGER>(text.size()));
    if (r == SQL_NO_DATA)
        r = SQL_SUCCESS;
    if (!ok(r))
        recordError(func, SQL_HANDLE_STMT, h, db, stmt);
    if (!params.empty())
        SQLFreeStmt(h, SQL_RESET_PARAMS);
    return r;
}

bool isNumericType(SQLSMALLINT t)
{
    switch (t) {
    case SQL_TINYINT: case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT: case SQL_DECIMAL:
    case SQL_NUMERIC: case SQL_REAL: case SQL_FLOAT: case SQL_DOUBLE: case SQL_BIT:
        return true;
    default:
        return false;
    }
}

bool isBinaryType(SQLSMALLINT t)
{
    return t == SQL_BINARY || t == SQL_VARBINARY || t == SQL_LONGVARBINARY;
}

std::vector<SQLSMALLINT> describeColumns(SQLHSTMT h)
{
    SQLSMALLINT n = 0;
    SQLNumResultCols(h, &n);
    std::vector<SQLSMALLINT> types(static_cast<size_t>(std::max<SQLSMALLINT>(n, 0)) + 1, 0);
    for (SQLSMALLINT c = 1; c <= n; ++c) {
        SQLCHAR name[256];
        SQLSMALLINT nameLen = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(h, static_cast<SQLUSMALLINT>(c), name, sizeof name, &nameLen, &type, &size, &digits,
                       &nullable);
        types[static_cast<size_t>(c)] = type;
    }
    return types;
}

// Reads one column of the current row in chunks; binary keeps bytes as they
// are, text arrives as UTF-8. Returns false on failure; `isNull` for NULL.
bool readColumn(SQLHSTMT h, int column, bool binary, std::string& out, bool& isNull)
{
    out.clear();
    isNull = false;
    std::vector<char> buf(64 * 1024);
    const SQLSMALLINT ctype = binary ? SQL_C_BINARY : SQL_C_CHAR;
    const size_t room = binary ? buf.size() : buf.size() - 1; // text chunks end in NUL
    for (;;) {
        SQLLEN ind = 0;
        SQLRETURN r = SQLGetData(h, static_cast<SQLUSMALLINT>(column), ctype, buf.data(),
                                 static_cast<SQLLEN>(buf.size()), &ind);
        if (r == SQL_NO_DATA)
            return true;
        if (!ok(r))
            return false;
        if (ind == SQL_NULL_DATA) {
            isNull = true;
            return true;
        }
        size_t got = (ind == SQL_NO_TOTAL || static_cast<size_t>(ind) > room) ? room : static_cast<size_t>(ind);
        out.append(buf.data(), got);
        if (r == SQL_SUCCESS)
            return true;
    }
}

// The current row's column, read once and kept for further reads.
bool columnValue(Statement& s, int db, int stmt, int column, const char* func, bool binary, const std::string*& out,
                 bool& isNull)
{
    if (!s.cursorOpen || column < 1 || static_cast<size_t>(column) >= s.columnTypes.size()) {
        recordKitError(func, db, stmt, "no such column or no current row");
        return false;
    }
    size_t c = static_cast<size_t>(column);
    if (s.readState[c] == 0) {
        bool null = false;
        bool asBinary = binary || isBinaryType(s.columnTypes[c]);
        if (!readColumn(s.h, column, asBinary, s.cached[c], null)) {
            recordError(func, SQL_HANDLE_STMT, s.h, db, stmt, column);
            return false;
        }
        if (!asBinary)
            s.cached[c] = utf8ToCp1252(s.cached[c]);
        s.cachedNull[c] = null;
        s.readState[c] = 1;
    }
    out = &s.cached[c];
    isNull = s.cachedNull[c];
    return true;
}

Statement* statementOf(Connection& c, int stmt)
{
    if (!c.connected || !validStatement(stmt))
        return nullptr;
    if (c.statements.size() < static_cast<size_t>(kit().statements + 1))
        c.statements.resize(static_cast<size_t>(kit().statements + 1));
    return &c.statements[static_cast<size_t>(stmt)];
}

void escapeInto(std::string& out, const std::string& value)
{
    for (char ch : value) {
        if (ch == '\r') out += "[h0D]";
        else if (ch == '\n') out += "[h0A]";
        else if (ch == '\0') out += "[h00]";
        else if (ch == '"') out += "\"\"";
        else out += ch;
    }
}

} // namespace

// ---- Kit life -------------------------------------------------------------------

void SQL_InitAtFirstUse(int databases, int statements)
{
    SQL_Shutdown();
    Kit& k = kit();
    std::lock_guard<std::mutex> g(k.lock);
    k.databases = std::max(1, databases);
    k.statements = std::max(1, statements);
    k.connections.reset(new Connection[k.databases + 1]);
}

int SQL_Init(int databases, int statements)
{
    SQL_InitAtFirstUse(databases, statements);
    return ensureInit() ? 0 : -1;
}

void SQL_Shutdown()
{
    Kit& k = kit();
    std::lock_guard<std::mutex> g(k.lock);
    if (k.connections) {
        for (int i = 1; i <= k.databases; ++i) {
            std::lock_guard<std::recursive_mutex> cg(k.connections[i].lock);
            closeConnection(k.connections[i]);
        }
    }
    if (k.env != SQL_NULL_HENV)
        SQLFreeHandle(SQL_HANDLE_ENV, k.env);
    k.env = SQL_NULL_HENV;
}

int SQL_Thread(int op, int slot)
{
    Kit& k = kit();
    if (op == 2) {
        if (slot < 1)
            return -1;
        k.threadSlots = slot;
        return 0;
    }
    if (slot < 1 || slot > k.threadSlots)
        return -1;
    if (op == 1)
        tThreadSlot = slot;
    else if (op == 0 && tThreadSlot == slot)
        tThreadSlot = 0;
    else if (op != 0)
        return -1;
    return 0;
}

int SQL_ThreadSlot() { return tThreadSlot; }

// ---- Connections ----------------------------------------------------------------

int SQL_OpenDatabase1(int db)
{
    Connection* c = connectionOf(db);
    if (!c) {
        recordKitError("SQL_OpenDatabase1", db, -1, "no such database number");
        return kSqlInvalidHandle;
    }
    std::lock_guard<std::recursive_mutex> g(c->lock);
    closeConnection(*c);
    SQLRETURN r = SQLAllocHandle(SQL_HANDLE_DBC, kit().env, &c->dbc);
    if (!ok(r)) {
        recordError("SQL_OpenDatabase1", SQL_HANDLE_ENV, kit().env, db, -1);
        c->dbc = SQL_NULL_HDBC;
    }
    return code(r);
}

int SQL_SetDatabaseAttrib(int db, int attrib, long value)
{
    Connection* c = connectionOf(db);
    if (!c)
        return kSqlInvalidHandle;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    if (c->dbc == SQL_NULL_HDBC)
        return kSqlInvalidHandle;
    SQLRETURN r = SQLSetConnectAttr(c->dbc, static_cast<SQLINTEGER>(attrib),
                                    reinterpret_cast<SQLPOINTER>(static_cast<intptr_t>(value)), 0);
    if (!ok(r))
        recordError("SQL_SetDatabaseAttrib", SQL_HANDLE_DBC, c->dbc, db, -1);
    return code(r);
}

int SQL_OpenDatabase2(int db, const std::string& connectionText)
{
    Connection* c = connectionOf(db);
    if (!c)
        return kSqlInvalidHandle;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    if (c->dbc == SQL_NULL_HDBC) {
        recordKitError("SQL_OpenDatabase2", db, -1, "the first open step was not made");
        return kSqlInvalidHandle;
    }
    if (c->connected)
        return kSqlSuccess;
    std::string text = cp1252ToUtf8(connectionText);
    SQLCHAR out[2048];
    SQLSMALLINT outLen = 0;
    SQLRETURN r = SQLDriverConnect(c->dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                   static_cast<SQLSMALLINT>(text.size()), out, sizeof out, &outLen,
                                   SQL_DRIVER_NOPROMPT);
    // the completed connection text holds the password: wipe it
    std::fill(std::begin(out), std::end(out), 0);
    std::fill(text.begin(), text.end(), '\0');
    if (!ok(r)) {
        recordError("SQL_OpenDatabase2", SQL_HANDLE_DBC, c->dbc, db, -1);
        SQLFreeHandle(SQL_HANDLE_DBC, c->dbc);
        c->dbc = SQL_NULL_HDBC;
        return code(r);
    }
    c->connected = true;
    c->statements.assign(static_cast<size_t>(kit().statements + 1), Statement{});
    return code(r);
}

bool SQL_DatabaseIsOpen(int db)
{
    Connection* c = connectionOf(db);
    if (!c)
        return false;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    return c->connected;
}

int SQL_CloseDatabase(int db)
{
    Connection* c = connectionOf(db);
    if (!c)
        return kSqlInvalidHandle;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    closeConnection(*c);
    return kSqlSuccess;
}

void* SQL_DatabaseHandle(int db)
{
    Connection* c = connectionOf(db);
    if (!c)
        return nullptr;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    return c->connected ? c->dbc : nullptr;
}

// ---- Statements -----------------------------------------------------------------

int SQL_Statement(int db, int stmt, const std::string& sql, const SqlParams& params)
{
    Connection* c = connectionOf(db);
    if (!c) {
        recordKitError("SQL_Statement", db, stmt, "no such database number");
        return kSqlInvalidHandle;
    }
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    if (!s) {
        recordKitError("SQL_Statement", db, stmt, "the database is not open");
        return kSqlInvalidHandle;
    }
    if (s->h == SQL_NULL_HSTMT) {
        if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, c->dbc, &s->h))) {
            recordError("SQL_Statement", SQL_HANDLE_DBC, c->dbc, db, stmt);
            s->h = SQL_NULL_HSTMT;
            return kSqlError;
        }
    } else {
        SQLFreeStmt(s->h, SQL_CLOSE);
    }
    s->cursorOpen = false;
    SQLRETURN r = execute(s->h, sql, params, "SQL_Statement", db, stmt);
    if (ok(r)) {
        s->columnTypes = describeColumns(s->h);
        if (s->columnTypes.size() > 1) {
            s->cursorOpen = true;
            s->readState.assign(s->columnTypes.size(), 1); // no current row before the first fetch
            s->cached.assign(s->columnTypes.size(), std::string());
            s->cachedNull.assign(s->columnTypes.size(), false);
        }
    }
    return code(r);
}

bool SQL_StatementIsOpen(int db, int stmt)
{
    Connection* c = connectionOf(db);
    if (!c)
        return false;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    return s && s->h != SQL_NULL_HSTMT && s->cursorOpen;
}

int SQL_CloseStatement(int db, int stmt)
{
    Connection* c = connectionOf(db);
    if (!c)
        return kSqlInvalidHandle;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    if (!s || s->h == SQL_NULL_HSTMT)
        return kSqlInvalidHandle;
    SQLFreeStmt(s->h, SQL_CLOSE);
    s->cursorOpen = false;
    return kSqlSuccess;
}

long long SQL_RowCount(int db, int stmt)
{
    Connection* c = connectionOf(db);
    if (!c)
        return -1;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    if (!s || s->h == SQL_NULL_HSTMT)
        return -1;
    SQLLEN n = -1;
    if (!ok(SQLRowCount(s->h, &n)))
        return -1;
    return n;
}

int SQL_FetchResult(int db, int stmt)
{
    Connection* c = connectionOf(db);
    if (!c)
        return kSqlInvalidHandle;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    if (!s || s->h == SQL_NULL_HSTMT || !s->cursorOpen) {
        recordKitError("SQL_FetchResult", db, stmt, "24000 no open cursor");
        return kSqlError;
    }
    SQLRETURN r = SQLFetch(s->h);
    if (r == SQL_NO_DATA) {
        SQLFreeStmt(s->h, SQL_CLOSE);
        s->cursorOpen = false;
        return kSqlNoData;
    }
    if (!ok(r)) {
        recordError("SQL_FetchResult", SQL_HANDLE_STMT, s->h, db, stmt);
        return code(r);
    }
    std::fill(s->readState.begin(), s->readState.end(), 0);
    return code(r);
}

int SQL_ResultColumnCount(int db, int stmt)
{
    Connection* c = connectionOf(db);
    if (!c)
        return 0;
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    if (!s || !s->cursorOpen)
        return 0;
    return static_cast<int>(s->columnTypes.size()) - 1;
}

namespace {

template <typename F>
auto withColumn(int db, int stmt, int column, const char* func, bool binary, F f) -> decltype(f(nullptr, false))
{
    Connection* c = connectionOf(db);
    if (!c)
        return f(nullptr, false);
    std::lock_guard<std::recursive_mutex> g(c->lock);
    Statement* s = statementOf(*c, stmt);
    if (!s) {
        recordKitError(func, db, stmt, "the database is not open");
        return f(nullptr, false);
    }
    const std::string* value = nullptr;
    bool isNull = false;
    if (!columnValue(*s, db, stmt, column, func, binary, value, isNull))
        return f(nullptr, false);
    return f(value, isNull);
}

} // namespace

std::string SQL_ResultColumnText(int db, int stmt, int column)
{
    return withColumn(db, stmt, column, "SQL_ResultColumnText", false,
                      [](const std::string* v, bool) { return v ? *v : std::string(); });
}

long long SQL_ResultColumnInt(int db, int stmt, int column)
{
    return withColumn(db, stmt, column, "SQL_ResultColumnInt", false, [](const std::string* v, bool null) {
        if (!v || null)
            return 0LL;
        try {
            return static_cast<long long>(std::stod(*v));
        } catch (...) {
            return 0LL;
        }
    });
}

double SQL_ResultColumnReal(int db, int stmt, int column)
{
    return withColumn(db, stmt, column, "SQL_ResultColumnReal", false, [](const std::string* v, bool null) {
        if (!v || null)
            return 0.0;
        try {
            return std::stod(*v);
        } catch (...) {
            return 0.0;
        }
    });
}

bool SQL_ResultColumnIsNull(int db, int stmt, int column)
{
    return withColumn(db, stmt, column, "SQL_ResultColumnIsNull", false,
                      [](const std::string* v, bool null) { return v && null; });
}

int SQL_ResultColumnBytes(int db, int stmt, int column, std::string& bytes)
{
    bytes.clear();
    return withColumn(db, stmt, column, "SQL_ResultColumnBytes", true, [&](const std::string* v, bool) {
        if (!v)
            return kSqlError;
        bytes = *v;
        return kSqlSuccess;
    });
}

int SQL_ResultColumnBLOB(int db, int stmt, int column, const std::string& file)
{
    std::string bytes;
    int r = SQL_ResultColumnBytes(db, stmt, column, bytes);
    if (r != kSqlSuccess)
        return r;
    namespace fs = std::filesystem;
    fs::path target(file);
    fs::path part = target;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(part, ec);
            recordKitError("SQL_ResultColumnBLOB", db, stmt, "the file could not be written: " + file);
            return kSqlError;
        }
    }
    std::error_code ec;
    fs::rename(part, target, ec);
    if (ec) {
        fs::remove(part, ec);
        recordKitError("SQL_ResultColumnBLOB", db, stmt, "the file could not be written: " + file);
        return kSqlError;
    }
    return kSqlSuccess;
}

int SQL_ResultSet(int db, const std::string& sql, std::string& text, const SqlParams& params)
{
    text.clear();
    Connection* c = connectionOf(db);
    if (!c) {
        recordKitError("SQL_ResultSet", db, -1, "no such database number");
        return kSqlInvalidHandle;
    }
    std::lock_guard<std::recursive_mutex> g(c->lock);
    if (!c->connected) {
        recordKitError("SQL_ResultSet", db, -1, "the database is not open");
        return kSqlInvalidHandle;
    }
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, c->dbc, &h))) {
        recordError("SQL_ResultSet", SQL_HANDLE_DBC, c->dbc, db, -1);
        return kSqlError;
    }
    SQLRETURN r = execute(h, sql, params, "SQL_ResultSet", db, -1);
    if (ok(r)) {
        std::vector<SQLSMALLINT> types = describeColumns(h);
        const int columns = static_cast<int>(types.size()) - 1;
        std::string value;
        while (columns > 0) {
            SQLRETURN f = SQLFetch(h);
            if (f == SQL_NO_DATA)
                break;
            if (!ok(f)) {
                recordError("SQL_ResultSet", SQL_HANDLE_STMT, h, db, -1);
                r = f;
                break;
            }
            for (int col = 1; col <= columns; ++col) {
                bool isNull = false;
                const SQLSMALLINT t = types[static_cast<size_t>(col)];
                if (!readColumn(h, col, isBinaryType(t), value, isNull)) {
                    recordError("SQL_ResultSet", SQL_HANDLE_STMT, h, db, -1, col);
                    r = SQL_ERROR;
                    break;
                }
                if (col > 1)
                    text += ',';
                if (isNull)
                    continue;
                if (isNumericType(t)) {
                    text += value;
                } else {
                    text += '"';
                    escapeInto(text, isBinaryType(t) ? value : utf8ToCp1252(value));
                    text += '"';
                }
            }
            if (!ok(r))
                break;
            text += "\r\n";
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    if (!ok(r))
        text.clear();
    return code(r);
}

int SQL_UpdateBLOB(int db, const std::string& table, const std::string& column, const std::string& where,
                   const std::string& data, const SqlParams& whereParams)
{
    auto ident = [](const std::string& name) {
        std::string out = "`";
        for (char ch : name) {
            out += ch;
            if (ch == '`')
                out += '`';
        }
        return out + "`";
    };
    if (where.find_first_not_of(" \t\r\n") == std::string::npos) {
        recordKitError("SQL_UpdateBLOB", db, -1, "an UPDATE without WHERE is refused");
        return kSqlError;
    }
    Connection* c = connectionOf(db);
    if (!c) {
        recordKitError("SQL_UpdateBLOB", db, -1, "no such database number");
        return kSqlInvalidHandle;
    }
    std::lock_guard<std::recursive_mutex> g(c->lock);
    if (!c->connected) {
        recordKitError("SQL_UpdateBLOB", db, -1, "the database is not open");
        return kSqlInvalidHandle;
    }
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, c->dbc, &h))) {
        recordError("SQL_UpdateBLOB", SQL_HANDLE_DBC, c->dbc, db, -1);
        return kSqlError;
    }
    SqlParams params;
    params.reserve(whereParams.size() + 1);
    params.push_back(SqlParam::ofBinary(data));
    params.insert(params.end(), whereParams.begin(), whereParams.end());
    std::string sql = "UPDATE " + ident(table) + " SET " + ident(column) + " = ? WHERE " + where;
    SQLRETURN r = execute(h, sql, params, "SQL_UpdateBLOB", db, -1);
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    return code(r);
}

// ---- Errors -----------------------------------------------------------------------

int SQL_ErrorCount() { return static_cast<int>(tErrors.size()); }

std::string SQL_ErrorText() { return tErrors.empty() ? std::string() : tErrors.front().text; }

std::string SQL_ErrorFuncName() { return tErrors.empty() ? std::string() : tErrors.front().funcName; }

int SQL_ErrorColumnNumber() { return tErrors.empty() ? 0 : tErrors.front().column; }

int SQL_ErrorStatementNumber() { return tErrors.empty() ? -1 : tErrors.front().statement; }

int SQL_ErrorDatabaseNumber() { return tErrors.empty() ? 0 : tErrors.front().database; }

std::string SQL_ErrorPeekAll()
{
    std::string out;
    for (const auto& e : tErrors) {
        if (!out.empty())
            out += "\r\n";
        out += e.funcName + " (db " + std::to_string(e.database) + ", st " + std::to_string(e.statement) +
               "): " + e.text;
    }
    return out;
}

std::string SQL_ErrorQuickAll()
{
    std::string out = SQL_ErrorPeekAll();
    tErrors.clear();
    return out;
}

void SQL_ErrorClearAll() { tErrors.clear(); }

void SQL_ErrorAdd(const std::string& funcName, int db, const std::string& text)
{
    tErrors.push_back({funcName, db, -1, 0, text});
}

// ---- Driver -----------------------------------------------------------------------

int odbcDriverInstalled(const std::string& driverName)
{
    if (driverName.empty() || !ensureInit())
        return 0;
    std::string library;
    {
        SQLCHAR name[512];
        SQLCHAR attrs[4096];
        SQLSMALLINT nameLen = 0, attrsLen = 0;
        SQLUSMALLINT direction = SQL_FETCH_FIRST;
        std::lock_guard<std::mutex> g(kit().lock);
        while (ok(SQLDrivers(kit().env, direction, name, sizeof name, &nameLen, attrs, sizeof attrs, &attrsLen))) {
            direction = SQL_FETCH_NEXT;
            if (driverName != reinterpret_cast<const char*>(name))
                continue;
            // attributes: "key=value" texts, each ended by NUL, the list by a second NUL
            const char* p = reinterpret_cast<const char*>(attrs);
            while (*p) {
                std::string kv = p;
                p += kv.size() + 1;
                auto eq = kv.find('=');
                if (eq != std::string::npos && kv.substr(0, eq) == "Driver")
                    library = kv.substr(eq + 1);
            }
        }
    }
    if (library.empty())
        return 0;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (library.find('/') != std::string::npos)
        return fs::is_regular_file(library, ec) ? 1 : 0;
    // a bare library name: the driver manager looks in its driver folder and
    // the system's library path
    for (const char* dir : {"/usr/lib/x86_64-linux-gnu/odbc", "/usr/lib/aarch64-linux-gnu/odbc", "/usr/lib64/odbc",
                            "/usr/lib/odbc", "/usr/local/lib/odbc"}) {
        if (fs::is_regular_file(fs::path(dir) / library, ec))
            return 1;
    }
    if (void* h = ::dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
        ::dlclose(h);
        return 1;
    }
    return 0;
}
