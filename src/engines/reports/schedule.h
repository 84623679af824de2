#pragma once
// A team's season schedule as the schedule page (calendar, facts, season
// progress) and the performance graph read it.
//
// The season: 183 schedule days in six months (April 1 to 30, May 31 to 61,
// June 62 to 91, July 92 to 122, August 123 to 153, September 154 to 183);
// the calendar lays the days under the weekdays of the season's year (a
// season that is no calendar year lays day 1 on a Monday).
//
// A schedule entry (gScheduleText(team, day)) is a text of comma fields:
// 2 visitor "@" home, 4 the box score key of each game, 5 the result letter
// of each game, 6 each game's score (this team's runs "-" the opponent's),
// 7 the team's record after each game (wins "-" losses; 0-0 not played);
// the two games of a double-header (marked "(2)" anywhere) are "|" items.
// A box score key "a.b.c" names the archived file "Box_" + a + "_" + b +
// ".CSV" and its game c - 1.
#include <array>
#include <string>
#include <vector>

#include "leaguedata/leaguearrays.h"

inline constexpr int kSeasonDays = 183;

struct ScheduleMonthRow {
    const char* name;  // "April"
    const char* label; // "APR"
    int first, last;   // schedule days
};
// Month 1 (April) to 6 (September); other values are held to 1 and 6.
const ScheduleMonthRow& scheduleMonthRow(int month);
// The month of a day: 1 to 30 April (1), ... 123 to 153 August (5), every
// other day (also 0 and below) September (6).
int scheduleMonthOf(int day);
// The season's year: the season number (gPacketId before its first ".") when
// it is a Gregorian year (1583 to 9999), else 0.
int scheduleSeasonYear(const LeagueData& d);
// The empty cells before the month's first day, Monday first: the weekday of
// the month's 1st in the year (with year 0, day 1 stands on a Monday); and
// its week rows (5, or 6 when the days and the offset need more than 35 cells).
int scheduleMonthOffset(int month, int year = 0);
int scheduleMonthWeeks(int month, int year = 0);

// The team a page shows: statsTeam, or the owner's team when it is outside 1
// to the league's teams.
int scheduleTeam(const LeagueData& d, int statsTeam);

// One day of a team's schedule as read from its entry.
struct ScheduleDay {
    int kind = -1;     // 1 home, 0 road, -1 no game
    int opponent = 0;  // 0 none
    bool doubleHeader = false;
    int games = 0;     // 2 for a double-header, else 1 (0 with no entry)
    std::array<std::string, 2> keys, scores, records;
    std::array<char, 2> results{' ', ' '}; // 'W', 'L' or another upper-cased first character
    bool played = false; // the first record's wins + losses above 0
};
ScheduleDay scheduleDayRead(const std::string& entry, int team);

// The first non-blank character of a result item, upper-cased (' ' for none).
char scheduleResultLetter(const std::string& item);
// "5-3" (blanks allowed) as two numbers; 0 and 0 for what does not read.
std::array<int, 2> scheduleNumberPair(const std::string& item);

// A box score key's file. Parts a and b name the file when both are digits
// only (a key with a letter, a blank or a path separator names none: the
// key comes from league data and becomes a file name); a part exactly three
// characters long reads as a number and, written with three digits, loses a
// leading "0" (045 gives 45; 123 and 05 stay).
struct ScheduleBoxFile {
    bool valid = false;
    std::string a, b;  // the parts as the name uses them
    std::string name;  // "Box_" + a + "_" + b + ".CSV"
    int game = -1;     // part c - 1: the game in the file, from 0
};
ScheduleBoxFile scheduleBoxFile(const std::string& key);

// The place of a name in the archive list (every entry), compared without
// regard to letter case; -1 when not there.
int scheduleArchiveIndex(const std::vector<std::string>& archive, const std::string& name);

// The "Missing Archive" box's text for a file of the league alias.
std::string scheduleMissingArchiveText(const ScheduleBoxFile& file, const std::string& alias);
