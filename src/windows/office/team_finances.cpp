// The team finances window FORM42: its controls, the refresh of its figures
// and lists, the owner's decisions and the closing with the snapshot rule.
#include "windows/office/team_finances.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engines/office/finances.h"
#include "frame/dispatch.h"
#include "frame/globals.h"
#include "frame/startup.h"
#include "kit/canvas.h"
#include "kit/controls.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "kit/formstyle.h"
#include "kit/input.h"
#include "kit/listview.h"
#include "kit/msgbox.h"
#include "kit/pictures.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/teamaccess.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "server/sendqueue.h"
#include "ui/canvas.h"
#include "ui/listview.h"
#include "ui/pictures.h"
#include "windows/office/loan_request.h"
#include "windows/office/net_worth.h"
#include "windows/office/office_look.h"
#include "windows/office/office_snapshot.h"
#include "windows/office/team_finances_controls.h"
#include "windows/office/values_table.h"

namespace team_finances_cpp {
namespace {

using C = TeamFinancesControl;
using K = kit::ControlKind;

constexpr int kTitleFont = 797;
constexpr int kSectionFont = 798;
constexpr int kFigureFont = 794;

// The list header slots of the four ledgers.
constexpr int kRevenueSlot = 156, kExpenseSlot = 157, kScheduleASlot = 158, kScheduleBSlot = 159;

const char* const kTabs = " Overview | Revenue | Expenses | Performance Revenue | Attendance Revenue | Supplemental Draft Reserve";
const char* const kLedgerColumns = "Line Item{40}{L}|Units{9}{R}| {60}{L}";
const char* const kScheduleAColumns = "Event and Payout{45}{L}| {60}{L}";
const char* const kScheduleBColumns = "Month{10}{L}|Home Dates{11}{R}|Attendance{10}{R}|(Per Game){10}{R}|Gate "
                                      "Receipts{12}{R}|(Per Game){10}{R}|Competition{12}{R}|Avg Ticket{11}{R}| {30}{L}";
const char* const kSuppColumns = "Item{22}{L}|Units{7}{R}";

std::string gDrawnHelp, gDrawnCancel; // kit pictures of the help and cancel buttons, drawn once

std::string form() { return kTeamFinances.name(); }

void make(C c, K kind, const std::string& text, double column, double row, double width, double height, int layer)
{
    kTeamFinances.create(c, kind, text, column, row, width, height, layer);
}

void caption(C c, const std::string& text, double column, double row, double width, int layer)
{
    make(c, K::Label, text, column, row, width, 1.25, layer);
    kTeamFinances.setColors(c, 600, -1);
}

void figure(C c, double column, double row, double width, int layer)
{
    make(c, K::Label, "", column, row, width, 1.25, layer);
    kTeamFinances.setColors(c, 605, -1);
    kTeamFinances.setFont(c, kFigureFont);
}

void section(C c, const std::string& text, double column, double row, double width, int layer)
{
    make(c, K::Label, text, column, row, width, 1.5, layer);
    kTeamFinances.setColors(c, 612, -1);
    kTeamFinances.setFont(c, kSectionFont);
}

void valueBox(C c, double column, double row, double width, int layer)
{
    make(c, K::TextBox, "", column, row, width, 1.5, layer);
    kit::setReadOnly(form(), kTeamFinances.id(c), true);
    kTeamFinances.setColors(c, 605, 601);
}

void ledgerList(C c, const char* columns, int slot, double row, double height, int layer)
{
    make(c, K::ListView, "", 2, row, 112, height, layer);
    kTeamFinances.call(kit::lvSetColumns, c, columns);
    setColumnAlignment(slot, columns);
    kTeamFinances.setColors(c, 600, 617);
    kTeamFinances.call(kit::lvSetAlternate, c, kit::rgb(24, 34, 42), kit::rgb(30, 43, 54));
    kTeamFinances.call(kit::lvSetGridLines, c, false);
}

// A small tile for a picture button: a glyph on the window's dark ground.
std::string drawnTile(const char* glyph, kit::Colour ink)
{
    const std::string pic = kit::pictureCreate(24, 24);
    kit::pictureDraw(pic, [&](kit::Surface& s) {
        s.fill(0, 0, 24, 24, kit::rgb(27, 36, 44));
        s.solid(0, 0, 24, 24, kit::rgb(196, 158, 82), kit::rgb(30, 43, 54), kit::Shape::Ellipse);
        kit::TextBox box;
        box.align = kit::Align::Centre;
        s.text(0, 1, 24, 23, glyph, ink, kSectionFont, box);
    });
    return pic;
}

// Section headings (a line item in capitals without units) in gold, the
// TOTAL row on a band of its own.
void setLines(C list, const std::vector<LedgerRow>& rows)
{
    kTeamFinances.call(kit::lvSetRedraw, list, false);
    kTeamFinances.call(kit::lvClear, list);
    for (const LedgerRow& r : rows) {
        const int row = kTeamFinances.call(kit::lvAddRow, list, std::vector<std::string>{r[0], r[1], ""});
        if (r[0] == "TOTAL")
            kTeamFinances.call(kit::lvSetRowColors, list, row, long(kit::rgb(246, 231, 185)), long(kit::rgb(45, 58, 68)));
        else if (!r[0].empty() && r[0][0] != ' ')
            kTeamFinances.call(kit::lvSetRowColors, list, row, long(kit::rgb(198, 168, 82)), -1L);
    }
    kTeamFinances.call(kit::lvSetRedraw, list, true);
}

// ---- fillers -------------------------------------------------------------------

void revenueLedgerFill(int mode)
{
    if (mode != -1)
        setLines(C::RevenueLedger, revenueLedgerRows(gLeague, financeFigures(gLeague)));
}

void expenseLedgerFill(int mode)
{
    if (mode != -1)
        setLines(C::ExpenseLedger, expenseLedgerRows(gLeague, financeFigures(gLeague)));
}

void scheduleAFill()
{
    kTeamFinances.call(kit::lvSetRedraw, C::ScheduleA, false);
    kTeamFinances.call(kit::lvClear, C::ScheduleA);
    for (const std::string& entry : scheduleARows(gLeague.gTeamLedger.value(gLeague.gMyTeam)))
        kTeamFinances.call(kit::lvAddRow, C::ScheduleA, std::vector<std::string>{entry, ""});
    kTeamFinances.call(kit::lvSetRedraw, C::ScheduleA, true);
}

void scheduleBFill()
{
    kTeamFinances.call(kit::lvSetRedraw, C::ScheduleB, false);
    kTeamFinances.call(kit::lvClear, C::ScheduleB);
    for (const std::vector<std::string>& row : scheduleBRows(gLeague))
        kTeamFinances.call(kit::lvAddRow, C::ScheduleB, row);
    kTeamFinances.call(kit::lvSetRedraw, C::ScheduleB, true);
}

void suppAccountFill()
{
    kTeamFinances.call(kit::lvSetRedraw, C::SuppAccount, false);
    kTeamFinances.call(kit::lvClear, C::SuppAccount);
    for (const LedgerRow& r : suppAccountRows(gLeague, financeFigures(gLeague)))
        kTeamFinances.call(kit::lvAddRow, C::SuppAccount, std::vector<std::string>{r[0], r[1]});
    kTeamFinances.call(kit::lvSetRedraw, C::SuppAccount, true);
}

void ticketPriceControls()
{
    kTeamFinances.call(kit::setSliderRange, C::TicketPrice, 1, 9);
    kTeamFinances.call(kit::setSliderValue, C::TicketPrice, gLeague.gTicketPrice < 1 ? 5 : gLeague.gTicketPrice);
    kTeamFinances.setChecked(C::SimPrice, !(gLeague.gTicketPrice > 0 && gLeague.gPriceChangesLeft > 0));
}

// The figures of the overview and both ledgers, from the team record as it stands.
void refresh()
{
    kTeamFinances.show(C::OneSeasonNote, gLeague.gLgDuration > 0);
    if (gLeague.gPriceChangesLeft < 0)
        gLeague.gPriceChangesLeft = 0;
    const FinanceFigures f = financeFigures(gLeague);
    const OverviewTexts t = overviewTexts(gLeague, f);
    kTeamFinances.setText(C::BalanceForward, t.balanceForward);
    kTeamFinances.setText(C::SeasonRevenue, t.seasonRevenue);
    kTeamFinances.setText(C::SeasonExpenses, t.seasonExpenses);
    kTeamFinances.setText(C::CurrentBalance, t.currentBalance);
    kTeamFinances.setText(C::SuppAccountTotal, t.suppTotal);
    kTeamFinances.setText(C::SuppTotal, t.suppTotal);
    kTeamFinances.setText(C::InterestRate, t.interestRate);
    kTeamFinances.setText(C::PriceChanges, t.priceChanges);
    kTeamFinances.setText(C::PendingDeposit, t.pendingDeposit);
    kTeamFinances.setText(C::PendingWithdrawal, t.pendingWithdrawal);
    kTeamFinances.setText(C::LoanPrincipal, t.loanPrincipal);
    kTeamFinances.setText(C::LoanRights, t.loanRights);
    kTeamFinances.setText(C::TrainerRights, t.trainerRights);
    kTeamFinances.setText(C::NetWorth, t.netWorth);
    kTeamFinances.setText(C::ProjectedBalance, t.projectedBalance);
    kTeamFinances.setText(C::FiscalRating, t.fiscalRating);
    ticketPriceControls();
    revenueLedgerFill(1);
    expenseLedgerFill(1);
}

void postTransferRefresh()
{
    for (C c : {C::RevenueLedger, C::ExpenseLedger, C::SuppAccount, C::Form})
        kTeamFinances.post(c, kit::EvPosted, -1);
}

// ---- the snapshot rule -----------------------------------------------------------

void takeOpeningCopy() { teamFileOpeningCopy(kFinancesOpenCopy); }

void closingSequence()
{
    gLeague.gTicketPrice =
        ticketPriceAtClose(gLeague.gTicketPrice, gLeague.gPriceChangesLeft, kTeamFinances.checked(C::SimPrice));
    teamFileCloseAndQueue(kFinancesOpenCopy, kFinancesCloseCopy);
}

// ---- design --------------------------------------------------------------------

void paintBackground()
{
    const std::string file = nb_prog_loc + "skn\\ledger-Bg.jpg";
    if (pictureFileExists(file)) {
        kTeamFinances.call(sizeToCanvas_, C::Background, file, 0, "", "", PictureCaption::None);
        return;
    }
    kit::canvasDraw(form(), kTeamFinances.id(C::Background), [](kit::Surface& s) {
        s.gradient(0, 0, 928, 656, kit::rgb(30, 40, 48), kit::rgb(14, 19, 24));
    });
}

void paintHeaderBand()
{
    kit::canvasDraw(form(), kTeamFinances.id(C::HeaderBand), [](kit::Surface& s) {
        s.gradient(0, 0, 928, 52, kit::rgb(0, 0, 0), kit::rgb(45, 76, 105), false);
        s.line(0, 51, 928, 51, kit::rgb(196, 158, 82));
    });
}

void design()
{
    kit::setColors(form(), 0, 600, 36);
    kit::defineFont(kTitleFont, "Impossible - 500", 26, "");
    kit::defineFont(kSectionFont, "Segoe UI Semibold", 11, "B");
    kit::defineFont(kFigureFont, "Segoe UI", 10, "B");
    if (gDrawnHelp.empty() || !kit::pictureExists(gDrawnHelp))
        gDrawnHelp = drawnTile("?", kit::rgb(230, 206, 140));
    if (gDrawnCancel.empty() || !kit::pictureExists(gDrawnCancel))
        gDrawnCancel = drawnTile("X", kit::rgb(238, 88, 74));

    // the ground first: the controls of every tab stand over it
    make(C::Background, K::Canvas, "", 0, 0, 116, 41, 0);
    make(C::HeaderBand, K::Canvas, "", 0, 0, 116, 3.25, 0);

    // ---- Overview ----
    make(C::SnapshotPanel, K::Canvas, "", 2, 6, 54, 32.5, 1);
    make(C::LoanPanel, K::Canvas, "", 58, 6, 56, 15, 1);
    make(C::TrainingPanel, K::Canvas, "", 58, 22.5, 56, 16, 1);
    // the snapshot reads as sums: revenue less expenses above the first rule
    // give the current balance, which with the supplemental account above the
    // second rule gives the net worth; the balance forward, already in the
    // revenue, stands apart with the status figures
    caption(C::RevenueCaption, "Season Revenue", 5, 9, 24, 1);
    caption(C::ExpensesCaption, "Season Expenses", 5, 11, 24, 1);
    caption(C::BalanceCaption, "Current Balance*", 5, 13.75, 24, 1);
    caption(C::OutstandingCaption, "Outstanding Balance", 61, 9.5, 24, 1);
    caption(C::LoanRightsCaption, "Loan Rights?", 61, 11.5, 24, 1);
    caption(C::NetWorthCaption, "Net Worth", 5, 18.5, 24, 1);
    caption(C::ProjectedCaption, "Projected Balance", 5, 27, 24, 1);
    caption(C::FiscalCaption, "Fiscal Rating", 5, 29, 24, 1);
    make(C::RequestLoan, K::Button, "Request Loan", 61, 15.5, 20, 2, 1);
    make(C::ProjectionHelp, K::PictureButton, "", 49, 26.75, 3, 1.75, 1);
    kTeamFinances.call(kit::setPicture, C::ProjectionHelp, gDrawnHelp);
    make(C::ActivateTrainer, K::Button, "Activate Trainer", 61, 30, 20, 2, 1);
    section(C::SnapshotTitle, "Financial Snapshot", 4, 6.75, 40, 1);
    make(C::ForwardNote, K::Label,
         "* Amount carried to/from previous/next season. See 'Revenue' Tab Line Item 'Units Forwarded'", 5, 33.5, 48,
         3, 1);
    kTeamFinances.setColors(C::ForwardNote, 609, -1);
    caption(C::TrainerRightsCaption, "Trainer Rights?", 61, 26.5, 24, 1);
    section(C::StatusTitle, "Financial Status", 4, 22.75, 40, 1);
    section(C::TrainingTitle, "Training Staff", 60, 23.25, 40, 1);
    section(C::LoanTitle, "Loan Services", 60, 6.75, 40, 1);
    figure(C::SeasonRevenue, 32, 9, 16, 1);
    figure(C::SeasonExpenses, 32, 11, 16, 1);
    figure(C::CurrentBalance, 32, 13.75, 16, 1);
    figure(C::ProjectedBalance, 32, 27, 16, 1);
    figure(C::FiscalRating, 32, 29, 22, 1);
    figure(C::NetWorth, 32, 18.5, 16, 1);
    figure(C::LoanPrincipal, 88, 9.5, 16, 1);
    figure(C::LoanRights, 88, 11.5, 16, 1);
    figure(C::TrainerRights, 88, 26.5, 16, 1);
    caption(C::SuppCaption, "Supplemental", 5, 15.75, 24, 1);
    figure(C::SuppTotal, 32, 15.75, 16, 1);
    caption(C::ForwardCaption, "Balance Forward", 5, 25, 24, 1);
    figure(C::BalanceForward, 32, 25, 16, 1);
    make(C::BalanceRule, K::Label, "", 5, 12.75, 46, 0.125, 1);
    kTeamFinances.setColors(C::BalanceRule, -1, 612);
    make(C::NetWorthRule, K::Label, "", 5, 17.5, 46, 0.125, 1);
    kTeamFinances.setColors(C::NetWorthRule, -1, 612);

    // ---- Revenue, Expenses, Performance Revenue ----
    ledgerList(C::RevenueLedger, kLedgerColumns, kRevenueSlot, 8, 30.5, 2);
    section(C::RevenueTitle, "Team Revenue", 2, 6, 60, 2);
    ledgerList(C::ExpenseLedger, kLedgerColumns, kExpenseSlot, 8, 30.5, 3);
    section(C::ExpenseTitle, "Team Expenses", 2, 6, 60, 3);
    ledgerList(C::ScheduleA, kScheduleAColumns, kScheduleASlot, 8, 26.5, 4);
    scheduleAFill();
    caption(C::BonusNote, "(b) - Half this amount was paid as a bonus according to contract.", 2, 35.25, 80, 4);
    make(C::ValuesTable, K::Button, "Values Table", 96, 35, 18, 2, 4);
    section(C::ScheduleATitle, "Performance Revenues - Schedule A", 2, 6, 60, 4);

    // ---- Attendance Revenue ----
    ledgerList(C::ScheduleB, kScheduleBColumns, kScheduleBSlot, 8, 11, 5);
    // the month column holds "Season Total"; the spacer column takes what is left
    kTeamFinances.call(kit::lvSetColumnWidth, C::ScheduleB, 0, 104);
    kTeamFinances.call(kit::lvSetColumnWidth, C::ScheduleB, 8, 24);
    scheduleBFill();
    make(C::PricePanel, K::Canvas, "", 2, 20.5, 112, 13, 5);
    section(C::ScheduleBTitle, "Home Attendance and Gate Receipts - Schedule B", 2, 6, 80, 5);
    caption(C::PriceScale, "Higher <------  Ticket Prices  -------> Lower", 14, 23.5, 50, 5);
    caption(C::PriceChangesCaption, "Price Changes Remaining", 76, 26.6, 23, 5);
    valueBox(C::PriceChanges, 100, 26.5, 6, 5);
    make(C::TicketPrice, K::Slider, "5", 12, 25.75, 56, 2.5, 5);
    kTeamFinances.call(kit::setSliderRange, C::TicketPrice, 1, 9);
    kTeamFinances.call(kit::setSliderTicks, C::TicketPrice, 1);
    kTeamFinances.setTooltip(C::TicketPrice, "");
    make(C::SimPrice, K::CheckBox, "Let Sim Control Ticket Prices", 14, 29.5, 40, 1.5, 5);
    kTeamFinances.setColors(C::SimPrice, 600, -1);

    // ---- Supplemental Draft Reserve ----
    make(C::SuppPanel, K::Canvas, "", 2, 6, 112, 20, 6);
    make(C::SuppAccount, K::ListView, "", 5, 10, 31, 5.5, 6);
    kTeamFinances.call(kit::lvSetColumns, C::SuppAccount, kSuppColumns);
    kTeamFinances.setColors(C::SuppAccount, 600, 617);
    suppAccountFill();
    valueBox(C::SuppAccountTotal, 80, 10, 12, 6);
    valueBox(C::InterestRate, 80, 12.25, 12, 6);
    valueBox(C::PendingDeposit, 80, 14.5, 12, 6);
    valueBox(C::PendingWithdrawal, 80, 16.75, 12, 6);
    section(C::SuppTitle, "Supplemental Draft Account", 4, 6.75, 60, 6);
    caption(C::SuppTotalCaption, "Supplemental Account Total", 52, 10.1, 26, 6);
    caption(C::InterestCaption, "Interest Rate", 52, 12.35, 26, 6);
    make(C::Deposit, K::Button, "Deposit", 52, 20.5, 14, 2, 6);
    make(C::Withdraw, K::Button, "Withdraw", 68, 20.5, 14, 2, 6);
    make(C::CancelTransfer, K::PictureButton, "", 84, 20.6, 3, 1.75, 6);
    kTeamFinances.call(kit::setPicture, C::CancelTransfer, gDrawnCancel);
    kTeamFinances.setTooltip(C::CancelTransfer, "Cancel Deposit / Withdrawal");
    caption(C::PendingDepositCaption, "Pending Deposit", 52, 14.6, 26, 6);
    caption(C::PendingWithdrawalCaption, "Pending Withdrawal", 52, 16.85, 26, 6);

    // ---- every tab ----
    make(C::Title, K::Label, "Team Finances", 2, 0.35, 60, 2.5, 0);
    kTeamFinances.setColors(C::Title, 605, -1);
    kTeamFinances.setFont(C::Title, kTitleFont);
    make(C::Exit, K::PictureButton, "", 110.5, 0.4, 4.5, 2.5, 0);
    kTeamFinances.call(kit::setPicture, C::Exit, officeExitPicture());
    kTeamFinances.setTooltip(C::Exit, "EXIT");
    make(C::Tabs, K::TabStrip, kTabs, 1, 3.75, 114, 1.75, 0);
    make(C::OneSeasonNote, K::Label,
         "This league lasts only 1 season(s). All financial data can be safely ignored.", 2, 39.25, 112, 1.25, 0);
    kTeamFinances.setColors(C::OneSeasonNote, 614, -1);
    kTeamFinances.setTooltip(C::ActivateTrainer, "");
    kTeamFinances.displayLayer(1);
}

// ---- events ----------------------------------------------------------------------

void opening()
{
    takeOpeningCopy();
    for (C panel : {C::SnapshotPanel, C::LoanPanel, C::TrainingPanel, C::SuppPanel, C::PricePanel})
        themedPanel(form(), kTeamFinances.id(panel), 0, -1);
    paintBackground();
    paintHeaderBand();
    const std::pair<C, int> headers[] = {{C::RevenueLedger, kRevenueSlot},
                                         {C::ExpenseLedger, kExpenseSlot},
                                         {C::ScheduleA, kScheduleASlot},
                                         {C::ScheduleB, kScheduleBSlot}};
    for (const auto& [list, slot] : headers) {
        listViewHeaderSubclass(form(), kTeamFinances.id(list), slot);
        listViewHeaderRedraw(form(), kTeamFinances.id(list));
    }
    if (gListFontSet == 1)
        kit::formSetOpacity(form(), 0);
    kTeamFinances.post(C::Form, kit::EvPosted, 0);
}

void shown()
{
    kit::setFocus(form(), kTeamFinances.id(C::Exit));
    if (gListFontSet == 1)
        kit::formFade(form(), 50, 100, 5, gTransitionDelay);
}

void windowEvent(int cmsg)
{
    switch (cmsg) {
    case kit::EvStarted: opening(); break;
    case kit::EvShown: shown(); break;
    case kit::EvPosted: refresh(); break;
    case kit::EvClose: closingSequence(); break;
    default: break;
    }
}

void deposit()
{
    const FinanceFigures f = financeFigures(gLeague);
    const int room = f.depositRoom;
    if (room < 1) {
        kit::msgBox(form(), "Account at Maximum Holdings",
                    "You already have the maximum allowable units in your Supplemental Draft Account.", "OK");
        return;
    }
    const std::string roomText = std::to_string(room);
    const double x = valText(kit::inputBox(form(),
                                           "Enter in units (up to " + roomText +
                                               " units) the amount you wish to deposit into your Supplemental Draft "
                                               "Account:",
                                           "Supplemental Draft Account", roomText));
    if (!(x > 0 && x <= room))
        return;
    gLeague.gSuppWithdraw = 0;
    gLeague.gSuppDeposit = static_cast<int16_t>(roundHalfEven(x));
    postTransferRefresh();
}

void withdraw()
{
    const int limit = financeFigures(gLeague).withdrawalLimit;
    const std::string limitText = (limit >= 0 ? " " : "") + std::to_string(limit);
    const double x = valText(kit::inputBox(form(),
                                           "Enter units to withdraw (up to " + limitText +
                                               " units) from your Supplemental Draft Account:",
                                           "Supplemental Draft Account", limitText));
    if (!(x > 0 && x <= limit))
        return;
    gLeague.gSuppWithdraw = static_cast<int16_t>(roundHalfEven(gLeague.gSuppWithdraw + x));
    gLeague.gSuppDeposit = 0;
    postTransferRefresh();
}

void ticketPrice(int cmsg, int cval)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText(ticketPriceTip(kTeamFinances.call(kit::sliderValue, C::TicketPrice)));
        return;
    }
    if (cmsg == kit::EvChange && !kTeamFinances.checked(C::SimPrice))
        gLeague.gTicketPrice = cval;
}

void simPrice(int cmsg)
{
    if (cmsg != kit::EvClick)
        return;
    const bool sim = kTeamFinances.checked(C::SimPrice);
    if (sim) {
        gLeague.gTicketPrice = 0;
    } else {
        gLeague.gTicketPrice = 5;
        kTeamFinances.setColors(C::TicketPrice, 15, 102);
        kTeamFinances.call(kit::setSliderRange, C::TicketPrice, 1, 9);
        kTeamFinances.call(kit::setSliderValue, C::TicketPrice, 5);
    }
    kTeamFinances.show(C::TicketPrice, !sim);
    kTeamFinances.show(C::PriceScale, !sim);
}

void activateTrainer(int cmsg)
{
    if (cmsg == kit::EvTooltip) {
        kit::setTooltipText(trainerTip(gLeague.gTrainerStatus));
        return;
    }
    if (cmsg == kit::EvClick && gLeague.gTrainerStatus == 1) {
        gLeague.gTrainerStatus = 2;
        kTeamFinances.setText(C::TrainerRights, trainerRightsText(2));
    }
}

void requestLoan(int cmsg)
{
    if (cmsg != kit::EvClick)
        return;
    if (gLeague.gLoanRights != 0) {
        FORM45_Display("Form42");
        return;
    }
    kit::msgBox(form(), "Loan Information",
                "You do not have rights to a loan at the present time. Loan rights are based on achievement and "
                "accompany higher class levels.",
                "OK");
}

void pressed(C button, int cmsg)
{
    officeExitPress(form(), kTeamFinances.id(button), cmsg);
}

void events(int& cid, int& cmsg, int& cval, int&)
{
    switch (static_cast<C>(cid)) {
    case C::RequestLoan: requestLoan(cmsg); break;
    case C::ProjectionHelp:
        pressed(C::ProjectionHelp, cmsg);
        if (cmsg == kit::EvClick)
            FORM44_Display("FORM42");
        break;
    case C::ActivateTrainer: activateTrainer(cmsg); break;
    case C::RevenueLedger:
        if (cmsg == kit::EvPosted)
            revenueLedgerFill(cval);
        break;
    case C::ExpenseLedger:
        if (cmsg == kit::EvPosted)
            expenseLedgerFill(cval);
        break;
    case C::ScheduleA:
        if (cmsg == kit::EvPosted)
            scheduleAFill();
        break;
    case C::ScheduleB: break;
    case C::ValuesTable:
        if (cmsg == kit::EvClick)
            FORM43_Display("FORM42");
        break;
    case C::TicketPrice: ticketPrice(cmsg, cval); break;
    case C::SimPrice: simPrice(cmsg); break;
    case C::SuppAccount:
        if (cmsg == kit::EvPosted)
            suppAccountFill();
        break;
    case C::Deposit:
        if (cmsg == kit::EvClick)
            deposit();
        break;
    case C::Withdraw:
        if (cmsg == kit::EvClick)
            withdraw();
        break;
    case C::CancelTransfer:
        if (cmsg == kit::EvTooltip) {
            kit::setTooltipText("Cancel Deposit / Withdrawal");
            return;
        }
        pressed(C::CancelTransfer, cmsg);
        if (cmsg == kit::EvClick) {
            gLeague.gSuppDeposit = 0;
            gLeague.gSuppWithdraw = 0;
            postTransferRefresh();
        }
        break;
    case C::Exit:
        pressed(C::Exit, cmsg);
        if (cmsg == kit::EvClick)
            kit::formClose(form());
        break;
    case C::Tabs:
        if (cmsg == kit::EvChange)
            kTeamFinances.displayLayer(cval + 1);
        break;
    case C::PriceChanges:
    case C::SuppAccountTotal:
    case C::InterestRate:
    case C::PendingDeposit:
    case C::PendingWithdrawal: break;
    default:
        if (cid == 0)
            windowEvent(cmsg);
        break;
    }
}

} // namespace
} // namespace team_finances_cpp

void FORM42_Display(const std::string& parent)
{
    using namespace team_finances_cpp;
    if (kit::formExists(form())) {
        // opened again while it is open: it is shown and comes to the front
        kit::formShow(form(), true);
        kit::formBringForward(form());
        return;
    }
    kit::allowLoadingEvents(true);
    kit::formCreate(form(), "Team Finances", 0, 0, 116, 41, "C", parent);
}

void closeTeamFinances()
{
    using namespace team_finances_cpp;
    if (kit::formExists(form()))
        kit::formClose(form());
}

WindowRoute teamFinancesWindow()
{
    using namespace team_finances_cpp;
    return {kTeamFinances.name(), design, events, FORM42_Display};
}
