#pragma once
// The controls of the required-update window FORM17, named once.
enum class Form17 : int {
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
