#pragma once
// The hand-over of a built custom league to the league installer FORM13: the
// designer's request poll calls it when the server reports the build request
// completed. The alias goes to the installer as a completed join's does
// (gRequestLeague, then leagueInstallRequested); the installer validates the
// account and installs that league (windows/community/league_installer.h).
#include <string>

// True when the installer took the request (false while it is not there).
bool customLeagueInstall(const std::string& alias);
