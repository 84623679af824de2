// The fills of the workbench's lists (see player_workbench_lists.h).
#include "windows/workbench/player_workbench_lists.h"

#include <string>
#include <vector>

#include "engines/scouting/groups.h"
#include "frame/tables.h"
#include "kit/controls.h"
#include "kit/listview.h"
#include "leaguedata/workbench_state.h"
#include "windows/workbench/player_workbench_controls.h"
#include "windows/workbench/player_workbench_history.h"

namespace player_workbench_lists_cpp {
namespace {

using C = WorkbenchControl;

void emptied(C list, int argument)
{
    if (argument < 0 || !kWorkbench.exists(list))
        return;
    kWorkbench.call(kit::lvClear, list);
}

} // namespace
} // namespace player_workbench_lists_cpp

// the historical record and split lists (player_workbench_history.cpp)
void Form8_PitchingFill(int mode) { historyFill(HistoryList::Pitching, mode); }
void Form8_OffenseFill(int mode) { historyFill(HistoryList::Offense, mode); }
void Form8_DefenseFill(int mode) { historyFill(HistoryList::Defense, mode); }
void Form8_AwayHomeBatFill(int mode) { historyFill(HistoryList::AwayHomeBat, mode); }
void Form8_LeftRightBatFill(int mode) { historyFill(HistoryList::LeftRightBat, mode); }
void Form8_AwayHomePitchFill(int mode) { historyFill(HistoryList::AwayHomePitch, mode); }
void Form8_LeftRightPitchFill(int mode) { historyFill(HistoryList::LeftRightPitch, mode); }

// The sim statistics lists and ListView12 are filled in player_workbench_sim.cpp,
// ListView13 in player_workbench_pitch_drill.cpp.
void Form8_PlayerListFill(int count)
{
    using namespace player_workbench_lists_cpp;
    emptied(C::PlayerList, count);
    if (count < 0 || !kWorkbench.exists(C::PlayerList))
        return;
    // last name, first name and the position of the entry's pool
    for (int i = 0; i <= count && i <= gGroupList.ubound(); ++i) {
        const std::string& entry = gGroupList.value(i);
        if (entry.empty())
            break;
        const int pool = workbenchKeyNumber(entry, 5);
        // a draft group's OEB shows his positions
        const bool draft = gWorkbenchGroup == "RD" || gWorkbenchGroup == "SD";
        kWorkbench.call(kit::lvAddRow, C::PlayerList,
                        std::vector<std::string>{workbenchKeyField(entry, 7) + ", " + workbenchKeyField(entry, 8),
                                                 pool == 12 && draft           ? workbenchKeyField(entry, 9)
                                                 : pool >= 0 && pool <= 13 ? gPoolCode.value(pool)
                                                                           : std::string()});
    }
}
