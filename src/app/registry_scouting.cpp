#include "app/registry_scouting.h"

#include "frame/dispatch.h"
#include "windows/scouting/hitter_scouting_controls.h"
#include "windows/scouting/pitcher_scouting_controls.h"

void registerScoutingWindows()
{
    // ---- opponent scouting: the hitters' and the pitchers' report cards
    registerWindow(hitterScoutingWindow());
    registerWindow(pitcherScoutingWindow());
}
