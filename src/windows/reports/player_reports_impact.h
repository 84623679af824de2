#pragma once
// The pitchers hitting and impact lists of the individual player reports
// page FORM33: list 9 "Pitchers Hitting" (control 160), the pitchers'
// batting lines of the period, and list 10 "Impact" (control 165), each
// player's effect on his team's results. Their rows come from
// engines/reports/player_list_rows.h; the lists' machinery is
// player_lists.cpp.
struct PlayerList;

// Gives lists 9 and 10 their columns, rows, sorts (pitchers hitting
// descending on every column; impact ascending on PLAYER and the +/-
// columns) and row looks (AVG, and the deviation from the team, emphasised).
void impactListsDesign(PlayerList& hitting, PlayerList& impact);
