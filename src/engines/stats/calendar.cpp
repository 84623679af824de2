#include "engines/stats/calendar.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "engines/stats/statmath.h"
#include "frame/errortrap.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// All characters digits, at least one, at most maxDigits.
bool allDigits(std::string_view s, size_t maxDigits = 9)
{
    if (s.empty() || s.size() > maxDigits)
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

int toNumber(std::string_view s)
{
    int v = 0;
    for (char c : s)
        v = v * 10 + (c - '0');
    return v;
}

bool sameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int monthOfName(std::string_view name)
{
    for (int m = 1; m <= 12; ++m)
        if (sameNoCase(name, kMonths[m - 1]))
            return m;
    return 0;
}

// "2025-06-25", "06/25/2025" or "June 25, 2025".
bool parseDate(const std::string& text, int& y, int& m, int& d)
{
    std::string t = trimLine(text);
    if (t.size() == 10 && t[4] == '-' && t[7] == '-' && allDigits(std::string_view(t).substr(0, 4)) &&
        allDigits(std::string_view(t).substr(5, 2)) && allDigits(std::string_view(t).substr(8, 2))) {
        y = toNumber(t.substr(0, 4));
        m = toNumber(t.substr(5, 2));
        d = toNumber(t.substr(8, 2));
        return validDate(y, m, d);
    }
    auto slash = splitText(t, '/');
    if (slash.size() == 3 && allDigits(slash[0], 2) && allDigits(slash[1], 2) && slash[2].size() == 4 &&
        allDigits(slash[2])) {
        m = toNumber(slash[0]);
        d = toNumber(slash[1]);
        y = toNumber(slash[2]);
        return validDate(y, m, d);
    }
    // "June 25, 2025"
    size_t blank = t.find(' ');
    size_t comma = t.find(',');
    if (blank != std::string::npos && comma != std::string::npos && blank < comma) {
        int month = monthOfName(t.substr(0, blank));
        std::string dayText = trimLine(t.substr(blank + 1, comma - blank - 1));
        std::string yearText = trimLine(t.substr(comma + 1));
        if (month > 0 && allDigits(dayText, 2) && yearText.size() == 4 && allDigits(yearText)) {
            m = month;
            d = toNumber(dayText);
            y = toNumber(yearText);
            return validDate(y, m, d);
        }
    }
    return false;
}

// "HH:MM" or "HH:MM:SS", 24-hour.
bool parseTime(const std::string& text, int& minutes)
{
    auto parts = splitText(trimLine(text), ':');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (const auto& p : parts)
        if (!allDigits(p, 2))
            return false;
    int h = toNumber(parts[0]);
    int mi = toNumber(parts[1]);
    int s = parts.size() == 3 ? toNumber(parts[2]) : 0;
    if (h > 23 || mi > 59 || s > 59)
        return false;
    minutes = h * 60 + mi;
    return true;
}

// Separators of the row and of the date page's lines may not come from an
// event text: "^" would shift the row's fields, and runs of "|" would make the
// page's rewrite change the row again on every fill.
std::string cleanField4(std::string s)
{
    std::replace(s.begin(), s.end(), '^', ' ');
    std::string out;
    for (char c : s) {
        if (c == '|' && (out.empty() || out.back() == '|'))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == '|')
        out.pop_back();
    return out;
}

// The calendar day of a Gregorian date; a day past the month's end counts on
// into the next month.
std::chrono::sys_days dayOf(int y, int m, int d)
{
    using namespace std::chrono;
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / 1} + days{d - 1};
}

std::string dateText(int y, int m, int d)
{
    return monthName(m) + " " + std::to_string(d) + ", " + std::to_string(y);
}

} // namespace

std::string monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return kMonths[month - 1];
}

bool validDate(int year, int month, int day)
{
    using namespace std::chrono;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    return year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                          std::chrono::day{static_cast<unsigned>(day)}}
        .ok();
}

std::string weekdayName(int year, int month, int day)
{
    return kWeekdays[std::chrono::weekday{dayOf(year, month, day)}.c_encoding()];
}

int dayOfYear(int year, int month, int day)
{
    if (!validDate(year, month, day))
        return 0;
    return static_cast<int>((dayOf(year, month, day) - dayOf(year, 1, 1)).count()) + 1;
}

std::optional<CalendarEvent> parseCalendarEvent(const std::string& text)
{
    auto f = splitText(text, ',');
    if (f.size() < 4)
        return std::nullopt;
    CalendarEvent e;
    size_t next = 2;
    if (!parseDate(f[1], e.year, e.month, e.day)) {
        // "June 25, 2025" carries its own comma.
        if (f.size() < 5 || !parseDate(f[1] + "," + f[2], e.year, e.month, e.day))
            return std::nullopt;
        next = 3;
    }
    if (!parseTime(f[next], e.minutes))
        return std::nullopt;
    // The phase is the rest of the text (a note may carry commas of its own).
    std::string phase = f[next + 1];
    for (size_t i = next + 2; i < f.size(); ++i)
        phase += "," + f[i];
    e.phase = trimLine(phase);
    if (e.phase.empty())
        return std::nullopt;
    return e;
}

std::string draftTypeText(int type)
{
    static const char* const kTypes[] = {"4 Rounds,Seed Order with Tradeable Picks",
                                         "4 Rounds,Seed Order",
                                         "4 Rounds,Z Format",
                                         "4 Rounds,Bid with Seed Order as Tiebreaker",
                                         "8 Rounds,Bid with Seed Order as Tiebreaker",
                                         "12 Rounds,Bid with Seed Order as Tiebreaker",
                                         "8 Rounds,Straight Seed",
                                         "8 Rounds,Z Format"};
    if (type < 1 || type > 8)
        return {};
    return kTypes[type - 1];
}

std::string calendarEventPhrase(const std::string& phaseText)
{
    std::string phase = trimLine(phaseText);
    size_t eq = phase.find('=');
    if (eq == std::string::npos)
        return phase;
    std::string key = phase.substr(0, eq);
    // The value runs to the first blank or "("; what follows is a note.
    size_t end = phase.find_first_of(" (", eq + 1);
    std::string value = phase.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
    std::string note = end == std::string::npos ? std::string() : trimLine(phase.substr(end));
    std::string phrase;
    if (key == "dates" && allDigits(value)) {
        const int dates = toNumber(value);
        phrase = "Regular Season|" + std::to_string(dates) + (dates == 1 ? " date" : " dates") + " on tap in this event";
    } else if (key == "draft" && !value.empty()) {
        auto parts = splitText(value, '.');
        if (!allDigits(parts[0]) || parts.size() > 2 || (parts.size() == 2 && !allDigits(parts[1])))
            return phase;
        phrase = "Draft Iteration " + std::to_string(toNumber(parts[0])) + " of 3";
        std::string type = parts.size() == 2 ? draftTypeText(toNumber(parts[1])) : std::string();
        if (!type.empty())
            phrase += " (" + type + ")";
    } else if (key == "transactions" && allDigits(value)) {
        int k = toNumber(value);
        phrase = "Transactions Event " + std::to_string(k);
        if (k == 3)
            phrase += " (Signing Deadline)";
    } else if (key == "playoffs" && allDigits(value)) {
        phrase = "Playoff Round " + std::to_string(toNumber(value));
    } else {
        return phase;
    }
    if (!note.empty())
        phrase += " " + note;
    return phrase;
}

std::string calendarTimeText(int minutes)
{
    int h = (minutes / 60) % 24;
    int m = minutes % 60;
    const char* half = h < 12 ? "AM" : "PM";
    int h12 = h % 12 == 0 ? 12 : h % 12;
    std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
    return std::to_string(h12) + ":" + mm + " " + half + " PST";
}

int calendarRowOf(int calendarYear, int year, int month, int day)
{
    if (!validDate(year, month, day))
        return 0;
    if (year == calendarYear)
        return dayOfYear(year, month, day);
    if (year == calendarYear + 1 && month == 1)
        return daysInYear(calendarYear) + day;
    return 0;
}

std::vector<std::string> buildSimCalendar(int year, const std::vector<std::string>& eventTexts)
{
    std::vector<std::string> rows(kSimCalendarRows + 1);
    const int n = daysInYear(year);

    struct Placed {
        int minutes;
        size_t order;
        std::string phrase;
    };
    std::vector<std::vector<Placed>> byRow(kSimCalendarRows + 1);
    for (size_t i = 0; i < eventTexts.size(); ++i) {
        auto e = parseCalendarEvent(eventTexts[i]);
        if (!e)
            continue;
        int row = calendarRowOf(year, e->year, e->month, e->day);
        if (row < 1 || row > kSimCalendarRows)
            continue;
        std::string phrase = cleanField4(calendarEventPhrase(e->phase));
        if (phrase.empty())
            continue;
        auto& list = byRow[row];
        // The same event may stand in both the settings and the event list.
        bool seen = std::any_of(list.begin(), list.end(),
                                [&](const Placed& p) { return p.minutes == e->minutes && p.phrase == phrase; });
        if (!seen)
            list.push_back({e->minutes, i, phrase});
    }

    for (int r = 1; r <= n + 31 && r <= kSimCalendarRows; ++r) {
        int y = year, m = 1, d = r - n;
        if (r <= n) {
            // back from the day's number within the year to its month and day
            const std::chrono::year_month_day date{dayOf(year, 1, r)};
            m = static_cast<int>(static_cast<unsigned>(date.month()));
            d = static_cast<int>(static_cast<unsigned>(date.day()));
        } else {
            y = year + 1;
        }
        auto& list = byRow[r];
        std::stable_sort(list.begin(), list.end(), [](const Placed& a, const Placed& b) {
            return a.minutes != b.minutes ? a.minutes < b.minutes : a.order < b.order;
        });
        std::string time;
        std::string events;
        if (!list.empty()) {
            time = calendarTimeText(list.front().minutes);
            for (const auto& p : list) {
                if (!events.empty())
                    events += "|";
                events += p.phrase;
            }
        }
        rows[r] = weekdayName(y, m, d) + "^" + dateText(y, m, d) + "^" + time + "^" + cleanField4(events);
    }
    return rows;
}

int makeCalendarOn(StrArray<1>& table, const std::vector<std::string>& eventTexts, int year, int month, int day,
                   int rebuild)
{
    return trapErrors("makeCalendar", 0, [&]() -> int {
        if (!validDate(year, month, day))
            raiseError(kErrIllegalCall);
        if (rebuild == 1) {
            auto rows = buildSimCalendar(year, eventTexts);
            table.dim(std::array<ArrayBounds, 1>{ArrayBounds{1, kSimCalendarRows}});
            for (int r = 1; r <= kSimCalendarRows; ++r)
                table.set(r, rows[r]);
        }
        return dayOfYear(year, month, day);
    });
}
