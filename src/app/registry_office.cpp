#include "app/registry_office.h"

#include "frame/dispatch.h"
#include "windows/office/net_worth_controls.h"
#include "windows/office/team_finances_controls.h"
#include "windows/office/values_table_controls.h"

void registerOfficeWindows()
{
    registerWindow(teamFinancesWindow());
    registerWindow(valuesTableWindow());
    registerWindow(netWorthWindow());
}
