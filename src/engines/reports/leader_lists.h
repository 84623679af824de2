#pragma once
// The rows of the league leaders lists, as data: the five lists (offense,
// starting pitchers, relief pitchers, catchers, non-catchers), their column
// layouts and sort rules, the minimum qualifiers the owner chooses, and the
// rows of one list over a given league, period (0 previous season, 1 season,
// 2 playoffs) and team scope (1 all teams, 2 the first half of the team
// numbers, 3 the second half; any other value no team).
//
// A row's cell c is column c. Column 0 is the marker cell (empty), column 1
// the rank (written by leaderRenumber), the last two columns the hidden
// workbench key cell (left empty here: the window writes the key, which
// reads the player database) and the team number; the defence lists keep the
// hidden HSV sort value after them. Counts go through the lists' masks as
// they are ("* 0" writes 7 as "  7").
//
// Choices of this program where the league's rules leave them open:
// - a cell whose divisor is 0 shows "-" (Avg, OBA, SLA, ISOP, OPS and RC
//   without their counts, G/F without either count, ERA, SERA, RERA, WHIP,
//   IP/S, IP/GR and OAV without theirs, the fielding rates);
// - rows whose sort cells are equal keep the order of the fill (team, then
//   slot), after a fill and after a click on a column title alike.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engines/stats/defratings.h"

struct LeagueData;

enum class LeaderList : int { Offense = 0, Starters, Relievers, Catchers, Fielders };
inline constexpr int kLeaderLists = 5;

// ---- The qualifiers ----------------------------------------------------------------------------
// 0 plate appearances, 1 starter innings, 2 relief innings, 3 defensive
// innings, per team game. The owner's choice is kept as the position of the
// chosen item (from 0) under the value name.
inline constexpr int kLeaderQualifiers = 4;
struct LeaderQualifier {
    const char* valueName; // "leaders_min_pa", ...
    const char* items;     // "2.7|2.8|..."
    int defaultPosition;   // the item chosen when nothing is stored
};
const LeaderQualifier& leaderQualifier(int which);
std::vector<std::string> leaderQualifierItems(int which);
// 100 times the item at the position, rounded (310 for "3.1"); 0 for a
// position the list does not have.
int leaderQualifierHundredths(int which, long long position);

// ---- Team scope --------------------------------------------------------------------------------
struct LeaderTeams {
    int first = 1, last = 0; // none when last < first
};
LeaderTeams leaderTeamRange(int numTeams, int reportScope);

// ---- Rows --------------------------------------------------------------------------------------
struct LeaderRow {
    int team = 0;
    int slot = 0;
    int order = 0;       // the row's place in the fill, from 0 (team, then slot)
    bool owners = false; // a row of the owner's team: the check mark in column 0
    std::vector<std::string> cells;
};

// The pool of the offense list's pool filter text: "ALL" 0 (every pool),
// "C" 6, "1B" 7, "2B" 8, "3B" 9, "SS" 10, "OF" 11, "OEB" 12; any other text -1
// (no batter's pool).
int leaderPoolCode(const std::string& text);
// Batters whose plate appearances per team game reach q (single precision),
// of the pool when it is above 0.
std::vector<LeaderRow> offenseLeaderRows(const LeagueData& d, int period, int scope, double q, int pool);
// Pitchers whose innings per team game reach q (not relievers of pool 3),
// and those whose relief innings per team game reach q (not starters of pool 1).
std::vector<LeaderRow> starterLeaderRows(const LeagueData& d, int period, int scope, double q);
std::vector<LeaderRow> relieverLeaderRows(const LeagueData& d, int period, int scope, double q);
// Catchers standing in the catcher rating list (position 1), and fielders
// standing in the rating list of the position code (94 1B to 100 RF) who
// played there; any other code gives no row.
std::vector<LeaderRow> catcherLeaderRows(const LeagueData& d, int period, int scope,
                                         const DefensiveRatingLists& ratings);
std::vector<LeaderRow> fielderLeaderRows(const LeagueData& d, int period, int scope, int positionCode,
                                         const DefensiveRatingLists& ratings);
// The rating lists as the statistical reports window built them (gDefRatings).
DefensiveRatingLists defensiveRatingsBuilt();
// The texts of the non-catcher positions, "1B" to "RF" (position codes 94 to 100).
inline constexpr const char* kLeaderPositionItems = "1B|2B|3B|SS|LF|CF|RF";
inline constexpr int kFirstPositionCode = 94, kLastPositionCode = 100;

// Innings (a number of innings or an average) in the notation in which .1
// and .2 are one and two thirds, through the mask, leading "0" characters
// dropped (200 1/3 "200.1", 1/3 ".1").
std::string leaderInnings(double innings, const char* mask);

// ---- Columns and sorting -----------------------------------------------------------------------
std::string leaderListColumns(LeaderList list);
int leaderColumnCount(LeaderList list);
int leaderKeyColumn(LeaderList list);   // the hidden workbench key cell
int leaderTeamColumn(LeaderList list);  // the hidden team number cell
int leaderEmphasisedColumn(LeaderList list);
int leaderHeaderSlot(LeaderList list);  // 146 to 150

// What a click on a column title does: sorts ascending or descending by a
// column (itself, or the hidden sort column), or only renumbers.
struct LeaderSort {
    int byColumn = -1; // -1: no sort
    bool descending = false;
    bool bySurname = false; // a name column: the names ordered surname first (surnameFirst)
};
LeaderSort leaderColumnSort(LeaderList list, int column);
// The order a fill ends in (Avg highest first, ERA lowest first, DEF RANK lowest first).
LeaderSort leaderInitialSort(LeaderList list);

// Sorts by the rule: numbers (the shown text, blanks aside, read as a
// number: "+05", ".400", "0980.7") by value, other texts in the lists' text
// order (bytes, letters without case), a text against a number by the
// number's fixed-width key text; equal cells in fill order; the names of a
// name column ("Amos Nelard") by surname, then given name ("Nelard, Amos").
// No sort leaves the rows as they are. Then the ranks 1 to n go into column 1
// ("* ").
void leaderSortRows(std::vector<LeaderRow>& rows, const LeaderSort& sort);
void leaderRenumber(std::vector<LeaderRow>& rows);
