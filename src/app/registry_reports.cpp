#include "app/registry_reports.h"

#include "frame/dispatch.h"
#include "windows/reports/performance_graph.h"
#include "windows/reports/statistical_reports.h"
#include "windows/reports/team_abbreviations.h"

void registerReportsWindows()
{
    registerWindow(statisticalReportsWindow());
    registerWindow(teamAbbreviationsWindow());
    registerWindow(performanceGraphWindow());
}
