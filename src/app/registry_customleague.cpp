#include "app/registry_customleague.h"

#include "frame/dispatch.h"
#include "windows/customleague/challenge_info_controls.h"
#include "windows/customleague/host_panel_controls.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/customleague/request_status_controls.h"
#include "windows/customleague/slot_designer_controls.h"

void registerCustomLeagueWindows()
{
    registerWindow(leagueDesignerWindow());
    registerWindow(requestStatusWindow());
    registerWindow(hostPanelWindow());
    registerWindow(challengeInfoWindow());
    registerWindow(slotDesignerWindow());
}
