#pragma once
// The texts of a replay step, as pure functions of replay rows: the inning
// banner, the pitch phrases and the play text, the half-inning breaks, the
// defensive alignment, the weather and attendance, the lineup list cells and
// the decisions of a final row. The step engine (replaystep.h) puts them on
// the views; the tests read them as tables.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// "TOP " or "BOTTOM " with the inning and its ordinal suffix ("TOP 3rd",
// "BOTTOM 10th"); "" for a half that is neither "Top" nor "Bottom".
std::string inningBanner(const std::string& half, const std::string& inning);

// Pitch phrase 1 to 9 with the batter's and the pitcher's surnames
// ("The pitch from Doe ...", "Here comes the pitch ..."); "" outside 1 to 9.
std::string pitchPhrase(int number, const std::string& batterSurname, const std::string& pitcherSurname);

// Whether a row announces no pitch: it holds the lower-case word "steals"
// anywhere.
bool rowStealsWithoutPitch(const std::string& row);

// The play text of field 48: "|" made ". ", a final "." when the text does not
// end in ". ", every leading ". " removed ("|Single to left|Runner to third"
// gives "Single to left. Runner to third.").
std::string playText(const std::string& field);

// A half-inning break of an end code (field 53) after a play of the inning
// text (field 41 as stored).
struct HalfInningBreak {
    bool middle = false;        // the code holds one "M"
    bool end = false;           // the code holds one "E"
    std::string middleBanner;   // "MID 3RD"
    std::string endBanner;      // "END 7TH"
    std::vector<std::string> log; // the framed lines, the middle's first
    int logosFirst = 0;         // 0 no logo redraw; 1 the visitor's first ("M"); 2 the home team's first ("E")
};
HalfInningBreak halfInningBreak(const std::string& endCode, const std::string& inning);

// The defensive alignment of a play row (fields 44 to 46): each flag set adds
// a line break and its text ("Infield Drawn In", "Corners Drawn In",
// "Guarding Lines", "Outfield Drawn In"); "" with no flag.
std::string alignmentText(const std::string& row);

// The weather of a header row: "Wind: " direction " at " speed " m.p.h.|"
// temperature "  F", or "Wind: Calm|" temperature "  F" for a speed of 0,
// empty or not a number.
std::string weatherText(const std::string& header);

// "Attendance: " and the number in at least five digits grouped by ","
// ("Attendance: 00,950", "Attendance: 31,204").
std::string attendanceText(double attendance);

// The side letter the field view shows for a batter: "U" bats as "R"; a
// switch hitter ("B") bats "L" against "R" or "U" and "R" against "L".
std::string battingSide(const std::string& bats, const std::string& throws);

// A season average as the lineup lists show it: three decimals without the
// leading zero (.300, 1.000, .000).
std::string lineupAverage(double average);

// The eleven cells of a lineup list row: slot, position, " F. Surname",
// average, then H, Ab, Hr, Bi, R, W, K. A first fill shows the counts as
// stored, a refresh as whole numbers.
using LineupCells = std::array<std::string, 11>;
LineupCells lineupCells(int slot, const std::string& batterItems, const std::string& shortName, bool firstFill);

// The decisions of a final row: each is the last field that holds its word
// exactly once ("Winning", "Losing", "Save", "Performer"), "" when none.
struct ReplayDecisions {
    std::string winning, losing, save, performer;
};
ReplayDecisions replayDecisions(const std::string& finalRow);
// The label (before the first ":" of the first "|" item, or the whole item)
// and the text (after that ":", "" when none) of a winning or performer field,
// and its player database id (the second "|" item).
std::string decisionLabel(const std::string& field);
std::string decisionText(const std::string& field);
int32_t decisionPlayer(const std::string& field);
// The commentary of the final display: the winning field's first "|" item,
// the losing field and the save field, one a line (CR LF between).
std::string decisionsText(const ReplayDecisions& d);
