#pragma once
// The league wire: the recent items of the server table `sim_daily`
// (`id`, `league`, `team` 0 for league-wide items, `stamp`, `item`) for the
// launcher's league selector and the main window's team box.
//
// "Recent" is the last 14 days, newest first: at most 12 items for a league,
// 8 for one team. Each item is shown as the bullet (byte 149 of the
// program's Windows-1252 texts, a "•" on the screen), a blank and the item's
// text, items separated by a blank line (CR LF CR LF). The league alias and
// team reach the server only as bound parameters.
#include <string>
#include <vector>

// The wire text of some items, or emptyText when there are none.
std::string wireText(const std::vector<std::string>& items, const std::string& emptyText);

// The recent items of a league (team < 0: every item of the league; else the
// items of that team) read through the connection pool. Returns false when
// the query failed (the failure is written to the diagnostics log).
bool wireItems(const std::string& league, int team, std::vector<std::string>& items);

// The text leagueWireFill writes into the launcher's league wire: "" for an
// empty (trimmed) league name, the league's wire text, or
// "No recent league activity." when there are no items or the query failed.
std::string leagueWireText(const std::string& league);

// The text teamWireFill writes into the main window's team wire: the
// owner's team's items of the loaded league (gLeagueAlias, gMyTeam), or
// "No recent team activity.".
std::string teamWireText();
std::string teamWireTextFor(const std::string& league, int team);
