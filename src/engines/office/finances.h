#pragma once
// The owner's team finances as the team finances window shows them: the
// overview figures (season revenue and expenses, balance, supplemental
// account, interest rate, net worth), the revenue and expense ledgers, the
// performance revenues (Schedule A), the home attendance and gate receipts by
// month (Schedule B), the supplemental account summary, the values table of
// rare events and plateaus, and the accountant's net worth projection text.
//
// Everything is computed from the league model alone; nothing is written.
// "Rounded" figures add 0.5 and round down; "nearest" figures round halves to
// the even neighbour. Pending supplemental transfers (gSuppDeposit,
// gSuppWithdraw) are counted as if they were settled.
#include <array>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

// The account holds at most this many units.
inline constexpr int kSuppAccountLimit = 500;

// The text shown where a figure has nothing to divide by.
inline constexpr const char* kNoFigure = " - ";

// ---- Number masks -----------------------------------------------------------
// A whole number with thousands separators ("-1,234"), rounded half away from zero.
std::string unitsText(double value);
// Two decimals ("1234.50"); without the leading zero below 1 (".50").
std::string decimalsText(double value, int places, bool leadingZero);

// ---- Overview ---------------------------------------------------------------
struct FinanceFigures {
    double salaries = 0;          // paid to date, every batter and pitcher slot
    int seasonRevenue = 0;        // the revenue ledger, the balance forward its "Units Forwarded" row
    int seasonExpenses = 0;       // the expense ledger, the buyout costs in its fees row
    int currentBalance = 0;
    int winningPercent = 0;       // thousandths, within the league's record scale
    bool rateKnown = false;       // false when the league's scale has no width
    double interestRate = 0;      // percent
    int netWorth = 0;             // currentBalance + withdrawable
    int withdrawable = 0;         // the supplemental account total
    int draftingPower = 0;
    int withdrawalLimit = 0;
    int depositRoom = 0;
};
FinanceFigures financeFigures(const LeagueData& d);

// The texts of the overview's value controls.
struct OverviewTexts {
    std::string balanceForward, seasonRevenue, seasonExpenses, currentBalance;
    std::string suppTotal, interestRate, priceChanges, pendingDeposit, pendingWithdrawal;
    std::string loanPrincipal, loanRights, trainerRights, netWorth, projectedBalance, fiscalRating;
};
OverviewTexts overviewTexts(const LeagueData& d, const FinanceFigures& f);

// Field 4 of the owner's status text (gSpecialRights), blanks removed: the
// projected net worth at the end of the season ("" when there is none).
std::string projectedNetWorthField(const std::string& specialRights);

// ---- Ledgers ----------------------------------------------------------------
using LedgerRow = std::array<std::string, 2>; // line item, units
std::vector<LedgerRow> revenueLedgerRows(const LeagueData& d, const FinanceFigures& f);
std::vector<LedgerRow> expenseLedgerRows(const LeagueData& d, const FinanceFigures& f);
// The performance revenue entries of a ledger text, each ended by "*" (text
// after the last "*" is not an entry).
std::vector<std::string> scheduleARows(const std::string& ledger);
// The home games the owner's club played in each month, index 1 (April) to
// 7 (October), from its schedule (gScheduleDayText): the games of its home
// dates whose result or record says they were played, a double-header's two.
std::array<int, 8> homeGamesPlayedByMonth(const LeagueData& d);
// Nine rows: April to October, an empty row and "Season Total"; each row the
// month and eight columns (home dates, attendance, per game, gate receipts,
// per game, competition, average ticket, an empty column). A figure "per
// game" is divided by the home games played (a double-header's two count
// both), or by the home dates where the schedule shows fewer games than
// dates; the competition, summed over the dates, by the dates.
std::vector<std::vector<std::string>> scheduleBRows(const LeagueData& d);
// "Drafting Power", "Withdrawable Units", "Season Interest".
std::vector<LedgerRow> suppAccountRows(const LeagueData& d, const FinanceFigures& f);

// ---- The owner's decisions ---------------------------------------------------
// The ticket price level kept when the window closes: the simulator's (0)
// when no price changes are left or the owner let it decide.
int ticketPriceAtClose(int ticketPrice, int priceChangesLeft, bool simControls);
// The track bar's tooltip for a level ("Premium Price", " 2 / 9", ...).
std::string ticketPriceTip(int level);
// The trainer button's tooltip for a trainer status.
std::string trainerTip(int status);
// "Yes" / "No" / "Activated" for a trainer status.
std::string trainerRightsText(int status);

// ---- Values table -------------------------------------------------------------
// 39 rows: units, event; the scale of the league's values (8,0), (9,3), (9,4), (9,5).
std::vector<LedgerRow> valuesTableRows(int economy, int smallFeat, int oneHitter, int otherFeat);
std::vector<LedgerRow> valuesTableRows(const LeagueData& d);

// ---- Net worth projection ------------------------------------------------------
// The club name as the projection names it: a leading "The " dropped.
std::string projectionClubName(const std::string& teamName);
// The projection paragraph for the club and the owner's status text.
std::string netWorthProjectionText(const std::string& teamName, const std::string& specialRights);
