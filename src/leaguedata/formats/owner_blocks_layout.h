#pragma once
// Runs of the owner's settings that the team file and the league cluster both
// carry, line for line in the same order: the bullpen roles and pitching
// tendencies, then the finance ledger. The sink is that of
// formats/line_sink.h.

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

} // namespace formats
