#pragma once
// The hand-over from a completed join request to the league installer. The
// join completion calls leagueInstallRequested with the alias of the league
// to install; the installer, reached through the module services
// (ui/module_services.h: installerOpen, installerContinue, installerClose,
// installerNote), then reports through gRequestState (1 account validated,
// 2 installed) and gAccountLeagues (server/join.h). While the services are
// not there the request is only recorded.
#include <string>
#include <vector>

// Asks the installer to install the league; returns true when it took it.
bool leagueInstallRequested(const std::string& alias);
// Asks the installer to install the league it has validated the account for
// (the installer's own list event); true when it took it.
bool leagueInstallContinue(const std::string& alias);
// Closes the installer window when the join is done.
void leagueInstallClose();
// Tells the installer why the installation stopped (its status line).
void leagueInstallNote(const std::string& text);

// The requests made so far, in order (aliases).
const std::vector<std::string>& leagueInstallRequests();
void clearLeagueInstallRequests();
