#include <gtest/gtest.h>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "platform/sqltext.h"
#include "support/sqlfixture_server.h"

#include <future>
#include <thread>

namespace {

class ServerPool : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void startPool(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::openPoolAsSharedOwner(env);
        ASSERT_TRUE(SQL_DatabaseIsOpen(1)) << SQL_ErrorPeekAll();
        ASSERT_TRUE(SQL_DatabaseIsOpen(4)) << SQL_ErrorPeekAll();
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
    }
};

TEST(LostLink, OneTestForEveryDroppedLinkAndNoOtherError)
{
    const struct {
        const char* text;
        bool lost;
    } cases[] = {
        {"SQL_Statement (db 13, st 1): HY000 2026 TLS/SSL error: unexpected eof while reading", true},
        {"SQL_Statement (db 1, st 0): HY000 2013 Lost connection to server during query", true},
        {"SQL_Statement (db 1, st 0): HY000 2006 Server has gone away", true},
        {"dbOpen (db 8, st -1): 08S01 2013 Lost connection: the league server did not answer", true},
        {"sql (db 2, st 1): 08s01 0 communications link failure", true},
        {"x: CR_SERVER_LOST", true},
        {"SQL_Statement (db 1, st 1): 42S02 1146 Table 'hlx8.nothere' doesn't exist", false},
        {"SQL_Statement (db 1, st 1): HY000 1205 Lock wait timeout exceeded; try restarting transaction", false},
        {"SQL_Statement (db 1, st 1): 23000 1062 Duplicate entry 'a' for key 'PRIMARY'", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLostLinkText(c.text), c.lost) << c.text;
}

TEST_F(ServerPool, FillOpensOnlyTheHotSlots)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    for (int slot : {2, 3, 5, 6, 7})
        EXPECT_FALSE(SQL_DatabaseIsOpen(slot)) << "slot " << slot;
    EXPECT_EQ(gDbConnBusy[1], 2);
    EXPECT_EQ(gDbConnBusy[4], 2);
    EXPECT_EQ(dbKindName(gDbConnState[6]), "BLOB_R");
    EXPECT_EQ(dbKindName(gDbConnState[7]), "SPARE");
    EXPECT_EQ(dbKindName(42), "UNKNOWN");
}

TEST_F(ServerPool, TakeWriteLendsTheSpareOnceHotSlotsAreReserved)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    int first = dbTakeWrite();
    EXPECT_EQ(first, 7);
    EXPECT_EQ(gDbConnState[7], kConnWrite);
    EXPECT_EQ(dbTakeWrite(), 0);
    dbFreeSlot(first);
    EXPECT_EQ(dbTakeWrite2(), 5);
    dbFreeSlot(5);
}

TEST_F(ServerPool, TakeReadFallsToSpareAndReopensItAsRead)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    int w = dbTakeWrite();
    ASSERT_EQ(w, 7);
    long long writeId = hlxtest::connectionIdOf(7);
    dbFreeSlot(w);
    EXPECT_EQ(dbTakeRead(), 2);
    EXPECT_EQ(dbTakeRead(), 3);
    EXPECT_EQ(dbTakeRead(), 7);
    EXPECT_EQ(gDbConnState[7], kConnRead);
    EXPECT_NE(hlxtest::connectionIdOf(7), writeId); // the WRITE connection was closed
    std::string text;
    ASSERT_TRUE(dbResultSet(7, "SELECT @@session.tx_isolation", text));
    EXPECT_EQ(text, "\"READ-COMMITTED\"\r\n");
    EXPECT_EQ(dbTakeRead(), 0);
    EXPECT_EQ(dbTakeBlobRead(), 6);
    for (int slot : {2, 3, 6, 7})
        dbFreeSlot(slot);
}

TEST_F(ServerPool, BorrowReadFallsBackWhileAnotherThreadHoldsTheHotSlot)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    std::promise<void> held, done;
    std::thread holder([&] {
        bool hot = false;
        int slot = dbBorrowRead(250, hot);
        EXPECT_EQ(slot, 1);
        EXPECT_TRUE(hot);
        held.set_value();
        done.get_future().wait();
        dbReturnRead(slot, hot);
    });
    held.get_future().wait();
    bool hot = true;
    int slot = dbBorrowRead(20, hot);
    EXPECT_EQ(slot, 2);
    EXPECT_FALSE(hot);
    dbReturnRead(slot, hot);
    EXPECT_EQ(gDbConnBusy[2], 0);
    done.set_value();
    holder.join();
    // the hot slot is free for this thread again, and may be taken twice
    ASSERT_EQ(dbBorrowRead(250, hot), 1);
    EXPECT_TRUE(hot);
    bool hot2 = false;
    EXPECT_EQ(dbBorrowRead(0, hot2), 1);
    dbReturnRead(1, hot2);
    dbReturnRead(1, hot);
}

TEST_F(ServerPool, DroppedConnectionIsReopenedBeforeItIsLent)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    long long before = hlxtest::connectionIdOf(1);
    ASSERT_GT(before, 0);
    hlxtest::killConnection(env, before);
    bool hot = false;
    int slot = dbBorrowRead(250, hot);
    ASSERT_EQ(slot, 1);
    long long after = hlxtest::connectionIdOf(1);
    EXPECT_GT(after, 0);
    EXPECT_NE(after, before);
    dbReturnRead(slot, hot);
    EXPECT_EQ(SQL_ErrorCount(), 0); // the failed ping leaves no error behind
}

TEST_F(ServerPool, ResultSetReopensALostLinkAndRunsOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    int slot = dbTakeRead();
    ASSERT_EQ(slot, 2);
    long long before = hlxtest::connectionIdOf(2);
    hlxtest::killConnection(env, before);
    std::string text;
    EXPECT_TRUE(dbResultSet(slot, "SELECT 5 + 5", text));
    EXPECT_EQ(text, "10\r\n");
    EXPECT_NE(hlxtest::connectionIdOf(2), before);
    EXPECT_EQ(SQL_ErrorCount(), 0);
    dbFreeSlot(slot);
}

TEST_F(ServerPool, ResultSetFailureOtherThanLostLinkIsNotRepeated)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    int slot = dbTakeRead();
    long long id = hlxtest::connectionIdOf(slot);
    std::string text;
    EXPECT_FALSE(dbResultSet(slot, "SELECT * FROM `no_table_at_all`", text));
    EXPECT_EQ(SQL_ErrorCount(), 1); // left for the caller's log
    EXPECT_EQ(hlxtest::connectionIdOf(slot), id);
    dbFreeSlot(slot);
}

TEST_F(ServerPool, SessionCountCountsTheAccountsOwnSessions)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // a fresh account, so that no other test's sessions count
    hlxtest::OwnerAccount own{hlxtest::uniqueName("ses"), "pw" + hlxtest::uniqueName("")};
    hlxtest::createOwnerAccount(env, own.user, own.password);
    hlxtest::pointServerLinkAt(env, own);
    dbPoolInit();
    dbPoolReserveHot();
    int slot = dbTakeRead();
    ASSERT_EQ(slot, 2);
    EXPECT_EQ(dbSessionCount(slot), 3); // hot read, hot write and this one
    hlxtest::FixtureConnection extra(hlxtest::connectionText(env, own.user, own.password, env.caFile));
    EXPECT_EQ(dbSessionCount(slot), 4);
    dbFreeSlot(slot);
}

TEST_F(ServerPool, KeepAliveRepairsAnIdleSlotWhoseLinkWasLost)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    int slot = dbTakeRead();
    ASSERT_EQ(slot, 2);
    dbFreeSlot(slot);
    long long idle = hlxtest::connectionIdOf(2);
    long long hot = hlxtest::connectionIdOf(1);
    hlxtest::killConnection(env, idle);
    hlxtest::killConnection(env, hot);
    dbKeepAlive();
    EXPECT_EQ(SQL_ErrorCount(), 0);
    long long idleAfter = hlxtest::connectionIdOf(2);
    long long hotAfter = hlxtest::connectionIdOf(1);
    EXPECT_GT(idleAfter, 0);
    EXPECT_NE(idleAfter, idle);
    EXPECT_GT(hotAfter, 0);
    EXPECT_NE(hotAfter, hot);
}

TEST_F(ServerPool, CloseLeavesEverySlotFreeAndClosed)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    dbFreeSlot(dbTakeRead());
    dbPoolClose();
    for (int slot = 1; slot <= 7; ++slot) {
        EXPECT_FALSE(SQL_DatabaseIsOpen(slot)) << "slot " << slot;
        EXPECT_EQ(gDbConnBusy[slot], 0);
    }
    bool hot = true;
    EXPECT_EQ(dbHotReadAcquire(0), 0); // no mutex any more
    dbPoolInit();
    EXPECT_EQ(dbBorrowRead(0, hot), 1); // without hot slots, slot 1 is an ordinary read slot
    EXPECT_FALSE(hot);
    dbReturnRead(1, hot);
}

TEST_F(ServerPool, PrivateConnectionsUseTheirDefaultNumber)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
    int number = 0;
    EXPECT_FALSE(dbOpenPrivate(number, kConnRead, 0));
    ASSERT_TRUE(dbOpenPrivate(number, kConnBlobRead, 11));
    EXPECT_EQ(number, 11);
    long long id = hlxtest::connectionIdOf(11);
    EXPECT_TRUE(dbReopenPrivate(number, kConnBlobRead, 11));
    EXPECT_EQ(hlxtest::connectionIdOf(11), id); // alive: kept
    hlxtest::killConnection(env, id);
    EXPECT_TRUE(dbReopenPrivate(number, kConnBlobRead, 11));
    EXPECT_NE(hlxtest::connectionIdOf(11), id);
    dbClosePrivate(number);
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(SQL_DatabaseIsOpen(11));
}

TEST_F(ServerPool, StatusTextListsEverySlot)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    startPool(env);
    int slot = dbTakeRead();
    std::string text = dbPoolStatusText(false);
    EXPECT_NE(text.find("Idx  Role    Busy  Open  Ping   Handle"), std::string::npos);
    EXPECT_NE(text.find("1    READ    YES   YES   OK     1"), std::string::npos) << text;
    EXPECT_NE(text.find("6    BLOB_R  NO    NO    FAIL   6"), std::string::npos) << text;
    EXPECT_NE(text.find("TOTAL BUSY (possible leaks): 3"), std::string::npos) << text;
    dbFreeSlot(slot);
}

TEST(ServerLinkText, PasswordWithSeparatorsIsBraced)
{
    ServerLinkSettings saved = gServerLink;
    gServerLink.password = "a;b}c";
    gServerLink.user = "owner";
    std::string text = dbConnectionText();
    EXPECT_NE(text.find("UID=owner;PWD={a;b}}c};"), std::string::npos) << "braced password expected";
    EXPECT_NE(text.find("SSLVERIFY=1;FORCETLS=1;"), std::string::npos);
    gServerLink = saved;
}

} // namespace
