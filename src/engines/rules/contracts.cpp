#include "engines/rules/contracts.h"

#include <algorithm>
#include <cmath>

#include "engines/rules/roster.h"
#include "frame/errortrap.h"
#include "leaguedata/programarrays.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kMostSeasonsShown = 6;

} // namespace

std::vector<SalaryGridCell> contractGridOf(const LeagueData& d, int team, int slot, int kind)
{
    if (kind != 1 && kind != 2)
        throw RunTimeError(5);
    const auto& contract = kind == 1 ? d.gBatterContract : d.gPitcherContract;
    const double value = kind == 1 ? d.gBatterSalaryBase.get(team, slot) : d.gPitcherSalaryBase.get(team, slot);
    int type = contract.get(team, 2, slot);
    if (type == kUnsignedDraftee)
        type = 0;
    std::vector<SalaryGridCell> cells;
    if (type >= 4) {
        cells.push_back({type, 1, " " + std::to_string(static_cast<long>(value))});
        return cells;
    }
    const int most = std::min(contract.get(team, 4, slot), kMostSeasonsShown);
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= most; ++k)
            cells.push_back({t, k, " " + std::to_string(salaryForTerms(d, t, k, value))});
    return cells;
}

void playerContractGrid(int slot, int kind)
{
    trapErrorsVoid("playerContractGrid", [&] {
        gSalaryGrid.reset();
        for (const SalaryGridCell& c : contractGridOf(gLeague, gLeague.gMyTeam, slot, kind))
            gSalaryGrid.set(c.type, c.seasons, c.text);
    });
}

SeasonLeft seasonLeftOf(const LeagueData& d, int team)
{
    SeasonLeft s;
    s.dated = d.gLeagueSetting.get(1).find("dates=") != std::string::npos;
    s.games = d.gSeasonGames;
    if (s.dated && s.games > 0) // the record is read only where the rule needs it
        s.played = d.gTeamRecord.get(1, team, 1) + d.gTeamRecord.get(1, team, 2) + d.gTeamRecord.get(1, team, 3);
    return s;
}

long proratedBySeasonLeft(const SeasonLeft& s, long amount)
{
    if (!s.dated || s.games <= 0)
        return amount;
    const int left = std::max(0, s.games - s.played);
    return static_cast<long>(std::floor(0.5 + static_cast<double>(amount) * left / s.games));
}

long proratedBySeasonLeft(const LeagueData& d, long amount, int team)
{
    return proratedBySeasonLeft(seasonLeftOf(d, team), amount);
}

long prorateBySeasonLeft(long amount, int team)
{
    return trapErrors("prorateBySeasonLeft", amount, [&] { return proratedBySeasonLeft(gLeague, amount, team); });
}
