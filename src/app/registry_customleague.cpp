#include "app/registry_customleague.h"

#include "frame/dispatch.h"
#include "windows/customleague/slot_designer_controls.h"

void registerCustomLeagueWindows() { registerWindow(slotDesignerWindow()); }
