#pragma once
// The lists of the individual player reports page FORM33 that read the
// team's tables without a period: list 6 "Batting by Month" (control 135)
// and list 7 "Pitching by Month" (control 145), April to October with the
// pitching staff's and the team's rows, and list 8 "Position" (control 155),
// the team's batting by fielding position and by place in the order. Their
// rows come from engines/reports/player_list_rows.h; the lists' machinery
// is player_lists.cpp.
struct PlayerList;

// Gives lists 6, 7 and 8 their columns, rows and row looks (the emphasised
// AVG and ERA columns of April to September; the position list's labels and
// AVG columns).
void monthListsDesign(PlayerList& batting, PlayerList& pitching, PlayerList& position);
