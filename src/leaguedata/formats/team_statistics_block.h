#pragma once
// A team's statistics and records as the stat cluster and the league cluster
// both carry them, line for line in the same order; the team file carries the
// season record. Each run is written once here for the three layouts. The
// sink is that of formats/line_sink.h; t is the team.
#include "leaguedata/formats/line_sink.h"

namespace formats {

// The season's wins, losses and ties (period 1, entries 1 to 3).
template <class Io, class D>
void seasonRecordLines(Io& io, D& d, long t)
{
    for (long k = 1; k <= 3; ++k)
        io.num(d.gTeamRecord, 1L, t, k);
}

// The five tables by period 0 to 2: batting (0..285), pitching 1 (0..207),
// pitching 2 (0..50), the record and its splits (1..50), diagnostics (0..40).
template <class Io, class D>
void teamStatisticsTables(Io& io, D& d, long t)
{
    for (long p = 0; p <= 2; ++p)
        numRow(io, d.gTeamBatting, 0, 285, p, t);
    for (long p = 0; p <= 2; ++p)
        numRow(io, d.gTeamPitching1, 0, 207, p, t);
    for (long p = 0; p <= 2; ++p)
        numRow(io, d.gTeamPitching2, 0, 50, p, t);
    for (long p = 0; p <= 2; ++p)
        numRow(io, d.gTeamRecord, 1, 50, p, t);
    for (long p = 0; p <= 2; ++p)
        numRow(io, d.gTeamDiagnostics, 0, 40, p, t);
}

// The fielding values by period: defensive efficiency, double and triple
// plays, expected wins and losses, the group's last value.
template <class Io, class D>
void teamFieldingLines(Io& io, D& d, long t)
{
    for (long p = 0; p <= 2; ++p) {
        io.num(d.gTeamDer, p, t);
        io.num(d.gTeamDoublePlays, p, t);
        io.num(d.gTeamTriplePlays, p, t);
        io.num(d.gTeamExpWins, p, t);
        io.num(d.gTeamExpLosses, p, t);
        io.num(d.gTeamFieldingExtra, p, t);
    }
}

// The splits: batting by order position and by fielding position
// (interleaved), the record by the game state after each inning, wins and
// losses by month (interleaved).
template <class Io, class D>
void teamSplitLines(Io& io, D& d, long t)
{
    for (long i = 1; i <= 10; ++i)
        for (long k = 0; k <= 9; ++k) {
            io.num(d.gLineupPosStats, t, i, k);
            io.num(d.gFieldPosStats, t, i, k);
        }
    for (long i = 1; i <= 9; ++i)
        for (long c = 0; c <= 2; ++c)
            for (long w = 0; w <= 1; ++w)
                io.num(d.gInningRecord, t, i, c, w);
    for (long m = 1; m <= 7; ++m) {
        io.num(d.gTeamMonthWins, t, m);
        io.num(d.gTeamMonthLosses, t, m);
    }
}

// The monthly statistics of every batter slot and of the team's extra line
// at brLimit + 1: months 0 to 6, values 0 to 7.
template <class Io, class D>
void monthlyStatisticsLines(Io& io, D& d, long t)
{
    const long long last = static_cast<long long>(d.brLimit) + 1;
    for (long long s = 0; s <= last && !stopAt(io, s); ++s)
        for (long m = 0; m <= 6; ++m)
            numRow(io, d.gMonthStats, 0, 7, t, static_cast<long>(s), m);
}

// The franchise's wins and losses: all-time, recent, in the playoffs.
template <class Io, class D>
void franchiseRecordLines(Io& io, D& d, long t)
{
    io.num(d.gFranchiseWins, t);
    io.num(d.gFranchiseLosses, t);
    io.num(d.gFranchiseRecentWins, t);
    io.num(d.gFranchiseRecentLosses, t);
    io.num(d.gFranchisePlayoffWins, t);
    io.num(d.gFranchisePlayoffLosses, t);
}

// The record against each opponent: scopes 1 (league history) and 2 (the
// season), always 24 opponents, stats 1 to 10.
template <class Io, class D>
void headToHeadLines(Io& io, D& d, long t)
{
    for (long c = 1; c <= 2; ++c)
        for (long o = 1; o <= 24; ++o)
            numRow(io, d.gHeadToHead, 1, 10, t, c, o);
}

} // namespace formats
