#pragma once
// What the player workbench's four profile canvases show, as shapes for a
// canvas of a given size: the pitching, batting and at-the-plate profiles
// (one bar a metric between the population's floor and ceiling, with the
// mean's tick) and the fielding profile (range, arm and reliability scores
// against the average, and the fielder's archetype). The player's numbers
// come through a reader of the simulation databases; the scales from the
// comparison profiles (profiles.h); the shapes from profile_shapes.h.
//
// Nothing here draws: the workbench paints the shapes on its canvases.
#include <cstdint>
#include <functional>
#include <string>

#include "engines/stats/profile_shapes.h"
#include "engines/stats/profiles.h"

// One whole-number statistic of a sim id from the simulation database of
// table 1 (pitching 1), 2 (pitching 2) or 3 (batting).
using ProfileStatReader = std::function<int32_t(int table, int32_t simId, int stat)>;
// A reader over the open simulation databases: each table's record of a
// player read once, all zero for a player past the end of a database (no
// simulated statistics); another failure shows "Error n in
// profileSimReader()." and reads as zero.
ProfileStatReader profileSimReader();

// What a canvas is drawn for: the player (sim id, era and pool of his
// workbench key), the comparison population (0 all players, 1 the pool over
// all eras, 2 the era and pool), the overall rank text the workbench shows
// and the canvas's pixel size.
struct ProfileCanvasInput {
    int32_t simId = 0;
    int era = 0;
    int pool = 0;
    int scope = 0;
    std::string rankText;
    int width = 0, height = 0;
};

struct ProfileCanvas {
    bool drawn = false;   // false: nothing to draw (no player)
    bool bars = false;    // the metric rows (or scores) were drawn, not the empty state
    std::string drawName; // the drawing's tag
    ProfileShapes shapes; // in order, the first clears the canvas
};

// The pool the pitching canvases compare with: the key's pool 1..4, else the
// pitcher pool of the player once the pool index is ready (anything outside
// 1..4 becomes 1); the batting and fielding canvases' batter pool likewise
// (6..12, else 6).
int profilePitcherPool(int keyPool, int32_t simId);
int profileBatterPool(int keyPool, int32_t simId);
// The era the bar canvases compare with: 1..19, anything else 19.
int profileBarEra(int era);
// An "Unranked" rank text: the word exactly once.
bool profileUnranked(const std::string& rankText);

ProfileCanvas pitchProfileCanvas(const ProfileCanvasInput& in, const ProfileStatReader& read);
ProfileCanvas batProfileCanvas(const ProfileCanvasInput& in, const ProfileStatReader& read);
ProfileCanvas pitcherHitProfileCanvas(const ProfileCanvasInput& in, const ProfileStatReader& read);

// A fielder's facts at his primary position: its code (0 C .. 5 OF), his
// totals there and his three metric values.
struct FieldingFacts {
    int position = 0;
    FieldingTotals totals;
    double range = 0, arm = 0, reliability = 0;
};
// The facts from the open simulation databases (none, all zero, for a
// player without a batting record).
FieldingFacts fieldingFactsOf(int32_t simId);

// The fielding canvas. Its era is held to 0..19 as the bar canvases hold
// theirs to 1..19: anything outside becomes 19.
ProfileCanvas defProfileCanvas(const ProfileCanvasInput& in, const FieldingFacts& facts);
// The era the fielding canvas compares with.
int profileFieldingEra(int era);
