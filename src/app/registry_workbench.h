#pragma once
// The player workbench's windows in the routing table.
void registerWorkbenchWindows();
