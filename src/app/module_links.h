#pragma once
// Fills the program's table of module services (ui/module_services.h) from
// the modules that provide them: the portal pictures from the portal, the
// champion banner from the league server, the personnel windows' player
// assessments from the scouting engine. A module that is built later adds
// its entries here; until then they stay empty and the controls that wait
// for them stay disabled. Start-up calls it once (app/startup_links.h).
void installModuleServices();
