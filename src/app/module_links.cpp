// The module services of the program, filled from the modules that provide them.
#include "app/module_links.h"

#include <string>

#include "engines/stats/parknarrative.h"
#include "ui/module_services.h"
#include "windows/portal/portal.h"

void installModuleServices()
{
    ModuleServices& s = moduleServices();
    // portal: the pictures of the data folder's "portal\", fetched when missing
    s.portalImage = [](const std::string& name) { return getPortalImage(name); };
    // ballparks: a park described from its shape and factors
    s.parkShapeNarrative = [](const ParkNarrativeInputs& p) {
        return parkShapeNarrative(p.distances, p.walls, static_cast<float>(p.homeRunsLeft),
                                  static_cast<float>(p.homeRunsRight), static_cast<float>(p.doubles),
                                  static_cast<float>(p.triples), static_cast<float>(p.runs));
    };
}
