#pragma once
// The required-update window FORM17: its controls, named once, its typed
// reference and its descriptor for the window dispatch table.
#include "frame/dispatch.h"
#include "kit/formref.h"

enum class RequiredUpdateControl : int {
    Picture = 100,      // the window's picture "skn\updates.jpg"
    ModuleList = 105,   // one row per outdated module
    Progress = 110,     // download progress of the current module file
    Notice = 115,       // "A new build is required ..."
    OverallLabel = 120, // "Overall Progress"
    StepLabel = 125,    // "Current Step:"
    CurrentBuild = 130, // "Current Build: " + versionInfo
    StepDetails = 135,  // the current status message
    Install = 140,      // INSTALL UPDATES
    Warning = 145,      // please do not close this window
};

inline constexpr kit::FormRef<RequiredUpdateControl> kRequiredUpdate{"FORM17"};

// Name, design, events and display of FORM17.
WindowRoute requiredUpdateWindow();
