#include "leaguedata/historicalteams.h"

#include <iterator>

#include "platform/strings.h"
#include "platform/textvalue.h"

std::vector<std::string> gHistoricalTeams;

std::string historicalTeamRow(const std::string& csvLine)
{
    const std::vector<std::string> f = splitText(csvLine, ',');
    auto field = [&](size_t n) { return n <= f.size() ? f[n - 1] : std::string(); };
    if (valText(field(1)) < 1871)
        return {};
    const double wins = valText(field(9));
    const double losses = valText(field(10));
    const std::string pct = wins + losses > 0 ? maskText(wins / (wins + losses), ".000") : ".000";
    const std::string parts[] = {field(1),  field(2), field(48), pct,       field(11), field(13),
                                 field(14), field(7), field(9),  field(10), field(6),  field(41)};
    std::string row;
    for (size_t i = 0; i < std::size(parts); ++i)
        row += (i ? "|" : "") + parts[i];
    return row;
}

std::vector<std::string> historicalTeamsFromCsv(const std::string& csvText)
{
    std::vector<std::string> table(2);
    size_t at = csvText.find('\n');
    if (at == std::string::npos)
        return table;
    ++at;
    while (at < csvText.size()) {
        size_t end = csvText.find('\n', at);
        if (end == std::string::npos)
            end = csvText.size();
        std::string line = csvText.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string row = historicalTeamRow(line);
        if (!row.empty())
            table.push_back(std::move(row));
        at = end + 1;
    }
    return table;
}
