#pragma once
// The stat cluster's line order, written once for the writer and the reader
// so that the two can never fall out of step. Io is the writer's or the
// reader's line sink (formats/line_sink.h); it is told for every line which element it holds and
// how it is kept:
//   io.num(a, i...)        a number in print form (the array's element kind)
//   io.field(a, i...)      a text read back as one input field
//   io.line(a, i...)       a text read back as the whole line
//   io.joinedRow(a, i...)  every element of the last index, joined form
//   formats::numRow(io, a, lo, hi, i...)  a(i..., lo) .. a(i..., hi), a number a line
//   io.stop(i)             true when a header-bound loop can end early
//                          (the lenient reader past the end of its bytes)
// D is LeagueData for the reader and const LeagueData for the writer.
#include <cstdint>

#include "leaguedata/formats/team_statistics_block.h"

namespace statcluster_detail {

template <class Io, class D>
void clusterTeamBlocks(Io& io, D& d, long t)
{
    const long long P = static_cast<long long>(d.prLimit); // pitcher slots 0..P
    const long long B = static_cast<long long>(d.brLimit); // batter slots 0..B

    // 1: names, real play and throwing hand of each pitcher
    for (long long s = 0; s <= P && !io.stop(s); ++s) {
        io.field(d.gPitcherName, t, s);
        io.num(d.gPitcherRealPlay, t, s);
        io.field(d.gPitcherThrows, t, s);
    }
    // 2: fatigue
    for (long long s = 0; s <= P && !io.stop(s); ++s)
        io.num(d.gPitcherFat, t, s);
    // 3, 4: pitching lines, joined
    for (int p = 0; p <= 2; ++p)
        for (long long s = 0; s <= P && !io.stop(s); ++s)
            io.joinedRow(d.gPitcherStats2, p, t, s);
    for (int p = 0; p <= 2; ++p)
        for (long long s = 0; s <= P && !io.stop(s); ++s)
            io.joinedRow(d.gPitcherStats1, p, t, s);
    // 5: pitcher contracts, salaries and keys
    for (long long s = 0; s <= P && !io.stop(s); ++s) {
        for (int f = 0; f <= 5; ++f)
            io.num(d.gPitcherContract, t, f, s);
        io.num(d.gPitcherSalaryBase, t, s);
        io.num(d.gPitcherSalary, t, s);
        io.num(d.gPitcherPool, t, s);
        io.num(d.gPitcherEra, t, s);
        io.num(d.gPitcherNumber, t, s);
        io.num(d.gPitcherDbId, t, s);
    }
    // 6: names, real play and batting side of each batter
    for (long long s = 0; s <= B && !io.stop(s); ++s) {
        io.field(d.gBatterName, t, s);
        io.num(d.gBatterRealPlay, t, s);
        io.field(d.gBatterBats, t, s);
    }
    // 7: batter contracts, salaries and keys
    for (long long s = 0; s <= B && !io.stop(s); ++s) {
        for (int f = 0; f <= 5; ++f)
            io.num(d.gBatterContract, t, f, s);
        io.num(d.gBatterSalaryBase, t, s);
        io.num(d.gBatterSalary, t, s);
        io.num(d.gBatterPool, t, s);
        io.num(d.gBatterEra, t, s);
        io.num(d.gBatterNumber, t, s);
        io.num(d.gBatterDbId, t, s);
    }
    // 8: batting lines, joined, with the team's extra line at brLimit + 1
    for (int p = 0; p <= 2; ++p)
        for (long long s = 0; s <= B + 1 && !io.stop(s); ++s)
            io.joinedRow(d.gBatterStats, p, t, s);
    // 9: monthly statistics, also to brLimit + 1
    formats::monthlyStatisticsLines(io, d, t);
    // 10: name, ledger, units and franchise records
    io.field(d.gTeamName, t);
    io.line(d.gTeamLedger, t);
    io.num(d.gTeamPerformanceUnits, t);
    io.num(d.gTeamGateUnits, t);
    formats::franchiseRecordLines(io, d, t);
    // 11: the schedule, day by day
    for (int day = 1; day <= 211; ++day)
        io.line(d.gScheduleText, t, day);
    // 12: draft seed
    io.field(d.gTeamDraftSeed, t);
    // 13, 14: status grids
    for (long long s = 0; s <= B && !io.stop(s); ++s)
        for (int i = 0; i <= 5; ++i)
            formats::numRow(io, d.gBatterCondition, 0, 3, t, s, i);
    for (long long s = 0; s <= P && !io.stop(s); ++s)
        for (int i = 0; i <= 5; ++i)
            formats::numRow(io, d.gPitcherCondition, 0, 3, t, s, i);
    // 15, 16, 17: batting by order and fielding position, the record by the
    // game state after each inning, wins and losses by month
    formats::teamSplitLines(io, d, t);
    // 18 .. 22: team statistics and records by period
    formats::teamStatisticsTables(io, d, t);
    // 23: fielding values by period
    formats::teamFieldingLines(io, d, t);
    // 24: the team's name a second time (the reader keeps this one)
    io.field(d.gTeamName, t);
    // 25: park, ownership, attendance, profile, history
    io.line(d.gTeamPark, t);
    io.field(d.gTeamOwnership, t);
    io.num(d.gTeamAttendance, t);
    io.line(d.gFranchiseProfile, t);
    io.line(d.gFranchiseHistory, t);
    // 26: head to head, always 24 opponents
    formats::headToHeadLines(io, d, t);
    // 27, 28: the team's record in each player's starts
    for (long long s = 0; s <= B && !io.stop(s); ++s)
        formats::numRow(io, d.gBatterStartRecord, 1, 4, t, s);
    for (long long s = 0; s <= P && !io.stop(s); ++s)
        formats::numRow(io, d.gPitcherStartRecord, 1, 4, t, s);
    // 29: expected starters
    for (int e = 1; e <= 15; ++e)
        io.line(d.gScoutStarter, t, e);
    // 30, 31: player histories
    for (long long s = 0; s <= P && !io.stop(s); ++s)
        io.line(d.gPitcherHistory, t, s);
    for (long long s = 0; s <= B && !io.stop(s); ++s)
        io.line(d.gBatterHistory, t, s);
    // 32: votes on the league definition
    formats::numRow(io, d.gDefinitionVote, 1, 10, t);
    // 33: last ten games and the note
    io.line(d.gTeamLast10, t);
    io.line(d.gTeamNote, t);
}

} // namespace statcluster_detail
