// The hand-over from the join window FORM36 to the league installer FORM13.
#include "windows/community/join_league_handover.h"

#include "ui/module_services.h"

namespace join_league_handover_cpp {
namespace {

std::vector<std::string> gRequests;

} // namespace
} // namespace join_league_handover_cpp

bool leagueInstallRequested(const std::string& alias)
{
    using namespace join_league_handover_cpp;
    gRequests.push_back(alias);
    const ModuleServices& s = moduleServices();
    if (!moduleReady(s.installerOpen))
        return false;
    s.installerOpen(alias);
    return true;
}

bool leagueInstallContinue(const std::string& alias)
{
    const ModuleServices& s = moduleServices();
    if (!moduleReady(s.installerContinue))
        return false;
    s.installerContinue(alias);
    return true;
}

void leagueInstallClose()
{
    const ModuleServices& s = moduleServices();
    if (moduleReady(s.installerClose))
        s.installerClose();
}

void leagueInstallNote(const std::string& text)
{
    const ModuleServices& s = moduleServices();
    if (moduleReady(s.installerNote))
        s.installerNote(text);
}

const std::vector<std::string>& leagueInstallRequests()
{
    using namespace join_league_handover_cpp;
    return gRequests;
}
void clearLeagueInstallRequests()
{
    using namespace join_league_handover_cpp;
    gRequests.clear();
}
