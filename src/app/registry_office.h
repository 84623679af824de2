#pragma once
// The franchise office windows' rows of the dispatch table.
void registerOfficeWindows();
