#pragma once
// The defense list of the individual player reports page FORM33: list 5
// "Defense" (control 130), a row per position each batter played and one per
// pitcher, with the players' places in the league's defensive rating lists.
// Its rows come from engines/reports/player_list_rows.h; the lists'
// machinery is player_lists.cpp.
struct PlayerList;

// Gives list 5 its columns, rows and row look (DEF RNK and DEF RTG emphasised).
void defenseListDesign(PlayerList& defense);
