#pragma once
// The controls of the batting overrides window FORM6, named once, with its
// typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class BattingOverridesControl : int {
    Form = 0,
    // ---- layer 1: the overrides -------------------------------------------
    Active = 100,              // "Activated (able to play)"; disabled for contract type 0
    PermitCatcher = 105,       // "@ Catcher", shown by the catcher rule
    PermitFirst = 110,
    PermitSecond = 115,
    PermitThird = 120,
    PermitShort = 125,
    PermitLeft = 130,
    PermitCenter = 135,
    PermitRight = 140,
    PositionsPlayed = 145,     // gBatterSubText, edits not used
    SubEnabled = 150,          // "Make Substitution"
    SubCondition = 155,
    DoubleSwitch = 160,
    SubConditionLabel = 165,
    SubPlayerLabel = 170,
    SubPlayer = 175,           // item 0 "None", then the named slots
    SubPosition = 180,
    SubPositionLabel = 185,
    SubInningLabel = 190,
    SubInning = 195,
    StealLead = 200,           // track bar 1..9
    SubFrequencyLabel = 205,
    StealStopLabel = 210,
    StealStop = 215,           // track bar 1..28
    SubFrequency = 220,        // track bar 1..20, stored x 5
    StealLeadLabel = 225,
    StealDeficitLabel = 230,
    StealDeficit = 235,        // track bar 1..9
    BaseAggression = 240,      // track bar 1..9
    BaseAggressionLabel = 245,
    HitRunLead = 250,
    Start = 255,               // "Permission to Start|Bench Player Only"
    StartLabel = 260,
    PhVsLhp = 265,
    PhVsRhp = 270,
    PhPriority = 275,
    PhPriorityLabel = 280,
    HitRunBat = 285,
    PositionsPlayedLabel = 290,
    StealStopLow = 295,
    StealLeadLow = 300,
    StealDeficitLow = 305,
    BaseAggressionLow = 310,
    StealLeadHigh = 315,
    StealDeficitHigh = 320,
    BaseAggressionHigh = 325,
    StealStopHigh = 330,
    Hints = 335,               // the hint pane
    Platoon = 340,             // "Use in Platoon"
    SacBunt = 345,
    PlatoonPartner = 350,      // item 0 "None", then the named slots
    PlatoonPartnerLabel = 355,
    PlatoonSituation = 360,
    PlatoonSituationLabel = 365,
    DragEffects = 370,
    PlatoonPosition = 375,
    PlatoonPositionLabel = 380,
    HintsTitle = 385,
    Biography = 390,           // rich text, live links
    Storyboard = 395,
    AssignmentsHeading = 400,
    AtThePlateHeading = 405,
    SubstitutionsHeading = 410,
    BaserunningHeading = 415,
    PlatoonHeading = 420,
    OverridesPanel = 425,
    RightPanel = 430,
    // ---- layer 2: the briefing --------------------------------------------
    AssessmentList = 435,
    AssessmentText = 440,
    BriefingHeading = 445,
    AssessmentHeading = 450,
    // ---- layer 0: identity and comparison ---------------------------------
    Briefing = 455,            // the toggle, "BRIEFING" / "OVERRIDES"
    Chooser = 460,             // the named batters of the roster
    Profile = 465,
    Exit = 470,                // a click, or the posted close of another window
    NameBlock = 475,
    Photo = 480,
    Logo = 485,
    LogoCaption = 490,
    Workbench = 495,
    CareerMode = 500,          // "" or "Career Mode"
    Reports = 505,
    Compare = 510,             // the comparison grid, two rows
    ProfileHeading = 515,
    CompareHeading = 520,
    LeftPanel = 525,
    Header = 530,
    PhotoFrame = 535,
    Backdrop = 540,            // the darkened backdrop behind everything
    BriefingPanel = 545,       // themed panel behind the briefing (layer 2)
};

inline constexpr kit::FormRef<BattingOverridesControl> kBattingOverrides{"FORM6"};

// The window's row of the dispatch table.
WindowRoute battingOverridesWindow();
