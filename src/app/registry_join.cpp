#include "app/registry_join.h"

#include "frame/dispatch.h"
#include "windows/community/unlock_league_controls.h"
#include "windows/community/join_league.h"
#include "windows/community/join_status_controls.h"
#include "windows/community/franchise_profile_controls.h"

void registerJoinWindows()
{
    registerWindow("FORM36", FORM36_Design, FORM36_Events, FORM36_Display);
    registerWindow(joinStatusWindow());
    registerWindow(unlockLeagueWindow());
    registerWindow(franchiseProfileWindow());
}
