#pragma once
// Pages 11 to 13 of the statistical reports window FORM31: the financial
// disclosure list (reports_page_finances.cpp), the player contracts list
// (reports_page_contracts.cpp) and the franchise achievements list
// (reports_page_achievements.cpp). FORM31 creates the three lists on their
// layers and calls each fill with -1 right after; its load fills them with
// gMyTeam (any argument of 0 or more fills every team; a custom league leaves
// a list as it is). A fill posts the list's opening sort (event 410) to the
// list. Every event of a list goes to its events routine.
//
// Sorting compares the cells' texts (no numeric keys). The owner's row is
// selected and stays so through sorts.
#include <string>
#include <vector>

#include "kit/ownerdraw.h"
#include "ui/listview.h"

void Form31_DisclosureList_Fill(int team);
void Form31_DisclosureList_Events(int cmsg, int cval);
void Form31_ContractsList_Fill(int team);
void Form31_ContractsList_Events(int cmsg, int cval);
void Form31_AchievementList_Fill(int team);
void Form31_AchievementList_Events(int cmsg, int cval);

// The lists' columns, header slots, error labels and header-click sorts.
const ReportList& disclosureReportList();
const ReportList& contractsReportList();
const ReportList& achievementReportList();

// ---- What the three pages share
// Column `column` of every row set to its place from the top ("1.", "2." ...).
void renumberColumn(const std::string& form, int control, int column);
// A cell of the painted row: its column, left edge and width in pixels.
struct PaintedCell {
    int column = 0, x = 0, width = 0;
};
// The cells of the list's columns in display order.
std::vector<PaintedCell> paintedCells(const std::string& form, int control);
// Paints the row's background over a cell (its text gone), the group line kept.
void clearPaintedCell(const kit::OwnerDrawItem& item, const PaintedCell& cell);
// A picture of image list 1 centred across the cell and down the row; the x used.
int paintCellPicture(const kit::OwnerDrawItem& item, const PaintedCell& cell, int image);
