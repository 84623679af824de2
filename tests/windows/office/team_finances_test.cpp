// The team finances window: its overview after opening, the owner's
// decisions (deposit, withdrawal, trainer, ticket price) and the closing rules
// that need no league server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/listview.h"
#include "platform/strings.h"
#include "app/registry_office.h"
#include "server/importclose.h"
#include "support/league_models.h"
#include "support/wait.h"
#include "team_finances_fixture.h"

namespace {

using C = TeamFinancesControl;
using hlxtest::TeamFinancesWindow;

} // namespace

TEST_F(TeamFinancesWindow, OverviewShowsTheClubsFiguresAndTakesTheOpeningCopy)
{
    hlxtest::clearFinances(gLeague);
    gLeague.gFinOpeningBalance = 100;
    gLeague.gFinOwnerDraw = 1250;
    gLeague.gSuppDeposit = 50;
    gLeague.gSuppAccount = 100;
    gLeague.gLeagueStructure.set(10, 4, int16_t(20));
    gLeague.gLoanPrincipal = 1500;
    gLeague.gLoanRights = 1;
    gLeague.gTrainerStatus = 1;
    gLeague.gSpecialRights = "1,1,  B, - 3 5";
    gLeague.gPriceChangesLeft = 2;
    gLeague.gTicketPrice = 3;
    gLeague.gLgDuration = 0;
    open();

    const std::pair<C, const char*> shown[] = {
        {C::BalanceForward, "100"}, {C::SeasonRevenue, "1,350"}, {C::SeasonExpenses, "50"},
        {C::CurrentBalance, "1,300"}, {C::SuppTotal, "120"},      {C::SuppAccountTotal, "120"},
        {C::NetWorth, "1,420"},       {C::LoanPrincipal, "1,500"}, {C::LoanRights, "Yes"},
        {C::TrainerRights, "Yes"},    {C::ProjectedBalance, "-35"}, {C::FiscalRating, "B"},
        {C::PriceChanges, "2"},       {C::PendingDeposit, "50"},  {C::PendingWithdrawal, "0"},
    };
    for (const auto& [control, expected] : shown)
        EXPECT_EQ(text(control), expected) << static_cast<int>(control);
    // the snapshot reads as sums: each total is the figures above its rule
    // added (the expenses taken off), and the balance forward, already in the
    // revenue, stands below them apart
    const auto row = [](C c) { return kTeamFinances.placeOf(c).row; };
    const auto units = [this](C c) { return std::stol(replaceAll(text(c), ",", "")); };
    EXPECT_LT(row(C::SeasonRevenue), row(C::SeasonExpenses));
    EXPECT_LT(row(C::SeasonExpenses), row(C::BalanceRule));
    EXPECT_LT(row(C::BalanceRule), row(C::CurrentBalance));
    EXPECT_EQ(units(C::SeasonRevenue) - units(C::SeasonExpenses), units(C::CurrentBalance));
    EXPECT_LT(row(C::CurrentBalance), row(C::SuppTotal));
    EXPECT_LT(row(C::SuppTotal), row(C::NetWorthRule));
    EXPECT_LT(row(C::NetWorthRule), row(C::NetWorth));
    EXPECT_EQ(units(C::CurrentBalance) + units(C::SuppTotal), units(C::NetWorth));
    EXPECT_GT(row(C::BalanceForward), row(C::NetWorth));
    for (C c : {C::ForwardCaption, C::BalanceForward})
        EXPECT_EQ(row(c), row(C::BalanceForward));
    // the balance forward is listed, so that TOTAL is the sum of the rows
    EXPECT_EQ(kTeamFinances.call(kit::lvCell, C::RevenueLedger, 12, 0), "  Units Forwarded");
    EXPECT_EQ(kTeamFinances.call(kit::lvCell, C::RevenueLedger, 12, 1), "100");
    EXPECT_EQ(kTeamFinances.call(kit::lvCell, C::RevenueLedger, 13, 1), "1,250");
    EXPECT_EQ(kTeamFinances.call(kit::lvCell, C::RevenueLedger, 17, 1), "1,350");
    EXPECT_EQ(kTeamFinances.call(kit::lvCell, C::ExpenseLedger, 13, 1), "50");
    EXPECT_EQ(kTeamFinances.call(kit::lvCell, C::SuppAccount, 0, 1), "150");
    EXPECT_EQ(kTeamFinances.call(kit::sliderValue, C::TicketPrice), 3);
    EXPECT_FALSE(kTeamFinances.checked(C::SimPrice));
    EXPECT_FALSE(kTeamFinances.visible(C::OneSeasonNote));
    EXPECT_TRUE(kTeamFinances.enabled(C::RequestLoan));
    EXPECT_TRUE(std::filesystem::exists(leagueFolder() / kFinancesOpenCopy));
}

TEST_F(TeamFinancesWindow, OneSeasonNoteFollowsTheLeaguesDuration)
{
    for (const auto& [duration, shown] : {std::pair{0, false}, std::pair{3, true}}) {
        gLeague.gLgDuration = duration;
        open();
        EXPECT_EQ(kTeamFinances.visible(C::OneSeasonNote), shown) << duration;
        close();
    }
}

TEST_F(TeamFinancesWindow, DepositAndWithdrawalAnswers)
{
    struct Case {
        const char* name;
        C button;
        float account;
        int penalty, deposit, withdraw;
        const char* answer;
        const char* prompt;
        int depositAfter, withdrawAfter;
    };
    const Case cases[] = {
        {"deposit up to the room", C::Deposit, 480, 0, 0, 0, "20",
         "Enter in units (up to 20 units) the amount you wish to deposit into your Supplemental Draft Account:", 20, 0},
        {"deposit replaces a pending withdrawal", C::Deposit, 100, 0, 0, 20, "30", nullptr, 30, 0},
        {"deposit above the room", C::Deposit, 480, 0, 0, 0, "21", nullptr, 0, 0},
        {"deposit not a number", C::Deposit, 100, 0, 7, 0, "many", nullptr, 7, 0},
        {"withdrawals add up", C::Withdraw, 100, 20, 0, 50, "30",
         "Enter units to withdraw (up to  30 units) from your Supplemental Draft Account:", 0, 80},
        {"withdrawal clears a pending deposit", C::Withdraw, 100, 20, 40, 0, "10",
         "Enter units to withdraw (up to  80 units) from your Supplemental Draft Account:", 0, 10},
        {"withdrawal of nothing", C::Withdraw, 100, 20, 0, 0, "0", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        gLeague.gSuppAccount = c.account;
        gLeague.gLeagueStructure.set(10, 4, int16_t(c.penalty));
        gLeague.gSuppDeposit = static_cast<int16_t>(c.deposit);
        gLeague.gSuppWithdraw = static_cast<int16_t>(c.withdraw);
        open();
        kit::test::chooseItem(kTeamFinances, C::Tabs, 5);
        kit::test::scriptInputBox(c.answer);
        kit::test::click(kTeamFinances, c.button);
        kit::test::waitIdle();
        const auto boxes = kit::test::takeRecordedInputBoxes();
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0].title, "Supplemental Draft Account") << c.name;
        if (c.prompt) {
            EXPECT_EQ(boxes[0].prompt, c.prompt) << c.name;
        }
        EXPECT_EQ(gLeague.gSuppDeposit, c.depositAfter) << c.name;
        EXPECT_EQ(gLeague.gSuppWithdraw, c.withdrawAfter) << c.name;
        EXPECT_EQ(text(C::PendingDeposit), std::to_string(c.depositAfter)) << c.name;
        EXPECT_EQ(text(C::PendingWithdrawal), std::to_string(c.withdrawAfter)) << c.name;
        close();
    }
}

TEST_F(TeamFinancesWindow, AFullAccountRefusesADepositWithoutAsking)
{
    gLeague.gSuppAccount = 499.6f;
    gLeague.gSuppDeposit = 0;
    open();
    kit::test::chooseItem(kTeamFinances, C::Tabs, 5);
    kit::test::scriptAnswer("OK");
    kit::test::click(kTeamFinances, C::Deposit);
    kit::test::waitIdle();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Account at Maximum Holdings");
    EXPECT_TRUE(kit::test::takeRecordedInputBoxes().empty());
    EXPECT_EQ(gLeague.gSuppDeposit, 0);
}

TEST_F(TeamFinancesWindow, TrainerActivatesOnceAndTheSimPriceBoxHidesTheBar)
{
    gLeague.gTrainerStatus = 1;
    gLeague.gTicketPrice = 0;
    gLeague.gPriceChangesLeft = 2;
    open();
    EXPECT_TRUE(kTeamFinances.checked(C::SimPrice));
    kit::test::click(kTeamFinances, C::ActivateTrainer);
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gTrainerStatus, 2);
    EXPECT_EQ(text(C::TrainerRights), "Activated");
    kit::test::click(kTeamFinances, C::ActivateTrainer);
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gTrainerStatus, 2);

    kit::test::chooseItem(kTeamFinances, C::Tabs, 4);
    kit::test::waitIdle();
    kit::test::click(kTeamFinances, C::SimPrice); // cleared: the owner sets the price
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gTicketPrice, 5);
    EXPECT_TRUE(kTeamFinances.visible(C::TicketPrice));
    kit::test::moveSlider(kTeamFinances, C::TicketPrice, 2);
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gTicketPrice, 2);
    EXPECT_EQ(kit::test::hoverTooltip(kTeamFinances, C::TicketPrice), " 2 / 9");
    kit::test::click(kTeamFinances, C::SimPrice); // set again: the simulator takes over
    kit::test::waitIdle();
    EXPECT_EQ(gLeague.gTicketPrice, 0);
    EXPECT_FALSE(kTeamFinances.visible(C::TicketPrice));
    EXPECT_FALSE(kTeamFinances.visible(C::PriceScale));
}

TEST_F(TeamFinancesWindow, EachTabShowsItsOwnControls)
{
    open();
    struct Case {
        int tab;
        C shown, hidden;
    };
    const Case cases[] = {{1, C::RevenueLedger, C::SnapshotPanel},
                          {2, C::ExpenseLedger, C::RevenueLedger},
                          {3, C::ValuesTable, C::ExpenseLedger},
                          {4, C::TicketPrice, C::ScheduleA},
                          {5, C::Deposit, C::ScheduleB},
                          {0, C::SeasonRevenue, C::SuppAccount}};
    for (const Case& c : cases) {
        kit::test::chooseItem(kTeamFinances, C::Tabs, c.tab);
        kit::test::waitIdle();
        EXPECT_TRUE(kTeamFinances.visible(c.shown)) << c.tab;
        EXPECT_FALSE(kTeamFinances.visible(c.hidden)) << c.tab;
        EXPECT_TRUE(kTeamFinances.visible(C::Title)) << c.tab;
        EXPECT_TRUE(kTeamFinances.visible(C::Exit)) << c.tab;
    }
}

TEST_F(TeamFinancesWindow, NoPriceChangesLeftGiveTheSimulatorThePriceAtClosing)
{
    struct Case {
        const char* name;
        int price, changes;
        std::function<void()> act;
        int kept;
        const char* queued;
    };
    const Case cases[] = {
        {"level 4 without changes left", 4, 0, [] {}, 0, "C|"},
        {"owner moves the bar without changes left", 0, 0,
         [] {
             kit::test::click(kTeamFinances, C::SimPrice);
             kit::test::waitIdle();
             kit::test::moveSlider(kTeamFinances, C::TicketPrice, 3);
             kit::test::waitIdle();
         },
         0, ""},
        {"owner's level with changes left", 4, 1, [] {}, 4, ""},
    };
    for (const Case& c : cases) {
        sendQueueOverwrite(gLeagueAlias, "");
        gLeague.gTicketPrice = c.price;
        gLeague.gPriceChangesLeft = c.changes;
        ASSERT_EQ(writeTeam(0, ""), 1);
        open();
        c.act();
        close();
        EXPECT_EQ(gLeague.gTicketPrice, c.kept) << c.name;
        EXPECT_EQ(queue(), c.queued) << c.name;
        EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kFinancesOpenCopy)) << c.name;
        EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kFinancesCloseCopy)) << c.name;
    }
}

TEST_F(TeamFinancesWindow, ATeamFileThatCannotBeWrittenStopsTheClosing)
{
    gLeague.gTrainerStatus = 1;
    open();
    const std::string before = teamFileText();
    kit::test::click(kTeamFinances, C::ActivateTrainer);
    kit::test::waitIdle();
    setVersionInfoSource(nullptr); // the writer refuses without the installed builds
    kit::test::scriptAnswer("OK");
    close();
    const auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].text.find("team file"), std::string::npos) << boxes[0].title << ": " << boxes[0].text;
    EXPECT_EQ(teamFileText(), before);
    EXPECT_EQ(queue(), "");
    EXPECT_FALSE(changesPending());
    EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kFinancesOpenCopy));
    EXPECT_FALSE(std::filesystem::exists(leagueFolder() / kFinancesCloseCopy));
}

TEST_F(TeamFinancesWindow, ValuesTableAndProjectionOpenFromTheirButtons)
{
    gLeague.gTeamName.set(1, std::string("The Bay City Admirals"));
    gLeague.gSpecialRights = "1,1,B,412";
    open();
    kit::test::click(kTeamFinances, C::ProjectionHelp);
    kit::test::chooseItem(kTeamFinances, C::Tabs, 3);
    kit::test::click(kTeamFinances, C::ValuesTable);
    kit::test::waitIdle();
    ASSERT_TRUE(kit::formExists("FORM43"));
    ASSERT_TRUE(kit::formExists("FORM44"));
    EXPECT_EQ(kit::formParent("FORM43"), "FORM42");
    EXPECT_EQ(kit::lvRowCount("FORM43", 100), 39);
    const std::string projection = kit::controlText("FORM44", 100);
    EXPECT_NE(projection.find("that the Bay City Admirals franchise will finish the season with a net worth of 412 "
                              "units."),
              std::string::npos);
}

TEST_F(TeamFinancesWindow, TheResultRoadClosesTheWindowAndItsClosingHasWrittenTheTeamFile)
{
    registerOfficeWindows();
    const auto windows = closeBeforeImportWindows();
    ASSERT_NE(std::find(windows.begin(), windows.end(), kTeamFinances.name()), windows.end());
    const auto closeWindows = [] { closeWindowsBeforeImport(); };
    gLeague.gTrainerStatus = 1;
    ASSERT_EQ(writeTeam(0, ""), 1);
    const std::string before = teamFileText();
    open();
    kit::test::click(kTeamFinances, C::ActivateTrainer);
    kit::test::waitIdle();
    closeWindows();
    // no waiting: the window is gone and the changed team file is written and queued when the call returns
    EXPECT_FALSE(kit::formExists(kTeamFinances.name()));
    EXPECT_NE(teamFileText(), before);
    EXPECT_EQ(queue(), "C|");
    closeWindows(); // nothing open: nothing happens
    EXPECT_EQ(queue(), "C|");
}

// Opened again while it is open behind another window (the main window's
// LEDGER once more), the window comes to the front.
TEST_F(TeamFinancesWindow, OpenedAgainItComesToTheFront)
{
    open();
    kit::formCreate("OTHER", "Other", 0, 0, 30, 10);
    kit::test::waitIdle();
    ASSERT_EQ(kit::formStackOrder().front(), "OTHER");
    FORM42_Display("Form2");
    kit::test::waitIdle();
    EXPECT_EQ(kit::formStackOrder().front(), kTeamFinances.name());
    kit::formClose("OTHER");
}
