// The news ticker's choice of item and the trade-message pop-up's countdown.
#include <gtest/gtest.h>

#include <deque>

#include "engines/stats/newsflash.h"
#include "frame/dispatch.h"
#include "kit/events.h"
#include "kit/forms.h"
#include "kit/formref_driver.h"
#include "kit/testdriver.h"
#include "kit/timers.h"
#include "leaguedata/leaguearrays.h"
#include "windows/portal/ticker.h"
#include "windows/portal/trademsg.h"
#include "app/registry_main.h"
#include "app/window_dispatch.h"

namespace {

class NewsTicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        createLeagueArrays(gLeague);
        gLeague.gNumTeams = 2;
        gLeague.gMyTeam = 2;
        gLeague.gTeamName.set(2, "Hartford Dark Blues");
    }
    void TearDown() override
    {
        takeLeagueNews(LeagueNews{});
        createLeagueArrays(gLeague);
    }
    static void news(std::vector<std::string> flash, std::vector<std::string> tips, std::vector<std::string> team)
    {
        LeagueNews n;
        n.newsFlash = std::move(flash);
        n.tips = std::move(tips);
        n.tickerList3 = std::move(team);
        takeLeagueNews(std::move(n));
    }
    // A draw that gives the numbers in order and records each range.
    std::function<int(int, int)> draws(std::deque<int> values)
    {
        return [this, values](int low, int high) mutable {
            ranges.push_back({low, high});
            const int v = values.empty() ? low : values.front();
            if (!values.empty())
                values.pop_front();
            return v;
        };
    }
    std::vector<std::pair<int, int>> ranges;
};

TEST_F(NewsTicker, NumberChoosesNewsTipOrTeamItemAcrossTheThreeLists)
{
    news({"Trades: A for B", "Injuries: C"}, {"Set your rotation early."}, {"Hartford wins again"});
    struct Case {
        int draw;
        const char* shown;
    };
    const Case cases[] = {{1, "Trades: A for B"},
                          {2, "Injuries: C"},
                          {3, "Set your rotation early."},
                          {4, "Hartford Dark Blues News: Hartford wins again"}};
    for (const Case& c : cases)
        EXPECT_EQ(newsTickerTickWith(draws({c.draw})), c.shown) << c.draw;
    for (const auto& r : ranges)
        EXPECT_EQ(r, std::make_pair(1, 4));
}

TEST_F(NewsTicker, EmptyTipIsDrawnAgainAtOnce)
{
    news({"Trades: A"}, {"", "Tip two"}, {});
    EXPECT_EQ(newsTickerTickWith(draws({2, 3})), "Tip two");
    EXPECT_EQ(ranges.size(), 2u);
}

TEST_F(NewsTicker, OnlyEmptyTipsEndTheTickWithNothingShown)
{
    news({}, {"", ""}, {});
    EXPECT_EQ(newsTickerTickWith(draws({1, 2, 1, 2, 1, 2, 1, 2})), "");
    EXPECT_LE(ranges.size(), 3u);
}

TEST_F(NewsTicker, NothingToShowDrawsNothing)
{
    news({}, {}, {});
    EXPECT_EQ(newsTickerTickWith(draws({})), "");
    EXPECT_TRUE(ranges.empty());
}

class TradePopup : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerMainWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
    }
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks({});
    }
};

TEST_F(TradePopup, CountsDownFromEightAndClosesOnTheStepThatShowsZero)
{
    tradeMessagePopup();
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists(kTradePopup.name()));
    EXPECT_TRUE(kTradePopup.call(kit::timerRunning, TradePopupControl::CountdownTimer));
    EXPECT_EQ(gTradePopupCountdown, 8);
    EXPECT_EQ(tradePopupShownLine(), "Closing in . . . 08     ");
    // the ticks are delivered here, one by one
    kTradePopup.call(kit::timerStop, TradePopupControl::CountdownTimer);
    const char* const expected[] = {"08", "07", "06", "05", "04", "03", "02", "01"};
    for (const char* n : expected) {
        kit::test::sendEvent(kTradePopup, TradePopupControl::CountdownTimer, kit::EvTimer, 0);
        ASSERT_TRUE(kit::formExists(kTradePopup.name()));
        EXPECT_EQ(tradePopupShownLine(), std::string("Closing in: ") + n + "    ");
    }
    kit::test::sendEvent(kTradePopup, TradePopupControl::CountdownTimer, kit::EvTimer, 0);
    kit::test::waitIdle();
    EXPECT_FALSE(kit::formExists(kTradePopup.name()));
    EXPECT_EQ(gTradePopupCountdown, -1);
}

} // namespace
