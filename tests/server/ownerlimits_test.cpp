// What one owner's account cannot make the league server and its hosts do to
// the rows of others: two real owners, A and B, on the local league server.
// B holds team 1 of the league $L, whose teams 2 to 4 are open; the league
// has its row, its result packet and franchise rows as a hosted league has.
// The custom host and the join host run as the league's own hosts run them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/sqlfixture_server.h"

namespace {

class ServerOwnerLimits : public ::testing::Test {
protected:
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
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
        asA_ = std::make_unique<hlxtest::FixtureConnection>(
            hlxtest::connectionText(env, a_.user, a_.password, env.caFile));
        asB_ = std::make_unique<hlxtest::FixtureConnection>(
            hlxtest::connectionText(env, b_.user, b_.password, env.caFile));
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
              "DELETE FROM `logos` WHERE `league` LIKE " + like})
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
        try {
            owner.exec(sql);
            return "";
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    std::string asA(const std::string& sql) { return tryAs(*asA_, sub(sql)); }
    std::string asB(const std::string& sql) { return tryAs(*asB_, sub(sql)); }
    // A's one value; "refused: ..." when refused.
    std::string readAsA(const std::string& sql)
    {
        try {
            return asA_->scalar(sub(sql));
        } catch (const std::exception& e) {
            return std::string("refused: ") + e.what();
        }
    }

    // $L the league, $A/$B the accounts, $a/$b their user ids, $G the league's row
    std::string sub(std::string text) const
    {
        const std::pair<std::string, std::string> names[] = {{"$L", league_},
                                                             {"$A", a_.user},
                                                             {"$B", b_.user},
                                                             {"$a", std::to_string(aId_)},
                                                             {"$b", std::to_string(bId_)},
                                                             {"$G", lgid_}};
        for (const auto& [from, to] : names)
            for (size_t at; (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        return text;
    }

    // What the league $L still holds: its row, franchises and packet.
    std::string leagueLeft()
    {
        return admin("SELECT CONCAT((SELECT COUNT(*) FROM `league` WHERE `lgnm` = '$L'), '/',"
                     "(SELECT COUNT(*) FROM `property` WHERE `alias` = '$L'), '/',"
                     "(SELECT GROUP_CONCAT(`userid` ORDER BY `tm`) FROM `property` WHERE `alias` = '$L'), '/',"
                     "(SELECT COUNT(*) FROM `blobs` WHERE `lg` = '$L' AND `typ` = 'Z'))");
    }

    static int runHost(const hlxtest::LeagueServerEnv& env, const char* host, const std::string& options)
    {
        const std::string cmd = "HLX_DATAGEN='" + std::string(HLX_BINARY_DIR) + "/tools/datagen/datagen' '" +
                                std::string(HLX_SOURCE_DIR) + "/tools/league-server/" + host + "' '" + env.serverDir +
                                "' " + options + " > /dev/null";
        return std::system(cmd.c_str());
    }

    // A custom league request as the client files it (every host column NULL).
    static std::string requestSql(const std::string& alias, const std::string& init = "x^2x8")
    {
        return "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,"
               "`init_advanced`,`message`,`status`,`sess_code`,`sess_start`,`sess_stop`,`sess_rpl`,`install_code`,"
               "`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team`) VALUES ($a,'$A','7','Pending','Custom_$A-01','" +
               alias + "','" + init + "','','Waiting for response from server...',NULL,NULL,NULL,NULL,NULL,NULL,1,"
               "1930,'N',0,0,1)";
    }

    hlxtest::LeagueServerEnv env_;
    std::string league_, lgid_;
    long aId_ = 0, bId_ = 0;
    hlxtest::OwnerAccount a_, b_;
    std::unique_ptr<hlxtest::FixtureConnection> asA_, asB_;
};

// A request row names the league the host builds for it; a termination
// removes only the league that row's own build made.
TEST_F(ServerOwnerLimits, AnOwnersRequestMakesTheCustomHostRemoveOnlyTheLeagueItBuilt)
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
TEST_F(ServerOwnerLimits, ATeamBelongsToTheOwnerItsFranchiseRowNames)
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
    struct Case {
        const char* sql;
        bool allowed;
    };
    const Case cases[] = {
        // B's team and the open ones of $L
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Bees.png')", false},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',2,'any.png')", false},
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$A',1,'$L','C','b.orf')", false},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`tradeStr`) VALUES ('$L',1,3,'x')", false},
        // the Custom text gives no team but the franchise's own
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lt',2,'any.png')", false},
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lt',1,'Text.png')", true},
        // A's own custom league: every team
        {"INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$Lc',7,'any.png')", true},
        {"INSERT INTO `blobs` (`username`,`tm`,`lg`,`typ`,`name1`) VALUES ('$A',9,'$Lc','C','t.orf')", true},
        {"INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`tradeStr`) VALUES ('$Lc',8,7,'x')", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asA(c.sql).empty(), c.allowed) << c.sql;
    EXPECT_EQ(readAsA("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$L'"), "0");
    EXPECT_EQ(readAsA("SELECT COUNT(*) FROM `trades8` WHERE `league` = '$Lc'"), "1");
    // B's own team stays B's
    EXPECT_EQ(asB("INSERT INTO `logos` (`league`,`team`,`name`) VALUES ('$L',1,'Bees.png')"), "");
}

// A private league's franchise goes only to an owner that opened the league
// with its code, as the code is now.
TEST_F(ServerOwnerLimits, APrivateLeagueIsJoinedOnlyAfterItsCodeOpenedIt)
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
TEST_F(ServerOwnerLimits, WrongUnlockCodesAreLimitedForEachOwner)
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
    admin("UPDATE `unlock_tries` SET `since` = NOW() - INTERVAL 61 MINUTE WHERE `userid` = $a");
    EXPECT_EQ(readAsA("SELECT league_unlock('424242')"), sub("$L"));
}

// An owner has one custom league request waiting at a time, however it files them.
TEST_F(ServerOwnerLimits, AnOwnerHasOneCustomLeagueRequestWaiting)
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
// list, nowhere else: the offer's terms stay as the sender wrote them.
TEST_F(ServerOwnerLimits, AStatusMarkGoesOnlyAtTheEndOfTheWritersOwnEntry)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    // A holds team 2 of $Lt, B team 3
    admin("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`) VALUES ($a,'$Lt','$Lt',2),($b,'$Lt','$Lt',3)");
    const std::string toA = "L^1~|{DS}|{SE}{OR-2026.45}|~3^2,3,21611,,50,~3^2,2,01234,,,";   // from B to A
    const std::string fromA = "L^2~|{SE}{OR-2026.45}|{DS}|~2^3,2,00216,,50,~2^3,3,21611,,,"; // from A to B
    struct Case {
        const char* writer;
        const std::string* record;
        const char* from; // the update: REPLACE(`tradeStr`, from, to), or "" for a mark at the record's end
        const char* to;
        bool allowed;
    };
    const Case cases[] = {
        {"A", &toA, "|{DS}|", "|{DS}{AC}|", true},
        {"A", &toA, "|{DS}|", "|{DS}{RF}|", true},
        {"A", &toA, "21611", "216{AC}11", false},
        {"A", &toA, "", "{AC}", false},
        {"A", &toA, "{OR-2026.45}|", "{OR-2026.45}{AC}|", false},
        {"A", &toA, "|{DS}|", "|{AC}{DS}|", false},
        {"A", &toA, "|{DS}|", "|{DS}{WI}|", false},
        {"A", &toA, "|{DS}|", "|{DS}{AC|", false},
        {"B", &toA, "{OR-2026.45}|", "{OR-2026.45}{WI}|", true},
        {"B", &toA, "3^2,3,", "3^2,3,{WI}", false},
        {"A", &fromA, "{OR-2026.45}|", "{OR-2026.45}{WI}|", true},
        {"A", &fromA, "00216", "00{WI}216", false},
        {"A", &fromA, "|{DS}|", "|{DS}{WI}|", false},
        {"B", &fromA, "|{DS}|", "|{DS}{AC}|", true},
        {"B", &fromA, "21611", "21611{AC}", false},
    };
    for (const Case& c : cases) {
        const bool fromB = c.record == &toA;
        admin("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES ('$Lt'," +
              std::string(fromB ? "2,3" : "3,2") + ",2,'" + *c.record + "')");
        const std::string id = admin("SELECT MAX(`id`) FROM `trades8` WHERE `league` = '$Lt'");
        const std::string set = std::string(c.from).empty()
                                    ? "CONCAT(`tradeStr`, '" + std::string(c.to) + "')"
                                    : "REPLACE(`tradeStr`, '" + std::string(c.from) + "', '" + c.to + "')";
        const std::string sql = "UPDATE `trades8` SET `tradeStr` = " + set + ", `updated` = 1 WHERE `id` = " + id;
        const std::string why = std::string(c.writer) == "A" ? asA(sql) : asB(sql);
        std::string expected = *c.record;
        if (c.allowed)
            expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
        EXPECT_EQ(why.empty(), c.allowed) << c.writer << " " << c.to << ": " << why;
        EXPECT_EQ(admin("SELECT `tradeStr` FROM `trades8` WHERE `id` = " + id), expected) << c.writer << " " << c.to;
    }
}

} // namespace
