// The lists by month and the position list of the individual player reports page FORM33.
#include "windows/reports/player_reports_months.h"

#include "engines/reports/player_list_rows.h"
#include "leaguedata/leaguearrays.h"
#include "windows/reports/player_lists.h"

namespace player_reports_months_cpp {
namespace {

constexpr int kEmphasisFill = 543;

} // namespace
} // namespace player_reports_months_cpp

void monthListsDesign(PlayerList& batting, PlayerList& pitching, PlayerList& position)
{
    using namespace player_reports_months_cpp;
    batting.report.columns = battingByMonthColumns();
    batting.rowHint = 22;
    batting.slotCells = nullptr;
    const int b = batting.number;
    batting.ownRows = [b](int team) { playerListAddRows(*playerList(b), team, battingByMonthRows(gLeague, team)); };
    // April's to September's AVG columns
    batting.look.cellFill = [](int column) {
        return column >= 5 && column <= 25 && (column - 5) % 4 == 0 ? kEmphasisFill : -1;
    };

    pitching.report.columns = pitchingByMonthColumns();
    pitching.rowHint = 21;
    pitching.slotCells = nullptr;
    const int p = pitching.number;
    pitching.ownRows = [p](int team) { playerListAddRows(*playerList(p), team, pitchingByMonthRows(gLeague, team)); };
    // April's to September's ERA columns
    pitching.look.cellFill = [](int column) {
        return column >= 6 && column <= 31 && (column - 6) % 5 == 0 ? kEmphasisFill : -1;
    };

    position.report.columns = positionListColumns();
    position.rowHint = 23;
    position.slotCells = nullptr;
    const int n = position.number;
    position.ownRows = [n](int team) { playerListAddRows(*playerList(n), team, positionListRows(gLeague, team)); };
    position.look.cellFill = [](int column) {
        return column == 0 || column == 11 || column == 14 || column == 25 ? kEmphasisFill : -1;
    };
}
