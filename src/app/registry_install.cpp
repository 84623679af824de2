#include "app/registry_install.h"

#include "frame/dispatch.h"
#include "windows/community/league_installer.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/uninstall_release.h"
#include "windows/community/results_archive.h"

void registerInstallWindows()
{
    registerWindow(leagueInstallerWindow());
    registerWindow("FORM24", FORM24_Design, FORM24_Events, FORM24_Display);
    registerWindow("FORM28", FORM28_Design, FORM28_Events, FORM28_Display);
    form13WireJoinHandover();
}
