#include "app/registry_join.h"

#include "frame/dispatch.h"
#include "windows/community/unlock_league_controls.h"
#include "windows/community/join_league_controls.h"
#include "windows/community/join_status_controls.h"
#include "windows/community/franchise_profile_controls.h"

void registerJoinWindows()
{
    registerWindow(joinLeagueWindow());
    registerWindow(joinStatusWindow());
    registerWindow(unlockLeagueWindow());
    registerWindow(franchiseProfileWindow());
}
