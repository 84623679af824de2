#include "app/registry_install.h"

#include "frame/dispatch.h"
#include "windows/community/league_installer_controls.h"
#include "windows/community/uninstall_release_controls.h"
#include "windows/community/results_archive_controls.h"

void registerInstallWindows()
{
    registerWindow(leagueInstallerWindow());
    registerWindow(uninstallReleaseWindow());
    registerWindow(resultsArchiveWindow());
}
