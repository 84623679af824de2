#pragma once
// The standings as display rows: the whole league's standings drawn as one
// tall, vertically scrolled picture, one row per league title, group title,
// column header, team row and the legend, each with its place on the
// unscrolled picture; the lookups by team and the scroll arithmetic of the
// standings page's two canvases (standings and team profile).
//
// Order, four divisions: "AMERICAN LEAGUE"; "EAST" (group 1), "WEST" (2),
// "AMERICAN WILD CARD" (3); "NATIONAL LEAGUE"; "EAST" (4), "WEST" (5),
// "NATIONAL WILD CARD" (6); the legend. Two divisions: "AMERICAN LEAGUE";
// "STANDINGS" (1); "NATIONAL LEAGUE"; "STANDINGS" (2); the legend. A group is
// its title, its header and its team rows in order of place.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct StandingsRow {
    enum Kind { LeagueTitle = 1, GroupTitle, Header, Team, Legend };
    int kind = 0;
    int group = 0; // 1 to 6 for group titles, headers and team rows
    int team = 0;  // team rows
    std::string mark; // "x-", "b-", "z-", "w-" or ""
    std::string name;
    int w = 0, l = 0, t = 0;
    std::string pct;
    std::string gb; // without surrounding blanks ("-" for the leader)
    int homeW = 0, homeL = 0, roadW = 0, roadL = 0;
    std::string last10;
    std::string streak;
    int magic = -1; // the group's magic number on its first team row
    std::string title;
    int yTop = 0, yBottom = 0; // pixel lines on the unscrolled picture
};
using StandingsRows = std::vector<StandingsRow>;

// The height of a row of the kind (0 for any other kind).
int standingsRowHeight(int kind);
// Line step of the standings canvas's scroll bar.
inline constexpr int kStandingsLineStep = 28;

// Builds the rows for the period (0 or 1) and lays them out; false (the rows
// built so far kept) when the league has neither 2 nor 4 divisions. Raises
// the run-time error of a group that fails.
bool standingsRowsOf(const LeagueData& d, int period, StandingsRows& rows);
// Sets yTop and yBottom of every row: y starts at 10, each league title but
// the first is preceded by a gap of 22; returns the content height (the last
// row's bottom + 13).
int standingsRowsLayout(StandingsRows& rows);
// The club's row in its division group (wild-card rows are not looked at), or -1.
int standingsRowOfTeam(const StandingsRows& rows, int team);
// The club's place in its division: team rows of its group from the group's
// first row down to its own; 0 when it has none.
int standingsPlaceOfTeam(const StandingsRows& rows, int team);
// The scroll position that shows the league title above the club's first
// row: its top less 3, clamped to 0 .. max(0, content - page); 0 when none.
int standingsScrollOfTeam(const StandingsRows& rows, int team, int content, int page);
// A scroll position clamped to 0 .. max(0, content - page).
int scrollClamped(int position, int content, int page);

// ---- Over the loaded league: the page's rows, the club the profile shows ----
extern StandingsRows gStandingsRows;
extern int gStandingsHighlight;
// Empties the rows; the highlight returns to gMyTeam.
void standingsRowsClear();
// Rebuilds gStandingsRows for the window's statistics period and returns the
// number of rows, or 0 when the league has neither 2 nor 4 divisions or a
// group failed (its error shown as standingsFill shows it).
int standingsRowsBuild(int statsScope);
