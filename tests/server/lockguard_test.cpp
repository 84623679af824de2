// The server's lock guard (owner_lock_guard, tools/league-server/schema.sql)
// as owners meet it: three real owners, B, C and D, on the local league
// server; C holds team 1 of the league $L, B team 2. The guard ends the
// owner's sessions that hold up what others wait for (a holder, a locking
// read queued ahead of another), never an owner's write that only waits nor
// a statement that merely runs long; it records what it ends where the office
// reads it, and a turn that fails is recorded and reported. Each case runs
// twice: in the session as the server opens it and in an owner's hostile
// session (HLX_OWNER_SESSION_SUITES, tests/support/ownersql.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/scope_exit.h"
#include "support/ownersql.h"
#include "support/sqlfixture_server.h"
#include "support/wait.h"

namespace {

class ServerLockGuard : public hlxtest::OwnerSessionSuite {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        league_ = hlxtest::uniqueName("Grd");
        const long base = 870000000L + (::getpid() % 100000) * 10;
        bId_ = base + 1;
        cId_ = base + 2;
        dId_ = base + 3;
        b_ = {hlxtest::uniqueName("gb"), "pw" + hlxtest::uniqueName("b")};
        c_ = {hlxtest::uniqueName("gc"), "pw" + hlxtest::uniqueName("c")};
        d_ = {hlxtest::uniqueName("gd"), "pw" + hlxtest::uniqueName("d")};
        hlxtest::createOwnerAccount(env, b_.user, b_.password, bId_);
        hlxtest::createOwnerAccount(env, c_.user, c_.password, cId_);
        hlxtest::createOwnerAccount(env, d_.user, d_.password, dId_);
        admin("INSERT INTO `league` (`lgnm`,`status`,`tms`) VALUES ('$L','Active','4')");
        admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
              "($c,0,'$L','$L',1,'Cees','Cees'),($b,0,'$L','$L',2,'Bees','Bees')");
    }
    void TearDown() override
    {
        if (league_.empty())
            return;
        stop_ = true;
        for (std::thread& t : threads_)
            if (t.joinable())
                t.join();
        admin("DELETE FROM `property` WHERE `alias` = '$L'");
        admin("DELETE FROM `league` WHERE `lgnm` = '$L'");
        admin("DELETE FROM `unlock_tries` WHERE `userid` IN ($b, $c, $d)");
        admin("DELETE FROM `lock_guard_log` WHERE `account` IN ('$B', '$C', '$D')");
    }

    std::string sub(const std::string& text) const
    {
        return hlxtest::substitute(text, {{"$L", league_},
                                          {"$B", b_.user},
                                          {"$C", c_.user},
                                          {"$D", d_.user},
                                          {"$b", std::to_string(bId_)},
                                          {"$c", std::to_string(cId_)},
                                          {"$d", std::to_string(dId_)}});
    }
    std::string admin(const std::string& sql) { return hlxtest::adminScalar(env_, sub(sql)); }
    std::unique_ptr<hlxtest::FixtureConnection> signIn(const hlxtest::OwnerAccount& who)
    {
        return hlxtest::signInOwner(env_, who);
    }
    // The owner's statement on its own connection: its first value, or
    // "refused: ..." with the server's or the link's error.
    static std::string run(hlxtest::FixtureConnection& owner, const std::string& sql)
    {
        return hlxtest::ownerValue(owner, sql);
    }
    // Runs `body` on a thread of its own, joined at the end of the test.
    void inThread(std::function<void()> body) { threads_.emplace_back(std::move(body)); }

    // What the guard recorded of this test's owners: "action reason account" rows, oldest first.
    std::string guardLog()
    {
        return admin("SELECT COALESCE(GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `account`) ORDER BY `id` "
                     "SEPARATOR '; '), '') FROM `lock_guard_log` WHERE `account` IN ('$B', '$C', '$D')");
    }
    // Sessions of an account in a state, by the server's session list.
    std::string sessionsIn(const hlxtest::OwnerAccount& who, const std::string& state)
    {
        return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `USER` = '" + who.user +
                     "' AND `STATE` = '" + state + "'");
    }
    bool waitForSessions(const hlxtest::OwnerAccount& who, const std::string& state, int count = 1)
    {
        return hlxtest::waitFor([&] { return std::stoi(sessionsIn(who, state)) >= count; }, std::chrono::seconds(30),
                                hlxtest::Pump::None, std::chrono::milliseconds(100));
    }

    // How many sessions of an account wait for a row lock (`seconds` or
    // longer), by the engine's lock waits as they stand now: read through the
    // server's lock_waits_snapshot, as the guard reads them (the engine's own
    // list, read directly, is a copy that readers polling it keep from being
    // made anew); -1 when the engine's list was not made anew.
    int waiting(const hlxtest::OwnerAccount& who, int seconds = 0)
    {
        hlxtest::FixtureConnection now(env_);
        now.exec("CALL lock_waits_snapshot(@fresh)");
        if (now.scalar("SELECT @fresh") != "1")
            return -1;
        return std::stoi(now.scalar("SELECT COUNT(DISTINCT s.`requesting`) FROM `lock_waits_seen` s "
                                    "JOIN information_schema.`PROCESSLIST` p ON p.`ID` = s.`requesting` "
                                    "WHERE s.`mark` = 0 AND p.`USER` = '" + who.user + "' AND s.`wait_started` <= "
                                    "SYSDATE() - INTERVAL " + std::to_string(seconds) + " SECOND"));
    }
    // How many sessions of an account wait for a row lock, and how many the guard has ended.
    int waitingOrEnded(const hlxtest::OwnerAccount& who)
    {
        const int now = waiting(who);
        return now < 0 ? -1
                       : now + std::stoi(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'ended' AND "
                                               "`account` = '" + who.user + "'"));
    }

    hlxtest::LeagueServerEnv env_;
    std::string league_;
    long bId_ = 0, cId_ = 0, dId_ = 0;
    hlxtest::OwnerAccount b_, c_, d_;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// C's release request waits for its franchise row while the office's session
// holds it, and B, looping on several sessions (each signing in anew when the
// guard ends it), locks the same row through the view behind C: by the
// owner's franchise, and through the league's release columns (the read an
// owner steers with its WHERE to an index of those columns, if there were
// one, whose entry C's request changes). The engine lists C as holding B's
// sessions up, yet C holds nothing and only waits: C is never ended, meets
// no deadlock, and its request goes through once the office lets go.
TEST_P(ServerLockGuard, AReleaseRequestGoesThroughWhileAnotherOwnerLoopsLockingItsRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // ownerless franchises of the league that carry an earlier owner's mark,
    // so that the league's release columns are the closest way to C's row
    std::string more;
    for (int team = 3; team <= 40; ++team)
        more += (more.empty() ? "" : ",") + std::string("(0,0,'$L','$L',") + std::to_string(team) + ",5)";
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`remove_userid`) VALUES " + more);
    hlxtest::FixtureConnection office(env);
    office.exec("START TRANSACTION");
    office.query(sub("SELECT * FROM `property` WHERE `alias` = '$L' AND `userid` = $c FOR UPDATE"));
    bool officeHolds = true;
    const hlxtest::AtScopeEnd letGo([&] {
        if (officeHolds)
            office.exec("ROLLBACK");
    });

    auto c = signIn(c_);
    std::string request = "not yet";
    std::thread asking([&] {
        request = run(*c, sub("UPDATE `property` SET `remove_request` = 1, `remove_userid` = $c "
                              "WHERE `alias` = '$L' AND `userid` = $c"));
    });
    const hlxtest::AtScopeEnd joinAsking([&] {
        if (asking.joinable())
            asking.join();
    });
    ASSERT_TRUE(waitForSessions(c_, "Searching rows for update"));
    const auto loopLocking = [this](const std::string& where) {
        while (!stop_) {
            try {
                auto b = signIn(b_);
                b->exec("START TRANSACTION");
                b->query(sub("SELECT * FROM `property` WHERE " + where + " FOR UPDATE"));
                while (!stop_)
                    b->exec("SELECT SLEEP(0.2)");
                b->exec("ROLLBACK");
            } catch (const std::exception&) {
                // ended by the guard: sign in and lock again
            }
        }
    };
    const std::string byFranchise = "`alias` = '$L' AND `userid` = $c";
    const std::string byRelease = "`alias` = '$L' AND `remove_userid` IN (0, $c) AND `userid` + 0 = $c";
    for (const std::string& where : {byFranchise, byRelease, byFranchise, byRelease})
        inThread([loopLocking, where] { loopLocking(where); });
    // B's sessions have waited behind C long enough for the guard to act on them
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return waiting(b_, 3) > 0;
        },
        std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    EXPECT_EQ(request, "not yet") << "C still waits";
    office.exec("ROLLBACK");
    officeHolds = false;
    asking.join();
    EXPECT_EQ(request, "");
    EXPECT_EQ(admin("SELECT CONCAT(`remove_request`, '/', `remove_userid` = $c) FROM `property` "
                    "WHERE `alias` = '$L' AND `tm` = 1"),
              "1/1");
    // C's session is whole; the guard went on ending B's sessions, never C's
    EXPECT_EQ(run(*c, "SELECT 1"), "1");
    EXPECT_TRUE(hlxtest::waitFor([&] { return guardLog().find(sub("ended row lock $B")) != std::string::npos; },
                                 std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(200)));
    stop_ = true;
    EXPECT_EQ(guardLog().find(sub("$C")), std::string::npos) << guardLog();
}

// B lines fifteen sessions up for C's franchise row (each would hold it
// next and sleep on it) ahead of D's locking read and C's own release
// request, while the office holds the row. The guard ends every one of B's
// sessions, each a locking read waiting ahead of another session (which
// nothing of the league needs of an owner), and D's as well if it waits so
// ahead of C; C's request goes through within its lock wait, and C's write,
// which only waits, is never ended.
TEST_P(ServerLockGuard, AnOwnersQueuedSessionsEndWithTheOneHoldingTheRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::FixtureConnection office(env);
    office.exec("START TRANSACTION");
    office.query(sub("SELECT * FROM `property` WHERE `alias` = '$L' AND `userid` = $c FOR UPDATE"));
    bool officeHolds = true;
    const hlxtest::AtScopeEnd letGo([&] {
        if (officeHolds)
            office.exec("ROLLBACK");
    });
    constexpr int kQueued = 15;
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> bs;
    for (int i = 0; i < kQueued; ++i)
        bs.push_back(signIn(b_));
    for (int i = 0; i < kQueued; ++i)
        inThread([this, b = bs[static_cast<size_t>(i)].get()] {
            run(*b, "START TRANSACTION");
            if (run(*b, sub("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `userid` = $c FOR UPDATE"))
                    .rfind("refused", 0) != 0)
                run(*b, "SELECT SLEEP(40)");
        });
    // all queued (the guard may end some of them already, as they hold each other up)
    ASSERT_TRUE(hlxtest::waitFor([&] { return waitingOrEnded(b_) >= kQueued; }, std::chrono::seconds(30),
                                 hlxtest::Pump::None, std::chrono::milliseconds(100)));
    auto d = signIn(d_);
    std::string dRead = "not yet";
    inThread([&] {
        run(*d, "START TRANSACTION");
        dRead = run(*d, sub("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `userid` = $c FOR UPDATE"));
        run(*d, "ROLLBACK");
    });
    ASSERT_TRUE(hlxtest::waitFor([&] { return waitingOrEnded(d_) == 1; }, std::chrono::seconds(30),
                                 hlxtest::Pump::None, std::chrono::milliseconds(100)));
    auto c = signIn(c_);
    const std::string row = admin("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 1");
    std::string request = "not yet";
    std::thread asking([&] {
        request = run(*c, sub("UPDATE `property` SET `remove_request` = 1, `remove_userid` = $c WHERE `id` = " + row));
    });
    const hlxtest::AtScopeEnd joinAsking([&] {
        if (asking.joinable())
            asking.join();
    });
    ASSERT_TRUE(hlxtest::waitFor([&] { return waiting(c_) == 1; }, std::chrono::seconds(30), hlxtest::Pump::None,
                                 std::chrono::milliseconds(100)));
    office.exec("ROLLBACK");
    officeHolds = false;
    asking.join();
    EXPECT_EQ(request, "") << "C's request went through within its lock wait";
    EXPECT_EQ(admin("SELECT CONCAT(`remove_request`, '/', `remove_userid` = $c) FROM `property` WHERE `id` = " + row),
              "1/1");
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
    // D's locking read had its row, or (queued in its transaction ahead of
    // C, which waited two seconds) was ended by the guard for it
    const std::string log = guardLog();
    if (dRead.rfind("refused", 0) == 0)
        EXPECT_NE(log.find(sub("ended row lock queue $D")), std::string::npos) << dRead << "; " << log;
    else
        EXPECT_EQ(dRead, row);
    EXPECT_EQ(run(*c, "SELECT 1"), "1");
    int ended = 0;
    for (auto& b : bs)
        ended += run(*b, "SELECT 1").rfind("refused", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ended, kQueued) << "every session B lined up was ended";
    EXPECT_EQ(log.find(sub("$C")), std::string::npos) << log;
    EXPECT_NE(log.find(sub("ended row lock queue $B")), std::string::npos) << log;
}

// B builds a chain of thirty-nine sessions, each in a transaction of its
// own: the first holds C's franchise row, each holds a row of its own and
// waits for the next one's, the last only holds. C's release request waits
// for the first. The guard ends the chain at once (each link waits in a
// locking read ahead of another session), so C's request goes through
// within the lock wait a client's session has (10 s), not one link a second.
TEST_P(ServerLockGuard, AnOwnersChainOfLockingSessionsEndsWhole)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    constexpr int kLinks = 39;
    std::string more;
    for (int team = 3; team < 3 + kLinks; ++team)
        more += (more.empty() ? "" : ",") + std::string("(0,0,'$L','$L',") + std::to_string(team) + ")";
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`) VALUES " + more);
    const std::string victim = admin("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 1");
    // the row each link holds: C's for the first, an ownerless franchise's for the rest
    std::vector<std::string> rows{victim};
    for (int team = 4; team < 3 + kLinks; ++team)
        rows.push_back(admin("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = " + std::to_string(team)));
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> links;
    std::vector<std::string> linkIds;
    for (int i = 0; i < kLinks; ++i) {
        links.push_back(signIn(b_));
        auto& link = *links.back();
        ASSERT_EQ(run(link, "SET autocommit = 0"), "");
        ASSERT_EQ(run(link, "SET innodb_lock_wait_timeout = 100"), "");
        ASSERT_EQ(run(link, "SELECT 1 FROM `property` WHERE `id` = " + rows[static_cast<size_t>(i)] + " FOR UPDATE"), "1");
        linkIds.push_back(run(link, "SELECT CONNECTION_ID()"));
    }
    for (int i = 0; i + 1 < kLinks; ++i)
        inThread([this, link = links[static_cast<size_t>(i)].get(), next = rows[static_cast<size_t>(i) + 1]] {
            run(*link, "SELECT 1 FROM `property` WHERE `id` = " + next + " FOR UPDATE");
            run(*link, "SELECT SLEEP(60)");
        });
    // every link queued (the guard may end them already, as they hold each other up)
    ASSERT_TRUE(hlxtest::waitFor([&] { return waitingOrEnded(b_) >= kLinks - 1; }, std::chrono::seconds(60),
                                 hlxtest::Pump::None, std::chrono::milliseconds(100)));
    auto c = signIn(c_);
    // the lock wait the client's session has, whatever the hostile session set
    ASSERT_EQ(run(*c, "SET SESSION innodb_lock_wait_timeout = 10"), "");
    EXPECT_EQ(run(*c, sub("UPDATE `property` SET `remove_request` = 1, `remove_userid` = $c WHERE `id` = " + victim)), "")
        << "C's request went through within its lock wait; the guard recorded: " << guardLog();
    EXPECT_EQ(admin("SELECT CONCAT(`remove_request`, '/', `remove_userid` = $c) FROM `property` WHERE `id` = " + victim),
              "1/1");
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
    // every link that waited (the guard ends them all in one turn, which may
    // still run as C's request goes through); the last one, which only
    // holds its own row, goes with them unless its one waiter went first
    std::string whole;
    hlxtest::waitFor(
        [&] {
            whole.clear();
            for (int i = 0; i + 1 < kLinks; ++i)
                if (run(*links[static_cast<size_t>(i)], "SELECT 1").rfind("refused", 0) != 0)
                    whole += " " + std::to_string(i) + " (" + linkIds[static_cast<size_t>(i)] + ")";
            return whole.empty();
        },
        std::chrono::seconds(10), hlxtest::Pump::None, std::chrono::milliseconds(200));
    EXPECT_EQ(whole, "") << "every link of B's chain was ended; the guard recorded: "
                         << admin("SELECT GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `connection`) SEPARATOR '; ') "
                                  "FROM `lock_guard_log` WHERE `account` = '$B'");
    EXPECT_EQ(run(*c, "SELECT 1"), "1");
    EXPECT_EQ(guardLog().find(sub("$C")), std::string::npos) << guardLog();
}

// Thirteen other owners, each on an account of its own, queue for C's
// franchise row in transactions ahead of C's release request while the
// office holds it: by a locking read, or by a write of theirs, refused inside
// a transaction once it has the row, which keeps it. Once the office lets go
// the guard ends all of them within the turn (not one a second, as each comes
// to hold the row), so C's request goes through within its lock wait; C's
// own write, which only waits, is never ended.
TEST_P(ServerLockGuard, ManyOwnersQueuedInTransactionsAheadOfAWriteAllEnd)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    constexpr int kOwners = 13;
    std::vector<hlxtest::OwnerAccount> others;
    for (int i = 0; i < kOwners; ++i) {
        others.push_back({hlxtest::uniqueName("gq"), "pw" + hlxtest::uniqueName("q")});
        hlxtest::createOwnerAccount(env_, others.back().user, others.back().password);
    }
    const hlxtest::AtScopeEnd forget([&] {
        for (const auto& who : others) {
            admin("DELETE FROM `lock_guard_log` WHERE `account` = '" + who.user + "'");
            admin("DROP USER IF EXISTS '" + who.user + "'@'%'");
        }
    });
    const std::string row = admin("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 1");
    const std::vector<std::string> forms = {
        "SELECT `id` FROM `property` WHERE `id` = " + row + " FOR UPDATE",
        "UPDATE `property` SET `remove_request` = `remove_request` WHERE `id` = " + row,
    };
    for (const std::string& form : forms) {
        SCOPED_TRACE(form);
        admin("UPDATE `property` SET `remove_request` = 0, `remove_userid` = 0 WHERE `id` = " + row);
        for (const auto& who : others)
            admin("DELETE FROM `lock_guard_log` WHERE `account` = '" + who.user + "'");
        hlxtest::FixtureConnection office(env);
        office.exec("START TRANSACTION");
        office.query("SELECT * FROM `property` WHERE `id` = " + row + " FOR UPDATE");
        bool officeHolds = true;
        const hlxtest::AtScopeEnd letGo([&] {
            if (officeHolds)
                office.exec("ROLLBACK");
        });
        std::vector<std::unique_ptr<hlxtest::FixtureConnection>> queued;
        for (const auto& who : others) {
            queued.push_back(signIn(who));
            ASSERT_EQ(run(*queued.back(), "SET autocommit = 0"), "");
            ASSERT_EQ(run(*queued.back(), "SET innodb_lock_wait_timeout = 100"), "");
        }
        for (auto& q : queued)
            inThread([this, q = q.get(), form] {
                run(*q, form);
                run(*q, "SELECT SLEEP(60)");
            });
        // all queued (the guard may end some of them already, as they hold each other up)
        std::string names;
        for (const auto& who : others)
            names += (names.empty() ? "'" : ", '") + who.user + "'";
        ASSERT_TRUE(hlxtest::waitFor(
            [&] {
                hlxtest::FixtureConnection now(env_);
                now.exec("CALL lock_waits_snapshot(@fresh)");
                return now.scalar("SELECT @fresh") == "1" &&
                       now.scalar("SELECT COUNT(DISTINCT `USER`) FROM (SELECT p.`USER` FROM `lock_waits_seen` s "
                                  "JOIN information_schema.`PROCESSLIST` p ON p.`ID` = s.`requesting` "
                                  "WHERE s.`mark` = 0 AND p.`USER` IN (" + names + ") UNION ALL "
                                  "SELECT `account` FROM `lock_guard_log` WHERE `action` = 'ended' AND `account` IN (" +
                                  names + ")) u") == std::to_string(kOwners);
            },
            std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(100)));
        auto c = signIn(c_);
        ASSERT_EQ(run(*c, "SET SESSION innodb_lock_wait_timeout = 10"), "");
        std::string request = "not yet";
        std::thread asking([&] {
            request = run(*c, sub("UPDATE `property` SET `remove_request` = 1, `remove_userid` = $c WHERE `id` = " + row));
        });
        const hlxtest::AtScopeEnd joinAsking([&] {
            if (asking.joinable())
                asking.join();
        });
        ASSERT_TRUE(hlxtest::waitFor([&] { return waitingOrEnded(c_) == 1; }, std::chrono::seconds(30),
                                     hlxtest::Pump::None, std::chrono::milliseconds(100)));
        office.exec("ROLLBACK");
        officeHolds = false;
        asking.join();
        EXPECT_EQ(request, "") << "C's request went through within its lock wait; the guard recorded: " << guardLog();
        EXPECT_EQ(admin("SELECT CONCAT(`remove_request`, '/', `remove_userid` = $c) FROM `property` WHERE `id` = " + row),
                  "1/1");
        for (std::thread& t : threads_)
            t.join();
        threads_.clear();
        // (the guard ends them all in one turn, which may still run as C's request goes through)
        int ended = 0;
        hlxtest::waitFor(
            [&] {
                ended = 0;
                for (auto& q : queued)
                    ended += run(*q, "SELECT 1").rfind("refused", 0) == 0 ? 1 : 0;
                return ended == kOwners;
            },
            std::chrono::seconds(10), hlxtest::Pump::None, std::chrono::milliseconds(200));
        EXPECT_EQ(ended, kOwners) << "every owner queued in a transaction was ended";
        EXPECT_EQ(run(*c, "SELECT 1"), "1");
        EXPECT_EQ(guardLog().find(sub("$C")), std::string::npos) << guardLog();
    }
}

// The owner whose open transaction holds the row another owner waits for is
// ended, its lock with it; the waiting owner's write goes through. The office
// reads what was ended (by whom, whom it held up) in its view of the guard's
// record; an owner reads none of it.
TEST_P(ServerLockGuard, TheOwnerWhoseLockOthersWaitForIsEndedAndRecorded)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    auto b = signIn(b_);
    b->exec("START TRANSACTION");
    b->query(sub("SELECT `id` FROM `property` WHERE `alias` = '$L' FOR UPDATE"));
    const std::string holder = b->scalar("SELECT CONNECTION_ID()");
    auto c = signIn(c_);
    const std::string waiter = c->scalar("SELECT CONNECTION_ID()");
    EXPECT_EQ(run(*c, sub("UPDATE `property` SET `remove_request` = 1, `remove_userid` = $c "
                          "WHERE `alias` = '$L' AND `userid` = $c")),
              "");
    EXPECT_NE(run(*b, "SELECT 1").rfind("refused", 0), std::string::npos) << "B's session was ended";
    EXPECT_EQ(guardLog(), sub("ended row lock $B"));

    // the office's view of the record, and an owner's
    hlxtest::FixtureConnection office(hlxtest::connectionText(env, env.adminUser, env.adminPassword, env.caFile));
    const auto rows = office.query(sub("SELECT `connection`, `held_up`, `waited_ms` >= 2000, `state` FROM `" +
                                       env.database + "`.`lock_guard_log` WHERE `account` = '$B'"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], holder);
    EXPECT_EQ(rows[0][1], waiter);
    EXPECT_EQ(rows[0][2], "1");
    EXPECT_NE(rows[0][3], "");
    EXPECT_EQ(run(*c, "SELECT COUNT(*) FROM `lock_guard_log`"), "0");
}

// A statement that holds the table of unlock counts is ended once others
// wait for it; another owner's long statement that only runs (a bystander)
// finishes, and two owners that wait for the table both have their answer.
TEST_P(ServerLockGuard, OnlyTheStatementHoldingTheUnlockTableIsEnded)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    auto b = signIn(b_);
    auto bystander = signIn(d_);
    auto c = signIn(c_);
    auto d = signIn(d_);
    std::vector<std::string> ids;
    for (hlxtest::FixtureConnection* who : {b.get(), bystander.get(), c.get(), d.get()})
        ids.push_back(run(*who, "SELECT CONNECTION_ID()"));
    std::string held, ran, first, second;
    inThread([&] { held = run(*b, "SELECT league_unlock('1'), SLEEP(120)"); });
    ASSERT_TRUE(waitForSessions(b_, "User sleep"));
    inThread([&] { ran = run(*bystander, "SELECT SLEEP(8)"); });
    ASSERT_TRUE(waitForSessions(d_, "User sleep"));
    inThread([&] { first = run(*c, "SELECT COALESCE(league_unlock('2'), 'none')"); });
    inThread([&] { second = run(*d, "SELECT COALESCE(league_unlock('3'), 'none')"); });
    for (std::thread& t : threads_)
        t.join();
    EXPECT_EQ(first, "none");
    EXPECT_EQ(second, "none");
    EXPECT_EQ(ran, "0") << "the bystander's statement ran its course";
    EXPECT_NE(held.rfind("refused", 0), std::string::npos) << held;
    EXPECT_EQ(guardLog(), sub("ended unlock table $B"))
        << admin("SELECT GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `connection`, `account`, `held_up`, `waited_ms`, "
                 "`state`) SEPARATOR '; ') FROM `lock_guard_log` WHERE `account` IN ('$B', '$C', '$D')")
        << " (sessions: B " << ids[0] << ", bystander " << ids[1] << ", C " << ids[2] << ", D " << ids[3] << ")";
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`failures` ORDER BY `userid`) FROM `unlock_tries` WHERE `userid` IN ($b,$c,$d)"),
              "1,1,1");
}

// The server locks the table of unlock counts for every statement that names
// league_unlock, called or not. B keeps such statements queued from thirty
// sessions, each a new sign-in, each holding the table for less than the two
// seconds that would have the guard end a long statement (its code never
// called: nothing counted). C's unlock, on a link with the client's read
// time-out, has its answer: the statement holding the table is ended with
// B's sessions queued behind it, and recorded.
TEST_P(ServerLockGuard, AnOwnersQueueOfShortHoldsOfTheUnlockTableHoldsUpNoOtherOwnersUnlock)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    std::atomic<bool> stop{false};
    const auto stopLoops = [&] {
        stop = true;
        for (std::thread& t : threads_)
            if (t.joinable())
                t.join();
        threads_.clear();
    };
    const hlxtest::AtScopeEnd stopAtEnd(stopLoops);
    for (int i = 0; i < 30; ++i)
        inThread([&] {
            while (!stop) {
                try {
                    auto q = signIn(b_);
                    hlxtest::ownerTry(*q, "SELECT IF(0, league_unlock('x'), SLEEP(1.7))");
                } catch (const std::exception&) {
                }
            }
        });
    ASSERT_TRUE(hlxtest::waitFor([&] { return std::stoi(sessionsIn(b_, "Waiting for table level lock")) >= 10; },
                                 std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    // the client's read time-out (platform/sqlpool.h)
    hlxtest::FixtureConnection c(hlxtest::connectionText(env, c_.user, c_.password, env.caFile) + ";READ_TIMEOUT=30");
    const std::string answer = run(c, "SELECT COALESCE(league_unlock('2'), 'none')");
    stopLoops();
    EXPECT_EQ(answer, "none");
    EXPECT_NE(guardLog().find(sub("ended unlock table queue $B")), std::string::npos) << guardLog();
    EXPECT_EQ(guardLog().find(sub("$C")), std::string::npos) << guardLog();
    EXPECT_EQ(admin("SELECT COALESCE((SELECT `failures` FROM `unlock_tries` WHERE `userid` = $b), 0)"), "0");
}

// Owners of six accounts (B, D and four more) keep statements naming
// league_unlock queued from sixteen sessions each, each a new sign-in, each
// holding the table for 0.3 s (its code never called). Between them the queue
// stays long however often the guard clears one account's part, where C's
// unlocks, the client's own statement, waited 8 to 20 s. The guard clears
// every owner's queued session but the client's own call: each of C's unlocks
// has its answer within the server's lock wait (its row lock wait, ten
// seconds, given to C's table lock wait too), C is never ended, and the
// others' sessions are recorded.
TEST_P(ServerLockGuard, ManyAccountsQueueingShortHoldsOfTheUnlockTableHoldUpNoOtherOwnersUnlock)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    std::vector<hlxtest::OwnerAccount> attackers = {b_, d_};
    std::string extraIds;
    for (int i = 0; i < 4; ++i) {
        const long id = dId_ + 1 + i;
        attackers.push_back({hlxtest::uniqueName("ge" + std::to_string(i)), "pw" + hlxtest::uniqueName("e")});
        hlxtest::createOwnerAccount(env, attackers.back().user, attackers.back().password, id);
        extraIds += (extraIds.empty() ? "" : ",") + std::to_string(id);
    }
    std::string names;
    for (const auto& who : attackers)
        names += (names.empty() ? "'" : ",'") + who.user + "'";
    std::atomic<bool> stop{false};
    const auto stopLoops = [&] {
        stop = true;
        for (std::thread& t : threads_)
            if (t.joinable())
                t.join();
        threads_.clear();
    };
    const hlxtest::AtScopeEnd tidy([&] {
        stopLoops();
        admin("DELETE FROM `unlock_tries` WHERE `userid` IN (" + extraIds + ")");
        admin("DELETE FROM `lock_guard_log` WHERE `account` IN (" + names + ")");
    });
    for (const auto& who : attackers)
        for (int i = 0; i < 16; ++i)
            inThread([&, who] {
                while (!stop) {
                    try {
                        auto q = signIn(who);
                        for (int n = 0; n < 100 && !stop; ++n)
                            if (hlxtest::ownerTry(*q, "SELECT IF(SLEEP(0.3) = 0, 0, league_unlock('x'))") != "")
                                break;
                    } catch (const std::exception&) {
                    }
                }
            });
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return std::stoi(admin("SELECT COUNT(DISTINCT `USER`) FROM information_schema.`PROCESSLIST` WHERE `USER` "
                                   "IN (" + names + ") AND `STATE` = 'Waiting for table level lock'")) >= 4;
        },
        std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    // the client's link (its read time-out, platform/sqlpool.h) and statement
    hlxtest::FixtureConnection c(hlxtest::connectionText(env, c_.user, c_.password, env.caFile) + ";READ_TIMEOUT=30");
    c.exec("SET SESSION lock_wait_timeout = @@GLOBAL.innodb_lock_wait_timeout");
    std::vector<std::string> answers;
    for (int i = 0; i < 6; ++i)
        answers.push_back(hlxtest::ownerTry(c, "SELECT `league_unlock`('2');"));
    const std::string queuedAccounts =
        admin("SELECT COUNT(DISTINCT `account`) FROM `lock_guard_log` WHERE `action` = 'ended' AND `reason` = "
              "'unlock table queue' AND `account` IN (" + names + ")");
    stopLoops();
    EXPECT_EQ(answers, std::vector<std::string>(answers.size(), ""));
    EXPECT_EQ(run(c, "SELECT 1"), "1") << "C's session stays";
    EXPECT_GE(std::stoi(queuedAccounts), 2);
    EXPECT_EQ(guardLog().find(sub("$C")), std::string::npos) << guardLog();
    EXPECT_EQ(admin("SELECT `failures` FROM `unlock_tries` WHERE `userid` = $c"), "6");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `unlock_tries` WHERE `userid` IN ($b,$d," + extraIds + ") AND `failures` > 0"),
              "0");
}

// B loops, from thirty sessions each a new sign-in, a write whose locking
// read holds C's franchise row for less than the two seconds the guard leaves
// an owner's write alone (the write itself refused: it counts nothing). Once
// the guard has ended one of B's sessions for holding others up, it ends B's
// sessions as soon as they hold or queue for a lock another waits for, and
// records them so: C's release requests and cancels, the client's own
// statements, each go through within the server's lock wait (no time-out),
// where the queue of B's short holds, each taking the row anew, had held
// them up past it.
TEST_P(ServerLockGuard, AnOwnersLoopOfShortLockingWritesHoldsUpNoOtherOwnersRelease)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string row = admin("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 1");
    std::atomic<bool> stop{false};
    const auto stopLoops = [&] {
        stop = true;
        for (std::thread& t : threads_)
            if (t.joinable())
                t.join();
        threads_.clear();
    };
    const hlxtest::AtScopeEnd stopAtEnd(stopLoops);
    const std::string hold = sub("INSERT INTO `log` (`data`) SELECT '$C' FROM `property` WHERE `id` = " + row +
                                 " AND SLEEP(1.6) = 0 FOR UPDATE");
    for (int i = 0; i < 30; ++i)
        inThread([&] {
            while (!stop) {
                try {
                    auto q = signIn(b_);
                    hlxtest::ownerTry(*q, hold);
                } catch (const std::exception&) {
                }
            }
        });
    ASSERT_TRUE(hlxtest::waitFor([&] { return waiting(b_) >= 10; }, std::chrono::seconds(30), hlxtest::Pump::None,
                                 std::chrono::milliseconds(100)));
    // the client's read time-out (platform/sqlpool.h); the server's own lock wait
    hlxtest::FixtureConnection c(hlxtest::connectionText(env, c_.user, c_.password, env.caFile) + ";READ_TIMEOUT=30");
    c.exec("SET SESSION innodb_lock_wait_timeout = DEFAULT");
    // C files and cancels its release until the guard has ended one of B's
    // sessions for holding C up again (twelve times at most), the last a request
    const auto endedAgain = [&] { return guardLog().find(sub("ended row lock again $B")) != std::string::npos; };
    std::vector<std::string> answers;
    for (int i = 0; i < 23 && (i % 2 == 0 || !endedAgain()); ++i)
        answers.push_back(run(c, sub(std::string("UPDATE `property` SET `remove_request` = ") +
                                     (i % 2 == 0 ? "1, `remove_userid` = $c" : "0, `remove_userid` = 0") +
                                     " WHERE `alias` = '$L' AND `userid` = $c")));
    stopLoops();
    EXPECT_EQ(answers, std::vector<std::string>(answers.size(), ""));
    EXPECT_EQ(admin("SELECT CONCAT(`remove_request`, '/', `remove_userid` = $c) FROM `property` WHERE `id` = " + row),
              "1/1");
    EXPECT_NE(guardLog().find(sub("ended row lock again $B")), std::string::npos) << guardLog();
    EXPECT_EQ(guardLog().find(sub("$C")), std::string::npos) << guardLog();
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `log` WHERE `data` = '$C'"), "0");
}

// Every insert into the activity record queues for the table's number lock,
// which goes with the end of the statement that holds it. The office holds
// it for six seconds (its statement runs on), and C's and D's sign-ins, six
// sessions each, queue behind it, B's insert at their head: once the office's
// statement ends, B's holds the lock while it runs (its statement has run six
// seconds, nearly all of them queued) and the queue behind has waited two
// seconds and more. B's insert that then runs a second is no owner holding
// others up: nobody is ended and every sign-in goes through. One that keeps
// the lock for six seconds is ended, and the queue then goes through.
TEST_P(ServerLockGuard, SignInsQueuedOnTheRecordsNumberLockEndNobodyButAHolderThatKeepsIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const auto removeRows = [&] {
        admin("DELETE FROM `monitor` WHERE `username` IN ('$B', '$C', '$D', '$L')");
        admin("DELETE FROM `log` WHERE `account` IN ('$B', '$C', '$D')");
        admin("DELETE FROM `owner_adds` WHERE `name` = '$L'");
    };
    const hlxtest::AtScopeEnd clean(removeRows);
    // how many of the sessions `ids` wait for a lock, by the engine's list
    const auto waitingOf = [&](const std::string& ids) {
        hlxtest::FixtureConnection now(env_);
        now.exec("CALL lock_waits_snapshot(@fresh)");
        if (now.scalar("SELECT @fresh") != "1")
            return -1;
        return std::stoi(now.scalar("SELECT COUNT(DISTINCT `requesting`) FROM `lock_waits_seen` WHERE `mark` = 0 "
                                    "AND `requesting` IN (" + ids + ")"));
    };
    struct Case {
        const char* what;
        int headSeconds;
        bool headEnded;
    };
    for (const Case& k : {Case{"a head that runs a second", 1, false}, Case{"a head that keeps the lock", 6, true}}) {
        SCOPED_TRACE(k.what);
        admin("DELETE FROM `lock_guard_log` WHERE `account` IN ('$B', '$C', '$D')");
        hlxtest::FixtureConnection office(hlxtest::connectionText(env, env.adminUser, env.adminPassword, env.caFile));
        office.exec("USE `" + env.database + "`");
        const std::string officeId = office.scalar("SELECT CONNECTION_ID()");
        auto head = signIn(b_);
        const std::string headId = run(*head, "SELECT CONNECTION_ID()");
        std::vector<std::unique_ptr<hlxtest::FixtureConnection>> sessions;
        std::string ids = "0";
        for (int i = 0; i < 12; ++i) {
            sessions.push_back(signIn(i % 2 == 0 ? c_ : d_));
            ids += "," + run(*sessions.back(), "SELECT CONNECTION_ID()");
        }
        std::string headAnswer = "not run";
        std::vector<std::string> answers(12, "not run");
        const hlxtest::AtScopeEnd joinAll([&] {
            for (std::thread& t : threads_)
                if (t.joinable())
                    t.join();
            threads_.clear();
        });
        inThread([&] {
            office.exec(sub("INSERT INTO `monitor` (`userid`, `username`, `event`) VALUES (0, '$L', 'office'), "
                            "(0, '$L', IF(SLEEP(6) = 0, 'office', ''))"));
        });
        ASSERT_TRUE(hlxtest::waitFor(
            [&] {
                return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `ID` = " + officeId +
                             " AND `STATE` = 'User sleep'") == "1";
            },
            std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(50)));
        inThread([&, seconds = k.headSeconds] {
            headAnswer = run(*head, sub("INSERT INTO `monitor` (`userid`, `username`, `event`) VALUES ($b, '$B', "
                                        "'Login'), ($b, '$B', IF(SLEEP(" + std::to_string(seconds) +
                                        ") = 0, 'Login', ''))"));
        });
        ASSERT_TRUE(hlxtest::waitFor([&] { return waitingOf(headId) >= 1 || headAnswer != "not run"; },
                                     std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(50)));
        ASSERT_EQ(headAnswer, "not run") << "B's insert waits behind the office's";
        // the client's sign-in: its activity record, then its login line
        for (int i = 0; i < 12; ++i) {
            const std::string id = std::to_string(i % 2 == 0 ? cId_ : dId_);
            const std::string user = i % 2 == 0 ? c_.user : d_.user;
            inThread([&, i, id, user] {
                hlxtest::FixtureConnection& q = *sessions[i];
                const std::string record =
                    run(q, "INSERT INTO `monitor` (`userid`, `username`, `event`, `when`, `data`) VALUES (" + id +
                               ", '" + user + "', 'Login', '12-18-2026 10:00:00', '')");
                const std::string line =
                    run(q, "INSERT INTO `log` (`data`) VALUES ('" + user + " (Build 7)  logged in on 12-18 at 10:00.')");
                answers[i] = record + "|" + line + "|" + run(q, "COMMIT");
            });
        }
        ASSERT_TRUE(hlxtest::waitFor([&] { return waitingOf(ids) >= 12; }, std::chrono::seconds(30),
                                     hlxtest::Pump::None, std::chrono::milliseconds(50)));
        for (std::thread& t : threads_)
            t.join();
        threads_.clear();
        EXPECT_EQ(answers, std::vector<std::string>(12, "||"));
        EXPECT_EQ(admin("SELECT COUNT(*) FROM `monitor` WHERE `username` IN ('$C', '$D') AND `event` = 'Login'"),
                  "12");
        EXPECT_EQ(admin("SELECT COUNT(*) FROM `log` WHERE `account` IN ('$C', '$D')"), "12");
        if (k.headEnded) {
            EXPECT_NE(headAnswer.rfind("refused", 0), std::string::npos) << headAnswer;
            EXPECT_EQ(guardLog(), sub("ended row lock $B"));
        } else {
            EXPECT_EQ(headAnswer, "");
            EXPECT_EQ(guardLog(), "");
        }
        removeRows();
    }
}

// A turn of the guard that fails is recorded for the office (once, counted
// as it repeats) and ends with its error, which the server's log keeps.
TEST_P(ServerLockGuard, AFailingTurnIsRecordedAndReported)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("DELETE FROM `lock_guard_log` WHERE `action` = 'failed'");
    admin("RENAME TABLE `unlock_tries` TO `unlock_tries_away`");
    const hlxtest::AtScopeEnd back([&] { admin("RENAME TABLE `unlock_tries_away` TO `unlock_tries`"); });
    const auto failedTurns = [&] {
        return admin("SELECT COALESCE(SUM(`times`), 0) FROM `lock_guard_log` WHERE `action` = 'failed' "
                     "AND `reason` = 'unlock table probe' AND `detail` LIKE '%unlock_tries%'");
    };
    ASSERT_TRUE(hlxtest::waitFor([&] { return std::stoi(failedTurns()) >= 2; }, std::chrono::seconds(30),
                                 hlxtest::Pump::None, std::chrono::milliseconds(200)));
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'failed'"), "1") << "one row, counted";
    std::ifstream in(env.serverDir + "/mysqld.err");
    const std::string serverLog((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(serverLog.find("[" + env.dataDatabase + ".owner_lock_guard] owner_lock_guard: unlock table probe"),
              std::string::npos);
}

} // namespace

HLX_OWNER_SESSION_SUITES(ServerLockGuard);
