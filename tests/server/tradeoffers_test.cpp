// The trade negotiator's side of the scanner: the scan the list fill starts,
// and answering and withdrawing offers on the local league server, signed in
// as the owner of team 2 of a four-team league.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "engines/rules/tradestr.h"
#include "server/tradeoffers.h"
#include "frame/globals.h"
#include "leaguedata/leaguearrays.h"
#include "platform/sqlkit.h"
#include "server/threads.h"
#include "server/tradescan.h"
#include "support/notice_recorder.h"
#include "support/scope_exit.h"
#include "support/sqlfixture_server.h"

namespace {

constexpr int kOwner = 2;

// The offers' label carries a quote, which must reach the server intact.
const std::string kLabel = "QRS_O'Neil_202645^03_02_id12345.txt";

class ServerTradeStatus : public ::testing::Test {
protected:
    void SetUp() override
    {
        gThreadsHold = false;
        recorder_.emplace();
        recorder_->onNotice([this](const Notice& n) {
            if (n.kind == NoticeKind::TradeScanStarted)
                ++scansStarted_;
        });
    }
    void TearDown() override
    {
        gTradeScanThread.join();
        recorder_.reset();
        if (env_) {
            hlxtest::FixtureConnection admin(*env_);
            admin.exec("DELETE FROM `trades8` WHERE `league` = '" + alias_ + "'");
            admin.exec("DELETE FROM `property` WHERE `alias` = '" + alias_ + "'");
            hlxtest::closePool();
        }
    }
    void start(const hlxtest::LeagueServerEnv& env)
    {
        env_ = env;
        alias_ = hlxtest::uniqueName("ts");
        hlxtest::openPoolAsSharedOwner(env);
        const auto& account = hlxtest::sharedOwnerAccount(env);
        gUserName = account.user;
        gUserId = hlxtest::ownerIdOf(env, account.user);
        hlxtest::giveTeam(env, account.user, alias_, kOwner);
        gLeagueAlias = alias_;
        gLeague.gNumTeams = 4;
        gLeague.gMyTeam = kOwner;
        gLeague.gPacketId = "2026.45";
        gLeague.gCustomLeague = 0;
    }
    // An offer row from `from` to `to`; returns its id.
    std::string offer(int from, int to, const std::string& teamList)
    {
        hlxtest::FixtureConnection admin(*env_);
        std::string text = kLabel + "~" + teamList + "~3^2,3,,,50,~3^2,2,01234,,,";
        std::string quoted;
        for (char c : text)
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        admin.exec("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`) VALUES ('" + alias_ +
                   "'," + std::to_string(to) + "," + std::to_string(from) + ",0,'" + quoted + "')");
        return admin.scalar("SELECT LAST_INSERT_ID()");
    }
    std::string column(const std::string& name, const std::string& id)
    {
        hlxtest::FixtureConnection admin(*env_);
        return admin.scalar("SELECT `" + name + "` FROM `trades8` WHERE `id` = " + id);
    }
    // The offer's index in the scanner's snapshot, -1 when not listed.
    static int indexOf(const std::string& id)
    {
        const TradeScanState s = tradeScanState();
        for (int i = 0; i <= kTradeOfferUpper; ++i)
            if (!s.gTradeOfferText.value(i).empty() && std::to_string(s.gTradeOfferId.value(i)) == id)
                return i;
        return -1;
    }

    std::optional<hlxtest::LeagueServerEnv> env_;
    std::string alias_;
    std::atomic<int> scansStarted_{0};
    std::optional<hlxtest::NoticeRecorder> recorder_;
};

} // namespace

TEST_F(ServerTradeStatus, TheCodeLandsOnTheOwnersSideOnly)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string received = "|{DS}|{SE}{OR-2026.45}||"; // from team 3 to us
    const std::string sent = "|{SE}{OR-2026.45}|{DS}||";     // from us to team 3
    struct Case {
        int from, to;
        const char* list;
        const char* code;
        bool written;
        const char* after; // the team list after the call
    } cases[] = {
        {3, kOwner, received.c_str(), "{AC}", true, "|{DS}{AC}|{SE}{OR-2026.45}||"},
        {3, kOwner, received.c_str(), "{RF}", true, "|{DS}{RF}|{SE}{OR-2026.45}||"},
        {kOwner, 3, sent.c_str(), "{WI}", true, "|{SE}{OR-2026.45}{WI}|{DS}||"},
        {kOwner, 3, sent.c_str(), "{AC}", false, "|{SE}{OR-2026.45}|{DS}||"},     // not ours to accept
        {3, kOwner, received.c_str(), "{WI}", false, "|{DS}|{SE}{OR-2026.45}||"}, // not ours to withdraw
        {3, kOwner, received.c_str(), "{XX}", true, "|{DS}|{SE}{OR-2026.45}||"},
        {3, kOwner, "||||", "{AC}", false, "||||"}, // no originator nor recipient
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.code);
        const std::string id = offer(c.from, c.to, c.list);
        TradeScanner(2, "1 - Yes");
        const int index = indexOf(id);
        ASSERT_GE(index, 0);
        EXPECT_EQ(tradeTeamsOfOffer(index), std::string(c.list) == "||||" ? "|" : c.from == kOwner ? "2|3" : "3|2");
        scansStarted_ = 0;

        EXPECT_EQ(tradeStatusWrite(tradeStatusChangeOf(index, c.code)), c.written);
        EXPECT_EQ(column("tradeStr", id), kLabel + "~" + c.after + "~3^2,3,,,50,~3^2,2,01234,,,");
        EXPECT_EQ(column("updated", id), c.written ? "1" : "0");
        EXPECT_EQ(scansStarted_.load(), 0) << "the write alone starts no scan: its caller does";
    }
}

TEST_F(ServerTradeStatus, AnOfferOfAnotherLeagueWithTheSameTeamsIsLeftAlone)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    start(env);
    const std::string id = offer(3, kOwner, "|{DS}|{SE}{OR-2026.45}||");
    TradeScanner(2, "1 - Yes");
    const int index = indexOf(id);
    ASSERT_GE(index, 0);
    // the snapshot was read in this league; the owner has since switched
    gLeagueAlias = alias_ + "x";
    EXPECT_FALSE(tradeStatusWrite(tradeStatusChangeOf(index, "{AC}")));
    EXPECT_EQ(column("updated", id), "0");
    gLeagueAlias = alias_;
}

namespace {
constexpr int kA = 1;
constexpr int kB = 2;
} // namespace

TEST(TradeListFill, StartsTheScanAndShowsTheScanningTexts)
{
    int starts = 0;
    const auto texts = tradeListFill(kA, kB, [&starts] {
        ++starts;
        return true;
    });
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(texts, (std::vector<TradeListText>{{TradeListLine::IneligibleA, "Scanning for eligible players ..."},
                                                    {TradeListLine::IneligibleB, "Scanning for eligible players ..."},
                                                    {TradeListLine::Status, "Getting up-to-the-minute trade data . . ."}}));
    const TradeListBox box = tradeListScanTimeoutBox();
    EXPECT_EQ(box.title, "Problem Getting Data");
    EXPECT_EQ(box.text, "Couldn't access critical trade data at this time. Please try again later.");
}

namespace {
std::atomic<bool> gHoldScan{false};
int heldScan(int)
{
    while (gHoldScan.load())
        std::this_thread::yield();
    return 0;
}
} // namespace

TEST(TradeListFill, NoSecondScanWhileOneRuns)
{
    gHoldScan = true;
    int starts = 0;
    {
        // the stand-in scan is let go however this block ends (a failed assert included)
        const hlxtest::AtScopeEnd release([] {
            gHoldScan = false;
            gTradeScanThread.join();
        });
        ASSERT_TRUE(gTradeScanThread.start(heldScan, 1));
        ASSERT_TRUE(tradeListScanRunning());
        tradeListFill(kA, kB, [&starts] {
            ++starts;
            return true;
        });
        EXPECT_EQ(starts, 0);
    }
    EXPECT_FALSE(tradeListScanRunning());
    tradeListFill(kA, kB, [&starts] {
        ++starts;
        return true;
    });
    EXPECT_EQ(starts, 1);
}
