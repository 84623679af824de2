#pragma once
// The player pool index: by sim id (1..23543) the pitcher pool 1..4 (SP, SSP,
// RP, OEP) and the batter pool 6..12 (C, 1B, 2B, 3B, SS, OF, OEB) of every
// player of dat\AT_INDEX.DB, taken from the first such code of the line's
// pool list; 0 where a player has none. Codes 5 and 13 are never indexed.
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

constexpr int32_t kMaxSimPlayers = 23543;

extern I32Array<1> gPitcherPoolById; // 1..23543
extern I32Array<1> gBatterPoolById;  // 1..23543
extern int gPoolIndexReady;          // 1 once the index is built

// Builds the two tables from index lines (the sixth ","-field as a whole
// number is the sim id, the eighth a ":"-list of pool codes); lines whose id
// is not 1..23543 are passed over, and of a line's codes the first 1..4 and
// the first 6..12 win.
void buildPoolIndex(const StrArray<1>& indexLines, I32Array<1>& pitcherPool, I32Array<1>& batterPool);

// poolIndexBuild: the index of gAtIndexLines into gPitcherPoolById and
// gBatterPoolById, then gPoolIndexReady = 1.
void poolIndexBuild();

// The ","-field n (from 1) of a line, "" when the line has fewer fields.
std::string indexField(const std::string& line, int n);
