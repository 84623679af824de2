#pragma once
// The lineup visualizer FORM15 ("Lineup Visualizer"): one lineup plan of the
// own team drawn on the field diagram, each fielder's batting-order number,
// name, batting side and position at his place. The lineup planner tells it
// which plan to show; it never changes any data.
#include <string>

// Opens the window as a child of the parent form (the lineup planner passes
// "Form4"); an open window comes to the front.
void FORM15_Display(const std::string& parent);

// Tells an open visualizer to show a plan: 1 Home, 2 Away, 3 vs LHP, 4 vs
// RHP, 0 Sim-Generated, 99 the daily row shown on the planner. Nothing
// happens while the window is closed.
void postLineupPlan(int plan);
