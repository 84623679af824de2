#include <gtest/gtest.h>

#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "server/tradescan.h"
#include "support/sqlfixture_server.h"
#include "support/tradescan_fixture.h"
#include "support/tempdir.h"
#include "support/notice_recorder.h"
#include "support/casename.h"

#include <cstring>
#include <future>
#include <map>

namespace {

constexpr int kOwner = hlxtest::TradeScanFixture::kOwner;

using ServerTradeScan = hlxtest::TradeScanFixture;

TEST_F(ServerTradeScan, NewOffersToTheOwnerAreListedMarkedSeenAndAnnouncedOnce)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    const std::string a = offer(admin, kOwner, 2, 2, "T1,p1,{SE}");
    const std::string b = offer(admin, kOwner, 7, 2, "T2,p2,{SE}");
    const std::string own = offer(admin, 9, kOwner, 2, "T3,p3,{SE}");
    const std::string others = offer(admin, 1, 2, 2, "T4,p4,{SE}");

    std::string result = TradeScanner(2, "1 - Yes");

    EXPECT_EQ(notices(result), "You received a new trade offer in the " + alias_ + " league.|\r\n");
    EXPECT_EQ(listed(), (std::vector<std::string>{a + ":T1,p1,{SE}", b + ":T2,p2,{SE}", own + ":T3,p3,{SE}"}));
    EXPECT_EQ(updatedOf(admin, a), "0");
    EXPECT_EQ(updatedOf(admin, b), "0");
    EXPECT_EQ(updatedOf(admin, own), "2"); // the owner's own offer waits for its recipient
    EXPECT_EQ(updatedOf(admin, others), "2");
    TradeScanState s = tradeScanState();
    EXPECT_TRUE(s.gTradeScanFound);
    EXPECT_FALSE(s.gTradeScanChanged);
    EXPECT_EQ(s.gTradeScanText, alias_);
    EXPECT_NE(result.find("^Last Trade Scan Completed at "), std::string::npos) << result;

    // announced once: the next scan lists the same offers without a notice
    std::string again = TradeScanner(2, "1 - Yes");
    EXPECT_EQ(notices(again), "");
    EXPECT_EQ(listed().size(), 3u);
}

struct StatusCase {
    bool toOwner;      // the offer is to the owner (else from the owner)
    int updated;
    const char* tradeStr;
    bool markedSeen;
};

class ServerTradeScanStatus : public ServerTradeScan, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ServerTradeScanStatus, StatusChangesAreAnnouncedOnlyWhenTheOwnerMustLearnThem)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    const StatusCase& c = GetParam();
    const std::string id = c.toOwner ? offer(admin, kOwner, 3, c.updated, c.tradeStr)
                                     : offer(admin, 3, kOwner, c.updated, c.tradeStr);

    std::string result = TradeScanner(2, "1 - Yes");

    EXPECT_EQ(listed(), std::vector<std::string>{id + ":" + c.tradeStr});
    EXPECT_EQ(updatedOf(admin, id), c.markedSeen ? "0" : std::to_string(c.updated));
    EXPECT_EQ(notices(result),
              c.markedSeen && c.updated == 1
                  ? "The trade status changed for an existing offer in the " + alias_ + " league.|\r\n"
                  : std::string());
    EXPECT_EQ(tradeScanState().gTradeScanChanged, c.markedSeen && c.updated == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, ServerTradeScanStatus,
    ::testing::Values(StatusCase{false, 1, "T,p,{SE}{AC}", true}, StatusCase{true, 1, "T,p,{SE}{WI}", true},
                      StatusCase{true, 1, "T,p,{SE}{RE}", false}, StatusCase{true, 1, "T,p,{WI}{SE}{WI}", false},
                      StatusCase{true, 0, "T,p,{SE}", false}, StatusCase{false, 0, "T,p,{SE}", false}),
    hlxtest::casesNamedBy([](const StatusCase& c) {
        // "T,p,{SE}{AC}" gives "SE_AC"
        std::string statuses;
        for (const char* p = std::strchr(c.tradeStr, '{'); p && *p; ++p)
            if (*p != '{')
                statuses += *p == '}' ? (p[1] ? "_" : "") : std::string(1, *p);
        return std::string(c.toOwner ? "toOwner" : "fromOwner") + "_updated" + std::to_string(c.updated) + "_" +
               statuses;
    }));

struct AutoOffersCase {
    const char* autoOffers;
    bool listed;
};

class ServerTradeScanAutoOffers : public ServerTradeScan, public ::testing::WithParamInterface<AutoOffersCase> {};

TEST_P(ServerTradeScanAutoOffers, LeagueOwnedOffersFollowTheLeagueSetting)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    const std::string id = offer(admin, kOwner, 11, 2, "League Owned,p,{SE}");

    std::string result = TradeScanner(2, GetParam().autoOffers);

    EXPECT_EQ(listed().size(), GetParam().listed ? 1u : 0u);
    EXPECT_EQ(updatedOf(admin, id), GetParam().listed ? "0" : "2");
    EXPECT_EQ(notices(result).empty(), !GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Settings, ServerTradeScanAutoOffers,
                         ::testing::Values(AutoOffersCase{"0 - No", false}, AutoOffersCase{"1 - Yes", true},
                                           AutoOffersCase{"No No", true}),
                         hlxtest::casesNamedBy([](const AutoOffersCase& c) {
                             std::string name = c.autoOffers; // "0 - No" gives "0_No"
                             if (size_t dash = name.find(" - "); dash != std::string::npos)
                                 name.replace(dash, 3, "_");
                             return name;
                         }));

TEST_F(ServerTradeScan, EachOfferComesWithItsMessageWhateverItHolds)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    const struct {
        const char* sql; // the message as an SQL value
        const char* expected;
    } cases[] = {{"'Fair deal, \"take it\"'", "Fair deal, \"take it\""},
                 {"'two\\nlines'", "two\nlines"},
                 {"NULL", ""},
                 {"''", ""}};
    std::map<int32_t, std::string> expected;
    for (const auto& c : cases) {
        const std::string id = offer(admin, kOwner, 2, 0, "T,p,{SE}");
        admin.exec(std::string("UPDATE `trades8` SET `msg` = ") + c.sql + " WHERE `id` = " + id);
        expected[static_cast<int32_t>(std::stoi(id))] = c.expected;
    }

    TradeScanner(2, "1 - Yes");

    const TradeScanState s = tradeScanState();
    std::map<int32_t, std::string> got;
    for (long i = 0; i <= kTradeOfferUpper; ++i)
        if (!s.gTradeOfferText.value(i).empty())
            got[s.gTradeOfferId.value(i)] = s.gTradeOfferMsg.value(i);
    EXPECT_EQ(got, expected);
}

TEST_F(ServerTradeScan, NewerResultsAreNotedAndOffersStillListed)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    admin.exec("INSERT INTO `stamps`(`username`,`stamp`,`league`) VALUES ('commish','2026.46','" + alias_ + "')");
    offer(admin, kOwner, 2, 0, "T,p,{SE}");
    std::string result = TradeScanner(2, "1 - Yes");
    EXPECT_NE(result.find("^ " + alias_ +
                          ": Your league data is older than the commissioner's current results. Trade offers are "
                          "still displayed, but an outdated offer may be refused. Last Trade Scan Completed at "),
              std::string::npos)
        << result;
    EXPECT_EQ(listed().size(), 1u);
}

TEST_F(ServerTradeScan, OffersPastTheArraysAreLeftForALaterScan)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    std::string values;
    for (int i = 0; i < 63; ++i)
        values += std::string(i ? "," : "") + "('" + alias_ + "'," + std::to_string(kOwner) + ",2,2,'T" +
                  std::to_string(i) + ",p,{SE}')";
    admin.exec("INSERT INTO `trades8`(`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES " + values);

    TradeScanner(2, "1 - Yes");

    auto l = listed();
    ASSERT_EQ(l.size(), 61u);
    EXPECT_NE(l.back().find(":T60,p,{SE}"), std::string::npos) << l.back();
    EXPECT_EQ(admin.scalar("SELECT COUNT(*) FROM `trades8` WHERE `league`='" + alias_ + "' AND `updated`=2"), "2");
}

TEST_F(ServerTradeScan, ThreadIsNotStartedTwiceWhileOneRuns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder recorded;
    // the league's own settings file says league-owned offers are not wanted
    hlxtest::TempDir data;
    const std::string savedData = nb_data_loc;
    nb_data_loc = data.str();
    gLeagueDir = "Leagues\\" + alias_ + "\\";
    data.write("Leagues/" + alias_ + "/settings.hlx", "[AUTOOFFERS]=0 - No\r\n");
    hlxtest::FixtureConnection admin(env);
    offer(admin, kOwner, 2, 2, "T,p,{SE}");
    offer(admin, kOwner, 11, 2, "League Owned,p,{SE}");

    // the first pass stops at its first notice until the test lets it go on
    std::promise<void> release;
    std::shared_future<void> go = release.get_future().share();
    recorded.onNotice([go](const Notice& n) {
        if (n.kind == NoticeKind::TradeScanStarted)
            go.wait();
    });

    ASSERT_TRUE(startTradeScanThread());
    EXPECT_TRUE(gTradeScanThread.isActive());
    EXPECT_FALSE(startTradeScanThread());
    release.set_value();
    gTradeScanThread.waitForEnd({});

    EXPECT_EQ(recorded.kinds(), (std::vector<NoticeKind>{NoticeKind::TradeScanStarted, NoticeKind::TradeListChanged,
                                                         NoticeKind::TradeScanFinished}));
    EXPECT_EQ(recorded.values(NoticeKind::TradeScanFinished), std::vector<int>{1}); // with a notice
    EXPECT_EQ(listed().size(), 1u); // [AUTOOFFERS] "0 - No" from the league settings
    EXPECT_EQ(notices(tradeScanState().gTradeScanResult),
              "You received a new trade offer in the " + alias_ + " league.|\r\n");

    // a finished pass does not block the next start
    ASSERT_TRUE(startTradeScanThread());
    gTradeScanThread.waitForEnd({});
    EXPECT_EQ(recorded.values(NoticeKind::TradeScanFinished).back(), 2);
    gLeagueDir.clear();
    nb_data_loc = savedData;
}

TEST_F(ServerTradeScan, ThreadSkipsTheScanWhileHeld)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::NoticeRecorder recorded;
    hlxtest::FixtureConnection admin(env);
    const std::string id = offer(admin, kOwner, 2, 2, "T,p,{SE}");
    gThreadsHold = true;
    ASSERT_TRUE(startTradeScanThread());
    gTradeScanThread.waitForEnd({});
    EXPECT_EQ(recorded.kinds(), std::vector<NoticeKind>{NoticeKind::TradeScanStarted});
    EXPECT_EQ(updatedOf(admin, id), "2");
}

} // namespace
