#pragma once
// The league's standings, group by group: each division, and in a league of
// four divisions each conference's wild-card race. A group is ranked by
// standingsOrder (percentage, then games behind), then by its sort key
// (overall percentage, then the record against the other division of the
// conference, then the second-half record, then the team name, later names
// first), then neighbours level on percentage and games behind change places
// once, top to bottom, when the lower club won more than half of their
// meetings (this season's only: the meetings of the previous season are not
// kept). So a club of the same percentage but more games behind never
// stands above another. Games behind are measured from the first row; the
// first row of a division also carries the group's magic number, and each row
// a clinch mark.
//
// Groups (n teams, D a division):
//   1  teams 1..D          first division (or the first league of two)
//   2  teams D+1..2D       second division (or the second league)
//   3  teams 1..n/2        first conference's wild-card race
//   4  teams n/2+1..3D     third division
//   5  teams 3D+1..n       fourth division
//   6  teams n/2+1..n      second conference's wild-card race
//
// Choices: a games-behind difference below 0 is held to 0 (shown "   -"); a
// percentage whose denominator is 0 reads .000 and sorts as 0. The wild-card
// race removes the two division leaders themselves (the first row of each
// division's own group), whatever their place in the conference after its
// head-to-head pass, and takes 10 contenders.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

// Where two clubs stand against each other, as both the standings page and
// the printable standings order their rows: the higher percentage first
// (compared as shown, to the thousandth), on the same percentage the club
// fewer games behind first (the larger wins less losses). So a club listed
// below another is never ahead of it on games behind while their percentages
// are level. Negative when `a` stands above `b`, positive when below, 0 when
// level on both (the list's own tie-breaks decide).
struct StandingsPlace {
    int pctThousandths = 0; // the shown percentage times 1000 (".667" is 667)
    int winsLessLosses = 0;
};
// The place of a shown percentage text (".667", "1.000", "0.550") and a record.
StandingsPlace standingsPlaceOf(const std::string& shownPct, long long wins, long long losses);
int standingsOrder(const StandingsPlace& a, const StandingsPlace& b);

// One entry of a computed group: a team row, the removal marker (a row taken
// out of a wild-card race, which sorts below every row) or an empty entry.
struct StandingsLine {
    enum Kind { Empty, Row, Removed };
    Kind kind = Empty;
    std::string key;  // overall, opposing-division and second-half percentage, "0.000" each
    std::string name; // gTeamName
    int w = 0, l = 0, t = 0;
    std::string pct;        // overall percentage in "* .000"
    std::string gb = "*";   // games behind: "   -" when not behind, else "* .0"
    std::string streak;     // "W 3" or "L 1"
    int homeW = 0, homeL = 0, roadW = 0, roadL = 0;
    int team = 0;
    std::string last10;     // gTeamLast10 (this season's rows only)
    int division = 0;       // the club's division (1 to 4)

    // The entry as one comma-separated text (field 1 the sort key ... field
    // 14 the last ten); the removal marker is ".000" in "* .000"; an empty
    // entry "". Groups are sorted descending by this text.
    std::string text() const;
    bool hasRecord() const { return kind == Row; }
};
// Entries 1 to 16 of a group, at indexes 0 to 15.
using StandingsText = std::vector<StandingsLine>;

// The league's divisions and clubs per division as the standings read them:
// (7, 0) and (7, 1) of gLeagueStructure, or when (7, 0) is 0 the defaults 2
// and 8 for 16 teams, 4 and 6 for 24 (any other size keeps 0).
struct StandingsShape {
    int divisions = 0, perDivision = 0, teams = 0;
};
StandingsShape standingsShapeOf(const LeagueData& d);
// The shape's defaults stored in gLeagueStructure (7, 0) and (7, 1) when (7, 0) is 0.
void standingsStoreDefaults(LeagueData& d);

// The first and last team of a group; false for a group outside 1 to 6.
bool standingsGroupTeams(const StandingsShape& s, int group, int& first, int& last);
// The division of a team: 1..D is 1, D+1..2D 2, n/2+1..3D 3, 3D+1..n 4; 0 for none.
int standingsDivisionOf(const StandingsShape& s, int team);
// The period the standings show: the playoffs (2) show the season (1).
inline int standingsPeriod(int statsScope) { return statsScope == 2 ? 1 : statsScope; }

// The ranked entries of a group for the period (0 or 1), 16 entries. Raises
// the run-time error of a bad index (error 9) as the arrays do.
StandingsText standingsGroupOf(const LeagueData& d, int period, int group);
// Clubs in the order their group ranks them for the period (0 or 1), by the
// rule above (standingsOrder, the sort key and the name, then the head-to-head
// pass): the one order of every list of the standings, on the screen and in
// print. Raises error 9 as standingsGroupOf does.
std::vector<int> standingsRankOf(const LeagueData& d, int period, const std::vector<int>& teams);
// The number of team rows of a computed group: D for a division, for a
// wild-card race the leading entries that have a record (at most n/2).
int standingsGroupRowCount(const StandingsShape& s, int group, const StandingsText& rows);
// 1 + season games - W(1) - T(1) - L(2) - T(2), 0 when negative, for a group of
// at least two rows; -1 (no magic number) for fewer.
int standingsMagicNumber(const LeagueData& d, const StandingsText& rows, int rowCount);
// The two-character mark of the row at the place (1 = first): "x-" at place
// 1 with a magic number below 1; once the season is over (team 1's games of
// the season reach gSeasonGames) and with more than 2 divisions, the row's
// club among the seeds of gLeagueInfo (1) gives "b-", "z-" or "w-" (each
// match replacing the mark found so far); else "". The seeds are the current
// season's: rows of the previous season (period 0) get "x-" at most.
std::string standingsClinchMarkOf(const LeagueData& d, int group, const StandingsText& rows, int place, int magic,
                                  int period = 1);

// The six playoff seeds of gLeagueInfo (1): its second ":"-field split at "|"
// (missing ones empty).
std::vector<std::string> playoffSeedsOf(const LeagueData& d);

// ---- Over the loaded league ----
// The group last computed by standingsFill.
extern StandingsText gStandingsText;
// Computes the group for the window's statistics period into gStandingsText
// (the defaults stored first); 1 on success. A run-time error shows the box
// "ERR=", "DIV=", "X=", "Y=" and "Error n in standingsFill()." and gives 0.
int standingsFill(int group, int statsScope);
// standingsClinchMarkOf for the row of gStandingsText.
std::string standingsClinchMark(int group, int place, int magic);
