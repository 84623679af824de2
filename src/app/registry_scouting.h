#pragma once
// The scouting windows' rows of the dispatch table.
void registerScoutingWindows();
