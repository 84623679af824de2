#pragma once
// The individual player reports page FORM33 ("Individual Player Reports"), a
// page of the statistical reports window FORM31 in its pager
// IndividualPager: the players of the team gWorkbenchTeam in ten lists, one
// per tab, with a team selector, a search box over every player of the
// league, the team's home park and owner and a "Parks" button.
//
// Where things are:
// - player_reports_page.cpp: the page (design, events, opening with the
//   search list, the refresh request), its team selector, search box, tabs
//   and "Parks" button, and what FORM31 asks of it;
// - player_lists.cpp: the ten lists' shared machinery (fill, rows, link);
// - player_reports_batting.cpp, player_reports_pitching.cpp: the batting and
//   pitching lists (1 to 4) with their split selectors;
// - report_painters.cpp: the owner-drawn combo items and tabs.
#include <string>
#include <vector>

#include "windows/reports/player_reports_page_controls.h"

struct LeagueData;

// The player search entries of the league, built when the page opens and
// released when it closes: item k of the search box is entry k.
extern std::vector<std::string> gPlayerSearchList;

// The shown name of a search entry: the name's first word moved behind the
// rest and ", " ("Quarry, Zeb"; "van der Quill, Abe"); a one-word name gets
// ", ?" ("Ozzie, ?"). Blanks around the name are dropped.
std::string playerSearchName(const std::string& name);
// One entry: the shown name, " (T)" or " (R)" when marked, "|", the team
// ("00"), ":b:" or ":p:", the league player number ("000000").
std::string playerSearchEntry(const std::string& name, const std::string& mark, int team, bool batter, int number);
// The entries of every named slot of the league (teams 1 to gNumTeams,
// batters then pitchers), sorted by character codes. A slot named "OPEN" or
// whose name starts with a blank has none. The mark: " (T)" for a traded
// player (status [0][0] 1), " (R)" for a released one with an empty contract
// (status [2][0] 2, contract fields 0 + 1 + 2 = 0), which wins over " (T)".
// An error while building stops it; its number goes into `error` (when given)
// and the entries built before it are kept, sorted.
std::vector<std::string> playerSearchList(const LeagueData& d, int* error = nullptr);

// Adds the page into FORM31's pager, with its team selector's items chosen
// on gMyTeam.
void FORM33_Display(const std::string& parent, int pager);

// What FORM31 asks of the page: its ten lists filled (with the argument, as
// the period selector and the load do; the Impact list only by the load);
// the team selector given a team (its item chosen and the team posted); the
// tab shown (1 to 10).
void playerReportsListsFill(int argument, bool withImpact);
void playerReportsTeam(int team);
void playerReportsTab(int tab);
