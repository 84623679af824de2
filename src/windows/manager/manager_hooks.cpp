// The manager controls' slots for the services of later modules.
#include "windows/manager/manager_hooks.h"

ManagerHooks& managerHooks()
{
    static ManagerHooks hooks;
    return hooks;
}
