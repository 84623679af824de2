#include "engines/stats/newsflash.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "frame/errortrap.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

StrArray<2> gBirthdays{12, 31};
StrArray<1> gTips;
int gTipsCount = 0;
StrArray<1> gTickerList3;
int gTickerList3Count = 0;
int gNewsFlashCount = 0;

namespace {

bool digitsOnly(std::string_view s)
{
    return !s.empty() && s.size() <= 9 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The two numbers of a packet id, either side of its first "."; false when
// the id has no number before its first ".".
bool packetNumbers(std::string_view id, long& a, long& b)
{
    std::string t = trimBlanksAndTabs(id);
    size_t dot = t.find('.');
    std::string first = t.substr(0, dot);
    std::string second = dot == std::string::npos ? std::string() : t.substr(dot + 1);
    if (!digitsOnly(first))
        return false;
    a = std::stol(first);
    b = second.empty() ? 0 : textToInt(second);
    return true;
}

// Splits the file's bytes into lines at CR LF, CR or LF.
std::vector<std::string_view> linesOf(std::string_view bytes)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            out.push_back(bytes.substr(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < bytes.size())
        out.push_back(bytes.substr(start));
    return out;
}

} // namespace

std::string newsCategoryName(std::string_view code)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"INJ", "Injuries"},           {"TRA", "Trades"},
        {"REL", "Waiver Releases"},    {"WAI", "Waiver Pickups"},
        {"OTF", "Reserve Callups"},    {"PER", "Performance Units"},
        {"COM", "Commissioner Actions"}, {"CON", "Contract Signings"},
        {"AWD", "Award Voting"},       {"SEE", "Draft Seeding"},
        {"LCV", "League Configuration Voting"}};
    for (const auto& [c, n] : kNames)
        if (code == c)
            return n;
    return {};
}

LeagueNews parseLeagueNews(std::string_view bytes, const std::string& packetId, const std::string& myTeamName)
{
    LeagueNews news;
    long wantA = 0, wantB = 0;
    bool havePacket = packetNumbers(packetId, wantA, wantB);

    int read = 0;
    for (std::string_view line : linesOf(bytes)) {
        if (line.empty())
            continue;
        if (++read > kNewsFlashMax)
            break;
        std::string code(line.substr(0, 3));
        size_t colon = line.find(':');
        std::string posting = colon == std::string_view::npos ? std::string() : trimBlanksAndTabs(line.substr(colon + 1));

        if (code == "TIP") {
            news.tips.push_back(posting);
            continue;
        }
        if (code == "BDY") {
            size_t bar = posting.find('|');
            size_t slash = posting.find('/');
            if (bar == std::string::npos || slash == std::string::npos || slash > bar)
                continue;
            std::string mm = trimBlanksAndTabs(posting.substr(0, slash));
            std::string dd = trimBlanksAndTabs(posting.substr(slash + 1, bar - slash - 1));
            std::string name = trimBlanksAndTabs(posting.substr(bar + 1));
            // "^" separates the names of a day; a name cannot bring its own.
            std::replace(name.begin(), name.end(), '^', ' ');
            if (!digitsOnly(mm) || !digitsOnly(dd) || name.empty())
                continue;
            int m = std::stoi(mm), d = std::stoi(dd);
            if (m < 1 || m > 12 || d < 1 || d > 31)
                continue;
            news.birthdays.ref(m, d) += name + "^";
            continue;
        }

        if (!havePacket)
            continue;
        size_t dash = line.find('-');
        std::string_view p = line.substr(0, dash);
        size_t dot = p.find('.');
        std::string_view p1 = p.substr(0, dot);
        std::string p2 = dot == std::string_view::npos ? std::string() : std::string(p.substr(dot + 1));
        if (p1.size() <= 3 || !digitsOnly(p1.substr(3)) || dash == std::string_view::npos)
            continue;
        long a = std::stol(std::string(p1.substr(3)));
        long b = p2.empty() ? 0 : textToInt(p2);
        if (a != wantA || b != wantB)
            continue;

        if (static_cast<int>(news.newsFlash.size()) < kNewsFlashMax) {
            std::string name = newsCategoryName(code);
            news.newsFlash.push_back((name.empty() ? code : name) + ": " + posting);
        }
        if (!myTeamName.empty() && posting.find(myTeamName) != std::string::npos)
            news.tickerList3.push_back(posting);
    }
    return news;
}

std::string birthdaysShownText(const std::string& entry)
{
    std::string s = entry;
    while (!s.empty() && s.back() == '^')
        s.pop_back();
    std::string out;
    for (char c : s) {
        if (c == '^')
            out += ", ";
        else
            out += c;
    }
    return out.empty() ? "None" : out;
}

int newsFlashMakeInto(LeagueNews& out, const std::string& dataFolder, const std::string& leagueDir,
                      const std::string& packetId, const std::string& myTeamName)
{
    out = LeagueNews{};
    return trapErrors("newsFlashMake", 0, [&]() -> int {
        std::ifstream in(nativePath(dataFolder + leagueDir + "League_News.txt"), std::ios::binary);
        if (!in)
            return 0;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            raiseError(kErrDeviceIo);
        out = parseLeagueNews(bytes, packetId, myTeamName);
        return 1;
    });
}
