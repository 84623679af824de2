// Plausible club finances for the generated league.
#include "finances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engines/rules/roster.h"
#include "league_model.h"
#include "rng.h"

namespace {

using datagen::Rng;

constexpr int kEconomy = 400;
constexpr int kSmallFeat = 2, kOneHitter = 8, kOtherFeat = 5;
constexpr int kRateTop = 2, kRateBottom = 6, kPenalty = 20, kScaleTop = 600, kScaleBottom = 400;
constexpr int kSeasonDays = kFinanceSeasonDays;

float quarters(Rng& r, double lo, double hi) { return static_cast<float>(r.range(int(lo * 4), int(hi * 4))) / 4.0f; }

uint64_t teamSeed(uint64_t seed, int team, uint64_t salt) { return seed * 1000003ULL + uint64_t(team) * 7919ULL + salt; }

// The share of the regular season already played.
double seasonPlayed(const LeagueData& d)
{
    return std::clamp(double(std::min(d.gTodayIndex - 1, kSeasonDays)) / kSeasonDays, 0.02, 1.0);
}

// A season's salary paid for the share played, in whole quarters.
float paidToDate(long seasonSalary, double played)
{
    return static_cast<float>(std::floor(static_cast<double>(seasonSalary) * played * 4.0) / 4.0);
}

// Month 1 (April) to 7 (October) of a schedule day.
int monthOfDay(int day)
{
    static const char* const months[] = {"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct"};
    const std::string date = scheduleDayDate(day);
    for (int m = 0; m < 7; ++m)
        if (date.rfind(months[m], 0) == 0)
            return m + 1;
    return 7;
}

std::string field(const std::string& text, int n)
{
    size_t from = 0;
    for (int i = 1; i < n; ++i) {
        from = text.find(',', from);
        if (from == std::string::npos)
            return std::string();
        ++from;
    }
    const size_t to = text.find(',', from);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The team's played home dates and games of each month.
void homeDates(const LeagueData& d, int team, int dates[8], int games[8])
{
    for (int m = 0; m < 8; ++m)
        dates[m] = games[m] = 0;
    const std::string home = "@" + std::to_string(team);
    for (int day = 1; day < d.gTodayIndex && day <= kScheduleDays; ++day) {
        const std::string e = d.gScheduleText.value(team, day);
        if (e.empty())
            continue;
        const std::string sides = field(e, 2);
        if (sides.size() < home.size() || sides.compare(sides.size() - home.size(), home.size(), home) != 0)
            continue;
        const int m = monthOfDay(day);
        ++dates[m];
        games[m] += e.find("(2)") != std::string::npos ? 2 : 1;
    }
}

struct Feat {
    const char* text;
    int units;
    bool bonus; // half was paid to the player by his contract
};

const Feat kFeats[] = {
    {"Grand Slam", kSmallFeat, false},
    {"Player gets 5 hits in a 9-inning game", kSmallFeat, true},
    {"Shutout", kSmallFeat + 1, false},
    {"One Hitter", kOneHitter, true},
    {"Triple Play", kOtherFeat, false},
    {"Pitcher strikes out 15 in a game", kOtherFeat, true},
    {"Player hits for the cycle", kEconomy / 80, true},
    {"Team win streak of 10 games", kEconomy / 80, false},
};

} // namespace

double seasonShareLeft(const LeagueData& d)
{
    return std::clamp(1.0 - double(std::min(std::max(d.gTodayIndex - 1, 0), kSeasonDays)) / kSeasonDays, 0.0, 1.0);
}

std::vector<LedgerFeat> ledgerFeatsOf(const datagen::SeasonModel& s, int t)
{
    std::vector<LedgerFeat> out;
    const auto add = [&out](int day, const Feat& f) {
        out.push_back({day, scheduleDayDate(day) + " - " + f.text + ": " + std::to_string(f.units) + " units" +
                                (f.bonus ? " (b)" : "") + "*",
                       f.units});
    };
    int streak = 0;
    for (int day = 1; day <= s.simDay && day < static_cast<int>(s.days.size()); ++day)
        for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            if ((g.home != t && g.visitor != t) || g.vLine.empty())
                continue;
            const bool home = g.home == t;
            const std::vector<datagen::ReplayBoxLine>& batting = home ? g.hBatting : g.vBatting;
            const std::vector<datagen::ReplayPitchLine>& pitching = home ? g.hPitching : g.vPitching;
            for (const datagen::ReplayBoxLine& b : batting)
                for (int k = 0; k < b.grandSlams; ++k)
                    add(day, kFeats[0]);
            for (const datagen::ReplayBoxLine& b : batting)
                if (b.hits >= 5 && g.innings() == 9)
                    add(day, kFeats[1]);
            const int allowed = home ? g.vRuns() : g.hRuns(), hitsAllowed = home ? g.vHits : g.hHits;
            if (allowed == 0)
                add(day, kFeats[2]);
            if (hitsAllowed == 1)
                add(day, kFeats[3]);
            for (int k = 0; k < (home ? g.hTriplePlays : g.vTriplePlays); ++k)
                add(day, kFeats[4]);
            for (const datagen::ReplayPitchLine& p : pitching)
                if (p.strikeouts >= 15)
                    add(day, kFeats[5]);
            for (const datagen::ReplayBoxLine& b : batting)
                if (b.doubles > 0 && b.triples > 0 && b.homeRuns > 0 && b.hits - b.doubles - b.triples - b.homeRuns > 0)
                    add(day, kFeats[6]);
            const bool won = home ? g.hRuns() > g.vRuns() : g.vRuns() > g.hRuns();
            streak = won ? streak + 1 : 0;
            if (streak == 10)
                add(day, kFeats[7]);
        }
    return out;
}

void fillLeagueFinances(LeagueData& d, uint64_t seed, const datagen::SeasonModel* season)
{
    d.gLeagueStructure.set(8, 0, int16_t(kEconomy));
    d.gLeagueStructure.set(9, 3, int16_t(kSmallFeat));
    d.gLeagueStructure.set(9, 4, int16_t(kOneHitter));
    d.gLeagueStructure.set(9, 5, int16_t(kOtherFeat));
    d.gLeagueStructure.set(10, 1, int16_t(kRateTop));
    d.gLeagueStructure.set(10, 2, int16_t(kRateBottom));
    d.gLeagueStructure.set(10, 4, int16_t(kPenalty));
    d.gLeagueStructure.set(10, 5, int16_t(kScaleTop));
    d.gLeagueStructure.set(10, 6, int16_t(kScaleBottom));
    const double played = seasonPlayed(d);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        Rng r(teamSeed(seed, t, 0xF1A0));
        // a player's value a season's salary of 2 to 14 units, and his
        // contract's salary for that value paid for the season so far (the
        // contracts page, the ledger and the reserve costs in one scale)
        for (int s = 0; s <= d.brLimit; ++s) {
            d.gBatterSalaryBase.set(t, s, (r.range(8, 56) + 2) / 4);
            d.gBatterSalary.set(t, s, paidToDate(salaryOf(d, t, 1, s), played));
        }
        for (int s = 0; s <= d.prLimit; ++s) {
            d.gPitcherSalaryBase.set(t, s, (r.range(8, 56) + 2) / 4);
            d.gPitcherSalary.set(t, s, paidToDate(salaryOf(d, t, 2, s), played));
        }
        // the performance revenue entries of the season so far: the feats of its games
        int bonus = 0;
        std::string ledger;
        if (season)
            for (const LedgerFeat& f : ledgerFeatsOf(*season, t)) {
                ledger += f.text;
                bonus += f.units;
            }
        d.gTeamLedger.set(t, ledger);
        d.gTeamPerformanceUnits.set(t, bonus);
    }
    for (int t = 1; t <= d.gNumTeams; ++t) {
        // the gate of the home dates played
        Rng r(teamSeed(seed, t, 0x6A7E));
        int dates[8], games[8];
        homeDates(d, t, dates, games);
        double gate = 0;
        for (int m = 1; m <= 7; ++m)
            gate += games[m] * (r.range(14, 26) / 4.0);
        d.gTeamGateUnits.set(t, static_cast<float>(std::floor(gate * 4) / 4));
    }
}

void fillTeamFinances(LeagueData& d, int t, uint64_t seed, const datagen::SeasonModel* season)
{
    Rng r(teamSeed(seed, t, 0x0FF1CE));
    const double played = seasonPlayed(d);

    // ---- gate and concessions, month by month ----
    int dates[8], games[8];
    homeDates(d, t, dates, games);
    // the crowds of the home games played, month by month
    std::array<long, 8> crowds{};
    if (season)
        for (int day = 1; day <= season->simDay && day < static_cast<int>(season->days.size()); ++day)
            for (const datagen::ReplayGame& game : season->days[static_cast<size_t>(day)])
                if (game.home == t)
                    crowds[static_cast<size_t>(monthOfDay(day))] += game.attendance;
    Rng g(teamSeed(seed, t, 0x6A7E)); // the draws that made the team's gate units
    double gate = 0;
    for (int m = 1; m <= 7; ++m) {
        const double perGame = g.range(14, 26) / 4.0;
        const long drawn = games[m] * r.range(6000, 19000);
        const long crowd = season ? crowds[static_cast<size_t>(m)] : drawn;
        d.gMonthFinance.set(m, 1, static_cast<float>(crowd));
        d.gMonthFinance.set(m, 2, static_cast<float>(dates[m]));
        d.gMonthFinance.set(m, 3, static_cast<float>(games[m] * perGame));
        d.gMonthFinance.set(m, 4, static_cast<float>(std::floor(dates[m] * r.range(1800, 2400) / 1000.0) / 4.0));
        const int level = r.range(3, 7);
        d.gMonthFinance.set(m, 5, static_cast<float>(games[m] * level));
        d.gMonthFinance.set(m, 6, static_cast<float>(games[m]));
        gate += games[m] * perGame;
    }
    d.gFinGateReceipts = static_cast<float>(std::floor(gate * 4) / 4);
    d.gFinConcessions = static_cast<int32_t>(std::lround(gate * 0.3));
    d.gFinNewParkCredits = 0;
    d.gFinParkPermit = 0;

    // ---- performance revenue: the ledger's payouts; half of the (b) ones went to the players ----
    d.gFinOwnerBonus = d.gTeamPerformanceUnits.value(t);
    int playerBonus = 0;
    const std::string ledger = d.gTeamLedger.value(t);
    for (size_t at = 0; (at = ledger.find(": ", at)) != std::string::npos; ++at) {
        const int units = std::atoi(ledger.c_str() + at + 2);
        const size_t end = ledger.find('*', at);
        if (ledger.compare(end - 3, 3, "(b)") == 0)
            playerBonus += units / 2;
    }
    d.gFinPerfBonus = playerBonus;

    // ---- the rest of the season's cash ----
    d.gFinOpeningBalance = r.range(20, 220);
    d.gFinOwnerDraw = static_cast<int32_t>(std::lround(r.range(160, 260) * played));
    d.gFinPlayoffRevenue = 0;
    d.gFinTradeReceipts = r.chance(0.4) ? r.range(5, 30) : 0;
    d.gFinTradeExpense = r.chance(0.4) ? r.range(5, 30) : 0;
    d.gFinCommissionerComp = r.chance(0.2) ? r.range(5, 25) : 0;
    d.gFinTransferIn = 0;
    d.gFinTransferOut = 0;
    d.gFinReleasedSalaries = r.range(0, 12);
    d.gFinReserveBonus = r.range(0, 8);
    d.gFinDraftBids = r.range(0, 15);
    d.gFinWaiverFees = r.range(0, 6);
    d.gFinBuyoutCost = r.chance(0.25) ? r.range(3, 12) : 0;

    // ---- loan: principal taken this season and its payments so far ----
    d.gLoanRights = r.chance(0.5) ? 1 : 0;
    d.gLoanPrincipal = d.gLoanRights && r.chance(0.6) ? r.range(10, 30) * 5 : 0;
    d.gLoanCashIn = d.gLoanPrincipal;
    d.gLoanPayment = static_cast<float>(std::floor(d.gLoanPrincipal * 1.08 * played / 3 * 4) / 4);

    // ---- trainer and ticket price ----
    d.gTrainerStatus = r.range(0, 2);
    d.gPriceChangesLeft = r.range(0, 3);
    d.gTicketPrice = d.gPriceChangesLeft > 0 && r.chance(0.7) ? r.range(1, 9) : 0;

    // ---- the supplemental draft account ----
    d.gSuppAccount = quarters(r, 40, 300);
    d.gSuppInterest = static_cast<float>(std::floor(d.gSuppAccount * 0.04 * played * 4) / 4);
    d.gSuppDeposit = static_cast<int16_t>(r.chance(0.4) ? r.range(5, 50) : 0);
    d.gSuppWithdraw = 0;

    // ---- the projected net worth at the end of the season ----
    double salaries = 0;
    for (int s = 0; s <= d.brLimit; ++s)
        salaries += d.gBatterSalary.value(t, s);
    for (int s = 0; s <= d.prLimit; ++s)
        salaries += d.gPitcherSalary.value(t, s);
    const double operating = d.gFinGateReceipts + d.gFinConcessions + d.gFinOwnerDraw + d.gFinOwnerBonus - salaries -
                             d.gFinPerfBonus - d.gLoanPayment;
    const double revenue = double(d.gFinOwnerDraw) + d.gFinOpeningBalance + d.gFinConcessions + d.gFinGateReceipts +
                           d.gFinTradeReceipts + d.gFinOwnerBonus + d.gLoanCashIn + d.gFinCommissionerComp;
    const double expenses = salaries + d.gFinTradeExpense + d.gFinWaiverFees + d.gFinReleasedSalaries +
                            d.gSuppDeposit + d.gLoanPayment + d.gFinBuyoutCost + d.gFinPerfBonus + d.gFinDraftBids;
    const double netWorth = std::floor(revenue + 0.5) - std::floor(expenses + 0.5) +
                            d.gSuppAccount * (1 - kPenalty / 100.0);
    const long projected = std::lround(netWorth + operating * (1 - played) / played + d.gSuppInterest / played -
                                       d.gSuppInterest);
    const char* rating = projected >= 300 ? "A" : projected >= 150 ? "B" : projected >= 0 ? "C" : "D";
    // fields 1 and 2 and those after 4 stay; 3 the fiscal rating, 4 the projection
    std::vector<std::string> fields;
    for (int i = 1; i <= 12; ++i) {
        const std::string f = field(d.gSpecialRights, i);
        if (i > 4 && f.empty())
            break;
        fields.push_back(f);
    }
    fields.resize(std::max<size_t>(fields.size(), 4));
    for (size_t i = 0; i < 2; ++i)
        if (fields[i].empty())
            fields[i] = "1";
    fields[2] = rating;
    fields[3] = std::to_string(projected);
    // 5 the owner's class level and 6 the manager grade, where the team has none
    static const char* const kGrades[] = {"A", "A-", "B+", "B", "B-", "C+", "C"};
    fields.resize(std::max<size_t>(fields.size(), 6));
    if (fields[4].empty())
        fields[4] = std::to_string(1 + t % 5);
    if (fields[5].empty())
        fields[5] = kGrades[t % 7];
    std::string rights;
    for (size_t i = 0; i < fields.size(); ++i)
        rights += (i ? "," : "") + fields[i];
    d.gSpecialRights = rights;
    // the import keeps the owner's status text as the team's profile
    d.gFranchiseProfile.set(t, rights);
}
