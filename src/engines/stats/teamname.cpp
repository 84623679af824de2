#include "engines/stats/teamname.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include "platform/strings.h"

namespace {

std::string cut(const std::string& s, int maxLength)
{
    if (maxLength <= 0)
        return {};
    if (static_cast<int>(s.size()) <= maxLength)
        return s;
    return s.substr(0, static_cast<size_t>(maxLength));
}

bool fits(const std::string& s, int maxLength) { return static_cast<int>(s.size()) <= maxLength; }

bool endsWith(const std::string& s, std::string_view tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Removes every occurrence of `what` (lower case) in any letter case, from
// the left, without overlapping.
void removeAllNoCase(std::string& s, std::string_view what)
{
    size_t i = 0;
    while (i + what.size() <= s.size()) {
        bool same = true;
        for (size_t k = 0; k < what.size(); ++k)
            if (lower(s[i + k]) != what[k]) {
                same = false;
                break;
            }
        if (same)
            s.erase(i, what.size());
        else
            ++i;
    }
}

std::string careerForm(const std::string& name)
{
    std::string year;
    if (name.size() >= 4 && std::isdigit(static_cast<unsigned char>(name[0])) &&
        std::isdigit(static_cast<unsigned char>(name[1])) && std::isdigit(static_cast<unsigned char>(name[2])) &&
        std::isdigit(static_cast<unsigned char>(name[3])))
        year = name.substr(0, 4);
    size_t end = name.find_last_not_of(' ');
    std::string nickname;
    if (end != std::string::npos) {
        size_t start = name.find_last_of(' ', end);
        nickname = name.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
    }
    if (nickname == year)
        nickname.clear(); // a name that is only the year has no nickname
    std::string nick9 = nickname.substr(0, 9);
    if (year.empty())
        return nick9;
    if (nick9.empty())
        return year;
    return year + " " + nick9;
}

} // namespace

std::string shortTeamNameFor(const std::string& name, int maxLength, bool careerMode)
{
    if (maxLength <= 0)
        return {};
    if (careerMode)
        return cut(careerForm(name), maxLength);

    std::string s = name;
    if (fits(s, maxLength))
        return s;

    for (std::string_view suffix : {std::string_view(" III"), std::string_view(" II"), std::string_view(" IV")}) {
        if (endsWith(s, suffix)) {
            s.erase(s.size() - suffix.size());
            break;
        }
    }
    if (fits(s, maxLength))
        return s;

    s = replaceAll(s, "-", "");
    if (fits(s, maxLength))
        return s;

    removeAllNoCase(s, " of ");
    removeAllNoCase(s, " the ");
    if (fits(s, maxLength))
        return s;

    s = replaceAll(s, "'", "");
    if (fits(s, maxLength))
        return s;

    s = withoutBlanks(s);
    if (fits(s, maxLength))
        return s;

    // The first three characters, "." and the last seven; under a limit too
    // short for all eleven the end keeps fewer characters, so that the name
    // still ends as it ends instead of losing its last letters to the cut.
    const size_t tail = static_cast<size_t>(std::clamp(maxLength - 4, 0, 7));
    std::string last = s.size() > tail ? s.substr(s.size() - tail) : s;
    return cut(s.substr(0, 3) + "." + last, maxLength);
}
