#pragma once
// The pitching side of the workbench's simulated drill-down as data: one
// pitcher's simulated record set against his era and pool, his pool and all
// pitchers, for the whole career or one of fifteen splits, every counting
// figure projected onto his reference innings (the innings of one typical
// historical season of his in that split, or the override of the innings
// track bar); and the SIM TOTALS text beside it. Everything is read from the
// data folder's simulated-statistics files, player databases, career and
// rankings records and the comparison sums; the window puts the rows into
// its list and reports what the drill-down says went wrong.
//
// Cells whose divisor is 0 (a split or group without outs or at-bats, a rate
// without hits or baserunners) read "-". A player past the end of the
// simulated files is never read: he has no outs and no rows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// TOTAL, HOME, ROAD, LEFT, RIGHT, EMPTY, ON BASE, STARTER, RELIEVER, 1ST HALF,
// 2ND HALF, SP POOL, SSP POOL, RP POOL, OEP POOL: the order of the split combo.
inline constexpr int kPitchDrillSplits = 15;
inline constexpr int kPitchDrillColumns = 27; // COMPARE, W, L, ... G/F

// The first stat of a split's block of pitching table 1 (0 for TOTAL, whose
// cells read the whole-career stats): 28 + 12 x split.
int pitchSplitBlock(int split);

// The workbench key's pool as the drill-down uses it: 1 SP, 2 SSP, 3 RP,
// 4 OEP; a batter's pool (or any other value) counts as SP.
int pitchDrillPool(int keyPool);

// ---- The reference innings ------------------------------------------------------

struct PitchReference {
    std::array<int, kPitchDrillSplits> innings{}; // R of each split
    int era = 0;              // the era of the same-era comparison (the key's unless a season in the pool gives one)
    int rankId = 0;           // the sim id the rankings are read under (0 none)
    int idStructureError = 0; // the run-time error of reading the player's season list (0 read)
    int threshold = 0;        // the override the innings follow: the career innings of a
                              // Negro-league pitcher, else minIp (0 none); the thumb shows it
    bool careerOverride = false; // the threshold is the career innings, not the track bar's
};

// From the player's historical seasons in the id record of simId: the
// seasons in `pool` (1..4) give the innings, their count (stat 510 of the
// last, a count not above 0 counting as none) the divisor, with all his
// pitching seasons in their place when none is counted; sums are rounded to
// whole innings as they grow. A positive minIp (or the career override)
// replaces every R. readSeasons false: no season is read (a player without
// simulated records).
PitchReference pitchReferenceInnings(int32_t simId, int pool, int defaultEra, int minIp, bool readSeasons = true);

// Where the innings track bar's thumb stands after a fill (0..maxPosition):
// on a career override at its innings \ 25 (230 innings: 9); otherwise where
// the owner let it go (drillPositionOfThreshold).
int pitchThumbPosition(const PitchReference& reference, int maxPosition);

// The box text of a season list that could not be read.
std::string pitchIdStructureErrorText(int error);

// ---- The SIM TOTALS text -----------------------------------------------------------

// "SIM TOTALS:", the innings in total, by pool (with the pool's ranking of
// rankId, or "Unranked") and as starter and reliever (the lines of pools and
// roles without outs left out), 31 counting totals and four rates.
std::string pitchSimTotalsText(int32_t simId, int32_t rankId);

// ---- The list ---------------------------------------------------------------------

struct PitchDrillScope {
    std::string key; // the workbench player key
    int split = 0;   // gDrillPitchSplit
    int minIp = 0;   // gDrillMinIP: 0 the player's own innings
};

struct PitchDrill {
    PitchReference reference;
    bool hasOuts = false;                       // the player has simulated outs: rows and text
    std::vector<std::vector<std::string>> rows; // kPitchDrillColumns cells each, in list order
    std::string totals;                         // the SIM TOTALS text
    // A run-time failure that ended the rows early (0 none), and whether it
    // came while a split's comparison rows were made (the rows before it stand).
    int failure = 0;
    bool failureInSplitComparisons = false;
};

// The player himself, then " Same Era, Same Pool" (only for an era 0..19 of
// the sums), then " All Eras, Same Pool" and " All Pitchers" for TOTAL, or
// " All " + the split's pool code for a split; the text once the player's row
// is made. Comparison sums that were never loaded give no comparison rows.
PitchDrill pitchDrill(const PitchDrillScope& scope);
