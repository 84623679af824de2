#include <gtest/gtest.h>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "server/sqlstatements.h"
#include "support/sqlfixture_server.h"
#include "support/wait.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

class ServerSqlStatements : public ::testing::Test {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        haveEnv_ = true;
        hlxtest::openPoolAsSharedOwner(env);
        table_ = hlxtest::uniqueName("sqltest_");
        hlxtest::adminExec(env, "CREATE TABLE `" + env.database + "`.`" + table_ +
                                    "` (`id` INT PRIMARY KEY, `name` VARCHAR(64) NULL, `v` INT NOT NULL DEFAULT 0, "
                                    "`stamp` VARCHAR(32) NULL) ENGINE=InnoDB");
        // a table of the test's own, beside the league's views: the owner may write it
        hlxtest::adminExec(env, "GRANT SELECT, INSERT, UPDATE, DELETE ON `" + env.database + "`.`" + table_ + "` TO '" +
                                    hlxtest::sharedOwnerAccount(env).user + "'@'%'");
    }
    void TearDown() override
    {
        hlxtest::closePool();
        if (haveEnv_ && !table_.empty())
            hlxtest::adminExec(env_, "DROP TABLE IF EXISTS `" + env_.database + "`.`" + table_ + "`");
    }
    std::string scalar(const std::string& sql) { return hlxtest::adminScalar(env_, sql); }
    std::string t() const { return "`" + env_.database + "`.`" + table_ + "`"; }

    hlxtest::LeagueServerEnv env_;
    bool haveEnv_ = false;
    std::string table_;
};

TEST_F(ServerSqlStatements, SelectValueFindsTheRowAndAMissingRowIsNoError)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'Ann', 5, NULL), (2, 'Bo', 6, NULL)");
    int status = -9;
    EXPECT_EQ(MySQL_SelectValue("name|v", table_, "id", "2", status), "Bo,6");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(MySQL_SelectValue("name", table_, "id", "3", status), "");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SQL_ErrorCount(), 0);
    EXPECT_EQ(MySQL_SelectValueAnd("v", table_, "id", "1", "name", "Ann", status), "5");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(MySQL_SelectValue("name", "no_such_table_x", "id", "1", status), "");
    EXPECT_EQ(status, -1);
}

TEST_F(ServerSqlStatements, ValueWithBackslashAndQuoteRoundTripsIntact)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string value = "O'Brien \\ it''s \\' x";
    ASSERT_EQ(MySQL_InsertInto(table_, "id|name", "7|" + value), 1) << SQL_ErrorPeekAll();
    int status = 0;
    EXPECT_EQ(MySQL_SelectValue("name", table_, "id", "7", status), value);
    // a key holding the same characters finds its row too
    EXPECT_EQ(MySQL_SelectValue("id", table_, "name", value, status), "7");
    EXPECT_EQ(scalar("SELECT `name` FROM " + t() + " WHERE `id` = 7"), value);
    // the program's own quoting gives the same text
    ASSERT_EQ(MySQL_UpdateSetWhere(table_, "v", "1", "`name` = " + sqlValue(value), 0, "", false), 1);
    EXPECT_EQ(scalar("SELECT `v` FROM " + t() + " WHERE `id` = 7"), "1");
}

TEST_F(ServerSqlStatements, OutsideTextIsDataEvenWhenItLooksLikeSql)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    ASSERT_EQ(MySQL_InsertInto(table_, "id|name|stamp", "1|x'); DELETE FROM property; --|SQL:NOW()"), 1);
    EXPECT_EQ(scalar("SELECT `name` FROM " + t() + " WHERE `id` = 1"), "x'); DELETE FROM property; --");
    EXPECT_EQ(scalar("SELECT `stamp` FROM " + t() + " WHERE `id` = 1"), "SQL:NOW()");
    // a raw expression only when the program marks it
    ASSERT_EQ(MySQL_InsertInto(table_, "id|stamp", SqlValueArgs{sqlData("2"), sqlRaw("CONCAT('a','b')")}), 1);
    EXPECT_EQ(scalar("SELECT `stamp` FROM " + t() + " WHERE `id` = 2"), "ab");
    // "null", blanks and numbers keep their meaning
    ASSERT_EQ(MySQL_InsertInto(table_, "id|name|v", " 3 |null| -4 "), 1);
    EXPECT_EQ(scalar("SELECT COALESCE(`name`, 'IS NULL') FROM " + t() + " WHERE `id` = 3"), "IS NULL");
    EXPECT_EQ(scalar("SELECT `v` FROM " + t() + " WHERE `id` = 3"), "-4");
}

TEST_F(ServerSqlStatements, UpdateRefusesCountMismatchAndEmptyWhereUnlessAllowed)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'a', 1, NULL), (2, 'b', 2, NULL)");
    EXPECT_EQ(MySQL_UpdateSetWhere(table_, "name|v", "z", "`id` = 1", 0, "", false), 0);
    EXPECT_EQ(MySQL_UpdateSetWhere(table_, "v", "9", "  ", 0, "", false), 0);
    EXPECT_EQ(scalar("SELECT SUM(`v`) FROM " + t()), "3");
    EXPECT_EQ(MySQL_UpdateSetWhere(table_, "v", "9", "", 0, "", true), 1);
    EXPECT_EQ(scalar("SELECT SUM(`v`) FROM " + t()), "18");
    EXPECT_EQ(MySQL_DeleteWhereRows(table_, "", 0, "", false), -1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + t()), "2");
}

TEST_F(ServerSqlStatements, UpdateBuildsLimitAndOrderAndBindsWhereValues)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'k', 0, NULL), (2, 'k', 0, NULL), (3, 'j', 0, NULL)");
    ASSERT_EQ(MySQL_UpdateSetWhere(table_, "v|stamp", SqlValueArgs{sqlData("4"), sqlData("it's")}, "`name` = ?",
                                   {SqlParam::ofText("k")}, 1, "`id` DESC", false),
              1);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(`v` ORDER BY `id`) FROM " + t()), "0,4,0");
    EXPECT_EQ(scalar("SELECT `stamp` FROM " + t() + " WHERE `id` = 2"), "it's");
    EXPECT_EQ(MySQL_Update("name", table_, "new'name", "id", "3"), 1);
    EXPECT_EQ(scalar("SELECT `name` FROM " + t() + " WHERE `id` = 3"), "new'name");
}

TEST_F(ServerSqlStatements, DeleteCountsRowsAndZeroWhenNothingMatches)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'a', 1, NULL), (2, 'a', 2, NULL), (3, 'b', 3, NULL)");
    EXPECT_EQ(MySQL_DeleteWhereRows(table_, "`name` = ?", 0, "", false, {SqlParam::ofText("zz")}), 0);
    EXPECT_EQ(MySQL_DeleteWhereRows(table_, "`name` = 'a'", 0, "", false), 2);
    EXPECT_TRUE(MySQL_DeleteWhere(table_, "`id` = 99", 0, "", false));
    EXPECT_EQ(MySQL_Delete(table_, "id", "3"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + t()), "0");
}

TEST_F(ServerSqlStatements, InsertWithMoreValuesThanColumnsIsRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    EXPECT_EQ(MySQL_InsertInto(table_, "id|name", "1|a|b"), 0);
    EXPECT_EQ(MySQL_InsertInto(table_, "id", "5"), 1);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(`id`) FROM " + t()), "5");
}

TEST_F(ServerSqlStatements, KilledHotConnectionIsReopenedAndTheNextStatementSucceeds)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'a', 1, NULL)");
    long long before = hlxtest::connectionIdOf(gDbConnPool[kHotWriteSlot]);
    ASSERT_GT(before, 0);
    hlxtest::killConnection(env, before);
    EXPECT_EQ(MySQL_Update("v", table_, "2", "id", "1"), 1) << SQL_ErrorPeekAll();
    EXPECT_EQ(scalar("SELECT `v` FROM " + t() + " WHERE `id` = 1"), "2");
    EXPECT_NE(hlxtest::connectionIdOf(gDbConnPool[kHotWriteSlot]), before);
    EXPECT_EQ(SQL_ErrorCount(), 0);
}

TEST_F(ServerSqlStatements, RetryRuleReopensALostLinkAndRunsOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'a', 1, NULL)");
    int slot = dbTakeWrite();
    ASSERT_EQ(slot, kSpareSlot);
    long long before = hlxtest::connectionIdOf(gDbConnPool[slot]);
    hlxtest::killConnection(env, before);
    const std::string sql = "UPDATE " + sqlIdent(table_) + " SET `v` = `v` + 1 WHERE `id` = 1";
    int rc = SQL_Statement(gDbConnPool[slot], 1, sql);
    ASSERT_FALSE(sqlOk(rc));
    EXPECT_EQ(sqlRetry(slot, 1, rc, sql, "test", false), 1);
    EXPECT_EQ(scalar("SELECT `v` FROM " + t() + " WHERE `id` = 1"), "2");
    EXPECT_NE(hlxtest::connectionIdOf(gDbConnPool[slot]), before);
    EXPECT_EQ(SQL_ErrorCount(), 0);
    EXPECT_EQ(sqlRetry(slot, 1, kSqlSuccess, sql, "test", false), 0); // a success is not retried
    dbFreeSlot(slot);
}

TEST_F(ServerSqlStatements, OtherFailuresAreNotRetried)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    int slot = dbTakeWrite();
    ASSERT_GT(slot, 0);
    const std::string sql = "INSERT INTO " + sqlIdent(table_) + " (`id`) VALUES (1), (1)"; // duplicate key
    int rc = SQL_Statement(gDbConnPool[slot], 1, sql);
    ASSERT_FALSE(sqlOk(rc));
    EXPECT_EQ(sqlRetry(slot, 1, rc, sql, "test", false), 0);
    EXPECT_EQ(SQL_ErrorCount(), 0); // handed to the log, which clears them
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + t()), "0");
    dbFreeSlot(slot);
}

TEST_F(ServerSqlStatements, DeadlockVictimIsRunOnceMoreAndSucceeds)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    std::string rows;
    for (int i = 1; i <= 40; ++i)
        rows += std::string(i > 1 ? "," : "") + "(" + std::to_string(i) + ", 'r', 0, NULL)";
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES " + rows);
    auto sessionValue = [](const std::string& sql) {
        std::string text;
        SQL_ResultSet(gDbConnPool[kHotWriteSlot], sql, text);
        std::vector<std::string> r;
        resultToArray(text, r, true);
        return r.size() > 1 ? r[1] : std::string();
    };
    auto updateCount = [&] {
        const std::string row = sessionValue("SHOW SESSION STATUS LIKE 'Com_update'");
        return row.empty() ? -1 : std::stoi(row.substr(row.find(',') + 1));
    };

    // the other party: a heavy transaction holding rows 2..40
    hlxtest::FixtureConnection other(env);
    other.exec("START TRANSACTION");
    other.exec("UPDATE " + t() + " SET `v` = `v` + 1 WHERE `id` >= 2");

    // The builder's thread holds the hot write connection (the one a write
    // takes first; its lock is the thread's own, so the write takes it again)
    // from the look at its connection to the end of the write: no other user
    // of the pool can move the write to another connection meanwhile.
    std::promise<std::string> connectionOf;
    std::future<std::string> builderConnection = connectionOf.get_future();
    std::atomic<bool> builderDone{false};
    int result = -1;
    int updates = -1;
    std::thread builder([&] {
        if (!dbHotWriteAcquire(60000)) {
            connectionOf.set_value("");
            builderDone = true;
            return;
        }
        const int before = updateCount();
        // the builder's lock wait outlasts the watcher's wait on a loaded machine
        SQL_Statement(gDbConnPool[kHotWriteSlot], 1, "SET SESSION innodb_lock_wait_timeout = 120");
        connectionOf.set_value(sessionValue("SELECT CONNECTION_ID()"));
        // locks row 1, then waits for row 2
        result = MySQL_UpdateSetWhere(table_, "v", "7", "`id` IN (1, 2)", 0, "`id`", false);
        updates = updateCount() - before;
        dbHotWriteRelease();
        builderDone = true;
    });
    auto endBuilder = [&] {
        other.exec("ROLLBACK");
        builder.join();
    };
    if (builderConnection.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        endBuilder();
        FAIL() << "the builder never took the hot write connection";
    }
    const std::string connection = builderConnection.get();
    if (!isSignedInteger(connection)) {
        endBuilder();
        FAIL() << "the builder could not take the hot write connection: '" << connection << "'";
    }
    // the event: the builder holds row 1 (its statement goes on to row 2,
    // which the other party holds), or the builder ended. Only the builder
    // takes row 1; a probe that skips locked rows finds it gone. (The server's
    // table of transactions is a cache that is not refreshed while anyone
    // reads it at least every tenth of a second, so it cannot tell.)
    hlxtest::FixtureConnection watcher(env);
    bool held = false;
    const bool settled = hlxtest::waitFor(
        [&] {
            held = watcher.scalar("SELECT COUNT(*) FROM (SELECT `id` FROM " + t() +
                                  " WHERE `id` = 1 FOR UPDATE SKIP LOCKED) AS free") == "0";
            return held || builderDone;
        },
        std::chrono::seconds(100), hlxtest::Pump::None);
    if (!held) {
        endBuilder();
        FAIL() << (settled ? "the builder's statement ended before it was seen holding row 1 (result " +
                                 std::to_string(result) + ")"
                           : std::string("the builder's statement never took row 1"));
    }
    // crossing the locks: the lighter transaction (the builder's) is chosen as the victim
    other.exec("UPDATE " + t() + " SET `v` = `v` + 100 WHERE `id` = 1");
    other.exec("COMMIT");
    builder.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(`v` ORDER BY `id`) FROM " + t() + " WHERE `id` <= 3"), "7,7,1");
    // the statement ran twice on its connection: the deadlocked run and the re-run
    EXPECT_EQ(updates, 2);
}

TEST_F(ServerSqlStatements, SuccessfulStatementRunsExactlyOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::adminExec(env, "INSERT INTO " + t() + " VALUES (1, 'a', 1, NULL)");
    auto comUpdate = [] {
        std::string text;
        SQL_ResultSet(gDbConnPool[kHotWriteSlot], "SHOW SESSION STATUS LIKE 'Com_update'", text);
        std::vector<std::string> r;
        resultToArray(text, r, true);
        return r.size() > 1 ? std::stoi(r[1].substr(r[1].find(',') + 1)) : -1;
    };
    int before = comUpdate();
    EXPECT_EQ(MySQL_Update("v", table_, "5", "id", "1"), 1);
    EXPECT_EQ(comUpdate() - before, 1);
    EXPECT_EQ(SQL_ErrorCount(), 0);
}

TEST_F(ServerSqlStatements, NextLeagueNumberIsTheSmallestGap)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    long id = MySQL_NextAvailableLgId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM `property` WHERE `lgid` = " + std::to_string(id)), "0");
}

TEST_F(ServerSqlStatements, HostStatusUpdatesOnlyItsHost)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // a host's status is the league office's to write: sign in as the office
    hlxtest::closePool();
    SQL_Init(20, 3);
    hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{env.adminUser, env.adminPassword});
    dbPoolInit();
    const std::string host = hlxtest::uniqueName("host'");
    hlxtest::adminExec(env, "INSERT INTO `host_status` VALUES (" + sqlQuote(host) + ", 'Idle'), (" +
                                sqlQuote(host + "2") + ", 'Idle')");
    EXPECT_EQ(setHostStatus(host, "Busy"), 1);
    EXPECT_EQ(scalar("SELECT GROUP_CONCAT(`status` ORDER BY `host`) FROM `host_status` WHERE `host` LIKE " +
                     sqlQuote(host + "%")),
              "Busy,Idle");
    EXPECT_EQ(setHostStatus("", "Busy"), 0);
    hlxtest::adminExec(env, "DELETE FROM `host_status` WHERE `host` LIKE " + sqlQuote(host + "%"));
}

} // namespace
