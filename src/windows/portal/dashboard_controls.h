#pragma once
// The dashboard FORM23: every control, by its number, its typed reference and
// its descriptor for the window dispatch table. Layer 0 shows on every page;
// the pages are layers 1 (Sim Calendar), 2 (Manager's Desk), 4 (League
// Charter), 7 (Almanac) and 9 (Universe).
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class DashboardControl : int {
    Form = 0,               // the form itself: posted refreshes
    RotatorTickTimer = 1,   // timer: the rotator's 100 ms step
    RotatorRestartTimer = 2,// timer: the check that starts the rotator again
    Stadium = 100,          // canvas: the stadium picture (page 1)
    RotatorPause = 105,     // owner-drawn button: Pause the latest-scores rotator
    RotatorTitle = 110,     // label "Latest Scores"
    RotatorPlay = 115,      // owner-drawn button: Play
    CalendarBar = 120,      // the calendar's position: 0 to 40 days from today
    DatePager = 125,        // the place of the date page FORM12
    Rotator = 130,          // canvas: the latest-scores slides
    Trophy = 135,           // canvas: the trophy picture
    CalendarHeading = 140,  // label "CALENDAR OF SIM EVENTS"
    Birthdays = 145,        // label " Today's Birthdays: ..."
    RotatorBand = 150,      // title band behind the rotator
    PortalPicture = 155,    // canvas: the league's portal picture
    Champion = 160,         // label: the champion banner
    Briefing = 165,         // text box: the coming event's briefing (page 2)
    NotebookSave = 170,     // picture button "$SAVE"
    GradeCaption = 175,     // label "Current ... Manager Grade:"
    Grade = 180,            // text box: the manager grade
    NotebookErase = 185,    // button "Erase All"
    NotebookFontText = 190, // text box: the notebook font
    NotebookTitle = 195,    // label "Desk Notes"
    NotebookCut = 200,      // picture button "$CUT"
    ClassLevel = 205,       // canvas: the career class level picture
    NotebookPaste = 210,    // picture button "$PASTE"
    NotebookFont = 215,     // button "f": Select Font
    OwnerPoints = 220,      // label: owner name and points
    CareerBand = 225,       // title band "Career Progress"
    Notebook = 230,         // the notebook text
    BriefingTitle = 235,    // label "Manager Briefing"
    DeskLeftPanel = 240,    // canvas: left desk panel
    DeskRightPanel = 245,   // canvas: right desk panel
    DeskBackground = 250,   // canvas: the desk page background
    CharterList = 255,      // list view: the charter (page 4)
    CharterBand = 260,      // title band "Current Charter for the ... League"
    VoteText = 265,         // label: the configuration-vote text
    Vote = 270,             // button "Vote"
    CharterBackground = 275,// canvas: the charter page background
    CharterNote = 280,      // label: footnote to the player-range rows
    NotebookLayer = 285,    // button "Notebook" on layer 5 (never shown)
    GlossaryList = 290,     // list view: glossary (page 7)
    GlossaryBand = 295,     // title band " Glossary"
    SymbolList = 300,       // list view: symbol legend
    SymbolBand = 305,       // title band " Symbols"
    UniversePager = 310,    // the place of the custom-league panel FORM40 (page 9)
    NewsThread = 315,       // label "News Thread ..." on layer 10 (never shown)
    PageCalendar = 320,     // page button "Sim Calendar"
    TeamBanner = 325,       // title band: the owner's team and league
    LeagueBand = 330,       // title band: the league
    PageDesk = 335,         // page button "Manager's Desk"
    PageCharter = 340,      // page button "League Charter"
    PageAlmanac = 345,      // page button "Almanac"
    PageUniverse = 350,     // page button "Universe"
    Ground = 355,           // label: the pages' dark ground, to the window's edges
};

inline constexpr kit::FormRef<DashboardControl> kDashboard{"FORM23"};
// The dashboard's own size in kit units; kept maximised, it stands at the
// top-left of the main window's client area.
inline constexpr double kDashboardColumns = 114, kDashboardRows = 38;

// Name, design, events and display of FORM23.
WindowRoute dashboardWindow();
