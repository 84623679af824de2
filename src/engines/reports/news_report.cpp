// The league news rows (see news_report.h).
#include "engines/reports/news_report.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

// Codes by selector item 0 to 11 for a normal, a tournament and a career league.
constexpr std::array<const char*, 12> kNormal = {"", "INJ", "TRA", "REL", "WAI", "OTF",
                                                 "PER", "COM", "CON", "AWD", "SEE", "LCV"};
constexpr std::array<const char*, 12> kTournament = {"", "TRA", "REL", "WAI", "OTF", "COM", "", "", "", "", "", ""};
constexpr std::array<const char*, 12> kCareer = {"", "INJ", "TRA", "REL", "WAI", "OTF", "PER", "", "", "", "", ""};

constexpr size_t kNewsCodeLength = 3; // "PER", "TRA" ...

} // namespace

NewsLeague newsLeagueOf(const std::string& schedule, bool career)
{
    if (career)
        return NewsLeague::Career;
    return schedule.find("Poison") != std::string::npos ? NewsLeague::Tournament : NewsLeague::Normal;
}

std::string newsCode(NewsLeague kind, int selection)
{
    if (selection < 0 || selection >= static_cast<int>(kNormal.size()))
        return "";
    const auto& codes = kind == NewsLeague::Career ? kCareer : kind == NewsLeague::Tournament ? kTournament : kNormal;
    return codes[static_cast<size_t>(selection)];
}

std::vector<std::string> newsFileLines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return lines;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return lines;
    // a line ends at CR LF, LF or a lone CR
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> newsRowCells(const std::string& line)
{
    const std::string packet = line.substr(0, line.find('-'));
    const std::string resultSet = packet.size() > kNewsCodeLength ? packet.substr(kNewsCodeLength) : std::string();
    const size_t colon = line.find(':');
    const std::string s = " " + (colon == std::string::npos ? std::string() : line.substr(colon + 1));
    std::vector<std::string> cells = {" " + resultSet, s, ""};
    if (s.size() <= static_cast<size_t>(kNewsPostingWidth))
        return cells;
    // the last blank among characters 2 to 240 (p counted from 1)
    size_t p = 0;
    for (size_t at = kNewsPostingWidth; at >= 2; --at)
        if (s[at - 1] == ' ') {
            p = at;
            break;
        }
    if (p == 0) {
        cells[1] = " ...";
        cells[2] = s.substr(1);
    } else {
        cells[1] = s.substr(0, p - 1) + " ...";
        cells[2] = s.substr(p);
    }
    return cells;
}

std::vector<std::vector<std::string>> newsRows(const std::vector<std::string>& lines, const std::string& code)
{
    std::vector<std::vector<std::string>> rows;
    if (code.empty())
        return rows;
    std::vector<std::pair<std::pair<double, double>, size_t>> order;
    for (const std::string& line : lines)
        if (!line.empty() && line.compare(0, code.size(), code) == 0) {
            rows.push_back(newsRowCells(line));
            // the result set's season and number, as numbers: 2027.100 comes after 2027.96
            const std::string set = trimBlanks(rows.back()[0]);
            const size_t point = set.find('.');
            const double season = valText(set.substr(0, point));
            const double number = point == std::string::npos ? 0 : valText(set.substr(point + 1));
            order.push_back({{season, number}, rows.size() - 1});
        }
    // newest result set first; postings of one set keep the file's order
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<std::string>> sorted;
    sorted.reserve(rows.size());
    for (const auto& o : order)
        sorted.push_back(std::move(rows[o.second]));
    return sorted;
}
