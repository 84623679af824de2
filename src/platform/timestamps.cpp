#include "platform/timestamps.h"

#include "platform/strings.h"

void settleTimeZone() { ::tzset(); }

std::time_t localStamp(const std::tm& local)
{
    std::tm utc = local;
    utc.tm_isdst = 0;
    const std::time_t asUtc = ::timegm(&utc);
    if (asUtc == static_cast<std::time_t>(-1))
        return asUtc;
    // the zone's offset at the guessed moment, then at the moment it gives
    // (which differs from the first only across a change of summer time)
    std::time_t when = asUtc;
    for (int round = 0; round < 2; ++round) {
        std::tm t{};
        if (!localtime_r(&when, &t))
            return static_cast<std::time_t>(-1);
        when = asUtc - t.tm_gmtoff;
    }
    return when;
}

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

std::string timeText(const std::tm& t)
{
    return zeroPadded(t.tm_hour, 2) + ":" + zeroPadded(t.tm_min, 2) + ":" + zeroPadded(t.tm_sec, 2);
}

std::string dateText(const std::tm& t)
{
    return zeroPadded(t.tm_mon + 1, 2) + "-" + zeroPadded(t.tm_mday, 2) + "-" + zeroPadded(t.tm_year + 1900, 4);
}

std::string stampText(const std::tm& t) { return dateText(t) + " " + timeText(t); }

std::string localTimeText() { return timeText(localNow()); }
std::string localDateText() { return dateText(localNow()); }
std::string localStampText() { return stampText(localNow()); }
