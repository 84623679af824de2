#pragma once
// The team file's line order from line 5 to the team note, written once for
// the writer and the reader so that the two never fall out of step. Io is the
// writer's or the reader's line sink (formats/line_sink.h); it is told for
// every line which element it holds and how it is kept:
//   io.section(n)          section n begins (diagnostics and stage texts)
//   io.num(x) / io.num(a, i...)      a number in print form (the element's kind)
//   numRow(io, a, lo, hi, i...)      the numbers a(i..., lo) .. a(i..., hi), a line
//                                    each (formats/line_sink.h)
//   io.field(x) / io.field(a, i...)  a text read back as one input field
//   io.line(x) / io.line(a, i...)    a text read back as the whole line
//   io.size(x) / io.size(a, i...)    a count that later loops run to (teams,
//                                    slot limits, rotation depth): a number
//   io.blank()             the empty line of section 17
//   io.reserved()          a reserved number, written 0 and dropped on reading
// Sections 1 to 4 (result set, sim date, today, version header) and the
// closing integrity tag are the caller's. D is LeagueData for the reader and
// const LeagueData for the writer; me is the owner's team, n the batting-order
// positions of a lineup row (9, or 8 in files of an older build).
#include <cstdint>

#include "leaguedata/formats/league_rules_block.h"
#include "leaguedata/formats/owner_blocks_layout.h"
#include "leaguedata/formats/team_statistics_block.h"

namespace teamfile_detail {

using formats::numRow;

template <class Io, class D>
void teamFileBody(Io& io, D& d, long me, int n)
{
    // the slot limits are read in this very pass: every loop takes them anew
    auto B = [&d] { return static_cast<long>(d.brLimit); };
    auto P = [&d] { return static_cast<long>(d.prLimit); };

    formats::leagueCountLines(io, d, 5);
    formats::leagueRulesBlock(io, d, 10, formats::ReserveAliasAs::Field);

    io.section(16);
    io.line(d.gTeamLast10, me);
    io.line(d.gSpecialRights);
    io.line(d.gFranchiseHistory, me);
    io.field(d.gTeamDraftSeed, me);
    io.field(d.gOwnerContact);

    io.section(17);
    io.field(d.gMyTeamName);
    io.blank();
    io.section(18);
    formats::seasonRecordLines(io, d, me);
    io.section(19);
    io.size(d.gRotationSize, me);
    io.num(d.gRotationNext, me);
    io.num(d.gRotationMode, me);
    io.section(20);
    for (long k = 1, depth = static_cast<long>(d.gRotationSize.get(me)); k <= depth; ++k)
        io.num(d.gRotation, me, k);

    io.section(21);
    for (long s = 0; s <= B(); ++s)
        io.line(d.gCustomBatterSlot, s);
    io.section(22);
    for (long s = 0; s <= P(); ++s)
        io.line(d.gCustomPitcherSlot, s);
    io.section(23);
    for (long s = 0; s <= B(); ++s)
        numRow(io, d.gRosterBatterGrid, 0, 20, s);
    io.section(24);
    for (long s = 0; s <= P(); ++s)
        numRow(io, d.gRosterPitcherTable, 0, 16, s);
    formats::ownerSlotSettingLines(io, d, 25);

    io.section(29);
    formats::ownerFinanceLines(io, d);

    formats::ownerSalaryLines(io, d, me, 30);
    io.section(32);
    for (long f = 0; f <= 5; ++f)
        numRow(io, d.gBatterContract, 0, B(), me, f);
    io.section(33);
    for (long f = 0; f <= 5; ++f)
        numRow(io, d.gPitcherContract, 0, P(), me, f);
    io.section(34);
    for (long s = 0; s <= B(); ++s)
        numRow(io, d.gRosterBatterTable, 0, 3, s);
    io.section(35);
    for (long s = 0; s <= B(); ++s)
        for (long a = 0; a <= 5; ++a)
            numRow(io, d.gBatterCondition, 0, 3, me, s, a);
    io.section(36);
    for (long s = 0; s <= P(); ++s)
        for (long a = 0; a <= 5; ++a)
            numRow(io, d.gPitcherCondition, 0, 3, me, s, a);
    formats::ownerActiveLines(io, d, 37);
    io.section(39);
    numRow(io, d.gPitcherFat, 0, P(), me);
    io.section(40);
    numRow(io, d.gBatterRealPlay, 0, B(), me);
    io.section(41);
    numRow(io, d.gPitcherRealPlay, 0, P(), me);
    io.section(42);
    for (long s = 0; s <= B(); ++s) {
        io.num(d.gBatterNumber, me, s);
        io.num(d.gBatterEra, me, s);
        io.num(d.gBatterPool, me, s);
    }
    io.section(43);
    for (long s = 0; s <= P(); ++s) {
        io.num(d.gPitcherNumber, me, s);
        io.num(d.gPitcherEra, me, s);
        io.num(d.gPitcherPool, me, s);
    }
    formats::ownerScheduleLines(io, d, 44);
    io.section(50);
    for (long s = 0; s <= B(); ++s) {
        numRow(io, d.gBatterPosPermit, 2, 9, s);
        io.line(d.gBatterSubText, s);
    }
    io.section(51);
    for (long i = 1; i <= 20; ++i) {
        io.line(d.gOtfContract, i);
        io.line(d.gOtfOffer, i);
    }

    io.section(52);
    io.line(d.gTeamLedger, me);
    formats::ownerRightsLines(io, d, 53);
    io.section(56);
    for (long m = 1; m <= 7; ++m)
        numRow(io, d.gMonthFinance, 1, 6, m);
    formats::ownerHistoryLines(io, d, me, 57);
    io.section(62);
    numRow(io, d.gDefinitionVote, 1, 10, me);
    formats::ownerPlatoonLines(io, d, n, 63);
    io.section(66);
    for (long c = 1; c <= 4; ++c)
        numRow(io, d.gLineupSlot, 1, n, c);
    io.section(67);
    for (long c = 1; c <= 4; ++c)
        numRow(io, d.gLineupPos, 1, n, c);
    io.section(68);
    io.line(d.gTeamNote, me);
}

} // namespace teamfile_detail
