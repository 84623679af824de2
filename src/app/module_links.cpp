// The module services of the program, filled from the modules that provide them.
#include "app/module_links.h"

#include <string>

#include "server/sqlstatements.h"
#include "ui/module_services.h"
#include "windows/portal/portal.h"

void installModuleServices()
{
    ModuleServices& s = moduleServices();
    // portal: the pictures of the data folder's "portal\", fetched when missing
    s.portalImage = [](const std::string& name) { return getPortalImage(name); };
    // the league's champion banner
    s.championBanner = [](const std::string& alias) {
        int status = 0;
        return MySQL_SelectValue("txt", "banners", "lgflag", alias, status);
    };
}
