// The defense list of the individual player reports page FORM33.
#include "windows/reports/player_reports_defense.h"

#include "engines/reports/player_list_rows.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "windows/reports/player_lists.h"

namespace player_reports_defense_cpp {
namespace {

constexpr int kRankFill = 543;

} // namespace
} // namespace player_reports_defense_cpp

void defenseListDesign(PlayerList& defense)
{
    using namespace player_reports_defense_cpp;
    defense.report.columns = defenseListColumns();
    defense.rowHint = 40;
    defense.slotCells = nullptr;
    const int number = defense.number;
    defense.ownRows = [number](int team) {
        playerListAddRows(*playerList(number), team, defenseListRows(gLeague, gStatsScope, team, playerRecordField));
    };
    defense.look.cellFill = [](int column) { return column == 17 || column == 18 ? kRankFill : -1; };
}
