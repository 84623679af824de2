// The Sim Drill-Down tab's pitching side of the player workbench FORM8: list
// 305 and text 275 filled by ListView13, the innings track bar 205 placed on
// the innings the fill used. The rows and the text come from
// engines/stats/drill_pitching.h; this file puts them into the controls and
// reports what went wrong. The list's columns, row height and painting are
// set up with the other drill-down list (player_workbench_sim.cpp); the
// innings combo 310 beside the list changes nothing.
#include <string>
#include <utility>

#include "engines/stats/drill_pitching.h"
#include "engines/stats/sim_lists.h"
#include "frame/auditlog.h"
#include "frame/errortrap.h"
#include "frame/message.h"
#include "kit/controls.h"
#include "kit/listview.h"
#include "leaguedata/workbench_state.h"
#include "ui/listview.h"
#include "windows/workbench/player_workbench_lists.h"
#include "windows/workbench/player_workbench_profiles.h"
#include "windows/workbench/player_workbench_shared.h"

namespace player_workbench_pitch_drill_cpp {
namespace {

using C = WorkbenchControl;

constexpr int kMaxIpPosition = 14; // the innings track bar's range is 0 to 14

} // namespace
} // namespace player_workbench_pitch_drill_cpp

void ListView13(int mode)
{
    using namespace player_workbench_pitch_drill_cpp;
    // (the drill-down page not made yet is filled when it is first shown)
    if (mode < 0 || !workbenchMade(C::DrillPitchList) || !kWorkbench.exists(C::DrillPitchList))
        return;
    const std::string f = kWorkbench.name();
    ListRedrawOff quiet(f, kWorkbench.id(C::DrillPitchList));
    kWorkbench.call(kit::lvClear, C::DrillPitchList);
    kWorkbench.call(kit::lvReserve, C::DrillPitchList, 22);
    kWorkbench.setText(C::DrillPitchText, "");
    // gDrillMinIP stays as the track bar set it: a career override holds for this fill only
    PitchDrill d = pitchDrill({gWorkbenchPlayer, gDrillPitchSplit, gDrillMinIP});
    if (d.reference.idStructureError != 0)
        showMessage(pitchIdStructureErrorText(d.reference.idStructureError), 0);
    kWorkbench.call(kit::setSliderRange, C::MinIp, 0, kMaxIpPosition);
    kWorkbench.call(kit::setSliderValue, C::MinIp, pitchThumbPosition(d.reference, kMaxIpPosition));
    workbenchProfilesDraw(); // every fill, whatever the pool, with or without outs
    if (!d.hasOuts)
        return;
    kWorkbench.call(kit::lvSetRows, C::DrillPitchList, std::move(d.rows));
    kWorkbench.setText(C::DrillPitchText, d.totals);
    if (d.failure == 0)
        return;
    // a split's comparison rows that could not be made go to the diagnostics
    // log; any other failure ends the fill with its box; the rows made stand
    if (d.failureInSplitComparisons)
        auditLog("Form8_Listview13", 1);
    else
        reportTrappedError(d.failure, "ListView13");
}
