// The injuries rows (see injury_report.h).
#include "engines/reports/injury_report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engines/reports/list_cells.h"
#include "engines/scouting/profile.h"
#include "frame/tables.h"
#include "leaguedata/historical.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

struct SlotFacts {
    float code, gone, capacity, days;
    std::string name;
    int pool;
    int realPlay;
    int contractType;
};

SlotFacts factsOf(const LeagueData& d, int t, bool pitcher, int s)
{
    if (pitcher)
        return {d.gPitcherCondition.get(t, s, 4, 0), d.gPitcherCondition.get(t, s, 0, 0),
                d.gPitcherCondition.get(t, s, 1, 2), d.gPitcherCondition.get(t, s, 1, 1),
                d.gPitcherName.get(t, s),         d.gPitcherPool.get(t, s),
                d.gPitcherRealPlay.get(t, s),     d.gPitcherContract.get(t, 2, s)};
    return {d.gBatterCondition.get(t, s, 4, 0), d.gBatterCondition.get(t, s, 0, 0),
            d.gBatterCondition.get(t, s, 1, 2), d.gBatterCondition.get(t, s, 1, 1),
            d.gBatterName.get(t, s),         d.gBatterPool.get(t, s),
            d.gBatterRealPlay.get(t, s),     d.gBatterContract.get(t, 2, s)};
}

// INT(100 x the fraction) in single precision.
int capacityPercent(float capacity) { return static_cast<int>(std::floor(100.0f * capacity)); }

// The injury's name of a code; a code that rounds below 1 names none.
std::string injuryName(float code)
{
    const long id = std::lround(roundHalfEven(code));
    return id >= 1 ? injuryApplicator(static_cast<int>(id), 2, 0) : std::string();
}

} // namespace

std::vector<InjuredPlayer> injuredPlayers(const LeagueData& d, int myTeam)
{
    std::vector<InjuredPlayer> out;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (const bool pitcher : {true, false}) {
            const int last = pitcher ? d.prLimit : d.brLimit;
            for (int s = 0; s <= last; ++s) {
                const SlotFacts f = factsOf(d, t, pitcher, s);
                const int percent = capacityPercent(f.capacity);
                if (!(f.code > 0) || !(f.gone < 1) || !(percent + 0.5 < 100))
                    continue;
                const std::string light =
                    numberedField(rplLightOf(d, t, f.pool, static_cast<float>(f.realPlay), f.contractType, ""), 1, ',');
                InjuredPlayer p;
                p.team = t;
                p.pitcher = pitcher;
                p.slot = s;
                p.capacity = percent;
                p.cells = {t == myTeam ? std::to_string(kOwnerMarkPicture) : std::string(),
                           light,
                           " " + f.name,
                           gPoolCode.value(f.pool),
                           " " + d.gTeamName.get(t),
                           " " + injuryName(f.code),
                           listNumberCell(percent, "* ") + "%",
                           listNumberCell(f.days, "* "),
                           ""};
                out.push_back(std::move(p));
            }
        }
    }
    // highest capacity first; equal ones by team, batters before pitchers, slot
    std::stable_sort(out.begin(), out.end(), [](const InjuredPlayer& a, const InjuredPlayer& b) {
        if (a.capacity != b.capacity)
            return a.capacity > b.capacity;
        if (a.team != b.team)
            return a.team < b.team;
        if (a.pitcher != b.pitcher)
            return !a.pitcher;
        return a.slot < b.slot;
    });
    return out;
}
