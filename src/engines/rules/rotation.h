#pragma once
// The owner's starting rotation as the rotation planner changes it: the order
// of the starters, the depth and the rotation type, over the league arrays of
// the owner's team (gMyTeam). gRotation(team, position) holds the pitcher
// slot at each position 1 to 11; gRotationSize the depth (the positions in
// use, from 1); gRotationMode the type: 1 Standard (3 to 5 men), 4 Extended
// (6 to 11). Positions past the depth keep their slots, unused.
#include "leaguedata/leaguearrays.h"

// The highest rotation position there is.
inline constexpr int kRotationPositions = 11;

// The rotation types the planner sets.
inline constexpr int kRotationStandard = 1;
inline constexpr int kRotationExtended = 4;

// The type that goes with a depth: Extended past five men, else Standard.
int rotationTypeOf(int depth);

// Moves the pitcher dragged from position p onto position t (1-based; a
// target beyond the last position lands on it): the positions between move
// one place toward p.
void rotationMove(LeagueData& d, int p, int slot, int t);
// Deletes position p: the positions after it up to the depth move up one and
// the depth drops by one (never below 1).
void rotationTrash(LeagueData& d, int p);
// Puts an eligible pitcher onto the row k (0-based; -1 below the rows): the
// pitcher there is replaced, or below the rows the depth grows by one. False
// when the rotation is full (nothing changes).
bool rotationInsert(LeagueData& d, int k, int slot);
// The rotation type: Standard holds the depth to at most 5, Extended to at least 6.
// Positions that come into use show the pitcher they last held; one whose
// pitcher already stands above it takes the free starter (cleared to start,
// signed, no bullpen role, not yet in the rotation) with the most starts this
// season. With no such starter the position is left as it was.
void rotationSetType(LeagueData& d, int mode);
// The depth from the slider, and the type that goes with it; positions that
// come into use are filled as rotationSetType fills them.
void rotationSetDepth(LeagueData& d, int depth);

// Whether the owner's pitcher slot may start: on the active roster, not
// "OPEN", cleared to start (gRosterPitcherStartOk above 0), and in October
// (the post-season) of a league that is not custom, a reliever (pool above
// 2) only with his career mark.
bool rotationEligible(const LeagueData& d, int slot);
