// The batting lists of the individual player reports page FORM33: list 1
// "Batting" with the real-play lights and list 2 "Batting Splits" with its
// split pair selector; their cells are the engine's rows.
#include "windows/reports/player_reports_batting.h"

#include <algorithm>

#include "engines/reports/player_report_rows.h"
#include "engines/stats/db2split.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "server/leagueloader.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/statistical_reports.h"

namespace player_reports_batting_cpp {
namespace {

constexpr int kAverageFill = 543, kOnBaseFill = 542;

} // namespace
} // namespace player_reports_batting_cpp

void battingListsDesign(PlayerList& batting, PlayerList& splits)
{
    using namespace player_reports_batting_cpp;
    batting.report.columns = battingListColumns();
    batting.rowHint = 21;
    batting.report.ascending.clear(); // every column sorts descending
    batting.slotCells = [](int team, int slot) {
        return playerCellsOfRow(battingListRow(gLeague, gStatsScope, team, slot));
    };
    batting.look.cellFill = [](int column) { return column == 19 ? kAverageFill : -1; };
    batting.look.cellPicture = playerLightPicture;

    splits.report.columns = battingSplitsColumns(std::clamp(gBatReportSel, 0, kBattingSplitPairs - 1));
    splits.rowHint = 21;
    splits.report.ascending.clear();
    splits.slotCells = [](int team, int slot) {
        const std::string marker = db2SplitText(gLeague.gBatterDbId.get(team, slot), "B", gBatReportSel);
        return playerCellsOfRow(battingSplitsRow(gLeague, gStatsScope, team, slot, gBatReportSel, marker));
    };
    splits.look.cellFill = [](int column) {
        if (column == 14 || column == 16 || column == 28 || column == 30)
            return kAverageFill;
        return column == 15 || column == 29 ? kOnBaseFill : -1;
    };
}

void battingSplitsLayoutOfChoice()
{
    if (PlayerList* list = playerList(2))
        list->report.columns = battingSplitsColumns(std::clamp(gBatReportSel, 0, kBattingSplitPairs - 1));
}

void Form33_BatSplitSelect(int pair)
{
    PlayerList* list = playerList(2);
    if (!list || pair < 0 || pair >= kBattingSplitPairs)
        return;
    gBatReportSel = pair;
    playerListSetColumns(*list, battingSplitsColumns(pair));
    playerListFill(2, gWorkbenchTeam);
}
