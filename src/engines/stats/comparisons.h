#pragma once
// The comparison sums: for every simulated statistic, its sum over the
// players of a debut era and pool, over a pool, and over all players, kept in
// the data folder's "dat\comparisons.db" and rebuilt from the simulation
// databases when that file is missing, stale or a rebuild is asked for.
//
// Building, from the index lines (era = field 3, sim id = field 6, pools =
// the ":"-list of field 8):
//   - for each line with a sim id 1..23543 and an era 1..19, and each of its
//     pool codes 1..12 (a code listed twice counts once): the player's batting
//     (0..285), pitching table 1 (0..207) and table 2 (0..50) statistics are
//     added to the era-and-pool sums and to the pool sums; a player listed in
//     several pools counts in each;
//   - gCmpBatAll: every sim id 1..23543 once, read directly;
//   - gCmpPitchAll and gCmpPitchBAll: each sim id of the index with a
//     pitcher pool code (1..5), once.
// A stored -1 ("not recorded") counts as 0; a player past the end of a
// shorter database has no statistics. Era 0 and pool 0 stay 0, so a reader
// may index any era 0..19 and pool 0..12.
//
// File layout (little-endian): "HLXCMP01", int32 version 1, int64 source
// stamp (sizes and modification times of simbat1.db, simpit1.db, simpit2.db
// and AT_INDEX.DB), then the nine tables as int64 in the order Bat, BatPool,
// BatAll, Pitch, PitchB, PitchPool, PitchBPool, PitchAll, PitchBAll, each in
// storage order (last index fastest).
#include <cstdint>
#include <string>

#include "platform/checked_array.h"

using CmpArray1 = CheckedArray<int64_t, 1>;
using CmpArray2 = CheckedArray<int64_t, 2>;
using CmpArray3 = CheckedArray<int64_t, 3>;

extern CmpArray3 gCmpBat;        // (era 0..19, pool 0..12, stat 0..285)
extern CmpArray2 gCmpBatPool;    // (pool 0..12, stat 0..285)
extern CmpArray1 gCmpBatAll;     // (stat 0..285)
extern CmpArray3 gCmpPitch;      // (era, pool, stat 0..207)
extern CmpArray3 gCmpPitchB;     // (era, pool, stat 0..50)
extern CmpArray2 gCmpPitchPool;  // (pool, stat 0..207)
extern CmpArray2 gCmpPitchBPool; // (pool, stat 0..50)
extern CmpArray1 gCmpPitchAll;   // (stat 0..207)
extern CmpArray1 gCmpPitchBAll;  // (stat 0..50)

// Where the statistics of one player come from: fills `out` with `count`
// values of table 1 (pitching 1), 2 (pitching 2) or 3 (batting) of a sim id.
// Returns false when the player lies past the end of the database (no
// statistics); other failures raise their run-time error.
using SimStatsReader = bool (*)(int table, int32_t simId, int32_t* out, int count);

// Reads through the open simulation databases (simpit1.db, simpit2.db,
// simbat1.db), one record block a player.
bool readSimStatsBlock(int table, int32_t simId, int32_t* out, int count);

// Builds the nine tables from index lines (all dimensioned anew).
void buildComparisonSums(const StrArray<1>& indexLines, SimStatsReader reader);

// The stamp of the source files under a data folder (program folder text
// ending in "\").
int64_t comparisonSourceStamp(const std::string& dataFolder);

// Serialises the nine tables with a stamp; reads them back, false (tables
// untouched) when the bytes are not a whole file of this version and stamp.
std::string comparisonFileBytes(int64_t stamp);
bool loadComparisonFileBytes(const std::string& bytes, int64_t stamp);

// populate_comparison_arrays with everything given: loads
// <dataFolder>dat\comparisons.db when it is current, else (or when
// rebuild is true) builds the sums from the index lines and the reader and
// writes the file anew (through a temporary file). Returns 1 loaded, 2 built,
// 0 after a trapped error (tables zero).
int populateComparisonsFrom(const std::string& dataFolder, const StrArray<1>& indexLines, SimStatsReader reader,
                            bool rebuild);

// populate_comparison_arrays: the same for the data folder, gAtIndexLines and
// the open simulation databases (a stale or missing file is rebuilt).
void populate_comparison_arrays();
