// A team's season schedule: the month table, the entry of one day, the box
// score file a key names.
#include "engines/reports/schedule.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

constexpr ScheduleMonthRow kMonthRows[6] = {
    {"April", "APR", 1, 30},   {"May", "MAY", 31, 61},     {"June", "JUN", 62, 91},
    {"July", "JUL", 92, 122},  {"August", "AUG", 123, 153}, {"September", "SEP", 154, 183},
};

// The k-th "|" item of a field (k from 0).
std::string item(const std::string& field, int k) { return numberedField(field, k + 1, '|'); }

bool digitsOnly(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A key part as the file name uses it: three characters read as a number,
// written with three digits, and a leading "0" dropped.
std::string keyPart(const std::string& part)
{
    if (part.size() != 3)
        return part;
    std::string three = zeroPadded(textToInt(part), 3);
    return three[0] == '0' ? three.substr(three.size() - 2) : three;
}

} // namespace

const ScheduleMonthRow& scheduleMonthRow(int month) { return kMonthRows[std::clamp(month, 1, 6) - 1]; }

int scheduleMonthOf(int day)
{
    for (int m = 1; m <= 5; ++m)
        if (day >= kMonthRows[m - 1].first && day <= kMonthRows[m - 1].last)
            return m;
    return 6;
}

int scheduleSeasonYear(const LeagueData& d)
{
    const std::string season = numberedField(d.gPacketId, 1, '.');
    if (!digitsOnly(season) || season.size() != 4)
        return 0;
    const int year = textToInt(season);
    return year >= 1583 && year <= 9999 ? year : 0;
}

int scheduleMonthOffset(int month, int year)
{
    if (year < 1583 || year > 9999)
        return (scheduleMonthRow(month).first - 1) % 7;
    // April is month 1 of the season
    const std::chrono::year_month_day first{std::chrono::year{year},
                                            std::chrono::month{static_cast<unsigned>(std::clamp(month, 1, 6) + 3)},
                                            std::chrono::day{1}};
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{first}}.iso_encoding()) - 1;
}

int scheduleMonthWeeks(int month, int year)
{
    const ScheduleMonthRow& m = scheduleMonthRow(month);
    return m.last + scheduleMonthOffset(month, year) - m.first + 1 > 35 ? 6 : 5;
}

int scheduleTeam(const LeagueData& d, int statsTeam)
{
    return statsTeam >= 1 && statsTeam <= d.gNumTeams ? statsTeam : d.gMyTeam;
}

char scheduleResultLetter(const std::string& text)
{
    for (const char c : text)
        if (c != ' ')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ' ';
}

std::array<int, 2> scheduleNumberPair(const std::string& text)
{
    const size_t dash = text.find('-');
    if (dash == std::string::npos)
        return {textToInt(text), 0};
    return {textToInt(text.substr(0, dash)), textToInt(text.substr(dash + 1))};
}

ScheduleDay scheduleDayRead(const std::string& entry, int team)
{
    ScheduleDay day;
    if (entry.empty())
        return day;
    const std::string pairing = numberedField(entry, 2, ',');
    const size_t at = pairing.find('@');
    const int visitor = textToInt(pairing.substr(0, at));
    const int home = at == std::string::npos ? 0 : textToInt(pairing.substr(at + 1));
    if (home == team) {
        day.kind = 1;
        day.opponent = visitor;
    } else if (visitor == team) {
        day.kind = 0;
        day.opponent = home;
    }
    if (day.opponent <= 0) {
        day.kind = -1;
        day.opponent = 0;
        return day;
    }
    day.doubleHeader = entry.find("(2)") != std::string::npos;
    day.games = day.doubleHeader ? 2 : 1;
    for (int k = 0; k < 2; ++k) {
        day.keys[k] = item(numberedField(entry, 4, ','), k);
        day.results[k] = scheduleResultLetter(item(numberedField(entry, 5, ','), k));
        day.scores[k] = item(numberedField(entry, 6, ','), k);
        day.records[k] = item(numberedField(entry, 7, ','), k);
    }
    const std::array<int, 2> first = scheduleNumberPair(day.records[0]);
    day.played = first[0] + first[1] > 0;
    return day;
}

ScheduleBoxFile scheduleBoxFile(const std::string& key)
{
    ScheduleBoxFile f;
    const std::vector<std::string> parts = splitText(key, '.');
    if (parts.size() < 3 || !digitsOnly(parts[0]) || !digitsOnly(parts[1]) || !digitsOnly(parts[2]))
        return f;
    f.a = keyPart(parts[0]);
    f.b = keyPart(parts[1]);
    f.name = "Box_" + f.a + "_" + f.b + ".CSV";
    f.game = textToInt(parts[2]) - 1;
    f.valid = isSafeFileComponent(f.name);
    return f;
}

int scheduleArchiveIndex(const std::vector<std::string>& archive, const std::string& name)
{
    const std::string wanted = lowerAscii(name);
    const int last = static_cast<int>(archive.size()) - 1;
    for (int i = 0; i <= last; ++i)
        if (!archive[static_cast<size_t>(i)].empty() && lowerAscii(archive[static_cast<size_t>(i)]) == wanted)
            return i;
    return -1;
}

std::string scheduleMissingArchiveText(const ScheduleBoxFile& file, const std::string& alias)
{
    return "{i}The archive containing this game (" + file.name + ") was not found. If you missed downloading " +
           alias + " packet " + file.a + "." + file.b +
           " which contains this archive, you may still be able to get it from our server using the 'ARCH' button "
           "on the main screen. After getting the packet, you must again get the latest packet before you can make "
           "changes to your team!";
}
