#include "engines/stats/leaguetotal.h"

#include <algorithm>
#include <cctype>

#include "platform/strings.h"

int gReportScope = 1;

namespace {


long long poolTotal(const LeagueData& d, int stat, const std::string& poolTable)
{
    const size_t bar = poolTable.find('|');
    const std::string number = poolTable.substr(0, bar);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int pool = std::stoi(number.substr(0, 4));
    const std::string table = bar == std::string::npos ? std::string() : upperAscii(poolTable.substr(bar + 1));
    long long sum = 0;
    if (pool >= 1 && pool <= 4) {
        const bool second = table == "IPIT2";
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= d.prLimit; ++s)
                if (d.gPitcherPool.get(t, s) == pool && d.gPitcherName.get(t, s) != kOpenSlotName &&
                    d.gPitcherContract.get(t, 1, s) > 0)
                    sum += second ? d.gPitcherStats2.get(kSeasonPeriod, t, s, stat) : d.gPitcherStats1.get(kSeasonPeriod, t, s, stat);
    } else if (pool >= 6 && pool <= 12) {
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= d.brLimit; ++s)
                if (d.gBatterPool.get(t, s) == pool && d.gBatterName.get(t, s) != kOpenSlotName &&
                    d.gBatterContract.get(t, 1, s) > 0)
                    sum += d.gBatterStats.get(kSeasonPeriod, t, s, stat);
    }
    return sum;
}

long long teamValue(const LeagueData& d, int kind, int period, int team, int stat)
{
    switch (kind) {
    case 1: return d.gTeamBatting.get(period, team, stat);
    case 2: return d.gTeamPitching1.get(period, team, stat);
    case 3: return d.gTeamPitching2.get(period, team, stat);
    case 4: return d.gTeamDiagnostics.get(period, team, stat);
    default: return d.gTeamRecord.get(period, team, stat);
    }
}

} // namespace

long long leagueStatTotalOf(const LeagueData& d, int kind, int stat, const std::string& poolTable, int period,
                            int reportScope)
{
    if (kind == 6)
        return poolTotal(d, stat, poolTable);
    if (kind < 1 || kind > 5)
        return 0;
    const int n = d.gNumTeams;
    int first = 0, last = 0; // any other scope: row 0
    if (reportScope == 1) {
        first = 1;
        last = n;
    } else if (reportScope == 2) {
        first = 1;
        last = n / 2;
    } else if (reportScope == 3) {
        first = n / 2 + 1;
        last = n;
    }
    long long sum = 0;
    for (int t = first; t <= last; ++t)
        sum += teamValue(d, kind, period, t, stat);
    return sum;
}

long long leagueStatTotal(int kind, int stat, const std::string& poolTable, int period)
{
    try {
        return leagueStatTotalOf(gLeague, kind, stat, poolTable, period, gReportScope);
    } catch (...) {
        return 0;
    }
}
