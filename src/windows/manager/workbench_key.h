#pragma once
// The workbench player key of a roster player, the text by which the manager
// controls, the personnel windows and the player reports hand a player to the
// player workbench (ui/module_services.h, workbench).
#include <string>

// The player workbench's key of slot s of a team (kind 1 batter, 2 pitcher):
// "lead,number,db id,era,pool,R,name,marks", numbers zero-padded.
std::string workbenchPlayerKey(int lead, int team, int kind, int slot);
