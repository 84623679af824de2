#pragma once
// The graph anchor table: floors (min) and ceilings (max) of the comparison
// profiles, read from the data folder's "dat\graph_anchors.csv".
//
// The file: a header line "profile,era,pool,metric,position,min,max,count",
// then one anchor a line with those eight fields:
//   profile  0 pitching (metrics 0 ERA, 1 OAV, 2 HR%, 3 BB%, 4 SO%),
//            1 batting (0 AVG, 1 OBP, 2 SLG, 3 HR%, 4 BB%, 5 SO%),
//            2 fielding (0 range, 1 arm, 2 reliability),
//            3 pitcher at the plate (0 AVG, 1 OBP, 2 SLG, 3 SH%);
//   era 0..19, pool 0..12; position 0..5 (C, 1B, 2B, 3B, SS, OF) for
//   fielding, 0 for the others; min and max as fractions (an HR% of 3 is
//   0.03); count the sample size, 0 for "no count".
// Lines that do not read so are passed over; a later line for the same key
// replaces an earlier one. A key without a line is a missing anchor (floor
// and ceiling 0).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/checked_array.h"

struct GraphAnchor {
    float min = 0.0f;
    float max = 0.0f;
    int32_t count = 0;
    bool present = false;
};

// a missing anchor is all zero: the table is made of zeroed memory
template <> struct ZeroedByDefault<GraphAnchor> : std::true_type {};

class GraphAnchorTable {
public:
    static constexpr int kProfiles = 4;
    static constexpr int kEras = 20;
    static constexpr int kPools = 13;
    static constexpr int kMetrics = 6;
    static constexpr int kPositions = 6;

    GraphAnchorTable();
    void clear();
    // Metrics of a profile: 5, 6, 3, 4.
    static int metricsOf(int profile);
    static bool validKey(int profile, int era, int pool, int metric, int position);
    // The anchor of a key; a missing one (or a key outside the table) is
    // all zero with present false.
    GraphAnchor at(int profile, int era, int pool, int metric, int position = 0) const;
    void put(int profile, int era, int pool, int metric, int position, const GraphAnchor& a);
    int rows() const { return rows_; }

private:
    size_t index(int profile, int era, int pool, int metric, int position) const;
    std::vector<GraphAnchor, ZeroedAllocator<GraphAnchor>> cells_;
    int rows_ = 0;
};

extern GraphAnchorTable gGraphAnchors;

// Reads the CSV bytes into the table (cleared first); returns the number of
// anchor lines stored.
int loadGraphAnchors(GraphAnchorTable& table, std::string_view bytes);

// The anchor a profile's scope reads: scope 0 the whole population (era 0,
// pool 0), 1 the pool over all eras (era 0, the pool), 2 the era and pool.
GraphAnchor scopedAnchor(const GraphAnchorTable& table, int profile, int scope, int era, int pool, int metric,
                         int position = 0);

// LoadAnchorsCSV: reads dat\graph_anchors.csv of the data folder into
// gGraphAnchors; 1 when at least one anchor was loaded, else 0 (a missing
// file gives 0 without a box; start-up goes on).
int LoadAnchorsCSV();
