#pragma once
// The lineup diagnostic: whether the owner's split plans and daily plans can
// be played, and the upcoming games' plan and status rows of the lineup
// planner's list.
//
// The plan mode gLineupPlanMode is 0 Home-Away (split plans 1 "Home" and 2
// "Away" of gLineupSlot / gLineupPos), 1 Left-Right (3 "Versus LHP" and 4
// "Versus RHP"), anything else Sim-Generated (no split plan is tested). A
// daily plan is row r of gLineupPlanSlot / gLineupPlanPos for upcoming-game
// row r; it is set when any entry has a slot above 0 or a position above 1.
//
// Choices of ours where the rules leave gaps: the designated hitter
// (position 10) needs no defensive permission; a game row without a daily
// plan in Sim-Generated mode shows the plan "Sim"; each plan's issue lines
// come entry by entry (in the order of the checks), then its coverage lines;
// every line ends in CR LF. A daily plan is tested on the rows up to the day
// count that hold a game; a row without one (host -1) is listed "----" and
// its daily plan, which the sim never plays, is not tested.
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

struct LineupListRow {
    std::string date;
    std::string plan;   // "Daily", "Split H/A", "Split L/R", "Sim" or "----"
    std::string status; // "Passed", "Failed" or "----"
};

struct LineupDiagnosticResult {
    std::string header;
    std::string issues;             // the issue lines, each ending in CR LF
    std::vector<LineupListRow> rows; // one per game row 0..days
    std::vector<int> failedDailyRows; // the set daily rows of game days whose plan fails, in row order
    bool splitFailed = false;         // the split pair in force fails (never in Sim-Generated mode)
    std::string box;                 // the error box's text, empty without an error
    // header + "|PASS" without issues, else header + issues + "|FAIL"
    std::string text() const;
    // What the lineup planner's panel shows: the header and the issues, or,
    // without issues, the header ending in "No problems found." instead of
    // the sentence that would introduce them.
    std::string panelText() const;
};

// The upcoming-game rows the diagnostic looks at: the rows of the
// upcoming-games list (the date is the first comma field) and the host of
// each (-1 without a game).
struct GameRows {
    std::vector<std::string> rows;
    std::vector<int> hosts;
};

// The rows of gGameCheckList / gGameCheckHost up to the first empty row.
GameRows loadedGameRows();

// The diagnostic of league d over the game rows. Days 0 means
// diagGamesToCheckOf(d, 2); the count is held to 0..14, to the last daily row
// and to the last game row. Issues found before a run-time error stay in
// `out`; the error propagates.
void lineupDiagnosticInto(const LeagueData& d, const GameRows& games, int days, LineupDiagnosticResult& out);

// lineupDiagnostic(withRows, days) over the loaded league and the rows of
// gGameCheckList / gGameCheckHost. The list rows are kept only withRows (for
// a window that lists them). A run-time error gives the header, the issues
// so far and "Diagnostic could not complete.|FAIL", and the box
// "Error " + number + " in lineupDiagnostic()." (also in `box`).
LineupDiagnosticResult lineupDiagnostic(bool withRows, int days);
