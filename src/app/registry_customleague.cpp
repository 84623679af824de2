#include "app/registry_customleague.h"

#include "frame/dispatch.h"
#include "windows/customleague/league_designer_controls.h"

void registerCustomLeagueWindows()
{
    registerWindow(leagueDesignerWindow());
}
