#pragma once
// The month calendar of a team's schedule: one month of the season as a wall
// calendar on a surface of 826 x 476 units (header 0 to 47, weekday band 48
// to 73, the week rows from 74 down), one cell a day with the day of the
// month, the opponent, the double-header mark, the result and the record
// after the game; home, road and free days in their colours, today framed;
// the cells after the month's last day link to the months before and after.
// With the drawing come its link tables: the box score key of every drawn
// day with a result, and for every cell whether its game's box score is in
// the archive list. The pointer and the click read those tables.
#include <array>
#include <string>
#include <vector>

#include "engines/reports/schedule.h"

// The bullet between the parts of a schedule page's caption.
inline constexpr const char* kScheduleBullet = "\x95";
#include "engines/reports/sketch.h"

inline constexpr int kCalendarWidth = 826, kCalendarHeight = 476, kCalendarGridTop = 74;
// The pointer shapes of the program over the calendar: a link, and anything else.
inline constexpr int kCursorLink = 17, kCursorPlain = 20;

struct ScheduleCalendarInput {
    const LeagueData* league = nullptr;
    const StrArray<1>* abbreviations = nullptr; // short team names by team
    int team = 0;                  // the team shown (scheduleTeam)
    int month = 0;                 // -1 and below: nothing; 0: today's month; above 6: 6
    int today = 0;                 // gTodayIndex
    std::vector<std::string> archive; // the archive list's names (entries 0 to 183 are searched)
};

struct ScheduleCalendar {
    bool drawn = false;
    int month = 0;
    int year = 0; // the season's year whose weekdays the days stand under (0: day 1 on a Monday)
    Sketch sketch;
    std::vector<std::string> boxKeys;             // by day 1 to 183: the key text of a day with a result
    std::array<std::array<int, 8>, 7> linkGrid{}; // [week row 1-6][weekday 1-7]: 1 links to an archived box score
};
ScheduleCalendar scheduleCalendarDraw(const ScheduleCalendarInput& in);

// The team's first scheduled day of April (the first of days 1 to 30 with an
// entry; 31 when none).
int scheduleFirstDay(const LeagueData& d, int team);

// A place on a canvas of w x h pixels over the month's week rows: the cell's
// week row and weekday (0 and 0 above the grid), its left and right edges.
struct CalendarCell {
    int row = 0, column = 0;
    int left = 0, right = 0;
};
CalendarCell scheduleCalendarCellAt(int month, int w, int h, int x, int y, int year = 0);

// The pointer's shape over the calendar of the month: the link shape over a
// cell whose game's box score is archived, else the plain one.
int scheduleCalendarCursor(const ScheduleCalendar& c, int month, int w, int h, int x, int y);

// The box score key a click at x, y opens ("" for none): a day of the month,
// past the leading cells, not after today, with a result; the left half of
// a double-header's cell opens game 1, the right half game 2.
std::string scheduleCalendarClickKey(const ScheduleCalendar& c, int month, int today, int w, int h, int x, int y);
