#include "windows/portal/resultfetch.h"

#include "frame/globals.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/newresultlist.h"
#include "server/resultgetter.h"
#include "windows/manager/manager_controls.h"
#include "windows/portal/leagueswitch.h"

bool newResultsBulbLit() { return newResultsListed(gNewResultLeagues, gLeagueAlias); }

std::string newResultsBulbResource() { return newResultsBulbLit() ? "$BULBON" : "$BULBOFF"; }

bool resultFetchStart()
{
    if (gLeagueSwitching != 0)
        return false; // the switch holds the server threads; the new league's results come after it
    if (gGetResultsThread.isActive())
        return false;
    // the fetch closes the manager controls, which save and send the owner's
    // plans: the lineup check of their own exit first
    if (!form4LineupCheck())
        return false;
    return startGetResultsThread();
}

int resultFetchCursor() { return newResultsBulbLit() ? 15 : 19; }
