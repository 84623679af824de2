#pragma once
// The controls of the draft planner, layer 8 of the manager controls FORM4:
// the pool search with its filters, the draft card list, the pool limit
// sliders, the draft information panel and the picture buttons.
#include "kit/formref.h"

enum class DraftPlannerControl : int {
    SortByName = 1500,     // "A..Z"
    SortByValue = 1505,    // "VAL"
    PoolChoice = 1510,     // the pool combo: the search runs on its change
    Tips = 1515,           // "Tips/Hints/Diagnostics"
    HandAll = 1520,
    HandLefties = 1525,
    HandRighties = 1530,
    Regular = 1535,        // the regular draft layer
    Supplemental = 1540,   // the supplemental draft layer
    Units = 1545,          // units allotted to the supplemental draft
    LimitC = 1550,         // the limit sliders, pool by pool (draftLimitSliderOf)
    LimitSP = 1555,
    LimitsHeading = 1560,
    LimitSSP = 1565,
    LimitRP = 1570,
    LimitOEP = 1575,
    Limit1B = 1580,
    Limit2B = 1585,
    Limit3B = 1590,
    LimitSS = 1595,
    LimitOF = 1600,
    LimitOEB = 1605,
    LabelSP = 1610,        // the sliders' labels "code - limit"
    LabelSSP = 1615,
    LabelRP = 1620,
    LabelOEP = 1625,
    LabelC = 1630,
    Label1B = 1635,
    Label2B = 1640,
    Label3B = 1645,
    LabelSS = 1650,
    LabelOF = 1655,
    UnitsLabel = 1660,     // "Sup. Units Allocated:"
    LabelOEB = 1665,
    PoolsHeading = 1670,   // "Player Pools and Filters"
    Information = 1675,    // the draft information panel
    AutoLimits = 1680,     // "Automate Draft Limits"
    DetailsHeading = 1685, // "Details"
    Card = 1690,           // the draft card
    Pool = 1695,           // the players of the last search
    Picks = 1700,
    EraseCard = 1705,
    Stop = 1710,
    Print = 1715,
    Archive = 1720,
    EraseTags = 1725,
    DraftTips = 1730,
    Trash = 1735,          // drop a card row here to take it off the card
    ButtonPanelLeft = 1740,
    ButtonPanelRight = 1745,
    Background = 1750,
};

inline constexpr kit::FormRef<DraftPlannerControl> kDraftPlanner{"FORM4"};

// The limit slider and its label of a pool 1 to 4 or 6 to 12 (0 for another number).
DraftPlannerControl draftLimitSliderOf(int pool);
DraftPlannerControl draftLimitLabelOf(int pool);

// The draft planner's questions and notices.
inline constexpr const char* kStopDraftingTitle = "Stop Drafting?";
inline constexpr const char* kPoolSearchTitle = "Player Search Result";
