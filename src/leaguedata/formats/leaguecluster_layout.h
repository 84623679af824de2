#pragma once
// The league cluster's line order, written once for the reader (the packet
// import) and the writer (the packet generator of tools/datagen), so that the
// two can never fall out of step. Io is the line sink of formats/line_sink.h
// (io.num(x), io.field(x) and io.line(x) for scalars as well), and
// io.copyText(names, slots, t, s) where the slot texts are the roster's names.
// D is LeagueData for the reader and const LeagueData for the writer.
//
// The cluster is the header, the league block, one team block for each team
// 1..gNumTeams in order, and the integrity tag on the last line.
#include <string>

#include "leaguedata/formats/league_rules_block.h"
#include "leaguedata/formats/line_sink.h"
#include "leaguedata/formats/owner_blocks_layout.h"
#include "leaguedata/formats/team_statistics_block.h"

namespace leaguecluster_detail {

using formats::numRow;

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
    formats::leagueCountLines(io, d, 5);
}

// Rows 6 to 11: the league block.
template <class Io, class D>
void clusterLeagueBlock(Io& io, D& d)
{
    formats::leagueRulesBlock(io, d, 6, formats::ReserveAliasAs::Line);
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
    formats::seasonRecordLines(io, d, t);
    // 3, 4
    io.num(d.gRotationSize, t);
    io.num(d.gRotationNext, t);
    io.num(d.gRotationMode, t);
    afterRotationSize();
    numRow(io, d.gRotation, 1, d.gRotationSize.get(t), t);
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
    // 9 .. 12
    formats::ownerSlotSettingLines(io, d, 9);
    // 13: finances
    formats::ownerFinanceLines(io, d);
    // 14
    io.num(d.gTeamAttendance, t);
    // 15, 16
    formats::ownerSalaryLines(io, d, t, 15);
    // 17, 18: contracts, field outer
    for (int f = 0; f <= 5; ++f)
        numRow(io, d.gBatterContract, 0, B, t, f);
    for (int f = 0; f <= 5; ++f)
        numRow(io, d.gPitcherContract, 0, P, t, f);
    // 19
    formats::franchiseRecordLines(io, d, t);
    // 20
    for (long s = 0; s <= B; ++s)
        numRow(io, d.gRosterBatterTable, 0, 3, s);
    // 21, 22: status grids
    for (long s = 0; s <= B; ++s)
        for (int a = 0; a <= 5; ++a)
            numRow(io, d.gBatterCondition, 0, 3, t, s, a);
    for (long s = 0; s <= P; ++s)
        for (int a = 0; a <= 5; ++a)
            numRow(io, d.gPitcherCondition, 0, 3, t, s, a);
    // 23, 24
    formats::ownerActiveLines(io, d, 23);
    // 25, 26, 27
    numRow(io, d.gPitcherFat, 0, P, t);
    numRow(io, d.gBatterRealPlay, 0, B, t);
    numRow(io, d.gPitcherRealPlay, 0, P, t);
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
    // 30 .. 35: the schedule, day by day, and the waiver and alert settings
    formats::ownerScheduleLines(io, d, 30);
    // 36
    for (long s = 0; s <= B; ++s) {
        numRow(io, d.gBatterPosPermit, 2, 9, s);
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
    formats::teamStatisticsTables(io, d, t);
    // 45: monthly statistics to brLimit + 1
    formats::monthlyStatisticsLines(io, d, t);
    // 46, 47, 48: by order and fielding position, by inning, by month
    formats::teamSplitLines(io, d, t);
    // 49
    formats::teamFieldingLines(io, d, t);
    // 50
    io.line(d.gTeamLedger, t);
    io.field(d.gTeamName, t);
    io.line(d.gTeamPark, t);
    // 51, 52
    for (long s = 0; s <= B; ++s)
        numRow(io, d.gBatterStartRecord, 1, 4, t, s);
    for (long s = 0; s <= P; ++s)
        numRow(io, d.gPitcherStartRecord, 1, 4, t, s);
    // 53: head to head, always 24 opponents
    formats::headToHeadLines(io, d, t);
    // 54
    for (int i = 1; i <= 20; ++i) {
        io.line(d.gOtfContract, i);
        io.line(d.gOtfOffer, i);
    }
    // 55, 56, 57
    formats::ownerRightsLines(io, d, 55);
    // 58
    for (int m = 1; m <= 7; ++m)
        numRow(io, d.gMonthFinance, 1, 6, m);
    // 59 .. 63
    formats::ownerHistoryLines(io, d, t, 59);
    // 64
    numRow(io, d.gDefinitionVote, 1, 10, t);
    // 65, 66: with reserved numbers; 67, 68, 69: lineups, always nine order
    // positions
    formats::ownerPlatoonLines(io, d, 9, 65);
    for (int c = 1; c <= 4; ++c)
        numRow(io, d.gLineupSlot, 1, 9, c);
    for (int c = 1; c <= 4; ++c)
        numRow(io, d.gLineupPos, 1, 9, c);
    // 70
    io.line(d.gTeamNote, t);
}

} // namespace leaguecluster_detail
