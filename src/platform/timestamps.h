#pragma once
// The program's local date and time texts: the status notes' "hh:mm:ss" and
// "MM-DD-YYYY", and the stamp "MM-DD-YYYY hh:mm:ss" of chat messages, login
// records and the league server's installation rows. Each comes for a given
// calendar time (for tests) and for now.
#include <ctime>
#include <string>

// Reads the time-zone setting once, before any worker thread starts. The C
// library's local-time conversions then only read what it set; a conversion
// that sets it again (mktime, a toolkit's local time) on two threads at once
// writes the same state unguarded.
void settleTimeZone();

// The local calendar time now.
std::tm localNow();

// The calendar time of a local date and time (tm_isdst ignored), worked out
// from the zone's offset at that moment without setting the zone up again as
// mktime does; -1 when it cannot be represented.
std::time_t localStamp(const std::tm& local);

// "hh:mm:ss".
std::string timeText(const std::tm& t);
// "MM-DD-YYYY".
std::string dateText(const std::tm& t);
// "MM-DD-YYYY hh:mm:ss".
std::string stampText(const std::tm& t);

// The same texts for now, local time.
std::string localTimeText();
std::string localDateText();
std::string localStampText();
