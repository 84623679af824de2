#pragma once
// One game of the box score list as the box score viewer shows it: its lines
// divided between the line score, the four batting and pitching lists, the
// notes strip, the park picture and the information line, and the texts built
// from them. Pure text work over a BoxScoreList; the viewer draws the results.
//
// A game's lines (n from 1) and its section starts Sk (the line after the k-th
// ",,,,,,,," marker):
//   1             the header line: "date-matchup", visitor, home, -, park
//                 caption ":" season "-" league "-" city, visitor ":" home team
//                 numbers, -, -, wind|speed|temperature|x-attendance
//   2             the visitor's batting heading (field 1 the club's name)
//   3 .. S1-2     the visitor's batting lines
//   S1            the home club's batting heading
//   S1+1 .. S2-2  the home club's batting lines
//   S2, S2+1      the visitor's and the home club's line score rows
//   S3, S4        the pitching headings; S3+1 .. S4-2 and S4+1 .. S5-2 the
//                 visitor's and the home club's pitching lines
//   S5 .. S5+11   the notes lines
#include <string>
#include <vector>

#include "leaguedata/boxscorelist.h"

// The bullet that separates the items of the notes and the information line
// (the program's single-byte code 149).
inline constexpr char kBoxBullet = static_cast<char>(149);

// Number texts without a leading zero: decimals places after the point
// (0.333 -> ".333", 1 -> "1.000", 0 -> ".000", 6.1 -> "6.1", 0.2 -> ".2").
std::string decimalNoLeadingZero(double value, int decimals);
// A whole number with thousands separators ("41,200", "500").
std::string groupedNumber(long long value);
// The notes' attendance mask: five digits at least, grouped ("05,123", "00,000").
std::string paddedAttendance(long long value);

// The nine cells of a batting line (isLast: the club's last line, the totals)
// and the line's home runs (its third "|"-separated item).
struct BattingCells {
    std::vector<std::string> cells;
    int homeRuns = 0;
};
BattingCells battingCells(const std::string& line, bool isLast, bool blankTotalsAverage);
// The nine cells of a pitching line.
std::vector<std::string> pitchingCells(const std::string& line);

// One club's rows of a list, the empty lines skipped (and, for batting, the
// home runs of each row).
struct BoxRows {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> homeRuns;
};
enum class BoxSide { Visitor, Home };
BoxRows boxBattingRows(const BoxScoreList& list, int game, BoxSide side);
BoxRows boxPitchingRows(const BoxScoreList& list, int game, BoxSide side);

// A line score row's field 2 split at its first "|" with every blank removed.
struct BoxLineScore {
    std::string innings, totals;
};
BoxLineScore boxLineScore(const BoxScoreList& list, int game, BoxSide side);
// "innings|totals", the line text the line score grid takes.
std::string boxLineText(const BoxLineScore& line);
// The innings part without trailing "-".
std::string boxInningsForSummary(const BoxLineScore& line);

// The clubs' names from their batting headings.
std::string boxClubName(const BoxScoreList& list, int game, BoxSide side);

// The notes text as the notes strip shows it (bullets before the labels,
// "Attendance: " with the padded number and the rain or darkness note).
std::string boxNotesText(const BoxScoreList& list, int game);
// The same from the notes lines themselves.
std::string composeBoxNotes(const std::vector<std::string>& noteLines);

// The park of the header line.
struct BoxPark {
    std::string caption;
    int season = 0, leagueIndex = 0, cityIndex = 0;
    int visitorTeam = 0, homeTeam = 0;
};
BoxPark boxPark(const std::string& headerLine);

// The information line over the line score: league, date, weather, park
// caption and attendance, joined by bullets.
std::string boxInfoLine(const std::string& headerLine, const std::string& leagueAlias);

// The game list: the item of a game key (" date, matchup") and how a row
// shows it (the date, and the matchup with shortened names and an innings
// suffix past nine).
std::string boxGameListItem(const std::string& gameKey);
// The items of the game list for the game keys in file order: each game's
// item, the two games of a double-header (one date, the same clubs, their
// innings apart) told apart by " (1)" and " (2)" after the date, as the
// schedule writes them (" Jun 3 (2), Gothams @ Nice Guys").
std::vector<std::string> boxGameListItems(const std::vector<std::string>& gameKeys);
struct BoxGameRow {
    std::string date, matchup;
};
BoxGameRow boxGameRow(const std::string& item, int nameLength = 17);

// Moving over the owner's games: the nearest game before (step -1) or after
// (step +1) `from` whose header line holds `teamName`, or `from` when none.
int boxOwnerGame(const BoxScoreList& list, int from, int step, const std::string& teamName);

// The game index to show: within 0 .. count - 1 (0 for an empty list).
int clampBoxGame(int game, int count);

// Takes the next line of at most `width` characters off the front of `text`
// (breaking at a blank at or after position 12, else hard at the width).
std::string nextWrappedLine(std::string& text, int width);
