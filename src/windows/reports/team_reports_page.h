#pragma once
// The team reports page FORM32 ("Team Reports"), a page of the statistical
// reports window FORM31 in its pager TeamPager: the teams of the league
// scope gReportScope for the period gStatsScope in six lists, one per tab
// ("Offense - A", "Offense - B", "Pitching - A", "Pitching - B", "Defense",
// "Diagnostics"), each ending with the league's TOTAL row. The lists'
// columns and cells are engines/reports/team_lists.h; the row painting,
// header slots (130 to 135) and fill errors the report list core's
// (ui/listview.h).
//
// A fill lists the teams in team order, selects the owner's, keys the
// numeric cells and posts itself a sort by column 2. Every sort (that one
// and each click on a column title, "#" included) takes the TOTAL row out,
// sorts the team rows, numbers them 1, 2, ... and writes the TOTAL row
// again as the last row.
#include <string>

#include "windows/reports/team_reports_page_controls.h"

// Adds the page into FORM31's pager.
void FORM32_Display(const std::string& parent, int pager);

// What FORM31 asks of the page: list 1 to 6 filled (a negative argument
// leaves it as it is), and all six in order.
void teamReportsListFill(int list, int argument);
void teamReportsListsFill(int argument);
