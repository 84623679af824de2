// league-load: many owners on one local league server at once.
//
// Makes N owner accounts and their franchises in leagues of a given size on
// the league server that tools/league-server/start began (in a league
// database of its own there), fills history to a given age, then runs N
// simulated owners for a bounded time, each on its own connection with the
// client's time-outs, sending the client's own statements
// (server/ownerstatements.h) through the owner views. It prints per statement
// class the count, p50, p95, p99 and max latency and the errors, the
// server's CPU and memory, and checks afterwards that nothing was lost and
// that each owner saw only what is its own.
//
//   league-load [--owners N] [--seconds S] [--teams T] [--seasons K] [--season-days D]
//               [--packet-kb KB] [--upload-kb KB] [--rate-scale X] [--database NAME]
//               [--env FILE] [--tools DIR] [--seed S] [--reuse]
//
// --reuse runs on the league an earlier run made with the same options, as it
// stands (its accounts, franchises, packets and history; what that run wrote
// stays too): runs one after another while the server's settings change, each
// without the minutes of making 3,000 accounts and their history again. The
// options compared are those that make the league (--owners, --teams,
// --seasons, --season-days, --packet-kb, --seed); what only the run does
// (--seconds, --rate-scale, --upload-kb) may differ. Without a league made with
// those options it makes one, as a run without --reuse does.
//
// The server's env file is --env or HLX_LEAGUE_ENV. Exit status 0 when no
// statement failed and every check held, 1 otherwise, 2 when the run could
// not be set up, 77 when no league server is named (the suite then skips it).
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "engines/rules/tradestr.h"
#include "platform/nearprogram.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/blob.h"
#include "server/chat.h"
#include "server/ownerstatements.h"
#include "server/packetdownload.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---- Options ---------------------------------------------------------------------

struct Options {
    int owners = 100;
    int seconds = 60;
    int teams = 24;          // franchises of a league
    int seasons = 3;         // history to fill
    int seasonDays = 120;    // days of a season
    int packetKb = 1024;     // a league's result packet
    int uploadKb = 40;       // a team file
    double rateScale = 1.0;  // every owner rate multiplied (short runs)
    std::string database = "league_load";
    std::string envFile;
    std::string tools; // the league server's tools folder (found near the program when not named)
    unsigned seed = 7;
    bool reuse = false;
};

// The options that make the league (what --reuse compares).
std::string leagueOptions(const Options& o)
{
    return "owners " + std::to_string(o.owners) + " teams " + std::to_string(o.teams) + " seasons " +
           std::to_string(o.seasons) + " days " + std::to_string(o.seasonDays) + " packet " +
           std::to_string(o.packetKb) + " seed " + std::to_string(o.seed);
}

bool parseOptions(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--reuse") {
            o.reuse = true;
            continue;
        }
        if (i + 1 >= argc)
            return false;
        const std::string v = argv[++i];
        if (a == "--owners") o.owners = std::atoi(v.c_str());
        else if (a == "--seconds") o.seconds = std::atoi(v.c_str());
        else if (a == "--teams") o.teams = std::atoi(v.c_str());
        else if (a == "--seasons") o.seasons = std::atoi(v.c_str());
        else if (a == "--season-days") o.seasonDays = std::atoi(v.c_str());
        else if (a == "--packet-kb") o.packetKb = std::atoi(v.c_str());
        else if (a == "--upload-kb") o.uploadKb = std::atoi(v.c_str());
        else if (a == "--rate-scale") o.rateScale = std::atof(v.c_str());
        else if (a == "--database") o.database = v;
        else if (a == "--env") o.envFile = v;
        else if (a == "--tools") o.tools = v;
        else if (a == "--seed") o.seed = static_cast<unsigned>(std::atoi(v.c_str()));
        else return false;
    }
    // bounded: the run reaches one local server for a bounded time
    return o.owners >= 2 && o.owners <= 5000 && o.seconds >= 1 && o.seconds <= 3600 && o.teams >= 2 &&
           o.teams <= 64 && o.seasons >= 0 && o.seasons <= 10 && o.seasonDays >= 1 && o.seasonDays <= 366 &&
           o.packetKb >= 1 && o.packetKb <= 32768 && o.uploadKb >= 1 && o.uploadKb <= 4096 && o.rateScale > 0 &&
           o.rateScale <= 1000;
}

// ---- The server's env -------------------------------------------------------------

std::map<std::string, std::string> readEnv(const std::string& path)
{
    std::map<std::string, std::string> env;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string value = line.substr(eq + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        env[line.substr(0, eq)] = value;
    }
    return env;
}

// Runs a command and gives its first output line ("" on failure).
std::string commandLine(const std::string& cmd)
{
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    if (std::fgets(buf, sizeof buf, p))
        out = buf;
    ::pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// ---- Connections ------------------------------------------------------------------

std::mutex gLinkLock; // gServerLink is the client's one set of sign-in settings

// Opens database number `db` as `user` the way the client opens a read
// connection (its connection text, time-outs and session settings); the
// administrator's connections that fill the history wait longer for an answer.
bool openAs(int db, const std::map<std::string, std::string>& env, const std::string& user,
            const std::string& password, const std::string& database, int readTimeoutSeconds = 30)
{
    std::lock_guard<std::mutex> g(gLinkLock);
    ServerLinkSettings s;
    s.driver = env.at("HLX_DB_DRIVER");
    s.host = env.at("HLX_DB_HOST");
    s.port = std::atoi(env.at("HLX_DB_PORT").c_str());
    s.database = database;
    s.user = user;
    s.password = password;
    s.caFile = env.at("HLX_DB_CA");
    s.readTimeoutSeconds = readTimeoutSeconds;
    gServerLink = s;
    int number = db;
    const bool ok = dbOpen(number, kConnRead) == 1;
    // no later re-open signs in as this account
    gServerLink.user.clear();
    gServerLink.password.clear();
    return ok;
}

bool exec(int db, const std::string& sql, const SqlParams& params = {})
{
    const bool ok = sqlOk(SQL_Statement(db, 1, sql, params)) != 0;
    SQL_CloseStatement(db, 1);
    return ok;
}

// The rows of a query, each column as text.
bool rowsOf(int db, const std::string& sql, const SqlParams& params, std::vector<std::vector<std::string>>& rows)
{
    rows.clear();
    if (!sqlOk(SQL_Statement(db, 1, sql, params))) {
        SQL_CloseStatement(db, 1);
        return false;
    }
    const int columns = SQL_ResultColumnCount(db, 1);
    for (int n = 0; n < 1000000; ++n) {
        const int f = SQL_FetchResult(db, 1);
        if (f == kSqlNoData)
            break;
        if (!sqlOk(f)) {
            SQL_CloseStatement(db, 1);
            return false;
        }
        std::vector<std::string> row;
        for (int c = 1; c <= columns; ++c) {
            std::string bytes;
            SQL_ResultColumnBytes(db, 1, c, bytes);
            row.push_back(bytes);
        }
        rows.push_back(std::move(row));
    }
    SQL_CloseStatement(db, 1);
    return true;
}

std::string firstValue(int db, const std::string& sql, const SqlParams& params = {})
{
    std::vector<std::vector<std::string>> rows;
    if (!rowsOf(db, sql, params, rows) || rows.empty() || rows[0].empty())
        return "";
    return rows[0][0];
}

// ---- Latencies -----------------------------------------------------------------

struct ClassStats {
    std::vector<double> ms;
    long errors = 0;
    std::string firstError;
};

std::mutex gStatsLock;
std::map<std::string, ClassStats> gStats;
std::atomic<long long> gStatements{0};
// How late the owners' threads woke after the time each asked to sleep to:
// what the driver's own scheduling (and the machine's other work) adds to
// every latency above, before a statement is even sent.
std::mutex gLateLock;
std::vector<double> gLateMs;
// The calling owner's link gave up waiting or was lost: as the client does,
// it is closed and opened afresh before the owner's next statement.
thread_local bool tLinkBroken = false;

void record(const std::string& cls, double ms, bool ok)
{
    gStatements.fetch_add(1);
    std::string err;
    if (!ok) {
        err = SQL_ErrorPeekAll();
        if (isLostLinkText(err) || err.find("timed out") != std::string::npos ||
            err.find("Timeout") != std::string::npos || err.find("HYT0") != std::string::npos)
            tLinkBroken = true;
    }
    SQL_ErrorClearAll();
    std::lock_guard<std::mutex> g(gStatsLock);
    ClassStats& s = gStats[cls];
    s.ms.push_back(ms);
    if (!ok) {
        ++s.errors;
        if (s.firstError.empty())
            s.firstError = err.empty() ? "(no error text)" : err;
    }
}

// Times one step of class `cls`; the step says whether it succeeded. On a
// link that timed out nothing more is sent (the driver underneath fails on
// it) until the owner has opened it again.
template <class F>
bool timed(const std::string& cls, F&& step)
{
    if (tLinkBroken)
        return false;
    const auto t0 = Clock::now();
    const bool ok = step();
    record(cls, std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), ok);
    return ok;
}

double percentile(std::vector<double>& v, double p)
{
    if (v.empty())
        return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - (p > 0 ? 1 : 0));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

// ---- The league ------------------------------------------------------------------

struct Owner {
    int index = 0;
    long userId = 0;
    std::string name;
    std::string password;
    std::string alias; // the league of its franchise
    int team = 0;
    int db = 0;        // its own connection
};

struct Posted {
    long long id = 0;
    int from = 0;
    int to = -1; // -1 the Lobby
};
struct Offered {
    int from = 0;
    int to = 0;
    std::string tradeStr;
};
struct Uploaded {
    int owner = 0;
    std::string bytes;
};

struct Shared {
    Options opt;
    std::map<std::string, std::string> env; // the driver's league on the server
    std::string viewDb;
    std::vector<Owner> owners;
    std::map<std::string, std::string> packetName; // alias -> the 'Z' row's file name
    std::string packetBytes;
    fs::path temp;
    Clock::time_point start;
    Clock::time_point end;
    std::mutex lock; // guards the lists below
    std::vector<Posted> posted;
    std::vector<Offered> offered;
    std::map<int, Uploaded> uploads; // owner -> the last bytes uploaded
    std::atomic<int> downloads{0};
    std::atomic<int> downloadsWrong{0};
};

std::string leagueAlias(int league) { return "Load" + std::to_string(league + 1); }

std::string randomBytes(std::mt19937& rng, size_t n)
{
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xFF);
    return s;
}

std::string hexText(std::mt19937& rng, int digits)
{
    static const char* x = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < digits; ++i)
        s += x[rng() % 16];
    return s;
}

std::string stampNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%m-%d-%Y %H:%M:%S", &tm);
    return buf;
}

// ---- One simulated owner -------------------------------------------------------------

// Seconds between an owner's actions, from the client's timers and settings
// (the chat polls every 45 s; the main window's 3-10 s timer scans trades every
// 300 ticks, 15 min at the fast tick) and, for what the owner does by hand,
// the rates of a busy league.
constexpr double kChatPollEvery = 45;
constexpr double kTradeScanEvery = 900;
constexpr double kLobbyPostEvery = 300;
constexpr double kPrivatePostEvery = 600;
constexpr double kOfferEvery = 1800;
constexpr double kUploadEvery = 600;
constexpr int kJoinEveryNth = 10; // one owner in ten files a join request in a session

class SimOwner {
public:
    SimOwner(Shared& s, int index) : s_(s), me_(s.owners[static_cast<size_t>(index)]), rng_(s.opt.seed * 7919u + index) {}

    void run()
    {
        const double scale = s_.opt.rateScale;
        const double run = s_.opt.seconds;
        // each action's first time falls at random within its period, so
        // that the owners do not act in step
        double nextPoll = uniform(0, kChatPollEvery / scale);
        double nextScan = uniform(0, kTradeScanEvery / scale);
        double nextLobby = uniform(0, kLobbyPostEvery / scale);
        double nextPrivate = uniform(0, kPrivatePostEvery / scale);
        double nextOffer = uniform(0, kOfferEvery / scale);
        double nextUpload = uniform(0, kUploadEvery / scale);
        // the owners start their programs over the first tenth of the run
        double login = uniform(0, run / 10);
        // the sim event: every owner takes the new results within a minute
        const double simAt = run / 10;
        double download = simAt + uniform(0, std::min(60.0, run * 0.8));
        bool loggedIn = false, downloaded = false;
        for (int steps = 0; steps < 100000; ++steps) {
            if (elapsed() >= run)
                break;
            reopenBrokenLink();
            const double now = elapsed();
            if (now >= run)
                break;
            if (!loggedIn && now >= login) {
                loggedIn = true;
                loginRecord();
                if (me_.index % kJoinEveryNth == 0)
                    joinRequest();
            }
            if (!downloaded && now >= download) {
                downloaded = true;
                resultDownload();
            }
            if (now >= nextPoll) {
                chatPoll();
                nextPoll += kChatPollEvery / scale;
            }
            if (now >= nextScan) {
                tradeScan();
                nextScan += kTradeScanEvery / scale;
            }
            if (now >= nextLobby) {
                post(-1);
                nextLobby += exponential(kLobbyPostEvery / scale);
            }
            if (now >= nextPrivate) {
                post(otherOwner(false));
                nextPrivate += exponential(kPrivatePostEvery / scale);
            }
            if (now >= nextOffer) {
                offer();
                nextOffer += exponential(kOfferEvery / scale);
            }
            if (now >= nextUpload) {
                upload();
                nextUpload += exponential(kUploadEvery / scale);
            }
            double next = std::min({nextPoll, nextScan, nextLobby, nextPrivate, nextOffer, nextUpload, run});
            if (!loggedIn)
                next = std::min(next, login);
            if (!downloaded)
                next = std::min(next, download);
            const double wait = next - elapsed();
            if (wait > 0) {
                const auto asked = std::chrono::duration<double>(std::min(wait, 1.0));
                const auto t0 = Clock::now();
                std::this_thread::sleep_for(asked);
                const double lateMs = std::chrono::duration<double, std::milli>(Clock::now() - t0 - asked).count();
                std::lock_guard<std::mutex> g(gLateLock);
                gLateMs.push_back(std::max(0.0, lateMs));
            }
        }
    }

    void reopenBrokenLink()
    {
        if (!tLinkBroken)
            return;
        tLinkBroken = false;
        SQL_CloseDatabase(me_.db);
        timed("link: open again", [&] { return openAs(me_.db, s_.env, me_.name, me_.password, s_.viewDb); });
    }

private:
    double elapsed() const { return std::chrono::duration<double>(Clock::now() - s_.start).count(); }
    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    double exponential(double mean) { return std::exponential_distribution<double>(1.0 / mean)(rng_); }

    // Another owner: of the same league when `sameLeague`, any otherwise; -1 when none.
    int otherOwner(bool sameLeague)
    {
        const int n = static_cast<int>(s_.owners.size());
        if (!sameLeague) {
            int k = static_cast<int>(rng_() % static_cast<unsigned>(n - 1));
            return k >= me_.index ? k + 1 : k;
        }
        const int first = me_.index - (me_.index % s_.opt.teams);
        const int last = std::min(n, first + s_.opt.teams) - 1;
        if (last <= first)
            return -1;
        int k = first + static_cast<int>(rng_() % static_cast<unsigned>(last - first));
        return k >= me_.index ? k + 1 : k;
    }

    void chatPoll()
    {
        const int db = me_.db;
        if (lastChatId_ == 0) {
            std::string highest;
            timed("chat: highest id", [&] {
                const bool ok = rowsOf(db, kSqlChatHighestId, {}, rows_);
                if (ok && !rows_.empty() && !rows_[0].empty())
                    highest = rows_[0][0];
                return ok;
            });
            lastChatId_ = std::max(0LL, std::atoll(highest.c_str()) - 5);
        }
        std::vector<ChatRow> rows;
        timed("chat: poll rows", [&] { return chatVisibleRows(db, lastChatId_, me_.name, false, 200, rows); });
        for (const ChatRow& r : rows)
            lastChatId_ = std::max(lastChatId_, r.id);
        timed("chat: presence", [&] { return exec(db, kSqlChatPresenceTouch, {SqlParam::ofText(me_.name)}); });
        timed("chat: online count", [&] { return !firstValue(db, kSqlChatOnlineCount).empty(); });
    }

    void post(int to)
    {
        if (to >= static_cast<int>(s_.owners.size()))
            return;
        ChatOutgoing row;
        row.fromUserid = std::to_string(me_.userId);
        row.fromUsername = me_.name;
        row.toOwner = to < 0 ? std::string() : s_.owners[static_cast<size_t>(to)].name;
        row.stamp = stampNow();
        row.message = chatMessageForStore("load " + me_.name + " " + hexText(rng_, 24));
        long long id = 0;
        timed(to < 0 ? "chat: lobby post" : "chat: private post", [&] {
            id = chatInsertMessage(me_.db, row);
            return id > 0;
        });
        if (id > 0) {
            std::lock_guard<std::mutex> g(s_.lock);
            s_.posted.push_back({id, me_.index, to});
        }
    }

    void tradeScan()
    {
        const int db = me_.db;
        timed("trade: commish stamp", [&] { return rowsOf(db, kSqlCommishStamp, {SqlParam::ofText(me_.alias)}, rows_); });
        if (!timed("trade: scan rows", [&] { return rowsOf(db, kSqlTradeScanRows, {SqlParam::ofText(me_.alias)}, rows_); }))
            return;
        // the offers the scanner reports are marked seen, as the client does
        for (const auto& r : rows_) {
            const int toTeam = std::atoi(r[0].c_str()), fromTeam = std::atoi(r[1].c_str()),
                      updated = std::atoi(r[3].c_str());
            const bool ack = (updated == 2 && toTeam == me_.team) || (updated == 1 && fromTeam == me_.team);
            if (ack)
                timed("trade: mark seen", [&] {
                    return exec(db, kSqlTradeMarkSeen, {SqlParam::ofInteger(std::atoll(r[2].c_str()))});
                });
        }
    }

    void offer()
    {
        const int to = otherOwner(true);
        if (to < 0)
            return;
        const Owner& them = s_.owners[static_cast<size_t>(to)];
        // a record as the client's send writes a new offer (the server takes no other): the negotiator's team
        // list, the two sides, the send's mark; the label holds a draw of its own
        TradeRecord record;
        record.label = "LD_" + hexText(rng_, 20) + "^" + std::to_string(me_.team) + "_" + std::to_string(them.team) + ".txt";
        record.teamList = tradeTeamListNew(std::max(me_.team, them.team), me_.team, them.team, "2026.45");
        const std::string teams = std::to_string(me_.team) + "^" + std::to_string(them.team);
        record.from = {teams, std::to_string(me_.team), "00001", "", "5", ""};
        record.to = {teams, std::to_string(them.team), "", "00002", "", ""};
        const std::string tradeStr = tradeMarkSent(tradeRecordText(record));
        const SqlParams p{SqlParam::ofText(me_.alias), SqlParam::ofInteger(them.team), SqlParam::ofInteger(me_.team),
                          SqlParam::ofText("2026.45"), SqlParam::ofText(tradeStr), SqlParam::ofInteger(0),
                          SqlParam::ofText("a note from " + me_.name), SqlParam::ofInteger(10), SqlParam::ofInteger(12)};
        if (timed("trade: offer", [&] { return exec(me_.db, kSqlTradeInsert, p); })) {
            std::lock_guard<std::mutex> g(s_.lock);
            s_.offered.push_back({me_.index, to, tradeStr});
        }
    }

    // The upload of a queued team file (code C) as the send routine makes it:
    // the commissioner's stamp, the row found, then made or replaced with the
    // file in one statement, its size read back, and the batch's record.
    void upload()
    {
        const int db = me_.db;
        const std::string bytes = randomBytes(rng_, static_cast<size_t>(s_.opt.uploadKb) * 1024);
        const fs::path file = s_.temp / ("team8_" + std::to_string(me_.index) + ".C");
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        const SqlParams find{SqlParam::ofText(me_.alias), SqlParam::ofText(me_.name), SqlParam::ofText("C"),
                             SqlParam::ofInteger(me_.team)};
        bool ok = timed("upload: commish stamp", [&] { return rowsOf(db, kSqlCommishStamp, {SqlParam::ofText(me_.alias)}, rows_); });
        long long id = 0;
        ok = ok && timed("upload: find row", [&] { return rowsOf(db, kSqlUploadFindRow, find, rows_); });
        if (ok && !rows_.empty())
            id = std::atoll(rows_[0][0].c_str());
        // each write carries the file's bytes in one statement, as the send routine's
        if (ok && id == 0) {
            ok = timed("upload: insert row", [&] {
                return blobWrite(db, kSqlUploadInsertRow, file.string(), 0, 0,
                                 {SqlParam::ofText(me_.name), SqlParam::ofInteger(me_.team), SqlParam::ofText(me_.alias),
                                  SqlParam::ofText("C"), SqlParam::ofText("team8.C"),
                                  SqlParam::ofText("2026-12-13 12:00:00")});
            });
            ok = ok && timed("upload: find row", [&] { return rowsOf(db, kSqlUploadFindRow, find, rows_); });
            if (ok && !rows_.empty())
                id = std::atoll(rows_[0][0].c_str());
        } else if (ok) {
            ok = timed("upload: store row", [&] {
                return blobWrite(db, kSqlUploadStoreRow, file.string(), 1, 0,
                                 {SqlParam::ofText("team8.C"), SqlParam::ofInteger(id)});
            });
        }
        ok = ok && id > 0;
        std::string size;
        ok = ok && timed("upload: size check", [&] {
            size = firstValue(db, kSqlUploadStoredSize, {SqlParam::ofInteger(id)});
            return size == std::to_string(bytes.size());
        });
        if (!purged_) {
            purged_ = true; // once a run, as the client does
            timed("upload: purge records", [&] { return exec(db, kSqlSendAuditPurge, {SqlParam::ofText(me_.name)}); });
        }
        timed("upload: record", [&] {
            return exec(db, kSqlSendAuditInsert,
                        {SqlParam::ofText(me_.name), SqlParam::ofText(me_.alias), SqlParam::ofInteger(me_.team),
                         SqlParam::ofText("2026.45"), SqlParam::ofText("C"), SqlParam::ofText("team8.C"),
                         SqlParam::ofText(ok ? "SUCCESS" : "FAIL"), SqlParam::ofText("verified"), SqlParam::ofText("")});
        });
        std::error_code ec;
        fs::remove(file, ec);
        if (ok) {
            std::lock_guard<std::mutex> g(s_.lock);
            s_.uploads[me_.index] = {me_.index, bytes};
        }
    }

    void loginRecord()
    {
        const int db = me_.db;
        // the rows as the client's login record writes them: the name part
        // "<owner> (Build N) " heads both
        const std::string namePart = me_.name + " (Build 1) ";
        timed("login: monitor row", [&] {
            return exec(db, kSqlLoginMonitorInsert,
                        {SqlParam::ofInteger(me_.userId), SqlParam::ofText(namePart), SqlParam::ofText(stampNow()),
                         SqlParam::ofText("Load City: Region: 127.0.0.1")});
        });
        timed("login: log line", [&] {
            return exec(db, kSqlLoginLogInsert, {SqlParam::ofText(namePart + " logged in on 01-01 at 12:00 via Load City, Region.")});
        });
        timed("join: latest request", [&] { return rowsOf(db, kSqlJoinLatest, {SqlParam::ofInteger(me_.userId)}, rows_); });
    }

    void joinRequest()
    {
        const int db = me_.db;
        // an owner holds one franchise a league: the request goes to the next
        // league (none with one league alone)
        const size_t n = s_.owners.size(), teams = static_cast<size_t>(s_.opt.teams);
        if (n <= teams)
            return;
        const std::string& league = s_.owners[(static_cast<size_t>(me_.index) + teams) % n].alias;
        if (league == me_.alias)
            return;
        std::string token;
        for (int i = 0; i < 20; ++i)
            token += static_cast<char>('0' + rng_() % 10);
        timed("join: request", [&] {
            return exec(db, kSqlJoinInsert,
                        {SqlParam::ofInteger(me_.userId), SqlParam::ofText(me_.name), SqlParam::ofText(token),
                         SqlParam::ofText(me_.name + "@example.test"), SqlParam::ofText(league),
                         SqlParam::ofText("Load Team"), SqlParam::ofText("")});
        });
        timed("join: status", [&] { return rowsOf(db, kSqlJoinStatus, {SqlParam::ofText(token)}, rows_) && rows_.size() == 1; });
        timed("join: withdraw", [&] { return exec(db, kSqlJoinDeleteByToken, {SqlParam::ofText(token)}); });
    }

    // The new results: what the server offers, the packet's bytes into the
    // owner's folder, and the stamp of the set taken.
    void resultDownload()
    {
        const int db = me_.db;
        PacketOffer offer;
        if (!timed("result: offer", [&] { return queryPacketOffer(db, me_.alias, offer) == 1; }))
            return;
        const fs::path folder = s_.temp / ("owner" + std::to_string(me_.index));
        std::error_code ec;
        fs::create_directories(folder, ec);
        const bool got = timed("result: packet bytes", [&] {
            return downloadPacketSet(db, me_.alias, 1, folder, offer.name1);
        });
        if (got) {
            s_.downloads.fetch_add(1);
            if (fs::file_size(folder / offer.name1, ec) != s_.packetBytes.size())
                s_.downloadsWrong.fetch_add(1);
        }
        fs::remove_all(folder, ec);
        const std::string set = packetSetName(offer.name1);
        bool found = false;
        timed("result: stamp find", [&] {
            const bool ok = rowsOf(db, kSqlStampFind, {SqlParam::ofText(me_.alias), SqlParam::ofText(me_.name)}, rows_);
            found = ok && !rows_.empty();
            return ok;
        });
        if (found)
            timed("result: stamp write", [&] {
                return exec(db, kSqlStampUpdate,
                            {SqlParam::ofText(set), SqlParam::ofText(me_.alias), SqlParam::ofText(me_.name)});
            });
        else
            timed("result: stamp write", [&] {
                return exec(db, kSqlStampInsert,
                            {SqlParam::ofText(me_.name), SqlParam::ofText(set), SqlParam::ofText(me_.alias)});
            });
    }

    Shared& s_;
    Owner& me_;
    std::mt19937 rng_;
    long long lastChatId_ = 0;
    bool purged_ = false;
    std::vector<std::vector<std::string>> rows_;
};

// ---- Setting up -------------------------------------------------------------------

constexpr int kNoServer = 77;
constexpr int kFillSeconds = 900; // the longest a history statement may take
constexpr int kAdminDb = 1;
constexpr int kFirstOwnerDb = 20;
constexpr int kSetupThreads = 4;

struct Fill {
    const char* what;
    std::string sql;
};

// The history of a busy league, per owner and day: a Lobby message, half a
// private message, half a trade offer, two upload records and a login; per
// owner and season, a join request, a stamp and seven uploaded files.
std::vector<Fill> historyFills(const Options& o, const std::string& prefix)
{
    const long n = o.owners, days = static_cast<long>(o.seasons) * o.seasonDays;
    auto seq = [](long count) { return " FROM seq_1_to_" + std::to_string(std::max(1L, count)) + " s"; };
    const std::string name = "CONCAT('" + prefix + "', s.seq % " + std::to_string(n) + ")";
    const std::string other = "CONCAT('" + prefix + "', (s.seq + 1 + s.seq % 7) % " + std::to_string(n) + ")";
    const std::string uid = "(1000000 + s.seq % " + std::to_string(n) + ")";
    const std::string oldLeague = "CONCAT('Past', s.seq % " + std::to_string(std::max(1, o.seasons)) + ", '_', (s.seq % " +
                                  std::to_string(n) + ") DIV " + std::to_string(o.teams) + ")";
    const std::string team = "((s.seq % " + std::to_string(n) + ") % " + std::to_string(o.teams) + " + 1)";
    std::vector<Fill> f;
    if (days == 0)
        return f;
    f.push_back({"chat", "INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`) SELECT " +
                             name + "," + uid + ", IF(s.seq % 3 = 0, " + other +
                             ", ''), '01-02-2026 10:00:00', CONCAT('history message ', s.seq, ' ', REPEAT('x', 60))" +
                             seq(n * days * 3 / 2)});
    f.push_back({"trades8", "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`msg`) "
                            "SELECT " + oldLeague + ", " + team + " % " + std::to_string(o.teams) + " + 1, " + team +
                                ", '2025.10', 0, CONCAT('old trade ', s.seq), 'an old note'" + seq(n * days / 2)});
    f.push_back({"monitor", "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) SELECT " + uid + "," +
                                name + ", 'Login', '01-02-2026 10:00:00', 'Somewhere: Region: 127.0.0.1'" + seq(n * days)});
    f.push_back({"log", "INSERT INTO `log` (`data`) SELECT CONCAT(" + name + ", ' logged in on 01-02 at 10:00 via "
                                                                          "Somewhere, Region.')" + seq(n * days)});
    f.push_back({"send_audit", "INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,"
                               "`result`,`stage`,`detail`) SELECT " + name + "," + oldLeague + "," + team +
                                   ", '2025.10', 'C', 'team8.C', 'SUCCESS', 'verified', ''" + seq(n * days * 2)});
    if (o.seasons > 0) {
        const std::string perSeason = seq(n * o.seasons);
        // one row per owner and season: the season counts the owners through
        const std::string seasonLeague = "CONCAT('Past', (s.seq - 1) DIV " + std::to_string(n) + ", '_', (s.seq % " +
                                         std::to_string(n) + ") DIV " + std::to_string(o.teams) + ")";
        f.push_back({"join", "INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`,`installStr`) "
                             "SELECT " + uid + "," + name + ", LPAD(s.seq, 20, '0'), " + seasonLeague +
                                 ", 'Completed', 'PASS|code|alias'" + perSeason});
        f.push_back({"stamps", "INSERT INTO `stamps` (`username`,`stamp`,`league`) SELECT " + name + ", '2025.10', " +
                                   seasonLeague + perSeason});
        f.push_back({"blobs", "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) SELECT " + name +
                                  "," + team + "," + seasonLeague + ", c.typ, '', 'team8.x', REPEAT('h', 2048)" + perSeason +
                                  " JOIN (SELECT 'C' typ UNION ALL SELECT 'D' UNION ALL SELECT 'B' UNION ALL SELECT 'L'"
                                  " UNION ALL SELECT 'P' UNION ALL SELECT 'E' UNION ALL SELECT 'N') c"});
    }
    return f;
}

// Ends every statement the server still runs in the driver's own league
// (its views or its tables) for a client that gave up waiting on it: the
// server goes on with a statement whose client left until it finishes.
void endLeftoverStatements(const std::string& viewDb, const std::string& dataDb)
{
    std::vector<std::vector<std::string>> rows;
    rowsOf(kAdminDb,
           "SELECT `ID` FROM information_schema.PROCESSLIST WHERE `DB` IN (?, ?) AND `ID` <> CONNECTION_ID() "
           "AND `COMMAND` <> 'Sleep'",
           {SqlParam::ofText(viewDb), SqlParam::ofText(dataDb)}, rows);
    for (const auto& r : rows)
        exec(kAdminDb, "KILL " + std::to_string(std::atoll(r[0].c_str())));
}

bool setUp(Shared& s, const std::map<std::string, std::string>& env, const std::string& dataDb,
           const std::string& viewDb, const std::string& prefix)
{
    const Options& o = s.opt;
    const int db = kAdminDb;
    std::mt19937 rng(o.seed);
    endLeftoverStatements(viewDb, dataDb);
    // the options of the league the database holds, noted once it is whole
    if (!exec(db, "CREATE TABLE IF NOT EXISTS `league_load_made` (`options` VARCHAR(200) NOT NULL)"))
        return false;
    const bool reuse = o.reuse && firstValue(db, "SELECT `options` FROM `league_load_made`") == leagueOptions(o);
    if (!exec(db, "DELETE FROM `league_load_made`"))
        return false;
    s.owners.resize(static_cast<size_t>(o.owners));
    for (int k = 0; k < o.owners; ++k) {
        Owner& w = s.owners[static_cast<size_t>(k)];
        w.index = k;
        w.userId = 1000000 + k;
        w.name = prefix + std::to_string(k);
        w.password = hexText(rng, 32); // drawn for this run, kept in memory only
        w.alias = leagueAlias(k / o.teams);
        w.team = k % o.teams + 1;
        w.db = kFirstOwnerDb + k;
    }
    // each league's newest result set and its packet
    s.packetBytes = randomBytes(rng, static_cast<size_t>(o.packetKb) * 1024);
    const int leagues = (o.owners + o.teams - 1) / o.teams;
    for (int l = 0; l < leagues; ++l)
        s.packetName[leagueAlias(l)] = "2026_45_" + leagueAlias(l) + ".zip";
    std::atomic<bool> failed{false};
    if (reuse) {
        std::printf("the league of an earlier run with these options, as it stands\n");
    } else {
        // a clean league: the tables of the driver's own league database emptied
        for (const char* t : {"chat", "chat_presence", "trades8", "blobs", "stamps", "monitor", "log", "send_audit", "join",
                              "property", "member"})
            if (!exec(db, std::string("TRUNCATE TABLE `") + t + "`"))
                return false;
        std::vector<std::vector<std::string>> old;
        rowsOf(db, "SELECT `name` FROM `account` WHERE `staff` = 0 AND `name` LIKE ?", {SqlParam::ofText(prefix + "%")}, old);
        for (const auto& r : old)
            exec(db, "DROP USER IF EXISTS '" + r[0] + "'@'%'");
        exec(db, "DELETE FROM `account` WHERE `staff` = 0 AND `name` LIKE ?", {SqlParam::ofText(prefix + "%")});

        // accounts, on a few administrator connections at once
        std::vector<std::thread> makers;
        for (int t = 0; t < kSetupThreads; ++t)
            makers.emplace_back([&, t] {
                const int adb = kAdminDb + 1 + t;
                if (!openAs(adb, env, env.at("HLX_DB_ADMIN_USER"), env.at("HLX_DB_ADMIN_PASSWORD"), dataDb, kFillSeconds)) {
                    failed = true;
                    return;
                }
                for (int k = t; k < o.owners && !failed; k += kSetupThreads) {
                    const Owner& w = s.owners[static_cast<size_t>(k)];
                    // the name and the password are the driver's own plain words
                    // (letters, digits, "_"; hex digits): the account statement
                    // takes no bound values. An account of the driver's own name
                    // that a run stopped midway made before it was noted (no
                    // `account` row, so not dropped above) is made anew.
                    const bool ok = exec(adb, "CREATE OR REPLACE USER '" + w.name + "'@'%' IDENTIFIED BY '" + w.password + "'") &&
                                    exec(adb, "CALL `" + dataDb + "`.grant_owner(?, ?)",
                                         {SqlParam::ofText(w.name), SqlParam::ofInteger(w.userId)});
                    if (!ok) {
                        std::fprintf(stderr, "league-load: account %s: %s\n", w.name.c_str(), SQL_ErrorPeekAll().c_str());
                        failed = true;
                    }
                }
                SQL_CloseDatabase(adb);
            });
        for (auto& t : makers)
            t.join();
        if (failed)
            return false;
        // members and franchises, in batches
        for (int k0 = 0; k0 < o.owners; k0 += 500) {
            std::string members, props;
            for (int k = k0; k < std::min(o.owners, k0 + 500); ++k) {
                const Owner& w = s.owners[static_cast<size_t>(k)];
                const std::string u = std::to_string(w.userId);
                members += std::string(members.empty() ? "" : ",") + "(" + u + ",'" + w.name + "','" + w.name +
                           "@example.test','','')";
                props += std::string(props.empty() ? "" : ",") + "(" + u + "," + std::to_string(k / o.teams + 1) + ",'" +
                         w.alias + "','" + w.alias + "'," + std::to_string(w.team) + ",'','Team " + std::to_string(k) + "')";
            }
            if (!exec(db, "INSERT INTO `member` (`userid`,`username`,`email`,`install_code`,`message`) VALUES " + members) ||
                !exec(db, "INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`pass`,`tmname`) VALUES " + props))
                return false;
        }
        for (int l = 0; l < leagues; ++l) {
            const std::string alias = leagueAlias(l);
            if (!exec(db, "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','2026.45',?)",
                      {SqlParam::ofText(alias)}) ||
                !exec(db, "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES (NULL,NULL,?,'Z','0',?,?)",
                      {SqlParam::ofText(alias), SqlParam::ofText(s.packetName[alias]), SqlParam::ofBinary(s.packetBytes)}))
                return false;
        }
        // history
        for (const Fill& f : historyFills(o, prefix)) {
            const auto t0 = Clock::now();
            if (!exec(db, f.sql)) {
                std::fprintf(stderr, "league-load: history of %s: %s\n", f.what, SQL_ErrorPeekAll().c_str());
                return false;
            }
            std::printf("history %-10s %9s rows  (%.1f s)\n", f.what,
                        firstValue(db, std::string("SELECT COUNT(*) FROM `") + f.what + "`").c_str(),
                        std::chrono::duration<double>(Clock::now() - t0).count());
        }
        exec(db, "ANALYZE TABLE `chat`, `trades8`, `blobs`, `stamps`, `monitor`, `send_audit`, `join`, `property`");
    }
    // the league whole, with its accounts (a run without --reuse drops them at its end, and this note with them)
    if (!exec(db, "INSERT INTO `league_load_made` (`options`) VALUES (?)", {SqlParam::ofText(leagueOptions(o))}))
        return false;
    // every owner's own connection, as the client opens it
    const auto signIn0 = Clock::now();
    std::vector<std::thread> openers;
    for (int t = 0; t < kSetupThreads * 2; ++t)
        openers.emplace_back([&, t] {
            for (int k = t; k < o.owners && !failed; k += kSetupThreads * 2) {
                const Owner& w = s.owners[static_cast<size_t>(k)];
                if (!openAs(w.db, env, w.name, w.password, viewDb)) {
                    std::fprintf(stderr, "league-load: %s cannot sign in: %s\n", w.name.c_str(), SQL_ErrorPeekAll().c_str());
                    failed = true;
                }
            }
        });
    for (auto& t : openers)
        t.join();
    if (!failed)
        std::printf("%d owners signed in (TLS), %d at a time, in %.1f s\n", o.owners, kSetupThreads * 2,
                    std::chrono::duration<double>(Clock::now() - signIn0).count());
    return !failed;
}

// ---- Checks after the run ------------------------------------------------------------

struct CheckResult {
    long checked = 0;
    std::vector<std::string> faults;
    void fault(const std::string& f)
    {
        if (faults.size() < 20)
            faults.push_back(f);
        else if (faults.size() == 20)
            faults.push_back("...");
    }
};

// What an owner's read found: the row, no row, or no answer: its link failed,
// and again once opened anew (a read that failed is never taken for "not
// there", which would pass a check that a row is hidden from another owner).
enum class Found { Yes, No, Unread };

template <typename Read>
Found readAs(const Shared& s, const Owner& who, Read read)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool there = false;
        if (read(there))
            return there ? Found::Yes : Found::No;
        SQL_CloseDatabase(who.db);
        if (!openAs(who.db, s.env, who.name, who.password, s.viewDb))
            break;
    }
    return Found::Unread;
}

// Whether owner `who` reads message `id` through the chat's poll statement.
Found seesMessage(const Shared& s, const Owner& who, long long id)
{
    return readAs(s, who, [&](bool& there) {
        std::vector<ChatRow> rows;
        if (!chatVisibleRows(who.db, id - 1, who.name, false, 1, rows))
            return false;
        there = !rows.empty() && rows[0].id == id;
        return true;
    });
}

// Whether owner `who` finds the offer through the trade scan's statement.
Found seesOffer(const Shared& s, const Owner& who, const std::string& tradeStr)
{
    return readAs(s, who, [&](bool& there) {
        std::vector<std::vector<std::string>> rows;
        if (!rowsOf(who.db, kSqlTradeScanRows, {SqlParam::ofText(who.alias)}, rows))
            return false;
        there = std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.size() == 6 && r[5] == tradeStr; });
        return true;
    });
}

void checkEverything(Shared& s, CheckResult& c)
{
    std::mt19937 rng(s.opt.seed + 1);
    const int n = static_cast<int>(s.owners.size());
    auto someoneElse = [&](std::initializer_list<int> not_) {
        for (int tries = 0; tries < 100; ++tries) {
            const int k = static_cast<int>(rng() % static_cast<unsigned>(n));
            if (std::find(not_.begin(), not_.end(), k) == not_.end())
                return k;
        }
        return -1;
    };
    // a check that `who` finds (or does not find) `what`: a read that got no
    // answer is a fault of its own
    const auto expect = [&](Found found, bool wanted, const std::string& what, const std::string& fault,
                            const Owner& who) {
        if (found == Found::Unread)
            c.fault(what + ": the read of " + who.name + " got no answer, on its link and on one opened again");
        else if ((found == Found::Yes) != wanted)
            c.fault(what + " " + fault);
    };
    for (const Posted& p : s.posted) {
        ++c.checked;
        const Owner& from = s.owners[static_cast<size_t>(p.from)];
        const std::string what = std::string(p.to < 0 ? "Lobby message " : "private message ") + std::to_string(p.id);
        expect(seesMessage(s, from, p.id), true, what, "not readable by its sender", from);
        if (p.to < 0) {
            const int k = someoneElse({p.from});
            if (k >= 0) {
                const Owner& other = s.owners[static_cast<size_t>(k)];
                expect(seesMessage(s, other, p.id), true, what, "not readable by another owner", other);
            }
            continue;
        }
        const Owner& to = s.owners[static_cast<size_t>(p.to)];
        expect(seesMessage(s, to, p.id), true, what, "not readable by its recipient", to);
        const int k = someoneElse({p.from, p.to});
        if (k >= 0) {
            const Owner& third = s.owners[static_cast<size_t>(k)];
            expect(seesMessage(s, third, p.id), false, what, "readable by a third owner", third);
        }
    }
    for (const Offered& o : s.offered) {
        ++c.checked;
        const Owner& from = s.owners[static_cast<size_t>(o.from)];
        const Owner& to = s.owners[static_cast<size_t>(o.to)];
        const std::string what = "offer " + o.tradeStr;
        expect(seesOffer(s, from, o.tradeStr), true, what, "not seen by its sending team", from);
        expect(seesOffer(s, to, o.tradeStr), true, what, "not seen by its receiving team", to);
        // a third owner of the same league
        const int first = o.from - o.from % s.opt.teams;
        for (int k = first; k < std::min(n, first + s.opt.teams); ++k)
            if (k != o.from && k != o.to) {
                const Owner& third = s.owners[static_cast<size_t>(k)];
                expect(seesOffer(s, third, o.tradeStr), false, what, "seen by a third team", third);
                break;
            }
    }
    for (const auto& [index, up] : s.uploads) {
        ++c.checked;
        const Owner& w = s.owners[static_cast<size_t>(index)];
        std::vector<std::vector<std::string>> rows;
        if (!rowsOf(kAdminDb, "SELECT `data1` FROM `blobs` WHERE `lg` = ? AND `username` = ? AND `typ` = 'C' AND `tm` = ?",
                    {SqlParam::ofText(w.alias), SqlParam::ofText(w.name), SqlParam::ofInteger(w.team)}, rows) ||
            rows.size() != 1 || rows[0][0] != up.bytes)
            c.fault("upload of " + w.name + " not on the server byte for byte");
        // another owner finds no row of it
        const int k = someoneElse({index});
        if (k >= 0) {
            const Owner& other = s.owners[static_cast<size_t>(k)];
            const Found found = readAs(s, other, [&](bool& there) {
                if (!rowsOf(other.db, kSqlUploadFindRow,
                            {SqlParam::ofText(w.alias), SqlParam::ofText(w.name), SqlParam::ofText("C"),
                             SqlParam::ofInteger(w.team)},
                            rows))
                    return false;
                there = !rows.empty();
                return true;
            });
            expect(found, false, "upload of " + w.name, "visible to " + other.name, other);
        }
    }
    if (s.downloadsWrong > 0)
        c.fault(std::to_string(s.downloadsWrong.load()) + " result downloads of the wrong size");
}

// ---- The server process ------------------------------------------------------------

struct ServerSample {
    double cpuSeconds = 0;
    long rssKb = 0;
    long peakKb = 0;
};

ServerSample sampleServer(const std::string& dir)
{
    ServerSample r;
    std::ifstream pidFile(dir + "/mysqld.pid");
    long pid = 0;
    if (!(pidFile >> pid) || pid <= 0)
        return r;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close != std::string::npos) {
        std::istringstream in(text.substr(close + 2));
        std::string field;
        std::vector<std::string> f;
        while (in >> field)
            f.push_back(field);
        // after the name: state is field 3; utime and stime are fields 14 and 15
        if (f.size() > 13)
            r.cpuSeconds = (std::atof(f[11].c_str()) + std::atof(f[12].c_str())) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            r.rssKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0)
            r.peakKb = std::atol(line.c_str() + 6);
    }
    return r;
}

// The processor time this driver has used, all its threads.
double processCpuSeconds()
{
    rusage u{};
    if (::getrusage(RUSAGE_SELF, &u) != 0)
        return 0;
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double globalStatus(const std::string& name)
{
    std::vector<std::vector<std::string>> rows;
    if (!rowsOf(kAdminDb, "SHOW GLOBAL STATUS LIKE '" + name + "'", {}, rows) || rows.empty() || rows[0].size() < 2)
        return 0;
    return std::atof(rows[0][1].c_str());
}

std::string loadText()
{
    double l[3] = {0, 0, 0};
    if (::getloadavg(l, 3) < 3)
        return "?";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return buf;
}

} // namespace

int main(int argc, char** argv)
{
    Shared s;
    if (!parseOptions(argc, argv, s.opt)) {
        std::fprintf(stderr,
                     "usage: league-load [--owners N] [--seconds S] [--teams T] [--seasons K] [--season-days D]\n"
                     "                   [--packet-kb KB] [--upload-kb KB] [--rate-scale X] [--database NAME]\n"
                     "                   [--env FILE] [--tools DIR] [--seed S] [--reuse]\n");
        return 2;
    }
    const Options& o = s.opt;
    std::string serverEnv = o.envFile;
    if (serverEnv.empty() && std::getenv("HLX_LEAGUE_ENV"))
        serverEnv = std::getenv("HLX_LEAGUE_ENV");
    if (serverEnv.empty()) {
        std::fprintf(stderr, "league-load: no league server: run tools/league-server/start DIR and give --env DIR/env\n");
        return kNoServer;
    }
    const auto server = readEnv(serverEnv);
    if (!server.count("HLX_LEAGUE_SERVER_DIR") || !server.count("HLX_DB_ADMIN_USER")) {
        std::fprintf(stderr, "league-load: %s is no league server env file\n", serverEnv.c_str());
        return 2;
    }
    const std::string dir = server.at("HLX_LEAGUE_SERVER_DIR");
    // the owners the server was started for (tools/league-server/start --owners)
    const int sizedFor = server.count("HLX_LEAGUE_OWNERS") ? std::atoi(server.at("HLX_LEAGUE_OWNERS").c_str()) : 0;
    if (sizedFor > 0 && sizedFor < o.owners)
        std::fprintf(stderr,
                     "league-load: the server of %s was started for %d owners: %d may not all sign in "
                     "(tools/league-server/start DIR --owners %d)\n",
                     dir.c_str(), sizedFor, o.owners, o.owners);
    // a league database of the driver's own on that server
    std::string tools = o.tools;
    if (tools.empty())
        if (const auto found = findNearProgram({"tools/league-server/database"}, 6))
            tools = found->parent_path().string();
    if (tools.empty() || tools.find('\'') != std::string::npos) {
        std::fprintf(stderr, "league-load: no league server tools folder (name it with --tools)\n");
        return 2;
    }
    const std::string ownEnv = commandLine("'" + tools + "/database' '" + dir + "' '" + o.database + "' 2>&1");
    const auto env = readEnv(ownEnv);
    if (!env.count("HLX_DB_NAME") || !env.count("HLX_DB_DATA_NAME")) {
        std::fprintf(stderr, "league-load: no league database %s: %s\n", o.database.c_str(), ownEnv.c_str());
        return 2;
    }
    const std::string viewDb = env.at("HLX_DB_NAME"), dataDb = env.at("HLX_DB_DATA_NAME");
    s.env = env;
    s.viewDb = viewDb;
    std::string prefix = "ld";
    for (char c : o.database)
        prefix += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    prefix = prefix.substr(0, 20) + "_";

    if (SQL_Init(kFirstOwnerDb + o.owners + 1, 3) != 0) {
        std::fprintf(stderr, "league-load: no ODBC\n");
        return 2;
    }
    s.temp = fs::temp_directory_path() / ("league-load-" + std::to_string(::getpid()));
    fs::create_directories(s.temp);
    int status = 2;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("league-load: %d owners, %d s, leagues of %d teams, %d seasons of %d days of history; "
                "the server sized for %s owners; load %s\n",
                o.owners, o.seconds, o.teams, o.seasons, o.seasonDays,
                sizedFor > 0 ? std::to_string(sizedFor).c_str() : "?", loadText().c_str());
    if (!openAs(kAdminDb, env, env.at("HLX_DB_ADMIN_USER"), env.at("HLX_DB_ADMIN_PASSWORD"), dataDb, kFillSeconds) ||
        !setUp(s, env, dataDb, viewDb, prefix)) {
        std::fprintf(stderr, "league-load: setting up failed: %s\n", SQL_ErrorPeekAll().c_str());
    } else {
        const double bytesIn0 = globalStatus("Bytes_received"), bytesOut0 = globalStatus("Bytes_sent");
        // the table cache through the run: handles opened anew (each parses its
        // table's triggers again) against handles found in the cache
        const char* const cacheCounters[] = {"Opened_tables", "Table_open_cache_hits", "Table_open_cache_misses",
                                             "Table_open_cache_overflows"};
        double cache0[4];
        for (int i = 0; i < 4; ++i)
            cache0[i] = globalStatus(cacheCounters[i]);
        const ServerSample before = sampleServer(dir);
        const double driverCpu0 = processCpuSeconds();
        // the most pool threads, running statements and open table handles at
        // once, read every second while the owners run
        std::atomic<bool> running{true};
        double mostThreads = 0, mostRunning = 0, mostOpen = 0;
        std::thread sampler([&] {
            while (running.load()) {
                mostThreads = std::max(mostThreads, globalStatus("Threadpool_threads"));
                mostRunning = std::max(mostRunning, globalStatus("Threads_running"));
                mostOpen = std::max(mostOpen, globalStatus("Open_tables"));
                for (int i = 0; i < 10 && running.load(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        s.start = Clock::now();
        std::vector<std::thread> threads;
        threads.reserve(s.owners.size());
        for (size_t k = 0; k < s.owners.size(); ++k)
            threads.emplace_back([&s, k] {
                SimOwner owner(s, static_cast<int>(k));
                owner.run();
                owner.reopenBrokenLink(); // the checks after the run use the link
            });
        for (auto& t : threads)
            t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - s.start).count();
        running = false;
        sampler.join();
        double cache[4];
        for (int i = 0; i < 4; ++i)
            cache[i] = globalStatus(cacheCounters[i]) - cache0[i];
        const ServerSample after = sampleServer(dir);
        const double driverCpu = processCpuSeconds() - driverCpu0;
        const double bytesIn = globalStatus("Bytes_received") - bytesIn0, bytesOut = globalStatus("Bytes_sent") - bytesOut0;

        long errors = 0;
        double worstP99 = 0;
        std::printf("\n%-24s %8s %9s %9s %9s %9s %7s\n", "statement class", "count", "p50 ms", "p95 ms", "p99 ms",
                    "max ms", "errors");
        for (auto& [name, st] : gStats) {
            const double p50 = percentile(st.ms, 0.50), p95 = percentile(st.ms, 0.95), p99 = percentile(st.ms, 0.99);
            const double mx = st.ms.empty() ? 0 : *std::max_element(st.ms.begin(), st.ms.end());
            std::printf("%-24s %8zu %9.1f %9.1f %9.1f %9.1f %7ld\n", name.c_str(), st.ms.size(), p50, p95, p99, mx,
                        st.errors);
            errors += st.errors;
            worstP99 = std::max(worstP99, p99);
        }
        for (auto& [name, st] : gStats)
            if (!st.firstError.empty())
                std::printf("first error of %s: %s\n", name.c_str(), st.firstError.c_str());
        const long long statements = gStatements.load();
        std::printf("\nstatements %lld in %.1f s: %.1f a second, %.3f per owner a second\n", statements, wall,
                    statements / wall, statements / wall / o.owners);
        std::printf("bytes to the server %.1f MB, from it %.1f MB (%.1f kB/s and %.1f kB/s per owner)\n", bytesIn / 1e6,
                    bytesOut / 1e6, bytesIn / wall / o.owners / 1e3, bytesOut / wall / o.owners / 1e3);
        std::printf("server CPU %.1f s in %.1f s (%.2f cores), memory %ld MB (peak %ld MB); load %s\n",
                    after.cpuSeconds - before.cpuSeconds, wall, (after.cpuSeconds - before.cpuSeconds) / wall,
                    after.rssKb / 1024, after.peakKb / 1024, loadText().c_str());
        {
            std::lock_guard<std::mutex> g(gLateLock);
            const double p50 = percentile(gLateMs, 0.50), p99 = percentile(gLateMs, 0.99);
            const double mx = gLateMs.empty() ? 0 : *std::max_element(gLateMs.begin(), gLateMs.end());
            std::printf("driver CPU %.1f s (%.2f cores); its owners' threads woke late by %.1f ms at p50, %.1f at p99, "
                        "%.1f at most (%zu wake-ups)\n",
                        driverCpu, driverCpu / wall, p50, p99, mx, gLateMs.size());
        }
        std::printf("table cache: %.0f tables opened (%.0f a minute), %.0f handles found in the cache, %.0f missed, "
                    "%.0f overflows; at most %.0f handles open, %.0f pool threads, %.0f statements running at once\n",
                    cache[0], cache[0] / wall * 60, cache[1], cache[2], cache[3], mostOpen, mostThreads, mostRunning);
        std::printf("result downloads %d of %d owners\n", s.downloads.load(), o.owners);

        CheckResult c;
        checkEverything(s, c);
        std::printf("\nchecked %ld messages, offers and uploads (%zu, %zu, %zu): %s\n", c.checked, s.posted.size(),
                    s.offered.size(), s.uploads.size(), c.faults.empty() ? "nothing lost, nothing seen by others" : "FAULTS");
        for (const std::string& f : c.faults)
            std::printf("  %s\n", f.c_str());
        std::printf("worst p99 %.1f ms\n", worstP99);
        status = errors == 0 && c.faults.empty() ? 0 : 1;
    }
    for (const Owner& w : s.owners)
        SQL_CloseDatabase(w.db);
    // the accounts end with the run (kept for the next run with --reuse), and
    // with them any statement the server still runs for an owner whose client
    // gave up waiting
    endLeftoverStatements(viewDb, dataDb);
    if (!o.reuse) {
        exec(kAdminDb, "DELETE FROM `league_load_made`");
        for (const Owner& w : s.owners)
            exec(kAdminDb, "DROP USER IF EXISTS '" + w.name + "'@'%'");
    }
    SQL_CloseDatabase(kAdminDb);
    std::error_code ec;
    fs::remove_all(s.temp, ec);
    SQL_Shutdown();
    return status;
}
