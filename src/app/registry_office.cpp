#include "app/registry_office.h"

#include "frame/dispatch.h"
#include "server/importclose.h"
#include "windows/office/net_worth_controls.h"
#include "windows/office/team_finances.h"
#include "windows/office/team_finances_controls.h"
#include "windows/office/trade_negotiator_controls.h"
#include "windows/office/values_table_controls.h"

void registerOfficeWindows()
{
    registerWindow(teamFinancesWindow());
    registerWindow(valuesTableWindow());
    registerWindow(netWorthWindow());
    registerWindow(tradeNegotiatorWindow());
    // its closing writes the team file
    addCloseBeforeImport(kTeamFinances.name(), [] { closeTeamFinances(); });
}
