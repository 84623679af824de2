// The calendar window that the dashboard's position control moves, and the
// rewrite of calendar rows by the date page.
#include <gtest/gtest.h>

#include "windows/portal/datepage.h"

TEST(CalendarWindow, FirstAndLastRowsFollowThePositionAndStopAtTheYearsEnd)
{
    struct Case {
        int today, position, yearDays, first, last;
    } cases[] = {
        {176, 0, 365, 176, 183},  {176, 40, 365, 216, 223}, {360, 25, 365, 385, 392}, {360, 30, 365, 390, 396},
        {380, 40, 365, 390, 396}, {389, 0, 365, 389, 396},  {380, 40, 366, 391, 397}, {384, 7, 366, 391, 397},
        {380, 40, 364, 420, 427},
    };
    for (const auto& c : cases) {
        const CalendarWindow w = calendarWindowFor(c.today, c.position, c.yearDays);
        EXPECT_EQ(w.first, c.first) << c.today << "+" << c.position << " in " << c.yearDays;
        EXPECT_EQ(w.last, c.last) << c.today << "+" << c.position << " in " << c.yearDays;
    }
}

TEST(DatePageRow, TimeZoneEndsALineAndANoteStartsOneOnlyOnce)
{
    const std::string row = "Wednesday^June 25, 2025^8:05 PM PST^Transactions Event 3 (Signing Deadline)";
    const std::string once = datePageRowText(row);
    EXPECT_EQ(once, "Wednesday^June 25, 2025^8:05 PM PST|^Transactions Event 3 |(Signing Deadline)");
    EXPECT_EQ(datePageRowText(once), once);
    EXPECT_EQ(datePageRowText("a||b|||c(d"), "a|b|c|(d");
    EXPECT_EQ(calendarField(once, 3), "8:05 PM PST|");
    EXPECT_EQ(calendarField(once, 5), "");
}
