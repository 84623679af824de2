// The trade negotiator against the local league server: the row a sent offer
// writes, a send that finds no link, existing offers opened from the scan and
// answered.
#include <optional>
#include <regex>

#include "engines/rules/tradevalue.h"
#include "platform/sqlpool.h"
#include "platform/strings.h"
#include "server/tradescan.h"
#include "support/programstate.h"
#include "support/sqlfixture_server.h"
#include "trade_negotiator_fixture.h"

namespace {

using C = TradeNegotiatorControl;
const auto& W = kTradeNegotiator;

class ServerTradeNegotiator : public hlxtest::TradeNegotiatorWindow {
protected:
    void SetUp() override
    {
        alias_ = hlxtest::uniqueName("tn");
        savedLink_.emplace(gServerLink); // a send without a link points it at a closed port
        TradeNegotiatorWindow::SetUp();
    }
    void TearDown() override
    {
        TradeNegotiatorWindow::TearDown();
        if (env_) {
            hlxtest::adminExec(*env_, "DELETE FROM `trades8` WHERE `league` = '" + alias_ + "'");
            hlxtest::adminExec(*env_, "DELETE FROM `property` WHERE `alias` = '" + alias_ + "'");
            hlxtest::closePool();
        }
        gUserName.clear();
        savedLink_.reset();
    }
    std::string alias() const override { return alias_; }
    void connect(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        hlxtest::openPoolAsSharedOwner(env);
        const auto& account = hlxtest::sharedOwnerAccount(env);
        gUserName = account.user;
        hlxtest::giveTeam(env, account.user, alias_, kOwner);
    }
    std::vector<std::vector<std::string>> rowsOfLeague()
    {
        hlxtest::FixtureConnection admin(*env_);
        return admin.query("SELECT `league`,`toTeam`,`fromTeam`,`stamp`,`updated`,`tradeStr`,`lgown`,`msg`,"
                           "`tradeValFrom`,`tradeValTo`,`tradeValVer` FROM `trades8` WHERE `league` = '" +
                           alias_ + "' ORDER BY `id`");
    }
    std::string column(const std::string& name, const std::string& id)
    {
        hlxtest::FixtureConnection admin(*env_);
        return admin.scalar("SELECT `" + name + "` FROM `trades8` WHERE `id` = " + id);
    }
    // An offer row written by the league office; its id. Each side's items:
    // batters, pitchers, units and picks (the originator gives 50 units).
    std::string offer(int from, int to, const std::string& teamList, const std::string& msg,
                      const std::string& fromItems = ",,50,", const std::string& toItems = ",,,")
    {
        hlxtest::FixtureConnection admin(*env_);
        const std::string teams = std::to_string(from) + "^" + std::to_string(to) + ",";
        admin.exec("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`,`msg`) VALUES ('" +
                   alias_ + "'," + std::to_string(to) + "," + std::to_string(from) + ",0,'ABC_Brandt_202645^0" +
                   std::to_string(from) + "_0" + std::to_string(to) + "_id12345.txt~" + teamList + "~" + teams +
                   std::to_string(from) + "," + fromItems + "~" + teams + std::to_string(to) + "," + toItems + "','" +
                   msg + "')");
        return admin.scalar("SELECT LAST_INSERT_ID()");
    }
    static int indexOf(const std::string& id)
    {
        const TradeScanState s = tradeScanState();
        for (int i = 0; i <= kTradeOfferUpper; ++i)
            if (!s.gTradeOfferText.value(i).empty() && std::to_string(s.gTradeOfferId.value(i)) == id)
                return i;
        return -1;
    }
    // The side items the record carries for one dropped player key.
    static std::string sidePlayers(const std::string& key)
    {
        const std::string number = std::string(5 - std::min<size_t>(5, fieldOfText(key, 2, ';').size()), '0') +
                                   fieldOfText(key, 2, ';');
        return fieldOfText(key, 1, ';') == "1" ? number + "," : "," + number;
    }
    // A new offer to `partner` with our first player, their first player,
    // our units and a note.
    void compose(int partner, const std::string& units, const std::string& note)
    {
        open();
        choose(partner);
        ASSERT_TRUE(drag(C::OurPlayers, 0, C::OurPlayer1));
        ASSERT_TRUE(drag(C::TheirPlayers, 0, C::TheirPlayer1));
        ASSERT_TRUE(kit::test::typeText(W, C::OurUnits, units));
        W.setText(C::Notes, note);
        ASSERT_TRUE(kit::test::click(W, C::Assess));
        kit::test::waitIdle();
        kit::test::takeRecordedBoxes();
    }

    std::string alias_;
    std::optional<hlxtest::LeagueServerEnv> env_;
    std::optional<hlxtest::SavedValues<ServerLinkSettings>> savedLink_;
};

} // namespace

TEST_F(ServerTradeNegotiator, ASentOfferIsOneExactRow)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    struct Case {
        int partner;
        const char* lgown;
        const char* msg;
    } const cases[] = {
        {kUserTeam, "0", "He said `deal` and it`s C:\\tmp"},
        {kLeagueTeam, "1", "This offer is to a league owned team."},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partner);
        gTradeDesk.clear();
        compose(c.partner, "25", "He said \"deal\" and it's C:\\tmp");
        const std::string ourKey = gTradeDesk.gTradeOfferPlayersA.get(1);
        const std::string theirKey = gTradeDesk.gTradeOfferPlayersB.get(1);
        const int give = gTradeValueGive, get = gTradeValueGet;
        ASSERT_GT(give, 0);
        ASSERT_TRUE(kit::test::click(W, C::Send));
        ASSERT_TRUE(hlxtest::waitFor([this] { return !isOpen(); }));
        EXPECT_TRUE(boxTexts().empty());
        gTradeScanThread.join();

        const auto rows = rowsOfLeague();
        ASSERT_EQ(rows.size(), ++sent);
        const std::vector<std::string>& r = rows.back();
        const std::string p = std::to_string(c.partner);
        const std::string teamList = c.partner == kUserTeam ? "\\{SE\\}\\{OR-2026\\.45\\}\\|\\{DS\\}\\|\\|\\|"
                                                            : "\\{SE\\}\\{OR-2026\\.45\\}\\|\\|\\{DS\\}\\|\\|";
        const std::string pattern = "[A-Z]{3}_O'Neil_202645\\^01_0" + p + "_id[0-9]{5}\\.txt~" + teamList +
                                    "~1\\^" + p + ",1," + sidePlayers(ourKey) + ",25,~1\\^" + p + "," + p + "," +
                                    sidePlayers(theirKey) + ",,";
        EXPECT_TRUE(std::regex_match(r[5], std::regex(pattern))) << r[5] << "\n" << pattern;
        const std::vector<std::string> rest = {alias_, p, "1", "2026.45", "2"};
        EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 5), rest);
        EXPECT_EQ(r[6], c.lgown);
        EXPECT_EQ(r[7], c.msg);
        EXPECT_EQ(r[8], std::to_string(give));
        EXPECT_EQ(r[9], std::to_string(get));
        EXPECT_EQ(r[10], "1");
    }
}

TEST_F(ServerTradeNegotiator, ASendWithoutALinkStaysOpenUnsentAndTheRetrySendsOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    compose(kUserTeam, "25", "");
    // the link is gone and the server cannot be reached again
    hlxtest::closePool();
    gServerLink.port = 1;
    answerOk(1);
    ASSERT_TRUE(kit::test::click(W, C::Send));
    kit::test::waitIdle();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Trade Send Alert!: The offer could not be sent to the league "
                                                   "server. Please check your connection and click 'Send Offer' "
                                                   "again."});
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(gTradeDraftState, 0);
    EXPECT_TRUE(rowsOfLeague().empty());
    // back on line: the same offer goes out once
    hlxtest::openPoolAsSharedOwner(env);
    ASSERT_TRUE(kit::test::click(W, C::Send));
    ASSERT_TRUE(hlxtest::waitFor([this] { return !isOpen(); }));
    gTradeScanThread.join();
    EXPECT_EQ(rowsOfLeague().size(), 1u);
    EXPECT_EQ(gTradeDraftState, 1);
}

TEST_F(ServerTradeNegotiator, ExistingOffersOpenClosedWithTheirButtonsAndNote)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    struct Case {
        int from, to;
        const char* list;
        const char* msg;
        bool send, withdraw, accept, refuse;
    } const cases[] = {
        {kUserTeam, kOwner, "{DS}|{SE}{OR-2026.45}|||", "Take it", false, false, true, true},
        {kUserTeam, kOwner, "{DS}{AC}|{SE}{OR-2026.45}|||", "", false, false, false, false},
        {kOwner, kUserTeam, "{SE}{OR-2026.45}|{DS}|||", "", false, true, false, false},
        {kOwner, kUserTeam, "{SE}{OR-2026.45}{WI}|{DS}|||", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string id = offer(c.from, c.to, c.list, c.msg);
        TradeScanner(2, "1 - Yes");
        const int index = indexOf(id);
        ASSERT_GE(index, 0);
        open(index);
        EXPECT_EQ(gTradeDraftState, c.from == kOwner ? 1 : 2);
        // the offer as the owner knows it: its number in the offer list and its teams
        EXPECT_EQ(W.text(C::OfferName), "Offer " + std::to_string(index) + ": " +
                                             trimBlanks(gLeague.gTeamName.get(c.from)) + " to " +
                                             trimBlanks(gLeague.gTeamName.get(c.to)));
        EXPECT_EQ(W.text(C::Notes), *c.msg ? c.msg : "You can write a message to your trade partner here.");
        EXPECT_EQ(W.text(c.from == kOwner ? C::OurUnits : C::TheirUnits), "50");
        EXPECT_FALSE(W.enabled(C::Partner));
        EXPECT_FALSE(W.enabled(C::OurUnits));
        ASSERT_TRUE(hlxtest::waitFor([this] { return rows(C::OurPlayers) > 0; }));
        EXPECT_EQ(W.enabled(C::Withdraw), c.withdraw);
        EXPECT_EQ(W.enabled(C::Accept), c.accept);
        EXPECT_EQ(W.enabled(C::Refuse), c.refuse);
        EXPECT_EQ(W.text(C::Status),
                  "This offer has been created and inscribed. No changes to the terms are possible.");
        EXPECT_EQ(W.enabled(C::Send), c.send);
        kit::formClose(W.name());
        kit::test::waitIdle();
        gTradeScanThread.join();
    }
}

// A received offer shows what it is worth as it opens, before any press of
// Assess Offer: both sides' players, the partner's pick and units counted,
// and its status line stands whole between the picks and the answers.
TEST_F(ServerTradeNegotiator, AReceivedOfferOpensAssessedWithItsStatusWhole)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    const auto number = [](int team) {
        const std::string n = std::to_string(gLeague.gBatterNumber.get(team, 0));
        return std::string(5 - std::min<size_t>(5, n.size()), '0') + n;
    };
    ASSERT_NE(gLeague.gBatterName.get(kUserTeam, 0), "");
    ASSERT_NE(gLeague.gBatterName.get(kOwner, 0), "");
    const std::string pick = "1-2-" + std::to_string(kUserTeam);
    const std::string id = offer(kUserTeam, kOwner, "{DS}|{SE}{OR-2026.45}|||", "Looking to shore up our bullpen",
                                 number(kUserTeam) + ",,20," + pick, number(kOwner) + ",,,");
    TradeScanner(2, "1 - Yes");
    const int index = indexOf(id);
    ASSERT_GE(index, 0);
    open(index);
    // what the meter shows before the owner presses anything
    const std::string theirKey = gTradeDesk.gTradeOfferPlayersB.get(1), ourKey = gTradeDesk.gTradeOfferPlayersA.get(1);
    ASSERT_FALSE(theirKey.empty());
    ASSERT_FALSE(ourKey.empty());
    EXPECT_EQ(gTradeDesk.gTradeOfferPicksB.get(1), pick);
    const int give = tradePlayerValue(ourKey, kOwner);
    const int get = tradePlayerValue(theirKey, kUserTeam) + tradePickValue(pick) + tradeUnitsValue("20", kUserTeam);
    ASSERT_GT(give, 0);
    ASSERT_GT(tradePickValue(pick), 0);
    EXPECT_EQ(gTradeValueGive, give);
    EXPECT_EQ(gTradeValueGet, get);
    EXPECT_EQ(gTradeProjection, tradeBalanceText(give, get));
    ASSERT_TRUE(hlxtest::waitFor([] { return W.enabled(C::Accept); }));
    EXPECT_EQ(W.text(C::Status), "This offer has been created and inscribed. No changes to the terms are possible.");
    for (const kit::test::LayoutProblem& p : kit::test::layoutCheck(W.name()))
        EXPECT_NE(p.control, W.id(C::Status)) << kit::test::layoutProblemLine(W.name(), p);
    // a press of Assess Offer finds the same values
    ASSERT_TRUE(kit::test::click(W, C::Assess));
    kit::test::waitIdle();
    EXPECT_EQ(gTradeValueGive, give);
    EXPECT_EQ(gTradeValueGet, get);
}

TEST_F(ServerTradeNegotiator, AcceptAsksFirstAndAnAnswerNotOursChangesNothing)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    const std::string id = offer(kUserTeam, kOwner, "{DS}|{SE}{OR-2026.45}|||", "");
    TradeScanner(2, "1 - Yes");
    const int index = indexOf(id);
    ASSERT_GE(index, 0);
    const std::string before = column("tradeStr", id);
    // No: nothing happens
    open(index);
    ASSERT_TRUE(hlxtest::waitFor([] { return W.enabled(C::Accept); }));
    kit::test::scriptAnswer("No");
    ASSERT_TRUE(kit::test::click(W, C::Accept));
    kit::test::waitIdle();
    const auto asked = kit::test::takeRecordedBoxes();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Confirm Action");
    EXPECT_EQ(kit::msgBoxShownText(asked[0].text),
              "Are you sure you want to accept this offer? WARNING - there is no way to reverse this decision!");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(column("tradeStr", id), before);
    // the owner now holds another team: the refusal changes no row and says so
    gLeague.gMyTeam = 4;
    answerOk(1);
    ASSERT_TRUE(kit::test::click(W, C::Refuse));
    kit::test::waitIdle();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Trade Offer: This offer could not be changed: it is not an offer "
                                                   "your team may answer in this way, or the league server could not "
                                                   "be reached."});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(column("tradeStr", id), before);
    gLeague.gMyTeam = kOwner;
    gTradeScanThread.join();
    // Yes: the acceptance is written on our side
    open(index);
    ASSERT_TRUE(hlxtest::waitFor([] { return W.enabled(C::Accept); }));
    kit::test::scriptAnswer("Yes");
    ASSERT_TRUE(kit::test::click(W, C::Accept));
    ASSERT_TRUE(hlxtest::waitFor([this] { return !isOpen(); }));
    gTradeScanThread.join();
    EXPECT_NE(column("tradeStr", id).find("{DS}{AC}|{SE}{OR-2026.45}"), std::string::npos);
    EXPECT_EQ(column("updated", id), "1");
}

TEST_F(ServerTradeNegotiator, WithdrawAndRefuseWriteWithoutAQuestion)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    struct Case {
        int from, to;
        const char* list;
        C button;
        const char* after;
        const char* updated; // once the scan the answer started has run (the owner's own offer: noted)
    } const cases[] = {
        {kOwner, kUserTeam, "{SE}{OR-2026.45}|{DS}|||", C::Withdraw, "{SE}{OR-2026.45}{WI}|{DS}|||", "0"},
        {kUserTeam, kOwner, "{DS}|{SE}{OR-2026.45}|||", C::Refuse, "{DS}{RF}|{SE}{OR-2026.45}|||", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string id = offer(c.from, c.to, c.list, "");
        TradeScanner(2, "1 - Yes");
        const int index = indexOf(id);
        ASSERT_GE(index, 0);
        open(index);
        ASSERT_TRUE(hlxtest::waitFor([&c] { return W.enabled(c.button); }));
        ASSERT_TRUE(kit::test::click(W, c.button));
        // the answer buttons wait while the status is written
        EXPECT_FALSE(W.enabled(C::Withdraw) || W.enabled(C::Accept) || W.enabled(C::Refuse));
        ASSERT_TRUE(hlxtest::waitFor([this] { return !isOpen(); }));
        kit::test::waitIdle();
        gTradeScanThread.join();
        EXPECT_TRUE(boxTexts().empty());
        EXPECT_NE(column("tradeStr", id).find(c.after), std::string::npos) << column("tradeStr", id);
        EXPECT_EQ(column("updated", id), c.updated);
    }
}
