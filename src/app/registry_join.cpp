#include "app/registry_join.h"

#include "frame/dispatch.h"
#include "windows/community/unlock_league_controls.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/community/franchise_profile_controls.h"
#include "windows/community/join_league.h"
#include "windows/portal/portal.h"

void registerJoinWindows()
{
    registerWindow(joinLeagueWindow());
    registerWindow(joinStatusWindow());
    registerWindow(unlockLeagueWindow());
    registerWindow(franchiseProfileWindow());
    // the join windows' league and promotion pictures come from the portal folder
    gJoinPortalImage = [](const std::string& name) { return getPortalImage(name); };
}
