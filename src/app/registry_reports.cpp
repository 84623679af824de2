#include "app/registry_reports.h"

#include "frame/dispatch.h"
#include "leaguedata/propertykey.h"
#include "server/leagueloader.h"
#include "windows/reports/leaders_page.h"
#include "windows/reports/performance_graph.h"
#include "windows/reports/player_reports_page.h"
#include "windows/reports/pennant_race.h"
#include "windows/reports/playoff_information.h"
#include "windows/reports/season_records.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/team_reports_page.h"
#include "windows/reports/team_abbreviations.h"

void registerReportsWindows()
{
    registerWindow(statisticalReportsWindow());
    registerWindow(teamAbbreviationsWindow());
    registerWindow(performanceGraphWindow());
    registerWindow(playerReportsPageWindow());
    // the individual player reports page in FORM31: added when its page is
    // first shown, its lists filled then (gWorkbenchTeam) and by the period
    // (all but Impact), its tab and team chosen by a jump
    ReportPageForms& p = reportPageForms();
    p.individualPage = [](const std::string& parent, int pager) { FORM33_Display(parent, pager); };
    p.playerListsFill = [] { playerReportsListsFill(gWorkbenchTeam, true); };
    p.playerPeriodListsFill = [] { playerReportsListsFill(gStatsScope, false); };
    p.individualTab = [](int tab) { playerReportsTab(tab); };
    p.individualTeam = [](int team) { playerReportsTeam(team); };
    // the team reports page in FORM31: added when its page is first shown,
    // its six lists filled then and by the period and league scope
    registerWindow(teamReportsPageWindow());
    p.teamPage = [](const std::string& parent, int pager) { FORM32_Display(parent, pager); };
    p.teamListsFill = [] { teamReportsListsFill(gStatsScope); };
    // the leaders page in FORM31's client area: created when its page is
    // first shown, its five lists refilled by the period and league scope
    registerWindow(leadersPageWindow());
    p.leadersPage = [](const std::string& parent) { FORM34_Display(parent, 0, 0); };
    p.leadersFill = [] { leadersListsFill(); };
    registerWindow(pennantRaceWindow());
    registerWindow(playoffInformationWindow());
    registerWindow(seasonRecordsWindow());
}
