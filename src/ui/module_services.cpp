// The program's table of module services.
#include "ui/module_services.h"

ModuleServices& moduleServices()
{
    static ModuleServices services;
    return services;
}
