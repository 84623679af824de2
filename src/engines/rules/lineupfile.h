#pragma once
// Saved daily lineups: the text of a lineup file for a daily plan row, the
// proposed file name, and the reading of such a file back into a row.
//
// A file holds one entry per batting-order position 1 to n (9 with the
// designated hitter, else 8), two lines an entry: the batter's league player
// number (-1 for an "OPEN" slot, 0 for an entry without a batter) and the
// position number (0 to 9, 10 with the designated hitter). Each number is
// written as its digits with one blank before (the minus sign takes its
// place) and one after; lines end in CR LF.
#include <string>

#include "leaguedata/leaguearrays.h"

inline constexpr const char* kLineupSaveTitle = "Save Daily Plan";
inline constexpr const char* kLineupOpenTitle = "Open Daily Plan";
inline constexpr const char* kLineupBadSlot = "The lineup contains an invalid player slot.";
inline constexpr const char* kLineupBadPosition = "The lineup contains an invalid position for this league.";
inline constexpr const char* kLineupIncompleteFile =
    "The saved lineup is incomplete: a player ID has no accompanying position.";
inline constexpr const char* kLineupFileBadPosition =
    "The saved lineup contains a position that is invalid for this league.";
inline constexpr const char* kLineupExtraData = "The saved lineup contains unexpected additional data.";
inline constexpr const char* kLineupNotComplete = "The file does not contain a complete eight- or nine-player lineup.";
inline constexpr const char* kLineupEightInDh =
    "This is an eight-player lineup. This DH league requires a nine-player lineup.";
inline constexpr const char* kLineupNineWithoutDh =
    "This is a nine-player lineup. This non-DH league requires an eight-player lineup.";
inline constexpr const char* kLineupUnchanged = "Your current lineup was not changed.";
inline constexpr const char* kLineupPlayersMissing =
    "Some saved players are no longer on your roster. Their lineup slots were cleared.";

// The lineup length of the league: 9 with the designated hitter, else 8.
int lineupLength(const LeagueData& d);

struct LineupFileText {
    std::string refusal; // the box text when the row cannot be saved, else ""
    std::string text;    // the file's bytes
};
// The file for daily row `row` of the own team.
LineupFileText lineupFileTextOf(const LeagueData& d, int row);

// The proposed file name: the own team's name, "_season", the result-set id
// up to its first ".", "_", the date text and ".txt", blanks made "_". Any
// character a file name may not hold becomes "_" as well, so the name stays
// one file inside the lineup folder; "lineup.txt" when nothing usable is left.
std::string lineupFileProposedName(const LeagueData& d, const std::string& dateText);

struct LineupFileRead {
    std::string message; // the refusal, "" when the file is usable
    int slot[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // entries 1..9
    int pos[10] = {};
    int count = 0;        // entries read
    bool missing = false; // a saved player is no longer on the roster
};
// A file's content read against the own roster.
LineupFileRead readLineupFileText(const LeagueData& d, const std::string& text);

// Entries 1 to n of daily row `row` take the read entries.
void applyLineupFile(LeagueData& d, int row, const LineupFileRead& read);
