// Joining a league: the team-name checks and the official name, the request
// token, the earlier-request decision, the status poll's reading of a row,
// the installed-league counts, the franchise profile texts, and the join
// statements against the local league server with its join host.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <regex>
#include <set>

#include "frame/globals.h"
#include "frame/random.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"
#include "server/join.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"

namespace {

TEST(JoinNameChecks, TeamNameLengthAndRefusedCharacters)
{
    struct Case {
        std::string name;
        bool valid;
    };
    const Case cases[] = {
        {"Abcd", true},
        {"Abc", false},
        {std::string(22, 'a'), true},
        {std::string(23, 'a'), false},
        {"  ab", true},              // blanks count as typed
        {"ab  ", true},
        {"Red|Sox", true},
        {"Say \"Hi\"", true},
        {"Team 1901", true},
        {"", false},
        // the code page's bytes the league server refuses: the no-break
        // space, control bytes and the bytes that stand for control characters
        {"Bay\xA0" "City", false},
        {"Bay\tCity", false},
        {"Bay\x7F" "City", false},
        {"Bay\x81" "City", false},
        {"Bay\x9D" "City", false},
        // and its letters, which the server takes
        {"Montr\xE9" "al", true},
        {"Euro\x80" "s", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinTeamNameValid(c.name), c.valid) << "[" << c.name << "]";
    const std::string refused = kJoinRefusedCharacters;
    EXPECT_EQ(refused.size(), 30u);
    for (char r : refused)
        EXPECT_FALSE(joinTeamNameValid(std::string("Lions") + r + "X")) << r;
}

TEST(JoinNameChecks, CityPrefixCountsOnlyAfterABlank)
{
    struct Case {
        const char* prefixLabel;
        const char* typed;
        bool refused;
    };
    const Case cases[] = {
        {" Boston", "Lions", false},
        {" Boston", "Boston Lions", false},   // at the start there is no blank before it
        {" Boston", "Big boston Lions", true},
        {" Boston", "Lions BOSTON", true},
        {"", "Boston Lions", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinPrefixInName(c.prefixLabel, c.typed), c.refused) << c.typed;
}

TEST(JoinNameChecks, OfficialNameFromTypedNameWithExtraBlanks)
{
    struct Case {
        const char* prefixLabel;
        const char* typed;
        const char* official;
    };
    const Case cases[] = {
        {" Boston", "  red   sox ", "Boston Red Sox"},
        {"", "the   lions", "The Lions"},
        {" Boston", "Boston Lions", "Boston Boston Lions"},
        {" new york", "  giants", "New York Giants"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinOfficialName(c.prefixLabel, c.typed), c.official) << c.typed;
}

TEST(JoinNameChecks, NameEmailAndLeagueChoice)
{
    EXPECT_FALSE(joinNameChanged("", ""));
    EXPECT_FALSE(joinNameChanged("  Boston Lions ", " Boston Lions"));
    EXPECT_TRUE(joinNameChanged("Lions", " Boston Lions"));

    EXPECT_TRUE(joinEmailValid("a@b.c", "a@b.c"));
    EXPECT_FALSE(joinEmailValid("a@b.c", "a@b.d"));
    EXPECT_FALSE(joinEmailValid("a@@b.c", "a@@b.c"));
    EXPECT_FALSE(joinEmailValid("a@bc", "a@bc"));
    EXPECT_FALSE(joinEmailValid("", ""));
    // a control character, which the league server refuses in an address
    for (const char* email : {"a@b.c\n", "a@b\r.c", "a\t@b.c", "a@b.c\x81", "a@b.c\x7F"})
        EXPECT_FALSE(joinEmailValid(email, email)) << email;
    EXPECT_TRUE(joinEmailValid("\xE9l\xE8ve@b.c", "\xE9l\xE8ve@b.c"));

    struct Case {
        const char* publicText;
        const char* privateText;
        bool chosen;
        const char* league;
    };
    const Case cases[] = {
        {"Classic", "Please Select...", true, "Classic"},
        {"Please Select...", "Secret", true, "Secret"},
        {"Please Select...", "Please Select...", false, ""},
        {"Classic", "Secret", false, ""},
    };
    for (const Case& c : cases) {
        std::string league;
        EXPECT_EQ(joinLeagueChoice(c.publicText, c.privateText, league), c.chosen) << c.publicText;
        if (c.chosen) {
            EXPECT_EQ(league, c.league);
        }
    }
    EXPECT_EQ(joinFranchiseLeague("Please Select...", "Secret"), "Secret");
    EXPECT_EQ(joinFranchiseLeague("Classic", "Please Select..."), "Classic");
}

TEST(RequestToken, TwentyDigitsWithLeadingZerosAndDistinct)
{
    mwcRandom(-2024);
    std::set<std::string> seen;
    bool leadingZero = false;
    for (int i = 0; i < 300; ++i) {
        const std::string t = requestToken();
        ASSERT_EQ(t.size(), 20u);
        EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
        leadingZero = leadingZero || t[0] == '0';
        seen.insert(t);
    }
    EXPECT_TRUE(leadingZero);
    EXPECT_EQ(seen.size(), 300u);
}

// A token is a secret: the game's generator, which a seed repeats, has no part in it.
TEST(RequestToken, TheGamesGeneratorDoesNotDecideIt)
{
    std::set<std::string> seen;
    std::array<int, 10> digits{};
    for (int i = 0; i < 50; ++i) {
        mwcRandom(-2024);
        const std::string t = requestToken();
        seen.insert(t);
        for (char c : t)
            ++digits[c - '0'];
    }
    EXPECT_EQ(seen.size(), 50u);
    for (int d = 0; d < 10; ++d) // 1000 digits: each about 100 times
        EXPECT_GT(digits[d], 40) << d;
}

TEST(EarlierRequest, DecisionTable)
{
    const std::vector<std::string> installed = {"Classic", "Other"};
    struct Case {
        EarlierRequestRow row;
        bool admin;
        EarlierRequest decision;
    };
    const Case cases[] = {
        {{"", "", ""}, false, EarlierRequest::FileNew},
        {{"0123", "Pending", ""}, true, EarlierRequest::FileNew},
        {{"0123", "Pending", ""}, false, EarlierRequest::RefuseOpen},
        {{"0123", "Processing", ""}, false, EarlierRequest::RefuseOpen},
        {{"0123", "Problem", "FAIL|Team taken"}, false, EarlierRequest::AskCancelFailed},
        {{"0123", "Pending", "FAIL|x"}, false, EarlierRequest::AskCancelFailed},
        {{"0123", "Completed", "PASS|code-1|Newbie"}, false, EarlierRequest::ResumeCompleted},
        {{"0123", "Completed", "PASS|code-1|Classic"}, false, EarlierRequest::CleanupThenFile},
        {{"0123", "Completed", "PASS|code-1|classic"}, false, EarlierRequest::ResumeCompleted},
        {{"0123", "Completed", "PASS|other|Newbie"}, false, EarlierRequest::RefuseVerification},
        {{"0123", "Completed", "PASS|code-1|"}, false, EarlierRequest::RefuseVerification},
        {{"0123", "Completed", "OK|code-1|Newbie"}, false, EarlierRequest::RefuseVerification},
        {{"0123", "Done", ""}, false, EarlierRequest::RefuseStatus},
        {{"0123", "completed", "PASS|code-1|Newbie"}, false, EarlierRequest::RefuseStatus},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decideEarlierRequest(c.row, c.admin, "code-1", installed), c.decision)
            << c.row.action << " " << c.row.installStr;
}

TEST(JoinHandover, KeptTextHidesTheInstallCode)
{
    EXPECT_EQ(joinHandoverKept("PASS|s3cret|Classic"), "PASS|*|Classic");
    EXPECT_EQ(joinHandoverKept("FAIL|Team, taken"), "FAIL|Team, taken");
    const JoinHandover kept = parseJoinHandover(joinHandoverKept("PASS|s3cret|Classic"));
    EXPECT_TRUE(kept.pass);
    EXPECT_EQ(kept.alias, "Classic");
    const JoinHandover failed = parseJoinHandover("FAIL|Team, taken");
    EXPECT_TRUE(failed.failed);
    EXPECT_EQ(failed.failure, "Team, taken");
}

TEST(JoinPoll, ActionMapsToStatusAndMessage)
{
    struct Case {
        const char* action;
        const char* status;
        const char* message;
        PollOutcome outcome;
    };
    const std::string done = "The Keystones are now franchised in the Classic league. This window will close on its "
                             "own and local setup of your league and team will begin shortly. Please wait . . .";
    const Case cases[] = {
        {"Completed", "Completed", done.c_str(), PollOutcome::Completed},
        {"Problem", "Problem", "host says no, really", PollOutcome::Problem},
        {"Processing", "Processing", "host says no, really", PollOutcome::Continue},
        {"Pending", "Waiting for processing ... ", "Patiently waiting for a response from the server ... ",
         PollOutcome::Continue},
        {"completed", "Waiting for processing ... ", "Patiently waiting for a response from the server ... ",
         PollOutcome::Continue},
    };
    for (const Case& c : cases) {
        JoinStatusRow row{"owner", c.action, "Classic", " The Keystones ", "PASS|x|Classic", "host says no, really"};
        const JoinPollView v = joinPollView(row);
        EXPECT_EQ(v.status, c.status) << c.action;
        EXPECT_EQ(v.lastMessage, c.message) << c.action;
        EXPECT_EQ(v.outcome, c.outcome) << c.action;
    }
    EXPECT_EQ(joinTheName("Keystones"), "The Keystones");
    EXPECT_EQ(joinTheName("The Keystones"), "The Keystones");
}

TEST(JoinPoll, FortiethDotThenOneAgain)
{
    int counter = 0;
    std::string dots;
    for (int tick = 1; tick <= 40; ++tick)
        dots = joinPollDots(counter);
    EXPECT_EQ(dots, std::string(40, '.'));
    EXPECT_EQ(joinPollDots(counter), ".");
}

TEST(InstalledCounts, WholeLeagueNamesOnly)
{
    const auto custom = [](const std::string& alias) { return alias == "MyCustom"; };
    const InstalledCounts c = countInstalledLeagues({"Classic", "MyCustom", "Gone", ""},
                                                    {"Classic", "Classic Stars", "Other"},
                                                    {"Classic", "Classic Stars", "Other"}, custom);
    EXPECT_EQ(c.live, 1);
    EXPECT_EQ(c.defunct, 1);
    EXPECT_EQ(c.publicNames, (std::vector<std::string>{"Classic Stars", "Other"}));

    const InstalledCounts none = countInstalledLeagues({"Classic", "MyCustom"}, {}, {}, custom);
    EXPECT_EQ(none.live, 0);
    EXPECT_EQ(none.defunct, 1);
    const InstalledCounts all = countInstalledLeagues({"A", "B"}, {"A", "B"}, {"A", "B"}, custom);
    EXPECT_TRUE(all.publicNames.empty());
}

TEST(InstalledCounts, AiLevelWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0", "Traditional"}, {" 1 ", "Competitive"}, {"2", "Ambitious"}, {"3", "Expert"}, {"4", "Unknown"}, {"", "Unknown"}};
    for (const auto& [level, word] : cases)
        EXPECT_EQ(aiLevelWord(level), word) << level;
}

TEST(FranchiseProfile, PedigreeTexts)
{
    EXPECT_TRUE(profileBrandNew("0-0|0-0|||||||"));
    EXPECT_FALSE(profileBrandNew("0-0|70-92|||||||"));
    EXPECT_EQ(profilePerformanceText("81-81|70-92|90-72|1-2|3-4|5-6|7-8|9-10|250"),
              "Current Season Won-Loss: 81-81|Recent History Won-Loss: 70-92|90-72|1-2|3-4|5-6|7-8|9-10");
    struct Case {
        const char* incentive;
        const char* text;
    };
    const Case cases[] = {
        {"250", "The Keystones include a 250-unit adoption incentive to help a new owner rebuild the franchise."},
        {"", ""},
        {"0", ""},
        {"-5", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profileIncentiveText(std::string("0-0|0-0|||||||") + c.incentive, "The Keystones"), c.text)
            << c.incentive;
}

TEST(FranchiseProfile, FeaturedPlayerCaptionRank)
{
    struct Case {
        const char* entry;
        const char* caption;
    };
    const Case cases[] = {
        {"0042:3:1978:1234:55", "Catfish Hunter|HLX Pool: SP|Pool Rank: 42|Season: 1978|Seasons Left: 3"},
        {"000:1:1901:1234:55", "Catfish Hunter|HLX Pool: SP|Pool Rank: |Season: 1901|Seasons Left: 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(featuredCaption(parseFeaturedPlayer(c.entry), "Hunter, Catfish", "SP"), c.caption) << c.entry;
    const FeaturedPlayer p = parseFeaturedPlayer("0042:3:1978:1234:55");
    EXPECT_EQ(p.playerId, 1234);
    EXPECT_EQ(p.photoId, 55);
    EXPECT_EQ(givenNameFirst("Rusk, Grover Hollis"), "Grover Hollis Rusk");
    EXPECT_EQ(givenNameFirst("Teodoro"), "Teodoro");
}

TEST(FranchiseProfile, OverviewWithAndWithoutPark)
{
    const ProfilePark park = parseProfilePark("Shibe Park,1931,1,54,812");
    EXPECT_EQ(park.cityIndex, 54);
    EXPECT_EQ(park.record, 812);
    EXPECT_EQ(profileOverviewText("Classic", "East", "Keystones", "Philadelphia, PA", park),
              "Hosted League: Classic|Competing Within: East|Franchise Name: Keystones|"
              "Current Location: Philadelphia, PA|Home Ballpark: Shibe Park, 1931");
    EXPECT_EQ(profileOverviewText("Classic", "East", "Keystones", "", parseProfilePark("")),
              "Hosted League: Classic|Competing Within: East|Franchise Name: Keystones|"
              "Current Location: |Home Ballpark: , ");
}

// ---- Against the league server ------------------------------------------------

class ServerJoin : public ::testing::Test {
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
    }
    void startPool(const hlxtest::LeagueServerEnv& env)
    {
        hlxtest::pointServerLinkAt(env, hlxtest::sharedOwnerAccount(env));
        dbPoolInit();
    }
    // Signs in as the owner `user` with the user id `userId` (its own account).
    void startPoolAs(const hlxtest::LeagueServerEnv& env, const std::string& user, long userId)
    {
        const hlxtest::OwnerAccount account{user, "pw" + hlxtest::uniqueName("j")};
        hlxtest::createOwnerAccount(env, account.user, account.password, userId);
        hlxtest::pointServerLinkAt(env, account);
        dbPoolInit();
    }
    static long freshUserId(hlxtest::FixtureConnection& admin)
    {
        return std::atol(admin.scalar("SELECT COALESCE(MAX(`userid`),1000)+1+FLOOR(RAND()*1000) FROM `member`").c_str());
    }
    static int runJoinHost(const hlxtest::LeagueServerEnv& env, const std::string& options)
    {
        const std::string cmd = std::string(HLX_SOURCE_DIR) + "/tools/league-server/join-host '" + env.serverDir +
                                "' " + options;
        return std::system(cmd.c_str());
    }
    hlxtest::SavedValues<std::string, long> saved_{gUserName, gUserId};
};

TEST_F(ServerJoin, FranchiseRowsReadByColumnKeepCommas)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    const std::string league = hlxtest::uniqueName("lgC");
    hlxtest::FixtureConnection admin(env);
    admin.exec("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmlong`,`loc`,`park`,`prefix`,`suffix`) VALUES "
               "(0,'" + league + "','" + league + "',7,'Smith, Jones & Co','East, North','Park, The','','')," +
               "(55,'" + league + "','" + league + "',8,'Owned','East','P','','')");
    startPool(env);
    bool hot = false;
    const int slot = dbBorrowRead(250, hot);
    ASSERT_GT(slot, 0);
    std::vector<FranchiseRow> rows;
    ASSERT_TRUE(joinReadFranchises(slot, league, rows));
    dbReturnRead(slot, hot);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].team, "Smith, Jones & Co");
    EXPECT_EQ(rows[0].division, "East, North");
    EXPECT_EQ(rows[0].park, "Park, The");
    EXPECT_EQ(rows[0].teamNo, 7);
}

TEST_F(ServerJoin, RequestFiledPolledAndCompletedByTheJoinHost)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string league = hlxtest::uniqueName("lgJ");
    const long userId = freshUserId(admin);
    const std::string user = hlxtest::uniqueName("jo");
    admin.exec("INSERT INTO `member` (`userid`,`username`,`email`,`install_code`) VALUES (" + std::to_string(userId) +
               ",'" + user + "','jo@example.test','code-" + user + "')");
    admin.exec("INSERT INTO `league` (`lgnm`) VALUES ('" + league + "')");
    admin.exec("INSERT INTO `property` (`userid`,`lg`,`alias`,`tm`,`tmlong`) VALUES (0,'" + league + "','" + league +
               "',3,'Old Name')");
    startPoolAs(env, user, userId);
    const int w = dbTakeWrite();
    ASSERT_GT(w, 0);
    ASSERT_TRUE(dbEnsureSlot(w));
    NewJoinRequest r{userId, user, requestToken(), "jo@example.test", league, " Red | Sox ", " Old Name"};
    ASSERT_TRUE(joinInsertRequest(w, r));

    auto status = [&](JoinStatusRow& row) {
        bool found = false;
        EXPECT_TRUE(joinReadStatus(w, r.token, row, found));
        return found;
    };
    JoinStatusRow row;
    ASSERT_TRUE(status(row));
    EXPECT_EQ(row.action, "Pending");
    EXPECT_EQ(row.teamName, "Red | Sox");   // a "|" in the name shifts nothing
    EXPECT_EQ(row.message, "Waiting for response from server...");

    ASSERT_EQ(runJoinHost(env, "--once --step"), 0);
    ASSERT_TRUE(status(row));
    EXPECT_EQ(row.action, "Processing");
    EXPECT_EQ(joinPollView(row).status, "Processing");

    ASSERT_EQ(runJoinHost(env, "--once --step"), 0);
    ASSERT_TRUE(status(row));
    EXPECT_EQ(row.action, "Completed");
    EXPECT_EQ(row.installStr, "PASS|code-" + user + "|" + league);
    EXPECT_EQ(admin.scalar("SELECT `userid` FROM `property` WHERE `lg`='" + league + "' AND `tm`=3"),
              std::to_string(userId));

    EarlierRequestRow earlier;
    ASSERT_TRUE(joinReadLatestRequest(w, userId, earlier));
    EXPECT_EQ(earlier.token, r.token);
    EXPECT_EQ(decideEarlierRequest(earlier, false, "code-" + user, {}), EarlierRequest::ResumeCompleted);
    EXPECT_EQ(decideEarlierRequest(earlier, false, "code-" + user, {league}), EarlierRequest::CleanupThenFile);
    ASSERT_TRUE(joinDeleteCompleted(w, userId, league));
    ASSERT_TRUE(joinReadLatestRequest(w, userId, earlier));
    EXPECT_TRUE(earlier.token.empty());
    dbFreeSlot(w);
}

TEST_F(ServerJoin, JoinHostRefusesATakenFranchise)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string league = hlxtest::uniqueName("lgT");
    const long userId = freshUserId(admin);
    const std::string user = hlxtest::uniqueName("jt");
    admin.exec("INSERT INTO `member` (`userid`,`username`,`install_code`) VALUES (" + std::to_string(userId) + ",'" +
               user + "','c')");
    startPoolAs(env, user, userId);
    const int w = dbTakeWrite();
    ASSERT_TRUE(dbEnsureSlot(w));
    NewJoinRequest r{userId, user, requestToken(), "x@y.z", league, "Lions", " Nobody"};
    ASSERT_TRUE(joinInsertRequest(w, r));
    ASSERT_TRUE(joinDeleteByToken(w, "not-" + r.token)); // nothing of ours matches
    ASSERT_EQ(runJoinHost(env, "--once"), 0);
    JoinStatusRow row;
    bool found = false;
    ASSERT_TRUE(joinReadStatus(w, r.token, row, found));
    ASSERT_TRUE(found);
    EXPECT_EQ(row.action, "Problem");
    EXPECT_TRUE(parseJoinHandover(row.installStr).failed);
    EXPECT_EQ(decideEarlierRequest({r.token, row.action, row.installStr}, false, "c", {}),
              EarlierRequest::AskCancelFailed);
    ASSERT_TRUE(joinDeleteByToken(w, r.token));
    ASSERT_TRUE(joinReadStatus(w, r.token, row, found));
    EXPECT_FALSE(found);
    dbFreeSlot(w);
}

TEST_F(ServerJoin, UnlockCodeComparedByteForByte)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string league = hlxtest::uniqueName("lgP");
    const std::string code = "Ab'" + hlxtest::uniqueName("x") + " z";
    std::string stored = code;
    for (size_t at = 0; (at = stored.find('\'', at)) != std::string::npos; at += 2)
        stored.insert(at, "'");
    admin.exec("INSERT INTO `league` (`lgnm`,`is_private`,`unlock_code`) VALUES ('" + league + "',1,'" + stored + "')");
    admin.exec("INSERT INTO `league` (`lgnm`,`is_private`,`unlock_code`) VALUES ('" + league + "pub',0,'pub" + stored +
               "')");
    // the owner's wrong codes of earlier runs are not counted against it here
    admin.exec("DELETE FROM `unlock_tries` WHERE `userid` = " +
               std::to_string(hlxtest::ownerIdOf(env, hlxtest::sharedOwnerAccount(env).user)));
    startPool(env);
    bool hot = false;
    const int slot = dbBorrowRead(250, hot);
    ASSERT_GT(slot, 0);
    std::string upper = code;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string code;
        int found;
    };
    const Case cases[] = {{code, 1}, {upper, 0}, {code + " ", 0}, {"pub" + code, 0}, {"' OR '1'='1", 0}};
    for (const Case& c : cases) {
        std::string name;
        EXPECT_EQ(joinUnlockLookup(slot, c.code, name), c.found) << c.code;
        if (c.found == 1) {
            EXPECT_EQ(name, league);
        }
    }
    dbReturnRead(slot, hot);
}

TEST_F(ServerJoin, InstallationRecordedInMonitorAndCustomLeaguesKnown)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    hlxtest::FixtureConnection admin(env);
    const std::string alias = hlxtest::uniqueName("lgM");
    admin.exec("INSERT INTO `property` (`lg`,`alias`) VALUES ('Custom','" + alias + "')");
    hlxtest::setOwnerId(env, hlxtest::sharedOwnerAccount(env).user, 9876);
    startPool(env);
    // the row names the signed-in owner (the server takes no other name)
    const std::string user = hlxtest::sharedOwnerAccount(env).user;
    joinRecordInstall(9876, user, alias);
    auto rows = admin.query("SELECT `userid`,`event`,`when`,`data` FROM `monitor` WHERE `username`='" + user +
                            "' AND `event` = '" + alias + " installed.'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "9876");
    EXPECT_EQ(rows[0][1], alias + " installed.");
    EXPECT_TRUE(std::regex_match(rows[0][2], std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)"))) << rows[0][2];
    EXPECT_EQ(rows[0][3], "");
    EXPECT_EQ(joinAliasIsCustom(alias), 1);
    EXPECT_EQ(joinAliasIsCustom(alias + "none"), 0);
}

} // namespace
