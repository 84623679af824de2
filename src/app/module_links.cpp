// The module services of the program, filled from the modules that provide them.
#include "app/module_links.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "engines/parks/parkmodel.h"
#include "engines/parks/parknarrative.h"
#include "engines/reports/printables.h"
#include "engines/scouting/assessment.h"
#include "engines/scouting/profile.h"
#include "frame/auditlog.h"
#include "frame/message.h"
#include "kit/forms.h"
#include "kit/richtext.h"
#include "kit/threads.h"
#include "leaguedata/leaguearrays.h"
#include "server/leagueloader.h"
#include "ui/module_services.h"
#include "ui/noparkmodel.h"
#include "windows/community/image_viewer.h"
#include "windows/community/league_installer.h"
#include "windows/customleague/host_panel.h"
#include "windows/customleague/league_designer_controls.h"
#include "windows/manager/manager_controls_controls.h"
#include "windows/manager/manager_tab_draft.h"
#include "windows/manager/manager_tab_hitting_controls.h"
#include "windows/manager/manager_tab_pitching.h"
#include "windows/portal/portal.h"
#include "windows/scouting/scouting.h"
#include "windows/reports/statistical_reports.h"
#include "windows/workbench/player_workbench.h"

void installModuleServices()
{
    ModuleServices& s = moduleServices();
    // portal: the pictures of the data folder's "portal\", fetched when missing
    s.portalImage = [](const std::string& name) { return getPortalImage(name); };
    // ballparks: the park model of a league, city and season. A Negro-league
    // city without any model is said once: in a box on the window thread, in
    // the audit log from any other (the replay's autoplay thread)
    s.parkModelLookup = [](int league, int city, int year, int, int noFallback, const std::string& teamCode,
                           int mode) {
        ParkModelLookup found = parkModelLookup(league, city, year, noFallback, teamCode, mode);
        if (found.unlocated) {
            if (kit::onGuiThread())
                showBox("", "", kParkModelUnlocated);
            else
                auditNote(kParkModelUnlocated);
        }
        return std::move(found.row);
    };
    // the generic field diagram marked "No Park Model"
    s.parkNoModelCanvas = [](const std::string& form, int canvas) { parkNoModelCanvas(form, canvas); };
    // a park described from its shape and factors
    s.parkShapeNarrative = [](const ParkNarrativeInputs& p) {
        return parkShapeNarrative(p.distances, p.walls, static_cast<float>(p.homeRunsLeft),
                                  static_cast<float>(p.homeRunsRight), static_cast<float>(p.doubles),
                                  static_cast<float>(p.triples), static_cast<float>(p.runs));
    };
    // assessment and scouting: the personnel windows' briefings over the
    // loaded league, this season or the period the player tables show
    s.assessment = [](int kind, int dbId, int team, int slot, int number, int career) {
        const AssessmentReport r = kind == 2 ? pitcherAssessment(gLeague, gStatsScope, dbId, team, slot, number, career)
                                             : batterAssessment(gLeague, gStatsScope, dbId, team, slot, number, career);
        return PlayerAssessment{r.rows, r.narrative};
    };
    // the profile boxes of the personnel windows and the roster lists' usage light
    s.playerProfile = [](int team, int kind, int slot) { return player_profile(team, kind, slot); };
    s.usageLight = [](int team, int pool, float realPlay, int remaining, const std::string& mark) {
        return rplLight(team, pool, realPlay, remaining, mark);
    };
    // opponent scouting from the upcoming games: the hitters (no pitcher
    // slot) or the pitchers with the named one as the expected starter
    s.scout = [](const std::string& parent, int opponent, int pitcherSlot, int park, const std::string& game) {
        if (pitcherSlot < 0)
            scoutHitters(parent, 1, opponent, park, game);
        else
            scoutPitchers(parent, 1, opponent, pitcherSlot, park, game);
    };
    // the statistical reports: the window on its first page, or asked to jump
    // to a player's statistics (opened, or handed the jump when open)
    s.reports = [](const std::string&, const std::string& jump) {
        if (jump.empty())
            openStatisticalReports();
        else
            statisticalReportsJump(jump);
    };
    // its individual player page on a team (one past the teams: the award contenders)
    // the player workbench: on the player of a key, or (no key) on the owner's roster
    s.workbench = [](const std::string& parent, const std::string& key) {
        if (key.empty())
            workbenchOpenOnRoster(parent);
        else
            workbenchOpenFor(parent, key);
    };
    s.playerReports = [](const std::string&, int team) { statisticalReportsIndividualPage(team); };
    // the desktop: its opener, and the end of the process
    s.openExternal = [](const std::string& target) { return kit::openExternal(target); };
    s.endProcess = [] {
        chatAttachmentFolderRemove();
        std::fflush(nullptr);
        std::_Exit(0);
    };
    // the join completion hands the joined league to the league installer
    s.installerOpen = [](const std::string&) { leagueInstallerOpenForJoin(); };
    s.installerContinue = [](const std::string&) { leagueInstallerContinueJoin(); };
    s.installerClose = [] { leagueInstallerCloseAfterJoin(); };
    s.installerNote = [](const std::string& text) { leagueInstallerNote(text); };
    // the manager controls' lists, shown again after the windows it opens change them
    s.draftCardRefill = [] { Form4_DraftCardFill(-1); };
    s.rosterListsRefill = [] {
        if (!kit::formExists(kManagerControls.name()))
            return;
        Form4_PitchingRosterFill();
        Form4_BattingRosterFill();
    };
    // custom leagues: the league designer, opened under the launcher or the host panel
    s.leagueDesigner = [](const std::string& parent) { FORM30_Display(parent); };
    // printable reports: the owner's draft card written and printed over the manager controls
    s.hostPanel = [](const std::string& parent, int pager) { FORM40_Display(parent, pager); };
    s.printDraftCard = [](const std::string& alias) { draftCardPrint(alias, "FORM4"); };
}
