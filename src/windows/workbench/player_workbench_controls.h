#pragma once
// The controls of the player workbench FORM8, named once, with its typed
// reference. Tabs 1 to 10 show layers 1 to 10; layer 0 holds the header
// (name, bats, throws, units, era and pool, the three ranks), the photo, the
// group browser, the picture buttons, the backdrop, the legend and the tabs.
#include "kit/formref.h"

struct WindowRoute;

enum class WorkbenchControl : int {
    Form = 0,
    // layer 1: Hitting and Defense
    OffenseList = 100,
    OffenseCaption = 105,
    DefenseCaption = 110,
    DefenseList = 115,
    // layer 2: Hitting Splits
    AwayHomeBatList = 120,
    AwayHomeBatCaption = 125,
    LeftRightBatCaption = 130,
    LeftRightBatList = 135,
    // layers 3 and 4: Pitching, Pitching Splits
    PitchingCaption = 140,
    PitchingList = 145,
    AwayHomePitchCaption = 150,
    AwayHomePitchList = 155,
    LeftRightPitchCaption = 160,
    LeftRightPitchList = 165,
    // layers 5 to 7: Sim Hitting, Sim Defense, Sim Pitching
    SimBatCaption = 170,
    SimBatList = 175,
    SimDefCaption = 180,
    SimDefList = 185,
    SimPitchCaption = 190,
    SimPitchList = 195,
    // layer 8: Sim Drill-Down
    PitchSplit = 200,
    MinIp = 205,
    BatSplit = 210,
    MinPa = 215,
    DrillPitchCaption = 220,
    DrillBatCaption = 225,
    ShareLeftCenter = 235, // the batted-ball shares around the field diagram
    ShareRightLine = 240,
    ShareRightCenter = 245,
    ShareSecond = 250,
    ShareShort = 255,
    ShareCenter = 260,
    ShareLeft = 265,
    ShareMiddle = 270,
    DrillPitchText = 275,
    ShareRight = 280,
    DrillBatText = 285,
    BattedBallCaption = 290,
    FieldDiagram = 295,
    DrillBatList = 300,
    DrillPitchList = 305,
    InningsCombo = 310, // "50 INN" ... "300 INN": changes nothing
    PitcherHitProfile = 315,
    PitchProfile = 320,
    BatProfile = 325,
    DefProfile = 330,
    GraphContext = 335,
    GraphContextCaption = 340,
    // layer 9: Search
    Biography = 345,
    SearchText = 350,
    SearchResults = 355,
    SearchCaption = 360,
    ResultsCaption = 365,
    Search = 370,
    SearchBackdrop = 375,
    // layer 10: Data Export
    DatabaseCaption = 380,
    BuildSheet = 385,
    ExportKind = 390,
    FirstSeason = 395,
    FirstSeasonCaption = 400,
    LastSeasonCaption = 405,
    LastSeason = 410,
    ExportMinPaCaption = 415,
    ExportMinPa = 420,
    ExportMinIpCaption = 425,
    ExportMinIp = 430,
    ExportPoolCaption = 435,
    ExportPool = 440,
    ExportDepthCaption = 445,
    ExportDepth = 450,
    ExportProgress = 455,
    ExportDivider = 460,
    UnrankedNote = 465,
    SheetNote = 470,
    HistoricalFiltersCaption = 475,
    ExportFrame = 480,
    SimulationFiltersCaption = 485,
    ExportInstructions = 490,
    ExportHeading = 495,
    ExportBackdrop = 500,
    // layer 0
    EraTrend = 505,
    TotalTrend = 510,
    PoolTrend = 515,
    GroupFilter = 520,
    PoolFilter = 525,
    Bats = 530,
    GroupCaption = 535, // "Selected Group", a gradient drawn by the window
    Throws = 540,
    PoolCaption = 545,  // "Selected Pool"
    EraPool = 550,
    Photo = 555,
    Units = 560,
    TotalRank = 565,
    Progress = 570,
    EraRank = 575,
    PoolRank = 580,
    PhotoFrame = 585,
    PlayerName = 590,
    NameBand = 595,
    RankBand = 600,
    PlayerList = 605,
    TagPlayer = 610,
    Exit = 615,
    DraftCard = 620,
    Information = 625,
    Historical = 630,
    ParkAdjusted = 635,
    ParkEraAdjusted = 640,
    AllSeasons = 645,
    QualifyingSeasons = 650,
    Backdrop = 655,
    Legend = 660,
    Tabs = 665,
};

inline constexpr kit::FormRef<WorkbenchControl> kWorkbench{"FORM8"};

// The window's row of the routing table.
WindowRoute playerWorkbenchWindow();
