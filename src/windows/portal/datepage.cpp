#include "windows/portal/datepage.h"

#include <algorithm>
#include <ctime>

#include "engines/stats/calendar.h"
#include "engines/stats/statmath.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "server/postprocess.h"
#include "windows/portal/dashboard_controls.h"
#include "windows/portal/date_strip.h"
#include "platform/strings.h"

namespace datepage_cpp {
namespace {

constexpr int kPositions = 40;

int computerYear()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

} // namespace
} // namespace datepage_cpp

CalendarWindow calendarWindowFor(int todayRow, int position, int yearDays)
{
    CalendarWindow w;
    w.first = todayRow + position;
    w.last = w.first + 7;
    if (yearDays == 365) {
        w.first = std::min(w.first, 390);
        w.last = std::min(w.last, 396);
    } else if (yearDays == 366) {
        w.first = std::min(w.first, 391);
        w.last = std::min(w.last, 397);
    }
    return w;
}

std::string datePageRowText(const std::string& row)
{
    std::string s = replaceAll(row, "PST", "PST|");
    s = replaceAll(s, "(", "|(");
    // every "||" made "|" until none is left, so a second rewrite finds nothing to change
    for (size_t at = s.find("||"); at != std::string::npos; at = s.find("||"))
        s.erase(at, 1);
    return s;
}

std::string calendarField(const std::string& row, int i)
{
    return fieldOfText(row, i, '^');
}

void calendarWindowMove(int&, int& cmsg, int& cval, int&)
{
    using namespace datepage_cpp;
    if (cmsg == kit::EvChange) {
        const CalendarWindow w =
            calendarWindowFor(gCalTodayRow, std::clamp(cval, 0, kPositions), daysInYear(computerYear()));
        gCalFirstRow = w.first;
        gCalLastRow = w.last;
        postDateStripRefill();
    } else if (cmsg == kit::EvTooltip) {
        kit::setTooltipText(calendarField(gSimCalendar.value(gCalFirstRow), 2));
    }
}

void calendarBarReset()
{
    using namespace datepage_cpp;
    // the bar runs from today (0) to forty days on, a tick a day; the rows stay as they are
    const DashboardControl bar = DashboardControl::CalendarBar;
    kDashboard.call(kit::setSliderRange, bar, 0, kPositions);
    kDashboard.call(kit::setSliderTicks, bar, 1);
    kDashboard.call(kit::setSliderValue, bar, 0);
}
