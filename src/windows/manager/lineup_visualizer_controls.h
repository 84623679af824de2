#pragma once
// The controls of the lineup visualizer FORM15, named once, and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class LineupVisualizerControl : int {
    Form = 0,
    Pitcher = 100, // the label of position p is 100 + 5 x (p - 1)
    Catcher = 105,
    FirstBase = 110,
    SecondBase = 115,
    ThirdBase = 120,
    Shortstop = 125,
    LeftField = 130,
    CentreField = 135,
    RightField = 140,
    HomeRunFactorLeft = 145,
    HomeRunFactorRight = 150,
    DateTitle = 155,
    Home = 160,
    Road = 165,
    VersusLeft = 170,
    VersusRight = 175,
    PlanTitle = 180,
    Date = 185,
    Plan = 190,
    Field = 195,
    DesignatedHitter = 200, // the plan's designated hitter, behind home plate (a league that plays one)
};

inline constexpr kit::FormRef<LineupVisualizerControl> kLineupVisualizer{"FORM15"};

// The label of field position p (1 to 9).
constexpr LineupVisualizerControl fielderControl(int p)
{
    return static_cast<LineupVisualizerControl>(100 + 5 * (p - 1));
}

// The window's row of the dispatch table.
WindowRoute lineupVisualizerWindow();
