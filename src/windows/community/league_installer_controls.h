#pragma once
// The controls of the league installer FORM13, named once, its typed
// reference and its descriptor.
#include "kit/formref.h"

struct WindowRoute;

enum class LeagueInstallerControl : int {
    IdleTimer = 3,       // lets pending events run every two seconds
    Exit = 100,
    Instructions = 105,  // what the window does; during Restore All its progress note
    Status = 110,        // validation, download, import and install results (posted: copies gStatusLog)
    HiddenCaption = 115, // never visible
    RestoreAll = 120,
    ListCaption = 125,
    Leagues = 130,       // the account's league aliases
    Install = 135,       // installs the chosen league (shown once validated); posted with the list index to install
    Validate = 140,      // below the visible rows: posted to validate the account
    TitleBand = 145,
};

inline constexpr kit::FormRef<LeagueInstallerControl> kLeagueInstaller{"FORM13"};

// The window's row of the dispatch table.
WindowRoute leagueInstallerWindow();
