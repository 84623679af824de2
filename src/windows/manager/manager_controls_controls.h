#pragma once
// The frame controls of the manager controls FORM4 (layer 0, always shown),
// its typed reference and its descriptor. Each tab layer names its own
// controls beside its file; the frame reaches them there.
#include "kit/formref.h"

struct WindowRoute;

enum class ManagerControlsControl : int {
    Form = 0,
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

// Posted to the window itself (ManagerControlsControl::Form) when the loaded
// league has been replaced while it is open (an import): every tab shows the
// new league's day.
inline constexpr int kManagerLeagueReplaced = 2;

// The tab layers by number (the tab strip's item is the number - 1).
enum class ManagerTabLayer : int {
    Rotation = 1,
    Pitching,
    Hitting,
    Lineups,
    Reserves,
    Contracts,
    Waivers,
    Draft,
    Trades,
};

// Whether the window is open on a tab; refilling a tab as choosing it does.
bool managerTabShown(ManagerTabLayer tab);
void refillManagerTab(ManagerTabLayer tab);

// The window's row of the dispatch table.
WindowRoute managerControlsWindow();
