#pragma once
// The box score windows' rows of the dispatch table and their league-switch reset.
void registerReplayWindows();
