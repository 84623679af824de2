#pragma once
// The controls of the custom league designer FORM30, named once. Layer 1 is
// the FOUR Division Build page (24 slots), layer 2 the TWO Division Build
// page (16 slots), layer 3 the Random Build page, layer 4 holds what is
// never shown; layer 0 (identity, library, templates, header, tabs) shows on
// every page. The slot fields are reached by slot (designerSlotControl), the
// row numbers by row (designerRowNumber).
#include <string>

#include "engines/customleague/leaguedesign.h"
#include "kit/formref.h"

struct WindowRoute;

enum class LeagueDesignerControl : int {
    Form = 0,             // the form itself: opening, library scans, table outcomes, closing
    RequestTimer = 3,     // timer: the poll of a sent build request (20 s; 1 s when asked at once)
    CloseTimer = 4,       // timer: the pause between the closing Save and the unload
    BuildAnswerTimer = 5, // timer: the longest wait for BUILD LEAGUE's answer before the owner is told
    FirstSlot4x6 = 100,   // slot fields 100, 105 ... 215 (slots 1-24 of the FOUR Division page)
    LastSlot4x6 = 215,
    FirstRow4x6 = 220,    // row numbers 220 ... 275 ("7"-"12" first, then "1"-"6")
    ClearTeams4x6 = 280,  // "Clear Teams"
    Schedule4x6 = 285,    // schedule of the 24-team league
    MyTeam4x6 = 290,      // the owner's team caption (challenge mode)
    League4x6Left = 295,  // canvas: the AL picture over the left column
    League4x6Right = 300, // canvas: the NL picture over the right column
    Schedule2x8 = 305,    // schedule of the 16-team league
    FirstSlot2x8 = 310,   // slot fields 310, 315 ... 385 (slots 1-16 of the TWO Division page)
    LastSlot2x8 = 385,
    FirstRow2x8 = 390,    // row numbers 390 ... 425 ("1"-"8")
    ClearTeams2x8 = 430,  // "Clear Teams"
    MyTeam2x8 = 435,      // the owner's team caption (challenge mode)
    League2x8Left = 440,
    League2x8Right = 445,
    FillDivisions = 450,  // picture button: the random build
    Criteria = 455,       // "Winning Percentage", "Division Winners", ...
    PctRange = 460,       // ".200 - .325" ... ".667 - .800"
    Sources = 465,        // "All Historical Leagues - Mixed", ...
    CriteriaLabel = 470,
    PctRangeLabel = 475,
    SourcesLabel = 480,
    RandomStatus = 485,   // what the random build filter found
    MinGames = 490,
    MinGamesLabel = 495,
    SizeLabel = 500,
    LeagueSize = 505,     // "24", "16"
    FromSeason = 510,
    FromLabel = 515,
    ThroughLabel = 520,
    ThroughSeason = 525,
    LeagueName = 530,     // hidden holder of the generated server-side name (layer 4)
    Generate = 540,       // "Generate League" (layer 4: never reachable)
    Library = 545,        // list view: the historical teams of one league and season
    SaveTemplate = 550,   // "Save As|Template"
    OpenTemplate = 555,   // "Open|Template"
    Close = 560,          // picture button: close
    Title = 565,          // "League Builder"
    Header = 570,         // owner-drawn header band
    Injuries = 575,       // check box (caption 640)
    LibraryLabel = 580,   // "Historical Teams"
    Notes = 585,          // status and instructions
    Roster = 590,         // list box: the roster of the team clicked in the library
    RosterLabel = 595,    // "Historical Roster", then "<season>,<league>,<city> Roster"
    LibrarySeason = 600,  // combo: the library's season
    LibraryLeague = 605,  // combo: the library's league
    SeasonLabel = 610,
    LeagueLabel = 615,
    Rpl = 620,            // RPL workload limit
    RplLabel = 625,
    RosterProgress = 630, // progress of a scan (every record)
    TeamsProgress = 635,  // progress of a scan (records of the season)
    InjuriesLabel = 640,
    Explanation = 645,    // the RPL explanation
    WonLegend = 650,      // "D - Division|P - Pennant|WS - World Series"
    Save = 655,           // "Save": a click or a posted event saves custom_league.txt
    EnvironmentHelp = 660,
    EnvironmentLabel = 665,
    NameLabel = 670,
    Alias = 675,          // "Sim League Name:" as typed
    BlueprintLabel = 680,
    LibraryHeading = 685,
    IdentityLabel = 690,
    Environment = 695,    // "AL: 1908" ...
    BuildLeague = 700,    // picture button: BUILD LEAGUE
    CustomTeams = 705,    // picture button: CUSTOM TEAMS
    TemplatesLabel = 710,
    DesignatedHitter = 715,
    AiLevelLabel = 720,
    AiLevel = 725,        // "Traditional" ... "Expert"
    ChallengeMode = 730,  // check box
    ChallengeHelp = 735,
    Tabs = 740,           // owner-drawn tabs: tab t shows layer t
    LeftPanel = 745,      // canvas: left background
    RightPanel = 750,     // canvas: right background
};

inline constexpr kit::FormRef<LeagueDesignerControl> kLeagueDesigner{"FORM30"};

// The slot field of a slot (layout 1: slots 1-24, layout 2: slots 1-16).
LeagueDesignerControl designerSlotControl(SlotRef slot);
// The row number label of row k (1-12 on layout 1, 1-8 on layout 2).
LeagueDesignerControl designerRowNumber(int layout, int row);

// Opens the designer under the parent ("Form1" the launcher, "Form2" the host panel).
void FORM30_Display(const std::string& parent);

// A build request was sent (its id): the designer's poll follows it.
void designerRequestPending(long requestId);
// The league server, answering again, holds no row of a request whose
// answer was lost: BUILD LEAGUE may send it again.
void designerRequestNotFiled();
// True while a sent build request is followed.
bool designerRequestFollowed();

// BUILD LEAGUE: what the designer says while its request is on its way, and
// how long it waits for the league server's answer (milliseconds) before it
// tells the owner the server did not answer (kCustomRequestUnanswered) and
// opens the request status window, which follows the request from then on.
// The window answers the owner all the while: the request runs on a worker.
inline constexpr const char* kBuildSendingText = "Sending your request to the league server ...";
extern int gBuildAnswerWaitMs;

// The window's row of the dispatch table.
WindowRoute leagueDesignerWindow();
