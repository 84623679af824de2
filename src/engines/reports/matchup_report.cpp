// The team matchups rows (see matchup_report.h).
#include "engines/reports/matchup_report.h"

#include <array>

#include "engines/reports/list_cells.h"
#include "platform/strings.h"

namespace {

using Stats = std::array<float, 11>; // stats 1 to 10 of the head-to-head record


std::string ratioOrEmpty(float num, float den, const char* mask)
{
    return den != 0 ? listNumberCell(static_cast<float>(num / den), mask) : std::string();
}

std::vector<std::string> cellsOf(const std::string& label, const Stats& h)
{
    return {" " + label,
            listCountCell(h[1]),
            listCountCell(h[2]),
            ratioOrEmpty(h[1], h[1] + h[2], " .000"),
            listCountCell(h[3]),
            listCountCell(h[7]),
            listCountCell(h[3] - h[7]),
            listCountCell(h[6]),
            listCountCell(h[10]),
            listCountCell(h[6] - h[10]),
            ratioOrEmpty(h[5], h[4], "* .000"),
            ratioOrEmpty(9.0f * h[8], h[9] / 3.0f, "* .00"),
            ""};
}

// The first and last team of group g (1 to 4) of G groups, n teams, T per group.
std::pair<int, int> groupTeams(int groups, int g, int n, int t)
{
    if (groups == 4) {
        const int q = n / 4;
        switch (g) {
        case 1: return {1, q};
        case 2: return {q + 1, n / 2};
        case 3: return {n / 2 + 1, 3 * q};
        case 4: return {3 * q + 1, n};
        default: break;
        }
    } else if (groups == 2) {
        if (g == 1)
            return {1, t};
        if (g == 2)
            return {t + 1, n};
    }
    return {1, 0};
}

} // namespace

std::vector<std::string> matchupGroupNames(const LeagueData& d)
{
    const int groups = d.gLeagueStructure.get(7, 0);
    std::vector<std::string> names(4);
    if (groups == 4)
        names = {"A.C. East", "A.C. West", "N.C. East", "N.C. West"};
    else if (groups == 2)
        names = {"American League", "National League", "", ""};
    else
        return names;
    const std::string info = d.gLeagueInfo.get(2);
    if (info.find('|') != std::string::npos) {
        const size_t colon = info.find(':');
        const std::string list = colon == std::string::npos ? info : info.substr(colon + 1);
        for (int g = 1; g <= groups; ++g)
            names[static_cast<size_t>(g - 1)] = numberedField(list, g, '|');
    }
    return names;
}

std::vector<MatchupRow> matchupRows(const LeagueData& d, int team, int scope)
{
    std::vector<MatchupRow> rows;
    const int n = d.gNumTeams;
    const int groups = d.gLeagueStructure.get(7, 0);
    const int t = d.gLeagueStructure.get(7, 1);
    const std::vector<std::string> names = matchupGroupNames(d);
    const auto statsOf = [&](int opponent) {
        Stats h{};
        for (int k = 1; k <= 10; ++k)
            h[static_cast<size_t>(k)] = static_cast<float>(d.gHeadToHead.get(team, scope, opponent, k));
        return h;
    };
    const auto groupSums = [&](int g) {
        Stats sum{};
        const auto [first, last] = groupTeams(groups, g, n, t);
        for (int i = first; i <= last; ++i) {
            const Stats h = statsOf(i);
            for (size_t k = 1; k < sum.size(); ++k)
                sum[k] += h[k];
        }
        return sum;
    };
    for (int i = 1; i <= n; ++i) {
        rows.push_back({MatchupRow::Team, cellsOf(d.gTeamName.get(i), statsOf(i))});
        // a teams-per-group entry of 0 places no subtotal
        if (t <= 0 || (i != t && i != n / 2 && i != 3 * t && i != n))
            continue;
        const int g = i / t;
        const std::string name = g >= 1 && g <= 4 ? names[static_cast<size_t>(g - 1)] : std::string();
        rows.push_back({MatchupRow::Subtotal, cellsOf(name, groupSums(g))});
        const int r = static_cast<int>(rows.size());
        if ((groups == 4 && r < 30) || (groups == 2 && r < 18))
            rows.push_back({MatchupRow::Blank, std::vector<std::string>(kMatchupListColumns)});
    }
    return rows;
}
