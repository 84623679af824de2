// What one owner's account cannot make the league server and its hosts do to
// the rows of others: two real owners, A and B, on the local league server.
// B holds team 1 of the league $L, whose teams 2 to 4 are open; the league
// has its row, its result packet and franchise rows as a hosted league has.
// The custom host and the join host run as the league's own hosts run them,
// on the rows they write themselves; a host is also stopped mid-row, cut off
// from the server, and made to fail on a row.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "datagen/lib/demo.h"
#include "datagen/lib/season_model.h"
#include "engines/customleague/hostcontrol.h"
#include "engines/rules/tradestr.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/leaguearrays.h"
#include "platform/unzip.h"
#include "support/scope_exit.h"
#include "support/ownersql.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"
#include "support/wait.h"

namespace {

class ServerOwnerLimits : public hlxtest::OwnerSessionSuite {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        for (const char* host : {"custom-host", "join-host"})
            logMarks_[host] = wholeHostLog(host).size();
        league_ = hlxtest::uniqueName("Lim");
        aId_ = 860000000L + (::getpid() % 100000) * 10;
        bId_ = aId_ + 1;
        a_ = {hlxtest::uniqueName("la"), "pw" + hlxtest::uniqueName("a")};
        b_ = {hlxtest::uniqueName("lb"), "pw" + hlxtest::uniqueName("b")};
        hlxtest::createOwnerAccount(env, a_.user, a_.password, aId_);
        hlxtest::createOwnerAccount(env, b_.user, b_.password, bId_);
        clearOwners();
        const std::string a = std::to_string(aId_), b = std::to_string(bId_), l = "'" + league_ + "'";
        admin("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" + a + ",'" + a_.user + "','code-a'),(" +
              b + ",'" + b_.user + "','code-b')");
        admin("INSERT INTO `league` (`lgnm`,`status`,`tms`) VALUES (" + l + ",'Active','4')");
        lgid_ = admin("SELECT `id` FROM `league` WHERE `lgnm` = " + l);
        admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES (" + b + "," + lgid_ +
              "," + l + "," + l + ",1,'Bees','Bees'),(0," + lgid_ + "," + l + "," + l + ",2,'Open Two','Open Two'),(0," +
              lgid_ + "," + l + "," + l + ",3,'Open Three','Open Three'),(0," + lgid_ + "," + l + "," + l +
              ",4,'Open Four','Open Four')");
        admin("INSERT INTO `blobs` (`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES (" + l + ",'Z','0','2026_45_" + league_ +
              ".zip','packet')");
        asA_ = hlxtest::signInOwner(env, a_);
        asB_ = hlxtest::signInOwner(env, b_);
    }
    void TearDown() override
    {
        asA_.reset();
        asB_.reset();
        if (league_.empty())
            return;
        const std::string like = "'" + league_ + "%'";
        for (const std::string& sql :
             {"DELETE FROM `property` WHERE `alias` LIKE " + like, "DELETE FROM `blobs` WHERE `lg` LIKE " + like,
              "DELETE FROM `league` WHERE `lgnm` LIKE " + like, "DELETE FROM `trades8` WHERE `league` LIKE " + like,
              "DELETE FROM `logos` WHERE `league` LIKE " + like, "DELETE FROM `stamps` WHERE `league` LIKE " + like,
              "DELETE FROM `archive8` WHERE `league` LIKE " + like, "DELETE FROM `sim_daily` WHERE `league` LIKE " + like,
              "DELETE FROM `banners` WHERE `lgflag` LIKE " + like, "DELETE FROM `orphans` WHERE `lg` LIKE " + like,
              "DELETE FROM `send_audit` WHERE `league` LIKE " + like, "DELETE FROM `chat` WHERE `message` LIKE " + like})
            admin(sql);
        clearOwners();
    }
    // Every row of A and B that a test leaves: requests, unlocks, accounts.
    void clearOwners()
    {
        const std::string ids = "(" + std::to_string(aId_) + "," + std::to_string(bId_) + ")";
        for (const char* table : {"custom", "join", "unlocked", "unlock_tries", "member"})
            admin(std::string("DELETE FROM `") + table + "` WHERE `userid` IN " + ids);
    }
    std::string admin(const std::string& sql) { return hlxtest::adminScalar(env_, sub(sql)); }

    // The owner's statement; "" when it ran, else the server's refusal.
    static std::string tryAs(hlxtest::FixtureConnection& owner, const std::string& sql)
    {
        return hlxtest::ownerTry(owner, sql);
    }
    std::string asA(const std::string& sql) { return tryAs(*asA_, sub(sql)); }
    std::string asB(const std::string& sql) { return tryAs(*asB_, sub(sql)); }
    // A's one value; "refused: ..." when refused.
    std::string readAsA(const std::string& sql)
    {
        return hlxtest::ownerValue(*asA_, sub(sql));
    }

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

    // What the league $L still holds: its row, franchises and packet.
    std::string leagueLeft()
    {
        return admin("SELECT CONCAT((SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$L'), '/',"
                     "(SELECT COUNT(*) FROM `property` WHERE `alias` = '$L'), '/',"
                     "(SELECT GROUP_CONCAT(`userid` ORDER BY `tm`) FROM `property` WHERE `alias` = '$L'), '/',"
                     "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$L' AND `typ` = 'Z'))");
    }

    // A host's command line; `vars` (NAME=value words) go into its environment.
    static std::string hostCommand(const hlxtest::LeagueServerEnv& env, const char* host, const std::string& options,
                                   const std::string& vars = "")
    {
        return "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' " + vars + " '" +
               std::string(HLX_SOURCE_DIR) + "/tools/league-server/" + host + "' '" + env.serverDir + "' " + options;
    }
    static int runHost(const hlxtest::LeagueServerEnv& env, const char* host, const std::string& options,
                       const std::string& vars = "")
    {
        return std::system((hostCommand(env, host, options, vars) + " > /dev/null").c_str());
    }
    // A host running on, in a process group of its own (its statements'
    // clients with it); its process id, 0 when it could not be started.
    static pid_t startHost(const hlxtest::LeagueServerEnv& env, const char* host, const std::string& vars)
    {
        std::string cmd = "exec env " + hostCommand(env, host, "--interval 0.2", vars) + " > /dev/null 2>&1";
        std::string sh = "sh", dashC = "-c";
        char* argv[] = {sh.data(), dashC.data(), cmd.data(), nullptr};
        posix_spawnattr_t attr;
        if (::posix_spawnattr_init(&attr) != 0)
            return 0;
        ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
        ::posix_spawnattr_setpgroup(&attr, 0);
        pid_t pid = 0;
        const int rc = ::posix_spawn(&pid, "/bin/sh", nullptr, &attr, argv, environ);
        ::posix_spawnattr_destroy(&attr);
        return rc == 0 ? pid : 0;
    }
    // Signals the host's process group and waits for the host to end; false
    // when it had ended before, or did not end within a minute (then it is killed).
    static bool stopHost(pid_t pid, int signal)
    {
        if (pid <= 0 || ::waitpid(pid, nullptr, WNOHANG) != 0)
            return false;
        ::kill(-pid, signal);
        const bool ended = hlxtest::waitFor([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid; },
                                            std::chrono::seconds(60), hlxtest::Pump::None,
                                            std::chrono::milliseconds(50));
        if (!ended) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        return ended;
    }
    // The connection of a host of this league that waits for a row lock
    // ("" while none does). The server's list of transactions is refreshed
    // a tenth of a second after it was last read: it is read less often.
    std::string hostWaiting()
    {
        return admin("SELECT COALESCE(MIN(t.`trx_mysql_thread_id`), '') FROM information_schema.`INNODB_TRX` t "
                     "JOIN information_schema.`PROCESSLIST` p ON p.`ID` = t.`trx_mysql_thread_id` "
                     "WHERE t.`trx_state` = 'LOCK WAIT' AND p.`USER` = 'root' AND p.`DB` = DATABASE()");
    }
    bool waitForHostWaiting(std::string& connection)
    {
        return hlxtest::waitFor([&] { return !(connection = hostWaiting()).empty(); }, std::chrono::seconds(60),
                                hlxtest::Pump::None, std::chrono::milliseconds(200));
    }
    // What a host has logged (its log in the server's folder, logs/) since
    // this test started: the log outlives a league database made anew, whose
    // request ids start again, so an earlier run's line would read as this one's.
    std::string hostLog(const char* host) const
    {
        std::string log = wholeHostLog(host);
        const auto mark = logMarks_.find(host);
        const size_t from = mark == logMarks_.end() ? 0 : mark->second;
        return from < log.size() ? log.substr(from) : std::string();
    }
    std::string wholeHostLog(const std::string& host) const
    {
        std::ifstream in(env_.serverDir + "/logs/" + host + ".log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The status the custom host keeps of itself in this league.
    std::string customHostStatus()
    {
        return admin("SELECT GROUP_CONCAT(`status`) FROM `host_status` WHERE `host` LIKE 'customhost-%'");
    }

    // A custom league request as the client files it (every host column NULL),
    // of owner A or B.
    static std::string requestSql(const std::string& alias, const std::string& init = "x^2x8",
                                  const std::string& owner = "A", const std::string& league = "Custom_$A-01")
    {
        std::string sql =
            "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,"
            "`init_advanced`,`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,`install_code`,"
            "`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team`) VALUES ($a,'$A','7','Pending','" + league + "','" +
            alias + "','" + init + "','','Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,"
            "1930,'N',0,0,1)";
        if (owner == "B")
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"$a,", "$b,"}, {"'$A'", "'$B'"}})
                sql.replace(sql.find(from), from.size(), to);
        return sql;
    }
    // The control panel's statements on the owner's request `id` (as the
    // client sends them, its values in place of the bound ones): Simulate
    // Games queues an event, the status check acknowledges finished results,
    // Terminate League ends the league.
    static std::string queueEventSql(const std::string& id, const std::string& owner)
    {
        return "UPDATE `custom` SET `sess_start` = 'Apr 1', `sess_stop` = 'Apr 8', `sess_rpl` = 7, `sess_code` = 'W' "
               "WHERE `id` = " + id + " AND `userid` = " + owner;
    }
    // The session text of custom request `id` once the host played the
    // event queueEventSql queues (eight days, Apr 1 to Apr 8) on its league's
    // result set: "F", the season and its day eight days on from the set in
    // the league's 'Z' row ("2027_20_A.zip": "F 2027.28"), which the host
    // put there in its place; an event past the season's last day (the
    // generator's) plays through that day ("2027_176_A.zip": "F 2027.183"),
    // and one queued once the set is that day's is refused, the set kept
    // ("2027_183_A.zip": "E 2027.183"). A league the host built starts on a
    // day its request's id draws (any of the first 180): one of day 167 or
    // later reaches the end within the two events a test plays, one of day
    // 175 or later has its second refused.
    std::string playedOn(const std::string& id)
    {
        const std::string name = admin("SELECT b.`name1` FROM `blobs` b JOIN `custom` c ON b.`lg` = c.`lg_alias` "
                                       "WHERE c.`id` = " + id + " AND b.`typ` = 'Z'");
        const size_t a = name.find('_'), b = name.find('_', a + 1);
        if (a == std::string::npos || b == std::string::npos)
            return "no result set: " + name;
        const int from = std::stoi(name.substr(a + 1, b - a - 1));
        if (from >= datagen::kRegularSeasonDays)
            return "E " + name.substr(0, a) + "." + std::to_string(from);
        const int day = std::min(from + 8, datagen::kRegularSeasonDays);
        return "F " + name.substr(0, a) + "." + std::to_string(day);
    }
    static std::string acknowledgeSql(const std::string& id)
    {
        return "UPDATE `custom` SET `sess_code` = 'X' WHERE `id` = " + id + " AND `sess_code` = 'F'";
    }
    static std::string terminateSql(const std::string& id, const std::string& owner)
    {
        return "UPDATE `custom` SET `sess_code` = 'D' WHERE `id` = " + id + " AND `userid` = " + owner;
    }
    // A join request as the client files it, adopting the team listed as `team`.
    static std::string joinSql(const std::string& owner, int token, const std::string& league, const std::string& team,
                               const std::string& teamName)
    {
        const bool a = owner == "A";
        std::string t = std::to_string(token);
        t = std::string(20 - t.size(), '0') + t;
        return "INSERT INTO `join` (`userid`,`username`,`Password`,`email`,`League`,`TeamName`,`Action`,`Message`,"
               "`DATE`,`Adoption`,`installStr`) VALUES (" + std::string(a ? "$a,'$A'" : "$b,'$B'") + ",'" + t +
               "','x@example.test','" + league + "','" + teamName +
               "','Pending','Waiting for response from server...',NULL,'" + team + "','')";
    }
    std::string joinRow(int token, const std::string& what = "`Action`")
    {
        std::string t = std::to_string(token);
        t = std::string(20 - t.size(), '0') + t;
        return admin("SELECT " + what + " FROM `join` WHERE `userid` IN ($a, $b) AND `Password` = '" + t + "'");
    }
    // A test's own trigger on the league's tables (a statement the hosts run
    // made to fail), dropped when the returned guard ends.
    auto failingTrigger(const std::string& name, const std::string& sql)
    {
        admin("DROP TRIGGER IF EXISTS `" + name + "`");
        admin(sql);
        return std::make_unique<hlxtest::AtScopeEnd<std::function<void()>>>(
            [this, name] { admin("DROP TRIGGER IF EXISTS `" + name + "`"); });
    }

    hlxtest::LeagueServerEnv env_;
    std::string league_, lgid_;
    std::map<std::string, size_t> logMarks_; // each host log's size when the test started
    long aId_ = 0, bId_ = 0;
    hlxtest::OwnerAccount a_, b_;
    std::unique_ptr<hlxtest::FixtureConnection> asA_, asB_;
};

// A request row names the league the host builds for it; a termination
// removes only the league that row's own build made.
TEST_P(ServerOwnerLimits, AnOwnersRequestMakesTheCustomHostRemoveOnlyTheLeagueItBuilt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string before = leagueLeft();
    ASSERT_EQ(before, sub("1/4/$b,0,0,0/1"));

    // rows naming B's league with the host's columns filled in: none goes in
    const char* forged[] = {
        "INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`sess_code`,`status`) VALUES "
        "($a,'$A','Pending','Custom_x-01','$L','D','Active')",
        "INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`sess_code`) VALUES "
        "($a,'$A','Completed','Custom_x-01','$L','D')",
        "INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`claimed`) VALUES "
        "($a,'$A','Pending','Custom_x-01','$L','customhost-x-1-claim')",
        "INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`built_lgid`) VALUES "
        "($a,'$A','Pending','Custom_x-01','$L',$G)",
    };
    for (const char* sql : forged)
        EXPECT_NE(asA(sql), "") << sql;
    ASSERT_EQ(admin("SELECT COUNT(*) FROM `custom` WHERE `userid` = $a"), "0");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(leagueLeft(), before);

    // a request of B's alias is refused by the host; A's own league is built
    ASSERT_EQ(asA(requestSql("$L")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT `action` FROM `custom` WHERE `userid` = $a AND `lg_alias` = '$L'"), "Problem");
    ASSERT_EQ(asA(requestSql("$Lmine")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `userid` = $a AND `lg_alias` = '$Lmine'"), "Completed");
    const std::string built = admin("SELECT `id` FROM `league` WHERE `lgnm` = '$Lmine'");
    EXPECT_EQ(admin("SELECT `built_lgid` FROM `custom` WHERE `lg_alias` = '$Lmine'"), built);

    // its built row is not turned onto B's league, nor its host columns rewritten
    const char* rewrites[] = {
        "UPDATE `custom` SET `lg_alias` = '$L' WHERE `lg_alias` = '$Lmine'",
        "UPDATE `custom` SET `built_lgid` = $G WHERE `lg_alias` = '$Lmine'",
        "UPDATE `custom` SET `action` = 'Pending' WHERE `lg_alias` = '$Lmine'",
        "UPDATE `custom` SET `install_code` = 'mine' WHERE `lg_alias` = '$Lmine'",
        "UPDATE `custom` SET `status` = 'Inactive' WHERE `lg_alias` = '$Lmine'",
        "UPDATE `custom` SET `sess_code` = 'RC' WHERE `lg_alias` = '$Lmine'",
    };
    const std::string row = "SELECT CONCAT_WS('/', `lg_alias`, `built_lgid`, `action`, `install_code` = 'mine', "
                            "`status`, `sess_code`) FROM `custom` WHERE `userid` = $a AND `action` <> 'Problem'";
    const std::string kept = admin(row);
    for (const char* sql : rewrites) {
        EXPECT_NE(asA(sql), "") << sql;
        EXPECT_EQ(admin(row), kept) << sql;
    }

    // A ends its own league: that league goes, B's stays whole
    ASSERT_EQ(asA("UPDATE `custom` SET `sess_code` = 'D' WHERE `lg_alias` = '$Lmine'"), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `league` WHERE `id` = " + built +
                    "), '/', (SELECT COUNT(*) FROM `property` WHERE `alias` = '$Lmine'), '/', "
                    "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$Lmine'))"),
              "0/0/0");
    EXPECT_EQ(admin("SELECT CONCAT(`status`, '/', `built_lgid`) FROM `custom` WHERE `lg_alias` = '$Lmine'"),
              "Inactive/0");
    EXPECT_EQ(leagueLeft(), before);

    // a reset of the ended league finds nothing of its own, and a second end removes nothing
    ASSERT_EQ(asA("UPDATE `custom` SET `sess_code` = 'R', `status` = 'Active' WHERE `lg_alias` = '$Lmine'"), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT `sess_code` FROM `custom` WHERE `lg_alias` = '$Lmine'"), "RF");
    ASSERT_EQ(asA("UPDATE `custom` SET `sess_code` = 'D' WHERE `lg_alias` = '$Lmine'"), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(leagueLeft(), before);
}

// A team is the owner's whose franchise row names it; the owner of a custom
// league holds the teams of its league that no franchise row names.
TEST_P(ServerOwnerLimits, ATeamBelongsToTheOwnerItsFranchiseRowNames)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // A's franchise of $L as the custom host once made it (the league's
    // franchises restored around it), a custom league of A's own ($Lc: its
    // team 1 A's franchise, its other teams without rows), and a franchise
    // whose league name only says "Custom" ($Lt)
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`custom_league`) VALUES "
          "($a,$G,'Custom_$A-01','$L',5,'Mine',1),($a,0,'Custom_$A-02','$Lc',1,'Own',1),"
          "($a,0,'Custom_$A-03','$Lt',1,'Text',0)");
    admin("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES "
          "('$L',2,1,2,'between B and an open team')");
    // the custom league's row as the custom host makes it: sixteen teams
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`,`is_private`) VALUES ('$Lc','Active','16',1)");
    struct Case {
        const char* sql;
        bool allowed;
    };
    const Case cases[] = {
        // B's team and the open ones of $L
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Bees.png')", false},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',2,'any.png')", false},
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$A',1,'$L','C','b.orf')", false},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES "
         "('$L',1,3,2,'x~|{DS}|{SE}{OR-1}|~3^1,3,,,5,~3^1,1,,,,')",
         false},
        // the Custom text gives no team but the franchise's own
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lt',2,'any.png')", false},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lt',1,'Text.png')", true},
        // A's own custom league: every team
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lc',7,'any.png')", true},
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$A',9,'$Lc','C','t.orf')", true},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES "
         "('$Lc',8,7,2,'x~||||||{SE}{OR-1}|{DS}|||||||||~7^8,7,,,5,~7^8,8,,,,')",
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asA(c.sql).empty(), c.allowed) << c.sql;
    EXPECT_EQ(readAsA("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L'"), "0");
    EXPECT_EQ(readAsA("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$Lc'"), "1");
    // B's own team stays B's
    EXPECT_EQ(asB("INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Bees.png')"), "");
}

// Twelve other owners, each on an account of its own, loop queuing in
// transactions for the open franchise row B asks for (a locking read, then
// sleeping on the row; each signs in again when the guard ends it). The join
// host's one pass fills B's request all the same: the guard ends every one of
// them queued ahead of the host's statement within its lock wait (5 s), not
// one a second.
TEST_P(ServerOwnerLimits, OwnersQueuedForAnOpenFranchiseHoldUpNoJoin)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
          "(0,'$Lj','$Lj',1,'Open One','Open One')");
    const std::string row = admin("SELECT `id` FROM `property` WHERE `alias` = '$Lj' AND `tm` = 1");
    ASSERT_EQ(asB(joinSql("B", 23, "$Lj", "Open One", "Bravo")), "");
    constexpr int kOwners = 12;
    std::vector<hlxtest::OwnerAccount> others;
    std::string names;
    for (int i = 0; i < kOwners; ++i) {
        others.push_back({hlxtest::uniqueName("lq"), "pw" + hlxtest::uniqueName("q")});
        hlxtest::createOwnerAccount(env, others.back().user, others.back().password);
        names += (names.empty() ? "'" : ",'") + others.back().user + "'";
    }
    std::atomic<bool> stop{false};
    std::vector<std::thread> loops;
    const auto endLoops = [&] {
        stop = true;
        // the sessions still sleeping on the row, which nobody waits for now
        for (int pass = 0; pass < 3; ++pass) {
            std::istringstream ids(admin("SELECT COALESCE(GROUP_CONCAT(`ID`), '') FROM "
                                         "information_schema.`PROCESSLIST` WHERE `USER` IN (" + names + ")"));
            for (std::string id; std::getline(ids, id, ',');)
                try {
                    if (!id.empty())
                        admin("KILL CONNECTION " + id);
                } catch (const std::exception&) {
                    // ended meanwhile
                }
        }
        for (std::thread& t : loops)
            if (t.joinable())
                t.join();
        for (const auto& who : others) {
            admin("DELETE FROM `lock_guard_log` WHERE `account` = '" + who.user + "'");
            admin("DROP USER IF EXISTS '" + who.user + "'@'%'");
        }
    };
    const hlxtest::AtScopeEnd ending(endLoops);
    for (const auto& who : others)
        loops.emplace_back([&, who] {
            while (!stop) {
                try {
                    hlxtest::FixtureConnection q(hlxtest::connectionText(env, who.user, who.password, env.caFile));
                    q.exec("SET autocommit = 0");
                    q.exec("SET innodb_lock_wait_timeout = 100");
                    q.query("SELECT `id` FROM `property` WHERE `id` = " + row + " FOR UPDATE");
                    q.query("SELECT SLEEP(60)");
                } catch (const std::exception&) {
                    // ended by the guard: sign in and queue again
                }
            }
        });
    // all queued or holding the row
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return std::stoi(admin("SELECT COUNT(*) FROM information_schema.`INNODB_TRX` t JOIN "
                                   "information_schema.`PROCESSLIST` p ON p.`ID` = t.`trx_mysql_thread_id` "
                                   "WHERE p.`USER` IN (" + names + ")")) >= kOwners;
        },
        std::chrono::seconds(30), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    ASSERT_EQ(runHost(env, "join-host", "--once"), 0);
    EXPECT_EQ(joinRow(23), "Completed") << joinRow(23, "`Message`");
    EXPECT_EQ(admin("SELECT `userid` FROM `property` WHERE `id` = " + row), std::to_string(bId_));
}

// A private league's franchise goes only to an owner that opened the league
// with its code, as the code is now.
TEST_P(ServerOwnerLimits, APrivateLeagueIsJoinedOnlyAfterItsCodeOpenedIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `league` SET `is_private` = 1, `unlock_code` = 'Code-$L' WHERE `lgnm` = '$L'");
    const std::string join = "INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`TeamName`,`Action`,"
                             "`installStr`) VALUES ($x,'$X','0000000000000000000$n','$N','Team $n','Pending','')";
    const auto request = [&](const std::string& owner, int n, const std::string& named) {
        std::string sql = join;
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"$x", owner == "A" ? "$a" : "$b"},
                                       {"$X", owner == "A" ? "$A" : "$B"},
                                       {"$n", std::to_string(n)},
                                       {"$N", named}})
            for (size_t at; (at = sql.find(from)) != std::string::npos;)
                sql.replace(at, from.size(), to);
        return owner == "A" ? asA(sql) : asB(sql);
    };
    const std::string open = "SELECT COUNT(*) FROM `property` WHERE `alias` = '$L' AND `userid` = 0";

    // unopened: by the league's name in any letter case, and by no other code
    EXPECT_NE(request("A", 1, "$L"), "");
    std::string lower = sub("$L");
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(request("A", 1, lower), "");
    EXPECT_EQ(readAsA("SELECT COALESCE(league_unlock('code-$L'), 'none')"), "none");
    EXPECT_NE(request("A", 1, "$L"), "");
    // a request that got in some other way is refused by the join host
    admin("INSERT INTO `join` (`userid`,`username`,`Password`,`League`,`Action`,`installStr`) VALUES "
          "($a,'$A','00000000000000000009','$L','Pending','')");
    ASSERT_EQ(runHost(env, "join-host", "--once"), 0);
    // (A's own row: other tests of the run may leave requests of the same number)
    EXPECT_EQ(admin("SELECT CONCAT(`Action`, ' ', `installStr`) FROM `join` WHERE `userid` = $a AND "
                    "`Password` = '00000000000000000009'"),
              "Problem FAIL|This private league opens only with its unlock code.");
    EXPECT_EQ(admin(open), "3");

    // opened with its code: A joins; B, which has not opened it, does not
    EXPECT_EQ(readAsA("SELECT league_unlock('Code-$L')"), sub("$L"));
    ASSERT_EQ(request("A", 2, "$L"), "");
    EXPECT_NE(request("B", 3, "$L"), "");
    ASSERT_EQ(runHost(env, "join-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT `Action` FROM `join` WHERE `userid` = $a AND `Password` = '00000000000000000002'"),
              "Completed");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `property` WHERE `alias` = '$L' AND `userid` = $a"), "1");

    // once the office changes the code, the old one opens the league no more
    admin("UPDATE `league` SET `unlock_code` = 'New-$L' WHERE `lgnm` = '$L'");
    EXPECT_NE(request("A", 4, "$L"), "");
    EXPECT_EQ(admin(open), "2");
}

// Wrong unlock codes are counted for each owner: after ten within an hour the
// server compares no more of that owner's codes, the right one included.
TEST_P(ServerOwnerLimits, WrongUnlockCodesAreLimitedForEachOwner)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `league` SET `is_private` = 1, `unlock_code` = '424242' WHERE `lgnm` = '$L'");
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(readAsA("SELECT COALESCE(league_unlock('" + std::to_string(100000 + i) + "'), 'none')"), "none") << i;
    const std::string refused = readAsA("SELECT league_unlock('424242')");
    EXPECT_EQ(refused.rfind("refused: ", 0), 0u) << refused;
    EXPECT_NE(refused.find("Too many wrong unlock codes"), std::string::npos) << refused;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `unlocked` WHERE `userid` = $a"), "0");
    // another owner's codes are its own count
    EXPECT_EQ(asB_->scalar(sub("SELECT league_unlock('424242')")), sub("$L"));
    // an hour after the first wrong code, A's codes are compared again
    admin("UPDATE `unlock_tries` SET `since` = UNIX_TIMESTAMP(SYSDATE()) - 61 * 60 WHERE `userid` = $a");
    EXPECT_EQ(readAsA("SELECT league_unlock('424242')"), sub("$L"));
}

// An owner has one custom league request waiting at a time, however it files them.
TEST_P(ServerOwnerLimits, AnOwnerHasOneCustomLeagueRequestWaiting)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // twenty requests in one statement: none goes in
    std::string many = requestSql("$Lr0");
    for (int i = 1; i < 20; ++i)
        many += ",($a,'$A','7','Pending','Custom_$A-01','$Lr" + std::to_string(i) +
                "','x^2x8','','Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,1930,'N',0,0,1)";
    EXPECT_NE(asA(many), "");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `custom` WHERE `userid` = $a"), "0");

    ASSERT_EQ(asA(requestSql("$Lr1")), "");
    const std::string second = asA(requestSql("$Lr2"));
    EXPECT_NE(second.find("pending already"), std::string::npos) << second;
    // B's request is its own
    std::string ofB = requestSql("$Lb1");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"$a", "$b"}, {"'$A'", "'$B'"}})
        ofB.replace(ofB.find(from), from.size(), to);
    EXPECT_EQ(asB(ofB), "");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `custom` WHERE `userid` = $a AND `action` = 'Pending'"), "1");

    // once the host has taken the request, the owner may file the next
    ASSERT_EQ(runHost(env, "custom-host", "--once --step"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lr1'"), "Processing");
    EXPECT_EQ(asA(requestSql("$Lr2")), "");
    EXPECT_NE(asA(requestSql("$Lr3")), "");
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`lg_alias` ORDER BY `id`) FROM `custom` WHERE `userid` = $a"),
              sub("$Lr1,$Lr2"));
}

// A status mark is appended to the end of the writer's own entry of the team
// list, nowhere else, one at a time and as the client offers it: the offer's
// terms stay as the sender wrote them, and an answer or a withdrawal is final.
TEST_P(ServerOwnerLimits, AStatusMarkGoesOnlyAtTheEndOfTheWritersOwnEntry)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // A holds team 2 of $Lt, B team 3
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES ($a,'$Lt','$Lt',2),($b,'$Lt','$Lt',3)");
    struct Record {
        std::string text;
        bool fromB;
    };
    const Record toA{"L^1~|{DS}|{SE}{OR-2026.45}|~3^2,3,21611,,50,~3^2,2,01234,,,", true};   // from B to A
    const Record fromA{"L^2~|{SE}{OR-2026.45}|{DS}|~2^3,2,00216,,50,~2^3,3,21611,,,", false}; // from A to B
    const Record accepted{"L^1~|{DS}{AC}|{SE}{OR-2026.45}|~3^2,3,21611,,50,~3^2,2,01234,,,", true};
    const Record seen{"L^1~|{DS}{RE}|{SE}{OR-2026.45}|~3^2,3,21611,,50,~3^2,2,01234,,,", true};
    const Record withdrawn{"L^2~|{SE}{OR-2026.45}{WI}|{DS}|~2^3,2,00216,,50,~2^3,3,21611,,,", false};
    struct Case {
        const char* writer;
        const Record* record;
        const char* from; // the update: REPLACE(`tradeStr`, from, to), or "" for a mark at the record's end
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"A", &toA, "|{DS}|", "|{DS}{AC}|", true},
        {"A", &toA, "|{DS}|", "|{DS}{RF}|", true},
        {"A", &toA, "|{DS}|", "|{DS}{RE}|", true},
        {"A", &toA, "21611", "216{AC}11", false},
        {"A", &toA, "", "{AC}", false},
        {"A", &toA, "{OR-2026.45}|", "{OR-2026.45}{AC}|", false},
        {"A", &toA, "|{DS}|", "|{AC}{DS}|", false},
        {"A", &toA, "|{DS}|", "|{DS}{WI}|", false},
        {"A", &toA, "|{DS}|", "|{DS}{AC|", false},
        // one mark an update, each once, and no answer after an answer or a withdrawal
        {"A", &toA, "|{DS}|", "|{DS}{AC}{AC}|", false},
        {"A", &toA, "|{DS}|", "|{DS}{RE}{AC}|", false},
        {"A", &accepted, "{DS}{AC}|", "{DS}{AC}{AC}|", false},
        {"A", &accepted, "{DS}{AC}|", "{DS}{AC}{RF}|", false},
        {"B", &accepted, "{OR-2026.45}|", "{OR-2026.45}{WI}|", false},
        {"A", &seen, "{DS}{RE}|", "{DS}{RE}{AC}|", true},
        {"A", &seen, "{DS}{RE}|", "{DS}{RE}{RE}|", false},
        {"B", &toA, "{OR-2026.45}|", "{OR-2026.45}{WI}|", true},
        {"B", &toA, "3^2,3,", "3^2,3,{WI}", false},
        {"B", &toA, "{OR-2026.45}|", "{OR-2026.45}{SE}|", false},
        {"A", &fromA, "{OR-2026.45}|", "{OR-2026.45}{WI}|", true},
        {"A", &fromA, "00216", "00{WI}216", false},
        {"A", &fromA, "|{DS}|", "|{DS}{WI}|", false},
        {"A", &withdrawn, "{WI}|", "{WI}{WI}|", false},
        {"B", &fromA, "|{DS}|", "|{DS}{AC}|", true},
        {"B", &withdrawn, "|{DS}|", "|{DS}{AC}|", false},
        {"B", &fromA, "21611", "21611{AC}", false},
    };
    for (const Case& c : cases) {
        const std::string& record = c.record->text;
        admin("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES ('$Lt'," +
              std::string(c.record->fromB ? "2,3" : "3,2") + ",2,'" + record + "')");
        const std::string id = admin("SELECT MAX(`id`) FROM `trades8` WHERE `league` = '$Lt'");
        const std::string set = std::string(c.from).empty()
                                    ? "CONCAT(`tradeStr`, '" + std::string(c.to) + "')"
                                    : "REPLACE(`tradeStr`, '" + std::string(c.from) + "', '" + c.to + "')";
        const std::string sql = "UPDATE `trades8` SET `tradeStr` = " + set + ", `updated` = 1 WHERE `id` = " + id;
        const std::string why = std::string(c.writer) == "A" ? asA(sql) : asB(sql);
        std::string expected = record;
        if (c.allowed)
            expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
        EXPECT_EQ(why.empty(), c.allowed) << c.writer << " " << record << " " << c.to << ": " << why;
        EXPECT_EQ(admin("SELECT `tradeStr` FROM `trades8` WHERE `id` = " + id), expected) << c.writer << " " << c.to;
    }
}

// A new offer is written as the client writes one: the sender's own marks,
// one entry a side, the row's two teams. A forged acceptance goes in neither
// by insert nor by a later update.
TEST_P(ServerOwnerLimits, ANewOfferCarriesOnlyItsSendersMarks)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // A holds team 2 of $Lt, B team 3, in a league of four teams
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`) VALUES ('$Lt','Active','4')");
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES ($a,'$Lt','$Lt',2),($b,'$Lt','$Lt',3)");
    // the record the client's send writes: the negotiator's team list of a new
    // offer, the two sides, and the send's mark
    TradeRecord r;
    r.label = "QRS_A_202645^02_03_id12345.txt";
    r.teamList = tradeTeamListNew(4, 2, 3, "2026.45");
    r.from = {"2^3", "2", "00216", "", "50", ""};
    r.to = {"2^3", "3", "21611", "", "", ""};
    const std::string sent = tradeMarkSent(tradeRecordText(r));
    ASSERT_EQ(sent, r.label + "~|{SE}{OR-2026.45}|{DS}||~2^3,2,00216,,50,~2^3,3,21611,,,");
    // the client's insert of a new offer: league, to, from, stamp, 2, record, lgown, note, values
    const auto offer = [&](const std::string& record, int from, int to, int updated) {
        return asA("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,"
                   "`msg`,`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$Lt'," + std::to_string(to) + "," +
                   std::to_string(from) + ",'2026.45'," + std::to_string(updated) + ",'" + record +
                   "',0,'a note',10,12,1)");
    };
    const std::string sides = "~2^3,2,00216,,50,~2^3,3,21611,,,";
    struct Case {
        const char* what;
        std::string record;
        int from, to, updated;
    };
    const Case forged[] = {
        {"accepted by its receiver, as the report showed",
         "L^2~|{SE}{OR-2026.45}|{DS}{RE}{AC}|" + sides, 2, 3, 1},
        {"accepted, as a new offer", "L^2~|{SE}{OR-2026.45}|{DS}{AC}|" + sides, 2, 3, 2},
        {"refused", "L^2~|{SE}{OR-2026.45}|{DS}{RF}|" + sides, 2, 3, 2},
        {"seen by its receiver", "L^2~|{SE}{OR-2026.45}|{DS}{RE}|" + sides, 2, 3, 2},
        {"withdrawn", "L^2~|{SE}{OR-2026.45}{WI}|{DS}|" + sides, 2, 3, 2},
        {"an answer in another team's entry", "L^2~|{SE}{OR-2026.45}|{DS}|{AC}|" + sides, 2, 3, 2},
        {"an answer in the label", "L{AC}^2~|{SE}{OR-2026.45}|{DS}|" + sides, 2, 3, 2},
        {"the receiver's entry on another team", "L^2~|{SE}{OR-2026.45}||{DS}|" + sides, 2, 3, 2},
        {"the sender's entry on another team", "L^2~{SE}{OR-2026.45}||{DS}|" + sides, 2, 3, 2},
        {"two originators", "L^2~{SE}{OR-2026.45}|{SE}{OR-2026.45}|{DS}|" + sides, 2, 3, 2},
        {"no receiver", "L^2~|{SE}{OR-2026.45}|||" + sides, 2, 3, 2},
        {"sides of other teams", "L^2~|{SE}{OR-2026.45}|{DS}|~2^4,2,00216,,50,~2^4,4,21611,,,", 2, 3, 2},
        {"a side of the other team", "L^2~|{SE}{OR-2026.45}|{DS}|~2^3,3,00216,,50,~2^3,3,21611,,,", 2, 3, 2},
        {"a side missing", "L^2~|{SE}{OR-2026.45}|{DS}|~2^3,2,00216,,50,", 2, 3, 2},
        {"an offer already seen", sent, 2, 3, 0},
        {"an offer already answered", sent, 2, 3, 1},
        {"from B's team", "L^3~||{DS}|{SE}{OR-2026.45}|~3^2,3,00216,,50,~3^2,2,21611,,,", 3, 2, 2},
        // one entry a team of the league's four
        {"more entries than the league has teams", "L^2~|{SE}{OR-2026.45}|{DS}|||" + sides, 2, 3, 2},
        {"fewer entries than the league has teams", "L^2~|{SE}{OR-2026.45}|{DS}|" + sides, 2, 3, 2},
        // the originator's result set is of a result set stamp's form ("2026.45", a whole number)
        {"a result set of letters", "L^2~|{SE}{OR-x}|{DS}||" + sides, 2, 3, 2},
        {"a result set and more", "L^2~|{SE}{OR-2026.45x}|{DS}||" + sides, 2, 3, 2},
        {"a result set of three parts", "L^2~|{SE}{OR-2026.45.1}|{DS}||" + sides, 2, 3, 2},
        {"a result set with a blank", "L^2~|{SE}{OR-2026. 45}|{DS}||" + sides, 2, 3, 2},
    };
    for (const Case& c : forged)
        EXPECT_NE(offer(c.record, c.from, c.to, c.updated), "") << c.what;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$Lt'"), "0");
    EXPECT_EQ(asB_->scalar(sub("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$Lt'")), "0");

    // the client's own offer goes in, and B answers it once, as its client does
    ASSERT_EQ(offer(sent, 2, 3, 2), "");
    const std::string id = admin("SELECT `id` FROM `trades8` WHERE `league` = '$Lt'");
    EXPECT_EQ(asB_->scalar(sub("SELECT CONCAT(`updated`, ' ', `tradeStr`) FROM `trades8` WHERE `id` = " + id)),
              "2 " + sent);
    const std::string accept = "UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '|{DS}|', '|{DS}{AC}|'), "
                               "`updated` = 1 WHERE `id` = " + id;
    EXPECT_EQ(asB(accept), "");
    std::string answered = sent;
    answered.replace(answered.find("|{DS}|"), 6, "|{DS}{AC}|");
    EXPECT_EQ(admin("SELECT `tradeStr` FROM `trades8` WHERE `id` = " + id), answered);
    // the answer stands: not given again, not turned, not withdrawn
    EXPECT_NE(asB("UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '{DS}{AC}|', '{DS}{AC}{AC}|') WHERE `id` = " +
                  id),
              "");
    EXPECT_NE(asB("UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '{DS}{AC}|', '{DS}{AC}{RF}|') WHERE `id` = " +
                  id),
              "");
    EXPECT_NE(asA("UPDATE `trades8` SET `tradeStr` = REPLACE(`tradeStr`, '2026.45}|', '2026.45}{WI}|') WHERE `id` = " +
                  id),
              "");
    EXPECT_EQ(admin("SELECT `tradeStr` FROM `trades8` WHERE `id` = " + id), answered);
}

// The custom host plays an event queued as the control panel queues it on
// the rows it wrote itself (a request it built: its message is the build's
// text) and on the demo's (its message a result-set id, "2027.20"), and goes
// on: nothing stays BUSY, and the next event follows.
TEST_P(ServerOwnerLimits, TheCustomHostPlaysEventsOfTheRowsItBuiltAndOfTheDemo)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // A's league, as the host builds it
    ASSERT_EQ(asA(requestSql("$Lev")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    const std::string a = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Lev'");
    ASSERT_EQ(admin("SELECT CONCAT(`action`, '/', `message`) FROM `custom` WHERE `id` = " + a),
              "Completed/Your league is built and ready to install.");
    // B's custom league as the demo loads it (tools/league-server/load)
    datagen::DemoOptions o;
    o.user = b_.user;
    o.userId = bId_;
    o.customAlias = league_ + "dc";
    const datagen::GeneratedPacket packet = datagen::demoCustomPacket(o);
    ASSERT_EQ(packet.league.gPacketId, "2027.20");
    hlxtest::TempDir tmp;
    const std::string file = tmp.write("custom.sql", datagen::demoCustomSql(o, packet, "the packet's bytes")).string();
    ASSERT_EQ(std::system(("'" + std::string(HLX_SOURCE_DIR) + "/tools/league-server/load' '" + env.serverDir +
                           "' '" + file + "' > /dev/null")
                              .c_str()),
              0);
    const std::string b = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Ldc'");
    ASSERT_EQ(admin("SELECT CONCAT(`action`, '/', `message`, '/', `sess_code`) FROM `custom` WHERE `id` = " + b),
              "Completed/2027.20/X");

    // each owner queues an event; the host takes both and plays them, one stage a pass
    ASSERT_EQ(asA(queueEventSql(a, "$a")), "");
    ASSERT_EQ(asB(queueEventSql(b, "$b")), "");
    const auto session = [&](const std::string& id) {
        return admin("SELECT CONCAT(`sess_code`, ' ', `message`) FROM `custom` WHERE `id` = " + id);
    };
    ASSERT_EQ(runHost(env, "custom-host", "--once --step"), 0);
    EXPECT_EQ(session(a), "P Your league is built and ready to install.");
    EXPECT_EQ(session(b), "P 2027.20");
    EXPECT_EQ(customHostStatus(), "READY");
    // the event's result set made from the league's and put in its place
    const std::string setA = playedOn(a), setB = playedOn(b);
    EXPECT_EQ(setB, "F 2027.28");
    ASSERT_EQ(runHost(env, "custom-host", "--once --step"), 0);
    EXPECT_EQ(session(a), setA);
    EXPECT_EQ(session(b), setB);
    EXPECT_EQ(admin("SELECT b.`name1` FROM `blobs` b JOIN `custom` c ON b.`lg` = c.`lg_alias` WHERE c.`id` = " + b +
                    " AND b.`typ` = 'Z'").rfind("2027_28_", 0),
              0u)
        << "the league's result set is the event's";
    EXPECT_EQ(customHostStatus(), "READY");

    // the results read, the next events: played in one pass
    ASSERT_EQ(asA(acknowledgeSql(a)), "");
    ASSERT_EQ(asB(acknowledgeSql(b)), "");
    ASSERT_EQ(asA(queueEventSql(a, "$a")), "");
    ASSERT_EQ(asB(queueEventSql(b, "$b")), "");
    const std::string nextA = playedOn(a);
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(session(a), nextA);
    EXPECT_EQ(session(b), "F 2027.36");
    EXPECT_EQ(customHostStatus(), "READY");
    EXPECT_EQ(hostLog("custom-host").find(env.dataDatabase + ": custom-" + a), std::string::npos);
}

// The rules of the league's result set (its 'Z' row, unpacked and its
// cluster's league block read as the import reads it): challenge mode and
// the AI level as the control panel names them.
std::string rulesOfSet(const std::string& hex)
{
    std::string zip;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        zip += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    hlxtest::TempDir tmp;
    const std::string archive = tmp.write("set.zip", zip).string();
    const std::string folder = (tmp.path() / "set").string();
    if (unzipToFolder(archive, folder) < 1)
        return "no packet";
    std::ifstream in(tmp.path() / "set" / kLeagueClusterName, std::ios::binary);
    const std::string cluster((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LeagueData d;
    createLeagueArrays(d);
    LeagueClusterReader r(cluster);
    r.readHeader(d);
    r.readLeague(d);
    return "challenge " + std::to_string(d.gLeagueStructure.get(5, 7)) + ", AI " +
           aiLevelName(d.gLeagueStructure.get(5, 8));
}

// The league a custom host builds carries its request's rules in each result
// set, the first and the ones its events play (the demo's custom league its
// row's), and the host marks every row it serves with its claim: the rows it
// builds and plays and a built league's row that no host claimed (the demo
// loads its own). The status check reads the host's status through the
// claim's first three fields, and the host keeps it READY between passes.
TEST_P(ServerOwnerLimits, TheCustomHostsLeaguesCarryTheRequestsRulesAndItsClaim)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const auto setOf = [&](const std::string& id) {
        return rulesOfSet(admin("SELECT HEX(b.`data1`) FROM `blobs` b JOIN `custom` c ON b.`lg` = c.`lg_alias` "
                                "WHERE c.`id` = " + id + " AND b.`typ` = 'Z'"));
    };
    const auto hostOf = [&](const std::string& id) {
        // the host key: the claim's first three "-"-separated fields
        const std::string claim = admin("SELECT COALESCE(`claimed`, '') FROM `custom` WHERE `id` = " + id);
        if (claim.empty())
            return std::string("no claim");
        size_t end = std::string::npos;
        for (int k = 0, from = 0; k < 3; ++k, from = static_cast<int>(end) + 1)
            if ((end = claim.find('-', static_cast<size_t>(from))) == std::string::npos)
                break;
        return admin("SELECT COALESCE(MAX(`status`), 'no row') FROM `host_status` WHERE `host` = '" +
                     claim.substr(0, end) + "'");
    };
    // A's requests: challenge mode on at each AI level, and off
    const struct {
        int challenge, ai;
        const char* rules;
    } requests[] = {{1, 3, "challenge 1, AI Expert"},
                    {1, 0, "challenge 1, AI Traditional"},
                    {0, 0, "challenge 0, AI Traditional"},
                    {1, 2, "challenge 1, AI Ambitious"}};
    std::vector<std::string> ids;
    for (size_t k = 0; k < std::size(requests); ++k) {
        SCOPED_TRACE(requests[k].rules);
        // the request as the client files it, with these rules (one pending at a time)
        const std::string alias = "$Lr" + std::to_string(k);
        std::string sql = requestSql(alias, "x^2x8", "A", "Custom_$A-0" + std::to_string(k + 1));
        const std::string rules = "1930,'N',0,0,1)";
        ASSERT_NE(sql.find(rules), std::string::npos);
        sql.replace(sql.find(rules), rules.size(),
                    "1930,'N'," + std::to_string(requests[k].challenge) + "," +
                        std::to_string(requests[k].ai) + ",1)");
        ASSERT_EQ(asA(sql), "");
        ids.push_back(admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '" + alias + "'"));
        ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
        ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `id` = " + ids[k]), "Completed");
        EXPECT_EQ(setOf(ids[k]), requests[k].rules);
        EXPECT_EQ(hostOf(ids[k]), "READY");
    }
    // B's custom league as the demo loads it: its row's rules, and no claim until the host serves it
    datagen::DemoOptions o;
    o.user = b_.user;
    o.userId = bId_;
    o.customAlias = league_ + "dr";
    const datagen::GeneratedPacket packet = datagen::demoCustomPacket(o);
    hlxtest::TempDir tmp;
    std::string zip;
    {
        std::string error;
        ASSERT_TRUE(datagen::writeZipArchive(tmp.path() / packet.fileName, packet.members, &error)) << error;
        std::ifstream in(tmp.path() / packet.fileName, std::ios::binary);
        zip.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string file = tmp.write("custom.sql", datagen::demoCustomSql(o, packet, zip)).string();
    ASSERT_EQ(std::system(("'" + std::string(HLX_SOURCE_DIR) + "/tools/league-server/load' '" + env.serverDir +
                           "' '" + file + "' > /dev/null")
                              .c_str()),
              0);
    const std::string b = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Ldr'");
    EXPECT_EQ(admin("SELECT CONCAT(`challenge`, ' ', `ai`) FROM `custom` WHERE `id` = " + b), "0 1");
    EXPECT_EQ(setOf(b), "challenge 0, AI Competitive");
    EXPECT_EQ(hostOf(b), "no claim");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(hostOf(b), "READY");

    // the events played keep the rules: the first league's set put on day 20, the demo's
    admin("UPDATE `blobs` b JOIN `custom` c ON b.`lg` = c.`lg_alias` SET b.`name1` = CONCAT('2027_20_', c.`lg_alias`, "
          "'.zip') WHERE c.`id` = " + ids[0] + " AND b.`typ` = 'Z'");
    ASSERT_EQ(asA(queueEventSql(ids[0], "$a")), "");
    ASSERT_EQ(asB(queueEventSql(b, "$b")), "");
    admin("UPDATE `custom` SET `claimed` = NULL WHERE `id` IN (" + ids[0] + "," + b + ")");
    ASSERT_EQ(runHost(env, "custom-host", "--once --step"), 0);
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`sess_code`) FROM `custom` WHERE `id` IN (" + ids[0] + "," + b + ")"), "P,P");
    // the rows it took carry its claim
    EXPECT_EQ(hostOf(ids[0]), "READY");
    EXPECT_EQ(hostOf(b), "READY");
    ASSERT_EQ(runHost(env, "custom-host", "--once --step"), 0);
    EXPECT_EQ(admin("SELECT `message` FROM `custom` WHERE `id` = " + ids[0]), "2027.28");
    EXPECT_EQ(admin("SELECT `message` FROM `custom` WHERE `id` = " + b), "2027.28");
    EXPECT_EQ(setOf(ids[0]), "challenge 1, AI Expert");
    EXPECT_EQ(setOf(b), "challenge 0, AI Competitive");
    // stopped, the host says so to the panels of the leagues it claimed (its
    // status cleared first: READY again tells that its first pass has run)
    admin("UPDATE `host_status` SET `status` = '' WHERE `host` LIKE 'customhost-%'");
    ASSERT_EQ(hostOf(b), "");
    const pid_t host = startHost(env, "custom-host", "");
    ASSERT_GT(host, 0);
    ASSERT_TRUE(hlxtest::waitFor([&] { return hostOf(b) == "READY"; }, std::chrono::seconds(60), hlxtest::Pump::None,
                                 std::chrono::milliseconds(100)));
    ASSERT_TRUE(stopHost(host, SIGTERM));
    EXPECT_EQ(hostOf(b), "OFFLINE");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(hostOf(b), "READY");
}

// The custom host's season is the generator's, one season with one last
// day: an event that would pass it is played through that day (the demo's
// custom league seven days before it, an event of eight days, and the
// league's set is the last day's, the day the generator's season ends), and
// an event queued once the set is the last day's is refused (the session
// code E, the set and its id kept, the host's log saying why); the host had
// ended its leagues' seasons at day 180 and played every later event into a
// set of that same id.
TEST_P(ServerOwnerLimits, AnEventPastTheSeasonsLastDayPlaysThroughItAndTheNextIsRefused)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const int lastDay = datagen::kRegularSeasonDays;
    const std::string last = "2027." + std::to_string(lastDay);
    datagen::DemoOptions o;
    o.user = b_.user;
    o.userId = bId_;
    o.customAlias = league_ + "de";
    const datagen::GeneratedPacket packet = datagen::demoCustomPacket(o, lastDay - 7);
    ASSERT_EQ(packet.league.gPacketId, "2027." + std::to_string(lastDay - 7));
    hlxtest::TempDir tmp;
    const std::string file = tmp.write("custom.sql", datagen::demoCustomSql(o, packet, "the packet's bytes")).string();
    ASSERT_EQ(std::system(("'" + std::string(HLX_SOURCE_DIR) + "/tools/league-server/load' '" + env.serverDir +
                           "' '" + file + "' > /dev/null")
                              .c_str()),
              0);
    const std::string b = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Lde'");
    ASSERT_EQ(admin("SELECT CONCAT(`message`, '/', `sess_code`) FROM `custom` WHERE `id` = " + b),
              "2027." + std::to_string(lastDay - 7) + "/X");
    const auto setName = [&] {
        return admin("SELECT b.`name1` FROM `blobs` b JOIN `custom` c ON b.`lg` = c.`lg_alias` WHERE c.`id` = " + b +
                     " AND b.`typ` = 'Z'");
    };
    const auto session = [&] {
        return admin("SELECT CONCAT(`sess_code`, ' ', `message`) FROM `custom` WHERE `id` = " + b);
    };
    // eight days from seven before the end: played through the last day
    ASSERT_EQ(asB(queueEventSql(b, "$b")), "");
    EXPECT_EQ(playedOn(b), "F " + last);
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(session(), "F " + last);
    const std::string lastSet = setName();
    EXPECT_EQ(lastSet.rfind("2027_" + std::to_string(lastDay) + "_", 0), 0u)
        << "the league's result set is the last day's: " << lastSet;
    // the results read, the next event: the season is over
    ASSERT_EQ(asB(acknowledgeSql(b)), "");
    ASSERT_EQ(asB(queueEventSql(b, "$b")), "");
    EXPECT_EQ(playedOn(b), "E " + last);
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(session(), "E " + last);
    EXPECT_EQ(setName(), lastSet) << "no set past the season's end";
    const std::string log = hostLog("custom-host");
    EXPECT_NE(log.find("custom-" + b + ": the season ended with the set of day " + std::to_string(lastDay)),
              std::string::npos)
        << log;
    EXPECT_EQ(customHostStatus(), "READY");
}

// A row whose statement fails is logged and marked Problem with a reason its
// owner reads (a session request gets the code E), and the host goes on with
// the next row; a row it found locked waits for a later pass, and is marked
// Problem when it is still locked on the third.
TEST_P(ServerOwnerLimits, AHostLogsAFailedRowMarksItAndGoesOnWithTheNext)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string failed =
        "The league's host could not complete this request (server error 1644). Please send it again; if it fails "
        "again, contact support.";
    const std::string busy = "The league server was too busy to complete this request. Please send it again.";
    // the join host: the hand-over of a team named "Boom" fails; B's request is locked by another session
    {
        const auto boom = failingTrigger("test_boom_property",
                                         "CREATE TRIGGER `test_boom_property` BEFORE UPDATE ON `property` FOR EACH ROW "
                                         "IF NEW.`tmname` = 'Boom' THEN SIGNAL SQLSTATE '45000' "
                                         "SET MESSAGE_TEXT = 'boom'; END IF");
        // B's team 1 back with the league first: an owner holds one franchise a league
        admin("UPDATE `property` SET `userid` = 0 WHERE `alias` = '$L' AND `tm` = 1");
        ASSERT_EQ(asA(joinSql("A", 1, "$L", "Open Two", "Boom")), "");
        ASSERT_EQ(asB(joinSql("B", 2, "$L", "Open Three", "Bravo")), "");
        ASSERT_EQ(asA(joinSql("A", 3, "$L", "Open Four", "Alpha")), "");
        hlxtest::FixtureConnection holder(env);
        holder.exec("START TRANSACTION");
        holder.query(sub("SELECT `id` FROM `join` WHERE `userid` = $b AND `Password` = '00000000000000000002' FOR UPDATE"));
        ASSERT_EQ(runHost(env, "join-host", "--once", "HLX_HOST_LOCK_WAIT=1"), 0);
        EXPECT_EQ(joinRow(1, "CONCAT(`Action`, '|', `Message`, '|', `installStr`)"),
                  "Problem|" + failed + "|FAIL|" + failed);
        EXPECT_EQ(joinRow(2), "Pending");
        EXPECT_EQ(joinRow(3, "CONCAT(`Action`, ' ', `installStr`)"), sub("Completed PASS|code-a|$L"));
        EXPECT_EQ(leagueLeft(), sub("1/4/0,0,0,$a/1"));
        const std::string log = hostLog("join-host");
        EXPECT_NE(log.find(env.dataDatabase + ": join-" + joinRow(1, "`id`") + ": ERROR 1644"), std::string::npos)
            << log;
        EXPECT_NE(log.find(env.dataDatabase + ": join-" + joinRow(2, "`id`") + ": ERROR 1205"), std::string::npos)
            << log;
        // released: the next pass fills it
        holder.exec("ROLLBACK");
        ASSERT_EQ(runHost(env, "join-host", "--once", "HLX_HOST_LOCK_WAIT=1"), 0);
        EXPECT_EQ(joinRow(2), "Completed");
        EXPECT_EQ(leagueLeft(), sub("1/4/0,0,$b,$a/1"));
        // a request whose franchise is still locked on the third pass ends as Problem (B's
        // team 3 back with the league first)
        admin("UPDATE `property` SET `userid` = 0 WHERE `alias` = '$L' AND `tm` = 3");
        ASSERT_EQ(asB(joinSql("B", 4, "$L", "Open Two", "Bees Two")), "");
        holder.exec("START TRANSACTION");
        holder.query(sub("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 2 FOR UPDATE"));
        for (int pass = 1; pass <= 3; ++pass) {
            ASSERT_EQ(runHost(env, "join-host", "--once", "HLX_HOST_LOCK_WAIT=1"), 0);
            EXPECT_EQ(joinRow(4), pass < 3 ? "Processing" : "Problem") << pass;
        }
        holder.exec("ROLLBACK");
        EXPECT_EQ(joinRow(4, "CONCAT(`Message`, '|', `installStr`)"), busy + "|FAIL|" + busy);
        EXPECT_EQ(leagueLeft(), sub("1/4/0,0,0,$a/1"));
    }
    // the custom host: the build of A's league fails, B's is built in the same pass
    {
        const auto boom = failingTrigger("test_boom_league", "CREATE TRIGGER `test_boom_league` BEFORE INSERT ON `league` "
                                                             "FOR EACH ROW IF NEW.`lgnm` = '" + sub("$Lboom") +
                                                             "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                                             "'boom'; END IF");
        ASSERT_EQ(asA(requestSql("$Lboom")), "");
        ASSERT_EQ(asB(requestSql("$Lfine", "x^2x8", "B", "Custom_$B-01")), "");
        ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
        EXPECT_EQ(admin("SELECT CONCAT(`action`, '|', `message`) FROM `custom` WHERE `lg_alias` = '$Lboom'"),
                  "Problem|" + failed);
        // nothing of the failed build stays: its packet went with the rest
        EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$Lboom'), "
                        "(SELECT COUNT(*) FROM `property` WHERE `alias` = '$Lboom'), "
                        "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$Lboom'))"),
                  "000");
        EXPECT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lfine'"), "Completed");
        EXPECT_EQ(customHostStatus(), "READY");
    }
    // a session request that fails gets the code E; the other owner's event is played
    {
        ASSERT_EQ(asA(requestSql("$Lok")), "");
        ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
        const std::string a = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Lok'");
        const std::string b = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Lfine'");
        ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `id` = " + a), "Completed");
        const auto boom = failingTrigger("test_boom_session", "CREATE TRIGGER `test_boom_session` BEFORE UPDATE ON "
                                                              "`custom` FOR EACH ROW IF NEW.`sess_code` = 'F' AND "
                                                              "NEW.`id` = " + b + " THEN SIGNAL SQLSTATE '45000' "
                                                              "SET MESSAGE_TEXT = 'boom'; END IF");
        ASSERT_EQ(asB(queueEventSql(b, "$b")), "");
        ASSERT_EQ(asA(queueEventSql(a, "$a")), "");
        const std::string setA = playedOn(a);
        ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
        EXPECT_EQ(admin("SELECT `sess_code` FROM `custom` WHERE `id` = " + b), "E");
        EXPECT_EQ(admin("SELECT CONCAT(`sess_code`, ' ', `message`) FROM `custom` WHERE `id` = " + a), setA);
        EXPECT_NE(hostLog("custom-host").find(env.dataDatabase + ": custom-" + b + ": ERROR 1644"), std::string::npos);
        // the owner may queue it again
        EXPECT_EQ(asB(queueEventSql(b, "$b")), "");
        EXPECT_EQ(customHostStatus(), "READY");
    }
}

// A host stopped in the middle of a row (killed, its statement waiting on a
// lock) leaves nothing of it half done, and its next start takes the row up
// again; a host whose connection is cut goes on, and finishes the row.
TEST_P(ServerOwnerLimits, AHostStoppedMidRowOrCutOffTakesTheRowUpAgain)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    hlxtest::FixtureConnection holder(env);
    pid_t host = 0;
    const hlxtest::AtScopeEnd end([&] {
        if (host > 0 && ::waitpid(host, nullptr, WNOHANG) == 0) {
            ::kill(-host, SIGKILL);
            ::waitpid(host, nullptr, 0);
        }
    });
    std::string waiting;

    // the join host, killed while its hand-over waits for a franchise another session holds
    ASSERT_EQ(asA(joinSql("A", 11, "$L", "Open Two", "Alpha")), "");
    ASSERT_EQ(runHost(env, "join-host", "--once --step"), 0);
    ASSERT_EQ(joinRow(11), "Processing");
    holder.exec("START TRANSACTION");
    holder.query(sub("SELECT `id` FROM `property` WHERE `alias` = '$L' AND `tm` = 2 FOR UPDATE"));
    host = startHost(env, "join-host", "HLX_HOST_LOCK_WAIT=600");
    ASSERT_GT(host, 0);
    ASSERT_TRUE(waitForHostWaiting(waiting)) << "the join host never waited for the franchise";
    ASSERT_TRUE(stopHost(host, SIGKILL));
    host = 0;
    holder.exec("ROLLBACK");
    EXPECT_EQ(joinRow(11), "Processing");
    ASSERT_EQ(runHost(env, "join-host", "--once", "HLX_HOST_LOCK_WAIT=60"), 0);
    EXPECT_EQ(joinRow(11), "Completed");
    EXPECT_EQ(leagueLeft(), sub("1/4/$b,$a,0,0/1"));

    // the custom host, killed while its build (the packet stored) waits for the league's row
    ASSERT_EQ(asA(requestSql("$Lkill")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once --step"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lkill'"), "Processing");
    holder.exec("START TRANSACTION");
    holder.exec(sub("INSERT INTO `league` (`lgnm`) VALUES ('$Lkill')"));
    host = startHost(env, "custom-host", "HLX_HOST_LOCK_WAIT=600");
    ASSERT_GT(host, 0);
    ASSERT_TRUE(waitForHostWaiting(waiting)) << "the custom host never waited for the league's row";
    ASSERT_TRUE(stopHost(host, SIGKILL));
    host = 0;
    holder.exec("ROLLBACK");
    EXPECT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lkill'"), "Processing");
    ASSERT_EQ(runHost(env, "custom-host", "--once", "HLX_HOST_LOCK_WAIT=60"), 0);
    EXPECT_EQ(admin("SELECT CONCAT(`action`, '/', `built_lgid` = (SELECT `id` FROM `league` WHERE `lgnm` = '$Lkill')) "
                    "FROM `custom` WHERE `lg_alias` = '$Lkill'"),
              "Completed/1");
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$Lkill'), "
                    "(SELECT COUNT(*) FROM `property` WHERE `alias` = '$Lkill'), "
                    "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$Lkill' AND `typ` = 'Z'))"),
              "111");
    EXPECT_EQ(customHostStatus(), "READY");

    // the custom host running on, its connection cut while its claim waits: it goes on and builds the league
    ASSERT_EQ(asA(requestSql("$Lcut", "x^2x8", "A", "Custom_$A-02")), "");
    const std::string id = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Lcut'");
    holder.exec("START TRANSACTION");
    holder.query("SELECT `id` FROM `custom` WHERE `id` = " + id + " FOR UPDATE");
    host = startHost(env, "custom-host", "HLX_HOST_LOCK_WAIT=600");
    ASSERT_GT(host, 0);
    ASSERT_TRUE(waitForHostWaiting(waiting)) << "the custom host never waited for the request";
    admin("KILL CONNECTION " + waiting);
    holder.exec("ROLLBACK");
    EXPECT_TRUE(hlxtest::waitFor([&] { return admin("SELECT `action` FROM `custom` WHERE `id` = " + id) == "Completed"; },
                                 std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(200)));
    EXPECT_EQ(::waitpid(host, nullptr, WNOHANG), 0) << "the host ended with its connection";
    const std::string log = hostLog("custom-host");
    // (the client tells a link cut in the middle of a statement as lost, or as its TLS stream ended)
    const size_t cut = log.find(env.dataDatabase + ": custom-" + id + ": ERROR 20");
    ASSERT_NE(cut, std::string::npos) << log;
    EXPECT_NE(log.substr(cut, log.find('\n', cut) - cut).find("(the next pass tries it again)"), std::string::npos)
        << log;
    // stopped as a service stops it: the host says it is offline
    EXPECT_TRUE(stopHost(host, SIGTERM));
    host = 0;
    EXPECT_EQ(customHostStatus(), "OFFLINE");
}

// One owner's locking reads on the views, held in an open transaction (or a
// statement kept running), hold up no other owner's work for long, nor the
// hosts: the server ends the session that holds the others up.
TEST_P(ServerOwnerLimits, OneOwnersLocksHoldUpNoOtherOwnerNorTheHosts)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`) VALUES "
          "(0,'$Lj','$Lj',1,'Open One','Open One')");
    const auto holdAll = [&](hlxtest::FixtureConnection& owner) {
        owner.exec("START TRANSACTION");
        for (const char* view : {"chat", "trades8", "property", "blobs", "custom", "join", "logos", "stamps"})
            owner.query(std::string("SELECT COUNT(*) FROM `") + view + "` FOR UPDATE");
    };
    holdAll(*asA_);
    // B's own work, each on a connection of its own, all at once
    const std::vector<std::vector<std::string>> work = {
        {"INSERT INTO `chat` (`from_username`,`from_userid`,`to_owner`,`stamp`,`message`,`file`,`filename`) "
         "VALUES ('$B',$b,'','01-02-2027 03:04:05','held up? $L',NULL,'')"},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
         "`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$L',2,1,'2026.45',2,"
         "'QRS_B_202645^01_02_id1.txt~{SE}{OR-2026.45}|{DS}|||~1^2,1,00216,,50,~1^2,2,,,,',1,'',0,0,1)"},
        {"INSERT INTO `blobs`(`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`,`name2`,`data2`,`created_at`) "
         "VALUES ('$B',1,'$L','C','','Bees.orf','NULL','NULL','NULL','2027-01-02 03:04:05')",
         "UPDATE `blobs` SET `data1` = 'the file', `name1` = 'Bees.orf' WHERE `lg` = '$L' AND "
         "`username` = '$B' AND `typ` = 'C'"},
        {"UPDATE `property` SET `remove_request` = 1, `remove_userid` = $b WHERE `alias` = '$L' AND `userid` = $b"},
        {requestSql("$Lheld", "x^2x8", "B", "Custom_$B-01")},
        // (of a second league: an owner holds one franchise a league, and B holds team 1 of $L)
        {joinSql("B", 21, "$Lj", "Open One", "Bravo")},
    };
    std::vector<std::string> errors(work.size());
    {
        std::vector<std::thread> threads;
        for (size_t i = 0; i < work.size(); ++i)
            threads.emplace_back([&, i] {
                try {
                    hlxtest::FixtureConnection own(hlxtest::connectionText(env, b_.user, b_.password, env.caFile));
                    for (const std::string& sql : work[i])
                        own.exec(sub(sql));
                } catch (const std::exception& e) {
                    errors[i] = e.what();
                }
            });
        for (std::thread& t : threads)
            t.join();
    }
    for (size_t i = 0; i < work.size(); ++i)
        EXPECT_EQ(errors[i], "") << work[i][0];
    EXPECT_EQ(admin("SELECT CONCAT((SELECT COUNT(*) FROM `chat` WHERE `message` = 'held up? $L'), "
                    "(SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L'), "
                    "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$L' AND `data1` = 'the file'), "
                    "(SELECT `remove_request` FROM `property` WHERE `alias` = '$L' AND `tm` = 1), "
                    "(SELECT COUNT(*) FROM `custom` WHERE `lg_alias` = '$Lheld'), "
                    "(SELECT COUNT(*) FROM `join` WHERE `userid` = $b))"),
              "111111");
    // A's session was ended, its locks with it
    EXPECT_NE(tryAs(*asA_, "SELECT 1"), "");

    // the hosts, while A holds the views again on a new session: both fill B's requests
    asA_ = hlxtest::signInOwner(env, a_);
    holdAll(*asA_);
    ASSERT_EQ(runHost(env, "join-host", "--once"), 0);
    EXPECT_EQ(joinRow(21), "Completed");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lheld'"), "Completed");
    EXPECT_NE(tryAs(*asA_, "SELECT 1"), "");

    // a statement kept running over the unlock count holds up no other owner's unlock either
    asA_ = hlxtest::signInOwner(env, a_);
    std::string held;
    std::thread sleeper([&] { held = tryAs(*asA_, "SELECT league_unlock('1'), SLEEP(120)"); });
    const hlxtest::AtScopeEnd joinSleeper([&] {
        if (sleeper.joinable())
            sleeper.join();
    });
    ASSERT_TRUE(hlxtest::waitFor(
        [&] {
            return admin("SELECT COUNT(*) FROM information_schema.`PROCESSLIST` WHERE `USER` = '$A' AND "
                         "`STATE` = 'User sleep'") == "1";
        },
        std::chrono::seconds(60), hlxtest::Pump::None, std::chrono::milliseconds(100)));
    EXPECT_EQ(asB_->scalar("SELECT COALESCE(league_unlock('2'), 'none')"), "none");
    sleeper.join();
    EXPECT_NE(held, "") << "A's statement ran its course";
    EXPECT_EQ(admin("SELECT CONCAT((SELECT `failures` FROM `unlock_tries` WHERE `userid` = $a), "
                    "(SELECT `failures` FROM `unlock_tries` WHERE `userid` = $b))"),
              "11");
}

// The unlock count stays whatever the owner does after it: an error later in
// its statement (the limit's own refusal among many guesses in one), a
// ROLLBACK, a clock moved by the session; the hour is the server's.
TEST_P(ServerOwnerLimits, TheUnlockCountOutlastsEveryUndoAndTheSessionsClock)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    admin("UPDATE `league` SET `is_private` = 1, `unlock_code` = '424242' WHERE `lgnm` = '$L'");
    const auto count = [&](const char* owner) {
        return admin(std::string("SELECT `failures` FROM `unlock_tries` WHERE `userid` = ") + owner);
    };
    const auto refusedA = [&] {
        const std::string why = readAsA("SELECT league_unlock('424242')");
        return why.find("Too many wrong unlock codes") != std::string::npos;
    };

    // twenty guesses in one statement: the tenth wrong one is the last compared, and the count stays
    const std::string many = asA("SELECT s.`seq` FROM `seq_100000_to_100020` s WHERE league_unlock(s.`seq`) IS NOT NULL");
    EXPECT_NE(many.find("Too many wrong unlock codes"), std::string::npos) << many;
    EXPECT_EQ(count("$a"), "10");
    EXPECT_TRUE(refusedA());
    // refused past the limit, the count is neither undone nor started again
    EXPECT_EQ(count("$a"), "10");

    // B's guesses, each in a transaction it rolls back
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(asB("START TRANSACTION"), "");
        EXPECT_EQ(asB_->scalar("SELECT COALESCE(league_unlock('" + std::to_string(200000 + i) + "'), 'none')"), "none");
        ASSERT_EQ(asB("ROLLBACK"), "");
    }
    EXPECT_EQ(count("$b"), "10");
    ASSERT_EQ(asB("START TRANSACTION"), "");
    EXPECT_NE(asB("SELECT league_unlock('424242')"), "");
    ASSERT_EQ(asB("ROLLBACK"), "");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `unlocked` WHERE `userid` IN ($a, $b)"), "0");

    // A's session moves its clock two hours on, and its time zone: the hour is the server's
    ASSERT_EQ(asA("SET timestamp = UNIX_TIMESTAMP() + 7200"), "");
    ASSERT_EQ(asA("SET time_zone = '+13:00'"), "");
    EXPECT_TRUE(refusedA());
    EXPECT_EQ(count("$a"), "10");

    // an hour after A's first wrong code on the server's clock, A's codes are compared again
    admin("UPDATE `unlock_tries` SET `since` = UNIX_TIMESTAMP(SYSDATE()) - 61 * 60 WHERE `userid` = $a");
    EXPECT_EQ(readAsA("SELECT league_unlock('424242')"), sub("$L"));
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `unlocked` WHERE `userid` = $a"), "1");
    EXPECT_NE(asB("SELECT league_unlock('424242')"), "");
}

// A custom league request names a custom league's name, never another
// league's; a private league whose franchises carry another league's name
// closes nothing of that league.
TEST_P(ServerOwnerLimits, ACustomRequestNeverTakesAnotherLeaguesName)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // another league's name, a name that is no custom league's: refused
    for (const char* name : {"$L", "Heritage", "Custom_$A", "custom_$A-01", "MyCustom_$A-01"})
        EXPECT_NE(asA(requestSql("$Lnm", "x^2x8", "A", name)), "") << name;
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `custom` WHERE `userid` = $a"), "0");
    // a request that got in some other way is refused by the host
    admin("INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`,`init`,`my_team`) VALUES "
          "($a,'$A','Pending','$L','$Lnm','x^2x8',1)");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT CONCAT(`action`, '|', `message`) FROM `custom` WHERE `lg_alias` = '$Lnm'"),
              "Problem|The league name of this request is not a custom league name.");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$Lnm'"), "0");
    // nor is an alias that another league carries as its league name
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES (0,'$Lname','$Lother',1)");
    ASSERT_EQ(asA(requestSql("$Lname")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT CONCAT(`action`, '|', `message`) FROM `custom` WHERE `lg_alias` = '$Lname'"),
              "Problem|The league name is already in use.");

    // a private league (as a forged request once built) whose franchise carries $L's name
    admin("INSERT INTO `league` (`lgnm`,`status`,`tms`,`is_private`,`unlock_code`) VALUES "
          "('$Lpriv','Active','16',1,'')");
    const std::string priv = admin("SELECT `id` FROM `league` WHERE `lgnm` = '$Lpriv'");
    admin("INSERT INTO `property` (`userid`,`lgid`,`lg`,`alias`,`tm`,`tmname`,`tmlong`,`custom_league`) VALUES "
          "($b," + priv + ",'$L','$Lpriv',1,'Own','Own',1),(0," + priv + ",'$L','$Lpriv',2,'Secret','Secret',0)");
    // $L opens to A as before, and A gets a franchise of $L, never one of the private league
    ASSERT_EQ(asA(joinSql("A", 31, "$L", "", "Alpha")), "");
    ASSERT_EQ(runHost(env, "join-host", "--once"), 0);
    EXPECT_EQ(joinRow(31, "CONCAT(`Action`, ' ', `installStr`)"), sub("Completed PASS|code-a|$L"));
    EXPECT_EQ(admin("SELECT GROUP_CONCAT(`alias`) FROM `property` WHERE `userid` = $a"), sub("$L"));
    // asked for by its team, the private league's franchise is not handed over
    // (A's franchise returned to the league first: an owner holds one franchise a league)
    admin("UPDATE `property` SET `userid` = 0 WHERE `alias` = '$L' AND `userid` = $a");
    ASSERT_EQ(asA(joinSql("A", 32, "$L", "Secret", "Alpha Two")), "");
    ASSERT_EQ(runHost(env, "join-host", "--once"), 0);
    EXPECT_EQ(joinRow(32, "CONCAT(`Action`, ' ', `installStr`)"),
              "Problem FAIL|The franchise you chose is no longer available.");
    EXPECT_EQ(admin("SELECT `userid` FROM `property` WHERE `alias` = '$Lpriv' AND `tm` = 2"), "0");
    // the private league by its own name stays closed
    EXPECT_NE(asA(joinSql("A", 33, "$Lpriv", "", "Alpha")), "");
}

// A terminated league leaves nothing behind: the owner who takes its name
// next starts with an empty league, and so does a name whose league went
// some other way.
TEST_P(ServerOwnerLimits, ATerminatedLeaguesNameTakenAgainStartsEmpty)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    ASSERT_EQ(asA(requestSql("$Lre")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    const std::string id = admin("SELECT `id` FROM `custom` WHERE `lg_alias` = '$Lre'");
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `id` = " + id), "Completed");
    // A's league in use: an offer between its teams, a logo, an upload, a result stamp; the league's news and more
    const char* own[] = {
        "INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
        "`tradeValFrom`,`tradeValTo`,`tradeValVer`) VALUES ('$Lre',3,2,'2027.1',2,"
        "'QRS_A_20271^02_03_id1.txt~|{SE}{OR-2027.1}|{DS}||||||||||||||~2^3,2,00216,,50,~2^3,3,,,,',1,'old offer',0,0,1)",
        "INSERT INTO `logos` (`league`,`team`,`name`,`file`) VALUES ('$Lre',2,'old.png','old logo')",
        "INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`rFlag`,`name1`,`data1`) VALUES "
        "('$A',2,'$Lre','C','','old.orf','old file')",
        "INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('$A','2027.1','$Lre')",
    };
    for (const char* sql : own)
        ASSERT_EQ(asA(sql), "") << sql;
    for (const char* sql : {"INSERT INTO `stamps` (`username`,`stamp`,`league`) VALUES ('commish','2027.2','$Lre')",
                            "INSERT INTO `sim_daily` (`league`,`team`,`item`) VALUES ('$Lre',0,'old news')",
                            "INSERT INTO `archive8` (`league`,`packet_name`) VALUES ('$Lre','old.zip')",
                            "INSERT INTO `banners` (`lgflag`,`txt`) VALUES ('$Lre','2026:Old')",
                            "INSERT INTO `orphans` (`lg`,`tm`) VALUES ('$Lre',5)",
                            "INSERT INTO `unlocked` (`userid`,`league`,`code`) VALUES ($b,'$Lre','old')"})
        admin(sql);
    const std::string left = "SELECT CONCAT_WS(',', (SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$X'), "
                             "(SELECT COUNT(*) FROM `property` WHERE `alias` = '$X'), "
                             "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$X'), "
                             "(SELECT COUNT(*) FROM `trades8` WHERE `league` = '$X'), "
                             "(SELECT COUNT(*) FROM `logos` WHERE `league` = '$X'), "
                             "(SELECT COUNT(*) FROM `stamps` WHERE `league` = '$X'), "
                             "(SELECT COUNT(*) FROM `sim_daily` WHERE `league` = '$X'), "
                             "(SELECT COUNT(*) FROM `archive8` WHERE `league` = '$X'), "
                             "(SELECT COUNT(*) FROM `banners` WHERE `lgflag` = '$X'), "
                             "(SELECT COUNT(*) FROM `orphans` WHERE `lg` = '$X'), "
                             "(SELECT COUNT(*) FROM `unlocked` WHERE `league` = '$X'))";
    const auto leftOf = [&](const std::string& alias) {
        std::string sql = left;
        for (size_t at; (at = sql.find("$X")) != std::string::npos;)
            sql.replace(at, 2, alias);
        return admin(sql);
    };
    ASSERT_EQ(leftOf("$Lre"), "1,1,2,1,1,2,1,1,1,1,1");

    // A ends its league: every row of it goes
    ASSERT_EQ(asA(terminateSql(id, "$a")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(leftOf("$Lre"), "0,0,0,0,0,0,0,0,0,0,0");
    // B takes the name: its league holds only what its build made, and none of A's old offer is B's to answer
    ASSERT_EQ(asB(requestSql("$Lre", "x^2x8", "B", "Custom_$B-01")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lre' AND `userid` = $b"), "Completed");
    EXPECT_EQ(leftOf("$Lre"), "1,1,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(asB_->scalar(sub("SELECT CONCAT((SELECT COUNT(*) FROM `trades8` WHERE `league` = '$Lre'), "
                               "(SELECT COUNT(*) FROM `logos` WHERE `league` = '$Lre'), "
                               "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$Lre'))")),
              "001");

    // rows a league left under a name with no league (removed some other way) go when the name is built again
    admin("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES ('$Lleft',2,1,2,'left')");
    admin("INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lleft',1,'left.png')");
    ASSERT_EQ(asA(requestSql("$Lleft")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lleft'"), "Completed");
    EXPECT_EQ(leftOf("$Lleft"), "1,1,1,0,0,0,0,0,0,0,0");
}

// The custom host builds at most custom_builds_a_day() leagues (five) for
// one owner within 24 hours of the server's clock; a request past them ends
// as Problem, telling the owner so. Another owner's builds are its own.
TEST_P(ServerOwnerLimits, AnOwnerHasAtMostFiveLeaguesBuiltADay)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    ASSERT_EQ(admin("SELECT custom_builds_a_day()"), "5");
    for (int i = 1; i <= 5; ++i) {
        const std::string alias = "$Lb" + std::to_string(i);
        // each league under the next of the owner's names, as the client gives them
        ASSERT_EQ(asA(requestSql(alias, "x^2x8", "A", "Custom_$A-0" + std::to_string(i))), "") << i;
        ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
        ASSERT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '" + alias + "'"), "Completed") << i;
    }
    ASSERT_EQ(asA(requestSql("$Lb6", "x^2x8", "A", "Custom_$A-06")), "");
    ASSERT_EQ(asB(requestSql("$Lbb", "x^2x8", "B", "Custom_$B-01")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT CONCAT(`action`, '|', `message`) FROM `custom` WHERE `lg_alias` = '$Lb6'"),
              "Problem|This account has had 5 leagues built within the last 24 hours, as many as a day allows. "
              "Please send this request again tomorrow.");
    EXPECT_EQ(admin("SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$Lb6'"), "0");
    EXPECT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lbb'"), "Completed");
    // a build of more than 24 hours ago no longer counts
    admin("UPDATE `custom` SET `built_at` = SYSDATE() - INTERVAL 25 HOUR WHERE `lg_alias` = '$Lb1'");
    ASSERT_EQ(asA(requestSql("$Lb7", "x^2x8", "A", "Custom_$A-07")), "");
    ASSERT_EQ(runHost(env, "custom-host", "--once"), 0);
    EXPECT_EQ(admin("SELECT `action` FROM `custom` WHERE `lg_alias` = '$Lb7'"), "Completed");
}

} // namespace

HLX_OWNER_SESSION_SUITES(ServerOwnerLimits);
