#include "windows/portal/main_window_session.h"

#include "server/leaguewire.h"
#include "ui/serverreply.h"
#include "frame/globals.h"
#include "frame/texthelpers.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/formfront.h"
#include "kit/forms.h"
#include "leaguedata/leaguearrays.h"
#include "ui/logos.h"
#include "leaguedata/teamnames.h"
#include "platform/registry.h"
#include "server/leagueloader.h"
#include "server/leaguelisting.h"
#include "windows/portal/main_window.h"
#include "windows/portal/main_window_controls.h"
#include "kit/mdi.h"
#include "windows/portal/main_window_notices.h"
#include "windows/portal/dashboard.h"
#include "windows/portal/portal.h"
#include "windows/portal/resultfetch.h"
#include "platform/strings.h"
#include "windows/community/uninstall_release.h"
#include "windows/portal/launcher_window.h"
#include "windows/portal/launcher_window_controls.h"
#include "windows/portal/main_window_handlers.h"
#include "server/leagueuninstall.h"

namespace main_window_session_cpp {
namespace {

const char* const kForm = kMainWindow.formName();

// The owner's team's items of the wire as the server last gave them, and their league.
std::string gTeamWireItems, gTeamWireLeague;

std::string ownerTeamName()
{
    if (gLeague.gMyTeam >= 1 && gLeague.gMyTeam <= gLeague.gNumTeams)
        return gLeague.gTeamName.get(gLeague.gMyTeam);
    return "";
}

} // namespace
} // namespace main_window_session_cpp

void form2InstallResultRoad() { installProgramNoticeSink(); }

int form2LoadLeague() { return loadTeam(); }

std::string form2LeagueLoaded()
{
    using namespace main_window_session_cpp;
    FORM23_Display("Form2", 0, 0);
    kit::mdiMaximise("FORM23", true); // kept filling the client area
    chooseSkin();
    teamAbbreviationsBuild(gLeague.gTeamName, gLeague.gNumTeams);
    form2TeamWireFill();
    const std::string logo = teamLogoFile(gLeague.gMyTeam);
    kMainWindow.call(drawLogoBadge, MainWindowControl::Badge, logo, ownerTeamName());
    std::string shown = gLeagueAlias;
    for (size_t at = shown.find("Custom_"); at != std::string::npos; at = shown.find("Custom_"))
        shown.erase(at, 7);
    kDashboard.setText(DashboardControl::LeagueBand, shown);
    return logo;
}

void form2TeamWireFill()
{
    askServer(kMainWindow.name(), [league = gLeagueAlias, team = gLeague.gMyTeam] { return teamWireTextFor(league, team); },
              [league = gLeagueAlias](const std::string& text) {
                  using namespace main_window_session_cpp;
                  gTeamWireItems = text;
                  gTeamWireLeague = league;
                  form2TeamWireShow();
              });
}

std::string form2TeamWireText(const std::string& items, bool newerResultsWait, const std::string& loadedDay)
{
    if (!newerResultsWait)
        return items;
    const std::string loaded = loadedDay.empty() ? std::string("Your loaded results are older")
                                                 : "Your loaded results are of sim day " + loadedDay;
    return "The items below tell the league's latest sim day. " + loaded +
           ": Get Sim Results to load the newer ones.\r\n\r\n" + items;
}

void form2TeamWireShow()
{
    using namespace main_window_session_cpp;
    if (!kit::formExists(kMainWindow.name()) || gTeamWireLeague != gLeagueAlias)
        return; // the open league's items have not come yet
    const std::string day = trimBlanks(fieldOfText(gLeague.gSimDate, 1, ':'));
    const std::string text = form2TeamWireText(gTeamWireItems, newResultsBulbLit(), day);
    // (the box gives its lines back with line feeds alone; set only when changed, its scroll kept)
    if (replaceAll(kMainWindow.text(MainWindowControl::TeamWire), "\r", "") != replaceAll(text, "\r", ""))
        kMainWindow.setText(MainWindowControl::TeamWire, text);
}

void form2NotLoaded(int loadResult)
{
    if (loadResult != 99 && loadResult != 10) {
        form2LauncherStatus(kForm2NotLoaded);
        return;
    }
    askServer(kLauncherWindow.name(),
              [alias = gLeagueAlias, userId = gUserId] { return leagueReleaseCompleted(alias, userId); },
              [alias = gLeagueAlias](bool released) {
                  if (!released)
                      form2LauncherStatus(kForm2NotLoaded);
                  else if (form2LeagueInstalled(alias))
                      form2OpenUninstall(alias);
              });
}

bool form2LeagueInstalled(const std::string& alias)
{
    for (int k = 1; k <= gLeagueCount && lgIndex.inBounds(k); ++k) {
        std::string entry = lgIndex.get(k);
        std::erase(entry, '\\');
        if (!entry.empty() && entry == alias)
            return true;
    }
    return false;
}

void form2OpenUninstall(const std::string& alias)
{
    gReleasedLeague = alias;
    FORM24_Display("Form1");
}

void form2LauncherStatus(const std::string& text) { kLauncherWindow.setText(LauncherWindowControl::StatusText, text); }

void form2RestoreLauncher()
{
    if (!kit::formExists(kLauncherWindow.name()))
        return;
    kit::formMinimise(kLauncherWindow.name(), false);
    kit::formShow(kLauncherWindow.name(), true);
    kit::formBringForward(kLauncherWindow.name());
    // what it showed of the league is as old as the session
    launcherLeagueWireReread();
}

void form2LauncherForward()
{
    if (!kit::formExists(kLauncherWindow.name()))
        return;
    kit::formShow(kLauncherWindow.name(), true);
    kit::formBringForward(kLauncherWindow.name());
}

void form2ResumeLauncherBanners() { portalRotatorStart(); }

void form2FirstRunShown()
{
    if (regReadString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun") == "1")
        regWriteString(HKEY_LOCAL_MACHINE, kProgramKey, "firstrun", "2");
}
