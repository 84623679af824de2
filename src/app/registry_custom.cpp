#include "app/registry_custom.h"

#include "frame/dispatch.h"
#include "windows/community/team_customization_controls.h"
#include "windows/community/logo_utility_controls.h"

void registerCustomizationWindows()
{
    registerWindow(teamCustomizationWindow());
    registerWindow(logoUtilityWindow());
}
