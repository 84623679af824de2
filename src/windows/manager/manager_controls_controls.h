#pragma once
// The frame controls of the manager controls FORM4 (layer 0, always shown),
// the few tab controls the frame itself reaches, its typed reference and its
// descriptor. Each tab layer names its own controls beside its file.
#include "kit/formref.h"

struct WindowRoute;

enum class ManagerControlsControl : int {
    Form = 0,
    RotationMessage = 170,  // tab 1: the rotation rule's message
    LineupErase = 700,      // tab 4: takes the focus when the tab is shown
    SimGenerated = 755,     // tab 4: the "Sim-Generated" lineup plan choice
    TradeBulletin = 1755,   // tab 9: the trade office bulletin
    TradeScan = 1765,       // tab 9: the scan control
    TradeOffers = 1830,     // tab 9: the offers list
    Title = 1840,           // the current tab's title
    DropWaived = 1845,      // "Drop W,T players next sim event"
    Legend = 1850,          // legend footer
    Exit = 1855,            // "Save Changes and Exit": the exit gate
    Logo = 1860,            // team logo badge
    Banner = 1865,          // header banner
    Backdrop = 1870,        // backdrop of the tab area
    Tabs = 1875,            // the owner-drawn tab strip
};

inline constexpr kit::FormRef<ManagerControlsControl> kManagerControls{"FORM4"};

// The window's row of the dispatch table.
WindowRoute managerControlsWindow();
