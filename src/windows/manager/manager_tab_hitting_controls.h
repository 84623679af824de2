#pragma once
// The controls of the batting and defense tab (layer 3) of the manager
// controls FORM4, and the batting roster list's filler that the batting
// overrides and contract windows call after changing a batter.
#include "kit/formref.h"

enum class HittingControl : int {
    StrategyInfieldLeadLabel = 370,
    StrategyInfieldTrailLabel = 375,
    StrategyOutfieldStartLabel = 380,
    BatterChooser = 385,
    OutfieldTrailLabel = 390,
    OutfieldLeadLabel = 395,
    HitAndRun = 400,
    ConcedeTie = 405,
    BuntForHit = 410,
    GuardStartLabel = 415,
    GuardLeadLabel = 420,
    SacBuntLabel = 425,
    RosterList = 430,
    GuardTrailLabel = 435,
    StrategiesTitle = 440,
    SacBunt = 445,
    InfieldStartLabel = 450,
    OutfieldStart = 455,
    OutfieldLead = 460,
    OutfieldTrail = 465,
    GuardLead = 470,
    InfieldStart = 475,
    InfieldLead = 480,
    InfieldTrail = 485,
    GuardTrail = 490,
    GuardStart = 495,
    BuntForHitLabel = 500,
    HitAndRunLabel = 505,
    ConcedeTieLabel = 510,
    RosterTitle = 515,
    ActiveRosterBar = 520,
    OverridesLabel = 525,
    RosterPanel = 530,
    StrategiesPanel = 535,
    RosterCaption = 365,
};

// The slider of a strategy 0..8 of gStrategyText, and the strategy of a
// slider (-1 for another control).
HittingControl strategySlider(int strategy);
int strategyOfSlider(int control);

// Refills the batting roster list from the own team's batter slots.
void Form4_BattingRosterFill();
