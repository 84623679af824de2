#pragma once
// The program's local date and time texts: the status notes' "hh:mm:ss" and
// "MM-DD-YYYY", and the stamp "MM-DD-YYYY hh:mm:ss" of chat messages, login
// records and the league server's installation rows. Each comes for a given
// calendar time (for tests) and for now.
#include <ctime>
#include <string>

// The local calendar time now.
std::tm localNow();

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
