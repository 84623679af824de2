#include "app/registry_workbench.h"

#include "frame/dispatch.h"
#include "windows/workbench/database_info_controls.h"
#include "windows/workbench/player_workbench_controls.h"

void registerWorkbenchWindows()
{
    // ---- the player workbench
    registerWindow(playerWorkbenchWindow());
    // ---- the database information window of its Information button
    registerWindow(databaseInfoWindow());
}
