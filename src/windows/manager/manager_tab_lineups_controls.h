#pragma once
// The controls of the lineup planner tab (layer 4) of the manager controls
// FORM4 that the tests, the other tabs and the lineup visualizer reach by
// name, and the tab's refresh of its diagnostic.
#include "engines/rules/lineupcheck.h"
#include "kit/formref.h"

enum class LineupControl : int {
    GenerateDaily = 540,
    GenerateHomeAway = 545,
    GenerateLeftRight = 550,
    PreviousDay = 555,
    NextDay = 560,
    Diagnostic = 585,
    HomeAway = 605,
    LeftRight = 610,
    ClearSplit = 700,
    DistributeRpl = 720,
    Day = 725,
    HeaderA = 730,
    Erase = 735,
    Load = 740,
    Save = 745,
    SimGenerated = 755,
    DailyTitle = 760,
    DiagnosticList = 965,
    LaunchVisualizer = 970,
    RefreshSplit = 985,
    RefreshDaily = 990,
    CopyFrom = 995,
    AutoStart = 1000,
    AutoActivate = 1005,
    CopyLabel = 1010,
    StartStatus = 1070,       // the opposing starter's status
    OpposingStarter = 1075,
    HomeRunFactorLeft = 1080, // the park factors "LF-HR", "TPF" and "RF-HR"
    ParkFactor = 1085,
    HomeRunFactorRight = 1090,
    Opponent = 1095,
    DayDate = 1100,
    Scout = 1105,
    Ballpark = 1110,
    ParkPicture = 1115,
    HeaderB = 750,
};

inline constexpr kit::FormRef<LineupControl> kLineupPlanner{"FORM4"};

// The batter, position and order-label controls of an order 1 to 9 of split
// column A, split column B and the daily column.
struct LineupRowControls {
    int batterA, positionA, batterB, positionB, batterDaily, positionDaily;
};
LineupRowControls lineupRowControls(int order);

// Runs the lineup diagnostic and shows it in the list and text box 585.
void form4LineupDiagnosticRefresh();
// Shows a run of the lineup diagnostic there (the tab fill's own run).
void form4LineupDiagnosticShow(const LineupDiagnosticResult& r);
