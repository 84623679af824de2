#include "app/registry_custom.h"

#include "frame/dispatch.h"
#include "windows/community/team_customization.h"
#include "windows/community/logo_utility_controls.h"

void registerCustomizationWindows()
{
    registerWindow("FORM21", FORM21_Design, FORM21_Events, FORM21_Display);
    registerWindow(logoUtilityWindow());
}
