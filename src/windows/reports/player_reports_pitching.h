#pragma once
// The pitching lists of the individual player reports page FORM33: list 3
// "Pitching" (control 115) and list 4 "Pitching Splits" (control 120) with
// its split selector (control 125, gPitReportSel). Their rows come from
// engines/reports/player_report_rows.h; the lists' machinery is
// player_lists.cpp.
struct PlayerList;

// Gives lists 3 and 4 their columns, cells, sorts and row looks (the light
// pictures of list 3's column 1, the emphasised columns).
void pitchingListsDesign(PlayerList& pitching, PlayerList& splits);

// List 4's column layout made that of the choice gPitReportSel holds, before
// the page creates its lists.
void pitchingSplitsLayoutOfChoice();

// The split chosen (0 to 5): gPitReportSel is set, all 33 columns take the
// layout of the choice (A for "AWAY - HOME (A)", B for the others) with
// their alignments, and the list is filled again for gWorkbenchTeam.
void Form33_PitSplitSelect(int choice);
