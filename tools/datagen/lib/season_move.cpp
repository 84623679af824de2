// The roster moves the rows hold, dated.
#include "season_move.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace datagen {

std::vector<RosterMove> rosterMovesOfRows(const LeagueData& d, int lastDay)
{
    std::vector<RosterMove> out;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (const bool pitcher : {false, true}) {
            const SglArray<4>& condition = pitcher ? d.gPitcherCondition : d.gBatterCondition;
            const I32Array<3>& contract = pitcher ? d.gPitcherContract : d.gBatterContract;
            for (int s = 0; s <= (pitcher ? d.prLimit : d.brLimit); ++s) {
                const std::string name = pitcher ? d.gPitcherName.get(t, s) : d.gBatterName.get(t, s);
                if (name.empty() || name == kOpenSlotName)
                    continue;
                RosterMove m;
                m.team = t;
                m.pitcher = pitcher;
                m.slot = s;
                const bool released = std::lround(condition.get(t, s, 2, 0)) == 2 && contract.get(t, 0, s) == 0 &&
                                      contract.get(t, 1, s) == 0 && contract.get(t, 2, s) == 0;
                if (std::lround(condition.get(t, s, 0, 0)) >= 1) {
                    m.kind = RosterMove::Kind::Traded;
                    m.day = lastDay;
                } else if (released) {
                    m.kind = RosterMove::Kind::Released;
                    m.day = lastDay - 1;
                } else if (contract.get(t, 2, s) == 4) {
                    m.kind = RosterMove::Kind::Claimed;
                    m.day = lastDay - 2;
                } else if (contract.get(t, 2, s) == 5 || contract.get(t, 2, s) == 6) {
                    m.kind = RosterMove::Kind::CalledUp;
                    m.day = lastDay - 2;
                } else {
                    continue;
                }
                m.day = std::max(1, m.day);
                out.push_back(m);
            }
        }
    return out;
}

} // namespace datagen
