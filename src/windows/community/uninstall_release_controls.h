#pragma once
// The controls of the uninstall and release window FORM24, named once.
enum class Form24 : int {
    UninstallNote = 100,   // uninstall help, later the uninstall result
    Leagues = 105,         // the installed leagues
    Uninstall = 110,
    Exit = 115,
    Release = 120,         // posts 105 with 100: the release request
    ReleaseNote = 125,     // release help, or "Request Pending"
    LocalHeading = 130,
    HostedHeading = 135,
};
