#pragma once
// The league's sim-event calendar: one row a calendar day of the computer's
// year (row r = day r of the year), then the 31 days of the following
// January, each row "weekday^date^time^events":
//   "Wednesday^June 25, 2025^7:05 PM PST^Regular Season|7 dates on tap in this event"
//   "Thursday^January 1, 2026^^"   (a day without events)
// The rows after the following January (row 397 of a 365-day year) are empty.
//
// Events come from the league's event texts (gLeagueSetting 1..40 and
// gCalendarEvent 1..40), each "n,date,time,phase": the date in ISO form
// ("2025-06-25"), "06/25/2025" or "June 25, 2025"; the time "HH:MM" or
// "HH:MM:SS" on the 24-hour Pacific clock; the phase "dates=7",
// "draft=1.4", "transactions=3", "playoffs=2" or any other text. A text that
// does not parse so is no event. An event lands on the row of its date when
// that date is one of the calendar's days; other dates are passed over.
// Field 3 is the time of the day's first event ("7:05 PM PST"), field 4 the
// day's event phrases in time order joined by "|". The date page later
// rewrites rows in place ("PST" -> "PST|", "(" -> "|(", "||" -> "|"); the rows
// are built so that this rewrite can be repeated without changing them again.
#include <optional>
#include <string>
#include <vector>

#include "platform/checked_array.h"

constexpr int kSimCalendarRows = 397;

struct CalendarEvent {
    int year = 0;
    int month = 0;
    int day = 0;
    int minutes = 0; // minutes after midnight, Pacific time
    std::string phase;
};

// "January" ... "December"; "" outside 1..12.
std::string monthName(int month);
// "Sunday" ... "Saturday" of a Gregorian date.
std::string weekdayName(int year, int month, int day);
// True for a real Gregorian date.
bool validDate(int year, int month, int day);
// Day of the year (1..366) of a valid date, else 0.
int dayOfYear(int year, int month, int day);

// Reads one event text, or nothing when it is not "n,date,time,phase".
std::optional<CalendarEvent> parseCalendarEvent(const std::string& text);

// The drafting method of a draft type 1..8 ("4 Rounds,Seed Order"), "" else.
std::string draftTypeText(int type);

// The phrase a phase text puts into the calendar:
//   "dates=N"         -> "Regular Season|" + N + " dates on tap in this event" ("1 date")
//   "draft=i.t"       -> "Draft Iteration i of 3 (" + draftTypeText(t) + ")"
//   "transactions=k"  -> "Transactions Event k" (+ " (Signing Deadline)" for 3)
//   "playoffs=k"      -> "Playoff Round k"
//   anything else     -> the phase text itself
// A note that follows the phase value stays at the end of the phrase.
std::string calendarEventPhrase(const std::string& phase);

// "h:mm AM PST" / "h:mm PM PST" of minutes after midnight.
std::string calendarTimeText(int minutes);

// The calendar rows of a year from the event texts: index 0 is unused, rows
// 1..397 as described above.
std::vector<std::string> buildSimCalendar(int year, const std::vector<std::string>& eventTexts);

// The row of a date in the calendar of `year`: its day of the year, or
// daysInYear(year) + day for a date in January of the following year; 0 for
// any other date.
int calendarRowOf(int calendarYear, int year, int month, int day);

// The calendar of the loaded league, rows 1..397, built by makeCalendar and
// read by the dashboard's track bar and date page (GUI thread).
extern StrArray<1> gSimCalendar;

// Takes over a calendar built elsewhere (the result getter's staged one), on
// the GUI thread.
void takeSimCalendar(StrArray<1>&& built);

// makeCalendar(year, month, day, rebuild, localTime): with rebuild 1 builds
// gSimCalendar from the league's event texts (gLeagueSetting and
// gCalendarEvent); any other value only computes the row. localTime 0 keeps
// the Pacific clock (1 is reserved for local time and treated as 0). Returns
// the row of the given date; an invalid date is run-time error 5, which is
// trapped and gives 0.
int makeCalendar(int year, int month, int day, int rebuild, int localTime);

// The same over given event texts into a given table (dimensioned anew as
// rows 1..397 when rebuild is 1), for the result getter, which builds the
// calendar on its staged copy of the league rather than the shown one.
int makeCalendarOn(StrArray<1>& table, const std::vector<std::string>& eventTexts, int year, int month, int day,
                   int rebuild);

// The league's event texts: gLeagueSetting(1..40), then gCalendarEvent(1..40).
std::vector<std::string> leagueEventTexts();
