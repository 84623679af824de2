#include "app/registry_install.h"

#include "frame/dispatch.h"
#include "windows/community/league_installer.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/uninstall_release_controls.h"
#include "windows/community/results_archive.h"

void registerInstallWindows()
{
    registerWindow(leagueInstallerWindow());
    registerWindow(uninstallReleaseWindow());
    registerWindow("FORM28", FORM28_Design, FORM28_Events, FORM28_Display);
    form13WireJoinHandover();
}
