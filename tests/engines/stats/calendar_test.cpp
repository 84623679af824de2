#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/stats/calendar.h"
#include "kit/msgbox.h"

namespace {

std::vector<std::string> fields(const std::string& row)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = row.find('^', start);
        out.push_back(row.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return out;
        start = at + 1;
    }
}

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
}

// The date page's rewrite of a row before it shows it.
std::string pageRewrite(std::string row)
{
    replaceAll(row, "PST", "PST|");
    replaceAll(row, "(", "|(");
    replaceAll(row, "||", "|");
    return row;
}

} // namespace

TEST(SimCalendar, RowOfTodayIsTheDayOfTheYear)
{
    StrArray<1> table;
    EXPECT_EQ(makeCalendarOn(table, {}, 2025, 6, 25, 1), 176);
    EXPECT_EQ(table.get(176).substr(0, 24), "Wednesday^June 25, 2025^");
    EXPECT_EQ(makeCalendarOn(table, {}, 2024, 6, 25, 1), 177);
    EXPECT_EQ(table.lbound(), 1);
    EXPECT_EQ(table.ubound(), 397);
}

TEST(SimCalendar, RowsAfterTheYearAreTheFollowingJanuary)
{
    auto rows = buildSimCalendar(2025, {});
    EXPECT_EQ(rows[365], "Wednesday^December 31, 2025^^");
    EXPECT_EQ(rows[366], "Thursday^January 1, 2026^^");
    EXPECT_EQ(rows[396], "Saturday^January 31, 2026^^");
    EXPECT_EQ(rows[397], "");
    auto leap = buildSimCalendar(2024, {});
    EXPECT_EQ(leap[366], "Tuesday^December 31, 2024^^");
    EXPECT_EQ(leap[397], "Friday^January 31, 2025^^");
}

TEST(SimCalendar, EveryRowHasFourFieldsAndADayWithEventsATimeInPacific)
{
    auto rows = buildSimCalendar(2025, {"1,2025-06-25,19:05,dates=7"});
    auto f = fields(rows[176]);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0], "Wednesday");
    EXPECT_EQ(f[1], "June 25, 2025");
    EXPECT_EQ(f[2], "7:05 PM PST");
    EXPECT_EQ(f[3], "Regular Season|7 dates on tap in this event");
    for (int r = 1; r <= 396; ++r)
        EXPECT_EQ(fields(rows[r]).size(), 4u) << r;
}

TEST(SimCalendar, DatePageRewriteOfARowIsIdempotent)
{
    auto rows = buildSimCalendar(2025, {"1,2025-06-25,19:05,dates=7", "2,2025-06-25,08:00,transactions=3",
                                        "3,2025-07-01,00:30,draft=2.5 (late start)"});
    for (int r : {176, 182}) {
        std::string once = pageRewrite(rows[r]);
        EXPECT_EQ(pageRewrite(once), once) << rows[r];
    }
    EXPECT_EQ(pageRewrite(rows[176]), "Wednesday^June 25, 2025^8:00 AM PST|^Transactions Event 3 |(Signing "
                                      "Deadline)|Regular Season|7 dates on tap in this event");
}

TEST(SimCalendar, PhasesBecomeTheirPhrases)
{
    struct Case {
        const char* phase;
        const char* phrase;
    } cases[] = {
        {"dates=7", "Regular Season|7 dates on tap in this event"},
        {"dates=1", "Regular Season|1 date on tap in this event"},
        {"dates=01", "Regular Season|1 date on tap in this event"},
        {"draft=1.4", "Draft Iteration 1 of 3 (4 Rounds,Bid with Seed Order as Tiebreaker)"},
        {"draft=3", "Draft Iteration 3 of 3"},
        {"transactions=1", "Transactions Event 1"},
        {"transactions=3", "Transactions Event 3 (Signing Deadline)"},
        {"playoffs=2", "Playoff Round 2"},
        {"playoffs=2 (best of seven)", "Playoff Round 2 (best of seven)"},
        {"All-Star Break", "All-Star Break"},
        {"dates=x", "dates=x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendarEventPhrase(c.phase), c.phrase) << c.phase;
}

TEST(SimCalendar, EventTextsInEveryDateFormatLandOnTheirDay)
{
    const char* texts[] = {"4,2025-03-09,13:00,playoffs=1", "4,03/09/2025,13:00:00,playoffs=1",
                           "4,March 9, 2025,13:00,playoffs=1"};
    for (const char* t : texts) {
        auto rows = buildSimCalendar(2025, {t});
        EXPECT_EQ(rows[68], "Sunday^March 9, 2025^1:00 PM PST^Playoff Round 1") << t;
    }
}

TEST(SimCalendar, TextsThatAreNoEventsAndOtherYearsArePassedOver)
{
    auto rows = buildSimCalendar(2025, {"", "Standard", "1,2025-02-30,10:00,dates=3", "1,2025-02-03,25:00,dates=3",
                                        "1,2025-02-03,10:00,", "1,2024-02-03,10:00,dates=3",
                                        "1,2026-02-03,10:00,dates=3"});
    for (int r = 1; r <= 396; ++r)
        EXPECT_EQ(fields(rows[r])[2], "") << r;
}

TEST(SimCalendar, NextJanuaryEventsShowInTheTrailingRows)
{
    auto rows = buildSimCalendar(2025, {"9,2026-01-02,12:00,draft=1.2", "9,2025-12-31,23:59,playoffs=4"});
    EXPECT_EQ(rows[367], "Friday^January 2, 2026^12:00 PM PST^Draft Iteration 1 of 3 (4 Rounds,Seed Order)");
    EXPECT_EQ(rows[365], "Wednesday^December 31, 2025^11:59 PM PST^Playoff Round 4");
}

TEST(SimCalendar, SameEventInSettingsAndEventListShowsOnce)
{
    auto rows = buildSimCalendar(2025, {"1,2025-06-25,19:05,dates=7", "5,2025-06-25,19:05,dates=7"});
    EXPECT_EQ(fields(rows[176])[3], "Regular Season|7 dates on tap in this event");
}

TEST(SimCalendar, SeparatorsInAnEventTextCannotShiftFields)
{
    auto rows = buildSimCalendar(2025, {"1,2025-06-25,10:00,Owners^meeting||vote"});
    auto f = fields(rows[176]);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[3], "Owners meeting|vote");
}

TEST(SimCalendar, AnInvalidDateIsTrappedAndGivesRowZero)
{
    kit::test::scriptAnswer("OK");
    StrArray<1> table;
    EXPECT_EQ(makeCalendarOn(table, {}, 2025, 2, 30, 1), 0);
    auto boxes = kit::test::takeRecordedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Error Message");
    EXPECT_NE(boxes[0].text.find("in makeCalendar()"), std::string::npos);
}

TEST(SimCalendar, WithoutRebuildOnlyTheRowIsComputed)
{
    StrArray<1> table;
    EXPECT_EQ(makeCalendarOn(table, {"1,2025-06-25,19:05,dates=7"}, 2025, 1, 3, 0), 3);
    EXPECT_TRUE(table.empty());
}

// Edge dates of the Gregorian calendar: leap days, year ends, the ends of the
// range of years.
TEST(CalendarDates, EdgeDatesTable)
{
    struct Case {
        int y, m, d;
        bool valid;
        const char* weekday; // of a valid date
        int dayOfYear;
    } cases[] = {
        {2024, 2, 29, true, "Thursday", 60},  {2024, 3, 1, true, "Friday", 61},
        {2024, 12, 31, true, "Tuesday", 366}, {2025, 1, 1, true, "Wednesday", 1},
        {2000, 2, 29, true, "Tuesday", 60},   {2023, 12, 31, true, "Sunday", 365},
        {1970, 1, 1, true, "Thursday", 1},    {1969, 12, 31, true, "Wednesday", 365},
        {1, 1, 1, true, "Monday", 1},         {9999, 12, 31, true, "Friday", 365},
        {2100, 2, 28, true, "Sunday", 59},    {1900, 2, 29, false, "", 0},
        {2100, 2, 29, false, "", 0},          {2023, 2, 29, false, "", 0},
        {2025, 4, 31, false, "", 0},          {2025, 1, 32, false, "", 0},
        {2025, 1, 0, false, "", 0},           {2025, 0, 10, false, "", 0},
        {2025, 13, 1, false, "", 0},          {0, 1, 1, false, "", 0},
        {10000, 1, 1, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(validDate(c.y, c.m, c.d), c.valid);
        EXPECT_EQ(dayOfYear(c.y, c.m, c.d), c.dayOfYear);
        if (c.valid) {
            EXPECT_EQ(weekdayName(c.y, c.m, c.d), c.weekday);
        }
    }
}

// The rows around the leap day and the year's end name their own dates.
TEST(SimCalendar, RowsAroundTheLeapDayAndTheYearEnd)
{
    struct Case {
        int year, row;
        const char* text;
    } cases[] = {
        {2024, 59, "Wednesday^February 28, 2024^^"}, {2024, 60, "Thursday^February 29, 2024^^"},
        {2024, 61, "Friday^March 1, 2024^^"},        {2025, 59, "Friday^February 28, 2025^^"},
        {2025, 60, "Saturday^March 1, 2025^^"},      {2100, 60, "Monday^March 1, 2100^^"},
        {2000, 60, "Tuesday^February 29, 2000^^"},   {2000, 366, "Sunday^December 31, 2000^^"},
        {2000, 367, "Monday^January 1, 2001^^"},     {2023, 1, "Sunday^January 1, 2023^^"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildSimCalendar(c.year, {})[static_cast<size_t>(c.row)], c.text) << c.year << " row " << c.row;
}
