#pragma once
// The printable reports window FORM18: every control, named once, its typed
// reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class PrintableReportsControl : int {
    Form = 0,
    Archive = 100,        // the report files of "Printables\": double click prints, single clicks mark
    LeagueReport = 105,   // "Team Batting|Team Pitching|Team Defense|Standings": generate and print
    Delete = 110,         // picture button "$CANCEL": deletes the marked reports
    LeagueCaption = 115,  // "Generate New League Report"
    ArchiveCaption = 120, // "Archived" over "Reports"
    TeamCaption = 125,    // "Generate New Team Report"
    TeamReport = 130,     // "Please Select ..." and the league's teams: the franchise report
    Information = 135,    // where the reports come from
    LayerCaption = 140,   // "Active Report Layer"
    Layer = 145,          // "Regular Season|Post Season" (gReportLayer 1 or 2)
    Exit = 150,           // picture button "$EXITDOOR"
};

// Posted to the archive list (event 410): its refresh and the deletion of
// the marked reports.
enum class ArchiveRequest : int { Refresh = 0, DeleteMarked = 1 };

inline constexpr kit::FormRef<PrintableReportsControl> kPrintableReports{"FORM18"};

// Name, design, events and display of FORM18.
WindowRoute printableReportsWindow();
