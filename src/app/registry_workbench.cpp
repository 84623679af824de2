#include "app/registry_workbench.h"

#include "frame/dispatch.h"
#include "windows/workbench/player_workbench_controls.h"

void registerWorkbenchWindows()
{
    // ---- the player workbench
    registerWindow(playerWorkbenchWindow());
}
