#include "leaguedata/programarrays.h"

StrArray<2> gTradePlayersA;
StrArray<2> gTradePlayersB;
StrArray<2> gTradePicksA;
StrArray<2> gTradePicksB;
StrArray<1> gTradeOfferPlayersA;
StrArray<1> gTradeOfferPlayersB;
StrArray<1> gTradeOfferPicksA;
StrArray<1> gTradeOfferPicksB;
StrArray<1> gBallotMvpName;
StrArray<1> gBallotCyName;
I16Array<1> gBallotMvpVotes;
I16Array<1> gBallotCyVotes;
StrArray<1> gReplayArchiveFiles;
I32Array<1> gReplayGameNos;
StrArray<1> gReplayGameLabels;
StrArray<2> gPlayerCardRows;
StrArray<2> gSalaryGrid;
StrArray<1> gDraftPoolList;
StrArray<1> gDraftResultFile;
I32Array<1> gForm4PitcherRowSlot;
StrArray<3> parkModelTable;

void recreateProgramArraysForLeagueSwitch()
{
    gTradePlayersA.dim(1, 39);
    gTradePlayersB.dim(1, 39);
    gTradePicksA.dim(1, 24);
    gTradePicksB.dim(1, 24);
    gTradeOfferPlayersA.dim(ArrayBounds{1, 5});
    gTradeOfferPlayersB.dim(ArrayBounds{1, 5});
    gTradeOfferPicksA.dim(ArrayBounds{1, 3});
    gTradeOfferPicksB.dim(ArrayBounds{1, 3});
    gBallotMvpName.dim(ArrayBounds{1, 19});
    gBallotCyName.dim(ArrayBounds{1, 19});
    gBallotMvpVotes.dim(ArrayBounds{1, 19});
    gBallotCyVotes.dim(ArrayBounds{1, 19});
    gReplayArchiveFiles.dim(900);
    gReplayGameNos.dim(900);
    gReplayGameLabels.dim(900);
}

void createProgramArrays()
{
    recreateProgramArraysForLeagueSwitch();
    gPlayerCardRows.dim(ArrayBounds{0, 30}, ArrayBounds{1, 572});
    gSalaryGrid.dim(10, 10);
    gDraftPoolList.dim(40);
    gDraftResultFile.dim(99);
    gForm4PitcherRowSlot.dim(17);
    parkModelTable.dim(13, 67, 15);
}
