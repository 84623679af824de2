#pragma once
// The profile canvases of the player workbench's Sim Drill-Down page: the
// pitcher at the plate (315), pitching (320), batting (325) and fielding
// (330) profiles of a player against his population, and the graph context
// combo 335 that chooses the population (gProfileScope). Each routine takes
// the player's sim id (0 or less draws nothing) and reads era and pool from
// the workbench key; the shapes come from engines/stats/profile_canvas.h.
#include <cstdint>

void pitcherHitProfileDraw(int32_t playerId);
void pitchProfileDraw(int32_t playerId);
// When it draws the bars it also redraws the fielding canvas.
void batProfileDraw(int32_t playerId);
void defProfileDraw(int32_t playerId);

// Combo 335: a change sets the scope (item 0 all players, 1 the era and pool,
// 2 the pool over all eras) and redraws the four canvases.
void Form8_ScopeCombo_Events(int cmsg, int cval);

// The load's part: scope 2 with item 1 chosen, then the four canvases for the
// key's player (pitching, batting, fielding, at the plate); with no player
// the canvases show their plain panels.
void workbenchProfilesLoad();
// The four canvases for the key's player, in the load's order.
void workbenchProfilesDraw();
