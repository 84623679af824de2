#pragma once
// The game replay viewer FORM91: every control, named once, its typed
// reference and its descriptor for the window dispatch table.
//
// Layer 1 is the game (the field view, lineups, park facts, commentary and
// the replay buttons), layer 2 the box score of the game so far, layer 0 what
// both share (the line score strip and the buttons that switch layers and
// open the other replay windows).
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class ReplayViewerControl : int {
    Form = 0,
    PaceTimer = 3,          // the kit timer of the replay's pace
    OpeningTimer = 4,       // one tick after the opening: the loaded game drawn
    StepPauseTimer = 5,     // the second after a step of the step button's event 400
    PlayLog = 100,          // one line per play, inning separators
    BatterScope = 105,      // the batter's game line
    PitcherScope = 110,     // the pitcher's game line
    Capacity = 115,         // "Capacity: 45,000"
    Commentary = 120,       // the pitch phrase and the play
    Announcement = 125,     // substitutions, attendance
    Surface = 130,          // "Surface: Natural Grass"
    Alignment = 135,        // the defensive alignment of the play
    VisitorLineup = 140,    // the visitor's lineup with today's lines
    Orientation = 145,      // "Orientation: NE"
    HomeLineup = 150,
    Weather = 155,
    BatterPhoto = 160,
    PitcherPhoto = 165,
    Date = 170,
    PlayHeading = 175,      // " Play-By-Play"
    HomeLogo = 180,
    VisitorLogo = 185,
    HomeBackdrop = 190,     // "Home" behind the home lineup
    Start = 195,            // starts autoplay
    VisitorBackdrop = 200,  // "Visitor" behind the visitor lineup
    ParkInfoHeading = 205,  // "Park Info"
    Inning = 210,           // "TOP 1ST", "GAME OVER"
    Step = 215,             // one event on
    TodayHeading = 220,     // "Today"
    BaseState = 225,        // bases and outs
    Pause = 230,
    Batter = 235,
    Pitcher = 240,
    Speed = 245,            // the animation speed track bar (30 fastest)
    Resume = 250,
    ParkPanel = 255,        // the park's name, fences and hitting factors
    ParkLayout = 260,       // the park layout diagram
    LayoutHeading = 265,    // "Park Layout"
    Reference = 270,        // shows the park's reference photo
    FieldView = 275,        // the park picture with fielders and runners
    VisitorRecord = 280,    // box score layer
    HomeRecord = 285,
    BoxVisitorLogo = 290,
    VisitorBatting = 295,
    VisitorBattingCaption = 300,
    VisitorPitchingCaption = 305,
    VisitorPitching = 310,
    HomeBattingCaption = 315,
    HomeBatting = 320,
    BoxHomeLogo = 325,
    VisitorPanel = 330,
    HomePitchingCaption = 335,
    HomePitching = 340,
    HomePanel = 345,
    Scoreboard = 355,       // opens the scoreboard
    Exit = 360,
    Archives = 365,         // opens the replay archives window
    BoxScore = 375,         // shows the box score layer
    LineScore = 385,        // the line score strip: names, ten innings, R, H, E
    Game = 485,             // shows the game layer
};

inline constexpr kit::FormRef<ReplayViewerControl> kReplayViewer{"FORM91"};

// Name, design, events and display of FORM91.
WindowRoute replayViewerWindow();
