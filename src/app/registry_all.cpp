#include "app/registry_all.h"

#include "windows/portal/launcher_window.h"
#include "windows/portal/loading_popup.h"
#include "windows/portal/required_update.h"
#include "windows/portal/sending_box_controls.h"
#include "app/registry_ballparks.h"
#include "app/registry_community.h"
#include "app/registry_custom.h"
#include "app/registry_customleague.h"
#include "app/registry_dashboard.h"
#include "app/registry_install.h"
#include "app/registry_join.h"
#include "app/registry_main.h"
#include "app/registry_manager.h"
#include "app/registry_office.h"
#include "app/registry_personnel.h"
#include "app/registry_printables.h"
#include "app/registry_replay.h"
#include "app/registry_scouting.h"
#include "app/registry_reports.h"
#include "app/registry_workbench.h"
#include "app/window_index.h"
#include "frame/dispatch.h"

void registerAllWindows()
{
    registerWindow(launcherWindow());
    registerWindow(loadingPopupWindow());
    registerWindow(requiredUpdateWindow());
    registerWindow(sendingBoxWindow());
    registerCommunityWindows();
    registerJoinWindows();
    registerDashboardWindows();
    registerCustomizationWindows();
    registerCustomLeagueWindows();
    registerInstallWindows();
    registerMainWindows();
    registerManagerWindows();
    registerOfficeWindows();
    registerPersonnelWindows();
    registerReplayWindows();
    registerScoutingWindows();
    registerReportsWindows();
    registerWorkbenchWindows();
    registerPrintableWindows();
    registerBallparkWindows();
    setLeagueWindows(leagueWindowNames());
    setReopenedAfterImportWindows(reopenedAfterImportNames());
}
