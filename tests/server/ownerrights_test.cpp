// An owner's rights on the league server are an allow-list: an owner writes
// only the columns the client's own statements write, the server chooses the
// rest, and each row is checked against the owner's franchise. Attacked here
// as a second owner would attack them, with real owner accounts on the local
// league server, the client's own routines and statements, and the league's
// real hosts on the rows they write: a franchise's release across a
// hand-over, a logo under another team's file name (and the client's logo
// pass), a row with an id of the owner's choosing, custom league names and
// aliases, and chat messages that break a line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frame/globals.h"
#include "platform/codepage.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/chat.h"
#include "server/customleague.h"
#include "server/join.h"
#include "server/leagueuninstall.h"
#include "server/logosync.h"
#include "server/logoupload.h"
#include "server/ownerstatements.h"
#include "server/tradeoffers.h"
#include "support/bytes.h"
#include "support/holdingrelay.h"
#include "support/ownersql.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace fs = std::filesystem;

namespace {

// A PNG head the client's logo check takes: signature and IHDR chunk.
std::string pngBytes(const std::string& tail)
{
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + be(120) + be(80) +
           std::string("\x08\x06\x00\x00\x00", 5) + be(0) + tail;
}

class ServerOwnerRights : public hlxtest::OwnerSessionSuite {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
        asA_.reset();
        asB_.reset();
        if (league_.empty())
            return;
        const std::string like = "'" + league_ + "%'";
        for (const std::string& sql :
             {"DELETE FROM `property` WHERE `alias` LIKE " + like + " OR `lg` LIKE " + like + " OR `alias` = ''",
              "DELETE FROM `blobs` WHERE `lg` LIKE " + like + " OR `lg` = ''",
              "DELETE FROM `league` WHERE `lgnm` LIKE " + like + " OR `lgnm` = ''",
              "DELETE FROM `trades8` WHERE `league` LIKE " + like, "DELETE FROM `logos` WHERE `league` LIKE " + like,
              "DELETE FROM `stamps` WHERE `league` LIKE " + like,
              "DELETE FROM `send_audit` WHERE `league` LIKE " + like,
              "DELETE FROM `chat` WHERE `message` LIKE '%" + league_ + "%'",
              "DELETE FROM `log` WHERE `data` LIKE '%" + league_ + "%'",
              "DELETE FROM `release_done` WHERE `alias` LIKE " + like})
            admin(sql);
        clearOwners();
    }
    // Two owners, A and B, and the league $L: B holds team 1, "Bay City
    // Admirals"; teams 2 to 5 are open.
    void start(const hlxtest::LeagueServerEnv& env, const std::string& prefixA = "ra",
               const std::string& prefixB = "rb")
    {
        env_ = env;
        league_ = hlxtest::uniqueName("Rig");
        aId_ = 870000000L + (::getpid() % 100000) * 10;
        bId_ = aId_ + 1;
        a_ = {hlxtest::uniqueName(prefixA), "pw" + hlxtest::uniqueName("a")};
        b_ = {hlxtest::uniqueName(prefixB), "pw" + hlxtest::uniqueName("b")};
        hlxtest::createOwnerAccount(env, a_.user, a_.password, aId_);
        hlxtest::createOwnerAccount(env, b_.user, b_.password, bId_);
        clearOwners();
        admin("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES ($a,'$A','code-a'),($b,'$B','code-b')");
        admin("INSERT INTO `league` (`lgnm`,`status`,`tms`) VALUES ('$L','Active','5')");
        lgid_ = admin("SELECT `id` FROM `league` WHERE `lgnm` = '$L'");
        admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
              "($b,$G,'$L','$L',1,'Bay City Admirals','Bay City Admirals'),(0,$G,'$L','$L',2,'Open Two','Open Two'),"
              "(0,$G,'$L','$L',3,'Open Three','Open Three'),(0,$G,'$L','$L',4,'Open Four','Open Four'),"
              "(0,$G,'$L','$L',5,'Open Five','Open Five')");
        asA_ = hlxtest::signInOwner(env, a_);
        asB_ = hlxtest::signInOwner(env, b_);
    }
    void clearOwners()
    {
        const std::string ids = "(" + std::to_string(aId_) + "," + std::to_string(bId_) + ")";
        for (const char* table : {"custom", "join", "unlocked", "member", "monitor"})
            admin(std::string("DELETE FROM `") + table + "` WHERE `userid` IN " + ids);
        admin("DELETE FROM `chat` WHERE `from_userid` IN " + ids);
        admin("DELETE FROM `chat_presence` WHERE `username` IN ('$A', '$B')");
    }
    // The client's own routines signed in as owner A or B (its pool).
    void signIn(const hlxtest::OwnerAccount& owner)
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        hlxtest::pointServerLinkAt(env_, owner);
        dbPoolInit();
    }

    std::string admin(const std::string& sql) { return hlxtest::adminScalar(env_, sub(sql)); }
    static std::string tryAs(hlxtest::FixtureConnection& owner, const std::string& sql)
    {
        return hlxtest::ownerTry(owner, sql);
    }
    std::string asA(const std::string& sql) { return tryAs(*asA_, sub(sql)); }
    std::string asB(const std::string& sql) { return tryAs(*asB_, sub(sql)); }

    // $L the league, $A/$B the accounts, $a/$b their user ids, $G the league's row
    std::string sub(const std::string& text) const
    {
        return hlxtest::substitute(text, {{"$L", league_},
                                          {"$A", a_.user},
                                          {"$B", b_.user},
                                          {"$a", std::to_string(aId_)},
                                          {"$b", std::to_string(bId_)},
                                          {"$G", lgid_}});
    }
    static int runHost(const hlxtest::LeagueServerEnv& env, const char* host)
    {
        const std::string cmd = "HLX_DATAGEN='" + std::string(HLX_BINARY_DIR) + "/tools/datagen/datagen' '" +
                                std::string(HLX_SOURCE_DIR) + "/tools/league-server/" + host + "' '" + env.serverDir +
                                "' --once > /dev/null";
        return std::system(cmd.c_str());
    }
    // A join request as the client files it (kSqlJoinInsert's values in place).
    std::string joinAs(const std::string& owner, int token, const std::string& team, const std::string& teamName)
    {
        std::string t = std::to_string(token);
        t = std::string(20 - t.size(), '0') + t;
        const std::string sql = "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,"
                                "`Action`,`Message`,`DATE`,`Adoption`,`installStr`) VALUES (" +
                                std::string(owner == "A" ? "$a,'$A'" : "$b,'$B'") + ",'" + t +
                                "','x@example.test','$L','" + teamName +
                                "','Pending','Waiting for response from server...',NULL,'" + team + "','')";
        return owner == "A" ? asA(sql) : asB(sql);
    }
    std::string joinRow(int token)
    {
        std::string t = std::to_string(token);
        t = std::string(20 - t.size(), '0') + t;
        return admin("SELECT CONCAT(`Action`, ' ', `installStr`) FROM `join` WHERE `userid` IN ($a, $b) AND "
                     "`Password` = '" + t + "'");
    }
    // A custom league request as the client files it (kSqlCustomInsert's
    // values in place), of owner A.
    std::string requestAsA(const std::string& league, const std::string& alias)
    {
        return asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,"
                   "`init_advanced`,`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,"
                   "`install_code`,`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team`) VALUES ($a,'$A','7','Pending','" +
                   league + "','" + alias +
                   "','x^2x8','','Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,1930,'N',0,0,1)");
    }
    // Team 2's release columns: "request/mark".
    std::string releaseOfTeam2()
    {
        return admin("SELECT CONCAT(`userid`, ':', `remove_request`, '/', `remove_userid`) FROM `property` "
                     "WHERE `alias` = '$L' AND `tm` = 2");
    }

    hlxtest::LeagueServerEnv env_;
    std::string league_, lgid_;
    long aId_ = 0, bId_ = 0;
    hlxtest::OwnerAccount a_, b_;
    std::unique_ptr<hlxtest::FixtureConnection> asA_, asB_;
};

// Owner A releases team 2, the office returns it to the league, and owner B
// joins and gets it through the join host: B's franchise carries nothing of
// A's release; A can neither ask a release of B's franchise nor keep B from
// filing and cancelling its own.
TEST_P(ServerOwnerRights, AHandOverEndsTheReleaseAndTheNewOwnerFilesAndCancelsItsOwn)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    const std::string id = admin("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 2");

    // A's release as the client asks it; B cannot take it back
    signIn(a_);
    ASSERT_TRUE(requestRelease(league_, aId_));
    EXPECT_EQ(releaseOfTeam2(), sub("$a:1/$a"));
    EXPECT_NE(asB("UPDATE `property` SET `remove_request` = 0 WHERE `id` = " + id), "");
    EXPECT_EQ(releaseOfTeam2(), sub("$a:1/$a"));

    // the office returns the franchise to the league: the request ends, A's
    // mark stays for A's client to tell the release done
    admin("UPDATE `property` SET `userid` = 0 WHERE `id` = " + id);
    EXPECT_EQ(releaseOfTeam2(), "0:0/" + std::to_string(aId_));
    EXPECT_TRUE(leagueReleaseCompleted(league_, aId_));
    // A, no longer its owner, asks nothing more of it: only its own mark may go
    for (const char* sql : {"UPDATE `property` SET `remove_request` = 1 WHERE `id` = $I",
                            "UPDATE `property` SET `remove_request` = 1, `remove_userid` = 0 WHERE `id` = $I",
                            "UPDATE `property` SET `remove_userid` = $b WHERE `id` = $I"}) {
        std::string text = sql;
        text.replace(text.find("$I"), 2, id);
        EXPECT_NE(asA(text), "") << sql;
    }
    EXPECT_EQ(releaseOfTeam2(), "0:0/" + std::to_string(aId_));

    // B, its team 1 returned to the league before (an owner holds one
    // franchise a league), joins and the join host hands team 2 over: no
    // request, no mark
    admin("UPDATE `property` SET `userid` = 0 WHERE `alias` = '$L' AND `tm` = 1");
    ASSERT_EQ(joinAs("B", 41, "Open Two", "Harbor Hawks"), "");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    ASSERT_EQ(joinRow(41), sub("Completed PASS|code-b|$L"));
    EXPECT_EQ(releaseOfTeam2(), sub("$b:0/0"));

    // A's release request on B's franchise, as the attack sent it: refused
    for (const char* sql : {"UPDATE `property` SET `remove_request` = 1 WHERE `id` = $I",
                            "UPDATE `property` SET `remove_request` = 1, `remove_userid` = $a WHERE `id` = $I",
                            "UPDATE `property` SET `remove_userid` = 0 WHERE `id` = $I"}) {
        std::string text = sql;
        text.replace(text.find("$I"), 2, id);
        EXPECT_NE(asA(text), "") << sql;
    }
    EXPECT_EQ(releaseOfTeam2(), sub("$b:0/0"));
    // A's client, loading the league only now, still learns its release
    // done: the server's record outlived the hand-over; B has none, and
    // its franchise is its own (the property key the client reads names it)
    EXPECT_TRUE(leagueReleaseCompleted(league_, aId_));
    EXPECT_EQ(admin("SELECT CONCAT(`userid`, ':', `team`) FROM `release_done` WHERE `alias` = '$L'"),
              std::to_string(aId_) + ":2");
    EXPECT_EQ(asB("DELETE FROM `release_done` WHERE `alias` = '$L'"), "");
    EXPECT_NE(asB("DELETE FROM `hlx8_data`.`release_done` WHERE `alias` = '$L'"), "");
    EXPECT_EQ(hlxtest::ownerValue(*asB_, sub("SELECT COUNT(*) FROM `release_done` WHERE `alias` = '$L'")), "0")
        << "an owner reads its own records only";
    EXPECT_TRUE(leagueReleaseCompleted(league_, aId_));
    signIn(b_);
    EXPECT_FALSE(leagueReleaseCompleted(league_, bId_));
    EXPECT_EQ(releaseState(league_, bId_), ReleaseState::Owned);
    // A's client clears its own record and mark wherever they still stand
    signIn(a_);
    uninstallServerRows(league_, a_.user, aId_, true);
    EXPECT_FALSE(leagueReleaseCompleted(league_, aId_));
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `release_done` WHERE `alias` = '$L'"), "0");

    // B files its release as the client does, cancels it, and files it again
    signIn(b_);
    ASSERT_TRUE(requestRelease(league_, bId_));
    EXPECT_EQ(releaseOfTeam2(), sub("$b:1/$b"));
    EXPECT_EQ(releaseState(league_, bId_), ReleaseState::Pending);
    EXPECT_EQ(asB("UPDATE `property` SET `remove_request` = 0, `remove_userid` = 0 WHERE `alias` = '$L' AND "
                  "`userid` = $b"),
              "");
    EXPECT_EQ(releaseOfTeam2(), sub("$b:0/0"));
    ASSERT_TRUE(requestRelease(league_, bId_));
    EXPECT_EQ(releaseOfTeam2(), sub("$b:1/$b"));
    // never a mark of another account, nor a request other than 0 or 1
    EXPECT_NE(asB("UPDATE `property` SET `remove_userid` = $a WHERE `id` = " + id), "");
    EXPECT_NE(asB("UPDATE `property` SET `remove_request` = 7 WHERE `id` = " + id), "");
    EXPECT_EQ(releaseOfTeam2(), sub("$b:1/$b"));

    // a franchise the office hands straight from B to A starts clean
    admin("UPDATE `property` SET `userid` = $a WHERE `id` = " + id);
    EXPECT_EQ(releaseOfTeam2(), sub("$a:0/0"));

    // a mark another account left on a franchise (a server of before) keeps
    // its owner from nothing: the owner's first write takes it away
    admin("UPDATE `property` SET `remove_userid` = $b WHERE `id` = " + id);
    EXPECT_NE(asB("UPDATE `property` SET `remove_request` = 1 WHERE `id` = " + id), "");
    EXPECT_EQ(asA("UPDATE `property` SET `remove_request` = 0 WHERE `id` = " + id), "");
    EXPECT_EQ(releaseOfTeam2(), sub("$a:0/0"));
}

// A team name whose logo file name is another team's is refused by the join
// host, and a logo under another team's file name by the server, letter case
// aside; the owner's own logo goes in as the client sends it.
TEST_P(ServerOwnerRights, ALogoIsBoundToItsTeam)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const char* taken = "Problem FAIL|Another team of this league has a name so close to this one that both teams "
                        "would have one logo file. Please choose another team name.";
    int token = 50;
    // the names the client makes go in and the host refuses them; the ones
    // it never makes ("!", "#", blanks at the ends) the server refuses as
    // well, and the host refuses such a row that got in another way
    for (const char* name : {"bay city admirals", "Open Two"}) {
        ASSERT_EQ(joinAs("A", ++token, "Open Five", name), "") << name;
        ASSERT_EQ(runHost(env, "join-host"), 0);
        EXPECT_EQ(joinRow(token), taken) << name;
    }
    for (const char* name : {"Bay City Admirals!", " Bay City Admirals# "}) {
        EXPECT_NE(joinAs("A", ++token, "Open Five", name), "") << name;
        admin("INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Adoption`) "
              "VALUES ($a,'$A','000000000000000000" + std::to_string(token) + "','x@example.test','$L','" + name +
              "','Pending','Open Five')");
        ASSERT_EQ(runHost(env, "join-host"), 0);
        EXPECT_EQ(joinRow(token).rfind("Problem FAIL|", 0), 0u) << name << ": " << joinRow(token);
    }
    EXPECT_EQ(admin("SELECT CONCAT(`userid`, ' ', `tmname`) FROM `property` WHERE `alias` = '$L' AND `tm` = 5"),
              "0 Open Five");
    ASSERT_EQ(joinAs("A", ++token, "Open Five", "Harbor Hawks"), "");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    ASSERT_EQ(joinRow(token), sub("Completed PASS|code-a|$L"));

    // the franchise's name changed afterwards (the office's hand): A's logo
    // never goes under the Admirals' file name, in any case of its letters
    admin("UPDATE `property` SET `tmlong` = 'Bay City Admirals!' WHERE `alias` = '$L' AND `tm` = 5");
    for (const char* name : {"Bay-City-Admirals.png", "bay-city-admirals.png", "BAY-CITY-ADMIRALS.PNG"})
        EXPECT_NE(asA(std::string("INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',5,'") + name + "')"), "")
            << name;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'"), "0");

    // a name two teams share is neither's: the Admirals' own logo waits until the office mends it
    hlxtest::TempDir tmp;
    const fs::path a = tmp.write("a.png", pngBytes("hawks")), b = tmp.write("b.png", pngBytes("admirals"));
    signIn(b_);
    EXPECT_NE(logoUpload(league_, 1, "Bay-City-Admirals.png", b.string()), LogoUploadResult::Stored);
    admin("UPDATE `property` SET `tmlong` = 'Harbor Hawks' WHERE `alias` = '$L' AND `tm` = 5");

    // A's own logo as the client uploads it, and B's
    signIn(a_);
    EXPECT_EQ(logoUpload(league_, 5, "Harbor-Hawks.png", a.string()), LogoUploadResult::Stored);
    EXPECT_NE(logoUpload(league_, 5, "Bay-City-Admirals.png", a.string()), LogoUploadResult::Stored);
    signIn(b_);
    EXPECT_EQ(logoUpload(league_, 1, "Bay-City-Admirals.png", b.string()), LogoUploadResult::Stored);
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`team`, ':', `name` ORDER BY `team`) FROM `logos` WHERE `league` = '$L'"),
              "1:Bay-City-Admirals.png,5:Harbor-Hawks.png");
}

// The client's logo pass stores a team's picture only under the team's own
// logo file name, never under one another team's name also gives: rows the
// server took before it bound logos to their teams (as the attack left them)
// reach no owner's Archive folder.
TEST_P(ServerOwnerRights, TheLogoPassStoresAPictureOnlyUnderItsOwnTeamsName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string admirals = pngBytes("admirals"), forged = pngBytes("forged by team 5"),
                      hawks = pngBytes("hawks"), owls = pngBytes("owls");
    const auto logo = [&](int team, const std::string& name, const std::string& bytes) {
        admin("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L'," + std::to_string(team) + ",'" + name +
              "'," + hlxtest::sqlBytes(bytes) + ")");
    };
    logo(1, "Bay-City-Admirals.png", admirals);
    logo(2, "Harbor-Hawks.png", hawks);
    logo(3, "Open-Three.png", owls); // a name that is not team 3's own: another league's name for it
    hlxtest::TempDir tmp;
    fs::create_directories(tmp.path() / "Archive");
    LogoSyncJob job;
    job.alias = league_;
    job.archiveFolder = tmp.str() + "Archive\\";
    job.teams = 5;
    job.teamNames = {"Bay City Admirals", "Harbor Hawks", "Night Owls", "Open Four", "Open Five"};
    const auto pass = [&] {
        std::thread t([&job] {
            SQL_Thread(1, 8);
            logoSyncPass(job);
            SQL_Thread(0, 8);
        });
        t.join();
    };
    hlxtest::pointServerLinkAt(env, a_);
    pass();
    EXPECT_EQ(hlxtest::readFile(tmp.path() / "Archive" / "Bay-City-Admirals.png"), admirals);
    EXPECT_EQ(hlxtest::readFile(tmp.path() / "Archive" / "Harbor-Hawks.png"), hawks);
    EXPECT_FALSE(fs::exists(tmp.path() / "Archive" / "Open-Three.png"));

    // team 5 named "Bay City Admirals!" sent its picture under the Admirals'
    // file name: it never replaces theirs, and theirs is no longer fetched
    // for a name two teams share
    job.teamNames[4] = "Bay City Admirals!";
    logo(5, "Bay-City-Admirals.png", forged);
    logo(1, "Bay-City-Admirals.png", pngBytes("admirals, a new one"));
    pass();
    EXPECT_EQ(hlxtest::readFile(tmp.path() / "Archive" / "Bay-City-Admirals.png"), admirals);
    logo(5, "bay-city-admirals.png", forged);
    pass();
    EXPECT_EQ(hlxtest::readFile(tmp.path() / "Archive" / "Bay-City-Admirals.png"), admirals);
    EXPECT_FALSE(fs::exists(tmp.path() / "Archive" / "bay-city-admirals.png"));
    EXPECT_EQ(hlxtest::readFile(tmp.path() / "Archive" / "Harbor-Hawks.png"), hawks);
}

// No owner gives a row its id, nor a column the server fills: an insert with
// an id at the top of the column's range would stop every later insert of
// the table for every owner and the office. The client's own statements go
// through, and so does everyone's next insert.
TEST_P(ServerOwnerRights, NoOwnerGivesARowItsIdOrAColumnTheServerFills)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    // A's statement is refused, and by the refusal named (a mistake in the
    // statement, such as a column of no such name, is an error of another number)
    const auto expectRefused = [&](const std::string& sql, const std::string& refusal, int number = 0) {
        const hlxtest::OwnerError said = hlxtest::ownerError(*asA_, sub(sql));
        EXPECT_EQ(said.number, number != 0 ? number : refusal.front() == '\'' ? 1143 : 1644) << sql << ": " << said.text;
        EXPECT_NE(said.text.find(refusal), std::string::npos) << sql << ": " << said.text;
    };
    struct Case {
        const char* table;
        const char* forged;  // as A: the table's insert with an id of A's choosing, or a column the server fills
        const char* refusal; // what refuses it: a column A has no right to (the server's error 1143 names it),
                             // or a trigger's refusal (error 1644) and its words
        const char* client;  // as A: the client's own statement
    };
    const Case cases[] = {
        {"chat",
         "INSERT INTO `chat` (`id`,`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
         "VALUES (2147483647,$a,'$A','','01-02-2027 03:04:05','top $L',NULL,'')",
         "'id'",
         "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
         "VALUES ($a,'$A','','01-02-2027 03:04:05','mine $L',NULL,'')"},
        {"trades8",
         "INSERT INTO `trades8` (`id`,`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
         "`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES (2147483647,'$L',1,2,'2027.01',2,"
         "'x~{DS}|{SE}{OR-1}||||~2^1,2,,,5,~2^1,1,,,,',0,'',0,0,1)",
         "'id'",
         "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
         "`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$L',1,2,'2027.01',2,"
         "'x~{DS}|{SE}{OR-1}||||~2^1,2,,,5,~2^1,1,,,,',0,'',0,0,1)"},
        {"logos", "INSERT INTO `logos` (`id`,`league`,`team`,`file`,`name`) VALUES (2147483647,'$L',2,NULL,'Open-Two.png')",
         "'id'",
         "INSERT INTO `logos` (`league`,`team`,`file`,`name`) VALUES ('$L',2,NULL,'Open-Two.png')"},
        {"monitor",
         "INSERT INTO `monitor` (`id`,`userid`,`username`,`event`,`when`,`data`) VALUES "
         "(2147483647,$a,'$A','Login','01-02-2027 03:04:05','$L')",
         "'id'",
         "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES "
         "($a,'$A','Login','01-02-2027 03:04:05','$L')"},
        {"log", "INSERT INTO `log` (`id`,`data`) VALUES (2147483647,'$A (Build 7)  logged in via $L.')",
         "'id'",
         "INSERT INTO `log` (`data`) VALUES ('$A (Build 7)  logged in via $L.')"},
        {"send_audit",
         "INSERT INTO `send_audit` (`id`,`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,"
         "`detail`) VALUES (2147483647,'$A','$L',2,'2027.01','C','x.orf','SUCCESS','stored','')",
         "'id'",
         "INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,`detail`) "
         "VALUES ('$A','$L',2,'2027.01','C','x.orf','SUCCESS','stored','')"},
        {"stamps", "INSERT INTO `stamps` (`id`,`username`,`stamp`,`league`) VALUES (2147483647,'$A','2027.01','$L')",
         "'id'",
         "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('$A','2027.01','$L')"},
        {"join",
         "INSERT INTO `join` (`id`,`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,"
         "`DATE`,`Adoption`,`installStr`) VALUES (2147483647,$a,'$A','00000000000000000061','x@example.test','$L',"
         "'Night Owls','Pending','Waiting for response from server...',NULL,'','')",
         "'id'",
         "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,"
         "`DATE`,`Adoption`,`installStr`) VALUES ($a,'$A','00000000000000000062','x@example.test','$Lj',"
         "'Night Owls','Pending','Waiting for response from server...',NULL,'','')"},
        {"blobs",
         "INSERT INTO `blobs` (`id`,`data1`,`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`name2`,`data2`,`created_at`) "
         "VALUES (2147483647,'v1','$A',2,'$L','C','','x.orf','NULL','NULL',NOW())",
         "'id'",
         "INSERT INTO `blobs` (`data1`,`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`name2`,`data2`,`created_at`) "
         "VALUES ('v1','$A',2,'$L','C','','x.orf','NULL','NULL',NOW())"},
        {"custom",
         "INSERT INTO `custom` (`id`,`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
         "(2147483647,$a,'$A','7','Pending','Custom_$L-01','$Lc')",
         "'id'",
         "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,`init_advanced`,"
         "`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,`install_code`,`env_lg`,`env_yr`,`dh`,"
         "`challenge`,`ai`,`my_team`) VALUES ($a,'$A','7','Pending','Custom_$L-01','$Lc','x^2x8','',"
         "'Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,1930,'N',0,0,1)"},
        // the columns the server fills
        {"log", "INSERT INTO `log` (`data`,`account`) VALUES ('$A (Build 7)  logged in via $L.','$B')",
         "'account'", nullptr},
        {"send_audit",
         "INSERT INTO `send_audit` (`username`,`league`,`team`,`result`,`created_at`) VALUES "
         "('$A','$L',2,'SUCCESS','2001-01-01')",
         "'created_at'",
         nullptr},
        {"logos",
         "INSERT INTO `logos` (`league`,`team`,`name`,`updated_at`) VALUES ('$L',2,'Open-Two.png','2099-01-01')",
         "'updated_at'",
         nullptr},
        {"custom",
         "INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`built_at`) VALUES "
         "($a,'$A','Pending','Custom_$L-02','$Lc',NULL)",
         "'built_at'",
         nullptr},
        {"join",
         "INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`,`claimed`) VALUES "
         "($a,'$A','00000000000000000063','$L','Pending',NULL)",
         "'claimed'",
         nullptr},
        // nor the hand-over's date, nor a team name of two lines for every owner's lists
        {"join",
         "INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`TeamName`,`Action`,`DATE`) VALUES "
         "($a,'$A','00000000000000000064','$L','Night Owls','Pending',NOW())",
         "A join request starts as Pending",
         nullptr},
        {"join",
         "INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`TeamName`,`Action`) VALUES "
         "($a,'$A','00000000000000000065','$L',CONCAT('Night', CHAR(10), 'Owls'),'Pending')",
         "A join request is one line",
         nullptr},
    };
    for (const Case& c : cases) {
        const std::string t = c.table;
        const std::string before = admin("SELECT COALESCE(MAX(`id`), 0) FROM `" + t + "`");
        expectRefused(c.forged, c.refusal);
        EXPECT_EQ(admin("SELECT COALESCE(MAX(`id`), 0) FROM `" + t + "`"), before) << c.forged;
        if (c.client == nullptr)
            continue;
        EXPECT_EQ(asA(c.client), "") << c.client;
        EXPECT_NE(admin("SELECT MAX(`id`) FROM `" + t + "`"), "2147483647") << c.table;
    }
    EXPECT_EQ(admin("SELECT `account` FROM `log` WHERE `data` LIKE '%$L%'"), a_.user);

    // nor does an update move a row or reach a column the client never writes
    admin("INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Bay-City-Admirals.png')");
    struct Update {
        const char* sql;
        const char* refusal; // as for the inserts; a table A may not delete from: error 1142 naming it
        int number = 0;
    };
    const Update updates[] = {
        {"UPDATE `blobs` SET `username` = '$B', `tm` = 1 WHERE `lg` = '$L'", "'username'"},
        {"UPDATE `blobs` SET `typ` = 'Z' WHERE `lg` = '$L'", "'typ'"},
        {"UPDATE `stamps` SET `league` = 'elsewhere' WHERE `league` = '$L'", "'league'"},
        {"UPDATE `stamps` SET `username` = 'commish' WHERE `league` = '$L'", "'username'"},
        {"UPDATE `trades8` SET `lgown` = 1 WHERE `league` = '$L'", "'lgown'"},
        {"UPDATE `trades8` SET `msg` = 'changed' WHERE `league` = '$L'", "'msg'"},
        {"UPDATE `logos` SET `name` = 'Bay-City-Admirals.png' WHERE `league` = '$L' AND `team` = 2",
         "A logo is stored under its own team's logo file name"},
        {"UPDATE `logos` SET `team` = 1 WHERE `league` = '$L' AND `team` = 2", "'team'"},
        {"UPDATE `chat` SET `message` = 'changed' WHERE `message` = 'mine $L'", "'message'"},
        {"UPDATE `chat` SET `to_owner` = '$B' WHERE `message` = 'mine $L'", "'to_owner'"},
        {"UPDATE `property` SET `tmname` = 'Mine' WHERE `alias` = '$L' AND `tm` = 2", "'tmname'"},
        {"DELETE FROM `blobs` WHERE `lg` = '$L'", "`blobs`", 1142},
        {"DELETE FROM `stamps` WHERE `league` = '$L'", "`stamps`", 1142},
    };
    const std::string rows =
        "SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(`username`, `tm`, `typ`) FROM `blobs` WHERE `lg` = '$L'),"
        "(SELECT GROUP_CONCAT(`username`, `league`) FROM `stamps` WHERE `league` = '$L' OR `stamp` = '2027.01'),"
        "(SELECT GROUP_CONCAT(`lgown`, `msg`) FROM `trades8` WHERE `league` = '$L'),"
        "(SELECT GROUP_CONCAT(`team`, `name` ORDER BY `team`) FROM `logos` WHERE `league` = '$L'),"
        "(SELECT GROUP_CONCAT(`to_owner`, `message`) FROM `chat` WHERE `from_userid` = $a),"
        "(SELECT `tmname` FROM `property` WHERE `alias` = '$L' AND `tm` = 2))";
    const std::string kept = admin(rows);
    for (const Update& u : updates) {
        expectRefused(u.sql, u.refusal, u.number);
        EXPECT_EQ(admin(rows), kept) << u.sql;
    }

    // the chat presence as the client keeps it (a REPLACE at each poll): its own row only
    const std::string touch =
        "REPLACE INTO chat_presence (username,last_seen,area,status) VALUES ('$X',NOW(),'CHAT','ONLINE')";
    const auto touchAs = [&](const char* who) {
        std::string sql = touch;
        sql.replace(sql.find("$X"), 2, who);
        return asA(sql);
    };
    EXPECT_NE(touchAs("$B").find("may not write a chat presence that is not its own"), std::string::npos);
    EXPECT_EQ(touchAs("$A"), "");
    EXPECT_EQ(touchAs("$A"), "");
    expectRefused("INSERT INTO `chat_presence` (`username`,`last_seen`,`area`,`status`) VALUES "
                  "('$B',NOW(),'CHAT','ONLINE')",
                  "may not write a chat presence that is not its own");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`username`) FROM `chat_presence` WHERE `username` IN ('$A', '$B')"),
              a_.user);
}

// The name the client makes for a custom league goes in for every owner,
// one whose name holds "Custom" in any case too, and is built; a name that
// another league or franchise carries is refused, and so is an empty or
// unsafe alias, by the server and by the host; a league whose alias is empty
// leaves nothing behind when it ends.
TEST_P(ServerOwnerRights, ACustomLeagueNameIsTheClientsAndAnAliasAPlainFolderName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    // A and B: names that begin with the same eight characters, "Custom" among them
    start(env, "Customer", "Customer");
    // B's league, built: its name is taken for A too, though A sees no request of B's
    signIn(b_);
    const std::string nameB = customLeagueName(bId_, b_.user);
    ASSERT_EQ(nameB, "Custom_Customer-01");
    ASSERT_EQ(asB("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,"
                  "`init_advanced`,`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,`install_code`,"
                  "`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team`) VALUES ($b,'$B','7','Pending','" +
                  nameB + "','$Lb','x^2x8','','Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,"
                          "1930,'N',0,0,1)"),
              "");
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `userid` = $b"), "Completed");
    EXPECT_EQ(joinAliasIsCustom(league_ + "b"), 1);

    signIn(a_);
    EXPECT_NE(requestAsA(nameB, "$La"), "");
    const std::string nameA = customLeagueName(aId_, a_.user);
    ASSERT_EQ(nameA, "Custom_Customer-02");
    ASSERT_EQ(requestAsA(nameA, "$La"), "");
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `userid` = $a"), "Completed");
    EXPECT_EQ(joinAliasIsCustom(league_ + "a"), 1);
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `league` WHERE `lgnm` IN ('$La', '$Lb')"), "2");

    // other names: another league's, a hosted franchise's league name, names not of the client's form
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES (0,'Custom_Heritage-01','$Lh',1)");
    for (const std::string name : {"$L", "Custom_Heritage-01", "Custom_Customer", "custom_$A-03", "MyCustom_$A-03",
                                   "Custom_-03"})
        EXPECT_NE(requestAsA(name, "$Lx"), "") << name;
    // the client's own form in any case of "Custom" within the owner's part
    for (const std::string name : {"Custom_cUSTOMer-07", "Custom_CUSTOM-08", "Custom_Custom_x-09"}) {
        EXPECT_EQ(requestAsA(name, "$Lok"), "") << name;
        admin("DELETE FROM `custom` WHERE `userid` = $a AND `lg_alias` = '$Lok'");
    }

    // aliases that are no plain folder name: refused by the server
    for (const std::string alias : {"", "   ", "/", "..", ".", "a/b", "a\\\\b", "x.", "x ", "a:b", "a|b", "a*"})
        EXPECT_NE(requestAsA("Custom_Customer-11", alias), "") << "[" << alias << "]";
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `custom` WHERE `userid` = $a AND `action` = 'Pending'"), "0");
    // and by the host, for a request that got in some other way
    admin("INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`init`,`my_team`) VALUES "
          "($a,'$A','Pending','Custom_Customer-12','','x^2x8',1)");
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    EXPECT_EQ(admin("SELECT CONCAT(`action`, '|', `message`) FROM `custom` WHERE `userid` = $a AND `lg_alias` = ''"),
              "Problem|The alias of this request is not a plain folder name.");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `league` WHERE `lgnm` = ''"), "0");

    // a league of the empty alias that a server of before built: its end leaves nothing of it
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`,`is_private`) VALUES ('','Active','16',1)");
    const std::string built = admin("SELECT `id` FROM `league` WHERE `lgnm` = ''");
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`custom_league`) VALUES "
          "($a," + built + ",'Custom_Customer-13','',1,1)");
    admin("INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES ('','Z','0','p.zip','packet')");
    admin("INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`init`,`my_team`,`status`,"
          "`built_lgid`) VALUES ($a,'$A','Completed','Custom_Customer-13','','x^2x8',1,'Active'," + built + ")");
    EXPECT_EQ(asA("UPDATE `custom` SET `sess_code` = 'D' WHERE `userid` = $a AND `action` = 'Completed' AND "
                  "`lg_alias` = ''"),
              "");
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `league` WHERE `lgnm` = ''), '/',"
                    "(SELECT COUNT(*) FROM `property` WHERE `alias` = ''), '/',"
                    "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = ''))"),
              "0/0/0");
}

// The times the server fills in an owner's rows are the server's own, whatever
// clock the owner's session sets (a timestamp years back, a far time zone):
// a logo, an upload and its record as they go in, and a logo, an upload and
// the owner's franchise as it changes them.
TEST_P(ServerOwnerRights, TheServerFillsTheTimesOfAnOwnersRowsFromItsOwnClock)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    struct Case {
        const char* write; // as A, on its own rows
        const char* when;  // the server-filled time of the row it wrote
        const char* before; // as the office, before the write: the row's time years back (nullptr: a new row)
    };
    const Case cases[] = {
        {"INSERT INTO `logos` (`league`,`team`,`file`,`name`) VALUES ('$L',2,'p1','Open-Two.png')",
         "SELECT MAX(`updated_at`) FROM `logos` WHERE `league` = '$L'", nullptr},
        {"UPDATE `logos` SET `file` = 'p2' WHERE `league` = '$L' AND `team` = 2",
         "SELECT MAX(`updated_at`) FROM `logos` WHERE `league` = '$L'",
         "UPDATE `logos` SET `updated_at` = '2010-01-01' WHERE `league` = '$L'"},
        {"INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,`detail`) "
         "VALUES ('$A','$L',2,'2027.01','C','x.orf','SUCCESS','stored','')",
         "SELECT MAX(`created_at`) FROM `send_audit` WHERE `league` = '$L'", nullptr},
        {"INSERT INTO `blobs` (`data1`,`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`name2`,`data2`,`created_at`) "
         "VALUES ('v1','$A',2,'$L','C','','x.orf','NULL','NULL',NOW())",
         "SELECT MAX(`updated_at`) FROM `blobs` WHERE `lg` = '$L'", nullptr},
        {"UPDATE `blobs` SET `data1` = 'v2' WHERE `lg` = '$L' AND `username` = '$A'",
         "SELECT MAX(`updated_at`) FROM `blobs` WHERE `lg` = '$L'",
         "UPDATE `blobs` SET `updated_at` = '2010-01-01' WHERE `lg` = '$L'"},
        {"UPDATE `property` SET `remove_request` = 1 - `remove_request`, `remove_userid` = $a WHERE `alias` = '$L' "
         "AND `tm` = 2",
         "SELECT `updated_at` FROM `property` WHERE `alias` = '$L' AND `tm` = 2",
         "UPDATE `property` SET `updated_at` = '2010-01-01' WHERE `alias` = '$L' AND `tm` = 2"},
        // the client's presence statement, and one that names a time ahead
        {"REPLACE INTO chat_presence (username,last_seen,area,status) VALUES ('$A',NOW(),'CHAT','ONLINE')",
         "SELECT `last_seen` FROM `chat_presence` WHERE `username` = '$A'", nullptr},
        {"REPLACE INTO chat_presence (username,last_seen,area,status) VALUES ('$A','2099-01-01','CHAT','ONLINE')",
         "SELECT `last_seen` FROM `chat_presence` WHERE `username` = '$A'", nullptr},
    };
    const char* clocks[] = {"SET timestamp = UNIX_TIMESTAMP('2001-02-03 04:05:06')", "SET time_zone = '+13:00'"};
    for (const char* clock : clocks) {
        admin("DELETE FROM `logos` WHERE `league` = '$L'");
        admin("DELETE FROM `blobs` WHERE `lg` = '$L'");
        admin("DELETE FROM `send_audit` WHERE `league` = '$L'");
        ASSERT_EQ(asA(clock), "");
        for (const Case& c : cases) {
            if (c.before != nullptr)
                admin(c.before);
            EXPECT_EQ(asA(c.write), "") << c.write;
            // within a few minutes of the server's clock, as the office's session reads it
            EXPECT_EQ(admin(std::string("SELECT ABS(TIMESTAMPDIFF(SECOND, (") + c.when + "), SYSDATE())) < 300"), "1")
                << clock << ": " << c.write << " stored " << admin(c.when);
        }
        ASSERT_EQ(asA("SET timestamp = DEFAULT, time_zone = DEFAULT"), "");
    }
}

// A name that differs from another only by a character that shows nothing
// or only a blank other than the plain space (the no-break, wide and
// zero-width spaces, joiners, fillers, format and private-use characters
// ...) looks the same in every list: the server refuses it in a join
// request's team name and in a custom league's alias and name, whatever
// regular expression options the owner's session sets, and the hosts refuse
// a request that got in some other way; a leading blank in an alias is
// refused too; the plain names still go through.
TEST_P(ServerOwnerRights, ANameHoldsNoBlankButThePlainSpace)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const char* blanks[] = {
        // blanks (Zs), the byte order mark
        "C2A0", "E19A80", "E28080", "E2808A", "E2808B", "E280AF", "E2819F", "E38080", "EFBBBF",
        // fillers U+3164, U+115F, U+1160, U+FFA0, the blank Braille pattern U+2800, the grapheme joiner U+034F
        "E385A4", "E1859F", "E185A0", "EFBEA0", "E2A080", "CD8F",
        // format characters (Cf): word joiner, ZWNJ, ZWJ, Mongolian vowel separator, soft hyphen,
        // invisible plus, language tag, left-to-right mark, right-to-left override
        "E281A0", "E2808C", "E2808D", "E1A08E", "C2AD", "E281A4", "F3A08081", "E2808E", "E280AE",
        // a control character of the C1 block, private use (Co), unassigned (Cn)
        "C29F", "EE8080", "CDB8"};
    // the session's regular expression options change none of the refusals
    // (EXTRA is not among them: the server warns that it has no such option,
    // and the session's every checked write fails)
    const char* sessions[] = {"SET default_regex_flags = DEFAULT",
                              "SET default_regex_flags = 'DOTALL,DUPNAMES,EXTENDED,EXTENDED_MORE,MULTILINE,"
                              "UNGREEDY'"};
    int token = 900;
    for (const std::string blank : blanks) {
        ASSERT_EQ(asA(sessions[token % 2]), "");
        const std::string nb = "', _utf8mb4 0x" + blank + ", '";
        for (const std::string& team : {"Bay City Admirals" + nb, "Bay City" + nb + "Admirals", nb + "Night Owls"}) {
            EXPECT_NE(asA("INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,"
                          "`Message`,`DATE`,`Adoption`,`installStr`) VALUES ($a,'$A','00000000000000000" +
                          std::to_string(++token) + "','x@example.test','$L',CONCAT('" + team +
                          "'),'Pending','Waiting for response from server...',NULL,'Open Two','')"),
                      "")
                << team;
        }
        for (const std::string& alias : {"$LHeritage" + nb, nb, "$LHeri" + nb + "tage", nb + "$LHeritage"})
            EXPECT_NE(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                          "($a,'$A','7','Pending','Custom_$A-05',CONCAT('" + alias + "'))"),
                      "")
                << alias;
        EXPECT_NE(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                      "($a,'$A','7','Pending',CONCAT('Custom_$A" + nb + "-05'),'$Lok')"),
                  "")
            << blank;
    }
    // a leading blank: " Heritage" would be a second "Heritage"
    EXPECT_NE(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                  "($a,'$A','7','Pending','Custom_$A-05',' $LHeritage')"),
              "");
    ASSERT_EQ(asA(sessions[0]), "");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `join` WHERE `userid` = $a"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `custom` WHERE `userid` = $a"), "0");

    // requests that got in some other way: the hosts refuse them (a no-break
    // space, a Hangul filler, a word joiner)
    admin("INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Adoption`) "
          "VALUES ($a,'$A','00000000000000000991','x@example.test','$L',"
          "CONCAT('Bay City Admirals', _utf8mb4 0xC2A0),'Pending','Open Two'),"
          "($a,'$A','00000000000000000993','x@example.test','$L',"
          "CONCAT('Bay City', _utf8mb4 0xE385A4, 'Admirals'),'Pending','Open Three'),"
          "($a,'$A','00000000000000000994','x@example.test','$L',"
          "CONCAT('Bay City Adm', _utf8mb4 0xE281A0, 'irals'),'Pending','Open Four')");
    for (const std::string blank : {"C2A0", "E281A0"}) {
        admin("DELETE FROM `custom` WHERE `userid` = $a");
        admin("INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`init`,`my_team`) VALUES "
              "($a,'$A','Pending','Custom_$A-06',CONCAT('$LHeri', _utf8mb4 0x" + blank + ", 'tage'),'x^2x8',1)");
        ASSERT_EQ(runHost(env, "custom-host"), 0);
        EXPECT_EQ(admin("SELECT CONCAT(`action`, '|', `message`) FROM `custom` WHERE `userid` = $a"),
                  "Problem|The alias of this request is not a plain folder name.")
            << blank;
    }
    ASSERT_EQ(runHost(env, "join-host"), 0);
    for (int row : {991, 993, 994})
        EXPECT_EQ(joinRow(row), "Problem FAIL|A team name holds no blank but the plain space, and no character that "
                                "shows nothing. Please choose another team name.")
            << row;
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`userid`, ':', `tmname` ORDER BY `tm`) FROM `property` WHERE `alias` = '$L' "
                    "AND `tm` IN (2, 3, 4)"),
              "0:Open Two,0:Open Three,0:Open Four");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `league` WHERE `lgnm` LIKE '$LHeri%'"), "0");

    // the plain names, letters of other scripts among them
    EXPECT_EQ(joinAs("A", 992, "Open Two", "Bay City Owls"), "");
    EXPECT_EQ(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                  "($a,'$A','7','Pending','Custom_$A-08',CONCAT('$L H', _utf8mb4 0xC3A9, 'ritage ', "
                  "_utf8mb4 0xE5A4A7))"),
              "");
    admin("DELETE FROM `custom` WHERE `userid` = $a");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_EQ(joinRow(992).rfind("Completed PASS|", 0), 0u) << joinRow(992);
    admin("DELETE FROM `custom` WHERE `userid` = $a");
    EXPECT_EQ(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                  "($a,'$A','7','Pending','Custom_$A-07','$L Heritage')"),
              "");
}

// Every character that Unicode lists as ignorable by default shows as
// nothing, whatever its category (the variation selectors, the Khmer and
// Mongolian ones are marks): none goes in a join request's team name, a
// custom league's alias, a chat attachment's name or a logo's name, so no
// second "Lake Sharks" or "Heritage" looks like the first; the plain names
// go in. The first and last of each of the set's ranges, and its single ones.
TEST_P(ServerOwnerRights, NoCharacterIgnorableByDefaultGoesInAName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`,`is_private`) VALUES ('$Lc','Active','4',1)");
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`,`custom_league`) VALUES "
          "($a,'Custom_$A-01','$Lc',1,'River Hawks','River Hawks',1)");
    const char* ignorable[] = {
        "C2AD",     // U+00AD soft hyphen
        "CD8F",     // U+034F combining grapheme joiner
        "D89C",     // U+061C Arabic letter mark
        "E1859F",   // U+115F, U+1160 Hangul fillers
        "E185A0",   //
        "E19EB4",   // U+17B4, U+17B5 Khmer inherent vowels
        "E19EB5",   //
        "E1A08B",   // U+180B to U+180F Mongolian variation selectors and vowel separator
        "E1A08F",   //
        "E2808B",   // U+200B to U+200F zero-width space ... right-to-left mark
        "E2808F",   //
        "E280AA",   // U+202A to U+202E direction embeddings and overrides
        "E280AE",   //
        "E281A0",   // U+2060 to U+206F word joiner ... nominal digit shapes
        "E281AF",   //
        "E385A4",   // U+3164 Hangul filler
        "EFB880",   // U+FE00 to U+FE0F variation selectors (U+FE0F the emoji style)
        "EFB88F",   //
        "EFBBBF",   // U+FEFF byte order mark
        "EFBEA0",   // U+FFA0 halfwidth Hangul filler
        "EFBFB0",   // U+FFF0 to U+FFF8 unassigned
        "EFBFB8",   //
        "F09BB2A0", // U+1BCA0 to U+1BCA3 shorthand format controls
        "F09BB2A3", //
        "F09D85B3", // U+1D173 to U+1D17A musical format controls
        "F09D85BA", //
        "F3A08080", // U+E0000 to U+E0FFF tags and variation selectors supplement (U+E0100)
        "F3A08480", //
        "F3A087AF", //
        "F3A0BFBF", //
    };
    int token = 700;
    for (const std::string code : ignorable) {
        const std::string x = "', _utf8mb4 0x" + code + ", '";
        EXPECT_NE(joinAs("A", ++token, "Open Two", "Lake" + x + " Sharks"), "") << code;
        EXPECT_NE(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                      "($a,'$A','7','Pending','Custom_$A-05',CONCAT('$LHeritage" + x + "'))"),
                  "")
            << code;
        EXPECT_NE(asB("INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,"
                      "`filename`) VALUES ($b,'$B','$A','01-02-2027 03:04:05','a file $L',NULL,"
                      "CONCAT('report" + x + ".pdf'))"),
                  "")
            << code;
        EXPECT_NE(asA("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$Lc',2,CONCAT('Night" + x +
                      "-Owls.png'),'x')"),
                  "")
            << code;
    }
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `join` WHERE `userid` = $a), '/',"
                    "(SELECT COUNT(*) FROM `custom` WHERE `userid` = $a), '/',"
                    "(SELECT COUNT(*) FROM `chat` WHERE `message` = 'a file $L'), '/',"
                    "(SELECT COUNT(*) FROM `logos` WHERE `league` = '$Lc'))"),
              "0/0/0/0");
    // the plain names
    EXPECT_EQ(joinAs("A", ++token, "Open Two", "Lake Sharks"), "");
    EXPECT_EQ(asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) VALUES "
                  "($a,'$A','7','Pending','Custom_$A-05','$LHeritage')"),
              "");
    EXPECT_EQ(asB("INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
                  "VALUES ($b,'$B','$A','01-02-2027 03:04:05','a file $L',NULL,'report.pdf')"),
              "");
    EXPECT_EQ(asA("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$Lc',2,'Night-Owls.png','x')"), "");
}

// A write to the owner's own row with a value the server refuses says why;
// "not its own" is said only of a row that is another's.
TEST_P(ServerOwnerRights, ARefusalOfAnOwnersOwnRowGivesItsTrueReason)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    ASSERT_EQ(asA("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
                  "`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$L',1,2,'2027.01',2,"
                  "'x~{DS}|{SE}{OR-1}||||~2^1,2,,,5,~2^1,1,,,,',0,'',0,0,1)"),
              "");
    struct Case {
        const char* write; // as A
        const char* says;  // what the refusal says
    };
    const Case cases[] = {
        {"UPDATE `property` SET `remove_request` = 2 WHERE `alias` = '$L' AND `tm` = 2",
         "A release request is 0 or 1, with this account's own mark or none"},
        {"UPDATE `property` SET `remove_request` = 1, `remove_userid` = $b WHERE `alias` = '$L' AND `tm` = 2",
         "A release request is 0 or 1, with this account's own mark or none"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES "
         "($a,'$A',CONCAT('Login', CHAR(10), 'x'),'01-02-2027 03:04:05','$L')",
         "An activity record is one line: no control or line-breaking character in its texts"},
        {"UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '{OR-1}', '{OR-1}{AC}') WHERE `league` = '$L'",
         "adds only its own status marks: nothing else of the offer changes"},
        {"UPDATE `trades8` SET `updated` = 2 WHERE `league` = '$L'",
         "adds only its own status marks: nothing else of the offer changes"},
        // a join request of A's own with a hand-over of its own making
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,`DATE`,"
         "`Adoption`,`installStr`) VALUES ($a,'$A','00000000000000000701','x@example.test','$L','Bay City Owls',"
         "'Completed','x',NULL,'Open Three','')",
         "A join request starts as Pending, with no hand-over text, claim or date of its own"},
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,`DATE`,"
         "`Adoption`,`installStr`) VALUES ($a,'$A','00000000000000000702','x@example.test','$L','Bay City Owls',"
         "'Pending','x',NOW(),'Open Three','')",
         "A join request starts as Pending, with no hand-over text, claim or date of its own"},
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,`DATE`,"
         "`Adoption`,`installStr`) VALUES ($a,'$A','00000000000000000703','x@example.test','$L','Bay City Owls',"
         "'Pending','x',NULL,'Open Three','PASS|x|$L')",
         "A join request starts as Pending, with no hand-over text, claim or date of its own"},
        // a logo of A's own team under a name of no logo's form
        {"INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',2,'Open-Two.png ','x')",
         "A logo's name is a plain file name ending \".png\""},
        {"INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',2,'../Open-Two.png','x')",
         "A logo's name is a plain file name ending \".png\""},
        {"INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',2,'Bay-City-Admirals.png','x')",
         "A logo is stored under its own team's logo file name"},
        {"INSERT INTO `log` (`data`) VALUES (CONCAT('$A x', CHAR(10), 'y'))",
         "A login line is one line: no control or line-breaking character"},
        // another's rows
        {"INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',1,'Bay-City-Admirals.png','x')",
         "may not write a team logo that is not its own"},
        {"INSERT INTO `log` (`data`) VALUES ('$B (Build 1)')", "may not write a login line that is not its own"},
        {"INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,`DATE`,"
         "`Adoption`,`installStr`) VALUES ($b,'$B','00000000000000000704','x@example.test','$L','Bay City Owls',"
         "'Pending','x',NULL,'Open Three','')",
         "may not write a join request that is not its own"},
        {"UPDATE `property` SET `remove_request` = 1 WHERE `alias` = '$L' AND `tm` = 1",
         "may not write a franchise that is not its own"},
        {"INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES "
         "($b,'$B','Login','01-02-2027 03:04:05','$L')",
         "may not write an activity record that is not its own"},
    };
    for (const Case& c : cases) {
        const std::string refused = asA(c.write);
        EXPECT_NE(refused.find(c.says), std::string::npos) << c.write << ": " << refused;
    }
    EXPECT_EQ(admin("SELECT CONCAT(`remove_request`, '/', `remove_userid`) FROM `property` WHERE `alias` = '$L' "
                    "AND `tm` = 2"),
              "0/0");
    EXPECT_EQ(admin("SELECT CONCAT(`updated`, ' ', `tradeStr`) FROM `trades8` WHERE `league` = '$L'"),
              "2 x~{DS}|{SE}{OR-1}||||~2^1,2,,,5,~2^1,1,,,,");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `join` WHERE `userid` IN ($a, $b)"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'"), "0");
}

// A team name of a join request is one the client's join window makes: the
// franchise's city prefix and a name without the characters its check
// refuses (kJoinRefusedCharacters), one blank between words. The server
// refuses every other one (a path among them, so that no logo name of any
// league is a path), and so does the join host for a row that got in
// another way; an owner holds one franchise a league.
TEST_P(ServerOwnerRights, AJoinTakesOnlyTheClientsTeamNamesAndOneFranchiseALeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `prefix` = 'St. Ann' WHERE `alias` = '$L' AND `tm` = 3");
    int token = 600;
    // every character the client's join check refuses, in the typed name, and paths and blanks
    std::vector<std::string> refused;
    for (const char* c = kJoinRefusedCharacters; *c; ++c) {
        const std::string ch = *c == '\\' ? "\\\\" : *c == '\'' ? "''" : std::string(1, *c);
        refused.push_back("Bay City Ow" + ch + "ls");
        refused.push_back("St. Ann Ow" + ch + "ls");
    }
    for (const char* name : {"Bay City Admirals/../x", "..\\\\..\\\\Evil:Team", "Bay  City Admirals", " Bay City Owls",
                             "Bay City Owls ", "St. Ann/Owls", "St. Ann..Owls", ""})
        refused.push_back(name);
    for (const std::string& name : refused) {
        const std::string said = joinAs("A", ++token, "Open Four", name);
        EXPECT_NE(said.find("A team name is its city prefix and a name without"), std::string::npos)
            << name << ": " << said;
    }
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `join` WHERE `userid` = $a"), "0");
    // the client's own check refuses them too, and makes the names that go in
    EXPECT_FALSE(joinTeamNameValid("Ow/ls"));
    EXPECT_TRUE(joinTeamNameValid("Owls"));
    const std::string prefixed = joinOfficialName("St. Ann", "river owls");
    EXPECT_EQ(prefixed, "St. Ann River Owls");

    // rows that got in another way (the attack's): the join host ends them as Problem
    const char* forged[] = {"Bay City Admirals/../x", "..\\\\..\\\\Evil:Team", "Bay  City Admirals", "Bay City Ow!ls"};
    for (const char* name : forged)
        admin("INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Adoption`) "
              "VALUES ($a,'$A','00000000000000000" + std::to_string(++token) + "','x@example.test','$L','" +
              std::string(name) + "','Pending','Open Four')");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(DISTINCT `installStr`) FROM `join` WHERE `userid` = $a"),
              "FAIL|A team name is its city prefix and a name without the characters the join window refuses, with "
              "no blank at an end and no two together. Please choose another team name.");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `property` WHERE `alias` = '$L' AND `userid` = $a"), "0");
    admin("DELETE FROM `join` WHERE `userid` = $a");

    // the client's names go through: the prefixed one and a plain one
    ASSERT_EQ(joinAs("A", ++token, "Open Three", prefixed), "");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_EQ(joinRow(token), sub("Completed PASS|code-a|$L"));
    EXPECT_EQ(admin("SELECT `tmname` FROM `property` WHERE `alias` = '$L' AND `userid` = $a"), "St. Ann River Owls");

    // a second franchise of the league: the server refuses the request, the
    // join host one that got in another way
    const std::string second = joinAs("A", ++token, "Open Four", "Harbor Hawks");
    EXPECT_NE(second.find("holds a franchise of this league already"), std::string::npos) << second;
    admin("INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Adoption`) "
          "VALUES ($a,'$A','00000000000000000" + std::to_string(++token) + "','x@example.test','$L','Harbor Hawks',"
          "'Pending','Open Four')");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_EQ(joinRow(token), "Problem FAIL|You own a franchise in this league already: an owner holds one franchise "
                              "a league.");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`tm`) FROM `property` WHERE `alias` = '$L' AND `userid` = $a"), "3");
    // B, who holds team 1, neither; an owner without one joins
    EXPECT_NE(joinAs("B", ++token, "Open Four", "Harbor Hawks"), "");
    admin("UPDATE `property` SET `userid` = 0 WHERE `alias` = '$L' AND `tm` = 1");
    ASSERT_EQ(joinAs("B", ++token, "Open Four", "Harbor Hawks"), "");
    ASSERT_EQ(runHost(env, "join-host"), 0);
    EXPECT_EQ(joinRow(token), sub("Completed PASS|code-b|$L"));

    // the logo of a team so named is never a path
    EXPECT_NE(asA("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',3,'St.-Ann-River-Owls/../x.png','x')"),
              "");
    EXPECT_NE(asA("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',3,'St..png','x')"), "");
    EXPECT_EQ(asA("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$L',3,'St.-Ann-River-Owls.png','x')"),
              "");
}

// What the client writes as one line is one line at the server: a chat
// presence's area and status, an upload record's texts; of the office's
// message an owner only marks it read. The client's own rows still go in.
TEST_P(ServerOwnerRights, TheTextsTheClientWritesAsOneLineAreOneLine)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    admin("UPDATE `member` SET `message` = 'Welcome to the league.' WHERE `userid` = $a");
    const std::string audit = "INSERT INTO `send_audit`(`username`,`league`,`team`,`packet`,`code`,`filename`,"
                              "`result`,`stage`,`detail`) VALUES ('$A','$L',2,";
    struct Case {
        std::string write;
        const char* says;
    };
    const Case cases[] = {
        {"REPLACE INTO chat_presence (username,last_seen,area,status) VALUES ('$A',NOW(),CONCAT('CHAT',CHAR(10),'x'),"
         "'ONLINE')",
         "A chat presence is one line"},
        {"REPLACE INTO chat_presence (username,last_seen,area,status) VALUES ('$A',NOW(),'CHAT',CONCAT('ONLINE',"
         "CHAR(13),'x'))",
         "A chat presence is one line"},
        {audit + "'2027.01','c',CONCAT('a',CHAR(10),'b.txt'),'SUCCESS','send','ok')", "An upload record is one line"},
        {audit + "'2027.01','c','a.txt',CONCAT('SUCCESS',CHAR(10),'x'),'send','ok')", "An upload record is one line"},
        {audit + "'2027.01','c','a.txt','SUCCESS',CONCAT('send',_utf8mb4 0xE280A8,'x'),'ok')",
         "An upload record is one line"},
        {audit + "'2027.01','c','a.txt','SUCCESS','send',CONCAT('ok',CHAR(10),'x'))", "An upload record is one line"},
        {"UPDATE `member` SET `message` = CONCAT('R',CHAR(10),'x') WHERE `userid` = $a",
         "marks the office's message read"},
        {"UPDATE `member` SET `message` = 'All is well.' WHERE `userid` = $a", "marks the office's message read"},
    };
    for (const Case& c : cases) {
        const std::string said = asA(sub(c.write));
        EXPECT_NE(said.find(c.says), std::string::npos) << c.write << ": " << said;
    }
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat_presence` WHERE `username` = '$A'"), "0");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L'"), "0");
    EXPECT_EQ(admin("SELECT `message` FROM `member` WHERE `userid` = $a"), "Welcome to the league.");

    // the client's own statements
    EXPECT_EQ(asA(std::string(kSqlChatPresenceTouch).replace(std::string(kSqlChatPresenceTouch).find('?'), 1, "'$A'")), "");
    EXPECT_EQ(asA(audit + "'2027.01','c','a.txt','SUCCESS','send','ok')"), "");
    EXPECT_EQ(asA("UPDATE `member` SET `message` = 'R' WHERE `userid` = $a"), "");
    EXPECT_EQ(asA("UPDATE `member` SET `email` = 'new@example.test' WHERE `userid` = $a"), "");
    EXPECT_EQ(admin("SELECT CONCAT(`message`, ' ', `email`) FROM `member` WHERE `userid` = $a"), "R new@example.test");
    EXPECT_EQ(admin("SELECT CONCAT(`area`, ' ', `status`) FROM `chat_presence` WHERE `username` = '$A'"),
              "CHAT ONLINE");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L'"), "1");
}

// A chat message is one line: the server refuses a control or line-breaking
// character in its texts; the client's message with line breaks, tabs and
// every byte of the code page still goes in, each such character a blank.
TEST_P(ServerOwnerRights, AChatMessageIsOneLine)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string insert = "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,"
                               "`filename`) VALUES ($a,'$A',";
    const char* forged[] = {
        "'','01-02-2027 03:04:05',CONCAT('hi $L', CHAR(13, 10), '$B: I resign'),NULL,'')",
        "'','01-02-2027 03:04:05',CONCAT('hi $L', CHAR(10), 'x'),NULL,'')",
        "'','01-02-2027 03:04:05',CONCAT('hi $L', CHAR(9), 'x'),NULL,'')",
        "'','01-02-2027 03:04:05',CONCAT('hi $L', _utf8mb4 0xC285, 'x'),NULL,'')",
        "'','01-02-2027 03:04:05',CONCAT('hi $L', _utf8mb4 0xE280A8, 'x'),NULL,'')",
        "'','01-02-2027 03:04:05',CONCAT('hi $L', _utf8mb4 0xE280A9, 'x'),NULL,'')",
        "'','01-02-2027 03:04:05',CONCAT('hi $L', _utf8mb4 0xC281, 'x'),NULL,'')",
        "'','01-02-2027 03:04:05','hi $L',NULL,CONCAT('a', CHAR(10), 'b.png'))",
        "CONCAT('$B', CHAR(13)),'01-02-2027 03:04:05','hi $L',NULL,'')",
        "'',CONCAT('01-02-2027', CHAR(10), '03:04:05'),'hi $L',NULL,'')",
    };
    for (const char* values : forged)
        EXPECT_NE(asA(insert + values), "") << values;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `message` LIKE 'hi $L%'"), "0");

    // the client's own message: lines, a tab, a control byte, the code page's
    // letters (the euro sign, an accented letter, a bullet) and its bytes that
    // stand for no letter
    signIn(a_);
    ChatOutgoing row;
    row.fromUserid = std::to_string(aId_);
    row.fromUsername = a_.user;
    row.toOwner = b_.user;
    row.stamp = "01-02-2027 03:04:05";
    row.message = chatMessageForStore("one " + league_ + "\r\ntwo\tthree\x01 \x80\xE9\x95 \x81\x8D\x8F\x90\x9D end");
    const ChatSent sent = chatSendMessage(row, "");
    ASSERT_TRUE(sent.connected);
    EXPECT_GT(sent.rowId, 0);
    EXPECT_EQ(admin("SELECT HEX(`message`) FROM `chat` WHERE `id` = " + std::to_string(sent.rowId)),
              hlxtest::hexOf("one " + league_ + " two three  \xE2\x82\xAC\xC3\xA9\xE2\x80\xA2       end"));
}

} // namespace

// The texts the server keeps to one plain line: a chat attachment's name is a
// plain file name (the receiving machine saves the file under it), an
// account's e-mail address and an upload record's detail hold no control or
// line-breaking character. B's own rows as the client writes them go in.
TEST_P(ServerOwnerRights, AnAttachmentNameIsAPlainFileNameAndAnAddressOneLine)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string chat = "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,"
                             "`filename`) VALUES ($b,'$B','$A','01-02-2027 03:04:05','a file $L',NULL,";
    struct Case {
        const char* sql;
        bool allowed;
    };
    const Case cases[] = {
        {"'../report.pdf')", false},
        {"'../../.profile')", false},
        {"'..')", false},
        {"'.')", false},
        {"'Archive/report.pdf')", false},
        {"'/tmp/report.pdf')", false},
        {"'Archive\\\\report.pdf')", false},
        {"'C:report.pdf')", false},
        {"'report.pdf.')", false},
        {"'   ')", false},
        {"CONCAT('report', _utf8mb4 0xC2A0, '.pdf'))", false},
        {"'report.pdf')", true},
        {"'Season Report 2027.pdf')", true},
        {"'')", true}, // a message without attachment
    };
    for (const Case& c : cases)
        EXPECT_EQ(asB(chat + c.sql).empty(), c.allowed) << c.sql;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `chat` WHERE `message` = 'a file $L'"), "3");

    const char* forgedTexts[] = {
        "UPDATE `member` SET `email` = CONCAT('b@example.test', CHAR(10), 'Bcc: all@example.test') WHERE `userid` = $b",
        "UPDATE `member` SET `email` = CONCAT('b@example.test', CHAR(13)) WHERE `userid` = $b",
        "UPDATE `member` SET `email` = CONCAT('b@', _utf8mb4 0xE280A8, 'example.test') WHERE `userid` = $b",
        "INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,`detail`) "
        "VALUES ('$B','$L',1,'2027.01','','','SUCCESS','SEND_BATCH',CONCAT('Send completed.', CHAR(10), "
        "'2027-01-02 $A: FAIL'))",
        "INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,`detail`) "
        "VALUES ('$B','$L',1,'2027.01','','','SUCCESS','SEND_BATCH',CONCAT('Send', CHAR(27), '[2J'))",
    };
    for (const char* sql : forgedTexts)
        EXPECT_NE(asB(sql), "") << sql;
    EXPECT_EQ(admin("SELECT CONCAT(COALESCE(`email`, ''), '/', (SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L')) "
                    "FROM `member` WHERE `userid` = $b"),
              "/0");
    // the client's own rows
    EXPECT_EQ(asB("UPDATE `member` SET `email` = 'b@example.test' WHERE `userid` = $b"), "");
    EXPECT_EQ(asB("INSERT INTO `send_audit` (`username`,`league`,`team`,`packet`,`code`,`filename`,`result`,`stage`,"
                  "`detail`) VALUES ('$B','$L',1,'2027.01','','','SUCCESS','SEND_BATCH','Send completed successfully.')"),
              "");
    EXPECT_EQ(admin("SELECT CONCAT(`email`, '/', (SELECT COUNT(*) FROM `send_audit` WHERE `league` = '$L')) "
                    "FROM `member` WHERE `userid` = $b"),
              "b@example.test/1");
}

// A team has one logo row: neither a second row of the owner's own team nor
// one under its league's name in another letter case goes in; the client's
// upload replaces the row's name and picture in one statement, so another
// owner's locking read queued behind the upload ends nobody, and an upload
// that fails leaves the old logo.
TEST_P(ServerOwnerRights, ATeamHasOneLogoRowAndTheUploadReplacesItInOneStatement)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::TempDir dir;
    const std::string first = pngBytes("first"), second = pngBytes("second");
    const fs::path a = dir.write("a.png", first), b = dir.write("b.png", second);
    signIn(b_);
    ASSERT_EQ(logoUpload(league_, 1, "Bay-City-Admirals.png", a.string()), LogoUploadResult::Stored);

    std::string lower = league_;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string upper = admin("SELECT UPPER('$L')");
    for (const std::string& league : {league_, lower, upper})
        EXPECT_NE(asB("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('" + league +
                      "',1,'Bay-City-Admirals.png','forged')"),
                  "")
            << league;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `logos` WHERE `league` = '$L'"), "1");

    // the upload again: the one row takes the new picture
    ASSERT_EQ(logoUpload(league_, 1, "Bay-City-Admirals.png", b.string()), LogoUploadResult::Stored);
    EXPECT_EQ(admin("SELECT CONCAT(COUNT(*), ' ', MAX(HEX(`file`))) FROM `logos` WHERE `league` = '$L'"),
              "1 " + hlxtest::hexOf(second));

    // a failed upload (a name that is not the team's) leaves the picture
    EXPECT_EQ(logoUpload(league_, 1, "Somebody-Else.png", a.string()), LogoUploadResult::UpdateFailed);
    EXPECT_EQ(admin("SELECT CONCAT(COUNT(*), ' ', `name`, ' ', HEX(`file`)) FROM `logos` WHERE `league` = '$L'"),
              "1 Bay-City-Admirals.png " + hlxtest::hexOf(second));

    // The office holds the logo row while B uploads, and A's locking read
    // queues behind B's upload. The guard ends nobody: B's upload and A's
    // read go through once the office lets go.
    hlxtest::FixtureConnection office(env);
    office.exec("START TRANSACTION");
    office.query(sub("SELECT `id` FROM `logos` WHERE `league` = '$L' AND `team` = 1 FOR UPDATE"));
    LogoUploadResult uploaded = LogoUploadResult::NoConnection;
    std::thread upload([&] { uploaded = logoUpload(league_, 1, "Bay-City-Admirals.png", a.string()); });
    const auto waiting = [&](const std::string& account, const std::string& statement) {
        return hlxtest::waitFor(
            [&] {
                return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `USER` = '" + account +
                             "' AND `INFO` LIKE '" + statement + "%' AND `TIME` >= 3") == "1";
            },
            std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(100));
    };
    const bool uploadWaits = waiting(b_.user, "UPDATE `logos`");
    auto reader = hlxtest::signInOwner(env, a_);
    std::string read = "not yet";
    std::thread reading([&] {
        read = hlxtest::ownerValue(*reader, sub("SELECT `name` FROM `logos` WHERE `league` = '$L' AND `team` = 1 "
                                                 "FOR UPDATE"));
    });
    // both wait past the guard's two seconds, more than one of its turns
    const bool readWaits = waiting(a_.user, "SELECT `name` FROM `logos`");
    office.exec("ROLLBACK");
    upload.join();
    reading.join();
    EXPECT_TRUE(uploadWaits);
    EXPECT_TRUE(readWaits);
    EXPECT_EQ(uploaded, LogoUploadResult::Stored);
    EXPECT_EQ(read, "Bay-City-Admirals.png");
    EXPECT_EQ(admin("SELECT CONCAT(COUNT(*), ' ', HEX(`file`)) FROM `logos` WHERE `league` = '$L'"),
              "1 " + hlxtest::hexOf(first));
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `account` IN ('$A', '$B')"), "0");

    // On a slow link B's upload of a larger picture stops midway: no row of
    // the team is held while the picture travels, so A's locking read of the
    // logo row goes through meanwhile, the guard ends nobody, and the upload
    // goes in once the link goes on.
    const std::string big = pngBytes(std::string(1 << 20, 'b'));
    const fs::path bigFile = dir.write("big.png", big);
    hlxtest::HoldingRelay relay(env.host, env.port, 256 * 1024);
    ASSERT_GT(relay.port(), 0);
    dbPoolClose();
    gServerLink.port = relay.port();
    dbPoolInit();
    LogoUploadResult slow = LogoUploadResult::NoConnection;
    std::thread slowUpload([&] { slow = logoUpload(league_, 1, "Bay-City-Admirals.png", bigFile.string()); });
    const bool held = hlxtest::waitFor([&] { return relay.holding(); }, std::chrono::seconds(30), hlxtest::Pump::None);
    const std::string readWhileSent = hlxtest::ownerValue(
        *reader, sub("SELECT HEX(`file`) FROM `logos` WHERE `league` = '$L' AND `team` = 1 FOR UPDATE"));
    relay.release();
    slowUpload.join();
    dbPoolClose();
    EXPECT_TRUE(held);
    EXPECT_EQ(readWhileSent, hlxtest::hexOf(first)) << "the old picture, read while the new one travels";
    EXPECT_EQ(slow, LogoUploadResult::Stored);
    EXPECT_EQ(admin("SELECT CONCAT(COUNT(*), ' ', MAX(OCTET_LENGTH(`file`))) FROM `logos` WHERE `league` = '$L'"),
              "1 " + std::to_string(big.size()));
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `lock_guard_log` WHERE `account` IN ('$A', '$B')"), "0");
    admin("DELETE FROM `lock_guard_log` WHERE `account` IN ('$A', '$B')");
}

// The client's join check refuses every byte of a team name that the server
// refuses (a control byte, the code page's bytes that stand for control
// characters, the no-break space, the soft hyphen), with its own message, and lets through
// every other byte the server takes: tried byte by byte with the client's
// own join request of owner A.
TEST_P(ServerOwnerRights, TheJoinCheckRefusesEveryByteTheServerRefuses)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    signIn(a_);
    const std::string refusedAnyway = kJoinRefusedCharacters;
    int serverRefused = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        if (refusedAnyway.find(c) != std::string::npos)
            continue;
        const std::string typed = std::string("Lio") + c + "ns";
        NewJoinRequest request;
        request.userId = aId_;
        request.username = a_.user;
        request.token = "00000000000000000077";
        request.email = "a@example.test";
        request.league = league_;
        request.teamName = typed;
        request.adoption = "2";
        const JoinWriteAnswer answer = joinFileRequest(request, league_);
        ASSERT_TRUE(answer.connected) << byte;
        const bool taken = answer.done;
        serverRefused += taken ? 0 : 1;
        EXPECT_EQ(joinTeamNameValid(typed), taken) << "byte " << byte << " (" << cp1252ToUtf8(std::string(1, c)) << ")";
        admin("DELETE FROM `join` WHERE `userid` = $a");
        SQL_ErrorClearAll();
    }
    // the bytes below 32, DEL, the five that stand for control characters, the no-break space, the soft hyphen
    EXPECT_EQ(serverRefused, 31 + 1 + 5 + 1 + 1);
}

// The designer's alias check refuses every byte that the league server
// refuses in an alias (a control character, the no-break space, the soft
// hyphen): an alias the check lets through is one the server takes, so an
// owner reads the designer's own message, never the server's error. Tried
// byte by byte with owner A's request as the client files it.
TEST_P(ServerOwnerRights, TheDesignersAliasCheckRefusesEveryByteTheServerRefuses)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    int serverRefused = 0, checked = 0;
    for (int byte = 1; byte < 256; ++byte) {
        const std::string typed = std::string("Heri") + static_cast<char>(byte) + "tage";
        const std::string utf8 = cp1252ToUtf8(league_ + typed);
        const std::string why = asA("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,"
                                    "`lg_alias`) VALUES ($a,'$A','7','Pending','Custom_$A-05',"
                                    "CONVERT(UNHEX('" + hlxtest::hexOf(utf8) + "') USING utf8mb4))");
        admin("DELETE FROM `custom` WHERE `userid` = $a");
        serverRefused += why.empty() ? 0 : 1;
        if (customAliasValid(typed)) {
            ++checked;
            EXPECT_EQ(why, "") << "byte " << byte << " passes the designer's check";
        }
    }
    // the server refuses the bytes below 32, DEL, the five that stand for
    // control characters, the no-break space, the soft hyphen, and the nine
    // of \ / : < > " | ? *; the check lets the letters through
    EXPECT_EQ(serverRefused, 31 + 1 + 5 + 1 + 1 + 9);
    EXPECT_GT(checked, 150);
    for (const char* typed : {"Heri\xA0tage", "Heri\xADtage", "Heri\x81tage", "Heri\ttage"})
        EXPECT_FALSE(customAliasValid(typed)) << typed;
    EXPECT_TRUE(customAliasValid(" H\xE9ritage "));
}

// Every text an owner writes for others to read is one line that runs in one
// direction: a join request's message (line breaks, the line separator, NEL;
// a hand-over left NULL is stored empty), a chat message, its recipient
// and an activity record with a direction mark or override, a chat
// attachment named with a folder, a drive or "..", a custom league name
// with "/", "\" or ".." in it; the client's own rows go in, under any
// regular expression options of the session.
TEST_P(ServerOwnerRights, WhatAnOwnerWritesForOthersIsOneLineInOneDirection)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string join = "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,"
                             "`Message`,`DATE`,`Adoption`,`installStr`) VALUES ($a,'$A','00000000000000000061',"
                             "'x@example.test','$L','Bay City Owls','Pending',";
    const std::string chat = "INSERT INTO `chat` (`from_userid`,`from_username`,`to_owner`,`stamp`,`message`,`file`,"
                             "`filename`) VALUES ($a,'$A',";
    const std::string monitor = "INSERT INTO `monitor` (`userid`,`username`,`event`,`when`,`data`) VALUES ($a,'$A',"
                                "'Login','01-02-2027 03:04:05',";
    const std::string custom = "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`) "
                               "VALUES ($a,'$A','7','Pending',";
    const std::string refused[] = {
        join + "CONCAT('Waiting', CHAR(10), 'x'),NULL,'Open Two','')",
        join + "CONCAT('Waiting', CHAR(13), 'x'),NULL,'Open Two','')",
        join + "CONCAT('Waiting', _utf8mb4 0xE280A8, 'x'),NULL,'Open Two','')",
        join + "CONCAT('Waiting', _utf8mb4 0xC285, 'x'),NULL,'Open Two','')",
        chat + "'$B','01-02-2027 03:04:05',CONCAT('hi $L ', _utf8mb4 0xE280AE, 'nwod'),NULL,'')",
        chat + "'$B','01-02-2027 03:04:05',CONCAT('hi $L ', _utf8mb4 0xE2808E, 'x'),NULL,'')",
        chat + "'$B','01-02-2027 03:04:05',CONCAT('hi $L ', _utf8mb4 0xE281A6, 'x'),NULL,'')",
        chat + "CONCAT('$B', _utf8mb4 0xE280AE),'01-02-2027 03:04:05','hi $L',NULL,'')",
        chat + "'$B','01-02-2027 03:04:05','hi $L',NULL,'/etc/passwd')",
        chat + "'$B','01-02-2027 03:04:05','hi $L',NULL,'..\\\\..\\\\evil.exe')",
        chat + "'$B','01-02-2027 03:04:05','hi $L',NULL,'C:\\\\evil.exe')",
        chat + "'$B','01-02-2027 03:04:05','hi $L',NULL,'sub/evil.txt')",
        chat + "'$B','01-02-2027 03:04:05','hi $L',NULL,'..')",
        chat + "'$B','01-02-2027 03:04:05','hi $L',NULL,CONCAT('evil', _utf8mb4 0xE280AE, 'txt.exe'))",
        monitor + "CONCAT('$L ', _utf8mb4 0xE280AE, 'x'))",
        monitor + "CONCAT('$L ', _utf8mb4 0xE2808F, 'x'))",
        custom + "'Custom_x/../y-1','$Lx')",
        custom + "'Custom_x\\\\y-1','$Lx')",
        custom + "'Custom_x..y-1','$Lx')",
    };
    const std::string allowed[] = {
        // no hand-over given: stored as the empty one
        join + "'Waiting for response from server...',NULL,'Open Two',NULL)",
        chat + "'$B','01-02-2027 03:04:05','hi $L, see you at the draft',NULL,'Season Report 2027.pdf')",
        monitor + "'$L')",
        custom + "'Custom_$A-05','$Lx')",
    };
    const char* sessions[] = {"SET default_regex_flags = DEFAULT",
                              "SET default_regex_flags = 'DOTALL,DUPNAMES,EXTENDED,EXTENDED_MORE,MULTILINE,"
                              "UNGREEDY'"};
    for (const char* session : sessions) {
        ASSERT_EQ(asA(session), "");
        for (const std::string& sql : refused)
            EXPECT_NE(asA(sql), "") << session << ": " << sql;
        EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `join` WHERE `userid` = $a), '/',"
                        "(SELECT COUNT(*) FROM `chat` WHERE `from_userid` = $a), '/',"
                        "(SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a), '/',"
                        "(SELECT COUNT(*) FROM `custom` WHERE `userid` = $a))"),
                  "0/0/0/0")
            << session;
        for (const std::string& sql : allowed)
            EXPECT_EQ(asA(sql), "") << session << ": " << sql;
        EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `join` WHERE `userid` = $a), '/',"
                        "(SELECT COUNT(*) FROM `chat` WHERE `from_userid` = $a), '/',"
                        "(SELECT COUNT(*) FROM `monitor` WHERE `userid` = $a), '/',"
                        "(SELECT COUNT(*) FROM `custom` WHERE `userid` = $a))"),
                  "1/1/1/1")
            << session;
        EXPECT_EQ(admin("SELECT CONCAT('[', COALESCE(`installStr`, 'NULL'), ']') FROM `join` WHERE `userid` = $a"),
                  "[]");
        clearOwners();
        admin("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES ($a,'$A','code-a'),($b,'$B','code-b')");
    }
}

// A logo's row names a team of its league under a logo's file name, in every
// league, the owner's own custom league too (where the owner holds every
// team no other account holds): no folder, drive or "..", no name that is
// not a ".png", nothing that shows nothing, no team the league does not
// have. The client's upload of a team's logo goes in.
TEST_P(ServerOwnerRights, ALogoIsAPictureOfATeamOfItsLeagueUnderAPlainName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // A's custom league $Lc of four teams, A's own franchise team 1
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`,`is_private`) VALUES ('$Lc','Active','4',1)");
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`,`custom_league`) VALUES "
          "($a,'Custom_$A-01','$Lc',1,'River Hawks','River Hawks',1)");
    const std::string logo = "INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES (";
    struct Case {
        std::string values;
        bool allowed;
    };
    const Case cases[] = {
        {"'$Lc',2,'../../evil.png','x')", false},
        {"'$Lc',2,'/tmp/evil.png','x')", false},
        {"'$Lc',2,'..\\\\evil.png','x')", false},
        {"'$Lc',2,'sub/evil.png','x')", false},
        {"'$Lc',2,'C:evil.png','x')", false},
        {"'$Lc',2,CONCAT('evil', CHAR(10), '.png'),'x')", false},
        {"'$Lc',2,'..','x')", false},
        {"'$Lc',2,'','x')", false},
        {"'$Lc',2,'.png','x')", false},
        {"'$Lc',2,'evil.exe','x')", false},
        {"'$Lc',2,CONCAT('Night', _utf8mb4 0xE2808B, '-Owls.png'),'x')", false},
        {"'$Lc',99,'Night-Owls.png','x')", false},
        {"'$Lc',5,'Night-Owls.png','x')", false},
        {"'$Lc',-1,'Night-Owls.png','x')", false},
        {"'$Lc',0,'Night-Owls.png','x')", false},
        // B's team of the league $L: another's; a team of $L that is nobody's
        {"'$L',1,'Bay-City-Admirals.png','x')", false},
        {"'$L',3,'Open-Three.png','x')", false},
        {"'$Lc',2,'Night-Owls.png','x')", true},
        {"'$Lc',4,'Pine-Valley.PNG','x')", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asA(logo + c.values).empty(), c.allowed) << c.values;
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`team`, ':', `name` ORDER BY `team`) FROM `logos` WHERE `league` = '$Lc'"),
              "2:Night-Owls.png,4:Pine-Valley.PNG");
    // an update may not take a row to a path or to a team the league does not have
    EXPECT_NE(asA("UPDATE `logos` SET `name` = '../evil.png' WHERE `league` = '$Lc' AND `team` = 2"), "");
    EXPECT_NE(asA("UPDATE `logos` SET `team` = 9 WHERE `league` = '$Lc' AND `team` = 2"), "");

    // the client's upload of a logo of its custom league's team
    hlxtest::TempDir dir;
    const fs::path picture = dir.write("hawks.png", pngBytes("hawks"));
    signIn(a_);
    EXPECT_EQ(logoUpload(league_ + "c", 1, "River-Hawks.png", picture.string()), LogoUploadResult::Stored);
    EXPECT_EQ(admin("SELECT `name` FROM `logos` WHERE `league` = '$Lc' AND `team` = 1"), "River-Hawks.png");
}

// A logo's picture is at most what the client ever uploads (5 MB) and
// counts against the storage of the owner that wrote it, as a chat
// attachment does: a larger one is refused, by insert and by update, and so
// is one past the owner's storage; a removed logo gives its bytes back.
TEST_P(ServerOwnerRights, ALogoIsBoundInSizeAndCountsAgainstItsOwnersStorage)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`,`is_private`) VALUES ('$Lc','Active','4',1)");
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`,`custom_league`) VALUES "
          "($a,'Custom_$A-01','$Lc',1,'River Hawks','River Hawks',1)");
    const auto stored = [&] {
        return std::stoll(admin("SELECT COALESCE((SELECT `bytes` FROM `owner_storage` WHERE `name` = '$A'), 0)"));
    };
    const long long before = stored();
    const hlxtest::AtScopeEnd back([&] {
        admin("UPDATE `owner_storage` SET `bytes` = " + std::to_string(before) + " WHERE `name` = '$A'");
    });
    constexpr long long kMax = 5 * 1048576;
    const std::string logo = "INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$Lc',";
    const std::string tooLarge = asA(logo + "2,'Night-Owls.png',REPEAT('A', " + std::to_string(kMax + 1) + "))");
    EXPECT_NE(tooLarge.find("at most 5 MB"), std::string::npos) << tooLarge;
    EXPECT_EQ(asA(logo + "2,'Night-Owls.png',REPEAT('A', " + std::to_string(kMax) + "))"), "");
    EXPECT_EQ(stored() - before, kMax);
    EXPECT_NE(asA("UPDATE `logos` SET `file` = REPEAT('B', " + std::to_string(kMax + 1) +
                  ") WHERE `league` = '$Lc' AND `team` = 2"),
              "");
    EXPECT_EQ(asA("UPDATE `logos` SET `file` = REPEAT('B', 1000) WHERE `league` = '$Lc' AND `team` = 2"), "");
    EXPECT_EQ(stored() - before, 1000);
    // the account's storage all but full: a logo past it is refused
    admin("UPDATE `owner_storage` SET `bytes` = owner_storage_bytes() - 500 WHERE `name` = '$A'");
    const std::string full = asA(logo + "3,'Pine-Valley.png',REPEAT('C', 1000))");
    EXPECT_NE(full.find("Storage limit reached"), std::string::npos) << full;
    admin("UPDATE `owner_storage` SET `bytes` = " + std::to_string(before + 1000) + " WHERE `name` = '$A'");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `logos` WHERE `league` = '$Lc'"), "1");
    // removed, its bytes are the account's again
    EXPECT_EQ(asA("DELETE FROM `logos` WHERE `league` = '$Lc' AND `team` = 2"), "");
    EXPECT_EQ(stored(), before);
}

// An owner's rows carry its league's own name, not another letter case of it
// ("rig..." for "Rig..."), so the office's and the other owners' reads of the
// league never mix two spellings: an upload, an offer and a logo. The
// receiver's answers to an offer go in as the client writes them (the
// record with its mark and `updated` 1).
TEST_P(ServerOwnerRights, AnOwnersRowsCarryTheLeaguesOwnNameAndTheClientsAnswersGoIn)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    const std::string lower = admin("SELECT LOWER('$L')");
    ASSERT_NE(lower, league_);
    EXPECT_EQ(asA("INSERT INTO `blobs` (`data1`,`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`name2`,`data2`,"
                  "`created_at`) VALUES ('v1','$A',2,'" + lower + "','C','','x.orf','NULL','NULL',NOW())"),
              "");
    const std::string offer = "L^1~{DS}|{SE}{OR-2026.45}||||~2^1,2,21611,,50,~2^1,1,01234,,,";
    EXPECT_EQ(asA("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
                  "`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('" + lower + "',1,2,'2026.45',2,'" + offer +
                  "',0,'',0,0,1)"),
              "");
    EXPECT_EQ(asA("INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('" + lower +
                  "',2,'Open-Two.png','x')"),
              "");
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `blobs` WHERE BINARY `lg` = BINARY '$L'), '/',"
                    "(SELECT COUNT(*) FROM `trades8` WHERE BINARY `league` = BINARY '$L'), '/',"
                    "(SELECT COUNT(*) FROM `logos` WHERE BINARY `league` = BINARY '$L'))"),
              "1/1/1");

    // B, the receiver, reads the offer and answers it through the client
    signIn(b_);
    TradeStatusChange change;
    change.id = std::stoi(admin("SELECT `id` FROM `trades8` WHERE `league` = '$L'"));
    change.offerText = offer;
    change.league = league_;
    change.numTeams = 5;
    change.team = 1;
    change.code = "{RE}";
    EXPECT_TRUE(tradeStatusWrite(change));
    change.offerText = admin("SELECT `tradeStr` FROM `trades8` WHERE `league` = '$L'");
    change.code = "{AC}";
    EXPECT_TRUE(tradeStatusWrite(change));
    EXPECT_EQ(admin("SELECT CONCAT(`updated`, ' ', `tradeStr`) FROM `trades8` WHERE `league` = '$L'"),
              "1 L^1~{DS}{RE}{AC}|{SE}{OR-2026.45}||||~2^1,2,21611,,50,~2^1,1,01234,,,");
}

// A result-set stamp and a trade offer's record, result set and league are
// one line each, as the client writes them; an offer's note (the many lines
// of the negotiator's note box, shown in a box of its own) keeps its own
// line breaks and tabs, and holds no other control character, no other
// character that breaks a line and no mark that turns the direction of
// what follows (a note would show its recipient other words than it holds).
// The client's own stamp and offer go in.
TEST_P(ServerOwnerRights, AStampAndAnOfferAreOneLineAndANoteShowsAsItsSenderWroteIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `property` SET `userid` = $a WHERE `alias` = '$L' AND `tm` = 2");
    const std::string stamp = "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('$A',";
    const std::string offer = "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,"
                              "`msg`,`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES (";
    const std::string record = "'x~{DS}|{SE}{OR-2027.01}||||~2^1,2,,,5,~2^1,1,,,,'";
    const std::string refused[] = {
        stamp + "CONCAT('2027.01', CHAR(10), 'x'),'$L')",
        stamp + "CONCAT('2027.01', _utf8mb4 0xE280A8),'$L')",
        stamp + "CONCAT(_utf8mb4 0xE280AE, '10.7202'),'$L')",
        stamp + "'2027.01',CONCAT('$L', CHAR(13)))",
        offer + "'$L',1,2,CONCAT('2027.01', CHAR(10)),2," + record + ",0,'',0,0,1)",
        offer + "'$L',1,2,'2027.01',2,'x~{DS}|{SE}{OR-2027.01}||||~2^1,2,,,5,~2^1,1,,,,' '\t',0,'',0,0,1)",
        offer + "'$L',1,2,'2027.01',2," + record + ",0,CONCAT('All yours ', _utf8mb4 0xE280AE, 'elbaliava'),0,0,1)",
        offer + "'$L',1,2,'2027.01',2," + record + ",0,CONCAT('All yours', _utf8mb4 0xC285, 'League office: approved'),"
                "0,0,1)",
        offer + "'$L',1,2,'2027.01',2," + record + ",0,CONCAT('All yours', _utf8mb4 0xE280A8, 'x'),0,0,1)",
        offer + "'$L',1,2,'2027.01',2," + record + ",0,CONCAT('All yours', CHAR(27), '[2J'),0,0,1)",
        offer + "'$L',1,2,'2027.01',2," + record + ",0,CONCAT('All yours', CHAR(7)),0,0,1)",
        offer + "'$L',1,2,'2027.01',2," + record + ",0,CONCAT('All yours', _utf8mb4 0xE281A7, 'x'),0,0,1)",
    };
    for (const std::string& sql : refused)
        EXPECT_NE(asA(sql), "") << sql;
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `stamps` WHERE `league` LIKE '$L%'), '/',"
                    "(SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L'))"),
              "0/0");
    // the client's own: a stamp, and an offer with a note of two lines and a tab
    EXPECT_EQ(asA(stamp + "'2027.01','$L')"), "");
    EXPECT_EQ(asA("UPDATE `stamps` SET `stamp` = '2027.02' WHERE `username` = '$A' AND `league` = '$L'"), "");
    EXPECT_NE(asA("UPDATE `stamps` SET `stamp` = CONCAT('2027.03', CHAR(10)) WHERE `username` = '$A' AND "
                  "`league` = '$L'"),
              "");
    EXPECT_EQ(asA(offer + "'$L',1,2,'2027.01',2," + record +
                  ",0,CONCAT('Two pitchers for your catcher.', CHAR(13, 10), CHAR(9), 'Call me.'),0,0,1)"),
              "");
    EXPECT_EQ(admin("SELECT CONCAT((SELECT `stamp` FROM `stamps` WHERE `league` = '$L'), '/',"
                    "(SELECT HEX(`msg`) FROM `trades8` WHERE `league` = '$L'))"),
              "2027.02/" + hlxtest::hexOf("Two pitchers for your catcher.\r\n\tCall me."));
}

// Two owners whose names begin with the same eight letters ("Customer...")
// are given one custom league name while both their requests wait (neither
// sees the other's request): the host builds the first under it and the
// second under the next free name of its form, so both owners get their
// league; each league's franchise carries its own name.
TEST_P(ServerOwnerRights, TwoOwnersGivenOneCustomLeagueNameBothGetALeague)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env, "Customer", "Customer");
    signIn(a_);
    const std::string nameA = customLeagueName(aId_, a_.user);
    signIn(b_);
    const std::string nameB = customLeagueName(bId_, b_.user);
    ASSERT_EQ(nameA, "Custom_Customer-01");
    ASSERT_EQ(nameB, nameA) << "the second owner sees nothing of the first one's request";
    ASSERT_EQ(requestAsA(nameA, "$La"), "");
    ASSERT_EQ(asB("INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,"
                  "`init_advanced`,`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,`install_code`,"
                  "`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team`) VALUES ($b,'$B','7','Pending','" + nameB +
                  "','$Lb','x^2x8','','Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,"
                  "1930,'N',0,0,1)"),
              "");
    ASSERT_EQ(runHost(env, "custom-host"), 0);
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(CONCAT_WS('|', `action`, `league`, `message`) ORDER BY `id` SEPARATOR ' / ') "
                    "FROM `custom` WHERE `userid` IN ($a, $b)"),
              "Completed|Custom_Customer-01|Your league is built and ready to install. / "
              "Completed|Custom_Customer-02|Your league is built and ready to install.");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`alias`, ' ', `lg` ORDER BY `alias`) FROM `property` WHERE `alias` IN "
                    "('$La', '$Lb')"),
              sub("$La Custom_Customer-01,$Lb Custom_Customer-02"));
    // the name B's client gives next is of its own
    signIn(b_);
    EXPECT_EQ(customLeagueName(bId_, b_.user), "Custom_Customer-03");
}

HLX_OWNER_SESSION_SUITES(ServerOwnerRights);
