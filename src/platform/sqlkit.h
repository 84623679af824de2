#pragma once
// The program's SQL kit over ODBC (unixODBC and the MariaDB driver).
//
// Connections are known by a database number (1 to the count given at
// initialisation), statements by a statement number within their connection.
// Every call is safe from any thread: a connection serialises the calls made
// on it, and each thread keeps its own list of pending errors, which the error
// queries read (SQL_ErrorQuickAll also takes them off the list).
//
// Texts: the program's texts are Windows-1252 bytes; SQL texts and text
// parameters are turned into UTF-8 on their way to the server and text
// results back into Windows-1252. Binary columns and parameters pass as bytes.
//
// Return codes follow ODBC: 0 success, 1 success with information, 100 no
// (more) data, -1 failure, -2 no such database or statement.
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSqlSuccess = 0;
constexpr int kSqlSuccessWithInfo = 1;
constexpr int kSqlNoData = 100;
constexpr int kSqlError = -1;
constexpr int kSqlInvalidHandle = -2;

// Connection attributes of SQL_SetDatabaseAttrib.
constexpr int kSqlAttrLoginTimeout = 103;      // seconds to wait for the connect
constexpr int kSqlAttrConnectionTimeout = 113; // seconds any request may take

// One bound parameter ("?" in the SQL text, in order).
struct SqlParam {
    enum class Kind { Text, Integer, Real, Null, Binary };
    Kind kind = Kind::Null;
    std::string text;   // Text (Windows-1252) or Binary bytes
    long long integer = 0;
    double real = 0;

    static SqlParam ofText(std::string t) { SqlParam p; p.kind = Kind::Text; p.text = std::move(t); return p; }
    static SqlParam ofInteger(long long v) { SqlParam p; p.kind = Kind::Integer; p.integer = v; return p; }
    static SqlParam ofReal(double v) { SqlParam p; p.kind = Kind::Real; p.real = v; return p; }
    static SqlParam ofNull() { return SqlParam{}; }
    static SqlParam ofBinary(std::string bytes) { SqlParam p; p.kind = Kind::Binary; p.text = std::move(bytes); return p; }
};
using SqlParams = std::vector<SqlParam>;

// ---- Kit life ---------------------------------------------------------------

// Prepares the kit for `databases` connections (numbers 1..databases) with
// statement numbers 0..statements each. Returns 0, or -1 when ODBC is missing.
int SQL_Init(int databases = 20, int statements = 3);
// Prepares the kit as SQL_Init does, but leaves ODBC alone: the driver
// manager is started (its environment made) at the kit's first use, by the
// thread that first opens a connection or asks for the driver.
void SQL_InitAtFirstUse(int databases = 20, int statements = 3);
// Closes every connection and releases ODBC.
void SQL_Shutdown();
// Thread slots: op 1 binds `slot` to the calling thread, op 0 releases it,
// op 2 sets the number of slots. Connections serialise their own calls, so a
// slot only records which one a thread holds. Returns 0, -1 for a bad slot.
int SQL_Thread(int op, int slot);
// The slot bound to the calling thread, 0 when none.
int SQL_ThreadSlot();

// ---- Connections ------------------------------------------------------------

// First open step: a connection handle for the number (closing an open one).
int SQL_OpenDatabase1(int db);
int SQL_SetDatabaseAttrib(int db, int attrib, long value);
// Second open step: connects with the connection text (never prompting).
int SQL_OpenDatabase2(int db, const std::string& connectionText);
bool SQL_DatabaseIsOpen(int db);
int SQL_CloseDatabase(int db);
// The driver's connection handle (an SQLHDBC), for tests and diagnostics.
void* SQL_DatabaseHandle(int db);

// ---- Statements -------------------------------------------------------------

// Runs the SQL at once on the statement, closing a cursor it still held. A
// SELECT leaves its rows to SQL_FetchResult. No parameters means plain text.
int SQL_Statement(int db, int stmt, const std::string& sql, const SqlParams& params = {});
// True while the statement holds rows not fetched to the end.
bool SQL_StatementIsOpen(int db, int stmt);
int SQL_CloseStatement(int db, int stmt);
// Rows the last INSERT, UPDATE or DELETE of the statement touched, -1 unknown.
long long SQL_RowCount(int db, int stmt);

// Moves to the next row: 0 a row, 100 no more rows.
int SQL_FetchResult(int db, int stmt);
int SQL_ResultColumnCount(int db, int stmt);
// Column values of the current row (columns from 1). A column may be read once
// per row. NULL reads as "" / 0 and SQL_ResultColumnIsNull tells it.
std::string SQL_ResultColumnText(int db, int stmt, int column);
long long SQL_ResultColumnInt(int db, int stmt, int column);
double SQL_ResultColumnReal(int db, int stmt, int column);
bool SQL_ResultColumnIsNull(int db, int stmt, int column);
// The column's bytes into memory; 0 on success (also for NULL: no bytes).
int SQL_ResultColumnBytes(int db, int stmt, int column, std::string& bytes);
// The column's bytes into a file: written beside it and renamed over it only
// when complete, so a failure leaves no partial file. 0 on success.
int SQL_ResultColumnBLOB(int db, int stmt, int column, const std::string& file);

// Runs a query on a statement of its own and returns every row as text: rows
// end in CR LF, values are separated by ",", texts and dates stand in double
// quotes with inner double quotes doubled, numbers bare, NULL empty. Inside a
// value CR, LF and NUL are written "[h0D]", "[h0A]" and "[h00]".
int SQL_ResultSet(int db, const std::string& sql, std::string& text, const SqlParams& params = {});

// Stores `data` into `column` of the rows of `table` that `where` selects
// (`where` may hold "?" bound to `whereParams`). Names are put between
// backticks. An empty WHERE is refused (-1).
int SQL_UpdateBLOB(int db, const std::string& table, const std::string& column, const std::string& where,
                   const std::string& data, const SqlParams& whereParams = {});

// ---- Errors of the calling thread --------------------------------------------

// Each error text holds the SQLSTATE, the native error number after a blank
// and the driver's message: "08S01 2013 [ma-3.1.15]Lost connection ...".
int SQL_ErrorCount();
std::string SQL_ErrorText();         // the first pending error's text
std::string SQL_ErrorFuncName();     // the kit routine that raised it
int SQL_ErrorColumnNumber();         // its column, 0 when none
int SQL_ErrorStatementNumber();      // its statement, -1 when none
int SQL_ErrorDatabaseNumber();       // its database, 0 when none
// Every pending error of the thread, one a line (CR LF between), taken off
// the list.
std::string SQL_ErrorQuickAll();
// The same text without taking the errors off the list.
std::string SQL_ErrorPeekAll();
void SQL_ErrorClearAll();
// Adds an error of the calling thread that arose above the driver (the pool's
// own refusals), with the text given ("SQLSTATE native message").
void SQL_ErrorAdd(const std::string& funcName, int db, const std::string& text);

// ---- Driver -----------------------------------------------------------------

// 1 when the driver manager knows the driver of that name and its library file
// is there, else 0.
int odbcDriverInstalled(const std::string& driverName);
