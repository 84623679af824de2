#pragma once
// The league cluster's line order, written once for the reader (the packet
// import) and the writer (the packet generator of tools/datagen), so that the
// two can never fall out of step. Io is told for every line which value it
// holds and how it is kept:
//   io.num(a, i...)     a number in print form (the array's element kind)
//   io.numRow(a, lo, hi, i...)  optional: the numbers a(i..., lo) ..
//                       a(i..., hi), a line each, as io.num would take them
//   io.num(x)           a scalar number (int16, int32 or single)
//   io.field(a, i...)   a text read back as one input field (also a scalar)
//   io.line(a, i...)    a text read back as the whole line (also a scalar)
//   io.reserved()       a number read and discarded (written as 0)
// D is LeagueData for the reader and const LeagueData for the writer.
//
// The cluster is the header, the league block, one team block for each team
// 1..gNumTeams in order, and the integrity tag on the last line.
#include "leaguedata/formats/owner_blocks_layout.h"
#include <string>

namespace leaguecluster_detail {

// A run of numbers along the last index; a line sink without a numRow of
// its own is given them one by one.
template <class Io, class A, class... I>
void numRow(Io& io, A& a, long lo, long hi, I... idx)
{
    if constexpr (requires { io.numRow(a, lo, hi, idx...); }) {
        io.numRow(a, lo, hi, idx...);
    } else {
        for (long k = lo; k <= hi; ++k)
            io.num(a, idx..., k);
    }
}

// Header rows 1 to 4: result-set id, sim date, today, module build list.
template <class Io, class D>
void clusterHeader(Io& io, D& d)
{
    io.field(d.gPacketId);
    io.field(d.gSimDate);
    io.num(d.gTodayIndex);
    io.line(d.gVersionHeader);
}

// Header row 5: the league's size. The reader checks the counts against the
// arrays' bounds before anything else is read.
template <class Io, class D>
void clusterCounts(Io& io, D& d)
{
    io.num(d.gSeasonGames);
    io.num(d.gCareerMode);
    io.num(d.gNumTeams);
    io.num(d.brLimit);
    io.num(d.prLimit);
}

// Rows 6 to 11: the league block.
template <class Io, class D>
void clusterLeagueBlock(Io& io, D& d)
{
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            io.num(d.gLeagueStructure, i, j);
    const long T = d.gNumTeams;
    for (int dr = 1; dr <= 3; ++dr)
        for (int r = 1; r <= 4; ++r)
            for (long t = 1; t <= T; ++t)
                for (int k = 1; k <= 2; ++k)
                    io.num(d.gDraftPickTable, dr, r, t, k);
    for (int i = 1; i <= 40; ++i)
        io.line(d.gLeagueInfo, i);
    for (int i = 1; i <= 40; ++i)
        io.line(d.gCalendarEvent, i);
    for (int i = 1; i <= 40; ++i)
        io.line(d.gLeagueSetting, i);
    io.line(d.gLgInfo1);
    io.num(d.gLgDuration);
    io.line(d.gDraftEra);
    io.line(d.gUseSupplementalDraft);
    io.line(d.gActiveRosterLimit);
    io.line(d.gDesignatedHitter);
    io.line(d.gExtraPlayerAccess);
    io.line(d.gReserveRoster);
    io.line(d.gDraftPickTrading);
    io.line(d.gLgSchedule);
    io.line(d.gLgInfo2);
    io.line(d.gLgConfigVote);
    io.line(d.gReserveRange);
    io.line(d.gRegularRange);
    io.line(d.gSeasonBoundary);
    io.line(d.gSequentialEras);
    io.line(d.gLgTeamCities);
    io.line(d.gLgInfo3);
    io.line(d.gReserveAlias);
}

// Team block row 1 and the rotation size of row 3 come before the slots;
// `password` is the block's league password (not kept in the arrays).
// `afterRotationSize` lets the reader check the rotation size before row 4.
template <class Io, class D, class Pw, class Check>
void clusterTeamBlock(Io& io, D& d, long t, Pw& password, Check&& afterRotationSize)
{
    const long B = d.brLimit; // batter slots 0..B
    const long P = d.prLimit; // pitcher slots 0..P
    // 1
    io.line(d.gTeamLast10, t);
    io.line(d.gSpecialRights);
    io.line(d.gFranchiseHistory, t);
    io.field(d.gTeamDraftSeed, t);
    io.field(d.gOwnerContact);
    io.field(d.gMyTeamName);
    io.field(password);
    // 2
    for (int k = 1; k <= 3; ++k)
        io.num(d.gTeamRecord, 1, t, k);
    // 3, 4
    io.num(d.gRotationSize, t);
    io.num(d.gRotationNext, t);
    io.num(d.gRotationMode, t);
    afterRotationSize();
    for (long i = 1, R = d.gRotationSize.get(t); i <= R; ++i)
        io.num(d.gRotation, t, i);
    // 5, 6: the slot texts are the roster's names as well
    for (long s = 0; s <= B; ++s) {
        io.line(d.gCustomBatterSlot, s);
        io.copyText(d.gBatterName, d.gCustomBatterSlot, t, s);
    }
    for (long s = 0; s <= P; ++s) {
        io.line(d.gCustomPitcherSlot, s);
        io.copyText(d.gPitcherName, d.gCustomPitcherSlot, t, s);
    }
    // 7, 8
    for (long s = 0; s <= B; ++s)
        numRow(io, d.gRosterBatterGrid, 0, 20, s);
    for (long s = 0; s <= P; ++s)
        numRow(io, d.gRosterPitcherTable, 0, 16, s);
    // 9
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
    // 10
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterSpHook, s);
        io.num(d.gRosterRpHook, s);
        io.num(d.gRosterReliefStrength, s);
    }
    // 11, 12
    for (int i = 0; i <= 8; ++i)
        io.field(d.gStrategyText, i);
    ownerBullpenLines(io, d);
    // 13: finances
    ownerFinanceLines(io, d);
    // 14
    io.num(d.gTeamAttendance, t);
    // 15, 16
    for (long s = 0; s <= B; ++s) {
        io.num(d.gBatterSalaryBase, t, s);
        io.num(d.gBatterSalary, t, s);
    }
    for (long s = 0; s <= P; ++s) {
        io.num(d.gPitcherSalaryBase, t, s);
        io.num(d.gPitcherSalary, t, s);
    }
    // 17, 18: contracts, field outer
    for (int f = 0; f <= 5; ++f)
        for (long s = 0; s <= B; ++s)
            io.num(d.gBatterContract, t, f, s);
    for (int f = 0; f <= 5; ++f)
        for (long s = 0; s <= P; ++s)
            io.num(d.gPitcherContract, t, f, s);
    // 19
    io.num(d.gFranchiseWins, t);
    io.num(d.gFranchiseLosses, t);
    io.num(d.gFranchiseRecentWins, t);
    io.num(d.gFranchiseRecentLosses, t);
    io.num(d.gFranchisePlayoffWins, t);
    io.num(d.gFranchisePlayoffLosses, t);
    // 20
    for (long s = 0; s <= B; ++s)
        for (int k = 0; k <= 3; ++k)
            io.num(d.gRosterBatterTable, s, k);
    // 21, 22: status grids
    for (long s = 0; s <= B; ++s)
        for (int a = 0; a <= 5; ++a)
            for (int b = 0; b <= 3; ++b)
                io.num(d.gBatterCondition, t, s, a, b);
    for (long s = 0; s <= P; ++s)
        for (int a = 0; a <= 5; ++a)
            for (int b = 0; b <= 3; ++b)
                io.num(d.gPitcherCondition, t, s, a, b);
    // 23, 24
    for (long s = 0; s <= B; ++s) {
        io.num(d.gRosterBatterActive, s);
        io.num(d.gRosterBatterStart, s);
    }
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterPitcherActive, s);
        io.num(d.gRosterPitcherRole, s);
    }
    // 25, 26, 27
    for (long s = 0; s <= P; ++s)
        io.num(d.gPitcherFat, t, s);
    for (long s = 0; s <= B; ++s)
        io.num(d.gBatterRealPlay, t, s);
    for (long s = 0; s <= P; ++s)
        io.num(d.gPitcherRealPlay, t, s);
    // 28, 29: player keys
    for (long s = 0; s <= B; ++s) {
        io.num(d.gBatterNumber, t, s);
        io.num(d.gBatterEra, t, s);
        io.num(d.gBatterPool, t, s);
        io.num(d.gBatterDbId, t, s);
    }
    for (long s = 0; s <= P; ++s) {
        io.num(d.gPitcherNumber, t, s);
        io.num(d.gPitcherEra, t, s);
        io.num(d.gPitcherPool, t, s);
        io.num(d.gPitcherDbId, t, s);
    }
    // 30: the schedule, day by day
    for (int day = 1; day <= 211; ++day) {
        io.line(d.gDayDate, day);
        io.line(d.gScheduleDayText, day);
    }
    // 31 .. 35
    io.num(d.gLineupPlanMode);
    io.num(d.gPitchTendency3);
    io.num(d.gSuppDeposit);
    io.num(d.gSuppWithdraw);
    for (int i = 1; i <= 12; ++i)
        io.num(d.gWaiverMaxByPool, i);
    for (int i = 1; i <= 36; ++i)
        io.line(d.gWaiverSelection, i);
    for (int i = 1; i <= 20; ++i)
        io.line(d.gSimAlert, i);
    for (int i = 1; i <= 40; ++i)
        io.num(d.gBullpenSetting, i);
    // 36
    for (long s = 0; s <= B; ++s) {
        for (int pos = 2; pos <= 9; ++pos)
            io.num(d.gBatterPosPermit, s, pos);
        io.line(d.gBatterSubText, s);
    }
    // 37, 38, 39: player statistics, period outer
    for (int p = 0; p <= 2; ++p)
        for (long s = 0; s <= P; ++s)
            numRow(io, d.gPitcherStats2, 0, 50, p, t, s);
    for (int p = 0; p <= 2; ++p)
        for (long s = 0; s <= P; ++s)
            numRow(io, d.gPitcherStats1, 0, 207, p, t, s);
    for (int p = 0; p <= 2; ++p)
        for (long s = 0; s <= B + 1; ++s)
            numRow(io, d.gBatterStats, 0, 285, p, t, s);
    // 40 .. 44: team statistics
    for (int p = 0; p <= 2; ++p)
        numRow(io, d.gTeamBatting, 0, 285, p, t);
    for (int p = 0; p <= 2; ++p)
        numRow(io, d.gTeamPitching1, 0, 207, p, t);
    for (int p = 0; p <= 2; ++p)
        numRow(io, d.gTeamPitching2, 0, 50, p, t);
    for (int p = 0; p <= 2; ++p)
        numRow(io, d.gTeamRecord, 1, 50, p, t);
    for (int p = 0; p <= 2; ++p)
        numRow(io, d.gTeamDiagnostics, 0, 40, p, t);
    // 45: monthly statistics to brLimit + 1
    for (long s = 0; s <= B + 1; ++s)
        for (int m = 0; m <= 6; ++m)
            numRow(io, d.gMonthStats, 0, 7, t, s, m);
    // 46: by order position and by fielding position, interleaved
    for (int i = 1; i <= 10; ++i)
        for (int k = 0; k <= 9; ++k) {
            io.num(d.gLineupPosStats, t, i, k);
            io.num(d.gFieldPosStats, t, i, k);
        }
    // 47
    for (int i = 1; i <= 9; ++i)
        for (int c = 0; c <= 2; ++c)
            for (int w = 0; w <= 1; ++w)
                io.num(d.gInningRecord, t, i, c, w);
    // 48
    for (int m = 1; m <= 7; ++m) {
        io.num(d.gTeamMonthWins, t, m);
        io.num(d.gTeamMonthLosses, t, m);
    }
    // 49
    for (int p = 0; p <= 2; ++p) {
        io.num(d.gTeamDer, p, t);
        io.num(d.gTeamDoublePlays, p, t);
        io.num(d.gTeamTriplePlays, p, t);
        io.num(d.gTeamExpWins, p, t);
        io.num(d.gTeamExpLosses, p, t);
        io.num(d.gTeamFieldingExtra, p, t);
    }
    // 50
    io.line(d.gTeamLedger, t);
    io.field(d.gTeamName, t);
    io.line(d.gTeamPark, t);
    // 51, 52
    for (long s = 0; s <= B; ++s)
        for (int k = 1; k <= 4; ++k)
            io.num(d.gBatterStartRecord, t, s, k);
    for (long s = 0; s <= P; ++s)
        for (int k = 1; k <= 4; ++k)
            io.num(d.gPitcherStartRecord, t, s, k);
    // 53: head to head, always 24 opponents
    for (int c = 1; c <= 2; ++c)
        for (int o = 1; o <= 24; ++o)
            for (int k = 1; k <= 10; ++k)
                io.num(d.gHeadToHead, t, c, o, k);
    // 54
    for (int i = 1; i <= 20; ++i) {
        io.line(d.gOtfContract, i);
        io.line(d.gOtfOffer, i);
    }
    // 55, 56, 57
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
    io.field(d.gRandomizeRequests);
    io.num(d.gLoanRights);
    io.num(d.gLoanPrincipal);
    io.num(d.gLoanPayment);
    io.num(d.gLoanCashIn);
    io.num(d.gFinBuyoutCost);
    // 58
    for (int m = 1; m <= 7; ++m)
        for (int k = 1; k <= 6; ++k)
            io.num(d.gMonthFinance, m, k);
    // 59, 60
    for (long s = 0; s <= P; ++s)
        io.line(d.gPitcherHistory, t, s);
    for (long s = 0; s <= B; ++s)
        io.line(d.gBatterHistory, t, s);
    // 61
    io.num(d.gFinPlayoffRevenue);
    io.num(d.gFinCommissionerComp);
    io.num(d.gFinPerfBonus);
    io.num(d.gFinReserveBonus);
    io.num(d.gFinDraftBids);
    // 62, 63
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterReliefOrder, s);
        io.num(d.gRosterTroubleHook, s);
        io.num(d.gRosterMinBfpSp, s);
        io.num(d.gRosterMaxBfpSp, s);
        io.num(d.gRosterMinBfpRp, s);
        io.num(d.gRosterMaxBfpRp, s);
        io.num(d.gRosterPhInning, s);
    }
    for (long s = 0; s <= B; ++s) {
        io.num(d.gRosterPhPriority, s);
        io.num(d.gRosterBaseAggression, s);
        io.num(d.gRosterSacBunt, s);
    }
    // 64
    for (int i = 1; i <= 10; ++i)
        io.num(d.gDefinitionVote, t, i);
    // 65, 66: with reserved numbers
    for (long s = 0; s <= B; ++s) {
        io.num(d.gRosterPlatoon, s);
        io.num(d.gRosterPlatoonPartner, s);
        io.num(d.gRosterPlatoonSituation, s);
        io.num(d.gRosterPlatoonPosition, s);
        io.num(d.gRosterBatterExtra, s);
        for (int r = 0; r < 4; ++r)
            io.reserved();
    }
    for (long s = 0; s <= P; ++s) {
        io.num(d.gRosterNoSwing, s);
        io.num(d.gRosterMaxEr, s);
        for (int r = 0; r < 3; ++r)
            io.reserved();
    }
    // 67, 68, 69: lineups, always nine order positions
    for (int p = 0; p <= 12; ++p)
        for (int o = 1; o <= 9; ++o) {
            io.num(d.gLineupPlanSlot, p, o);
            io.num(d.gLineupPlanPos, p, o);
        }
    for (int c = 1; c <= 4; ++c)
        for (int o = 1; o <= 9; ++o)
            io.num(d.gLineupSlot, c, o);
    for (int c = 1; c <= 4; ++c)
        for (int o = 1; o <= 9; ++o)
            io.num(d.gLineupPos, c, o);
    // 70
    io.line(d.gTeamNote, t);
}

} // namespace leaguecluster_detail
