// The team finances figures over a club of the generated league: the
// overview, both ledgers, the schedules, the supplemental account, the values
// table and the projection text, as tables of cases. Each case starts from the
// club with every finance value cleared and sets the few values it is about.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engines/office/finances.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/league_models.h"

namespace {

constexpr int kClub = 2;

const LeagueData& generated()
{
    LeagueModelOptions o;
    o.teams = 6;
    o.seed = 29;
    o.myTeam = kClub;
    return hlxtest::generatedLeague(o);
}

// The generated club with every finance value of the team record at 0.
LeagueData clearedClub()
{
    LeagueData d = generated();
    hlxtest::clearFinances(d);
    return d;
}

long unitsOf(const std::string& text) { return std::lround(valText(replaceAll(text, ",", ""))); }

struct LedgerCase {
    const char* name;
    std::function<void(LeagueData&)> set;
    const char* revenue;  // Season Revenue
    const char* expenses; // Season Expenses
    const char* balance;  // Current Balance
    std::vector<std::pair<int, const char*>> revenueRows, expenseRows;
};

} // namespace

TEST(FinanceLedgers, FiguresAndRowsOfTheClub)
{
    const LedgerCase cases[] = {
        {"balance forward alone", [](LeagueData& d) { d.gFinOpeningBalance = 100; }, "100", "0", "100",
         {{1, "0"}, {2, "0"}, {6, "0"}, {12, "100"}, {13, "0"}, {14, "0"}, {15, "0"}, {17, "100"}},
         {{16, "0"}}},
        {"buyout costs alone", [](LeagueData& d) { d.gFinBuyoutCost = 30; }, "0", "30", "-30", {{17, "0"}},
         {{1, "0"}, {2, "0"}, {8, "30"}, {13, "0"}, {14, "0"}, {16, "30"}}},
        {"pending deposit", [](LeagueData& d) { d.gFinTransferOut = 5; d.gSuppDeposit = 50; d.gFinOwnerDraw = 200; },
         "200", "55", "145", {{13, "200"}, {17, "200"}}, {{13, "55"}, {16, "55"}}},
        {"pending withdrawal", [](LeagueData& d) { d.gFinTransferIn = 7; d.gSuppWithdraw = 40; }, "47", "0", "47",
         {{14, "47"}, {17, "47"}}, {{13, "0"}}},
        {"salaries less the reserve bonus",
         [](LeagueData& d) {
             d.gBatterSalary.set(kClub, 0, 10.25f);
             d.gBatterSalary.set(kClub, d.brLimit, 2.5f);
             d.gPitcherSalary.set(kClub, d.prLimit, 1000.0f);
             d.gFinReserveBonus = 12;
             d.gLoanPayment = 20.5f;
         },
         "0", "1,034", "-1,034", {}, {{1, "1,001"}, {4, "12"}, {14, "21"}, {16, "1,034"}}},
        {"every revenue item once",
         [](LeagueData& d) {
             d.gFinGateReceipts = 10.5f;
             d.gFinConcessions = 2;
             d.gFinNewParkCredits = 3;
             d.gFinOwnerBonus = 4;
             d.gFinPlayoffRevenue = 5;
             d.gFinTradeReceipts = 6;
             d.gFinCommissionerComp = 7;
             d.gLoanCashIn = 8;
         },
         "46", "0", "46",
         {{0, ""}, {1, "11"}, {2, "2"}, {3, "3"}, {6, "4"}, {7, "5"}, {8, "6"}, {9, "7"}, {15, "8"}, {17, "46"}}, {}},
    };
    for (const LedgerCase& c : cases) {
        LeagueData d = clearedClub();
        c.set(d);
        const FinanceFigures f = financeFigures(d);
        const OverviewTexts t = overviewTexts(d, f);
        EXPECT_EQ(t.seasonRevenue, c.revenue) << c.name;
        EXPECT_EQ(t.seasonExpenses, c.expenses) << c.name;
        EXPECT_EQ(t.currentBalance, c.balance) << c.name;
        const auto revenue = revenueLedgerRows(d, f);
        const auto expenses = expenseLedgerRows(d, f);
        ASSERT_EQ(revenue.size(), 18u);
        ASSERT_EQ(expenses.size(), 17u);
        EXPECT_EQ(revenue[17][0], "TOTAL");
        EXPECT_EQ(expenses[16][0], "TOTAL");
        for (const auto& [row, text] : c.revenueRows)
            EXPECT_EQ(revenue[static_cast<size_t>(row)][1], text) << c.name << " revenue row " << row;
        for (const auto& [row, text] : c.expenseRows)
            EXPECT_EQ(expenses[static_cast<size_t>(row)][1], text) << c.name << " expense row " << row;
    }
}

TEST(FinanceLedgers, TheGeneratedClubsLedgersAddUpToTheirTotals)
{
    for (int club = 1; club <= generated().gNumTeams; ++club) {
        LeagueData d = generated();
        d.gMyTeam = club;
        const FinanceFigures f = financeFigures(d);
        long revenue = 0, expenses = 0;
        const auto rows = revenueLedgerRows(d, f), out = expenseLedgerRows(d, f);
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            revenue += unitsOf(rows[i][1]);
        for (size_t i = 0; i + 1 < out.size(); ++i)
            expenses += unitsOf(out[i][1]);
        // every total is the sum of the rows it lists
        EXPECT_EQ(unitsOf(rows.back()[1]), revenue) << club;
        EXPECT_EQ(unitsOf(out.back()[1]), expenses) << club;
        EXPECT_EQ(unitsOf(rows.back()[1]) - unitsOf(out.back()[1]), f.currentBalance) << club;
    }
}

TEST(FinanceLedgers, TheGeneratedOwnersFinancesArePlausible)
{
    const LeagueData& d = generated();
    const FinanceFigures f = financeFigures(d);
    // a season's money in hundreds of units, an account within its limit
    EXPECT_GT(f.seasonRevenue, 50);
    EXPECT_LT(f.seasonRevenue, 2000);
    EXPECT_LT(f.seasonExpenses, 2000);
    EXPECT_GE(d.gSuppAccount + d.gSuppDeposit, 0);
    EXPECT_LE(d.gSuppAccount + d.gSuppDeposit, kSuppAccountLimit);
    EXPECT_FALSE(projectedNetWorthField(d.gSpecialRights).empty());
    // the gate receipts are Schedule B's season total
    double gate = 0;
    int dates = 0;
    for (int m = 1; m <= 7; ++m) {
        gate += d.gMonthFinance.value(m, 3);
        dates += static_cast<int>(d.gMonthFinance.value(m, 2));
    }
    EXPECT_FLOAT_EQ(static_cast<float>(gate), d.gFinGateReceipts);
    EXPECT_GT(dates, 0);
    // the owner's bonus is what the performance entries paid
    long paid = 0;
    for (const std::string& e : scheduleARows(d.gTeamLedger.value(d.gMyTeam)))
        paid += std::atol(e.c_str() + e.find(": ") + 2);
    EXPECT_EQ(paid, d.gFinOwnerBonus);
    // no price changes left: the simulator sets the price
    if (d.gPriceChangesLeft == 0) {
        EXPECT_EQ(d.gTicketPrice, 0);
    }
}

TEST(FinanceOverview, InterestRateRunsAlongTheRecordScale)
{
    struct Case {
        int wins, losses, top, bottom;
        const char* rate;
    };
    const Case cases[] = {
        {60, 40, 600, 400, "2.00%"}, {50, 50, 600, 400, "4.00%"}, {40, 60, 600, 400, "6.00%"},
        {0, 0, 600, 400, "6.00%"},   {70, 30, 600, 400, "2.00%"}, {55, 45, 600, 400, "3.00%"},
        {50, 50, 500, 500, " - "},
    };
    for (const Case& c : cases) {
        LeagueData d = clearedClub();
        d.gLeagueStructure.set(10, 1, int16_t(2));
        d.gLeagueStructure.set(10, 2, int16_t(6));
        d.gLeagueStructure.set(10, 5, int16_t(c.top));
        d.gLeagueStructure.set(10, 6, int16_t(c.bottom));
        d.gFranchiseRecentWins.set(kClub, c.wins);
        d.gFranchiseRecentLosses.set(kClub, c.losses);
        EXPECT_EQ(overviewTexts(d, financeFigures(d)).interestRate, c.rate) << c.wins << "-" << c.losses;
    }
}

TEST(FinanceOverview, StatusTextsAndTheSupplementalAccount)
{
    struct Case {
        const char* name;
        std::function<void(LeagueData&)> set;
        std::function<std::string(const OverviewTexts&)> get;
        const char* expected;
    };
    const Case cases[] = {
        {"penalty 20 on an account of 100", [](LeagueData& d) { d.gLeagueStructure.set(10, 4, int16_t(20)); d.gSuppAccount = 100; },
         [](const OverviewTexts& t) { return t.netWorth; }, "80"},
        {"account total with a deposit", [](LeagueData& d) { d.gLeagueStructure.set(10, 4, int16_t(20)); d.gSuppAccount = 100; d.gSuppDeposit = 50; },
         [](const OverviewTexts& t) { return t.suppTotal; }, "120"},
        {"projection with blanks", [](LeagueData& d) { d.gSpecialRights = "1,2, B, - 3 5,x"; },
         [](const OverviewTexts& t) { return t.projectedBalance; }, "-35"},
        {"projection in thousands", [](LeagueData& d) { d.gSpecialRights = "1,2,A,1234"; },
         [](const OverviewTexts& t) { return t.projectedBalance; }, "1,234"},
        {"no projection", [](LeagueData& d) { d.gSpecialRights = "1,2,A"; },
         [](const OverviewTexts& t) { return t.projectedBalance; }, "0"},
        {"fiscal rating", [](LeagueData& d) { d.gSpecialRights = "1,2,   AA ,5"; },
         [](const OverviewTexts& t) { return t.fiscalRating; }, "AA "},
        {"negative price changes", [](LeagueData& d) { d.gPriceChangesLeft = -2; },
         [](const OverviewTexts& t) { return t.priceChanges; }, "0"},
        {"loan rights", [](LeagueData& d) { d.gLoanRights = 1; }, [](const OverviewTexts& t) { return t.loanRights; }, "Yes"},
        {"no loan rights", [](LeagueData& d) { d.gLoanRights = 0; }, [](const OverviewTexts& t) { return t.loanRights; }, "No"},
        {"trainer activated", [](LeagueData& d) { d.gTrainerStatus = 2; },
         [](const OverviewTexts& t) { return t.trainerRights; }, "Activated"},
    };
    for (const Case& c : cases) {
        LeagueData d = clearedClub();
        c.set(d);
        EXPECT_EQ(c.get(overviewTexts(d, financeFigures(d))), c.expected) << c.name;
    }
}

TEST(FinanceOverview, DepositRoomWithdrawalLimitAndDraftingPower)
{
    struct Case {
        float account;
        int penalty, deposit, withdraw;
        int room, limit, withdrawable, power;
    };
    const Case cases[] = {
        {500, 0, 0, 0, 0, 500, 500, 500},   {499.6f, 0, 0, 0, 0, 500, 500, 500},
        {480, 0, 0, 0, 20, 480, 480, 480},  {100, 20, 0, 0, 400, 80, 80, 100},
        {100, 20, 0, 50, 400, 30, 30, 100}, {100, 20, 0, 80, 400, 0, 0, 0},
        {100, 20, 25, 0, 400, 80, 100, 125},
    };
    for (const Case& c : cases) {
        LeagueData d = clearedClub();
        d.gSuppAccount = c.account;
        d.gLeagueStructure.set(10, 4, int16_t(c.penalty));
        d.gSuppDeposit = static_cast<int16_t>(c.deposit);
        d.gSuppWithdraw = static_cast<int16_t>(c.withdraw);
        const FinanceFigures f = financeFigures(d);
        EXPECT_EQ(f.depositRoom, c.room) << c.account;
        EXPECT_EQ(f.withdrawalLimit, c.limit) << c.account << "/" << c.withdraw;
        EXPECT_EQ(f.withdrawable, c.withdrawable) << c.account << "/" << c.withdraw;
        EXPECT_EQ(f.draftingPower, c.power) << c.account << "/" << c.withdraw;
    }
}

TEST(FinanceSchedules, ScheduleAEntriesEndAtTheirStar)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Grand Slam: 2 units*One Hitter: 8 units (b)*", {"Grand Slam: 2 units", "One Hitter: 8 units (b)"}},
        {"Grand Slam: 2 units*Triple Play", {"Grand Slam: 2 units"}},
        {"", {}},
        {"A**B*", {"A", "", "B"}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(scheduleARows(text), rows) << text;
}

TEST(FinanceSchedules, ScheduleBMonthsAndSeasonTotal)
{
    LeagueData d = clearedClub();
    for (int m = 1; m <= 7; ++m)
        for (int k = 1; k <= 6; ++k)
            d.gMonthFinance.set(m, k, 0.0f);
    // no schedule: a date counts as one game
    for (int day = 0; day <= kScheduleDays; ++day)
        d.gScheduleDayText.set(day, std::string());
    // April: 10 dates, 150,000 attending, 25.5 units at the gate, competition 5.2, tickets 50 over 10
    const float april[] = {150000, 10, 25.5f, 5.2f, 50, 10};
    // October: 2 dates, 30,000, 4.5 units, 0.9, 8 over 2
    const float october[] = {30000, 2, 4.5f, 0.9f, 8, 2};
    for (int k = 1; k <= 6; ++k) {
        d.gMonthFinance.set(1, k, april[k - 1]);
        d.gMonthFinance.set(7, k, october[k - 1]);
    }
    const auto rows = scheduleBRows(d);
    ASSERT_EQ(rows.size(), 9u);
    const std::vector<std::vector<std::string>> expected = {
        {"April", "10", "150,000", "15,000", "25.50", "2.55", ".520", "5.0", ""},
        {"May", "0", "0", " - ", "0.00", " - ", " - ", " - ", ""},
        {"October", "2", "30,000", "15,000", "4.50", "2.25", ".450", "4.0", ""},
        {"", "", "", "", "", "", "", "", ""},
        {"Season Total", "12", "180,000", "15,000", "30.00", "2.50", ".508", "4.8", ""},
    };
    EXPECT_EQ(rows[0], expected[0]);
    EXPECT_EQ(rows[1], expected[1]);
    EXPECT_EQ(rows[6], expected[2]);
    EXPECT_EQ(rows[7], expected[3]);
    EXPECT_EQ(rows[8], expected[4]);
}

// "(Per Game)" divides by the home games played: July's 191,131 over four
// home dates of double-headers is 23,891 a game (not 47,783 a date); an
// unplayed home double-header, a road date and a single home game of another
// month count as they are; the competition stays a figure of the dates.
TEST(FinanceSchedules, ScheduleBPerGameDividesByTheHomeGamesPlayed)
{
    LeagueData d = clearedClub();
    const int me = d.gMyTeam, other = me == 1 ? 2 : 1;
    for (int m = 1; m <= 7; ++m)
        for (int k = 1; k <= 6; ++k)
            d.gMonthFinance.set(m, k, 0.0f);
    for (int day = 0; day <= kScheduleDays; ++day)
        d.gScheduleDayText.set(day, std::string());
    const std::string home = std::to_string(other) + "@" + std::to_string(me);
    const std::string road = std::to_string(me) + "@" + std::to_string(other);
    const std::string them = std::to_string(other);
    // July 1 to 4 (days 92 to 95): home double-headers played; July 5 on the
    // road; July 6 a home double-header not played yet
    for (int day = 92; day <= 95; ++day)
        d.gScheduleDayText.set(day, std::to_string(day) + "," + home + "," + them + ",27.1.1|27.1.2,W|L,3-2|1-4," +
                                        "50-40|50-41,(2)");
    d.gScheduleDayText.set(96, "96," + road + "," + them + ",27.2.1,W,5-1,51-41");
    d.gScheduleDayText.set(97, "97," + home + "," + them + ",27.3.1|27.3.2,|,|,0-0|0-0,(2)");
    // August 1 (day 123): one home game, lost
    d.gScheduleDayText.set(123, "123," + home + "," + them + ",27.4.1,L,0-1,60-50");
    const float july[] = {191131, 4, 200, 8.8f, 40, 8};
    const float august[] = {20000, 1, 30, 2.0f, 5, 1};
    for (int k = 1; k <= 6; ++k) {
        d.gMonthFinance.set(4, k, july[k - 1]);
        d.gMonthFinance.set(5, k, august[k - 1]);
    }
    const std::array<int, 8> games = homeGamesPlayedByMonth(d);
    EXPECT_EQ(games[4], 8);
    EXPECT_EQ(games[5], 1);
    EXPECT_EQ(games[1] + games[2] + games[3] + games[6] + games[7], 0);
    const auto rows = scheduleBRows(d);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[3], (std::vector<std::string>{"July", "4", "191,131", "23,891", "200.00", "25.00", "2.200", "5.0", ""}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"August", "1", "20,000", "20,000", "30.00", "30.00", "2.000", "5.0", ""}));
    // the season: 211,131 over 9 games, 230 units over 9, competition 10.8 over 5 dates
    EXPECT_EQ(rows[8], (std::vector<std::string>{"Season Total", "5", "211,131", "23,459", "230.00", "25.56", "2.160",
                                                 "5.0", ""}));
}

TEST(FinanceDecisions, TicketPriceAtClosingAndTooltips)
{
    struct Case {
        int price, changes;
        bool sim;
        int kept;
    };
    const Case cases[] = {{4, 0, false, 0}, {4, 2, false, 4}, {4, 2, true, 0}, {0, 3, false, 0}, {9, 1, false, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(ticketPriceAtClose(c.price, c.changes, c.sim), c.kept) << c.price << "/" << c.changes;
    const std::pair<int, const char*> tips[] = {{9, "Cheapest Price"}, {5, "Average Price"}, {1, "Premium Price"},
                                                {2, " 2 / 9"},         {8, " 8 / 9"},        {0, ""}};
    for (const auto& [level, tip] : tips)
        EXPECT_EQ(ticketPriceTip(level), tip) << level;
    EXPECT_EQ(trainerTip(0), "You don't have rights to a trainer right now.");
    EXPECT_NE(trainerTip(1).find("Click this button to activate a trainer."), std::string::npos);
}

TEST(ValuesTable, UnitsFollowTheLeagueScale)
{
    struct Case {
        int economy, small, oneHitter, other;
        std::vector<std::pair<int, const char*>> units;
    };
    const Case cases[] = {
        {400, 2, 8, 5, {{0, "20"}, {2, "20"}, {3, "10"}, {5, "10"}, {22, "10"}, {25, "10"}, {6, "5"}, {12, "5"},
                        {26, "5"}, {36, "5"}, {14, "2 -5"}, {18, "3"}, {19, "2"}, {20, "2"}, {17, "8"}, {37, "13"},
                        {38, "5"}, {21, ""}}},
        {390, 2, 8, 4, {{0, "19"}, {2, "19"}, {3, "9"}, {5, "9"}, {6, "4"}, {12, "4"}, {14, "2 -4"}}},
    };
    for (const Case& c : cases) {
        const auto rows = valuesTableRows(c.economy, c.small, c.oneHitter, c.other);
        ASSERT_EQ(rows.size(), 39u);
        EXPECT_EQ(rows[21][1], "");
        EXPECT_EQ(rows[0][1], "  Four home runs in a game by one player");
        EXPECT_EQ(rows[38][1], "  Reaching 20 complete games as a pitcher");
        for (const auto& [row, units] : c.units)
            EXPECT_EQ(rows[static_cast<size_t>(row)][0], units) << c.economy << " row " << row;
    }
}

TEST(NetWorthProjection, ClubNameAndFigure)
{
    struct Case {
        const char* team;
        const char* rights;
        const char* opening;
    };
    const Case cases[] = {
        {"The Bay City Admirals", "1,2,B,560",
         "Based on current expense and revenue projections, your accountant estimates that the Bay City Admirals "
         "franchise will finish the season with a net worth of 560 units. \r\n\r\nThis figure accounts for all "},
        {"Thebes Pharaohs", "1,2,B, -35 ",
         "Based on current expense and revenue projections, your accountant estimates that the Thebes Pharaohs "
         "franchise will finish the season with a net worth of -35 units. "},
        {"Bay City Admirals", "1,2,B",
         "Based on current expense and revenue projections, your accountant estimates that the Bay City Admirals "
         "franchise will finish the season with a net worth of  units. "},
    };
    for (const Case& c : cases) {
        const std::string text = netWorthProjectionText(c.team, c.rights);
        EXPECT_EQ(text.substr(0, std::string(c.opening).size()), c.opening) << c.team;
        EXPECT_NE(text.find("A net worth below -250 units at the end of the season could mean the closure of your "
                            "franchise."),
                  std::string::npos);
    }
}
