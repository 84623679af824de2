#include "leaguedata/playername.h"

std::string shortPlayerName(const std::string& stored)
{
    std::string name = stored;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    const size_t comma = name.find(',');
    const std::string last = name.substr(0, comma);
    const std::string first = comma == std::string::npos ? std::string() : name.substr(comma + 1);
    const size_t n = name.size();
    if (n >= 1 && n <= 18)
        return first + " " + last;
    if (n >= 19 && n <= 30)
        return first.substr(0, 1) + ". " + last;
    return {};
}
