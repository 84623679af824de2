#pragma once
// The controls of the uninstall and release window FORM24, named once, its
// typed reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class UninstallReleaseControl : int {
    UninstallNote = 100,   // uninstall help, later the uninstall result
    Leagues = 105,         // the installed leagues
    Uninstall = 110,
    Exit = 115,
    Release = 120,         // posts Leagues with 100: the release request
    ReleaseNote = 125,     // release help, or "Request Pending"
    LocalHeading = 130,
    HostedHeading = 135,
};

inline constexpr kit::FormRef<UninstallReleaseControl> kUninstallRelease{"FORM24"};

// The window's row of the dispatch table.
WindowRoute uninstallReleaseWindow();
