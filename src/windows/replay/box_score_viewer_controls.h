#pragma once
// The box score viewer FORM9: every control, named once, its typed reference
// and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class BoxScoreViewerControl : int {
    Form = 0,
    VisitorName = 100,     // the visitor's name over its banner
    HomeName = 105,        // the home club's name over its banner
    Exit = 110,            // closes the window
    Pager = 115,           // holds the line score page FORM10
    GameList = 120,        // the games of the loaded file
    Previous = 125,        // the owner's previous game
    Next = 130,            // the owner's next game
    ListGames = 135,       // lists the games
    FileChooser = 140,     // the box score files
    VisitorBattingStrip = 145,
    HomeBattingStrip = 150,
    VisitorPitchingStrip = 155,
    HomePitchingStrip = 160,
    HomePitching = 165,
    VisitorPitching = 170,
    VisitorBatting = 175,
    HomeBatting = 180,
    VisitorBanner = 185,
    HomeBanner = 190,
    ParkPicture = 195,
    Notes = 200,           // the game notes strip
    Sidebar = 205,         // the sidebar picture behind the navigation and the summary
    Summary = 210,         // the written game summary's panel, scrolled when it runs past it
};

inline constexpr kit::FormRef<BoxScoreViewerControl> kBoxScoreViewer{"FORM9"};

// Name, design, events and display of FORM9.
WindowRoute boxScoreViewerWindow();
