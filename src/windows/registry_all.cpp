#include "windows/registry_all.h"

#include "windows/portal/launcher_window.h"
#include "windows/portal/loading_popup.h"
#include "windows/portal/required_update.h"
#include "windows/registry_community.h"
#include "windows/registry_custom.h"
#include "windows/registry_dashboard.h"
#include "windows/registry_install.h"
#include "windows/registry_join.h"
#include "windows/registry_main.h"

void registerAllWindows()
{
    registerForm1();
    registerForm11();
    registerForm17();
    registerCommunityWindows();
    registerJoinWindows();
    registerDashboardWindows();
    registerCustomizationWindows();
    registerInstallWindows();
    registerMainWindows();
}
