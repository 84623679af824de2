// The manager controls' trade tab: the offers list from the scanner's
// snapshot, the scan against the league server, and the [AUTOOFFERS] box.
#include "windows/manager/manager_controls_fixture.h"

#include "frame/startup.h"
#include "frame/tables.h"
#include "platform/textvalue.h"

#include <memory>

#include "app/registry_office.h"
#include "engines/rules/tradedesk.h"
#include "frame/dispatch.h"
#include "kit/listview.h"
#include "kit/pictures.h"
#include "kit/units.h"
#include "support/tempdir.h"
#include "windows/manager/manager_tab_trades.h"
#include "windows/office/trade_negotiator_controls.h"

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

// An offer record from team `from` to team `to` as the negotiator writes
// it: its team list marks the originator (with `codes`) and the recipient.
std::string offerRecord(int from, int to, int teams, const std::string& codes)
{
    char label[64];
    std::snprintf(label, sizeof label, "ABC_x_1^%02d_%02d_id12345.txt", from, to);
    std::string list;
    for (int t = 1; t <= teams; ++t)
        list += (t == from ? "{OR-1}" + codes : t == to ? std::string("{DS}") : std::string()) + "|";
    const std::string side = std::to_string(from) + "^" + std::to_string(to) + ",";
    return std::string(label) + "~" + list + "~" + side + std::to_string(from) + ",,,,~" + side +
           std::to_string(to) + ",,,,";
}

// The red of a slot's clear cross among the pixels of a control of the trade
// table, as the window shows it.
int redPixelsOf(TradeNegotiatorControl control)
{
    const auto& W = kTradeNegotiator;
    hlxtest::TempDir tmp;
    const std::string file = (tmp / "table.png").string();
    if (!kit::test::renderPng(W.name(), file))
        return -1;
    const std::string shot = kit::pictureLoad(file, 0, 0, true, false);
    const kit::Place p = W.placeOf(control);
    const int x0 = kit::columnsToPixels(p.column), y0 = kit::rowsToPixels(p.row);
    int red = 0;
    for (int x = x0; x < x0 + kit::columnsToPixels(p.width); ++x)
        for (int y = y0; y < y0 + kit::rowsToPixels(p.height); ++y) {
            const kit::Colour c = kit::picturePixel(shot, x, y);
            const int r = static_cast<int>(c & 0xFF), g = static_cast<int>((c >> 8) & 0xFF),
                      b = static_cast<int>((c >> 16) & 0xFF);
            if (r > 150 && g < 110 && b < 110)
                ++red;
        }
    kit::pictureFree(shot);
    return red;
}

// An offer opened by a click on its row of the list, received or sent, shows
// its terms as they stand and shut: the partner it was made with in the
// partner box (not "None"), the slots' clear crosses greyed and shut as
// "Randomize" is, so a click on one changes nothing. A new offer's crosses
// stay red and live.
TEST_F(ServerTradeTab, AnOfferOpenedFromTheListShowsItsPartnerWithItsTermsShut)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    using N = TradeNegotiatorControl;
    const auto& W = kTradeNegotiator;
    registerOfficeWindows();
    openTradeTab(env);
    hlxtest::FixtureConnection admin(env);
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
    const int me = gLeague.gMyTeam, from = me == 1 ? 2 : 1, to = me == 3 ? 4 : 3;
    const auto insert = [&](int a, int b, const char* msg) {
        admin.exec("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`,`msg`) VALUES ('" +
                   gLeagueAlias + "'," + std::to_string(b) + "," + std::to_string(a) + ",2,'" +
                   offerRecord(a, b, gLeague.gNumTeams, "{SE}") + "','" + msg + "')");
    };
    insert(from, me, "Received here");
    insert(me, to, "Sent from here");
    ASSERT_TRUE(scanOnce());
    ASSERT_EQ(kTradeTab.call(kit::lvRowCount, T::Offers), 2);
    const std::vector<N> crosses = {N::ClearOur1,   N::ClearOur2,   N::ClearOurPick,
                                    N::ClearTheir1, N::ClearTheir2, N::ClearTheirPick};
    for (int row = 0; row < 2; ++row) {
        const std::string message = kTradeTab.call(kit::lvCell, T::Offers, row, 9);
        SCOPED_TRACE(message);
        const int partner = message == "Received here" ? from : to;
        gThreadsHold.store(false);
        ASSERT_TRUE(kit::test::clickItem(kTradeTab.name(), kTradeTab.id(T::Offers), row));
        // open, and its lists in after the scan it waits for
        const std::string inscribed =
            "This offer has been created and inscribed. No changes to the terms are possible.";
        ASSERT_TRUE(waitFor([&] { return kit::formExists(W.name()) && W.text(N::Status) == inscribed; }));
        kit::test::waitIdle();
        EXPECT_EQ(gTradeDesk.gTradeDraftState, partner == from ? 2 : 1);
        EXPECT_EQ(W.selected(N::Partner), partner);
        EXPECT_EQ(W.text(N::Partner), gLeague.gTeamName.get(partner));
        EXPECT_EQ(W.text(N::TheirAssets), gLeague.gTeamName.get(partner));
        EXPECT_FALSE(W.enabled(N::Partner));
        EXPECT_FALSE(W.enabled(N::RandomizeTheir1));
        for (N x : crosses) {
            SCOPED_TRACE(W.id(x));
            EXPECT_FALSE(W.enabled(x));
            EXPECT_EQ(redPixelsOf(x), 0) << "the cross is drawn live";
        }
        // a click on a shut cross changes nothing
        kit::test::pointerPress(W.name(), W.id(N::ClearOur1), 4, 4);
        kit::test::pointerRelease(W.name(), W.id(N::ClearOur1), 4, 4);
        kit::test::waitIdle();
        EXPECT_TRUE(kit::formExists(W.name()));
        EXPECT_EQ(W.selected(N::Partner), partner);
        kit::formClose(W.name());
        kit::test::waitIdle();
        gTradeScanThread.join();
        gThreadsHold.store(true);
    }
    // a new offer: the crosses red and live, the partner still to choose
    gThreadsHold.store(false);
    ASSERT_TRUE(kit::test::click(kTradeTab, T::CreateOffer));
    ASSERT_TRUE(waitFor([&] { return kit::formExists(W.name()); }));
    kit::test::waitIdle();
    EXPECT_EQ(W.text(N::Partner), "None");
    for (N x : crosses) {
        SCOPED_TRACE(W.id(x));
        EXPECT_TRUE(W.enabled(x));
        EXPECT_GT(redPixelsOf(x), 0) << "the cross is not drawn";
    }
    kit::formClose(W.name());
    kit::test::waitIdle();
    gTradeScanThread.join();
    gThreadsHold.store(true);
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
}

// The offers list fits its width: at the window's opening size and at its
// least size, with a few offers and with more than it shows at once (its
// vertical bar then shown), it does not scroll sideways and every text of
// it stands whole; only a message longer than the room makes it scroll
// sideways, to read that message whole.
TEST_F(ServerTradeTab, TheOffersListFitsItsWidthWithEveryTextWhole)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    openTradeTab(env);
    const std::string f = kManagerControls.name();
    const int list = kTradeTab.id(T::Offers);
    const kit::Place opening = kit::formPlaceOf(f);
    const struct Size {
        const char* name;
        int width, height;
    } sizes[] = {{"the opening size", kit::columnsToPixels(opening.width), kit::rowsToPixels(opening.height)},
                 {"the least size", kit::columnsToPixels(gFormMinW), kit::rowsToPixels(gFormMinH)}};
    hlxtest::FixtureConnection admin(env);
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
    const int me = gLeague.gMyTeam;
    const auto insert = [&](int other, bool received, const std::string& msg) {
        const int a = received ? other : me, b = received ? me : other;
        admin.exec("INSERT INTO `trades8` (`league`,`toTeam`,`fromTeam`,`updated`,`tradeStr`,`msg`) VALUES ('" +
                   gLeagueAlias + "'," + std::to_string(b) + "," + std::to_string(a) + ",2,'" +
                   offerRecord(a, b, gLeague.gNumTeams, received ? "{SE}" : "{SE}{WI}") + "','" + msg + "')");
    };
    int offers = 0;
    const auto sideways = [&] {
        int value = 0, maximum = 0, rows[4] = {};
        EXPECT_TRUE(kit::test::listSideways(f, list, value, maximum, rows));
        return maximum;
    };
    for (int wanted : {2, 12}) {
        for (; offers < wanted; ++offers) {
            const int other = 1 + (me + offers) % gLeague.gNumTeams;
            insert(other == me ? 1 + (other % gLeague.gNumTeams) : other, offers % 2 == 0,
                   "Offer " + std::to_string(offers) + ": two arms for your catcher?");
        }
        ASSERT_TRUE(scanOnce());
        ASSERT_EQ(kTradeTab.call(kit::lvRowCount, T::Offers), wanted);
        for (const Size& size : sizes) {
            SCOPED_TRACE(std::to_string(wanted) + " offers at " + size.name);
            ASSERT_TRUE(kit::test::sizeForm(f, size.width, size.height));
            kit::test::waitIdle();
            EXPECT_EQ(sideways(), 0) << "the list scrolls sideways";
            for (int c = 0; c < kit::lvColumnCount(f, list); ++c)
                EXPECT_GE(kit::lvColumnWidth(f, list, c), kit::lvColumnTextWidth(f, list, c)) << "column " << c;
        }
    }
    // a message longer than the room: read whole by scrolling sideways
    insert(me == 1 ? 2 : 1, true, std::string(40, 'w') + " " + std::string(120, 'x') + ".");
    ASSERT_TRUE(scanOnce());
    EXPECT_GT(sideways(), 0);
    EXPECT_GE(kit::lvColumnWidth(f, list, 9), kit::lvColumnTextWidth(f, list, 9));
    ASSERT_TRUE(kit::test::sizeForm(f, sizes[0].width, sizes[0].height));
    kit::test::waitIdle();
    admin.exec("DELETE FROM `trades8` WHERE `league` = '" + gLeagueAlias + "'");
}

} // namespace
