#pragma once
// The hand-over from a completed join request to the league installer. The
// join completion calls leagueInstallRequested with the alias of the league
// to install; the installer window registers its handler at start-up and then
// reports through gRequestState (1 account validated, 2 installed) and
// gAccountLeagues (server/join.h). Until a handler is registered the request
// is only recorded.
#include <functional>
#include <string>
#include <vector>

using LeagueInstallHandler = std::function<void(const std::string& alias)>;
void setLeagueInstallHandler(LeagueInstallHandler handler);

// Asks the installer to install the league; returns true when a handler took it.
bool leagueInstallRequested(const std::string& alias);
// Asks the installer to install the league it has validated the account for
// (the installer's own list event); true when a handler took it.
using LeagueInstallContinue = std::function<void(const std::string& alias)>;
void setLeagueInstallContinue(LeagueInstallContinue handler);
bool leagueInstallContinue(const std::string& alias);
// Closes the installer window when the join is done.
using LeagueInstallClose = std::function<void()>;
void setLeagueInstallClose(LeagueInstallClose handler);
void leagueInstallClose();
// Tells the installer why the installation stopped (its status line).
using LeagueInstallNote = std::function<void(const std::string& text)>;
void setLeagueInstallNote(LeagueInstallNote handler);
void leagueInstallNote(const std::string& text);

// The requests made so far, in order (aliases).
const std::vector<std::string>& leagueInstallRequests();
void clearLeagueInstallRequests();
