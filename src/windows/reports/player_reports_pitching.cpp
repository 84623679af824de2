// The pitching lists of the individual player reports page FORM33: list 3
// "Pitching" with the real-play lights and FIP, and list 4 "Pitching Splits"
// with its two layouts; their cells are the engine's rows.
#include "windows/reports/player_reports_pitching.h"

#include <algorithm>

#include "engines/reports/player_report_rows.h"
#include "engines/stats/db2split.h"
#include "kit/controls.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/propertykey.h"
#include "server/leagueloader.h"
#include "windows/reports/player_lists.h"
#include "windows/reports/player_reports_page_controls.h"
#include "windows/reports/statistical_reports.h"

namespace player_reports_pitching_cpp {
namespace {

constexpr int kFirstFill = 543, kSecondFill = 542;

int choiceNow() { return std::clamp(gPitReportSel, 0, kPitchingSplitChoices - 1); }

// Whether the split selector shows a layout A choice: its text holds "(A)".
bool layoutAShown()
{
    using C = PlayerReportsControl;
    const int chosen = kPlayerReports.selected(C::PitSplit);
    if (chosen < 0)
        return choiceNow() == 0;
    return kPlayerReports.itemText(C::PitSplit, chosen).find("(A)") != std::string::npos;
}

} // namespace
} // namespace player_reports_pitching_cpp

void pitchingListsDesign(PlayerList& pitching, PlayerList& splits)
{
    using namespace player_reports_pitching_cpp;
    pitching.report.columns = pitchingListColumns();
    pitching.rowHint = 17;
    pitching.report.ascending = pitchingListAscending();
    pitching.slotCells = [](int team, int slot) {
        return playerCellsOfRow(pitchingListRow(gLeague, gStatsScope, team, slot));
    };
    pitching.look.cellFill = [](int column) { return column == 8 || column == 28 || column == 51 ? kFirstFill : -1; };
    pitching.look.cellPicture = playerLightPicture;

    splits.report.columns = pitchingSplitsColumns(choiceNow());
    splits.rowHint = 17;
    splits.report.ascending = pitchingSplitsAscending();
    splits.slotCells = [](int team, int slot) {
        const std::string marker = db2SplitText(gLeague.gPitcherDbId.get(team, slot), "P", gPitReportSel);
        return playerCellsOfRow(pitchingSplitsRow(gLeague, gStatsScope, team, slot, gPitReportSel, marker));
    };
    splits.look.cellFill = [](int column) {
        if (layoutAShown())
            return column == 9 || column == 10 ? kFirstFill : column == 17 || column == 18 ? kSecondFill : -1;
        if (column >= 14 && column <= 16)
            return kFirstFill;
        return column >= 28 && column <= 30 ? kSecondFill : -1;
    };
}

void pitchingSplitsLayoutOfChoice()
{
    using namespace player_reports_pitching_cpp;
    if (PlayerList* list = playerList(4))
        list->report.columns = pitchingSplitsColumns(choiceNow());
}

void Form33_PitSplitSelect(int choice)
{
    PlayerList* list = playerList(4);
    if (!list || choice < 0 || choice >= kPitchingSplitChoices)
        return;
    gPitReportSel = choice;
    playerListSetColumns(*list, pitchingSplitsColumns(choice));
    playerListFill(4, gWorkbenchTeam);
}
