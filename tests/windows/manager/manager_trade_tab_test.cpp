// The manager controls' trade tab: the offers list from the scanner's
// snapshot, the scan against the league server, and the [AUTOOFFERS] box.
#include "windows/manager/manager_controls_fixture.h"

#include "frame/startup.h"
#include "frame/tables.h"
#include "platform/textvalue.h"

#include <memory>

#include "frame/dispatch.h"
#include "kit/listview.h"
#include "windows/manager/manager_tab_trades.h"

namespace {

using hlxtest::ManagerControlsFixture;
using hlxtest::waitFor;
using C = ManagerControlsControl;
using T = TradeTabControl;

// An offer text from team `from` to team `to` with status codes.
std::string offerText(int from, int to, const std::string& codes)
{
    char label[64];
    std::snprintf(label, sizeof label, "ABC_x_1^%02d_%02d_id12345.txt", from, to);
    return std::string(label) + "~|{OR-1}" + codes + "|{DS}|~" + std::to_string(from) + "^" + std::to_string(to) +
           ",1,,,,~" + std::to_string(from) + "^" + std::to_string(to) + ",2,,,,";
}

TEST(TradeOfferRows, OnlyTheTeamsOffersWithTheirStatusAndMessage)
{
    auto d = std::make_unique<LeagueData>();
    createLeagueArrays(*d);
    for (int t = 1; t <= 4; ++t)
        d->gTeamName.set(t, "Team " + std::to_string(t));
    TradeScanState scan;
    const struct {
        int entry, from, to;
        const char* codes;
        const char* message;
    } offers[] = {
        {0, 2, 3, "{SE}", "first"},        {1, 3, 4, "{SE}", "others"},    {2, 4, 2, "{SE}{AC}", ""},
        {4, 2, 1, "{SE}{WI}", "it`s ``off``"}, {5, 1, 2, "{SE}{SE}", "twice"}, {31, 2, 3, "{SE}", "past the list"},
    };
    for (const auto& o : offers) {
        scan.gTradeOfferText.set(o.entry, offerText(o.from, o.to, o.codes));
        scan.gTradeOfferId.set(o.entry, 100 + o.entry);
        scan.gTradeOfferMsg.set(o.entry, std::string(o.message));
    }
    const std::vector<TradeOfferListRow> rows = tradeOfferRows(scan, *d, 2);
    std::vector<std::string> shown;
    for (const TradeOfferListRow& r : rows) {
        std::string icons;
        for (bool on : r.icons)
            icons += on ? "1" : "0";
        shown.push_back(std::to_string(r.index) + "|" + r.originator + "|" + icons + "|" + r.communication + "|" +
                        r.recipient + "|" + r.message);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "0|Team 2|10000|Proposed|Team 3|first",
                         "2|Team 4|10100|Proposed - Accepted|Team 2|",
                         "4|Team 2|10001|Proposed - Withdrawn|Team 1|it's \"off\"",
                         "5|Team 1|00000||Team 2|twice",
                     }));
    EXPECT_TRUE(tradeOfferRows(TradeScanState{}, *d, 2).empty());
}

TEST(TradeOfferRows, CommunicationWordsInTheirOrder)
{
    const struct {
        const char* text;
        const char* words;
    } cases[] = {{"{RF}{RC}", "Received - Refused"}, {"{AC}{WI}{SE}", "Proposed - Withdrawn - Accepted"},
                 {"", ""}, {"{WI}{WI}", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(tradeCommunicationText(c.text), c.words) << c.text;
}

class ServerTradeTab : public ManagerControlsFixture {
protected:
    void openTradeTab(const hlxtest::LeagueServerEnv& env)
    {
        load(env);
        gLeague.gLeagueInfo.set(14, std::string("Trades:Y:0"));
        gLeague.gLgSchedule = "Standard";
        openManager();
        ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive(); }));
        kit::test::waitIdle();
        ASSERT_TRUE(kit::test::chooseItem(kManagerControls, C::Tabs, 8));
        kit::test::waitIdle();
        ASSERT_TRUE(kManagerControls.layerVisible(9));
    }
    // The messages of the listed offers.
    static std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (int r = 0; r < kTradeTab.call(kit::lvRowCount, T::Offers); ++r)
            out.push_back(kTradeTab.call(kit::lvCell, T::Offers, r, 9));
        return out;
    }
    // One scan through the button (the fixture holds the threads' server
    // work; a scan is let through).
    static bool scanOnce()
    {
        gThreadsHold.store(false);
        const bool clicked = kit::test::click(kTradeTab, T::Scan);
        const bool ended = waitFor([] { return !gTradeScanThread.isActive(); });
        kit::test::waitIdle();
        gThreadsHold.store(true);
        return clicked && ended;
    }
};

TEST_F(ServerTradeTab, ANewOfferAppearsWithItsMessageAfterTheNextScan)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openTradeTab(env);
    hlxtest::FixtureConnection admin(env);
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
    ASSERT_TRUE(kTradeTab.enabled(T::Scan));
    ASSERT_TRUE(scanOnce());
    EXPECT_TRUE(messages().empty());

    const int me = gLeague.gMyTeam, other = me == 1 ? 2 : 1;
    // a scan runs while the offer arrives; the next one lists it
    gThreadsHold.store(false);
    ASSERT_TRUE(startTradeScanThread());
    admin.exec("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`,`msg`) VALUES ('" +
               gLeagueAlias + "'," + std::to_string(me) + "," + std::to_string(other) + ",2,'" +
               offerText(other, me, "{SE}") + "','Your ace, for two prospects?')");
    ASSERT_TRUE(waitFor([] { return !gTradeScanThread.isActive(); }));
    ASSERT_TRUE(scanOnce());
    EXPECT_EQ(messages(), std::vector<std::string>{"Your ace, for two prospects?"});
    // the offer index is padded to two places
    const std::vector<TradeOfferListRow> listed = tradeOfferRows(tradeScanState(), gLeague, me);
    ASSERT_EQ(listed.size(), 1u);
    ASSERT_LT(listed[0].index, 10);
    EXPECT_EQ(kTradeTab.call(kit::lvCell, T::Offers, 0, 0), " " + std::to_string(listed[0].index));
    EXPECT_EQ(kTradeTab.call(kit::lvCell, T::Offers, 0, 7), "Proposed");
    EXPECT_EQ(kTradeTab.call(kit::lvCell, T::Offers, 0, 8), gLeague.gTeamName.get(me));
    EXPECT_EQ(kTradeTab.call(kit::lvCellImage, T::Offers, 0, 2), kTradeIconSent);
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
}

TEST_F(ServerTradeTab, AutomatedOffersBoxKeepsTheLeagueSetting)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openTradeTab(env);
    // the negotiator is a window of every build
    EXPECT_TRUE(kTradeTab.enabled(T::CreateOffer));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(kit::test::click(kTradeTab, T::AutoOffers));
        kit::test::waitIdle();
        EXPECT_EQ(settings("[AUTOOFFERS]", "", "L", 0), kTradeTab.checked(T::AutoOffers) ? "1 - Yes" : "0 - No");
        form4LayerFill(9);
        EXPECT_EQ(kTradeTab.checked(T::AutoOffers), settings("[AUTOOFFERS]", "", "L", 0) == "1 - Yes");
    }
    EXPECT_NE(kTradeTab.text(T::Rules).find("Open Batting Roster Slots: "), std::string::npos);
}

} // namespace
