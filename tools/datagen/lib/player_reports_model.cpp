#include "player_reports_model.h"

namespace datagen {

int nonBattingPitcher(const LeagueData& d, int t)
{
    for (int s = d.prLimit; s >= 0; --s)
        if (d.gPitcherName.get(t, s) != kOpenSlotName && !d.gPitcherName.get(t, s).empty())
            return s;
    return -1;
}

} // namespace datagen
