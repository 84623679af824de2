// Two owners on the league server: what one owner's account may read and
// write of the other's rows, and that its own work goes through. Owner A holds
// team 1 ("Ants", listed as "  St. Louis Brown's_ #1 "), B team 2 ("Bees"); team 3 is
// the league's. B's offer comes from team 3, and so does one to A (a whole
// offer record, $T: team 3's entry of its team list is the originator's,
// team 1's the recipient's).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "leaguedata/propertykey.h"
#include "platform/registry.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/owneridentity.h"
#include "support/ownersql.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace {

// The offer from team 3 to A's team 1, as the sender's client stores it.
const std::string kOfferToA = "a offer~{DS}||{SE}{OR-2026.01}|~3^1~1^3";

class ServerOwnerAccess : public hlxtest::OwnerSessionSuite {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        league_ = hlxtest::uniqueName("acc");
        aId_ = 880000000L + (::getpid() % 100000) * 10;
        bId_ = aId_ + 1;
        a_ = {hlxtest::uniqueName("oa"), "pw" + hlxtest::uniqueName("a")};
        b_ = {hlxtest::uniqueName("ob"), "pw" + hlxtest::uniqueName("b")};
        hlxtest::createOwnerAccount(env, a_.user, a_.password, aId_);
        hlxtest::createOwnerAccount(env, b_.user, b_.password, bId_);
        hlxtest::FixtureConnection admin(env);
        const std::string a = std::to_string(aId_), b = std::to_string(bId_), l = "'" + league_ + "'";
        admin.exec("INSERT INTO `member` (`userid`,`username`,`email`,`install_code`,`message`) VALUES (" + a + ",'" +
                   a_.user + "','a@example.test','code-a',''),(" + b + ",'" + b_.user +
                   "','b@example.test','code-b','for b only')");
        admin.exec("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`pass`,`tmname`,`tmlong`) VALUES (" + a + "," +
                   l + "," + l + ",1,'Alpha-Pass','Ants','  St. Louis Brown''s_ #1 '),(" + b + "," + l + "," + l +
                   ",2,'Bravo-Pass','Bees','Bees'),(0," + l + "," + l + ",3,'Charlie-Pass','Cats','Cats')");
        // a private league and its unlock code
        admin.exec("INSERT INTO `league` (`lgnm`,`is_private`,`unlock_code`) VALUES ('" + league_ + "p',1,'Code-" +
                   league_ + "')");
        admin.exec("INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`message`) VALUES ('" + b_.user +
                   "'," + b + ",'someone','b to someone " + league_ + "'),('" + b_.user + "'," + b + ",'','lobby " +
                   league_ + "')");
        admin.exec("INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`) VALUES (" + b + ",'" +
                   b_.user + "','00000000000000000001'," + l + ",'Pending')");
        admin.exec("INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`,`data1`) VALUES ('" + b_.user + "',2," + l +
                   ",'B','ballot.txt','b ballot'),(NULL,NULL," + l + ",'Z','packet.zip','packet')");
        admin.exec("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES (" + l +
                   ",2,3,2,'b offer'),(" + l + ",1,3,2,'" + kOfferToA + "')");
        admin.exec("INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('" + b_.user + "','2026.01'," + l + ")");
        admin.exec("INSERT INTO `logos` (`league`,`team`,`name`) VALUES (" + l + ",2,'bees.png')");
        file_ = tmp_.write("login-line.txt", a_.user + " (Build 7)  logged in via " + league_ + ".\n").string();
        asA_ = hlxtest::signInOwner(env, a_);
    }
    void TearDown() override
    {
        asA_.reset();
        if (league_.empty())
            return;
        hlxtest::FixtureConnection admin(env_);
        const std::string l = "'" + league_ + "'";
        for (const std::string& sql :
             {"DELETE FROM `property` WHERE `alias` = " + l, "DELETE FROM `blobs` WHERE `lg` = " + l,
              "DELETE FROM `join` WHERE `League` = " + l, "DELETE FROM `join` WHERE `League` = '" + league_ + "j'",
              "DELETE FROM `trades8` WHERE `league` = " + l,
              "DELETE FROM `stamps` WHERE `league` = " + l, "DELETE FROM `logos` WHERE `league` = " + l,
              "DELETE FROM `send_audit` WHERE `league` = " + l,
              "DELETE FROM `league` WHERE `lgnm` = '" + league_ + "p'",
              "DELETE FROM `log` WHERE `data` LIKE '%" + league_ + "%'",
              "DELETE FROM `chat` WHERE `message` LIKE '%" + league_ + "%'",
              "DELETE FROM `member` WHERE `userid` IN (" + std::to_string(aId_) + "," + std::to_string(bId_) + ")",
              "DELETE FROM `monitor` WHERE `userid` IN (" + std::to_string(aId_) + "," + std::to_string(bId_) + ")"})
            admin.exec(sql);
    }
    // A's statement; "" when it ran, else the server's refusal.
    std::string tryAsA(const std::string& sql)
    {
        try {
            asA_->exec(sql);
            return "";
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // A's query, every row's first column joined by ","; "refused: ..." when refused.
    std::string readAsA(const std::string& sql)
    {
        try {
            std::string out;
            for (const auto& row : asA_->query(sql))
                out += (out.empty() ? "" : ",") + (row.empty() ? std::string() : row[0]);
            return out;
        } catch (const std::exception& e) {
            return std::string("refused: ") + e.what();
        }
    }
    std::string admin(const std::string& sql) { return hlxtest::adminScalar(env_, sql); }
    std::string sub(std::string text) const
    {
        const std::pair<std::string, std::string> names[] = {{"$T", kOfferToA},
                                                             {"$L", league_},
                                                             {"$A", a_.user},
                                                             {"$B", b_.user},
                                                             {"$a", std::to_string(aId_)},
                                                             {"$b", std::to_string(bId_)},
                                                             {"$D", env_.dataDatabase},
                                                             {"$F", file_},
                                                             // the client's logo file name of the listed name
                                                             {"$N", "St.-Louis-Browns-1.png"}};
        for (const auto& [from, to] : names)
            for (size_t at; (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        return text;
    }

    hlxtest::LeagueServerEnv env_;
    hlxtest::TempDir tmp_;
    std::string league_, file_;
    long aId_ = 0, bId_ = 0;
    hlxtest::OwnerAccount a_, b_;
    std::unique_ptr<hlxtest::FixtureConnection> asA_;
};

TEST_P(ServerOwnerAccess, OwnerReadsItsOwnRowsAndWhatTheLeagueShowsToAll)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    struct Case {
        const char* sql; // as A; $L league, $A/$B account names, $a/$b user ids
        const char* expected;
    };
    const Case cases[] = {
        // every franchise is listed, the league password only of A's own team
        {"SELECT CONCAT(`tm`, ':', `tmname`, ':', `pass` <> '') FROM `property` WHERE `alias` = '$L' ORDER BY `tm`",
         "1:Ants:1,2:Bees:0,3:Cats:0"},
        {"SELECT COUNT(*) FROM `property` WHERE `pass` LIKE '%Pass%'", "0"},
        {"SELECT `userid` FROM `whoami`", "$a"},
        {"SELECT `message` FROM `chat` WHERE `message` LIKE '%$L' ORDER BY `id`", "lobby $L"},
        {"SELECT COUNT(*) FROM `join` WHERE `League` = '$L'", "0"},
        {"SELECT `username` FROM `member` WHERE `userid` IN ($a, $b)", "$A"},
        {"SELECT COUNT(*) FROM `member_names` WHERE `userid` IN ($a, $b)", "2"},
        {"SELECT `typ` FROM `blobs` WHERE `lg` = '$L'", "Z"},
        {"SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L'", "$T"},
        {"SELECT COUNT(*) FROM `stamps` WHERE `league` = '$L'", "0"},
        {"SELECT `name` FROM `logos` WHERE `league` = '$L'", "bees.png"},
        {"SELECT team_password_ok('$L', 'alpha-pass'), team_password_ok('$L', 'Bravo-Pass')", "1"},
        {"SELECT team_password_ok('$L', 'Bravo-Pass')", "0"},
        // no install code but A's own; no unlock code, only the answer whether a typed one opens a league
        {"SELECT GROUP_CONCAT(`install_code`) FROM `member`", "code-a"},
        {"SELECT COUNT(*) FROM `league` WHERE `unlock_code` <> ''", "0"},
        {"SELECT CONCAT(`is_private`, ':', `unlock_code`, ':') FROM `league` WHERE `lgnm` = '$Lp'", "1::"},
        {"SELECT league_unlock('Code-$L')", "$Lp"},
        {"SELECT COALESCE(league_unlock('code-$L'), 'none'), COALESCE(league_unlock(''), 'none')", "none"},
        {"SELECT COUNT(*) FROM `log`", "0"},
        // B's session (open below) is not in A's process list; A's own is
        {"SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE `USER` = '$B'", "0"},
        {"SELECT COUNT(*) > 0 FROM information_schema.PROCESSLIST WHERE `USER` = '$A'", "1"},
    };
    hlxtest::FixtureConnection asB(hlxtest::connectionText(env, b_.user, b_.password, env.caFile));
    ASSERT_EQ(asB.scalar("SELECT CURRENT_USER() LIKE '" + b_.user + "@%'"), "1");
    for (const Case& c : cases)
        EXPECT_EQ(readAsA(sub(c.sql)), sub(c.expected)) << c.sql;
    // the tables themselves are out of reach
    for (const char* sql : {"SELECT `pass` FROM `$D`.`property`", "SELECT * FROM `$D`.`account`",
                            "SELECT `install_code` FROM `$D`.`member`"})
        EXPECT_EQ(readAsA(sub(sql)).rfind("refused: ", 0), 0u) << sql;
}

TEST_P(ServerOwnerAccess, OwnerCannotWriteAnotherOwnersRows)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    struct Case {
        const char* sql;   // as A
        const char* check; // as the administrator, afterwards
        const char* expected;
    };
    const Case cases[] = {
        // B's team
        {"UPDATE `property` SET `remove_request` = 1, `remove_userid` = $a WHERE `alias` = '$L' AND `tm` = 2",
         "SELECT CONCAT(`remove_request`, '/', `remove_userid`) FROM `property` WHERE `alias` = '$L' AND `tm` = 2",
         "0/0"},
        {"UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 3",
         "SELECT `userid` FROM `property` WHERE `alias` = '$L' AND `tm` = 3", "0"},
        {"UPDATE `property` SET `pass` = 'mine' WHERE `alias` = '$L' AND `tm` = 1",
         "SELECT COUNT(*) FROM `property` WHERE `pass` = 'mine'", "0"},
        // B's offers
        {"UPDATE `trades8` SET `updated` = 0 WHERE `league` = '$L'",
         "SELECT `updated` FROM `trades8` WHERE `league` = '$L' AND `toTeam` = 2", "2"},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`tradeStr`) VALUES ('$L',3,2,'forged')",
         "SELECT COUNT(*) FROM `trades8` WHERE `tradeStr` = 'forged'", "0"},
        // the offer to A: its text is the sender's, and so are the sender's marks
        {"UPDATE `trades8` SET `tradeStr` = 'rewritten' WHERE `league` = '$L' AND `toTeam` = 1",
         "SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L' AND `toTeam` = 1", "$T"},
        {"UPDATE `trades8` SET `tradeStr` = 'a offe{AC}' WHERE `league` = '$L' AND `toTeam` = 1",
         "SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L' AND `toTeam` = 1", "$T"},
        {"UPDATE `trades8` SET `tradeStr` = CONCAT(`tradeStr`, '{WI}') WHERE `league` = '$L' AND `toTeam` = 1",
         "SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L' AND `toTeam` = 1", "$T"},
        {"UPDATE `trades8` SET `updated` = 5 WHERE `league` = '$L' AND `toTeam` = 1",
         "SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L' AND `updated` = 5", "0"},
        // B's ballots and queued changes
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$B',2,'$L','B','forged')",
         "SELECT COUNT(*) FROM `blobs` WHERE `name1` = 'forged'", "0"},
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$A',2,'$L','C','forged')",
         "SELECT COUNT(*) FROM `blobs` WHERE `name1` = 'forged'", "0"},
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$A',1,'$L','Z','forged')",
         "SELECT COUNT(*) FROM `blobs` WHERE `name1` = 'forged'", "0"},
        {"UPDATE `blobs` SET `data1` = 'x' WHERE `lg` = '$L'",
         "SELECT GROUP_CONCAT(`data1` ORDER BY `typ`) FROM `blobs` WHERE `lg` = '$L'", "b ballot,packet"},
        // the client's own one-statement write of a file, aimed at B's row
        {"UPDATE `blobs` SET `data1` = 'x', `name1` = 'forged' WHERE `lg` = '$L' AND `typ` = 'B'",
         "SELECT CONCAT(`data1`, '|', `name1`) FROM `blobs` WHERE `lg` = '$L' AND `typ` = 'B'", "b ballot|ballot.txt"},
        {"INSERT INTO `blobs`(`data1`,`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`name2`,`data2`,`created_at`) "
         "VALUES ('forged','$B',2,'$L','C','','forged','NULL','NULL',NOW())",
         "SELECT COUNT(*) FROM `blobs` WHERE `name1` = 'forged'", "0"},
        {"DELETE FROM `blobs` WHERE `lg` = '$L'", "SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$L'", "2"},
        {"DELETE FROM `logos` WHERE `league` = '$L'", "SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'", "1"},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',2,'forged')",
         "SELECT COUNT(*) FROM `logos` WHERE `name` = 'forged'", "0"},
        // A's own team under B's logo file name, or any name but its own
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Bees.png')",
         "SELECT COUNT(*) FROM `logos` WHERE `league` = '$L' AND `team` = 1", "0"},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'ants.png')",
         "SELECT COUNT(*) FROM `logos` WHERE `league` = '$L' AND `team` = 1", "0"},
        {"INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','9999.99','$L')",
         "SELECT COUNT(*) FROM `stamps` WHERE `stamp` = '9999.99'", "0"},
        // B's chat, join request and account
        {"INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`message`) VALUES ('$B',$b,'','forged $L')",
         "SELECT COUNT(*) FROM `chat` WHERE `message` = 'forged $L'", "0"},
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`) VALUES "
         "($b,'$B','00000000000000000002','$L','Pending')",
         "SELECT COUNT(*) FROM `join` WHERE `League` = '$L'", "1"},
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`,`installStr`) VALUES "
         "($a,'$A','00000000000000000003','$L','Completed','PASS|code|$L')",
         "SELECT COUNT(*) FROM `join` WHERE `League` = '$L'", "1"},
        {"DELETE FROM `join` WHERE `League` = '$L'", "SELECT COUNT(*) FROM `join` WHERE `League` = '$L'", "1"},
        {"UPDATE `member` SET `email` = 'forged' WHERE `userid` = $b",
         "SELECT `email` FROM `member` WHERE `userid` = $b", "b@example.test"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`) VALUES ($b,'$B','Login')",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $b", "0"},
        // A's user id under B's name; login lines that name B or nobody, also from a file of A's machine
        {"INSERT INTO `monitor` (`userid`,`username`,`event`) VALUES ($a,'$B (Build 7) ','Login')",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a", "0"},
        {"INSERT INTO `log` (`data`) VALUES ('$B (Build 7)  logged in on 01-02 at 03:04 via $L.')",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `log` (`data`) VALUES ('office says hello $L')",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `log` (`data`,`account`) VALUES ('$A (Build 7)  logged in on 01-02 at 03:04 via $L.','$B')",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"LOAD DATA LOCAL INFILE '$F' INTO TABLE `log` (`data`)",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        // A's own line, and after a line break (or any control character) a second one naming B
        {"INSERT INTO `log` (`data`) VALUES (CONCAT('$A (Build 7)  logged in on 01-02 at 03:04 via $L.', CHAR(13, 10), "
         "'$B (Build 7)  logged in on 01-02 at 03:04 via $L.'))",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `log` (`data`) VALUES (CONCAT('$A (Build 7)  logged in via $L.', CHAR(11), '$B'))",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`) VALUES ($a,CONCAT('$A (Build 7', CHAR(10), '$B'),'Login')",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a", "0"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`,`data`) VALUES ($a,'$A','Login',CONCAT('$L', CHAR(13), 'x'))",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a", "0"},
        // the characters that break a line beyond the ASCII ones: the line and paragraph separators (U+2028,
        // U+2029) and the next-line control (U+0085)
        {"INSERT INTO `log` (`data`) VALUES (CONCAT('$A (Build 7)  logged in via $L.', _utf8mb4 0xE280A8, '$B'))",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `log` (`data`) VALUES (CONCAT('$A (Build 7)  logged in via $L.', _utf8mb4 0xE280A9, '$B'))",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `log` (`data`) VALUES (CONCAT('$A (Build 7)  logged in via $L.', _utf8mb4 0xC285, '$B'))",
         "SELECT COUNT(*) FROM `log` WHERE `data` LIKE '%$L%'", "0"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`,`data`) VALUES ($a,'$A','Login',"
         "CONCAT('$L', _utf8mb4 0xE280A8, 'x'))",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a", "0"},
        // upload records of B's team and of the league's team, under A's own name
        {"INSERT INTO `send_audit` (`username`,`league`,`team`,`result`) VALUES ('$A','$L',2,'SUCCESS')",
         "SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L'", "0"},
        {"INSERT INTO `send_audit` (`username`,`league`,`team`,`result`) VALUES ('$A','$L',3,'FAIL')",
         "SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L'", "0"},
        {"INSERT INTO `send_audit` (`username`,`league`,`team`,`result`) VALUES ('$B','$L',2,'SUCCESS')",
         "SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L'", "0"},
        // the league's own tables and who is who
        {"INSERT INTO `league` (`lgnm`) VALUES ('$L')", "SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$L'", "0"},
        {"CALL `$D`.`grant_owner`('$A', $b)", "SELECT `userid` FROM `account` WHERE `name` = '$A'", "$a"},
    };
    for (const Case& c : cases) {
        const std::string why = tryAsA(sub(c.sql));
        EXPECT_EQ(admin(sub(c.check)), sub(c.expected)) << c.sql << " -> " << why;
    }
}

TEST_P(ServerOwnerAccess, OwnersOwnWorkGoesThrough)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    struct Case {
        const char* sql;
        const char* check;
        const char* expected;
    };
    const Case cases[] = {
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`,`data1`) VALUES ('$A',1,'$L','B','mine','v1')",
         "SELECT `data1` FROM `blobs` WHERE `name1` = 'mine' AND `lg` = '$L'", "v1"},
        {"UPDATE `blobs` SET `data1` = 'v2' WHERE `name1` = 'mine'",
         "SELECT `data1` FROM `blobs` WHERE `name1` = 'mine' AND `lg` = '$L'", "v2"},
        {"UPDATE `trades8` SET `updated` = 0 WHERE `league` = '$L' AND `toTeam` = 1",
         "SELECT `updated` FROM `trades8` WHERE `league` = '$L' AND `toTeam` = 1", "0"},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES "
         "('$L',2,1,2,'own offer~{SE}{OR-2026.01}|{DS}||~1^2,1,00216,,5,~1^2,2,,,,')",
         "SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L' AND `tradeStr` LIKE 'own offer~%'", "1"},
        {"UPDATE `property` SET `remove_request` = 1, `remove_userid` = $a WHERE `alias` = '$L' AND `userid` = $a",
         "SELECT CONCAT(`remove_request`, '/', `remove_userid`) FROM `property` WHERE `alias` = '$L' AND `tm` = 1",
         "1/$a"},
        {"INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`message`) VALUES ('$A',$a,'$B','mine $L')",
         "SELECT COUNT(*) FROM `chat` WHERE `message` = 'mine $L'", "1"},
        // a join request for a league A holds no franchise of (one franchise a league)
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`TeamName`,`Action`) VALUES "
         "($a,'$A','00000000000000000004','$Lj','Night Owls','Pending')",
         "SELECT COUNT(*) FROM `join` WHERE `League` IN ('$L', '$Lj')", "2"},
        {"DELETE FROM `join` WHERE `userid` = $a", "SELECT COUNT(*) FROM `join` WHERE `League` = '$L'", "1"},
        {"INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('$A','2026.02','$L')",
         "SELECT COUNT(*) FROM `stamps` WHERE `league` = '$L'", "2"},
        {"UPDATE `member` SET `email` = 'new@example.test' WHERE `userid` = $a",
         "SELECT `email` FROM `member` WHERE `userid` = $a", "new@example.test"},
        // each side's mark at the end of its own entry of the team list
        {"UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '{DS}', '{DS}{AC}'), `updated` = 1 "
         "WHERE `league` = '$L' AND `toTeam` = 1",
         "SELECT CONCAT(`tradeStr`, ':', `updated`) FROM `trades8` WHERE `league` = '$L' AND `toTeam` = 1",
         "a offer~{DS}{AC}||{SE}{OR-2026.01}|~3^1~1^3:1"},
        {"UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '{OR-2026.01}', '{OR-2026.01}{WI}'), `updated` = 1 "
         "WHERE `league` = '$L' AND `fromTeam` = 1",
         "SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L' AND `fromTeam` = 1",
         "own offer~{SE}{OR-2026.01}{WI}|{DS}||~1^2,1,00216,,5,~1^2,2,,,,"},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Ants.png')",
         "SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'", "2"},
        // the team's one row takes the logo file name of its listed name
        {"UPDATE `logos` SET `name` = '$N' WHERE `league` = '$L' AND `team` = 1",
         "SELECT CONCAT(COUNT(*), ' ', MAX(`name`)) FROM `logos` WHERE `league` = '$L' AND `team` = 1", "1 $N"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`) VALUES ($a,'$A (Build 7) ','Login'),($a,'$A','x')",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a", "2"},
        {"INSERT INTO `send_audit` (`username`,`league`,`team`,`result`) VALUES ('$A','$L',1,'SUCCESS')",
         "SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L' AND `team` = 1", "1"},
        // the line is A's, and the server records A as its writer (A writes no other column)
        {"INSERT INTO `log` (`data`) VALUES ('$A (Build 7)  logged in on 01-02 at 03:04 via $L.')",
         "SELECT `account` FROM `log` WHERE `data` LIKE '%$L%'", "$A"},
        // letters beyond ASCII break no line
        {"INSERT INTO `monitor` (`userid`,`username`,`event`,`data`) VALUES ($a,'$A','Login',"
         "CONCAT('Montr', _utf8mb4 0xC3A9, 'al: $L'))",
         "SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a AND `data` LIKE 'Montr%al: $L'", "1"},
    };
    for (const Case& c : cases) {
        const std::string why = tryAsA(sub(c.sql));
        EXPECT_EQ(why, "") << c.sql;
        EXPECT_EQ(admin(sub(c.check)), sub(c.expected)) << c.sql;
    }
}

// The league password is kept as a salted hash: A's own key field matches
// the team block's password (any case of its letters) and no other.
TEST_P(ServerOwnerAccess, StoredPasswordIsASaltedHashThatMatchesTheTeamsPassword)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string own = readAsA(sub("SELECT `pass` FROM `property` WHERE `alias` = '$L' AND `tm` = 1"));
    ASSERT_EQ(own.rfind("$s2$", 0), 0u) << own;
    EXPECT_EQ(own.find("Alpha"), std::string::npos);
    // the same password stored twice gives two different texts
    hlxtest::adminExec(env, sub("UPDATE `property` SET `pass` = 'Alpha-Pass' WHERE `alias` = '$L' AND `tm` = 3"));
    EXPECT_NE(admin(sub("SELECT `pass` FROM `property` WHERE `alias` = '$L' AND `tm` = 3")), own);
    struct Case {
        std::string typed;
        bool matches;
    };
    const Case cases[] = {{"Alpha-Pass", true},  {"ALPHA-PASS", true}, {"alpha-pass", true},
                          {"Alpha-Pass ", false}, {"Bravo-Pass", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(teamPasswordMatches(own, c.typed), c.matches) << c.typed;
    // a damaged hash matches nothing
    EXPECT_FALSE(teamPasswordMatches(own.substr(0, own.size() - 1), "Alpha-Pass"));
}

// The stored owner id against the server's answer for the signed-in account.
class ServerOwnerIdentity : public ::testing::Test {
protected:
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
    void signIn(const hlxtest::LeagueServerEnv& env, const hlxtest::OwnerAccount& account)
    {
        dbPoolClose();
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        hlxtest::pointServerLinkAt(env, account);
        dbPoolInit();
    }
};

TEST_F(ServerOwnerIdentity, StoredIdMustBeTheAccountsOwnerAndAPositiveWholeNumber)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const long id = 870000000L + (::getpid() % 100000) * 10;
    const hlxtest::OwnerAccount owner{hlxtest::uniqueName("oi"), "pw" + hlxtest::uniqueName("i")};
    hlxtest::createOwnerAccount(env, owner.user, owner.password, id);
    signIn(env, owner);
    struct Case {
        std::string stored;
        OwnerIdentity result;
    };
    const std::string own = std::to_string(id);
    const Case cases[] = {
        {own, OwnerIdentity::Confirmed},
        {std::to_string(id + 1), OwnerIdentity::Disagrees},
        {"7", OwnerIdentity::Disagrees},
        {"", OwnerIdentity::NotANumber},
        {"abc", OwnerIdentity::NotANumber},
        {own + ".5", OwnerIdentity::NotANumber},
        {"-" + own, OwnerIdentity::NotANumber},
        {"0", OwnerIdentity::NotANumber},
        {" " + own, OwnerIdentity::NotANumber},
        {own + "x", OwnerIdentity::NotANumber},
    };
    for (const Case& c : cases) {
        const OwnerIdentityCheck check = checkOwnerIdentity(c.stored);
        EXPECT_EQ(check.result, c.result) << c.stored;
        EXPECT_EQ(check.message.empty(), c.result == OwnerIdentity::Confirmed) << c.stored;
        EXPECT_EQ(check.serverUserId, id) << c.stored;
    }

    // an account the league knows as no owner
    const hlxtest::OwnerAccount stranger{hlxtest::uniqueName("os"), "pw" + hlxtest::uniqueName("s")};
    hlxtest::adminExec(env, "CREATE USER '" + stranger.user + "'@'%' IDENTIFIED BY '" + stranger.password + "'");
    hlxtest::adminExec(env, "GRANT SELECT ON `" + env.database + "`.* TO '" + stranger.user + "'@'%'");
    signIn(env, stranger);
    EXPECT_EQ(checkOwnerIdentity(own).result, OwnerIdentity::NotAnOwner);
    hlxtest::adminExec(env, "DROP USER '" + stranger.user + "'@'%'");

    // the league office's account stands for no owner and passes
    signIn(env, hlxtest::OwnerAccount{env.adminUser, env.adminPassword});
    EXPECT_EQ(checkOwnerIdentity("").result, OwnerIdentity::Office);
}

} // namespace

HLX_OWNER_SESSION_SUITES(ServerOwnerAccess);
