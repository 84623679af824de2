#include "app/registry_join.h"

#include "frame/dispatch.h"
#include "windows/community/unlock_league.h"
#include "windows/community/join_league.h"
#include "windows/community/join_status.h"
#include "windows/community/franchise_profile.h"

void registerJoinWindows()
{
    registerWindow("FORM36", FORM36_Design, FORM36_Events, FORM36_Display);
    registerWindow("FORM36A", FORM36A_Design, FORM36A_Events, FORM36A_Display);
    registerWindow("FORM26", FORM26_Design, FORM26_Events, FORM26_Display);
    registerWindow("FORM37", FORM37_Design, FORM37_Events, FORM37_Display);
}
