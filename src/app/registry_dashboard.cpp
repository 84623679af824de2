#include "app/registry_dashboard.h"

#include "frame/dispatch.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/dashboard.h"

void registerDashboardWindows()
{
    registerWindow(dashboardWindow());
    registerWindow(dateStripWindow());
}
