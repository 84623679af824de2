#pragma once
// The controls of the team finances window FORM42, named once, with its typed
// reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class TeamFinancesControl : int {
    Form = 0,
    // ---- Overview (layer 1) ----
    RevenueCaption = 100,
    ExpensesCaption = 105,
    BalanceCaption = 110,
    OutstandingCaption = 115,
    LoanRightsCaption = 120,
    NetWorthCaption = 125,
    ProjectedCaption = 130,
    FiscalCaption = 135,
    RequestLoan = 140,
    ProjectionHelp = 145,
    ActivateTrainer = 150,
    SnapshotTitle = 155,
    ForwardNote = 160,
    TrainerRightsCaption = 165,
    StatusTitle = 170,
    TrainingTitle = 175,
    LoanTitle = 180,
    SeasonRevenue = 185,
    SeasonExpenses = 190,
    CurrentBalance = 195,
    ProjectedBalance = 200,
    FiscalRating = 205,
    NetWorth = 210,
    LoanPrincipal = 215,
    LoanRights = 220,
    TrainerRights = 225,
    SuppCaption = 230,
    SuppTotal = 235,
    ForwardCaption = 240,
    BalanceForward = 245,
    BalanceRule = 250,
    SnapshotPanel = 255,
    LoanPanel = 260,
    TrainingPanel = 265,
    // ---- Revenue, Expenses, Performance Revenue (layers 2 to 4) ----
    RevenueLedger = 270,
    RevenueTitle = 275,
    ExpenseLedger = 280,
    ExpenseTitle = 285,
    ScheduleA = 290,
    BonusNote = 295,
    ValuesTable = 300,
    ScheduleATitle = 305,
    // ---- Attendance Revenue (layer 5) ----
    ScheduleB = 310,
    PriceChanges = 315,
    ScheduleBTitle = 320,
    PriceScale = 325,
    PriceChangesCaption = 330,
    TicketPrice = 335,
    SimPrice = 340,
    // ---- Supplemental Draft Reserve (layer 6) ----
    SuppAccount = 345,
    SuppAccountTotal = 350,
    InterestRate = 355,
    PendingDeposit = 360,
    PendingWithdrawal = 365,
    SuppTitle = 370,
    SuppTotalCaption = 375,
    InterestCaption = 380,
    Deposit = 385,
    Withdraw = 390,
    CancelTransfer = 395,
    PendingDepositCaption = 400,
    PendingWithdrawalCaption = 405,
    SuppPanel = 410,
    PricePanel = 415,
    // ---- every tab ----
    Title = 445,
    Exit = 450,
    HeaderBand = 455,
    Background = 460,
    Tabs = 465,
    OneSeasonNote = 470,
    NetWorthRule = 475, // thin rule between the supplemental account and the net worth
};

inline constexpr kit::FormRef<TeamFinancesControl> kTeamFinances{"FORM42"};

// The window's row of the dispatch table.
WindowRoute teamFinancesWindow();
