#pragma once
// The statistical reports window FORM31: every control, named once, its
// typed reference and its descriptor for the window dispatch table. The
// pages are the kit layers 1 to 13 (ReportPage); layer 0 holds the left
// column, the title, the banner and the status bar.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class StatisticalReportsControl : int {
    Form = 0,
    MdiClient = 25,        // the client area holding the leaders page FORM34
    // page 1, schedules
    ScheduleTeam = 100,    // the team whose schedule shows
    PrevMonth = 105,       // "<<"
    NextMonth = 110,       // ">>"
    Graphs = 115,          // opens the performance graph FORM3
    Abbr = 120,            // opens the team abbreviations FORM38
    Calendar = 125,        // month calendar
    ScheduleFacts = 130,   // schedule facts
    SeasonProgress = 135,  // season progress graph
    // pages 2 and 3, the page forms
    TeamPager = 140,       // holds the team reports page FORM32
    IndividualPager = 145, // holds the individual player reports page FORM33
    // page 4
    ParkList = 150,        // ball-park statistics
    // page 5, standings
    Race = 155,            // "RACE": the pennant race FORM35
    Playoff = 160,         // "PLAYOFF": playoff information FORM27
    Standings = 165,       // standings canvas
    TeamProfile = 170,     // team profile canvas
    ProfileTeam = 175,     // the team profile's team
    ProfileLabel = 180,    // "Team Profile:"
    // pages 7 to 13
    InjuryList = 185,
    NewsCategory = 190,
    NewsList = 195,
    MatchupList = 200,
    MatchupScope = 205,    // "Current Season|League History"
    MatchupTeam = 210,
    InningList = 215,
    GameState = 220,       // "Tied After|Leading After|Trailing After"
    DisclosureList = 225,
    ContractList = 230,
    AchievementList = 235,
    // the left column and the frame of every page
    Exit = 240,            // picture button "Form31-Exit.bmp"
    Period = 245,          // "Previous|Season|Playoffs" (gStatsScope)
    Title = 250,           // the page's title
    League = 255,          // "All Teams|A.L. Only|N.L. Only" (gReportScope - 1)
    SimReports = 260,      // "SIM REPORTS"
    Category = 265,        // the thirteen pages; a page number posted here switches to it
    Banner = 270,          // banner and league header picture
    Sidebar = 275,         // sidebar picture
    StatusBar = 285,       // the legend of the name marks
    PrintableReports = 290, // "Printable Reports": opens the printable reports FORM18
};

// The pages, by category item + 1 (= the kit layer each page's controls are on).
enum class ReportPage : int {
    Schedule = 1,
    Team,
    Individual,
    Parks,
    Standings,
    Leaders,
    Injuries,
    News,
    Matchups,
    Inning,
    Disclosure,
    Contracts,
    Achievement,
};
inline constexpr int kReportPages = 13;

inline constexpr kit::FormRef<StatisticalReportsControl> kStatisticalReports{"FORM31"};

// Name, design, events and display of FORM31.
WindowRoute statisticalReportsWindow();
