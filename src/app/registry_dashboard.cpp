#include "app/registry_dashboard.h"

#include "frame/dispatch.h"
#include "server/sqlstatements.h"
#include "windows/portal/date_strip.h"
#include "windows/portal/dashboard.h"
#include "windows/portal/portal.h"

namespace {

void displayDashboard(const std::string& parent) { FORM23_Display(parent, 0, 0); }
void displayDatePage(const std::string& parent) { FORM12_Display(parent, 125); }

} // namespace

void registerDashboardWindows()
{
    registerWindow("FORM23", FORM23_Design, FORM23_Events, displayDashboard);
    registerWindow("FORM12", FORM12_Design, FORM12_Events, displayDatePage);
    DashboardServices services;
    services.portalImage = [](const std::string& name) { return getPortalImage(name); };
    services.championBanner = [](const std::string& alias) {
        int status = 0;
        return MySQL_SelectValue("txt", "banners", "lgflag", alias, status);
    };
    setDashboardServices(std::move(services));
}
