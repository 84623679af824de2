#pragma once
// Park and league normalisation of the player card's season rows. For each
// season of the card the cache keeps a baseline: the park factors of his
// park, the share of his at-bats at home and the league's rates; the adjust
// modes of the card then rewrite the row's counting and rate fields from the
// season's raw statistics and that baseline, without reading the park and
// league figures again while the player and his seasons stay the same.
//
// Park factors: items 2..8 of the park-factor text (db1 field 27, "|"-items
// that begin with the factor x 100 and ":"): HR, AVG, 1B, 2B, 3B, BB, SO;
// f = number / 100, a missing item or one of 0 or less gives 1. Home share
// h = home at-bats / (home + away) (batting stats 65 and 74, pitching 385
// and 395), 0.5 when unknown; a factor counts as e = h x f + (1 - h), since
// only his home games were played in the park.
//
// Park step: 1B' = 1B / e(1B), and likewise 2B', 3B', HR', BB', SO' (batting
// stats 24-27, 37, 39; pitching 341-344, 352, 354); H' = 1B' + 2B' + 3B' +
// HR'; TB' = 1B' + 2 x 2B' + 3 x 3B' + 4 x HR'; AVG' = H' / AB; OBA' = (H' +
// BB' + HP) / (AB + BB' + HP + SF); SLA' = TB' / AB; ISOP' = SLA' - AVG';
// pitchers: OAV' = H' / at-bats against (348), ERA' = ERA / e(r) with r the
// mean of the AVG and HR factors.
// League step (after the park step): every per-at-bat component (1B, 2B,
// 3B, HR) and per-plate-appearance component (BB, SO) is multiplied by the
// reference rate over his league's rate that season (league totals of the
// year and league of stats 2 and 1: AB 20, 1B 24, 2B 25, 3B 26, HR 27, BB
// 37, SO 39, PA 19; ERA from ER 346 over IP 337); reference rates 1B .170,
// 2B .045, 3B .007, HR .025 per AB, BB .085 and SO .170 per PA, ERA 4.00.
// A league total of 0 or less (or unreadable) leaves its dependent fields
// "-", as does a raw statistic below 0 ("not recorded").
// Written: counts as whole numbers (halves to even), averages ".000", ERA
// ".00".
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct NormRecord {
    bool valid = false;
    int32_t seasonId = 0;
    std::string key;              // park text, site codes, bats byte, field 31
    uint64_t rawHash = 0;         // of the 570 raw statistics
    std::vector<int32_t> raw;     // statistics 1..570 (index 0 unused)
    std::array<double, 7> factors{}; // HR, AVG, 1B, 2B, 3B, BB, SO
    double homeShareBat = 0.5;
    double homeSharePitch = 0.5;
    // reference over league rate: 1B, 2B, 3B, HR, BB, SO, ERA (none when a
    // league total is 0 or less)
    std::array<std::optional<double>, 7> leagueRatio;
};

extern std::vector<NormRecord> gNormCache; // slots 1..gNormCacheCount
extern int gNormCacheCount;

// An empty cache of n slots.
void normCacheReset(int n);

// Fills slot (1..gNormCacheCount) with the baseline of a season from its
// statistics 1..570 (raw[0] unused) and its 531-byte db1 record. Returns 0
// for a slot outside the cache (nothing done), 2 when the slot already holds
// that season with the same key and statistics (nothing read), 1 when built.
int normCacheLoad(int slot, int32_t seasonId, const std::vector<int32_t>& raw, const std::string& db1Record);

// The adjusted texts of a baseline: (field, text) for batting fields 22-27,
// 37, 39, 57, 58, 59, 524 and pitching fields 319, 340-344, 352, 354, 366.
std::vector<std::pair<int, std::string>> normAdjustedFields(const NormRecord& rec, bool leagueToo);

// Writes the adjusted texts of slot into row cardRow of gPlayerCardRows;
// nothing for an empty slot or one outside the cache.
void normRatesFill(int slot, int cardRow, bool leagueToo);
