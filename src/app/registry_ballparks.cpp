#include "app/registry_ballparks.h"

#include "frame/dispatch.h"
#include "server/importclose.h"
#include "windows/ballparks/ballpark_operations.h"
#include "windows/ballparks/ballpark_operations_controls.h"
#include "windows/ballparks/park_diagram.h"
#include "windows/portal/leagueswitch.h"

void registerBallparkWindows()
{
    registerWindow(ballparkOperationsWindow());
    registerWindow(parkDiagramWindow());
    // its closing writes the team file
    addCloseBeforeImport(kBallparks.name(), [] { closeBallparkOperations(); });
    // another league's or team's park is found again by the next park list fill
    addLeagueSwitchReset("ballpark operations", [] { resetBallparkLeagueState(); }, true);
}
