// The bounds of an owner's account on the local league server, met by two
// real owners, A and B, through the client's own connections and statements:
// how long a statement may run, how many connections an account holds, and
// how much an owner stores beyond its team files. Each bound is one the
// client's own work fits, and holds when an owner tries to lift or slip it.
// Each case runs twice: in the session as the server opens it and in an
// owner's hostile session (HLX_OWNER_SESSION_SUITES, tests/support/ownersql.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engines/rules/tradestr.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/blob.h"
#include "server/chat.h"
#include "server/ownerstatements.h"
#include "support/scope_exit.h"
#include "support/ownersql.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace {

constexpr long long kMiB = 1048576;

class ServerOwnerBounds : public hlxtest::OwnerSessionSuite, protected hlxtest::TwoOwners {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        makeOwners(env, "Bnd", "b", 880000000L);
        admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
              "($a,0,'$L','$L',1,'Ants','Ants'),($b,0,'$L','$L',2,'Bees','Bees')");
    }
    void TearDown() override
    {
        hlxtest::closePool();
        for (int n = 1; n <= 20; ++n)
            SQL_CloseDatabase(n);
        if (league_.empty())
            return;
        admin("DELETE FROM `property` WHERE `alias` LIKE '$L%'");
        admin("DELETE FROM `blobs` WHERE `lg` LIKE '$L%'");
        admin("DELETE FROM `chat` WHERE `from_username` IN ('$A', '$B')");
        admin("DELETE FROM `owner_storage` WHERE `name` IN ('$A', '$B')");
        admin("DELETE FROM `lock_guard_log` WHERE `account` IN ('$A', '$B')");
        admin("DELETE FROM `log` WHERE `account` IN ('$A', '$B') OR `data` LIKE '% logged in via $L.'");
        admin("DELETE FROM `monitor` WHERE `userid` IN ($a, $b)");
        admin("DELETE FROM `send_audit` WHERE `username` IN ('$A', '$B')");
        admin("DELETE FROM `trades8` WHERE `league` LIKE '$L%'");
        admin("DELETE FROM `join` WHERE `userid` IN ($a, $b)");
        admin("DELETE FROM `member` WHERE `userid` IN ($a, $b)");
        admin("DELETE FROM `owner_adds` WHERE `name` IN ('$A', '$B')");
        admin("DELETE FROM `owner_bars` WHERE `account` IN ('$A', '$B')");
    }

    std::unique_ptr<hlxtest::FixtureConnection> signIn(const hlxtest::OwnerAccount& who)
    {
        return hlxtest::signInOwner(env_, who);
    }
    static std::string run(hlxtest::FixtureConnection& owner, const std::string& sql)
    {
        return hlxtest::ownerValue(owner, sql);
    }
    // The client's connection pool, signed in as `who`.
    void openPoolAs(const hlxtest::OwnerAccount& who)
    {
        hlxtest::closePool();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        hlxtest::pointServerLinkAt(env_, who);
        dbPoolInit();
        dbPoolReserveHot();
    }
    // What the account stores beyond its team files, in MiB (rounded down).
    std::string storedMiB(const std::string& account)
    {
        return admin("SELECT COALESCE((SELECT `bytes` DIV 1048576 FROM `owner_storage` WHERE `name` = '" + account +
                     "'), 0)");
    }
    // An attachment of the owner's chat message as the client sends it (its
    // chat window's send: the row, then the file's bytes into it).
    ChatSent sendWithAttachment(const hlxtest::OwnerAccount& who, long id, long long bytes)
    {
        openPoolAs(who);
        const auto file = dir_.write("attach.pdf", std::string(static_cast<size_t>(bytes), 'p'));
        ChatOutgoing row{std::to_string(id), who.user, "", chatStampNow(), sub("a file for you $L"), "attach.pdf"};
        ChatSent sent = chatSendMessage(row, file.string());
        hlxtest::closePool();
        return sent;
    }

    hlxtest::TempDir dir_;
};

// Every session of an owner carries the statement bound, and the client's
// longest statement fits it: the largest result packet the server holds
// (max_allowed_packet) downloaded over a link of 1 Mbit/s.
TEST_P(ServerOwnerBounds, EveryOwnerSessionCarriesAStatementBoundTheDownloadFits)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const double bound = std::stod(admin("SELECT owner_statement_seconds()"));
    const double packet = std::stod(admin("SELECT @@max_allowed_packet"));
    EXPECT_GE(bound, std::ceil(packet * 8 / 1e6)) << "a packet of " << packet << " bytes at 1 Mbit/s";
    // a session as the server opens it (the hostile session lifts its own
    // bound: AStatementPastTheBoundEndsWhenItsSessionLiftedTheBound)
    for (const hlxtest::OwnerAccount* who : {&a_, &b_}) {
        hlxtest::FixtureConnection owner(hlxtest::connectionText(env, who->user, who->password, env.caFile));
        EXPECT_EQ(std::stod(run(owner, "SELECT @@max_statement_time")), bound) << who->user;
    }
    // the client's own connection, opened as the client opens it
    openPoolAs(a_);
    std::string text;
    ASSERT_NE(dbResultSet(kHotReadSlot, "SELECT @@max_statement_time", text), 0) << SQL_ErrorPeekAll();
    EXPECT_NE(text.find(std::to_string(static_cast<int>(bound))), std::string::npos) << text;
}

// An owner's statement that runs past the bound ends even when its session
// lifted its own bound; the office reads why. Another owner's statements
// go on.
TEST_P(ServerOwnerBounds, AStatementPastTheBoundEndsWhenItsSessionLiftedTheBound)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    auto a = signIn(a_);
    a->exec("SET SESSION max_statement_time = 0");
    std::string ran;
    std::thread longOne([&] { ran = run(*a, "SELECT SLEEP(300)"); });
    const hlxtest::AtScopeEnd joinLongOne([&] {
        if (longOne.joinable())
            longOne.join();
    });
    auto b = signIn(b_);
    std::string bWaited;
    std::thread bOne([&] { bWaited = run(*b, "SELECT SLEEP(1)"); });
    bOne.join();
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `USER` = '$A' AND "
                         "`STATE` = 'User sleep' AND `TIME_MS` >= 2000") == "1";
        },
        std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(200)));
    // the guard's check, with a bound of two seconds in place of the account's
    hlxtest::adminExec(env_, "CALL owner_statement_guard(2)");
    longOne.join();
    EXPECT_NE(ran.rfind("refused", 0), std::string::npos) << ran;
    EXPECT_EQ(bWaited, "0");
    EXPECT_EQ(run(*b, "SELECT 2"), "2");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `account`, `waited_ms` >= 2000)) "
                    "FROM `lock_guard_log` WHERE `account` IN ('$A', '$B')"),
              sub("ended statement time $A 1"));
}

// An account holds at most its bound of connections at once: the client's
// own (all twenty numbers of its SQL kit, opened as the client opens them)
// and as many again fit; the next sign-in is refused, and goes through once
// one of them has closed. Another owner signs in meanwhile.
TEST_P(ServerOwnerBounds, AnAccountHoldsTheClientsConnectionsTwiceAndNoMore)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const int bound = std::stoi(admin("SELECT owner_connections()"));
    ASSERT_GE(bound, 2 * 20);
    SQL_Init(20, 3);
    SQL_ErrorClearAll();
    hlxtest::pointServerLinkAt(env, a_);
    for (int n = 1; n <= 20; ++n) {
        int number = n;
        ASSERT_EQ(dbOpen(number, n <= kPoolSlots ? kConnRead : kConnWrite), 1) << n << ": " << SQL_ErrorPeekAll();
    }
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> more;
    for (int i = 20; i < bound; ++i)
        ASSERT_NO_THROW(more.push_back(signIn(a_))) << i;
    const std::string refused = hlxtest::tryConnect(hlxtest::connectionText(env, a_.user, a_.password, env.caFile));
    EXPECT_NE(refused.find("max_user_connections"), std::string::npos) << refused;
    EXPECT_EQ(hlxtest::tryConnect(hlxtest::connectionText(env, b_.user, b_.password, env.caFile)), "");
    // the server frees a closed link's place once it has seen it go
    SQL_CloseDatabase(20);
    EXPECT_TRUE(hlxtest::waitFor(
        [&] { return hlxtest::tryConnect(hlxtest::connectionText(env, a_.user, a_.password, env.caFile)).empty(); },
        std::chrono::seconds(20), hlxtest::Pump::None, std::chrono::milliseconds(100)));
}

// Chat attachments count against the owner's storage whoever writes or
// removes them; the owner's attachment past the bound is refused whole with
// a message its chat window shows ("Attachment Failure"), while another
// owner's goes through and the owner's own team file still goes up. A
// rolled-back attachment counts nothing; an extra upload, or a file of a team
// that is not its franchise's, counts like an attachment; no team file takes a
// second row, and a team changing hands moves no count.
TEST_P(ServerOwnerBounds, AnOwnersStorageStopsAtItsBoundWithAMessageItReads)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    ASSERT_EQ(admin("SELECT owner_storage_bytes() DIV 1048576"), "128");
    // the office files two large attachments of A's (rows of A's messages)
    for (int i = 0; i < 2; ++i)
        admin("INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
              "VALUES ('$A',$a,'','01-02-2027 03:04:05','big $L',REPEAT('x', 60 * 1048576),'big.pdf')");
    EXPECT_EQ(storedMiB(a_.user), "120");

    const ChatSent refused = sendWithAttachment(a_, aId_, 9 * kMiB);
    EXPECT_GT(refused.rowId, 0);
    EXPECT_FALSE(refused.attachmentStored);
    EXPECT_NE(refused.failure.find("Storage limit reached: this account keeps at most 128 MB"), std::string::npos)
        << refused.failure;
    EXPECT_EQ(admin("SELECT COUNT(`file`) FROM `chat` WHERE `id` = " + std::to_string(refused.rowId)), "0");
    EXPECT_EQ(storedMiB(a_.user), "120");
    EXPECT_TRUE(sendWithAttachment(a_, aId_, 4 * kMiB).attachmentStored);
    EXPECT_EQ(storedMiB(a_.user), "124");
    EXPECT_TRUE(sendWithAttachment(b_, bId_, 9 * kMiB).attachmentStored) << "B stores its own";
    EXPECT_EQ(storedMiB(b_.user), "9");

    // A's team file goes up as the client sends it, full as A's storage is
    openPoolAs(a_);
    const auto teamFile = dir_.write("Ants.orf", std::string(200000, 't'));
    ASSERT_TRUE(blobWrite(kHotWriteSlot, kSqlUploadInsertRow, teamFile.string(), 0, 0,
                          {SqlParam::ofText(a_.user), SqlParam::ofInteger(1), SqlParam::ofText(league_),
                           SqlParam::ofText("C"), SqlParam::ofText("Ants.orf"),
                           SqlParam::ofText("2027-01-02 03:04:05")}))
        << SQL_ErrorPeekAll();
    SQL_ErrorClearAll();
    hlxtest::closePool();
    EXPECT_EQ(storedMiB(a_.user), "124");

    auto a = signIn(a_);
    // in A's custom league the team of its franchise row has its team file; another team's file counts
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`,`custom_league`) VALUES "
          "($a,0,'Custom_$A-01','$Lc',1,'Ants','Ants',1)");
    for (const char* team : {"1", "5"})
        EXPECT_EQ(run(*a, sub("INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES "
                              "('$A'," + std::string(team) + ",'$Lc','C','','Ants.orf',REPEAT('c', 3 * 1048576))")),
                  "")
            << team;
    EXPECT_EQ(storedMiB(a_.user), "127");
    // a second row of the same team file, and an extra upload past the bound
    EXPECT_NE(run(*a, sub("INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) "
                          "VALUES ('$A',1,'$L','C','','Ants.orf','again')"))
                  .find("has a row for this file already"),
              std::string::npos);
    EXPECT_NE(run(*a, sub("INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) "
                          "VALUES ('$A',1,'$L','X','','extra.bin',REPEAT('e', 5 * 1048576))"))
                  .find("Storage limit reached"),
              std::string::npos);
    // an attachment written in a transaction is refused (an owner's write is a
    // statement of its own), and one of A's that the office writes in a
    // transaction it rolls back counts nothing
    const std::string row = admin("SELECT MAX(`id`) FROM `chat` WHERE `from_username` = '$A' AND `file` IS NULL");
    a->exec("START TRANSACTION");
    EXPECT_NE(run(*a, "UPDATE `chat` SET `file` = REPEAT('r', 1048576) WHERE `id` = " + row)
                  .find("An owner's write is a statement of its own"),
              std::string::npos);
    a->exec("ROLLBACK");
    hlxtest::FixtureConnection office(env);
    office.exec("START TRANSACTION");
    office.exec("UPDATE `chat` SET `file` = REPEAT('r', 1048576) WHERE `id` = " + row);
    EXPECT_EQ(office.scalar(sub("SELECT `bytes` DIV 1048576 FROM `owner_storage` WHERE `name` = '$A'")), "128")
        << "counted within the office's transaction";
    office.exec("ROLLBACK");
    EXPECT_EQ(storedMiB(a_.user), "127");
    // a team handed over later moves no count: A's file of it, removed (by the
    // office: an owner removes no upload row), took nothing
    admin("UPDATE `property` SET `userid` = $b WHERE `alias` = '$L' AND `tm` = 1");
    admin(sub("DELETE FROM `blobs` WHERE `lg` = '$L' AND `username` = '$A'"));
    EXPECT_EQ(admin(sub("SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$L' AND `username` = '$A'")), "0");
    EXPECT_EQ(storedMiB(a_.user), "127");

    // the office removes one of the large ones: A's attachment goes through
    admin("DELETE FROM `chat` WHERE `from_username` = '$A' AND `message` = 'big $L' LIMIT 1");
    EXPECT_EQ(storedMiB(a_.user), "67");
    EXPECT_TRUE(sendWithAttachment(a_, aId_, 9 * kMiB).attachmentStored);
    EXPECT_EQ(storedMiB(a_.user), "76");
}

} // namespace

namespace {

// What an owner adds to the league's rows of text is bounded: within an hour
// (1,000 rows, 4 MB) and in all (64 MB of its rows the server holds). A's
// 180 MB of login lines in one statement go in not at all; A's rows up to
// the hour's bound go in and the next is refused with a message its client
// shows, while B's login line goes in beside them; held near its bound, A's
// next line is refused until the office removes some of A's rows.
TEST_P(ServerOwnerBounds, WhatAnOwnerAddsAnHourAndInAllIsBounded)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    ASSERT_EQ(admin("SELECT CONCAT(owner_rows_an_hour(), ' ', owner_bytes_an_hour() DIV 1048576, ' ', "
                    "owner_text_bytes() DIV 1048576)"),
              "1000 4 64");
    auto a = signIn(a_);
    auto b = signIn(b_);
    const std::string line = "'$A (Build 7)  logged in via $L.'";
    const auto linesOfA = [&] { return admin("SELECT COUNT(*) FROM `log` WHERE `account` = '$A'"); };
    // 3,000 lines of 60,000 bytes each, in one statement
    const std::string flood = run(*a, sub("INSERT INTO `log` (`data`) SELECT CONCAT('$A (Build 7) ', "
                                          "REPEAT('x', 60000)) FROM `seq_1_to_3000`"));
    EXPECT_NE(flood.find("as much to the league server as an hour allows"), std::string::npos) << flood;
    EXPECT_EQ(linesOfA(), "0");
    // the client's own lines up to the hour's bound, then one past it
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(run(*a, sub("INSERT INTO `log` (`data`) SELECT " + line + " FROM `seq_1_to_100`")), "") << i;
    EXPECT_NE(run(*a, sub("INSERT INTO `log` (`data`) VALUES (" + line + ")")).find("an hour allows"),
              std::string::npos);
    EXPECT_EQ(linesOfA(), "1000");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(run(*b, sub("INSERT INTO `log` (`data`) VALUES ('$B (Build 7)  logged in via $L.')")), "");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "B's line beside A's";
    // an hour later by the server's clock A writes again, as far as what it holds allows
    admin("UPDATE `owner_adds` SET `since` = UNIX_TIMESTAMP(SYSDATE()) - 3601, "
          "`held` = owner_text_bytes() - 50 WHERE `name` = '$A'");
    EXPECT_NE(run(*a, sub("INSERT INTO `log` (`data`) VALUES (" + line + ")")).find("keeps as much text"),
              std::string::npos);
    admin("DELETE FROM `log` WHERE `account` = '$A' LIMIT 10");
    EXPECT_EQ(run(*a, sub("INSERT INTO `log` (`data`) VALUES (" + line + ")")), "");
    EXPECT_EQ(linesOfA(), "991");
}

// An owner has at most five join requests waiting: 400 in one statement go
// in not at all, a sixth is refused with a message; B's join, filed after
// A's five, is handed over in the join host's same pass, within seconds (it
// waited behind A's 400 for half a minute).
TEST_P(ServerOwnerBounds, AnOwnersWaitingJoinsHoldUpNoOtherOwnersJoin)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES ($a,'$A','code-a'),($b,'$B','code-b')");
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
          "(0,0,'$Lj','$Lj',1,'Open One','Open One')");
    ASSERT_EQ(admin("SELECT owner_waiting_joins()"), "5");
    auto a = signIn(a_);
    auto b = signIn(b_);
    const std::string join = "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,"
                             "`Action`,`Message`,`DATE`,`Adoption`,`installStr`) ";
    const auto joinsOf = [&](const char* id) {
        return admin(std::string("SELECT COUNT(*) FROM `join` WHERE `userid` = ") + id);
    };
    const std::string many = join + "SELECT $a,'$A',LPAD(`seq`, 20, '0'),'a@example.test','$Lnowhere','Ants',"
                                    "'Pending','Waiting for response from server...',NULL,'',NULL FROM `seq_1_to_";
    EXPECT_NE(run(*a, sub(many + "400`")).find("5 join requests waiting already"), std::string::npos);
    EXPECT_EQ(joinsOf("$a"), "0");
    EXPECT_EQ(run(*a, sub(many + "5`")), "");
    EXPECT_NE(run(*a, sub(join + "VALUES ($a,'$A','00000000000000000006','a@example.test','$Lnowhere','Ants',"
                                 "'Pending','Waiting for response from server...',NULL,'','')"))
                  .find("5 join requests waiting already"),
              std::string::npos);
    EXPECT_EQ(joinsOf("$a"), "5");
    ASSERT_EQ(run(*b, sub(join + "VALUES ($b,'$B','00000000000000000007','b@example.test','$Lj','Bees',"
                                 "'Pending','Waiting for response from server...',NULL,'Open One','')")),
              "");
    // the join host's pass, timed: B's request comes after A's
    const auto started = std::chrono::steady_clock::now();
    const std::string cmd = "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" + std::string(HLX_SOURCE_DIR) +
                            "/tools/league-server/join-host' '" + env.serverDir + "' --once > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(admin("SELECT `Action` FROM `join` WHERE `userid` = $b"), "Completed");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15))
        << "B's join waited behind A's requests";
    // answered, A's requests wait no longer: it may file again
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(DISTINCT `Action`) FROM `join` WHERE `userid` = $a"), "Problem");
    EXPECT_EQ(run(*a, sub(join + "VALUES ($a,'$A','00000000000000000008','a@example.test','$Lnowhere','Ants',"
                                 "'Pending','Waiting for response from server...',NULL,'','')")),
              "");
}

// One owner's statements that only burn the processor, forty at once (as
// many connections as its account holds), all sent the moment B signs in,
// leave the others their turns: B signs in and runs its statement within
// seconds, again and again (B's sign-in waited 24 s behind A's statements on
// a server of two cores, when the server let a group's queue wait half a
// second for each statement that kept its thread). Each of A's statements
// still ends at the account's bound.
TEST_P(ServerOwnerBounds, AnOwnersBusyStatementsLeaveOtherOwnersTheirTurn)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const int bound = std::stoi(admin("SELECT owner_connections()"));
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> sessions;
    for (int i = 0; i < bound; ++i)
        sessions.push_back(signIn(a_));
    std::atomic<bool> stop{false}, go{false};
    std::vector<std::thread> burners;
    const hlxtest::AtScopeEnd ending([&] {
        stop = true;
        go = true;
        for (std::thread& t : burners)
            t.join();
    });
    for (auto& session : sessions)
        burners.emplace_back([&, a = session.get()] {
            while (!go)
                std::this_thread::yield();
            try {
                while (!stop)
                    a->query("SELECT BENCHMARK(2000000, SHA2('busy', 256))");
            } catch (const std::exception&) {
                // the server ended the statement
            }
        });
    for (int i = 0; i < 3; ++i) {
        go = true;
        const auto started = std::chrono::steady_clock::now();
        std::string said;
        try {
            said = signIn(b_)->scalar("SELECT 1");
        } catch (const std::exception& e) {
            said = e.what();
        }
        EXPECT_EQ(said, "1");
        // well apart from the 24 s B waited when the server let the queue wait
        // (a machine loaded by other work took 5.4 s for the first, as A's
        // forty statements all began)
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "B's sign-in " << i;
    }
}

// A row that its owner's count refuses (the hour's rows spent) takes no
// number of its table, in each table an owner's client adds rows to: the
// count is made before the row goes in, so the office's next row takes the
// number after the office's last. In a new hour A's same statement goes in,
// numbered next. (Counted after the row, each refused row took a number, and
// the count's wait held the table's numbering from every other owner.)
TEST_P(ServerOwnerBounds, ARowRefusedByItsOwnersCountTakesNoNumber)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES ($a,'$A','code-a'),($b,'$B','code-b')");
    // A holds team 2 of $Lt, B team 3, in a league of four teams; A's offer as the client sends it
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES ($a,'$Lt','$Lt',2),($b,'$Lt','$Lt',3)");
    TradeRecord offer;
    offer.label = "QRS_A_202645^02_03_id12345.txt";
    offer.teamList = tradeTeamListNew(4, 2, 3, "2026.45");
    offer.from = {"2^3", "2", "00216", "", "50", ""};
    offer.to = {"2^3", "3", "21611", "", "", ""};
    const std::string sent = tradeMarkSent(tradeRecordText(offer));
    struct Table {
        const char* name;
        std::string insert; // the client's insert, its columns
        std::string ofA;    // A's row as its client writes it
        std::string ofB;    // B's row, which the office writes
    };
    const Table tables[] = {
        {"chat", "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) ",
         "$a,'$A','','01-02-2027 03:04:05','a $L',NULL,''", "$b,'$B','','01-02-2027 03:04:05','b $L',NULL,''"},
        {"log", "INSERT INTO `log` (`data`) ", "'$A (Build 7)  logged in via $L.'", "'$B (Build 7)  logged in via $L.'"},
        {"monitor", "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) ",
         "$a,'$A','Login','01-02-2027 03:04:05','$L'", "$b,'$B','Login','01-02-2027 03:04:05','$L'"},
        {"send_audit",
         "INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,`detail`) ",
         "'$A','$L',1,'2027.01','C','x.orf','SUCCESS','stored',''", "'$B','$L',2,'2027.01','C','x.orf','SUCCESS','stored',''"},
        {"trades8",
         "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
         "`tradeValFrom`,`tradeValTo`,`tradeValVer`) ",
         "'$Lt',3,2,'2026.45',2,'" + sent + "',0,'a note',10,12,1", "'$Lt',2,3,'2026.45',2,'" + sent + "',0,'',10,12,1"},
        {"join",
         "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,`DATE`,"
         "`Adoption`,`installStr`) ",
         "$a,'$A','00000000000000000071','a@example.test','$Lnowhere','Ants','Pending',"
         "'Waiting for response from server...',NULL,'',''",
         "$b,'$B','00000000000000000072','b@example.test','$Lnowhere','Bees','Pending',"
         "'Waiting for response from server...',NULL,'',''"},
    };
    auto a = signIn(a_);
    hlxtest::FixtureConnection office(env);
    const auto officeRow = [&](const Table& t) {
        office.exec(sub(t.insert + "VALUES (" + t.ofB + ")"));
        return std::stoll(office.scalar("SELECT LAST_INSERT_ID()"));
    };
    for (const Table& t : tables) {
        // A has added as many rows as an hour allows
        admin("INSERT INTO `owner_adds` (`name`,`since`,`rows`,`bytes`,`held`) "
              "VALUES ('$A', UNIX_TIMESTAMP(SYSDATE()), owner_rows_an_hour(), 0, 0) "
              "ON DUPLICATE KEY UPDATE `since` = VALUES(`since`), `rows` = VALUES(`rows`)");
        const long long first = officeRow(t);
        const std::string refused = run(*a, sub(t.insert + "VALUES (" + t.ofA + ")"));
        EXPECT_NE(refused.find("as much to the league server as an hour allows"), std::string::npos)
            << t.name << ": " << refused;
        EXPECT_EQ(officeRow(t), first + 1) << t.name << ": A's refused row took a number";
        // an hour later A's row goes in, numbered after the office's
        admin("UPDATE `owner_adds` SET `since` = UNIX_TIMESTAMP(SYSDATE()) - 3601 WHERE `name` = '$A'");
        ASSERT_EQ(run(*a, sub(t.insert + "VALUES (" + t.ofA + ")")), "") << t.name;
        EXPECT_EQ(a->scalar("SELECT LAST_INSERT_ID()"), std::to_string(first + 2)) << t.name;
        EXPECT_EQ(admin("SELECT `rows` FROM `owner_adds` WHERE `name` = '$A'"), "1") << t.name;
    }
}

// The server's prepared statements are one count for every session
// (max_prepared_stmt_count), and the client's driver prepares its statements
// on the server: A prepares statements until the server stops it. Its
// session is ended once it holds half the count (recorded), before the count
// is full; B's client then posts its chat message through its own
// connections, and B prepares a statement of its own.
TEST_P(ServerOwnerBounds, AnOwnerWhoTakesTheServersPreparedStatementsIsEndedBeforeOthersAreRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const long long most = std::stoll(admin("SELECT @@max_prepared_stmt_count"));
    const auto post = [&](const std::string& text) {
        openPoolAs(b_);
        const ChatSent sent = chatSendMessage({std::to_string(bId_), b_.user, "", chatStampNow(), sub(text), ""}, "");
        hlxtest::closePool();
        return sent.rowId;
    };
    {
        auto a = signIn(a_);
        hlxtest::OwnerError last;
        for (long long taken = 0; taken <= most && last.number == 0; ++taken)
            last = hlxtest::ownerError(*a, "PREPARE s" + std::to_string(taken) + " FROM 'SELECT 1'");
        EXPECT_NE(last.number, 1461) << "A filled the server's prepared statements: " << last.text;
        ASSERT_TRUE(hlxtest::waitFor(
            [&] {
                return admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'ended' AND "
                             "`reason` = 'prepared statements' AND `account` = '$A'") != "0";
            },
            std::chrono::seconds(20), hlxtest::Pump::None, std::chrono::milliseconds(100)));
        EXPECT_NE(run(*a, "SELECT 1"), "1") << "A's session was ended";
    }
    EXPECT_GT(post("still heard $L"), 0);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `from_username` = '$B' AND `message` = 'still heard $L'"), "1");
    auto b = signIn(b_);
    EXPECT_EQ(hlxtest::ownerTry(*b, "PREPARE p FROM 'SELECT 1'"), "");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `account` = '$B'"), "0");
}

// One owner takes the server's prepared statements again and again: forty
// sessions of its account each prepare a thousand statements and stay, each signing
// in again as soon as it is ended (each turn of the guard ended one session
// and the account refilled the count within the second, and 11 of another
// owner's 400 statements were refused). Once the guard has met the account,
// it ends every session of it that holds more than a client's and bars it
// from signing in, recorded; B's statements, each prepared on the server by
// the client's driver, are never refused, and B's client posts its chat
// message.
TEST_P(ServerOwnerBounds, AnOwnerSigningInAgainTakesTheServersPreparedStatementsOnceAndIsBarred)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // the server's count lowered for the case (ten thousand of A's statements
    // would fill it many times over), its guard's mark with it
    const std::string most = admin("SELECT @@GLOBAL.max_prepared_stmt_count");
    hlxtest::adminExec(env_, "SET GLOBAL max_prepared_stmt_count = 4000");
    const hlxtest::AtScopeEnd putBack(
        [&] { hlxtest::adminExec(env_, "SET GLOBAL max_prepared_stmt_count = " + most); });
    const hlxtest::AtScopeEnd letIn([&] {
        admin("DELETE FROM `owner_bars` WHERE `account` IN ('$A', '$B')");
        hlxtest::adminExec(env_, sub("ALTER USER '$A'@'%' ACCOUNT UNLOCK"));
    });
    std::atomic<bool> stop{false};
    std::atomic<int> signedIn{0}, refusedSignIns{0};
    std::vector<std::thread> loops;
    const auto stopLoops = [&] {
        stop = true;
        for (std::thread& t : loops)
            if (t.joinable())
                t.join();
        loops.clear();
    };
    const hlxtest::AtScopeEnd stopAtEnd(stopLoops);
    for (int i = 0; i < 40; ++i)
        loops.emplace_back([&, i] {
            while (!stop) {
                std::unique_ptr<hlxtest::FixtureConnection> q;
                try {
                    q = signIn(a_);
                } catch (const std::exception&) {
                    ++refusedSignIns;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    continue;
                }
                ++signedIn;
                bool ran = true;
                for (int k = 0; k < 1000 && ran && !stop; ++k)
                    ran = hlxtest::ownerError(*q, "PREPARE s" + std::to_string(i) + "_" + std::to_string(k) +
                                                      " FROM 'SELECT 1'")
                              .number == 0;
                while (ran && !stop)
                    ran = hlxtest::ownerTry(*q, "DO SLEEP(0.5)").empty();
            }
        });
    // the guard has met the account once (until then the count may be full
    // for a moment, and this look refused with it)
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            try {
                return admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'ended' AND "
                             "`reason` = 'prepared statements' AND `account` = '$A'") != "0";
            } catch (const std::exception&) {
                return false;
            }
        },
        std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    auto b = signIn(b_);
    int refused = 0;
    std::string lastRefusal;
    for (int i = 0; i < 400; ++i) {
        for (const char* statement : {"SELECT NOW(3)", "DO SLEEP(0.05)"}) {
            const hlxtest::OwnerError e = hlxtest::ownerError(*b, statement);
            if (e.number != 0) {
                ++refused;
                lastRefusal = e.text;
            }
        }
    }
    EXPECT_EQ(refused, 0) << lastRefusal;
    const int signInsBefore = signedIn;
    const int refusedBefore = refusedSignIns;
    ASSERT_TRUE(hlxtest::waitFor([&] { return refusedSignIns > refusedBefore + 40; }, std::chrono::seconds(30),
                                 hlxtest::Pump::None, std::chrono::milliseconds(100)));
    const int signInsAfter = signedIn;
    stopLoops();
    EXPECT_EQ(signInsAfter, signInsBefore) << "A signs in no more while barred";
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'barred' AND "
                    "`reason` = 'prepared statements' AND `account` = '$A' AND `waited_ms` >= 60000"),
              "1");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `owner_bars` WHERE `account` = '$A'"), "1");
    EXPECT_EQ(admin("SELECT COALESCE(GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `waited_ms`, `state`) ORDER BY "
                    "`id`), '') FROM `lock_guard_log` WHERE `account` = '$B'"),
              "");
    EXPECT_EQ(run(*b, "SELECT 5"), "5");
    openPoolAs(b_);
    const ChatSent sent = chatSendMessage({std::to_string(bId_), b_.user, "", chatStampNow(), sub("heard $L"), ""}, "");
    hlxtest::closePool();
    EXPECT_GT(sent.rowId, 0);
}

// The count of prepared statements falls only as an ended session goes, and
// on a busy server that takes longer than the guard waits: the count stays
// past its mark (here a mark of none, which every count is past) while the
// only owners' sessions left hold a client's few statements. A's session,
// holding a thousand, is ended and recorded; B's session and A's other, each
// holding a client's share, stay, and nothing of B's is recorded.
TEST_P(ServerOwnerBounds, ThePreparedStatementsPassEndsNoOwnerHoldingAClientsShare)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const hlxtest::AtScopeEnd letIn([&] {
        admin("DELETE FROM `owner_bars` WHERE `account` IN ('$A', '$B')");
        hlxtest::adminExec(env_, sub("ALTER USER '$A'@'%' ACCOUNT UNLOCK"));
    });
    auto b = signIn(b_);
    auto small = signIn(a_);
    auto large = signIn(a_);
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(hlxtest::ownerTry(*b, "PREPARE c" + std::to_string(k) + " FROM 'SELECT NOW(3)'"), "");
        ASSERT_EQ(hlxtest::ownerTry(*small, "PREPARE c" + std::to_string(k) + " FROM 'SELECT NOW(3)'"), "");
    }
    for (int k = 0; k < 1000; ++k)
        ASSERT_EQ(hlxtest::ownerTry(*large, "PREPARE s" + std::to_string(k) + " FROM 'SELECT 1'"), "");
    hlxtest::adminExec(env_, "CALL owner_prepared_guard(0)");
    EXPECT_NE(run(*large, "SELECT 1"), "1") << "A's session holding a thousand statements was ended";
    EXPECT_EQ(run(*small, "SELECT 2"), "2");
    EXPECT_EQ(run(*b, "SELECT 3"), "3");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `account`)) FROM `lock_guard_log` "
                    "WHERE `account` IN ('$A', '$B')"),
              sub("ended prepared statements $A"));
}

// An owner's sessions keep memory between statements (user variables of
// 64 MB each, three a session, in four sessions: 770 MB), idle, for as long as
// the server keeps an idle session (eight hours). Once the server's memory has
// grown past the guard's mark (given here as none; the turn's own is a
// gigabyte, read from the server's global figure), the account's sessions are
// ended, the largest first, until what it keeps is under its share (given
// here as 256 MiB; the turn's own is 512), each recorded, and the account is
// barred once three went within a minute; B's session, which keeps a
// client's, stays, and B signs in.
TEST_P(ServerOwnerBounds, AnOwnersIdleSessionsKeepNoMoreOfTheServersMemoryThanItsShare)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const hlxtest::AtScopeEnd letIn([&] {
        admin("DELETE FROM `owner_bars` WHERE `account` IN ('$A', '$B')");
        hlxtest::adminExec(env_, sub("ALTER USER '$A'@'%' ACCOUNT UNLOCK"));
    });
    auto b = signIn(b_);
    ASSERT_EQ(hlxtest::ownerTry(*b, "SET @mine = 'a client keeps little'"), "");
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(signIn(a_));
        ASSERT_EQ(hlxtest::ownerTry(*held.back(), "SET @v1 = REPEAT(CHAR(65), 64000000), @v2 = REPEAT(CHAR(66), "
                                                  "64000000), @v3 = REPEAT(CHAR(67), 64000000)"),
                  "");
    }
    hlxtest::adminExec(env_, "CALL owner_memory_guard(0, 268435456)");
    int kept = 0;
    for (auto& a : held)
        kept += run(*a, "SELECT LENGTH(@v1)") == "64000000";
    EXPECT_EQ(kept, 1) << "A keeps its share";
    EXPECT_GE(std::stoi(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'ended' AND `reason` = "
                              "'memory' AND `account` = '$A'")),
              3);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'barred' AND `reason` = 'memory' AND "
                    "`account` = '$A'"),
              "1");
    std::string barred;
    try {
        barred = run(*signIn(a_), "SELECT 7");
    } catch (const std::exception& e) {
        barred = e.what();
    }
    EXPECT_NE(barred.find("locked"), std::string::npos) << "A is barred: " << barred;
    EXPECT_EQ(run(*b, "SELECT @mine"), "a client keeps little");
    EXPECT_EQ(run(*signIn(b_), "SELECT 6"), "6");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `account` = '$B'"), "0");
}

// A transaction an owner keeps open, even one that only reads and waits for
// nothing (a snapshot of its own, its link's idle bounds lifted), keeps every
// row's old versions on the server: its session is ended once the
// transaction is older than the guard's age (the server's own: its statement
// bound and a minute; here two seconds), and recorded; before that it stays.
// B's session, in no transaction, stays.
TEST_P(ServerOwnerBounds, AnOwnersTransactionKeptOpenPastTheAgeIsEnded)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM information_schema.`EVENTS` WHERE `EVENT_SCHEMA` = DATABASE() AND "
                    "`EVENT_NAME` = 'owner_transaction_guard' AND `STATUS` = 'ENABLED' AND `INTERVAL_VALUE` = '1' AND `INTERVAL_FIELD` = 'MINUTE'"),
              "1");
    auto a = signIn(a_);
    auto b = signIn(b_);
    ASSERT_EQ(hlxtest::ownerTry(*a, "SET SESSION wait_timeout = 28800, idle_transaction_timeout = 0, "
                                    "idle_readonly_transaction_timeout = 0"),
              "");
    ASSERT_EQ(hlxtest::ownerTry(*a, "START TRANSACTION WITH CONSISTENT SNAPSHOT"), "");
    ASSERT_EQ(run(*a, "SELECT COUNT(*) >= 0 FROM `chat`"), "1");
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return admin("SELECT COUNT(*) FROM information_schema.`INNODB_TRX` t JOIN information_schema.`PROCESSLIST` p "
                         "ON p.`ID` = t.`trx_mysql_thread_id` WHERE p.`USER` = '$A' AND "
                         "t.`trx_started` <= NOW() - INTERVAL 3 SECOND") == "1";
        },
        std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(200)));
    hlxtest::adminExec(env_, "CALL owner_transaction_guard(3600)");
    EXPECT_EQ(run(*a, "SELECT 2"), "2") << "a transaction younger than the age stays";
    hlxtest::adminExec(env_, "CALL owner_transaction_guard(2)");
    EXPECT_NE(run(*a, "SELECT 3"), "3") << "A's session was ended";
    EXPECT_EQ(run(*b, "SELECT 4"), "4");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(CONCAT_WS(' ', `action`, `reason`, `account`, `waited_ms` >= 2000)) "
                    "FROM `lock_guard_log` WHERE `account` IN ('$A', '$B')"),
              sub("ended transaction time $A 1"));
}

// The server keeps room among its connections that owners' sessions do not
// take: A opens as many idle sessions as the server or its account's bound
// lets it, on a server with few connections left (its bound lowered for the
// case). The guard ends A's sessions, its longest idle first and never its
// last two, until the room is free again (each recorded); B then signs in,
// twice, as the office's account would (no account but the server's
// administrator has a place beyond the server's bound).
TEST_P(ServerOwnerBounds, AnOwnersIdleSessionsLeaveTheServersRoomForOthers)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string was = admin("SELECT @@GLOBAL.max_connections");
    const hlxtest::AtScopeEnd putBack([&] { hlxtest::adminExec(env_, "SET GLOBAL max_connections = " + was); });
    const int room = std::stoi(admin("SELECT owner_connection_room()"));
    ASSERT_GE(room, 10);
    const std::string connected = admin("SELECT `VARIABLE_VALUE` FROM information_schema.`GLOBAL_STATUS` "
                                        "WHERE `VARIABLE_NAME` = 'THREADS_CONNECTED'");
    hlxtest::adminExec(env_, "SET GLOBAL max_connections = " + std::to_string(std::stoi(connected) + 30));
    const std::string aText = hlxtest::connectionText(env, a_.user, a_.password, env.caFile);
    std::vector<std::unique_ptr<hlxtest::FixtureConnection>> held;
    std::string refused;
    for (int i = 0; i < 40 && refused.empty(); ++i) {
        try {
            held.push_back(std::make_unique<hlxtest::FixtureConnection>(aText));
        } catch (const std::exception& e) {
            refused = e.what();
        }
    }
    const std::string bText = hlxtest::connectionText(env, b_.user, b_.password, env.caFile);
    std::unique_ptr<hlxtest::FixtureConnection> b, b2;
    EXPECT_TRUE(hlxtest::waitFor(
        [&] {
            try {
                b = std::make_unique<hlxtest::FixtureConnection>(bText);
                b2 = std::make_unique<hlxtest::FixtureConnection>(bText);
                return true;
            } catch (const std::exception&) {
                b.reset();
                b2.reset();
                return false;
            }
        },
        std::chrono::seconds(20), hlxtest::Pump::None, std::chrono::milliseconds(200)))
        << "A's sessions: " << held.size() << ", A refused: " << refused;
    EXPECT_NE(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `action` = 'ended' AND `reason` = 'connections' "
                    "AND `account` = '$A'"),
              "0");
    EXPECT_GE(std::stoi(admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `USER` = '$A' AND "
                              "`COMMAND` <> 'Killed'")),
              2);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `account` = '$B'"), "0");
}

// What a session may take of the server's memory and time for itself stops at
// the server's own setting of each variable: an owner that sets one higher
// keeps the server's. The columns of a statement that joins its groups' texts
// (forty here, each of a megabyte's input) are cut at the server's length.
TEST_P(ServerOwnerBounds, AnOwnerRaisesNoMemoryOrIdleBoundOfItsSessionPastTheServers)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const char* bounds[] = {"group_concat_max_len", "max_session_mem_used", "max_heap_table_size",
                            "tmp_memory_table_size", "tmp_table_size", "tmp_disk_table_size", "sort_buffer_size",
                            "join_buffer_size", "join_buffer_space_limit", "mrr_buffer_size", "read_buffer_size",
                            "read_rnd_buffer_size", "bulk_insert_buffer_size", "preload_buffer_size",
                            "query_alloc_block_size", "query_prealloc_size", "range_alloc_block_size",
                            "rowid_merge_buff_size", "transaction_alloc_block_size", "transaction_prealloc_size",
                            "max_rowid_filter_size", "optimizer_trace_max_mem_size", "max_sort_length",
                            "max_length_for_sort_data", "max_tmp_tables", "wait_timeout", "interactive_timeout"};
    auto a = signIn(a_);
    for (const char* name : bounds) {
        const std::string was = admin(std::string("SELECT @@GLOBAL.") + name);
        const std::string set = hlxtest::ownerTry(*a, std::string("SET SESSION ") + name + " = 9223372036854775807");
        EXPECT_TRUE(set.empty() || set.find("1231") != std::string::npos) << name << ": " << set;
        EXPECT_LE(std::stod(run(*a, std::string("SELECT @@SESSION.") + name)), std::stod(was)) << name;
        EXPECT_EQ(hlxtest::ownerTry(*a, std::string("SET SESSION ") + name + " = DEFAULT"), "") << name;
    }
    std::string columns;
    for (int i = 0; i < 40; ++i)
        columns += std::string(i ? ", " : "") + "LENGTH(GROUP_CONCAT(REPEAT('" + std::to_string(i % 10) +
                   "', 1000) SEPARATOR ''))";
    ASSERT_EQ(hlxtest::ownerTry(*a, "SET SESSION group_concat_max_len = 4294967295"), "");
    const std::string longest = admin("SELECT @@GLOBAL.group_concat_max_len");
    EXPECT_LE(std::stoll(longest), 65536);
    EXPECT_EQ(run(*a, "SELECT GREATEST(" + columns + ") FROM seq_1_to_1000"), longest);
    auto b = signIn(b_);
    EXPECT_EQ(run(*b, "SELECT LENGTH(GROUP_CONCAT(REPEAT('x', 1000) SEPARATOR '')) FROM seq_1_to_1000"), longest);
}

} // namespace

HLX_OWNER_SESSION_SUITES(ServerOwnerBounds);
