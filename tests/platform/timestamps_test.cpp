// The local date and time texts of status notes, chat messages and records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/timestamps.h"

namespace {

std::tm at(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

TEST(TimeStamps, TextsHoldTwoDigitFieldsAndTheWholeYear)
{
    const struct {
        std::tm t;
        const char* time;
        const char* date;
        const char* stamp;
    } cases[] = {
        {at(2026, 1, 2, 3, 4, 5), "03:04:05", "01-02-2026", "01-02-2026 03:04:05"},
        {at(1999, 12, 31, 23, 59, 59), "23:59:59", "12-31-1999", "12-31-1999 23:59:59"},
        {at(2000, 10, 10, 0, 0, 0), "00:00:00", "10-10-2000", "10-10-2000 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeText(c.t), c.time);
        EXPECT_EQ(dateText(c.t), c.date);
        EXPECT_EQ(stampText(c.t), c.stamp);
    }
}

TEST(TimeStamps, NowTextsHaveTheirShape)
{
    const std::string stamp = localStampText();
    ASSERT_EQ(stamp.size(), 19u) << stamp;
    for (size_t i = 0; i < stamp.size(); ++i) {
        const char want = i == 2 || i == 5 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
        if (want == '0')
            EXPECT_TRUE(stamp[i] >= '0' && stamp[i] <= '9') << stamp;
        else
            EXPECT_EQ(stamp[i], want) << stamp;
    }
    EXPECT_EQ(localDateText().size(), 10u);
    EXPECT_EQ(localTimeText().size(), 8u);
}

} // namespace

// A zip entry's local time becomes the same calendar time as the C library's
// own conversion gives, in zones with and without summer time and on either
// side of a change, without setting the zone up again.
TEST(TimeStamps, LocalStampAgreesWithTheLibrarysConversion)
{
    const char* const before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    const char* const zones[] = {"UTC", "America/New_York", "Europe/Berlin", "Australia/Sydney"};
    const std::tm moments[] = {
        at(2026, 1, 15, 12, 0, 0), at(2026, 7, 4, 23, 59, 59), at(2026, 3, 29, 1, 30, 0),
        at(2026, 11, 1, 12, 0, 0), at(1999, 12, 31, 23, 59, 59), at(2038, 6, 1, 0, 0, 0),
    };
    for (const char* zone : zones) {
        ::setenv("TZ", zone, 1);
        ::tzset();
        for (const std::tm& m : moments) {
            std::tm library = m;
            library.tm_isdst = -1;
            EXPECT_EQ(localStamp(m), std::mktime(&library)) << zone << " " << stampText(m);
        }
    }
    if (before)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}
