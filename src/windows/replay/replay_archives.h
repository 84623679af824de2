#pragma once
// The replay archives window FORM93 ("Replay Archives and Games"): the small
// picker the replay viewer opens. It lists the league's replay archives and
// the games of the archive in view, loads the chosen archive or game into the
// viewer's engine and asks the viewer to redraw (event 410 with value -1 to
// the viewer's form); two buttons jump to the owner's previous and next game.
#include <string>
#include <vector>

#include "engines/replay/replayrows.h"
#include "windows/replay/replay_archives_controls.h"

// The owner's game next to list item `from` in a direction (-1 previous, +1
// next): the first label after it that holds the team's name, searched to
// either end of the archive's list. -1 when none, or for an empty name.
int ownerGameSearch(const std::vector<std::string>& labels, int from, int direction, const std::string& team);

// The games of an archive's list as the owner reads them: without their
// numbers, the two games of a double-header told apart by " (1)" and " (2)"
// after the order of their game numbers.
std::vector<std::string> replayGamesShown(const ReplayGameList& list);

void FORM93_Display(const std::string& parent);
