// The workbench player key of a roster player.
#include "windows/manager/workbench_key.h"

#include "leaguedata/leaguearrays.h"
#include "leaguedata/playerdb.h"
#include "platform/strings.h"

std::string workbenchPlayerKey(int lead, int t, int kind, int slot)
{
    const LeagueData& d = gLeague;
    const bool b = kind == 1;
    const int dbId = b ? d.gBatterDbId.value(t, slot) : d.gPitcherDbId.value(t, slot);
    return std::to_string(lead) + "," + zeroPadded(b ? d.gBatterNumber.value(t, slot) : d.gPitcherNumber.value(t, slot), 5) +
           "," + zeroPadded(dbId, 6) + "," +
           zeroPadded(b ? d.gBatterEra.value(t, slot) : d.gPitcherEra.value(t, slot), 2) + "," +
           zeroPadded(b ? d.gBatterPool.value(t, slot) : d.gPitcherPool.value(t, slot), 2) + ",R," + db1Get(dbId, 1) +
           "," + (b ? d.gBatterMark.value(t, slot) : d.gPitcherMark.value(t, slot));
}
