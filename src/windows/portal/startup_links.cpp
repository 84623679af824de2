// The start-up links of the program.
#include "windows/portal/startup_links.h"

#include <vector>

#include "engines/stats/atindex_lines.h"
#include "engines/stats/poolindex.h"
#include "frame/auditlog.h"
#include "frame/settings.h"
#include "frame/startup.h"
#include "kit/controls.h"
#include "leaguedata/historical.h"
#include "leaguedata/leaguearrays.h"
#include "platform/desktop.h"
#include "server/leaguelisting.h"
#include "windows/portal/form1.h"
#include "windows/registry_all.h"

namespace {

std::string fontFaceAt(int index)
{
    if (index < 1)
        return "";
    std::vector<std::string> faces = installedFontFaces();
    return static_cast<size_t>(index) <= faces.size() ? faces[static_cast<size_t>(index) - 1] : std::string();
}

} // namespace

void installStartupLinks()
{
    gStartupLinks.allocateGlobalArrays = [] { createLeagueArrays(gLeague); };
    gStartupLinks.rivalryGroupsFill = rivalryGroupsFill;
    gStartupLinks.leagueListing = [] {
        leagueListing();
        return gLeagueCount;
    };
    gStartupLinks.atIndexLoad = atIndexLoad;
    gStartupLinks.poolIndexBuild = poolIndexBuild;
    gStartupLinks.openLauncher = FORM1_Display;
    gFontFaceQuery = fontFaceAt;
    setSettingsBoxAllowed([] { return !lgIndex.value(1).empty(); });
    setAuditCountDisplay([](const std::string& digits) { kit::setText("FORM2", 235, digits); });
    registerAllWindows();
}
