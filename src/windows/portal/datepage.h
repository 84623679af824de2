#pragma once
// The calendar of sim events on the dashboard's first page: the window of
// calendar rows that the date page FORM12 shows (gCalFirstRow to
// gCalLastRow, eight rows of which the first seven are shown) and the
// calendar's position control 120, which moves the window forward from
// today's row by 0 to 40 days.
#include <string>

struct CalendarWindow {
    int first = 0;
    int last = 0;
};
// The window for today's row and a position: first = today + position, last
// = first + 7; in a 365-day year no higher than rows 390 and 396, in a
// 366-day year 391 and 397; any other year length clamps nothing.
CalendarWindow calendarWindowFor(int todayRow, int position, int yearDays);

// A calendar row as the date page rewrites it: "PST" ends a line, "("
// starts one, and no line is empty ("||" -> "|"). Rewriting a rewritten row
// changes nothing.
std::string datePageRowText(const std::string& row);

// The i-th "^"-field (1-based) of a calendar row.
std::string calendarField(const std::string& row, int i);

// calendarWindowMove: control 120 of FORM23 (change: new position in CVal;
// tooltip: the date of the first day shown).
void calendarWindowMove(int& cid, int& cmsg, int& cval, int& cancel);
// Gives the slider 120 the positions 0 to 40 and puts it back to 0 (every full refresh).
void calendarBarReset();
