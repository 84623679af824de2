#pragma once
// Runs of the owner's settings that the team file and the league cluster both
// carry, line for line in the same order: the slots' settings with the
// strategy texts and bullpen roles, the finance ledger, the salaries, the
// active roster, the schedule with the waiver and alert settings, the rights
// and loans, the histories with the relief settings, and the platoons with
// the lineup plans. The sink is that of formats/line_sink.h; firstSection is
// the caller's number of a run's first section, for a sink that keeps
// sections. The slot limits brLimit and prLimit are read before any of these.
#include "leaguedata/formats/line_sink.h"

namespace formats {

template <class Io, class D>
void ownerBullpenLines(Io& io, D& d)
{
    io.num(d.gCloserSlot);
    io.num(d.gMopUpSlot);
    io.num(d.gSetUpSlot);
    io.num(d.gPitchSetting2);
    io.num(d.gPitchTendency1);
    io.num(d.gPitchTendency4);
}

// Four sections: each batter slot's substitute, hit-and-run, pinch-hit and
// steal settings; each pitcher slot's hooks and relief strength; the nine
// strategy texts; the bullpen roles and pitching tendencies.
template <class Io, class D>
void ownerSlotSettingLines(Io& io, D& d, int firstSection)
{
    const long B = static_cast<long>(d.brLimit);
    const long P = static_cast<long>(d.prLimit);
    section(io, firstSection);
    for (long s = 0; s <= B; ++s) {
        io.field(d.gSlotTag, s);
        io.num(d.gRosterSubPlayer, s);
        io.num(d.gRosterSubPosition, s);
        io.num(d.gRosterSubInning, s);
        io.field(d.gRosterDoubleSwitch, s);
        io.field(d.gRosterHitRunBat, s);
        io.field(d.gRosterHitRunLead, s);
        io.field(d.gRosterPhVsLhp, s);
        io.field(d.gRosterPhVsRhp, s);
        io.num(d.gRosterStealDeficit, s);
        io.num(d.gRosterStealLead, s);
        io.num(d.gRosterStealStop, s);
    }
    section(io, firstSection + 1);
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterSpHook, s);
        io.num(d.gRosterRpHook, s);
        io.num(d.gRosterReliefStrength, s);
    }
    section(io, firstSection + 2);
    for (long i = 0; i <= 8; ++i)
        io.field(d.gStrategyText, i);
    section(io, firstSection + 3);
    ownerBullpenLines(io, d);
}

template <class Io, class D>
void ownerFinanceLines(Io& io, D& d)
{
    io.num(d.gFinOpeningBalance);
    io.num(d.gFinOwnerDraw);
    io.num(d.gSuppAccount);
    io.num(d.gSuppInterest);
    io.num(d.gTeamInfo1);
    io.num(d.gParkSeasons);
    io.num(d.gFinNewParkCredits);
    io.num(d.gFinGateReceipts);
    io.num(d.gFinConcessions);
    io.num(d.gFinTradeReceipts);
    io.num(d.gFinOwnerBonus);
    io.num(d.gTeamInfo2);
    io.num(d.gFinParkPermit);
    io.num(d.gFinTradeExpense);
    io.num(d.gFinReleasedSalaries);
    io.num(d.gFinWaiverFees);
    io.num(d.gFinTransferIn);
    io.num(d.gFinTransferOut);
    io.num(d.gTeamInfo3);
    io.num(d.gTeamInfo4);
    io.num(d.gTeamInfo5);
}

// Two sections: team t's batters' base salaries and salaries, then its
// pitchers'.
template <class Io, class D>
void ownerSalaryLines(Io& io, D& d, long t, int firstSection)
{
    const long B = static_cast<long>(d.brLimit);
    const long P = static_cast<long>(d.prLimit);
    section(io, firstSection);
    for (long s = 0; s <= B; ++s) {
        io.num(d.gBatterSalaryBase, t, s);
        io.num(d.gBatterSalary, t, s);
    }
    section(io, firstSection + 1);
    for (long s = 0; s <= P; ++s) {
        io.num(d.gPitcherSalaryBase, t, s);
        io.num(d.gPitcherSalary, t, s);
    }
}

// Two sections: each batter slot's active flag and start, then each pitcher
// slot's active flag and role.
template <class Io, class D>
void ownerActiveLines(Io& io, D& d, int firstSection)
{
    const long B = static_cast<long>(d.brLimit);
    const long P = static_cast<long>(d.prLimit);
    section(io, firstSection);
    for (long s = 0; s <= B; ++s) {
        io.num(d.gRosterBatterActive, s);
        io.num(d.gRosterBatterStart, s);
    }
    section(io, firstSection + 1);
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterPitcherActive, s);
        io.num(d.gRosterPitcherRole, s);
    }
}

// Six sections: the schedule day by day; the lineup plan mode, a pitching
// tendency and the supplemental account's deposit and withdrawal; the
// waiver limits by pool; the waiver selections; the sim alerts; the bullpen
// settings.
template <class Io, class D>
void ownerScheduleLines(Io& io, D& d, int firstSection)
{
    section(io, firstSection);
    for (long day = 1; day <= 211; ++day) {
        io.line(d.gDayDate, day);
        io.line(d.gScheduleDayText, day);
    }
    section(io, firstSection + 1);
    io.num(d.gLineupPlanMode);
    io.num(d.gPitchTendency3);
    io.num(d.gSuppDeposit);
    io.num(d.gSuppWithdraw);
    section(io, firstSection + 2);
    for (long i = 1; i <= 12; ++i)
        io.num(d.gWaiverMaxByPool, i);
    section(io, firstSection + 3);
    for (long i = 1; i <= 36; ++i)
        io.line(d.gWaiverSelection, i);
    section(io, firstSection + 4);
    for (long i = 1; i <= 20; ++i)
        io.line(d.gSimAlert, i);
    section(io, firstSection + 5);
    for (long i = 1; i <= 40; ++i)
        io.num(d.gBullpenSetting, i);
}

// Three sections: the statistics settings, ticket price and the rights left;
// the randomize requests; the loan and the buyout cost.
template <class Io, class D>
void ownerRightsLines(Io& io, D& d, int firstSection)
{
    section(io, firstSection);
    io.num(d.gStatsInfo1);
    io.num(d.gStatsInfo2);
    io.num(d.gConcedeTieInning);
    io.num(d.gTicketPrice);
    io.num(d.gBuyoutsLeft);
    io.num(d.gPriceChangesLeft);
    io.num(d.gTrainerStatus);
    io.num(d.gParkChangeRights);
    io.num(d.gRenegotiationsLeft);
    io.num(d.gNameChangeRights);
    section(io, firstSection + 1);
    io.field(d.gRandomizeRequests);
    section(io, firstSection + 2);
    io.num(d.gLoanRights);
    io.num(d.gLoanPrincipal);
    io.num(d.gLoanPayment);
    io.num(d.gLoanCashIn);
    io.num(d.gFinBuyoutCost);
}

// Five sections: team t's pitchers' histories, then its batters'; the
// playoff, commissioner, performance and reserve bonuses and the draft bids;
// each pitcher slot's relief order, hooks and batters faced; each batter
// slot's pinch-hit priority, base running and bunting.
template <class Io, class D>
void ownerHistoryLines(Io& io, D& d, long t, int firstSection)
{
    const long B = static_cast<long>(d.brLimit);
    const long P = static_cast<long>(d.prLimit);
    section(io, firstSection);
    for (long s = 0; s <= P; ++s)
        io.line(d.gPitcherHistory, t, s);
    section(io, firstSection + 1);
    for (long s = 0; s <= B; ++s)
        io.line(d.gBatterHistory, t, s);
    section(io, firstSection + 2);
    io.num(d.gFinPlayoffRevenue);
    io.num(d.gFinCommissionerComp);
    io.num(d.gFinPerfBonus);
    io.num(d.gFinReserveBonus);
    io.num(d.gFinDraftBids);
    section(io, firstSection + 3);
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterReliefOrder, s);
        io.num(d.gRosterTroubleHook, s);
        io.num(d.gRosterMinBfpSp, s);
        io.num(d.gRosterMaxBfpSp, s);
        io.num(d.gRosterMinBfpRp, s);
        io.num(d.gRosterMaxBfpRp, s);
        io.num(d.gRosterPhInning, s);
    }
    section(io, firstSection + 4);
    for (long s = 0; s <= B; ++s) {
        io.num(d.gRosterPhPriority, s);
        io.num(d.gRosterBaseAggression, s);
        io.num(d.gRosterSacBunt, s);
    }
}

// Three sections: each batter slot's platoon settings and four reserved
// numbers; each pitcher slot's no-swing and earned-run limits and three
// reserved numbers; the 13 lineup plans of `orderPositions` batting-order
// positions each.
template <class Io, class D>
void ownerPlatoonLines(Io& io, D& d, long orderPositions, int firstSection)
{
    const long B = static_cast<long>(d.brLimit);
    const long P = static_cast<long>(d.prLimit);
    section(io, firstSection);
    for (long s = 0; s <= B; ++s) {
        io.num(d.gRosterPlatoon, s);
        io.num(d.gRosterPlatoonPartner, s);
        io.num(d.gRosterPlatoonSituation, s);
        io.num(d.gRosterPlatoonPosition, s);
        io.num(d.gRosterBatterExtra, s);
        for (int k = 0; k < 4; ++k)
            io.reserved();
    }
    section(io, firstSection + 1);
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterNoSwing, s);
        io.num(d.gRosterMaxEr, s);
        for (int k = 0; k < 3; ++k)
            io.reserved();
    }
    section(io, firstSection + 2);
    for (long p = 0; p <= 12; ++p)
        for (long o = 1; o <= orderPositions; ++o) {
            io.num(d.gLineupPlanSlot, p, o);
            io.num(d.gLineupPlanPos, p, o);
        }
}

} // namespace formats
