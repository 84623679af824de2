#include "app/registry_main.h"

#include "frame/dispatch.h"
#include "windows/portal/settings_window.h"
#include "windows/portal/main_window.h"
#include "windows/portal/trademsg.h"

void registerMainWindows()
{
    registerWindow(mainWindow());
    registerWindow(settingsWindow());
    registerWindow(tradePopupWindow());
}
