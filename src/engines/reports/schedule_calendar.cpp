// The month calendar of a team's schedule and its links.
#include "engines/reports/schedule_calendar.h"

#include <algorithm>

#include "platform/strings.h"

namespace {

constexpr int kColumn = 118;
constexpr const char* kWeekdays[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

// What one day's cell shows.
struct DayCell {
    int kind = -1; // 1 home, 0 road, -1 no game
    std::string opponent, mark, result, record;
    char letter = ' ';
};

std::string abbreviation(const ScheduleCalendarInput& in, int team)
{
    return in.abbreviations && in.abbreviations->inBounds(team) ? in.abbreviations->value(team) : std::string();
}

std::string scoreText(const std::string& score)
{
    const std::array<int, 2> runs = scheduleNumberPair(score);
    return std::to_string(runs[0]) + " - " + std::to_string(runs[1]);
}

// The day's cell, and for a played game with a date its key text and
// whether the first game's box score is in the archive list.
DayCell parseDay(const ScheduleCalendarInput& in, int day, std::string& keyText, bool& linked)
{
    const LeagueData& d = *in.league;
    DayCell cell;
    const ScheduleDay s = scheduleDayRead(d.gScheduleText.value(in.team, day), in.team);
    if (s.opponent <= 0) {
        cell.opponent = "OFF DAY";
        return cell;
    }
    cell.kind = s.kind;
    cell.opponent = (s.kind == 1 ? "vs " : "@ ") + abbreviation(in, s.opponent);
    const ScheduleBoxFile file = scheduleBoxFile(s.keys[0]);
    const std::string date = d.gDayDate.value(day);
    if (date.empty() || date.substr(0, 3) == "Oct")
        return cell;
    if (s.doubleHeader)
        cell.mark = "DH";
    if (!s.played)
        return cell;
    const std::string results = numberedField(d.gScheduleText.value(in.team, day), 5, ',');
    if (!s.doubleHeader) {
        const std::array<int, 2> record = scheduleNumberPair(s.records[0]);
        cell.record = std::to_string(record[0]) + " - " + std::to_string(record[1]);
        cell.result = numberedField(results, 1, '|') + " " + scoreText(s.scores[0]);
        keyText = s.keys[0];
    } else {
        const std::array<int, 2> record = scheduleNumberPair(s.records[1]);
        cell.record = std::to_string(record[0]) + " - " + std::to_string(record[1]);
        cell.result = std::string(1, s.results[0]) + " " + scoreText(s.scores[0]) + ", " +
                      std::string(1, s.results[1]) + " " + scoreText(s.scores[1]);
        keyText = s.keys[0] + "," + s.keys[1];
    }
    cell.letter = scheduleResultLetter(cell.result);
    linked = file.valid && scheduleArchiveIndex(in.archive, file.name) >= 0;
    return cell;
}

void linkCell(Sketch& s, int x0, int y0, int x1, int y1, bool previous, int month)
{
    s.fill(x0, y0, x1, y1, 522);
    s.outline(x0, y0, x1, y1, 523);
    s.text(x0 + 5, y0 + 21, x1 - 5, y0 + 40, previous ? "<-- Previous Month" : "Next Month -->", 520, 107,
           SketchAlign::Centre);
    s.text(x0 + 5, y0 + 43, x1 - 5, y1 - 7, upperAscii(scheduleMonthRow(month).name), 524, 105, SketchAlign::Centre);
}

} // namespace

int scheduleFirstDay(const LeagueData& d, int team)
{
    for (int day = 1; day <= 30; ++day)
        if (!d.gScheduleText.value(team, day).empty())
            return day;
    return 31;
}

ScheduleCalendar scheduleCalendarDraw(const ScheduleCalendarInput& in)
{
    ScheduleCalendar c;
    c.boxKeys.assign(kSeasonDays + 1, std::string());
    if (in.month < 0 || !in.league)
        return c;
    const LeagueData& d = *in.league;
    c.drawn = true;
    c.month = in.month == 0 ? scheduleMonthOf(in.today) : std::min(in.month, 6);
    const ScheduleMonthRow& m = scheduleMonthRow(c.month);
    const int firstScheduled = scheduleFirstDay(d, in.team);
    c.year = scheduleSeasonYear(d);
    const int offset = scheduleMonthOffset(c.month, c.year), weeks = scheduleMonthWeeks(c.month, c.year);
    const int trailing = 7 * weeks + m.first - offset - m.last - 1;
    const bool hasPrevious = c.month > 1, hasNext = c.month < 6;
    const bool previousLink = hasPrevious && trailing >= 1 && !(trailing == 1 && hasNext);

    Sketch& s = c.sketch;
    s.width = kCalendarWidth;
    s.height = kCalendarHeight;
    s.box(0, 0, 825, 475, 521, 526);
    s.box(0, 0, 825, 47, 521, 522);
    s.text(0, 1, 825, 29, upperAscii(m.name), 521, 101, SketchAlign::Centre);
    const std::string season = numberedField(d.gPacketId, 1, '.');
    s.text(0, 28, 825, 46, d.gTeamName.value(in.team) + " " + kScheduleBullet + " Season " + season, 520, 102,
           SketchAlign::Centre);
    s.line(0, 47, 825, 47, 524);
    s.box(0, 48, 825, 73, 520, 526);
    for (int col = 1; col <= 7; ++col)
        s.text(kColumn * (col - 1), 53, col == 7 ? 825 : kColumn * col - 1, 72, kWeekdays[col - 1], 525, 103,
               SketchAlign::Centre);
    s.line(0, 73, 825, 73, 523);

    const int height = (kCalendarHeight - kCalendarGridTop) / weeks;
    int cell = 0;
    for (int row = 1; row <= weeks; ++row)
        for (int col = 1; col <= 7; ++col) {
            ++cell;
            const int x0 = kColumn * (col - 1), x1 = col == 7 ? 825 : kColumn * col - 1;
            const int y0 = kCalendarGridTop + height * (row - 1), y1 = row == weeks ? 475 : y0 + height - 1;
            const int day = cell - 1 + m.first - offset;
            if (cell <= offset) {
                s.fill(x0, y0, x1, y1, 526);
                s.outline(x0, y0, x1, y1, 523);
                continue;
            }
            if (day > m.last) {
                const int t = day - m.last;
                if (t == 1 && previousLink)
                    linkCell(s, x0, y0, x1, y1, true, c.month - 1);
                else if (t == trailing && hasNext)
                    linkCell(s, x0, y0, x1, y1, false, c.month + 1);
                else {
                    s.fill(x0, y0, x1, y1, 526);
                    s.outline(x0, y0, x1, y1, 523);
                }
                continue;
            }
            DayCell dc;
            std::string keyText;
            bool linked = false;
            if (c.month == 1 && day < firstScheduled)
                dc.opponent = "OFF DAY";
            else
                dc = parseDay(in, day, keyText, linked);
            if (!keyText.empty()) {
                c.boxKeys[static_cast<size_t>(day)] = keyText;
                c.linkGrid[static_cast<size_t>(row)][static_cast<size_t>(col)] = linked ? 1 : 0;
            }
            s.fill(x0, y0, x1, y1, dc.kind == 1 ? 522 : dc.kind == 0 ? 526 : 40);
            s.outline(x0, y0, x1, y1, 523);
            if (day == in.today)
                s.outline(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 524, 2);
            s.text(x0 + 7, y0 + 4, x0 + 25, y0 + 19, std::to_string(day - m.first + 1), 524, 112, SketchAlign::Left);
            if (dc.kind < 0) {
                // light grey on the off day's dark cell (the kit's dark grey does not read there)
                s.text(x0 + 5, y0 + 29, x1 - 5, y0 + 48, "OFF DAY", 29, 105, SketchAlign::Centre);
                continue;
            }
            if (!dc.mark.empty())
                s.text(x0 + 32, y0 + 4, x1 - 6, y0 + 18, dc.mark, 524, 107, SketchAlign::Right);
            s.text(x0 + 5, y0 + 23, x1 - 5, y0 + 42, dc.opponent, 521, 105, SketchAlign::Centre);
            if (!dc.result.empty())
                s.text(x0 + 5, y0 + 43, x1 - 5, y0 + 61, dc.result,
                       dc.letter == 'W' ? 524 : dc.letter == 'L' ? 520 : 521, 106, SketchAlign::Centre);
            if (!dc.record.empty())
                s.text(x0 + 5, y0 + 62, x1 - 5, y1 - 3, dc.record, 520, 107, SketchAlign::Centre);
        }
    return c;
}

CalendarCell scheduleCalendarCellAt(int month, int w, int h, int x, int y, int year)
{
    CalendarCell cell;
    const int top = h * kCalendarGridTop / kCalendarHeight;
    if (w < 7 || y < top || x < 0 || x > w || y > h)
        return cell;
    const int weeks = scheduleMonthWeeks(month, year);
    const int cw = w / 7, rh = std::max(1, (h - top) / weeks);
    cell.column = std::min(7, x / cw + 1);
    cell.row = std::min(weeks, (y - top) / rh + 1);
    cell.left = cw * (cell.column - 1);
    cell.right = cell.column == 7 ? w : cw * cell.column;
    return cell;
}

int scheduleCalendarCursor(const ScheduleCalendar& c, int month, int w, int h, int x, int y)
{
    const CalendarCell cell = scheduleCalendarCellAt(month, w, h, x, y, c.year);
    if (cell.row == 0)
        return kCursorPlain;
    return c.linkGrid[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)] == 1 ? kCursorLink
                                                                                            : kCursorPlain;
}

std::string scheduleCalendarClickKey(const ScheduleCalendar& c, int month, int today, int w, int h, int x, int y)
{
    const CalendarCell cell = scheduleCalendarCellAt(month, w, h, x, y, c.year);
    if (cell.row == 0)
        return std::string();
    const ScheduleMonthRow& m = scheduleMonthRow(month);
    const int number = (cell.row - 1) * 7 + cell.column;
    const int offset = scheduleMonthOffset(month, c.year);
    const int day = number - 1 + m.first - offset;
    if (number <= offset || day < m.first || day > m.last || day > today ||
        day >= static_cast<int>(c.boxKeys.size()))
        return std::string();
    const std::string& keys = c.boxKeys[static_cast<size_t>(day)];
    if (keys.empty())
        return std::string();
    const size_t comma = keys.find(',');
    if (comma == std::string::npos)
        return keys;
    return x < (cell.left + cell.right) / 2 ? keys.substr(0, comma) : keys.substr(comma + 1);
}
