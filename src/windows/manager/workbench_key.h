#pragma once
// The workbench player key of the owner's roster players, the text by which
// the manager controls and the personnel windows hand a player to the player
// workbench (ui/module_services.h, workbench).
#include <string>

// The player workbench's key of slot s of the owner's team (kind 1 batter,
// 2 pitcher): "lead,number,db id,era,pool,R,name,marks", numbers zero-padded.
std::string workbenchPlayerKey(int lead, int kind, int slot);
