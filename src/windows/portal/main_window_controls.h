#pragma once
// The main window FORM2: its controls, named once with their kit ids, its
// typed reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class MainWindowControl : int {
    Form = 0,             // the form itself
    ClientArea = 25,      // multiple-document client area: the dashboard and other children
    Timer = 3,            // the window's timer 3
    TradeText = 100,      // hidden: the trade-scan text and the league-switch notice
    Progress = 105,       // result fetch progress, slid in while the result getter runs
    CloseSession = 110,   // hidden: a posted event closes the open league
    BriefingCaption = 115,  // "TODAYS BRIEFING"
    FranchiseCaption = 120, // "FRANCHISE"
    SimCenterCaption = 125, // "SIM CENTER"
    LeagueCaption = 130,    // "LEAGUE"
    Videos = 135,         // toolbar: video channel page
    Website = 140,        // toolbar: web site
    Guide = 145,          // toolbar: strategy guide
    Settings = 150,       // toolbar: settings window FORM16
    TeamLogo = 155,       // toolbar: team customization FORM21
    Chat = 160,           // toolbar: chat window FORM19
    Records = 165,        // toolbar: simulation records FORM48
    Replays = 170,        // toolbar: game replay viewer FORM91
    BoxScores = 175,      // toolbar: box score viewer FORM9
    Stats = 180,          // toolbar: statistical reports FORM31
    Awards = 185,         // toolbar: award voting FORM46
    Workbench = 190,      // toolbar: player workbench FORM8
    Ballparks = 195,      // toolbar: ballpark operations FORM41
    Finances = 200,       // toolbar: team finances FORM42
    Manager = 205,        // toolbar: manager controls FORM4
    Exit = 210,           // toolbar: exit to the launcher
    SendLamp = 215,       // the send lamp
    Admin = 220,          // "ADM", administrator mode only
    Archive = 225,        // "Archive": sim results archive FORM28
    Bulb = 230,           // packet bulb
    AuditLog = 235,       // "SQL", administrator mode only
    GetResults = 240,     // "Get Sim Results"
    Badge = 245,          // the owner's team badge
    LeagueCombo = 250,    // league selector
    TeamCombo = 255,      // team selector
    LoadedResults = 260,  // "Loaded Results = " + the result-set id
    TeamWire = 265,       // the owner's team wire
    StatusText = 270,     // status text
    ToolbarStrip = 275,   // the strip behind the toolbar
    HeaderBanner = 280,   // the league's header banner
    NoteStrip = 285,      // the note strip along the bottom
    LeftPanel = 295,      // themed panel of the left column
};

inline constexpr kit::FormRef<MainWindowControl> kMainWindow{"FORM2"};

// The value of an event posted (or sent) to CloseSession. The league's own
// failure paths (a league that did not load) post kCloseSessionFailed: the
// league is let go at once and its windows close. Any other value is the
// owner's close from another window (the launcher's Install / Restore 1 and
// Exit 0, the run-time cap 0, the uninstall and custom-league windows): it
// goes as the main window's own exit goes, its checks first (the window stays
// when the owner chooses to stay), then the league's windows close while the
// league is still the open one, so that nothing the owner changed in them is
// lost, and then the league is let go.
inline constexpr int kCloseSessionFailed = -1;

// A flag's "true" as the portal's windows keep it in their state (-1).
inline constexpr int kTrue = -1;

// Name, design, events and display of FORM2.
WindowRoute mainWindow();
