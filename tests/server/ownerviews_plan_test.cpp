// The plans of the statements an owner's client sends through the owner
// views: over a league with years of history, each reaches its rows through
// an index, never by reading a whole table of more than 10,000 rows, in the
// session as the server opens it and in an owner's hostile session too
// (HLX_OWNER_SESSION_SUITES, tests/support/ownersql.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/ownerstatements.h"
#include "support/leagueserver.h"
#include "support/ownersql.h"
#include "support/sqlfixture_server.h"

namespace {

constexpr long kBigTable = 10000;
constexpr const char* kLeague = "PlanLg";

// One row of EXPLAIN: the table, how it is reached and the rows it reads.
struct PlanRow {
    std::string table;
    std::string type;
    std::string key;
    long rows = 0;
};

class ServerOwnerViewPlans : public hlxtest::OwnerSessionSuite {
protected:
    // The history, once per program: its league keeps the rows between runs.
    static void fillHistory(const hlxtest::LeagueServerEnv& env)
    {
        if (std::stol("0" + hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `send_audit`")) > kBigTable)
            return;
        const std::string n = " FROM seq_1_to_12000 s";
        const std::string name = "CONCAT('hist', s.seq % 300)";
        const std::string league = "CONCAT('Past', s.seq % 400)";
        for (const std::string& sql : {
                 "INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`) SELECT " + name +
                     ", 5000 + s.seq % 300, IF(s.seq % 3 = 0, CONCAT('hist', s.seq % 7), ''), '01-02-2026 10:00:00', "
                     "'an old message'" + n,
                 "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) SELECT " + league +
                     ", s.seq % 24 + 1, (s.seq + 5) % 24 + 1, 0, 'old'" + n,
                 "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`,`data1`) SELECT " + name + ", s.seq % 24 + 1, " +
                     league + ", 'C', 'team8.C', 'x'" + n,
                 "INSERT INTO `stamps` (`username`,`stamp`,`league`) SELECT CONCAT('hist', s.seq), '2025.10', " + league + n,
                 "INSERT INTO `send_audit` (`username`,`league`,`team`,`result`,`created_at`) SELECT " + name + ", " +
                     league + ", 1, IF(s.seq % 10 = 0, 'FAIL', 'SUCCESS'), NOW() - INTERVAL (s.seq % 900) DAY" + n,
                 "INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`) SELECT 5000 + s.seq % 300, " +
                     name + ", LPAD(s.seq, 20, '0'), " + league + ", 'Completed'" + n,
                 std::string("INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','2026.45','") + kLeague +
                     "')",
                 std::string("INSERT INTO `blobs` (`lg`,`typ`,`name1`,`data1`) VALUES ('") + kLeague +
                     "','Z','2026_45_PlanLg.zip','zip')",
                 // accounts of a league host with many owners (none of them signs in here)
                 "INSERT IGNORE INTO `account` (`name`,`userid`,`staff`) SELECT CONCAT('histacct', s.seq), 0, 0" + n,
                 std::string("ANALYZE TABLE `chat`, `trades8`, `blobs`, `stamps`, `send_audit`, `join`, `account`")})
            hlxtest::adminExec(env, sql);
    }

    // EXPLAIN of the statement as the owner sends it, its values bound.
    static std::vector<PlanRow> planOf(int db, const std::string& sql, const SqlParams& params)
    {
        std::vector<PlanRow> plan;
        EXPECT_EQ(SQL_Statement(db, 1, "EXPLAIN " + sql, params), kSqlSuccess) << sql << "\n" << SQL_ErrorQuickAll();
        while (SQL_FetchResult(db, 1) == kSqlSuccess) {
            PlanRow r;
            r.table = SQL_ResultColumnText(db, 1, 3);
            r.type = SQL_ResultColumnText(db, 1, 4);
            r.key = SQL_ResultColumnText(db, 1, 6);
            r.rows = static_cast<long>(SQL_ResultColumnInt(db, 1, 9));
            plan.push_back(r);
        }
        SQL_CloseStatement(db, 1);
        return plan;
    }

    // The rows this session has read one after another from whole tables.
    static long wholeTableReads(int db)
    {
        EXPECT_EQ(SQL_Statement(db, 1, "SHOW SESSION STATUS LIKE 'Handler_read_rnd_next'", {}), kSqlSuccess)
            << SQL_ErrorQuickAll();
        long n = -1;
        if (SQL_FetchResult(db, 1) == kSqlSuccess)
            n = std::stol("0" + SQL_ResultColumnText(db, 1, 2));
        SQL_CloseStatement(db, 1);
        return n;
    }
};

TEST_P(ServerOwnerViewPlans, EveryOwnerStatementReachesItsRowsThroughAnIndex)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    fillHistory(env);
    // An owner's account, which the views filter as any other; EXPLAIN of a
    // statement through a view also needs the right to see the view and the
    // tables under it, given to this account in the test's own league only.
    const hlxtest::OwnerAccount me{hlxtest::uniqueName("plan"), "pw" + hlxtest::uniqueName("p")};
    hlxtest::createOwnerAccount(env, me.user, me.password);
    hlxtest::adminExec(env, "GRANT SELECT, INSERT, UPDATE, DELETE, SHOW VIEW ON `" + env.dataDatabase + "`.* TO '" +
                                me.user + "'@'%'");
    hlxtest::adminExec(env, "GRANT SHOW VIEW ON `" + env.database + "`.* TO '" + me.user + "'@'%'");
    hlxtest::giveTeam(env, me.user, kLeague, 3);
    const long long uid = hlxtest::ownerIdOf(env, me.user);
    const long long recentId =
        std::stoll("0" + hlxtest::adminScalar(env, "SELECT MAX(`id`) FROM `chat`")) - 20;
    const std::string token = "00000000000000000042";
    SQL_Init(20, 3);
    SQL_ErrorClearAll();
    hlxtest::pointServerLinkAt(env, me);
    dbPoolInit();
    dbPoolReserveHot();
    const int db = gDbConnPool[kHotReadSlot];
    ASSERT_TRUE(dbEnsureSlot(kHotReadSlot)) << SQL_ErrorQuickAll();
    // the hostile session's settings made on the client's own connection first
    if (hlxtest::ownerSession() == hlxtest::OwnerSession::Hostile)
        for (const std::string& setting : hlxtest::hostileSessionSettings()) {
            ASSERT_EQ(SQL_Statement(db, 1, setting, {}), kSqlSuccess) << setting << "\n" << SQL_ErrorQuickAll();
            SQL_CloseStatement(db, 1);
        }

    using P = SqlParam;
    const std::string name = me.user;
    struct Case {
        const char* what;
        const char* sql;
        SqlParams params;
    };
    const std::vector<Case> cases = {
        {"chat: highest id", kSqlChatHighestId, {}},
        {"chat: poll rows", kSqlChatRowsOfOwner, {P::ofInteger(recentId), P::ofText(name), P::ofText(name), P::ofInteger(200)}},
        {"chat: post", kSqlChatInsert,
         {P::ofInteger(uid), P::ofText(name), P::ofText(""), P::ofText("01-02-2026 10:00:00"), P::ofText("m"), P::ofText("")}},
        {"trade: commish stamp", kSqlCommishStamp, {P::ofText(kLeague)}},
        {"trade: scan rows", kSqlTradeScanRows, {P::ofText(kLeague)}},
        {"trade: mark seen", kSqlTradeMarkSeen, {P::ofInteger(5)}},
        {"trade: offer", kSqlTradeInsert,
         {P::ofText(kLeague), P::ofInteger(1), P::ofInteger(3), P::ofText("2026.45"), P::ofText("t"), P::ofInteger(0),
          P::ofText("n"), P::ofInteger(1), P::ofInteger(1)}},
        {"upload: find row", kSqlUploadFindRow, {P::ofText(kLeague), P::ofText(name), P::ofText("C"), P::ofInteger(3)}},
        {"upload: insert row", kSqlUploadInsertRow,
         {P::ofBinary("file"), P::ofText(name), P::ofInteger(3), P::ofText(kLeague), P::ofText("C"),
          P::ofText("team8.C"), P::ofText("2026-12-13 12:00:00")}},
        {"upload: store row", kSqlUploadStoreRow, {P::ofBinary("file"), P::ofText("team8.C"), P::ofInteger(5)}},
        {"upload: size check", kSqlUploadStoredSize, {P::ofInteger(5)}},
        {"upload: purge records", kSqlSendAuditPurge, {P::ofText(name)}},
        {"upload: record", kSqlSendAuditInsert,
         {P::ofText(name), P::ofText(kLeague), P::ofInteger(3), P::ofText("2026.45"), P::ofText("C"), P::ofText("team8.C"),
          P::ofText("SUCCESS"), P::ofText("verified"), P::ofText("")}},
        {"result: offer", kSqlPacketOffer, {P::ofText(kLeague)}},
        {"result: packet bytes", kSqlPacketData1, {P::ofText(kLeague)}},
        {"result: stamp find", kSqlStampFind, {P::ofText(kLeague), P::ofText(name)}},
        {"result: stamp insert", kSqlStampInsert, {P::ofText(name), P::ofText("2026.45"), P::ofText(kLeague)}},
        {"result: stamp update", kSqlStampUpdate, {P::ofText("2026.45"), P::ofText(kLeague), P::ofText(name)}},
        {"login: monitor row", kSqlLoginMonitorInsert,
         {P::ofInteger(uid), P::ofText(name), P::ofText("01-02-2026 10:00:00"), P::ofText("")}},
        {"join: latest request", kSqlJoinLatest, {P::ofInteger(uid)}},
        {"join: request", kSqlJoinInsert,
         {P::ofInteger(uid), P::ofText(name), P::ofText(token), P::ofText("e@example.test"), P::ofText(kLeague),
          P::ofText("T"), P::ofText("")}},
        {"join: status", kSqlJoinStatus, {P::ofText(token)}},
        {"join: withdraw", kSqlJoinDeleteByToken, {P::ofText(token)}},
    };
    for (const Case& c : cases) {
        const std::vector<PlanRow> plan = planOf(db, c.sql, c.params);
        EXPECT_FALSE(plan.empty()) << c.what;
        for (const PlanRow& r : plan)
            EXPECT_FALSE((r.type == "ALL" || r.type == "index") && r.rows > kBigTable)
                << c.what << ": table " << r.table << " read whole (" << r.type << ", " << r.rows << " rows)";
    }
    // The owner checks of the triggers (office session? whose account?) read
    // the session's account by its key: a login record costs a few row reads,
    // not a pass over every account of the host.
    const long before = wholeTableReads(db);
    ASSERT_EQ(SQL_Statement(db, 1, kSqlLoginMonitorInsert,
                            {P::ofInteger(uid), P::ofText(name), P::ofText("01-02-2026 10:00:00"), P::ofText("")}),
              kSqlSuccess)
        << SQL_ErrorQuickAll();
    SQL_CloseStatement(db, 1);
    const long after = wholeTableReads(db);
    ASSERT_GE(before, 0);
    EXPECT_LT(after - before, 1000) << "a login record read " << (after - before) << " rows one after another";
    hlxtest::closePool();
    hlxtest::adminExec(env, "DELETE FROM `property` WHERE `alias` = 'PlanLg' AND `tm` = 3");
    hlxtest::adminExec(env, "DROP USER '" + me.user + "'@'%'");
}

} // namespace

HLX_OWNER_SESSION_SUITES(ServerOwnerViewPlans);
