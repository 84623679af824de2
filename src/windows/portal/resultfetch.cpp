#include "windows/portal/resultfetch.h"

#include "frame/globals.h"
#include "platform/strings.h"
#include "server/buildcheck.h"
#include "server/resultgetter.h"
#include "windows/portal/leagueswitch.h"

namespace {

} // namespace

bool newResultsListed(const std::string& list, const std::string& alias)
{
    const std::string wanted = trimBlanks(alias);
    if (wanted.empty() || trimBlanks(list) == "None")
        return false;
    // Whole items only: a plain text search would find one alias inside another.
    size_t from = 0;
    for (;;) {
        const size_t end = list.find(';', from);
        const std::string item =
            trimBlanks(list.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (item == wanted)
            return true;
        if (end == std::string::npos)
            return false;
        from = end + 1;
    }
}

bool newResultsBulbLit() { return newResultsListed(gNewResultLeagues, gLeagueAlias); }

std::string newResultsBulbResource() { return newResultsBulbLit() ? "$BULBON" : "$BULBOFF"; }

bool resultFetchStart()
{
    if (gLeagueSwitching != 0)
        return false; // the switch holds the server threads; the new league's results come after it
    return startGetResultsThread();
}

int resultFetchCursor() { return newResultsBulbLit() ? 15 : 19; }
