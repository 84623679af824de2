#include "app/registry_printables.h"

#include "frame/dispatch.h"
#include "windows/printables/printable_reports.h"

void registerPrintableWindows() { registerWindow(printableReportsWindow()); }
