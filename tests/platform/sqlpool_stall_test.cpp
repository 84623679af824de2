// A league server that takes connections but stops answering (its process
// stopped) must not hold the program: opening a connection and running a
// statement end within the configured time-outs with a lost link, and the
// pool works again once the server answers.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cctype>
#include <functional>
#include <future>
#include <memory>

#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "support/privateleagueserver.h"

namespace {

constexpr int kTimeoutSeconds = 2;
// How long a wait on a call gives up after: far beyond the time-outs, so that
// only a call no time-out ends runs into it.
constexpr std::chrono::seconds kGiveUp{60};

// What a call on a worker answered, and the error text it left there (the
// kit keeps errors per thread).
struct Answer {
    int result = 0;
    std::string errors;
    bool timedOut = false;
};

class ServerStalledLink : public hlxtest::PrivateServerSuite<ServerStalledLink> {
protected:
    void SetUp() override
    {
        PrivateServerSuite::SetUp();
        if (!serverReady())
            return;
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        server_->useAsServerLink(kTimeoutSeconds);
        dbPoolInit();
        dbPoolReserveHot();
        ASSERT_TRUE(SQL_DatabaseIsOpen(gDbConnPool[kHotReadSlot])) << SQL_ErrorPeekAll();
    }
    void TearDown() override
    {
        PrivateServerSuite::TearDown(); // never leave the server stopped
        dbPoolClose();
        SQL_ErrorClearAll();
    }

    // Runs `call` on a worker while the server is stopped and waits for its
    // answer; a call that has not answered when the wait gives up (kGiveUp,
    // far beyond the time-outs) is a failure: no time-out ended it (the server
    // is let go so that it ends).
    Answer whileStalled(const std::function<int()>& call)
    {
        Answer a;
        if (!server_->stall()) {
            ADD_FAILURE() << "the server's process cannot be stopped";
            return a;
        }
        auto answer = std::async(std::launch::async, [&call] {
            Answer got;
            got.result = call();
            got.errors = SQL_ErrorPeekAll();
            SQL_ErrorClearAll();
            return got;
        });
        if (answer.wait_for(kGiveUp) != std::future_status::ready) {
            server_->resume();
            ADD_FAILURE() << "no answer within " << kGiveUp.count() << " s of a stalled server";
            a = answer.get();
            a.timedOut = true;
            return a;
        }
        a = answer.get();
        server_->resume();
        return a;
    }
};

TEST_F(ServerStalledLink, OpeningAConnectionEndsWithinTheTimeOut)
{
    // The pool holds new connections off for the connect time-out after the
    // stall: a time-out long beside the few steps between the stall's end and
    // the next open, so that the open below falls inside the hold however
    // loaded the machine is.
    gServerLink.connectTimeoutSeconds = 10;
    Answer a = whileStalled([] {
        int number = 12;
        return dbOpen(number, kConnRead);
    });
    EXPECT_FALSE(a.timedOut);
    EXPECT_EQ(a.result, 0) << "a stopped server cannot have signed us in";
    EXPECT_FALSE(a.errors.empty());
    EXPECT_FALSE(SQL_DatabaseIsOpen(12));
    // the server answers again, but for the connect time-out after the stall
    // the pool refuses new connections at once, as a lost link
    int number = 13;
    EXPECT_EQ(dbOpen(number, kConnRead), 0);
    EXPECT_NE(SQL_ErrorPeekAll().find("08S01 2013 Lost connection"), std::string::npos) << SQL_ErrorPeekAll();
    EXPECT_TRUE(sqlLostLink());
    // a fresh pool tries again
    dbPoolInit();
    EXPECT_EQ(dbOpen(number, kConnRead), 1) << SQL_ErrorPeekAll();
    SQL_CloseDatabase(number);
}

TEST_F(ServerStalledLink, StatementOnAnOpenConnectionEndsInALostLink)
{
    struct Case {
        const char* name;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"result set on the hot read slot",
         [] {
             std::string rows;
             return dbResultSet(kHotReadSlot, "SELECT COUNT(*) FROM information_schema.TABLES", rows);
         }},
        {"statement on the hot write slot",
         [] { return sqlOk(SQL_Statement(gDbConnPool[kHotWriteSlot], 1, "SELECT 1")); }},
        {"borrowing the hot read slot (its ping)",
         [] {
             bool hot = false;
             const int slot = dbBorrowRead(250, hot);
             dbReturnRead(slot, hot);
             return slot;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // a fresh pool each time: the stall before held new connections off
        dbPoolInit();
        dbPoolReserveHot();
        ASSERT_EQ(dbEnsureSlot(kHotReadSlot), 1) << SQL_ErrorPeekAll();
        ASSERT_EQ(dbEnsureSlot(kHotWriteSlot), 1) << SQL_ErrorPeekAll();
        Answer a = whileStalled(c.call);
        EXPECT_FALSE(a.timedOut);
        EXPECT_EQ(a.result, 0);
        // the driver's words for a read that timed out, a lost link to the pool
        std::string upper = a.errors;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_NE(upper.find("TIMED OUT"), std::string::npos) << a.errors;
    }
    // the server answers again: a fresh pool opens and works
    std::string rows;
    dbPoolInit();
    dbPoolReserveHot();
    ASSERT_EQ(dbEnsureSlot(kHotReadSlot), 1) << SQL_ErrorPeekAll();
    EXPECT_TRUE(dbResultSet(kHotReadSlot, "SELECT 7", rows)) << SQL_ErrorPeekAll();
    EXPECT_EQ(rows, "7\r\n");
}

TEST(ServerLinkText, CarriesTheConnectReadAndWriteTimeOuts)
{
    const ServerLinkSettings saved = gServerLink;
    gServerLink.connectTimeoutSeconds = 5;
    gServerLink.readTimeoutSeconds = 7;
    gServerLink.writeTimeoutSeconds = 9;
    std::string text = dbConnectionText();
    EXPECT_NE(text.find(";CONN_TIMEOUT=5;"), std::string::npos) << text;
    EXPECT_NE(text.find(";READ_TIMEOUT=7;"), std::string::npos) << text;
    EXPECT_NE(text.find(";WRITE_TIMEOUT=9;"), std::string::npos) << text;
    gServerLink.connectTimeoutSeconds = 0;
    gServerLink.readTimeoutSeconds = 0;
    gServerLink.writeTimeoutSeconds = 0;
    text = dbConnectionText();
    EXPECT_EQ(text.find("TIMEOUT"), std::string::npos) << "0 sets no time-out: " << text;
    gServerLink = saved;
}

} // namespace
