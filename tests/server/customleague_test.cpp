// Custom leagues: the request row built from a design, the checks of BUILD
// LEAGUE, the league name, the designer's poll and the host status check
// against the local league server with its custom host, and the historical
// team table's download.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <filesystem>
#include <fstream>

#include "frame/globals.h"
#include "kit/events.h"
#include "kit/threads.h"
#include "leaguedata/historicalteams.h"
#include "leaguedata/leaguearrays.h"
#include "platform/atomic_write.h"
#include "platform/sqlkit.h"
#include "platform/strings.h"
#include "platform/sqlpool.h"
#include "server/buildcheck.h"
#include "server/customleague.h"
#include "server/newresultlist.h"
#include "server/join.h"
#include "support/cuttingproxy.h"
#include "support/notice_recorder.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const std::string kSep(50, ' ');

// A slot text as the designer's slot field holds it.
std::string slotText(const std::string& caption, const std::string& key)
{
    return caption + kSep + "{" + key + "}";
}

// A full design: every slot a different team.
CustomDesign fullDesign(int layout, const std::string& alias)
{
    CustomDesign d;
    d.layout = layout;
    for (int i = 1; i <= customLayoutTeams(layout); ++i)
        d.slots.push_back(slotText("1927 Team " + std::to_string(i), "T" + std::to_string(i)));
    // a name of the client's form that no league of an earlier run carries
    d.leagueName = "Custom_" + alias + "-01";
    d.alias = alias;
    d.schedule = layout == kCustomLayout2x8 ? "154-Classic (16 Teams)" : "162-Interleague (24 Teams)";
    d.rpl = "120";
    d.environment = "NL: 1930";
    return d;
}

std::string roster(const std::string& stem)
{
    std::string r;
    for (int j = 1; j <= 27; ++j)
        r += (j > 1 ? "|" : "") + stem + std::to_string(j);
    return r;
}

TEST(CustomRequestRow, BlueprintAndSlotTextOfASixteenTeamDesign)
{
    CustomDesign d = fullDesign(kCustomLayout2x8, "x");
    d.slots[0] = slotText("1901 Red-Sox, Boston", "BOS");
    d.slots.resize(14); // slots 15 and 16 empty
    d.slotTeamName.resize(17);
    d.slotPark.resize(17);
    d.slotRoster.resize(17);
    d.slotTeamName[2] = "Stars, North";
    d.slotPark[2] = "Field,Main";
    d.slotRoster[2] = "O'Neil, Buck|" + roster("P");
    d.careerMode = "1";
    d.injuries = true;
    const std::string init = customRequestInit(d);
    const std::vector<std::string> f = splitText(init, '^');
    ASSERT_EQ(f.size(), 8u) << init;
    EXPECT_EQ(f[0], "American|National|||American|National");
    EXPECT_EQ(f[1], "154-Classic (16 Teams)");
    EXPECT_EQ(f[2], "1");
    EXPECT_EQ(f[3], "120");
    EXPECT_EQ(f[4].substr(0, f[4].find('|')), "1901 Red Sox- Boston{BOS}"); // hyphen to blank before comma to hyphen
    EXPECT_NE(f[4].back(), '|');
    EXPECT_EQ(std::count(f[4].begin(), f[4].end(), '|'), 13);
    EXPECT_EQ(f[5], "1");
    EXPECT_EQ(f[6], "1");
    EXPECT_EQ(f[7], "2x8");

    const std::string slots = customRequestSlots(d);
    const std::vector<std::string> lines = splitText(slots, std::string_view("\r\n"));
    ASSERT_EQ(lines.size(), 17u); // 16 lines and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "01^^^");
    EXPECT_EQ(lines[1], "02^Stars*North^Field*Main^O`Neil*Buck|" + roster("P"));
    EXPECT_EQ(lines[15], "16^^^");

    const CustomRequestRow row = customRequestRowFor(d, 7, "owner", "55", {"AL|American|x", "NL|National|y"});
    EXPECT_EQ(row.envLeague, 1);
    EXPECT_EQ(row.envYear, 1930);
    EXPECT_EQ(row.dh, "N");
    EXPECT_EQ(row.myTeam, 1);
    EXPECT_EQ(customRequestInit(fullDesign(kCustomLayout4x6, "x")).substr(0, 50),
              "AL East|AL West|NL East|NL West|American|National^");
}

TEST(CustomRequestRow, PassCodeWithinTheLayoutsRange)
{
    for (int i = 0; i < 200; ++i) {
        const long four = std::atol(customPassCode(kCustomLayout4x6).c_str());
        const long two = std::atol(customPassCode(kCustomLayout2x8).c_str());
        EXPECT_TRUE(four >= 1 && four <= 10000) << four;
        EXPECT_TRUE(two >= 1 && two <= 100000) << two;
    }
}

TEST(CustomChallenge, FirstFailingCheckGivesItsMessage)
{
    CustomDesign base = fullDesign(kCustomLayout4x6, "x");
    base.challengeMode = 1;
    base.challengeAiLevel = 2;
    base.challengeTeamSlot = 3;
    base.challengeTeamControl = 110;
    base.challengeTeamText = base.slots[2];
    struct Case {
        int teams, ai, slot, control;
        std::string text;
        const char* message; // "" passes
    };
    const Case cases[] = {
        {24, 4, 3, 110, base.slots[2], "Select an AI level for Challenge Mode."},
        {24, 2, 0, 110, base.slots[2], "Click the team you want to manage before building this league."},
        {24, 2, 3, 310, base.slots[2], "Select your team on the FOUR Division Tab."},
        {16, 2, 3, 110, base.slots[2], "Select your team on the TWO Division Tab."},
        {24, 2, 3, 110, "   ", "Your selected team slot is empty. Click a team to manage."},
        {24, 2, 3, 110, base.slots[4], "Click your team again to confirm its selection."},
        {24, 2, 3, 110, base.slots[2], ""},
    };
    for (const Case& c : cases) {
        CustomDesign d = base;
        d.challengeAiLevel = c.ai;
        d.challengeTeamSlot = c.slot;
        d.challengeTeamControl = c.control;
        d.challengeTeamText = c.text;
        const ChallengeCheck check = challengeTeamCheck(c.teams, customSlotList(d), d);
        EXPECT_EQ(check.pass, std::string(c.message).empty()) << c.message;
        if (!check.pass) {
            ASSERT_EQ(check.messages.size(), 1u);
            EXPECT_EQ(check.messages[0], (CustomMessage{c.message, "Challenge Mode", "{OK}"}));
        }
    }
}

TEST(CustomStatus, PlayingStepsRoundAndStopsWhenNotPlaying)
{
    int counter = 0;
    const char* expected[] = {"Playing.", "Playing . .", "Playing . . .", "Playing . . . .", "Playing."};
    for (const char* e : expected)
        EXPECT_EQ(customPlayLabel(true, counter), e);
    EXPECT_EQ(customPlayLabel(false, counter), "");
    EXPECT_EQ(counter, 0);
}

// ---- Against the league server ------------------------------------------------------

class ServerCustomLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
        createLeagueArrays(gLeague);
    }
    void TearDown() override
    {
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
    // Signs in as a new owner of its own; `member` holds it.
    void signIn(const hlxtest::LeagueServerEnv& env, const std::string& stem = "cu")
    {
        hlxtest::FixtureConnection admin(env);
        userId_ = std::atol(admin.scalar("SELECT COALESCE(MAX(`userid`),2000)+1+FLOOR(RAND()*1000) FROM `member`").c_str());
        user_ = hlxtest::uniqueName(stem);
        admin.exec("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" + std::to_string(userId_) +
                   ",'" + user_ + "','c')");
        hlxtest::createOwnerAccount(env, user_, "pw" + user_, userId_);
        hlxtest::pointServerLinkAt(env, hlxtest::OwnerAccount{user_, "pw" + user_});
        dbPoolInit();
    }
    CustomSubmitContext context() const
    {
        CustomSubmitContext c;
        c.userId = userId_;
        c.userName = user_;
        c.histLeagues = {"AL|American League|1901", "NL|National League|1876"};
        c.supportEmail = "help@example.test";
        return c;
    }
    static int runCustomHost(const hlxtest::LeagueServerEnv& env, const std::string& options)
    {
        const std::string cmd = "HLX_DATAGEN='" + std::string(hlxDatagen()) + "' '" +
                                std::string(HLX_SOURCE_DIR) + "/tools/league-server/custom-host' '" + env.serverDir +
                                "' " + options + " > /dev/null";
        return std::system(cmd.c_str());
    }
    long userId_ = 0;
    std::string user_;
};

TEST_F(ServerCustomLeague, FullBuildRequestIsPolledUntilTheHostCompletesIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    gLeague.gNumTeams = 12;
    const std::string alias = hlxtest::uniqueName("Cl");
    CustomDesign d = fullDesign(kCustomLayout4x6, alias);
    d.slots[23].clear();
    d.slots[23] = slotText("Quote \"and\\ back", "Q");
    d.slotTeamName.resize(25);
    d.slotPark.resize(25);
    d.slotRoster.resize(25);
    d.slotTeamName[5] = "Say \"Hi\" \\o/";
    d.slotPark[5] = "Back\\Park";
    d.slotRoster[5] = roster("R");
    d.designatedHitter = true;
    const CustomSubmitResult sent = customRequestSubmit4x6(1, d, context());
    ASSERT_EQ(sent.outcome, CustomSubmitOutcome::Sent) << (sent.messages.empty() ? "" : sent.messages[0].text);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_GT(sent.requestId, 0);
    EXPECT_EQ(gLeague.gNumTeams, 12); // the loaded league keeps its own count
    customRequestSent(sent);
    EXPECT_EQ(gRequestPassCode, sent.passCode);

    const auto rows = hlxtest::FixtureConnection(env).query(
        "SELECT `userid`,`username`,`pass_code`,`action`,`league`,`lg_alias`,`init`,`init_advanced`,`message`,"
        "`status` IS NULL,`sess_code` IS NULL,`env_lg`,`env_yr`,`dh`,`challenge`,`ai`,`my_team` FROM `custom` "
        "WHERE `id` = " + std::to_string(sent.requestId));
    ASSERT_EQ(rows.size(), 1u);
    const std::vector<std::string> expected = {std::to_string(userId_), user_, sent.passCode, "Pending",
                                               "Custom_" + alias + "-01", alias, customRequestInit(d),
                                               customRequestSlots(d),
                                               "Waiting for response from server...", "1", "1", "1", "1930", "Y",
                                               "0", "0", "1"};
    EXPECT_EQ(rows[0], expected);
    EXPECT_NE(rows[0][6].find("Quote \"and\\ back{Q}"), std::string::npos); // stored intact
    EXPECT_NE(rows[0][7].find("05^Say \"Hi\" \\o/^Back\\Park^R1|"), std::string::npos);

    CustomPollStep step = customRequestPoll(false, sent.requestId);
    EXPECT_EQ(step.outcome, CustomPollOutcome::Idle);
    step = customRequestPoll(true, sent.requestId);
    EXPECT_EQ(step.outcome, CustomPollOutcome::Continue);
    EXPECT_EQ(step.statusText, "Waiting for response from server...");

    ASSERT_EQ(runCustomHost(env, "--once --step"), 0);
    step = customRequestPoll(true, sent.requestId);
    EXPECT_EQ(step.outcome, CustomPollOutcome::Continue);
    EXPECT_EQ(step.statusText, "Your league is being built: drafting the historical rosters ...");

    ASSERT_EQ(runCustomHost(env, "--once --step"), 0);
    step = customRequestPoll(true, sent.requestId);
    ASSERT_EQ(step.outcome, CustomPollOutcome::Completed);
    EXPECT_EQ(step.alias, alias);
    EXPECT_EQ(step.installingText, "Installing Custom_" + alias + "-01 League...");
    EXPECT_EQ(joinAliasIsCustom(alias), 1);
    // the alias is used now
    EXPECT_EQ(customRequestId(alias, {}), 0);
}

// The designer was given its league name when it opened; by the time the
// owner sends, the name may be taken: by the owner's earlier request that the
// host has built since (its league and franchise carry the name), or it is
// not of the server's form at all. The request goes out under a fresh free
// name, one the host builds, never refused by the server as "not taken".
TEST_F(ServerCustomLeague, DesignerNameTakenSinceIsReplacedByAFreeOne)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "dn");
    hlxtest::FixtureConnection admin(env);
    const std::string part = user_.substr(0, 8);
    auto actionOf = [&](long id) {
        return admin.scalar("SELECT `action` FROM `custom` WHERE `id` = " + std::to_string(id));
    };
    // the owner's first request, built by the host
    const std::string heldName = "Custom_" + part + "-01";
    CustomDesign first = fullDesign(kCustomLayout4x6, hlxtest::uniqueName("Dn"));
    first.leagueName = heldName;
    const CustomSubmitResult built = customRequestSubmit4x6(1, first, context());
    ASSERT_EQ(built.outcome, CustomSubmitOutcome::Sent) << (built.messages.empty() ? "" : built.messages[0].text);
    ASSERT_EQ(runCustomHost(env, "--once"), 0);
    ASSERT_EQ(actionOf(built.requestId), "Completed");
    ASSERT_EQ(admin.scalar("SELECT COUNT(*) FROM `property` WHERE `lg` = '" + heldName + "'"), "1");

    struct Case {
        const char* what;
        std::string given; // the name the designer holds
    };
    const Case cases[] = {
        {"the league the host built for the earlier request", heldName},
        {"a name not of the server's form", "Custom_test"},
        {"a name the server refuses for its \"..\"", "Custom_a..b-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomDesign d = fullDesign(kCustomLayout4x6, hlxtest::uniqueName("Dn"));
        d.leagueName = c.given;
        const CustomSubmitResult r = customRequestSubmit4x6(1, d, context());
        ASSERT_EQ(r.outcome, CustomSubmitOutcome::Sent) << (r.messages.empty() ? "" : r.messages[0].text);
        EXPECT_NE(r.row.league, c.given);
        EXPECT_EQ(r.row.league.rfind("Custom_" + part + "-", 0), 0u) << r.row.league;
        EXPECT_EQ(admin.scalar("SELECT `league` FROM `custom` WHERE `id` = " + std::to_string(r.requestId)),
                  r.row.league);
        // the host builds it under that name
        ASSERT_EQ(runCustomHost(env, "--once"), 0);
        EXPECT_EQ(actionOf(r.requestId), "Completed")
            << admin.scalar("SELECT `message` FROM `custom` WHERE `id` = " + std::to_string(r.requestId));
        EXPECT_EQ(admin.scalar("SELECT COUNT(*) FROM `property` WHERE `lg` = '" + r.row.league + "'"), "1");
    }
}

TEST_F(ServerCustomLeague, ChecksRefuseInTheirOrderWithTheirMessages)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env);
    gLeague.gNumTeams = 24;
    const std::string used = hlxtest::uniqueName("Used");
    hlxtest::adminExec(env, "INSERT INTO `league` (`lgnm`) VALUES ('" + used + "')");
    const std::string free = hlxtest::uniqueName("Free");

    struct Case {
        std::string name;
        std::function<void(CustomDesign&)> change;
        int eventCode;
        std::vector<std::string> texts;
    };
    const std::string illegal = "Blank field or illegal character (only hyphens '-' allowed) in league name.";
    const std::vector<Case> cases = {
        {"dot", [](CustomDesign& d) { d.alias = "My.League"; }, 1, {illegal}},
        {"blank", [](CustomDesign& d) { d.alias = "   "; }, 1, {illegal}},
        {"backslash", [](CustomDesign& d) { d.alias = "a\\b"; }, 1, {illegal}},
        {"used", [&](CustomDesign& d) { d.alias = " " + used + " "; }, 1,
         {"The league name '" + used + "' has been used already. You should change the name.{!}"}},
        {"installed", [&](CustomDesign& d) { d.alias = "Mine"; }, 1,
         {"The league name 'Mine' has been used already. You should change the name.{!}"}},
        {"unfinished", [](CustomDesign& d) {
             d.slotTeamName.assign(25, "");
             d.slotRoster.assign(25, "");
             d.slotTeamName[4] = "Half";
             d.slotRoster[4] = "a|b";
         }, 1,
         {"Some work was done in the Team Designer Window for Team Slot # 4 but was not completed. Either complete it "
          "or reopen the window to erase it.{!}"}},
        {"slot 1 empty", [](CustomDesign& d) { d.slots[0].clear(); }, 1, {"One or more team slots has not been filled."}},
        {"slot 1 empty posted", [](CustomDesign& d) { d.slots[0].clear(); d.challengeMode = 1; d.challengeAiLevel = 9; },
         410, {"Select an AI level for Challenge Mode."}},
        {"three slots", [](CustomDesign& d) { d.slots[5] = d.slots[1]; d.slots[9] = d.slots[1]; }, 1,
         std::vector<std::string>(6, "You have used 1927 Team 2{T2} more than once. This is not allowed.")},
    };
    for (const Case& c : cases) {
        CustomDesign d = fullDesign(kCustomLayout4x6, free);
        c.change(d);
        CustomSubmitContext ctx = context();
        ctx.installed = {"Mine\\"};
        const CustomSubmitResult r = customRequestSubmit4x6(c.eventCode, d, ctx);
        EXPECT_EQ(r.outcome, CustomSubmitOutcome::Refused) << c.name;
        std::vector<std::string> texts;
        for (const CustomMessage& m : r.messages)
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
    // a refused 16-team request leaves the loaded league's count alone
    CustomDesign two = fullDesign(kCustomLayout2x8, "a.b");
    EXPECT_EQ(customRequestSubmit2x8(1, two, context()).outcome, CustomSubmitOutcome::Refused);
    // (its league name is of its own alias too: a name an earlier run's
    // request holds, or the league the host built for that request, is taken)
    two = fullDesign(kCustomLayout2x8, hlxtest::uniqueName("Two"));
    const CustomSubmitResult sent = customRequestSubmit2x8(1, two, context());
    EXPECT_EQ(sent.outcome, CustomSubmitOutcome::Sent) << (sent.messages.empty() ? "" : sent.messages[0].text);
    EXPECT_EQ(sent.row.league, two.leagueName);
    EXPECT_EQ(sent.teams, 16);
    EXPECT_EQ(gLeague.gNumTeams, 24);
    EXPECT_NE(sent.row.init.find("^2x8"), std::string::npos);
}

TEST_F(ServerCustomLeague, OnlyTheOwnersOwnPendingRequestBlocksIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "pe");
    // another owner whose name holds this owner's name has a request pending
    hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`action`,`league`,`lg_alias`) VALUES (" +
                                std::to_string(userId_ + 100000) + ",'x" + user_ + "x','Pending','Custom_" + user_ +
                                "-01','other" + user_ + "')");
    const CustomSubmitResult first = customRequestSubmit4x6(1, fullDesign(kCustomLayout4x6, hlxtest::uniqueName("P")),
                                                            context());
    ASSERT_EQ(first.outcome, CustomSubmitOutcome::Sent);
    const CustomSubmitResult second = customRequestSubmit4x6(1, fullDesign(kCustomLayout4x6, hlxtest::uniqueName("P")),
                                                             context());
    EXPECT_EQ(second.outcome, CustomSubmitOutcome::Refused);
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_EQ(second.messages[0],
              (CustomMessage{"You cannot submit while you have a request pending for a custom league. Wait for your "
                             "previous request to be filled or contact us at help@example.test if you need help.",
                             "Custom League Message", "{OK}"}));
}

TEST_F(ServerCustomLeague, OwnerSeesAndWritesOnlyItsOwnRequests)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "ow");
    const std::string other = hlxtest::uniqueName("oth");
    hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`action`,`lg_alias`,`sess_code`) VALUES (" +
                                std::to_string(userId_ + 200000) + ",'" + other + "','Completed','" + other + "','F')");
    const std::string id = hlxtest::adminScalar(env, "SELECT `id` FROM `custom` WHERE `lg_alias`='" + other + "'");
    EXPECT_EQ(customRequestPoll(true, std::atol(id.c_str())).outcome, CustomPollOutcome::Continue); // no row seen
    EXPECT_EQ(customSessionAcknowledge(std::atoll(id.c_str()), "F", "X"), 0);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `sess_code` FROM `custom` WHERE `id`=" + id), "F");
    // an insert under another account's name is refused by the server
    CustomSubmitContext ctx = context();
    ctx.userName = other;
    EXPECT_EQ(customRequestSubmit4x6(1, fullDesign(kCustomLayout4x6, hlxtest::uniqueName("W")), ctx).outcome,
              CustomSubmitOutcome::InsertFailed);
}

// The link of the request's row drops as the row goes out: the server's
// answer never comes, so the request is not said to be unsent (it may be
// filed); its pass code and alias find it again once the server answers:
// here the server never ran it, and says it holds no such row; a row of that
// code (filed after all) is found by its id.
TEST_F(ServerCustomLeague, ARequestWhoseAnswerIsLostMayBeFiledAndIsFoundByItsPassCode)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "lo");
    const std::string alias = hlxtest::uniqueName("Lost");
    bool dropped = false;
    setCustomSubmitProbe([&](const std::string& stage) {
        if (stage != "inserting")
            return;
        // every connection of the owner's account goes, as a dropped link takes them
        hlxtest::FixtureConnection admin(env);
        for (const auto& row : admin.query("SELECT `ID` FROM information_schema.PROCESSLIST WHERE `USER` = '" +
                                           user_ + "'"))
            hlxtest::killConnection(env, std::atoll(row[0].c_str()));
        dropped = true;
    });
    const CustomSubmitResult r = customRequestSubmit4x6(1, fullDesign(kCustomLayout4x6, alias), context());
    setCustomSubmitProbe({});
    ASSERT_TRUE(dropped);
    EXPECT_EQ(r.outcome, CustomSubmitOutcome::Unanswered);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], (CustomMessage{kCustomRequestUnanswered, "Custom League Message", "{OK}"}));
    EXPECT_FALSE(r.passCode.empty());
    EXPECT_EQ(r.row.alias, alias);

    customRequestSent(r);
    EXPECT_EQ(gCustomRequestId, 0);
    EXPECT_EQ(gCustomRequestUnansweredAlias, alias);
    EXPECT_EQ(gRequestPassCode, r.passCode);
    EXPECT_EQ(customRequestFind(userId_, alias, r.passCode).outcome, RequestFindAnswer::Outcome::NoRow);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `custom` WHERE `lg_alias` = '" + alias + "'"), "0");

    hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`pass_code`,`action`,`lg_alias`) VALUES (" +
                                std::to_string(userId_) + ",'" + user_ + "','" + r.passCode + "','Pending','" + alias +
                                "')");
    const RequestFindAnswer found = customRequestFind(userId_, alias, r.passCode);
    EXPECT_EQ(found.outcome, RequestFindAnswer::Outcome::Found);
    EXPECT_EQ(std::to_string(found.id),
              hlxtest::adminScalar(env, "SELECT `id` FROM `custom` WHERE `lg_alias` = '" + alias + "'"));
    // another owner's row of the same code and alias is not the owner's
    EXPECT_EQ(customRequestFind(userId_ + 1, alias, r.passCode).outcome, RequestFindAnswer::Outcome::NoRow);
    gCustomRequestUnansweredAlias.clear();
    gRequestPassCode.clear();
}

TEST_F(ServerCustomLeague, LeagueNameSkipsTheTakenCandidates)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "ln");
    const std::string uid = std::to_string(userId_);
    const std::string part = user_.substr(0, 8);
    for (const char* lg : {"Custom_a-01", "Custom_b-02", "Custom_c-03", "Custom_Custom"})
        hlxtest::adminExec(env, "INSERT INTO `property` (`userid`,`lg`,`alias`) VALUES (" + uid + ",'" + lg + "','" +
                                    hlxtest::uniqueName("al") + "')");
    for (const char* n : {"04", "05"})
        hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`league`) VALUES (" + uid + ",'" + user_ +
                                    "','Custom_" + part + "-" + n + "')");
    EXPECT_EQ(customLeagueName(userId_, "  " + user_ + " "), "Custom_" + part + "-06");
}

// A name is given only when the server said it is free: fifty taken
// candidates or no server give none, and a request without a name is
// refused with its reason instead of being built over a taken name.
TEST_F(ServerCustomLeague, NoConfirmedFreeNameRefusesTheRequest)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "nf");
    const std::string uid = std::to_string(userId_);
    const std::string part = user_.substr(0, 8);
    for (int n = 1; n <= kCustomNameTries; ++n)
        hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`action`,`league`) VALUES (" + uid + ",'" +
                                    user_ + "','Completed','Custom_" + part + "-" + zeroPadded(n, 2) + "')");
    const std::string refusal = std::string(kCustomNoFreeNameText) + "help@example.test.";
    struct Case {
        const char* what;
        std::string freed; // a candidate made free first ("" none)
        std::string name;  // the name given
    };
    const Case cases[] = {
        {"every candidate taken", "", ""},
        {"the seventeenth made free", "Custom_" + part + "-17", "Custom_" + part + "-17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.freed.empty())
            hlxtest::adminExec(env, "DELETE FROM `custom` WHERE `league`='" + c.freed + "'");
        EXPECT_EQ(customLeagueName(userId_, user_), c.name);
        const std::string alias = hlxtest::uniqueName("Nf");
        CustomDesign d = fullDesign(kCustomLayout4x6, alias);
        d.leagueName.clear(); // the designer was given none
        const CustomSubmitResult r = customRequestSubmit4x6(1, d, context());
        const std::string inserted =
            hlxtest::adminScalar(env, "SELECT COUNT(*) FROM `custom` WHERE `lg_alias`='" + alias + "'");
        if (c.name.empty()) {
            EXPECT_EQ(r.outcome, CustomSubmitOutcome::Refused);
            ASSERT_EQ(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0].text, refusal);
            EXPECT_EQ(inserted, "0");
        } else {
            EXPECT_EQ(r.outcome, CustomSubmitOutcome::Sent);
            EXPECT_EQ(r.row.league, c.name);
            EXPECT_EQ(inserted, "1");
        }
    }
    // no server to ask: no name
    dbPoolClose();
    EXPECT_EQ(customLeagueName(userId_, user_), "");
}

class ServerCustomStatus : public ServerCustomLeague {
protected:
    // A built league of the owner in the session state `code`.
    long long row(const hlxtest::LeagueServerEnv& env, const std::string& alias, const std::string& code,
                  const std::string& message, const std::string& status = "Active")
    {
        hlxtest::adminExec(env, "INSERT INTO `custom` (`userid`,`username`,`action`,`lg_alias`,`sess_code`,"
                                "`sess_start`,`sess_stop`,`message`,`status`,`claimed`) VALUES (" +
                                    std::to_string(userId_) + ",'" + user_ + "','Completed','" + alias + "','" + code +
                                    "','Apr 1','May 1','" + message + "','" + status + "','" + host_ + "-7')");
        return std::atoll(
            hlxtest::adminScalar(env, "SELECT MAX(`id`) FROM `custom` WHERE `lg_alias`='" + alias + "'").c_str());
    }
    CustomStatusInput input(const std::string& alias, const std::string& packet = "5")
    {
        CustomStatusInput in;
        in.customLeague = true;
        in.alias = alias;
        in.packetId = packet;
        in.newResultLeagues = "Other; " + alias;
        in.hostLabel = "HOST: OLD";
        return in;
    }
    std::string host_ = "h-" + hlxtest::uniqueName("st") + "-1";
};

TEST_F(ServerCustomStatus, SessionCodesAreAcknowledgedAndShown)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "cs");
    hlxtest::NoticeRecorder notices;
    CustomStatusMemory memory;
    const std::string alias = hlxtest::uniqueName("St");

    // a finished event whose result set is loaded: "X" and light 4 in the same call
    const long long id = row(env, alias, "F", "5");
    CustomStatusView v = checkStatus(input(alias), memory);
    EXPECT_EQ(v.sessCode, "X");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `sess_code` FROM `custom` WHERE `id`=" + std::to_string(id)), "X");
    EXPECT_EQ(v.light, 4);
    EXPECT_EQ(v.result, 1);
    EXPECT_TRUE(v.displayChanged);
    EXPECT_EQ(v.newResultLeagues, "Other");
    gNewResultLeagues = "Other; " + alias;
    checkStatusApply(v);
    EXPECT_EQ(gNewResultLeagues, "Other");
    EXPECT_EQ(notices.of(NoticeKind::TeamWireChanged).size(), 1u);
    // no host row: the host label keeps its text
    EXPECT_FALSE(v.hostLabelChanged);
    EXPECT_EQ(v.hostLabel, "HOST: OLD");
    // the same state again draws nothing new
    EXPECT_FALSE(checkStatus(input(alias), memory).displayChanged);

    // a failed reset shows its message, leaves lights and buttons and becomes "X"
    hlxtest::adminExec(env, "INSERT INTO `host_status` (`host`,`status`) VALUES ('" + host_ + "','BUSY')");
    hlxtest::adminExec(env, "UPDATE `custom` SET `sess_code`='RF' WHERE `id`=" + std::to_string(id));
    v = checkStatus(input(alias, "9"), memory);
    EXPECT_EQ(v.messageText.rfind("Your request to reset the league could not be completed safely.", 0), 0u);
    EXPECT_EQ(v.light, -1);
    EXPECT_EQ(v.simulate, CustomButton::Leave);
    EXPECT_EQ(v.result, 0);
    EXPECT_TRUE(v.hostLabelChanged);
    EXPECT_EQ(v.hostLabel, "HOST: BUSY");
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `sess_code` FROM `custom` WHERE `id`=" + std::to_string(id)), "X");
    v = checkStatus(input(alias, "9"), memory);
    EXPECT_EQ(v.messageText.rfind("Your simulation host is currently busy, but you may queue", 0), 0u);
    EXPECT_EQ(v.simulate, CustomButton::Enable);

    // playing: the steps go round
    hlxtest::adminExec(env, "UPDATE `custom` SET `sess_code`='P' WHERE `id`=" + std::to_string(id));
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i)
        labels.push_back(checkStatus(input(alias, "9"), memory).playLabel);
    EXPECT_EQ(labels, (std::vector<std::string>{"Playing.", "Playing . .", "Playing . . .", "Playing . . . .",
                                                "Playing."}));

    // an acknowledgement whose row moved on changes nothing
    EXPECT_EQ(customSessionAcknowledge(id, "F", "X"), 0);
    EXPECT_EQ(hlxtest::adminScalar(env, "SELECT `sess_code` FROM `custom` WHERE `id`=" + std::to_string(id)), "P");

    // a finished event not yet loaded: the bulb once, results fetched once when asked
    hlxtest::adminExec(env, "UPDATE `custom` SET `sess_code`='F', `message`='12' WHERE `id`=" + std::to_string(id));
    CustomStatusInput in = input(alias, "9");
    in.newResultLeagues = "";
    in.autoGet = true;
    v = checkStatus(in, memory);
    EXPECT_EQ(v.light, 3);
    EXPECT_TRUE(v.bulb);
    EXPECT_TRUE(v.getResults);
    EXPECT_EQ(v.newResultLeagues, alias);
    EXPECT_TRUE(newResultsListed(v.newResultLeagues, alias));
    in.newResultLeagues = v.newResultLeagues;
    v = checkStatus(in, memory);
    EXPECT_FALSE(v.bulb);
    EXPECT_FALSE(v.getResults);
    // the list names other leagues, one of them holding this alias inside
    // its own: this league is added, once, with the list's one separator
    const std::pair<std::string, std::string> lists[] = {
        {"Other; " + alias + "0", "Other; " + alias + "0; " + alias},
        {"None", alias},
        {alias + "_0|Other", alias + "_0; Other; " + alias},
    };
    for (const auto& [others, listed] : lists) {
        SCOPED_TRACE(others);
        CustomStatusMemory fresh;
        in.newResultLeagues = others;
        in.autoGet = false;
        v = checkStatus(in, fresh);
        EXPECT_TRUE(v.bulb);
        EXPECT_EQ(v.newResultLeagues, listed);
        EXPECT_TRUE(newResultsListed(v.newResultLeagues, alias));
    }
    hlxtest::adminExec(env, "DELETE FROM `host_status` WHERE `host`='" + host_ + "'");
}

TEST_F(ServerCustomStatus, ResetCompletionThatStaysIsReportedOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "rc");
    CustomStatusMemory memory;
    const std::string alias = hlxtest::uniqueName("Rc");
    // "RC" is turned into "F" and read again
    const long long id = row(env, alias, "RC", "3");
    CustomStatusView v = checkStatus(input(alias, "9"), memory);
    EXPECT_EQ(v.sessCode, "F");
    EXPECT_EQ(v.light, 3);
    // a row the server keeps at "RC": one turn, then the check gives up
    hlxtest::adminExec(env, "CREATE TRIGGER IF NOT EXISTS `test_keeps_rc` BEFORE UPDATE ON `custom` FOR EACH ROW "
                            "SET NEW.`sess_code` = IF(OLD.`sess_code` = 'RC' AND OLD.`lg_alias` LIKE 'Rc%', 'RC', "
                            "NEW.`sess_code`)");
    hlxtest::adminExec(env, "UPDATE `custom` SET `sess_code`='RC' WHERE `id`=" + std::to_string(id));
    v = checkStatus(input(alias, "9"), memory);
    hlxtest::adminExec(env, "DROP TRIGGER IF EXISTS `test_keeps_rc`");
    EXPECT_EQ(v.result, 0);
    EXPECT_FALSE(v.read);
    // not a custom league: nothing is asked
    CustomStatusInput none = input(alias);
    none.customLeague = false;
    EXPECT_FALSE(checkStatus(none, memory).read);
}

// A request the host could not carry out (the session code E it gives a
// row whose statements failed) is told as such, and every button may send
// a request again.
TEST_F(ServerCustomStatus, ARequestTheHostCouldNotCarryOutIsToldAndMaySendAgain)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "ce");
    CustomStatusMemory memory;
    const std::string alias = hlxtest::uniqueName("Ce");
    row(env, alias, "E", "2027.20");
    const CustomStatusView v = checkStatus(input(alias, "2027.20"), memory);
    EXPECT_EQ(v.sessCode, "E");
    EXPECT_EQ(v.messageText, "The simulation host could not carry out your last request, so nothing of it was done. "
                             "Please send it again; if it fails again, contact support.");
    EXPECT_EQ(v.light, 0);
    EXPECT_EQ(v.simulate, CustomButton::Enable);
    EXPECT_EQ(v.reset, CustomButton::Enable);
    EXPECT_EQ(v.terminate, CustomButton::Enable);
    EXPECT_EQ(v.result, 1);
}

TEST_F(ServerCustomStatus, CustomOnlyWhenTheLeagueNameHoldsCustomOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "ic");
    struct Case {
        const char* lg;
        int custom;
    };
    for (const Case& c : {Case{"Custom_ab-01", 1}, Case{"Custom_Custom", 0}, Case{"Classic", 0}}) {
        const std::string alias = hlxtest::uniqueName("Ic");
        hlxtest::adminExec(env, "INSERT INTO `property` (`lg`,`alias`) VALUES ('" + std::string(c.lg) + "','" + alias +
                                    "')");
        EXPECT_EQ(joinAliasIsCustom(alias), c.custom) << c.lg;
        EXPECT_EQ(joinAliasIsCustom(alias + "\\"), c.custom) << c.lg;
    }
}

// ---- The historical team table ----------------------------------------------------------

class ServerTeamsCsv : public ServerCustomLeague {
protected:
    void TearDown() override
    {
        if (env_)
            hlxtest::adminExec(*env_, "DELETE FROM `blobs` WHERE `name1`='Teams.csv'");
        env_.reset();
        ServerCustomLeague::TearDown();
    }
    // The server's table and its stamp.
    std::string serve(const hlxtest::LeagueServerEnv& env, const std::string& bytesSql)
    {
        env_ = env;
        hlxtest::adminExec(env, "DELETE FROM `blobs` WHERE `name1`='Teams.csv'");
        hlxtest::adminExec(env, "INSERT INTO `blobs` (`typ`,`name1`,`data1`,`updated_at`) VALUES ('','Teams.csv'," +
                                    bytesSql + ",'2026-03-04 05:06:07')");
        return "2026-03-04 05:06:07";
    }
    void local(const char* name, const std::string& text)
    {
        std::ofstream(tmp_.path() / name, std::ios::binary) << text;
    }
    std::string read(const char* name)
    {
        std::ifstream in(tmp_.path() / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // One run of the worker; its notices.
    std::vector<Notice> fetch()
    {
        hlxtest::NoticeRecorder notices;
        EXPECT_TRUE(teamsCsvStart(tmp_.str()));
        gTeamsCsvThread.waitForEnd([] { kit::doEvents(); });
        return notices.notices();
    }
    static std::string line(const std::string& season, const std::string& name, int wins, int losses)
    {
        std::vector<std::string> f(48, "");
        f[0] = season;
        f[1] = "AL";
        f[5] = "2";
        f[6] = std::to_string(wins + losses);
        f[8] = std::to_string(wins);
        f[9] = std::to_string(losses);
        f[10] = "Y";
        f[12] = "N";
        f[13] = "N";
        f[40] = name;
        f[47] = "NYA";
        std::string out;
        for (size_t i = 0; i < f.size(); ++i)
            out += (i ? "," : "") + f[i];
        return out;
    }
    std::optional<hlxtest::LeagueServerEnv> env_;
    hlxtest::TempDir tmp_;
};

TEST_F(ServerTeamsCsv, StaleOrMissingStampDownloadsAndTheHeaderLineIsSkipped)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "tc");
    const std::string table = line("1927", "Yankees", 110, 44) + "\r\n" + line("1927", "Athletics", 91, 63) + "\r\n" +
                              line("1870", "Too Early", 1, 1) + "\r\n" + line("1928", "Yankees", 0, 0) + "\r\n";
    std::string hex;
    for (unsigned char c : table) {
        static const char* digits = "0123456789ABCDEF";
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    const std::string stamp = serve(env, "UNHEX('" + hex + "')");
    local("Teams.csv", "old");
    EXPECT_EQ(teamsCsvVersion(tmp_.str()), 1); // no Teams.ver
    std::vector<Notice> seen = fetch();
    EXPECT_EQ(read("Teams.csv"), table);
    EXPECT_EQ(read("Teams.ver"), stamp);
    EXPECT_EQ(teamsCsvVersion(tmp_.str()), 0);
    // the first line (a team season too) is dropped, 1870 skipped
    ASSERT_EQ(gHistoricalTeams.size(), 4u);
    EXPECT_EQ(gHistoricalTeams[1], "");
    EXPECT_EQ(gHistoricalTeams[2], "1927|AL|NYA|.591|Y|N|N|154|91|63|2|Athletics");
    EXPECT_EQ(gHistoricalTeams[3], "1928|AL|NYA|.000|Y|N|N|0|0|0|2|Yankees");
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].text, "Checking server for needed data...");
    EXPECT_EQ(seen[1].kind, NoticeKind::HistoricalTeams);
    EXPECT_EQ(seen[1].value, kHistoricalTeamsLoaded);
    EXPECT_EQ(seen[2].text, customDesignerInstructions());
    EXPECT_EQ(seen[3].value, kHistoricalTeamsReady);

    // a current stamp: the local table stays and is loaded
    local("Teams.csv", "header\n" + line("1930", "Local", 1, 3) + "\n");
    fetch();
    EXPECT_EQ(read("Teams.csv").substr(0, 7), "header\n");
    ASSERT_EQ(gHistoricalTeams.size(), 3u);
    EXPECT_EQ(gHistoricalTeams[2], "1930|AL|NYA|.250|Y|N|N|4|1|3|2|Local");
}

TEST_F(ServerTeamsCsv, HeaderOnlyGivesMissingAndAFailedTransferKeepsTheOldTable)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "th");
    serve(env, "'season,lg,x'");
    std::vector<Notice> seen = fetch();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().kind, NoticeKind::HistoricalTeams);
    EXPECT_EQ(seen.back().value, kHistoricalTeamsMissing);
    EXPECT_EQ(seen[seen.size() - 2].text, customDesignerInstructions());
    EXPECT_EQ(gHistoricalTeams.size(), 2u);

    // the server's table does not arrive: the old one stays, no new stamp
    fs::remove(tmp_.path() / "Teams.ver");
    local("Teams.csv", "head\n" + line("1950", "Old", 2, 2) + "\n");
    serve(env, "NULL");
    seen = fetch();
    EXPECT_EQ(read("Teams.csv"), "head\n" + line("1950", "Old", 2, 2) + "\n");
    EXPECT_FALSE(fs::exists(tmp_.path() / "Teams.ver"));
    EXPECT_EQ(seen.back().value, kHistoricalTeamsReady);
    for (const auto& e : fs::directory_iterator(tmp_.path()))
        EXPECT_FALSE(isAtomicWriteTemporary(e.path().filename().string())) << e.path();
}

TEST_F(ServerTeamsCsv, ALinkLostMidTransferIsLoggedAndKeepsNothingOfIt)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    signIn(env, "tx");
    // some 2 MB of table, more than the relay lets through on one connection
    const std::string row = line("1960", "Big", 80, 74) + "\r\n";
    serve(env, "CONCAT('head\\r\\n', REPEAT('" + row.substr(0, row.size() - 2) + "\\r\\n', 20000))");
    const std::string old = "head\n" + line("1950", "Old", 2, 2) + "\n";
    local("Teams.csv", old);
    hlxtest::CuttingProxy relay(env.host, env.port, 1u << 20);
    ASSERT_GT(relay.port(), 0);
    dbPoolClose();
    gServerLink.port = relay.port();
    dbPoolInit();
    const std::string savedFolder = nb_data_loc;
    nb_data_loc = tmp_.str(); // the diagnostics log goes beside the table
    gAdminMode = 1;
    const std::vector<Notice> seen = fetch();
    gAdminMode = 0;
    nb_data_loc = savedFolder;

    EXPECT_GE(relay.cuts(), 1); // the transfer was really under way when the link went
    const std::string kept = read("Teams.csv");
    EXPECT_TRUE(kept == old) << "Teams.csv holds " << kept.size() << " bytes";
    EXPECT_FALSE(fs::exists(tmp_.path() / "Teams.ver"));
    for (const auto& e : fs::directory_iterator(tmp_.path()))
        EXPECT_FALSE(isAtomicWriteTemporary(e.path().filename().string())) << e.path();
    EXPECT_NE(read("audit.txt").find("Procedure:Teams.csv download: "), std::string::npos) << read("audit.txt");
    // the old table is what the designer gets
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().value, kHistoricalTeamsReady);
    ASSERT_EQ(gHistoricalTeams.size(), 3u);
    EXPECT_EQ(gHistoricalTeams[2], "1950|AL|NYA|.500|Y|N|N|4|2|2|2|Old");
}

} // namespace
