#include "platform/timestamps.h"

#include "platform/strings.h"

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
