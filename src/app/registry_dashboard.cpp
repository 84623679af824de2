#include "app/registry_dashboard.h"

#include "frame/dispatch.h"
#include "server/sqlstatements.h"
#include "windows/office/definition_votes.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/dashboard.h"
#include "windows/portal/portal.h"

void registerDashboardWindows()
{
    registerWindow(dashboardWindow());
    registerWindow(dateStripWindow());
    DashboardServices services;
    services.portalImage = [](const std::string& name) { return getPortalImage(name); };
    services.championBanner = [](const std::string& alias) {
        int status = 0;
        return MySQL_SelectValue("txt", "banners", "lgflag", alias, status);
    };
    services.openVote = [] { FORM47_Display("FORM2"); };
    setDashboardServices(std::move(services));
}
