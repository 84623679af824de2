#pragma once
// The individual player reports page FORM33: every control, named once, its
// typed reference and its descriptor for the window dispatch table. The ten
// lists lie on the kit layers 1 to 10, one per tab; layer 0 holds the row of
// selectors above them and the tab strip.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class PlayerReportsControl : int {
    Form = 0,
    Batting = 100,          // list 1, layer 1
    BattingSplits = 105,    // list 2, layer 2
    BatSplit = 110,         // the batting split pair (gBatReportSel), layer 2
    Pitching = 115,         // list 3, layer 3
    PitchingSplits = 120,   // list 4, layer 4
    PitSplit = 125,         // the pitching split pair (gPitReportSel), layer 4
    Defense = 130,          // list 5, layer 5
    BattingByMonth = 135,   // list 6, layer 6
    BattingMonthNote = 140, // "* Excludes ..." under list 6
    PitchingByMonth = 145,  // list 7, layer 7
    PitchingMonthNote = 150,// the same under list 7
    Position = 155,         // list 8, layer 8
    PitchersHitting = 160,  // list 9, layer 9
    Impact = 165,           // list 10, layer 10
    Team = 170,             // team selector: "Please Select ...", the teams, "(Award Contenders)"
    Search = 175,           // player search: item k is entry k of gPlayerSearchList
    Park = 180,             // the team's home park: name " - " year
    Owner = 185,            // the team's owner
    Parks = 190,            // "Parks": the ballpark window
    Tabs = 195,             // the ten tabs; tab n shows layer n
};

inline constexpr kit::FormRef<PlayerReportsControl> kPlayerReports{"FORM33"};

// The value of an event posted to the page itself: the team of the workbench
// (gWorkbenchTeam) is chosen and every list filled again.
inline constexpr int kPlayerReportsRefresh = 99;

// Name, design, events and display of FORM33 (displayed on its own, it opens
// FORM31 on the individual page, which holds it).
WindowRoute playerReportsPageWindow();
