// The hand-over from the custom league designer FORM30 to the league installer FORM13.
#include "windows/customleague/custom_league_handover.h"

#include "server/join.h"
#include "windows/community/join_league_handover.h"
#include "windows/community/league_installer.h"

bool customLeagueInstall(const std::string& alias)
{
    if (alias.empty())
        return false;
    gRequestLeague = alias;
    gRequestState = 0;
    leagueInstallerInstallWhenValidated();
    return leagueInstallRequested(alias);
}
