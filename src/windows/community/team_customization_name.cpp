// The Name and Language tabs of the team customization window FORM21: the request
// for a new team name (the ".nam" request file, queued for upload under
// code N) and the team suffix of the league's settings.
#include <fstream>

#include "frame/globals.h"
#include "frame/settings.h"
#include "kit/controls.h"
#include "kit/msgbox.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/teamfilename.h"
#include "platform/atomic_write.h"
#include "platform/paths.h"
#include "platform/strings.h"
#include "server/logosync.h"
#include "server/sendqueue.h"
#include "windows/community/team_customization.h"
#include "windows/community/team_customization_controls.h"
#include "windows/community/team_customization_steps.h"

namespace team_customization_name_cpp {
namespace {

// Field n (from 1) of the owner team's entry of gLgTeamCities.
std::string teamCityField(size_t n)
{
    const std::string& cities = gLeague.gLgTeamCities;
    const int team = gLeague.gMyTeam;
    if (team < 1)
        return {};
    size_t start = 0;
    for (int entry = 1; entry < team; ++entry) {
        start = cities.find('|', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const size_t end = cities.find('|', start);
    const std::string entry = cities.substr(start, end == std::string::npos ? std::string::npos : end - start);
    size_t from = 0;
    for (size_t field = 1; field < n; ++field) {
        from = entry.find('-', from);
        if (from == std::string::npos)
            return {};
        ++from;
    }
    const size_t to = entry.find('-', from);
    return entry.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

} // namespace
} // namespace team_customization_name_cpp

std::string teamCityPrefix()
{
    using namespace team_customization_name_cpp;
    return teamCityField(3);
}

bool teamHasFixedIdentity()
{
    using namespace team_customization_name_cpp;
    return !teamCityField(4).empty();
}

std::string nameRequestCompose(const std::string& typed, const std::string& cityPrefix)
{
    std::string name = typed;
    if (!cityPrefix.empty())
        for (size_t at; (at = name.find(cityPrefix)) != std::string::npos;)
            name.erase(at, cityPrefix.size());
    name = trimLeadingBlanks(name);
    if (cityPrefix.size() > 1)
        name = cityPrefix + " " + name;
    return name;
}

std::string nameRequestFile()
{
    // named after the team file: a name that would reach outside the league
    // folder (a separator, "..") gives no request file at all
    const std::string file = team8(gLeague.gMyTeamName) + ".nam";
    if (!isSafeFileComponent(file))
        return {};
    return leagueFolderText() + "\\" + file;
}

void fileNameRequest()
{
    const std::string current = kTeamCustomization.text(TeamCustomizationControl::CurrentName);
    const std::string typed = kTeamCustomization.text(TeamCustomizationControl::NewName);
    const std::string right = kTeamCustomization.text(TeamCustomizationControl::Rights);
    const std::string prefix = kTeamCustomization.text(TeamCustomizationControl::CityPrefix);
    // the shown right is an editable box: the league's own right decides too
    if (typed == current || typed.empty() || right != "YES" || gLeague.gNameChangeRights < 1 ||
        teamHasFixedIdentity())
        return;

    const std::string composed = nameRequestCompose(typed, prefix);
    const std::string file = nameRequestFile();
    if (file.empty() || !atomicWrite(nativePath(file), composed + "\r\n"))
        return; // without its file the request cannot be sent
    if (composed == current)
        return;
    ftpSendQueue("add", "N");
    setPendingSend(true, gLeagueAlias);
    kit::msgBox(kTeamCustomization.name(), "Name Change Request",
                std::string("Your request is being sent. Please remember that your new name will not be shown ") +
                    "until the next transactions or draft event!",
                "OK");
}

// The first line of the request file, "" when it cannot be read.
std::string storedNameRequest()
{
    const std::string file = nameRequestFile();
    if (file.empty())
        return {};
    std::ifstream in(nativePath(file), std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

void teamSuffixChange() { settings("[TMSUFFIX]", kTeamCustomization.text(TeamCustomizationControl::Suffix), "L", 0); }
