// The team finances figures, ledgers, schedules, values table and projection.
#include "engines/office/finances.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/reports/schedule.h"

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

double rounded(double v) { return std::floor(v + 0.5); }

int leagueValue(const LeagueData& d, int i, int j) { return d.gLeagueStructure.value(i, j); }

double salariesPaid(const LeagueData& d)
{
    double s = 0;
    const int t = d.gMyTeam;
    for (int slot = 0; slot <= d.brLimit; ++slot)
        s += d.gBatterSalary.value(t, slot);
    for (int slot = 0; slot <= d.prLimit; ++slot)
        s += d.gPitcherSalary.value(t, slot);
    return s;
}

// The whole number of a text, blanks dropped first ("- 3 5" is -35; "" is 0).
double numberOfField(const std::string& field) { return valText(withoutBlanks(field)); }

} // namespace

std::string unitsText(double value) { return groupedThousands(std::llround(value)); }

std::string decimalsText(double value, int places, bool leadingZero)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", places, value);
    std::string s = buf;
    if (!leadingZero) {
        if (s.rfind("0.", 0) == 0)
            s.erase(0, 1);
        else if (s.rfind("-0.", 0) == 0)
            s.erase(1, 1);
    }
    if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos)
        while (!s.empty() && s[0] == '-')
            s.erase(0, 1);
    return s;
}

FinanceFigures financeFigures(const LeagueData& d)
{
    FinanceFigures f;
    f.salaries = salariesPaid(d);
    const double revenue = double(d.gFinOwnerDraw) + d.gFinOpeningBalance + d.gFinConcessions + d.gFinGateReceipts +
                           d.gFinTradeReceipts + d.gFinNewParkCredits + d.gFinOwnerBonus + d.gFinTransferIn +
                           d.gLoanCashIn + d.gFinPlayoffRevenue + d.gFinCommissionerComp + d.gSuppWithdraw;
    // the two fractional expenses are rounded as their ledger rows show them,
    // so that the ledger's TOTAL is the sum of its rows
    const double expenses = rounded(f.salaries - d.gFinReserveBonus) + d.gFinReserveBonus + d.gFinTradeExpense +
                            d.gFinParkPermit + d.gFinWaiverFees + d.gFinReleasedSalaries + d.gFinTransferOut +
                            d.gSuppDeposit + rounded(d.gLoanPayment) + d.gFinBuyoutCost + d.gFinPerfBonus +
                            d.gFinDraftBids;
    f.seasonRevenue = static_cast<int>(rounded(revenue));
    f.seasonExpenses = static_cast<int>(expenses);
    f.currentBalance = f.seasonRevenue - f.seasonExpenses;

    const double w = d.gFranchiseRecentWins.value(d.gMyTeam), l = d.gFranchiseRecentLosses.value(d.gMyTeam);
    int p = w + l > 0 ? static_cast<int>(roundHalfEven(1000.0 * w / (w + l))) : 0;
    const int top = leagueValue(d, 10, 5), bottom = leagueValue(d, 10, 6);
    if (p > top)
        p = top;
    if (p < bottom)
        p = bottom;
    f.winningPercent = p;
    const int rateTop = leagueValue(d, 10, 1), rateBottom = leagueValue(d, 10, 2);
    f.rateKnown = top != bottom;
    if (f.rateKnown)
        f.interestRate = rateTop + double(top - p) * (rateBottom - rateTop) / double(top - bottom);

    const double keep = 1.0 - leagueValue(d, 10, 4) / 100.0;
    const double account = d.gSuppAccount;
    f.withdrawable = static_cast<int>(rounded((account + d.gSuppDeposit) * keep)) - d.gSuppWithdraw;
    // the current balance with the supplemental account as it would come back:
    // a pending deposit has left the balance and counts in the account, a
    // pending withdrawal has come in and no longer counts there
    f.netWorth = f.currentBalance + f.withdrawable;
    f.draftingPower = f.withdrawable > 0 ? static_cast<int>(rounded(account + d.gSuppDeposit)) : 0;
    f.withdrawalLimit = static_cast<int>(rounded(account * keep)) - d.gSuppWithdraw;
    f.depositRoom = static_cast<int>(roundHalfEven(kSuppAccountLimit - account));
    return f;
}

std::string projectedNetWorthField(const std::string& specialRights)
{
    return withoutBlanks(numberedField(specialRights, 4, ','));
}

std::string trainerRightsText(int status)
{
    switch (status) {
    case 1: return "Yes";
    case 2: return "Activated";
    default: return "No";
    }
}

OverviewTexts overviewTexts(const LeagueData& d, const FinanceFigures& f)
{
    OverviewTexts t;
    t.balanceForward = unitsText(d.gFinOpeningBalance);
    t.seasonRevenue = unitsText(f.seasonRevenue);
    t.seasonExpenses = unitsText(f.seasonExpenses);
    t.currentBalance = unitsText(f.currentBalance);
    t.suppTotal = unitsText(f.withdrawable);
    t.interestRate = f.rateKnown ? decimalsText(f.interestRate, 2, false) + "%" : std::string(kNoFigure);
    t.priceChanges = std::to_string(d.gPriceChangesLeft < 0 ? 0 : d.gPriceChangesLeft);
    t.pendingDeposit = unitsText(d.gSuppDeposit);
    t.pendingWithdrawal = unitsText(d.gSuppWithdraw);
    t.loanPrincipal = unitsText(d.gLoanPrincipal);
    t.loanRights = d.gLoanRights > 0 ? "Yes" : "No";
    t.trainerRights = trainerRightsText(d.gTrainerStatus);
    t.netWorth = unitsText(f.netWorth);
    t.projectedBalance = unitsText(numberOfField(projectedNetWorthField(d.gSpecialRights)));
    t.fiscalRating = trimLeadingBlanks(numberedField(d.gSpecialRights, 3, ','));
    return t;
}

std::vector<LedgerRow> revenueLedgerRows(const LeagueData& d, const FinanceFigures& f)
{
    return {
        LedgerRow{"PARK REVENUE", ""},
        LedgerRow{"  Gate receipts (Sched B)", unitsText(d.gFinGateReceipts)},
        LedgerRow{"  Concessions", unitsText(d.gFinConcessions)},
        LedgerRow{"  New Park credits", unitsText(d.gFinNewParkCredits)},
        LedgerRow{"", ""},
        LedgerRow{"OTHER REVENUE", ""},
        LedgerRow{"  Owner's performance bonus (Sched A)", unitsText(d.gFinOwnerBonus)},
        LedgerRow{"  Playoff revenue and awards", unitsText(d.gFinPlayoffRevenue)},
        LedgerRow{"  Trade receipts", unitsText(d.gFinTradeReceipts)},
        LedgerRow{"  Commissioner's discretionary compensation", unitsText(d.gFinCommissionerComp)},
        LedgerRow{"", ""},
        LedgerRow{"OTHER CASH IN", ""},
        LedgerRow{"  Units Forwarded", unitsText(d.gFinOpeningBalance)},
        LedgerRow{"  Owner's draw", unitsText(d.gFinOwnerDraw)},
        LedgerRow{"  Transfer in - Supplemental Draft Account", unitsText(double(d.gFinTransferIn) + d.gSuppWithdraw)},
        LedgerRow{"  Commissioner's loan", unitsText(d.gLoanCashIn)},
        LedgerRow{"", ""},
        LedgerRow{"TOTAL", unitsText(f.seasonRevenue)},
    };
}

std::vector<LedgerRow> expenseLedgerRows(const LeagueData& d, const FinanceFigures& f)
{
    const double s = salariesPaid(d);
    return {
        LedgerRow{"PLAYERS' SALARIES AND BONUSES", ""},
        LedgerRow{"  Salaries - current roster", unitsText(s - d.gFinReserveBonus)},
        LedgerRow{"  Salaries - released players", unitsText(d.gFinReleasedSalaries)},
        LedgerRow{"  Bonus - performance", unitsText(d.gFinPerfBonus)},
        LedgerRow{"  Bonus - reserve roster signings", unitsText(d.gFinReserveBonus)},
        LedgerRow{"  Bonus - draft bids", unitsText(d.gFinDraftBids)},
        LedgerRow{"", ""},
        LedgerRow{"OTHER EXPENSES", ""},
        LedgerRow{"  Waiver and buyout fees", unitsText(double(d.gFinWaiverFees) + d.gFinBuyoutCost)},
        LedgerRow{"  Trade expenditures", unitsText(d.gFinTradeExpense)},
        LedgerRow{"  New park permit", unitsText(d.gFinParkPermit)},
        LedgerRow{"", ""},
        LedgerRow{"OTHER CASH OUT", ""},
        LedgerRow{"  Transfer out - Supplemental Draft Account", unitsText(double(d.gFinTransferOut) + d.gSuppDeposit)},
        LedgerRow{"  Commissioner's loan and interest payment", unitsText(d.gLoanPayment)},
        LedgerRow{"", ""},
        LedgerRow{"TOTAL", unitsText(f.seasonExpenses)},
    };
}

std::vector<std::string> scheduleARows(const std::string& ledger)
{
    std::vector<std::string> rows;
    std::string entry;
    for (char c : ledger) {
        if (c == '*') {
            rows.push_back(entry);
            entry.clear();
        } else {
            entry += c;
        }
    }
    return rows;
}

std::array<int, 8> homeGamesPlayedByMonth(const LeagueData& d)
{
    std::array<int, 8> games{};
    for (int day = 1; day <= kScheduleDays; ++day) {
        const ScheduleDay sd = scheduleDayRead(d.gScheduleDayText.value(day), d.gMyTeam);
        if (sd.kind != 1)
            continue;
        // the months of the season's days: April 1 to 30 ... September 154 to 183, then October
        const int month = day > kSeasonDays ? 7 : scheduleMonthOf(day);
        for (int g = 0; g < sd.games; ++g) {
            const std::array<int, 2> record = scheduleNumberPair(sd.records[static_cast<size_t>(g)]);
            const char result = sd.results[static_cast<size_t>(g)];
            if (record[0] + record[1] > 0 || result == 'W' || result == 'L' || result == 'T')
                ++games[static_cast<size_t>(month)];
        }
    }
    return games;
}

std::vector<std::vector<std::string>> scheduleBRows(const LeagueData& d)
{
    static const char* const kMonths[] = {"April", "May", "June", "July", "August", "September", "October"};
    // item 0 (not stored) carries the home games the figures of a game are divided by
    auto row = [](const std::string& month, const double item[7]) {
        const double dates = item[2], games = item[0];
        const bool perDate = dates != 0, perGame = games != 0;
        return std::vector<std::string>{
            month,
            unitsText(dates),
            unitsText(item[1]),
            perGame ? unitsText(item[1] / games) : std::string(kNoFigure),
            decimalsText(item[3], 2, true),
            perGame ? decimalsText(item[3] / games, 2, false) : std::string(kNoFigure),
            perDate ? decimalsText(item[4] / dates, 3, false) : std::string(kNoFigure), // summed over the dates
            item[6] <= 0 ? std::string(kNoFigure) : decimalsText(item[5] / item[6], 1, true),
            "",
        };
    };
    const std::array<int, 8> played = homeGamesPlayedByMonth(d);
    std::vector<std::vector<std::string>> rows;
    double total[7] = {};
    for (int m = 1; m <= 7; ++m) {
        double item[7] = {};
        for (int k = 1; k <= 6; ++k) {
            item[k] = d.gMonthFinance.value(m, k);
            total[k] += item[k];
        }
        // a date holds one game or two; where the schedule no longer shows
        // the games of the month's dates, each date counts as one game
        item[0] = std::max<double>(played[static_cast<size_t>(m)], item[2]);
        total[0] += item[0];
        rows.push_back(row(kMonths[m - 1], item));
    }
    rows.push_back(std::vector<std::string>(9));
    rows.push_back(row("Season Total", total));
    return rows;
}

std::vector<LedgerRow> suppAccountRows(const LeagueData& d, const FinanceFigures& f)
{
    return {
        LedgerRow{"Drafting Power", unitsText(f.draftingPower)},
        LedgerRow{"Withdrawable Units", unitsText(f.withdrawable)},
        LedgerRow{"Season Interest", unitsText(rounded(d.gSuppInterest))},
    };
}

int ticketPriceAtClose(int ticketPrice, int priceChangesLeft, bool simControls)
{
    if (priceChangesLeft == 0 || simControls)
        return 0;
    return ticketPrice;
}

std::string ticketPriceTip(int level)
{
    switch (level) {
    case 9: return "Cheapest Price";
    case 5: return "Average Price";
    case 1: return "Premium Price";
    case 2: case 3: case 4: case 6: case 7: case 8: return " " + std::to_string(level) + " / 9";
    default: return "";
    }
}

std::string trainerTip(int status)
{
    switch (status) {
    case 0: return "You don't have rights to a trainer right now.";
    case 1:
        return "Click this button to activate a trainer. The trainer will remain active until the close of the "
               "current season.";
    case 2:
        return "Your trainer is active and will continue working with your players until the end of the current "
               "season.";
    default: return "";
    }
}

std::vector<LedgerRow> valuesTableRows(int economy, int smallFeat, int oneHitter, int otherFeat)
{
    auto share = [economy](double k) { return std::to_string(static_cast<long long>(std::floor(k * economy + 0.05))); };
    auto n = [](long long v) { return std::to_string(v); };
    return {
        LedgerRow{share(0.05), "  Four home runs in a game by one player"},
        LedgerRow{share(0.05), "  Batting .400 with at least 502 PA"},
        LedgerRow{share(0.05), "  No Hitter (Perfect Game)"},
        LedgerRow{share(0.025), "  No Hitter (Imperfect Game)"},
        LedgerRow{share(0.025), "  Team goes 100 games without being shut out"},
        LedgerRow{share(0.025), "  Team goes entire season without being shut out"},
        LedgerRow{share(0.0125), "  Three home runs in a game by one player"},
        LedgerRow{share(0.0125), "  Player hits for the cycle"},
        LedgerRow{share(0.0125), "  Team win streak of 15 games"},
        LedgerRow{share(0.0125), "  Team win streak of 10 games"},
        LedgerRow{share(0.0125), "  Player hits in 20 straight games"},
        LedgerRow{share(0.0125), "  Player hits in 30 straight games"},
        LedgerRow{share(0.0125), "  Player wins the batting crown"},
        LedgerRow{n(otherFeat), "  Triple Play"},
        LedgerRow{n(static_cast<long long>(std::floor(otherFeat / 2.0))) + " -" + n(otherFeat),
                  "  3 or more Double Plays Turned"},
        LedgerRow{n(otherFeat), "  Pitcher strikes out 15 in a game"},
        LedgerRow{n(otherFeat), "  Player steals 3 bases in a 9-inning game"},
        LedgerRow{n(oneHitter), "  One Hitter"},
        LedgerRow{n(smallFeat + 1LL), "  Shutout (if not a no-hitter or one-hitter)"},
        LedgerRow{n(smallFeat), "  Grand Slam"},
        LedgerRow{n(smallFeat), "  Player gets 5 hits in a 9-inning game"},
        LedgerRow{"", ""},
        LedgerRow{share(0.025), "  Reaching 50 home runs as a batter"},
        LedgerRow{share(0.025), "  Reaching 25 wins as a pitcher"},
        LedgerRow{share(0.025), "  Reaching 100 steals as a baserunner"},
        LedgerRow{share(0.025), "  Reaching 150 RBIs as a batter"},
        LedgerRow{share(0.0125), "  Reaching 200 hits as a batter"},
        LedgerRow{share(0.0125), "  Reaching 275 strike outs as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 200 strike outs as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 30 saves as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 40 home runs as a batter"},
        LedgerRow{share(0.0125), "  Reaching 20 wins as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 75 steals as a baserunner"},
        LedgerRow{share(0.0125), "  Reaching 40 holds as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 25 holds as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 6 shutouts as a pitcher"},
        LedgerRow{share(0.0125), "  Reaching 4 grand slams in a season as a batter"},
        LedgerRow{n(static_cast<long long>(oneHitter) + otherFeat), "  Reaching 40 saves as a pitcher"},
        LedgerRow{n(otherFeat), "  Reaching 20 complete games as a pitcher"},
    };
}

std::vector<LedgerRow> valuesTableRows(const LeagueData& d)
{
    return valuesTableRows(leagueValue(d, 8, 0), leagueValue(d, 9, 3), leagueValue(d, 9, 4), leagueValue(d, 9, 5));
}

std::string projectionClubName(const std::string& teamName)
{
    return teamName.rfind("The ", 0) == 0 ? teamName.substr(4) : teamName;
}

std::string netWorthProjectionText(const std::string& teamName, const std::string& specialRights)
{
    const std::string breaks = "\r\n\r\n";
    return "Based on current expense and revenue projections, your accountant estimates that the " +
           projectionClubName(teamName) + " franchise will finish the season with a net worth of " +
           projectedNetWorthField(specialRights) + " units. " + breaks +
           "This figure accounts for all ordinary means of revenue generation, including anticipated interest in "
           "your Supplemental Account, gate revenues, and feat revenues. If you currently own one of the six "
           "playoff slots, 20 units have been added for a probable playoff appearance. If your projected net worth "
           "is below zero, it includes the interest penalty assessed on negative balances. Concessions profits may "
           "fluctuate wildly, and bonuses and feats are quite difficult to forecast. " +
           breaks +
           "This figure should be taken as an estimate only. A net worth below -250 units at the end of the season "
           "could mean the closure of your franchise.";
}
