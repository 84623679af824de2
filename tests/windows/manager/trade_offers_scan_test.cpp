// The trade tab's offers list beside the trade scan's thread: the list is
// filled from the scanner's snapshot while a scan runs (a case for the
// thread checker: the ThreadSanitizer build runs it).
#include <gtest/gtest.h>

#include <string>

#include "kit/controls.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/listview.h"
#include "kit/testdriver.h"
#include "server/tradescan.h"
#include "support/tradescan_fixture.h"
#include "windows/manager/manager_tab_trades.h"

namespace {

using ServerTradeOffersList = hlxtest::TradeScanFixture;

TEST_F(ServerTradeOffersList, RefillsWhileAScanRuns)
{
    HLX_REQUIRE_LEAGUE_SERVER(env);
    connect(env);
    hlxtest::FixtureConnection admin(env);
    for (int i = 0; i < 3; ++i) {
        const std::string id = offer(admin, kOwner, 2, 2,
                                     "X^02_0" + std::to_string(kOwner) + "_id1~|{OR-1}{SE}|~a~b" + std::to_string(i));
        admin.exec("UPDATE `trades8` SET `msg` = 'note " + std::to_string(i) + "' WHERE `id` = " + id);
    }
    const std::string form = kTradeTab.name();
    kit::formCreate(form, "Manager Controls", 0, 0, 100, 40);
    ASSERT_TRUE(kit::controlCreate(form, kTradeTab.id(TradeTabControl::Offers), kit::ControlKind::ListView,
                                   "#|Originator| | | | | |Communication|Recipient|Message", 1, 1, 90, 20));
    for (int pass = 0; pass < 3; ++pass) {
        ASSERT_TRUE(startTradeScanThread());
        // the list is refilled for as long as the scan runs
        while (gTradeScanThread.isActive()) {
            Form4_TradeOffersFill(0);
            kit::doEvents();
        }
        gTradeScanThread.waitForEnd({});
    }
    Form4_TradeOffersFill(0);
    const int list = kTradeTab.id(TradeTabControl::Offers);
    ASSERT_EQ(kit::lvRowCount(form, list), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(kit::lvCell(form, list, r, 9), "note " + std::to_string(r));
    kit::formClose(form);
    kit::test::waitIdle();
}

} // namespace
