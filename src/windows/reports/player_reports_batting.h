#pragma once
// The batting lists of the individual player reports page FORM33: list 1
// "Batting" (control 100) and list 2 "Batting Splits" (control 105) with its
// split pair selector (control 110, gBatReportSel). Their rows come from
// engines/reports/player_report_rows.h; the lists' machinery is
// player_lists.cpp.
struct PlayerList;

// Gives lists 1 and 2 their columns, cells, sorts and row looks (the light
// pictures of list 1's column 1, the emphasised average columns).
void battingListsDesign(PlayerList& batting, PlayerList& splits);

// List 2's column layout made that of the pair gBatReportSel holds, before
// the page creates its lists.
void battingSplitsLayoutOfChoice();

// The split pair chosen (0 to 4): the rows go, gBatReportSel is set, the
// titles and widths of columns 3 and 17 become the pair's, and the list is
// filled again for gWorkbenchTeam.
void Form33_BatSplitSelect(int pair);
