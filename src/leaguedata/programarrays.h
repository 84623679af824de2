#pragma once
// The program-wide arrays of the windows that are not read from a team file
// or a result packet: the trade being composed and the offer being answered,
// the award ballots, the replay archive lists, the player card's rows, the
// contract salary grid, the draft pool search, the archived draft results,
// the manager window's pitcher rows and the park model table. Start-up gives
// each its bounds with every element 0 or empty (createProgramArrays); a
// league switch empties the ones that belong to the league left behind
// (recreateProgramArraysForLeagueSwitch). Every index is checked (see
// platform/checked_array.h).
#include "platform/checked_array.h"

// ---- Trades ----
extern StrArray<2> gTradePlayersA;      // (0-1, 0-39) the players team A gives in the trade being composed
extern StrArray<2> gTradePlayersB;      // (0-1, 0-39) the players team B gives
extern StrArray<2> gTradePicksA;        // (0-1, 0-24) the draft picks team A gives
extern StrArray<2> gTradePicksB;        // (0-1, 0-24)
extern StrArray<1> gTradeOfferPlayersA; // (1-5) the players of an offer being answered, side A
extern StrArray<1> gTradeOfferPlayersB; // (1-5)
extern StrArray<1> gTradeOfferPicksA;   // (1-3) the picks of the offer, side A
extern StrArray<1> gTradeOfferPicksB;   // (1-3)

// ---- Award ballots (positions 1..16 in use) ----
extern StrArray<1> gBallotMvpName;  // (1-19)
extern StrArray<1> gBallotCyName;   // (1-19)
extern I16Array<1> gBallotMvpVotes; // (1-19) the owner's votes, 0..9
extern I16Array<1> gBallotCyVotes;  // (1-19)

// ---- Replay archive lists, in list order ----
extern StrArray<1> gReplayArchiveFiles; // (0-900)
extern I32Array<1> gReplayGameNos;      // (0-900) the game number of each listed game
extern StrArray<1> gReplayGameLabels;   // (0-900) its label

// ---- Player card, contracts, draft ----
extern StrArray<2> gPlayerCardRows;       // (0-30, 1-572) the card's lines by page
extern StrArray<2> gSalaryGrid;           // (0-10, 0-10) (contract type, seasons): the salary offer as text
extern StrArray<1> gDraftPoolList;        // (0-40) the display line of each player a draft search found
extern StrArray<1> gDraftResultFile;      // (0-99) archived draft result files, newest first
extern I32Array<1> gForm4PitcherRowSlot;  // (0-17) the pitcher slot of each row of the eligible list

// ---- Parks ----
extern StrArray<3> parkModelTable;        // (0-13, 0-67, 0-15) league, city, model field

// Every array above with its start-up bounds, all elements 0 or empty.
void createProgramArrays();

// A league switch: the trade, ballot and replay arrays start empty again with
// their start-up bounds; the others keep what they hold.
void recreateProgramArraysForLeagueSwitch();
