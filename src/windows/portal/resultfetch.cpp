#include "windows/portal/resultfetch.h"

#include "frame/globals.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/newresultlist.h"
#include "server/resultgetter.h"
#include "windows/portal/leagueswitch.h"

bool newResultsBulbLit() { return newResultsListed(gNewResultLeagues, gLeagueAlias); }

std::string newResultsBulbResource() { return newResultsBulbLit() ? "$BULBON" : "$BULBOFF"; }

bool resultFetchStart()
{
    if (gLeagueSwitching != 0)
        return false; // the switch holds the server threads; the new league's results come after it
    return startGetResultsThread();
}

int resultFetchCursor() { return newResultsBulbLit() ? 15 : 19; }
