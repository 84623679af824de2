// The pitchers hitting and impact lists of the individual player reports page FORM33.
#include "windows/reports/player_reports_impact.h"

#include "engines/reports/player_list_rows.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "windows/reports/player_lists.h"

namespace player_reports_impact_cpp {
namespace {

constexpr int kEmphasisFill = 543;

} // namespace
} // namespace player_reports_impact_cpp

void impactListsDesign(PlayerList& hitting, PlayerList& impact)
{
    using namespace player_reports_impact_cpp;
    hitting.report.columns = pitchersHittingColumns();
    hitting.rowHint = 17;
    hitting.report.ascending.clear(); // every column sorts descending
    hitting.slotCells = nullptr;
    const int h = hitting.number;
    hitting.ownRows = [h](int team) {
        playerListAddRows(*playerList(h), team, pitchersHittingRows(gLeague, gStatsScope, team, playerRecordField));
    };
    hitting.look.cellFill = [](int column) { return column == 15 ? kEmphasisFill : -1; };

    impact.report.columns = impactListColumns();
    impact.rowHint = 39;
    impact.report.ascending = impactListAscending();
    impact.slotCells = nullptr;
    const int i = impact.number;
    impact.ownRows = [i](int team) { playerListAddRows(*playerList(i), team, impactListRows(gLeague, team)); };
    impact.look.cellFill = [](int column) { return column == 8 ? kEmphasisFill : -1; };
}
