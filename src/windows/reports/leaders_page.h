#pragma once
// The leaders page FORM34 ("Sortable Leaders' Stats"), the child of the
// statistical reports window FORM31 in its client area: the league's
// qualified batters, starting pitchers, relievers, catchers and fielders of
// the period gStatsScope and team scope gReportScope, in five sortable lists
// one per tab, under the minimum qualifiers per team game the owner chooses
// (kept in the key store), with the pool filter of the offense list and the
// position selector of the non-catcher list. A click on a row's first cell
// opens the player in the player workbench.
//
// The rows, columns, sorts and qualifier items are the engine's
// (engines/reports/leader_lists.h); the page keeps each list's rows in the
// order shown and maps them to its controls. The defence lists read the
// defensive rating lists as FORM31 built them when it loaded.
#include <string>

#include "engines/reports/leader_lists.h"
#include "windows/reports/leaders_page_controls.h"

// The position code of the non-catcher list: 94 (1B) to 100 (RF).
extern int gDefPosFilter;

// Creates the page under the parent (FORM31) at the column and row.
void FORM34_Display(const std::string& parent, double column, double row);

// The fills: a negative value does nothing, any other refills the list; the
// non-catcher fill takes the position code (any other value does nothing).
void Form34_OffenseFill(int value);
void Form34_StartersFill(int value);
void Form34_RelieversFill(int value);
void Form34_CatchersFill(int value);
void Form34_FieldersFill(int positionCode);
// What FORM31's period and league selectors ask: the five lists refilled.
void leadersListsFill();

// The qualifier of the offense (0), starter (1) and reliever (2) list the
// fills apply, times 100 (310 for "3.1").
int leadersQualifierHundredths(int which);
// Moves a list's rows' cells into a list view control of the form, as the
// page shows a list's rows on the GUI thread (every row's cells, with
// `checkMarks` the check mark in the first cell of the owner's rows): the
// rows keep their other parts, their cells left empty.
void leadersShowRows(const std::string& form, int control, std::vector<LeaderRow>& rows, bool checkMarks);
// The list's rows as shown, top to bottom, with their team, slot and cells.
std::vector<LeaderRow> leadersRows(LeaderList list);
