#include "support/leagueserver.h"

#include "support/build_paths.h"

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace hlxtest {
namespace {

std::string diagnostics(SQLSMALLINT type, SQLHANDLE h)
{
    std::string out;
    SQLCHAR state[6];
    SQLCHAR text[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT len = 0;
    for (SQLSMALLINT i = 1; SQLGetDiagRec(type, h, i, state, &native, text, sizeof text, &len) == SQL_SUCCESS; ++i) {
        if (!out.empty())
            out += "; ";
        out += reinterpret_cast<char*>(state);
        out += " ";
        out += reinterpret_cast<char*>(text);
    }
    return out.empty() ? "unknown ODBC failure" : out;
}

bool ok(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

} // namespace

namespace {

// The name of the own league of this test program's running suite on the
// shared server: "hlx8_", the program's file name without "test_", "_" and
// the suite's name, in lower case, other characters as "_"; a name too long
// for the server keeps its start and gains a hash of the whole.
std::string ownLeagueName()
{
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    if (exe.rfind("test_", 0) == 0)
        exe = exe.substr(5);
    std::string suite = "all";
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    if (const ::testing::TestInfo* info = unit->current_test_info())
        suite = info->test_suite_name();
    else if (const ::testing::TestSuite* running = unit->current_test_suite())
        suite = running->name();
    std::string name = "hlx8_";
    for (char c : exe + "_" + suite) {
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        name += (l >= 'a' && l <= 'z') || (l >= '0' && l <= '9') ? l : '_';
    }
    if (name.size() > 41) {
        char hash[16];
        std::snprintf(hash, sizeof hash, "_%08zx", std::hash<std::string>()(name) & 0xffffffffu);
        name = name.substr(0, 32) + hash;
    }
    return name;
}

std::string shellQuoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Makes (once per program, on the server) the program's own league and
// gives the path of its env file; "" when it could not be made.
std::string makeOwnLeague(const LeagueServerEnv& shared)
{
    const std::string name = ownLeagueName();
    // The database tool writes a league's env file once the league matches
    // the schema, and the server's start makes its leagues anew with their
    // folder: an env file newer than the schema names a league that is there
    // (the tool, a shell and a client started for nothing cost a suite's
    // process about 0.35 s of processor time).
    namespace fs = std::filesystem;
    std::error_code ec1, ec2;
    const fs::path made = fs::path(shared.serverDir) / "databases" / (name + ".env");
    const auto madeAt = fs::last_write_time(made, ec1);
    const auto schemaAt = fs::last_write_time(fs::path(HLX_SOURCE_DIR) / "tools/league-server/schema.sql", ec2);
    if (!ec1 && !ec2 && madeAt > schemaAt)
        return made.string();
    const std::string cmd = std::string(HLX_SOURCE_DIR) + "/tools/league-server/database " +
                            shellQuoted(shared.serverDir) + " " + name;
    FILE* out = ::popen(cmd.c_str(), "r");
    if (!out)
        return "";
    std::string path;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, out))
        path += buf;
    const int status = ::pclose(out);
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    return status == 0 ? path : "";
}

} // namespace

std::optional<LeagueServerEnv> leagueServerEnv()
{
    // Each suite of a test program works in a league of its own on the one
    // server, so that suites run side by side (the tests of one suite take
    // turns); a process keeps the league of the first suite that asked.
    // The first call makes it and points HLX_LEAGUE_ENV at its env file, for
    // this process and the tools it starts (load and join-host work in it).
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const char* path = std::getenv("HLX_LEAGUE_ENV");
    if (!path || !*path)
        return std::nullopt;
    std::optional<LeagueServerEnv> env = leagueServerEnvFromFile(path);
    if (!env || env->serverDir.empty() || std::string(path).find("/databases/") != std::string::npos)
        return env;
    const std::string own = makeOwnLeague(*env);
    if (own.empty()) {
        // a server was started for the tests: its tests fail, not skip
        std::fprintf(stderr, "the league server of %s could not make this program's own league\n", path);
        std::abort();
    }
    std::optional<LeagueServerEnv> ownEnv = leagueServerEnvFromFile(own);
    if (!ownEnv)
        return std::nullopt;
    ::setenv("HLX_LEAGUE_ENV", own.c_str(), 1);
    return ownEnv;
}

std::optional<LeagueServerEnv> leagueServerEnvFromFile(const std::string& path)
{
    LeagueServerEnv env;
    env.envFile = path;
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::string line;
    while (std::getline(in, line)) {
        auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string k = line.substr(0, eq), v = line.substr(eq + 1);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        if (k == "HLX_DB_HOST") env.host = v;
        else if (k == "HLX_DB_PORT") env.port = std::atoi(v.c_str());
        else if (k == "HLX_DB_SOCKET") env.socket = v;
        else if (k == "HLX_DB_CA") env.caFile = v;
        else if (k == "HLX_DB_NAME") env.database = v;
        else if (k == "HLX_DB_DATA_NAME") env.dataDatabase = v;
        else if (k == "HLX_DB_DRIVER") env.driver = v;
        else if (k == "HLX_DB_ADMIN_USER") env.adminUser = v;
        else if (k == "HLX_DB_ADMIN_PASSWORD") env.adminPassword = v;
        else if (k == "HLX_LEAGUE_SERVER_DIR") env.serverDir = v;
    }
    if (env.dataDatabase.empty())
        env.dataDatabase = env.database;
    return env;
}

std::string connectionText(const LeagueServerEnv& env, const std::string& user, const std::string& password,
                           const std::string& caFile)
{
    return "DRIVER={" + env.driver + "};SERVER=" + env.host + ";PORT=" + std::to_string(env.port) +
           ";DATABASE=" + env.database + ";UID=" + user + ";PWD={" + password + "};SSLCA=" + caFile +
           ";SSLVERIFY=1;FORCETLS=1;CHARSET=utf8mb4";
}

FixtureConnection::FixtureConnection(const LeagueServerEnv& env)
    : FixtureConnection([&] {
          LeagueServerEnv tables = env;
          tables.database = env.dataDatabase;
          return connectionText(tables, env.adminUser, env.adminPassword, env.caFile);
      }())
{
}

FixtureConnection::FixtureConnection(const std::string& text)
{
    SQLHENV henv = SQL_NULL_HENV;
    SQLHDBC hdbc = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv);
    SQLSetEnvAttr(henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, henv, &hdbc);
    env_ = henv;
    dbc_ = hdbc;
    SQLCHAR out[1024];
    SQLSMALLINT outLen = 0;
    SQLRETURN r = SQLDriverConnect(hdbc, nullptr, (SQLCHAR*)text.c_str(), SQL_NTS, out, sizeof out, &outLen,
                                   SQL_DRIVER_NOPROMPT);
    if (!ok(r)) {
        std::string why = diagnostics(SQL_HANDLE_DBC, hdbc);
        SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
        SQLFreeHandle(SQL_HANDLE_ENV, henv);
        dbc_ = env_ = nullptr;
        throw std::runtime_error(why);
    }
}

FixtureConnection::~FixtureConnection()
{
    if (dbc_) {
        SQLDisconnect(static_cast<SQLHDBC>(dbc_));
        SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
    }
    if (env_)
        SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(env_));
}

void FixtureConnection::exec(const std::string& sql)
{
    query(sql);
}

std::vector<std::vector<std::string>> FixtureConnection::query(const std::string& sql)
{
    SQLHSTMT st = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(dbc_), &st);
    SQLRETURN r = SQLExecDirect(st, (SQLCHAR*)sql.c_str(), static_cast<SQLINTEGER>(sql.size()));
    if (!ok(r) && r != SQL_NO_DATA) {
        SQLCHAR state[6];
        SQLINTEGER native = 0;
        SQLSMALLINT len = 0;
        lastErrorNumber_ = SQLGetDiagRec(SQL_HANDLE_STMT, st, 1, state, &native, nullptr, 0, &len) != SQL_ERROR
                               ? static_cast<int>(native)
                               : -1;
        std::string why = diagnostics(SQL_HANDLE_STMT, st);
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        throw std::runtime_error(why + " [" + sql + "]");
    }
    std::vector<std::vector<std::string>> rows;
    SQLSMALLINT cols = 0;
    SQLNumResultCols(st, &cols);
    while (cols > 0 && ok(SQLFetch(st))) {
        std::vector<std::string> row;
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(cols); ++c) {
            std::string value;
            char buf[4096];
            SQLLEN ind = 0;
            while (true) {
                SQLRETURN g = SQLGetData(st, c, SQL_C_CHAR, buf, sizeof buf, &ind);
                if (!ok(g) || ind == SQL_NULL_DATA)
                    break;
                size_t got = (ind == SQL_NO_TOTAL || ind >= static_cast<SQLLEN>(sizeof buf)) ? sizeof buf - 1
                                                                                            : static_cast<size_t>(ind);
                value.append(buf, got);
                if (g == SQL_SUCCESS)
                    break;
            }
            row.push_back(value);
        }
        rows.push_back(std::move(row));
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
    return rows;
}

std::string FixtureConnection::scalar(const std::string& sql)
{
    auto rows = query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

std::string tryConnect(const std::string& text)
{
    try {
        FixtureConnection c(text);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

void createOwnerAccount(const LeagueServerEnv& env, const std::string& user, const std::string& password,
                        long userId)
{
    FixtureConnection admin(env);
    admin.exec("DROP USER IF EXISTS '" + user + "'@'%'");
    admin.exec("CREATE USER '" + user + "'@'%' IDENTIFIED BY '" + password + "'");
    // a number no other account of this run has: the process id and a count
    static std::atomic<long> n{0};
    if (userId <= 0)
        userId = 900000000L + (static_cast<long>(::getpid()) % 100000) * 100 + (++n % 100);
    setOwnerId(env, user, userId);
}

void setOwnerId(const LeagueServerEnv& env, const std::string& user, long userId)
{
    FixtureConnection admin(env);
    admin.exec("CALL `" + env.dataDatabase + "`.`grant_owner`('" + user + "', " + std::to_string(userId) + ")");
}

long ownerIdOf(const LeagueServerEnv& env, const std::string& user)
{
    FixtureConnection admin(env);
    return std::atol(
        admin.scalar("SELECT `userid` FROM `" + env.dataDatabase + "`.`account` WHERE `name` = '" + user + "'").c_str());
}

std::string uniqueName(const std::string& prefix)
{
    static std::atomic<int> n{0};
    return prefix + std::to_string(::getpid()) + "_" + std::to_string(++n);
}

} // namespace hlxtest
