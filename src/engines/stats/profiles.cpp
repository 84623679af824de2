#include "engines/stats/profiles.h"

#include <algorithm>
#include <cmath>

#include "engines/stats/anchors.h"
#include "engines/stats/atindex_lines.h"
#include "engines/stats/comparisons.h"
#include "engines/stats/poolindex.h"
#include "engines/stats/statmath.h"
#include "frame/errortrap.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"

namespace {

constexpr int kPitchProfile = 0;
constexpr int kBatProfile = 1;
constexpr int kDefProfile = 2;
constexpr int kPitcherHitProfile = 3;

// The comparison sum of a statistic for the scope's population: the era and
// pool (2), the pool over all eras (1), or everyone (0).
double scopedSum(const CmpArray3& byEra, const CmpArray2& byPool, const CmpArray1& all, int scope, int era, int pool,
                 int stat)
{
    if (scope == 1)
        return static_cast<double>(byPool.value(pool, stat));
    if (scope == 2)
        return static_cast<double>(byEra.value(era, pool, stat));
    return static_cast<double>(all.value(stat));
}
double pitchSum(int scope, int era, int pool, int stat)
{
    return scopedSum(gCmpPitch, gCmpPitchPool, gCmpPitchAll, scope, era, pool, stat);
}
double pitchBSum(int scope, int era, int pool, int stat)
{
    return scopedSum(gCmpPitchB, gCmpPitchBPool, gCmpPitchBAll, scope, era, pool, stat);
}
double batSum(int scope, int era, int pool, int stat)
{
    return scopedSum(gCmpBat, gCmpBatPool, gCmpBatAll, scope, era, pool, stat);
}

GraphAnchor anchorOf(int profile, int scope, int era, int pool, int metric, int position = 0)
{
    return scopedAnchor(gGraphAnchors, profile, scope, era, pool, metric, position);
}

// An anchor that gives no usable scale: no line, or a ceiling of 0 or less.
bool anchorMissing(const GraphAnchor& a) { return !a.present || a.max <= 0; }

// Fielding columns of the batting simulation database by position 0..4
// (C..SS); the outfield (5) sums three positions.
constexpr int kOutsCol = 93, kPutoutCol = 55, kAssistCol = 56, kErrorCol = 81;
constexpr int kOfOuts[3] = {98, 99, 100}, kOfPutouts[3] = {65, 67, 69}, kOfAssists[3] = {66, 68, 70},
              kOfErrors[3] = {86, 87, 88};
// Catchers' throwing: runners caught (30) over stolen-base attempts (32).
constexpr int kCaughtCol = 30, kAttemptsCol = 32;
constexpr int kGamesCol = 34;

template <typename Get> FieldingTotals totalsFrom(int position, Get get)
{
    FieldingTotals t;
    if (position == 5) {
        for (int i = 0; i < 3; ++i) {
            t.outs += get(kOfOuts[i]);
            t.putouts += get(kOfPutouts[i]);
            t.assists += get(kOfAssists[i]);
            t.errors += get(kOfErrors[i]);
        }
    } else {
        t.outs = get(kOutsCol + position);
        t.putouts = get(kPutoutCol + 2 * position);
        t.assists = get(kAssistCol + 2 * position);
        t.errors = get(kErrorCol + position);
    }
    return t;
}

// A stored -1 ("not recorded") counts as 0.
double simBat(int32_t simId, int stat) { return std::max<int32_t>(0, sim3Get(simId, stat)); }

// The player database id of a sim id's own season: field 7 of its index line.
int32_t hlxSeasonOf(int32_t simId)
{
    for (long i = gAtIndexLines.lbound(); i <= gAtIndexLines.ubound(); ++i) {
        const std::string line = gAtIndexLines.value(i);
        if (textToInt(indexField(line, 6)) == simId)
            return textToInt(indexField(line, 7));
    }
    return 0;
}

} // namespace

// Pitching: ERA = 9 x earned runs (table 1 stat 3) over innings (outs, stat
// 0, / 3); OAV = hits (table 2 stats 14 + 12) over at-bats (13 + 11); HR% =
// home runs (stat 6) over hits; BB% = walks (4) over at-bats plus table 2
// stat 4; SO% = strikeouts (5) over at-bats without a hit. A mean of 0 or
// less takes the league-wide default; when any of the five anchors has a
// floor or ceiling of 0 or less, all five take the fixed scales.
std::array<ProfileScale, 5> pitchProfileMetrics(int scope, int era, int pool)
{
    auto p = [&](int s) { return pitchSum(scope, era, pool, s); };
    auto b = [&](int s) { return pitchBSum(scope, era, pool, s); };
    const double hits = b(14) + b(12), atBats = b(13) + b(11);
    const double means[5] = {
        9 * floatRatio(p(3), p(0) / 3), floatRatio(hits, atBats), floatRatio(p(6), hits), floatRatio(p(4), atBats + b(4)),
        floatRatio(p(5), atBats - b(12) - b(14)),
    };
    static constexpr double kMeans[5] = {3.55, 0.245, 0.085, 0.09, 0.2};
    static constexpr double kFloors[5] = {2.18, 0.169, 0.02, 0.039, 0.062};
    static constexpr double kCeilings[5] = {5.19, 0.321, 0.173, 0.161, 0.425};
    std::array<ProfileScale, 5> out;
    bool fixed = false;
    for (int m = 0; m < 5; ++m) {
        GraphAnchor a = anchorOf(kPitchProfile, scope, era, pool, m);
        fixed = fixed || a.min <= 0 || a.max <= 0;
        out[m] = {a.min, means[m] > 0 ? means[m] : kMeans[m], a.max};
    }
    if (fixed)
        for (int m = 0; m < 5; ++m) {
            out[m].floor = kFloors[m];
            out[m].ceiling = kCeilings[m];
        }
    return out;
}

// Pitchers at the plate (table 1: AB 16, H 17, 2B 18, 3B 19, HR 20, BB 22,
// SH 24; table 2: SF 46, HP 47): AVG = H / AB, OBP = (BB + H + HP) / (BB +
// AB + HP + SF), SLG = total bases / AB (singles never below 0), SH% = SH
// over plate appearances. When any anchor is missing, each scale becomes a
// band around the mean; a floor of 0 or less then takes the fixed scale.
std::array<ProfileScale, 4> pitcherHitProfileMetrics(int scope, int era, int pool)
{
    auto p = [&](int s) { return pitchSum(scope, era, pool, s); };
    auto b = [&](int s) { return pitchBSum(scope, era, pool, s); };
    const double ab = p(16), h = p(17), d = p(18), t = p(19), hr = p(20), bb = p(22), sh = p(24), sf = b(46),
                 hp = b(47);
    const double singles = std::max(0.0, h - d - t - hr);
    const double tb = singles + 2 * d + 3 * t + 4 * hr;
    const double pa = bb + ab + hp + sh + sf;
    const double means[4] = {floatRatio(h, ab), floatRatio(bb + h + hp, bb + ab + hp + sf), floatRatio(tb, ab), floatRatio(sh, pa)};
    static constexpr double kMeans[4] = {0.12, 0.15, 0.16, 0.06};
    static constexpr double kLow[4] = {0.3, 0.35, 0.25, 0.2};
    static constexpr double kHigh[4] = {1.75, 1.6, 2.0, 2.0};
    static constexpr double kFloors[4] = {0.05, 0.07, 0.06, 0.005};
    static constexpr double kCeilings[4] = {0.22, 0.26, 0.32, 0.15};
    std::array<ProfileScale, 4> out;
    bool missing = false;
    for (int m = 0; m < 4; ++m) {
        GraphAnchor a = anchorOf(kPitcherHitProfile, scope, era, pool, m);
        missing = missing || anchorMissing(a);
        out[m] = {a.min, means[m] > 0 ? means[m] : kMeans[m], a.max};
    }
    if (missing)
        for (int m = 0; m < 4; ++m) {
            out[m].floor = kLow[m] * out[m].mean;
            out[m].ceiling = kHigh[m] * out[m].mean;
            if (out[m].floor <= 0) {
                out[m].floor = kFloors[m];
                out[m].ceiling = kCeilings[m];
            }
        }
    return out;
}

// Batting: AVG = H (1) / AB (0); OBP = (BB 7 + H + HP 13) / (BB + AB + HP);
// SLG = total bases (101) / AB; HR% (6), BB% (7), SO% (8) over plate
// appearances BB + AB + HP + SH (15) + SF (33). When any anchor is missing
// all six take the fixed scales.
std::array<ProfileScale, 6> batProfileMetrics(int scope, int era, int pool)
{
    auto s = [&](int k) { return batSum(scope, era, pool, k); };
    const double pa = s(7) + s(0) + s(13) + s(15) + s(33);
    const double means[6] = {floatRatio(s(1), s(0)), floatRatio(s(7) + s(1) + s(13), s(7) + s(0) + s(13)), floatRatio(s(101), s(0)),
                             floatRatio(s(6), pa),   floatRatio(s(7), pa),                                  floatRatio(s(8), pa)};
    static constexpr double kMeans[6] = {0.245, 0.315, 0.38, 0.03, 0.085, 0.17};
    static constexpr double kFloors[6] = {0.15, 0.22, 0.22, 0, 0, 0.03};
    static constexpr double kCeilings[6] = {0.349, 0.455, 0.70, 0.12, 0.18, 0.32};
    std::array<ProfileScale, 6> out;
    bool missing = false;
    for (int m = 0; m < 6; ++m) {
        GraphAnchor a = anchorOf(kBatProfile, scope, era, pool, m);
        missing = missing || anchorMissing(a);
        out[m] = {a.min, means[m] > 0 ? means[m] : kMeans[m], a.max};
    }
    if (missing)
        for (int m = 0; m < 6; ++m) {
            out[m].floor = kFloors[m];
            out[m].ceiling = kCeilings[m];
        }
    return out;
}

// Fielding, per position from the comparison batting sums: range = chances
// (putouts + assists + errors) per 27 defensive outs, arm = assists over
// chances (catchers: runners caught over attempts), reliability = (putouts
// + assists) over chances. A range or arm anchor that is missing gives 0.7
// and 1.3 times the mean; a reliability anchor without a count gives the
// position's fixed floor and ceiling; a reliability mean of 0 or less takes
// the position's default.
DefProfileScales defProfileMetrics(int scope, int era, int pool)
{
    static constexpr double kRelFloor[6] = {0.970, 0.980, 0.955, 0.920, 0.930, 0.950};
    static constexpr double kRelCeiling[6] = {0.998, 0.998, 0.992, 0.985, 0.985, 0.995};
    static constexpr double kRelMean[6] = {0.985, 0.99, 0.965, 0.945, 0.955, 0.97};
    DefProfileScales out;
    for (int pos = 0; pos < 6; ++pos) {
        FieldingTotals t = totalsFrom(pos, [&](int stat) { return batSum(scope, era, pool, stat); });
        double range = floatRatio(t.chances(), t.outs / 27);
        double arm = pos == 0 ? floatRatio(batSum(scope, era, pool, kCaughtCol), batSum(scope, era, pool, kAttemptsCol))
                              : floatRatio(t.assists, t.chances());
        double rel = floatRatio(t.putouts + t.assists, t.chances());
        auto band = [&](ProfileScale& s, int metric, double mean) {
            GraphAnchor a = anchorOf(kDefProfile, scope, era, pool, metric, pos);
            s = anchorMissing(a) ? ProfileScale{0.7 * mean, mean, 1.3 * mean} : ProfileScale{a.min, mean, a.max};
        };
        band(out.range[pos], 0, range);
        band(out.arm[pos], 1, arm);
        GraphAnchor a = anchorOf(kDefProfile, scope, era, pool, 2, pos);
        out.reliability[pos] = a.present && a.count > 0 ? ProfileScale{a.min, rel, a.max}
                                                        : ProfileScale{kRelFloor[pos], rel, kRelCeiling[pos]};
        if (out.reliability[pos].mean <= 0)
            out.reliability[pos].mean = kRelMean[pos];
    }
    return out;
}

FieldingTotals fieldingTotals(int32_t simId, int position)
{
    return totalsFrom(position, [&](int stat) { return simBat(simId, stat); });
}

// Range: chances per 27 defensive outs, times a weight for the games he
// played against the games his outs make (150 x games / (outs / 27) / 50 +
// 1, held to 0.7..1.3; games = his total games); 0 without outs or chances.
double defRangeMetric(int32_t simId, int position)
{
    return trapErrors("defRangeMetric", 0.0, [&] {
        FieldingTotals t = fieldingTotals(simId, position);
        if (t.outs <= 0 || t.chances() <= 0)
            return 0.0;
        double games = simBat(simId, kGamesCol);
        double weight = std::clamp(150 * games / (t.outs / 27) / 50 + 1, 0.7, 1.3);
        return t.chances() / (t.outs / 27) * weight;
    });
}

// Arm: 0.45 x the throwing result (assists over chances; catchers runners
// caught over attempts) + 0.55 x the arm rating of his own season ("AR":
// player database stat 10 for 1B..SS, 11 for OF, 12 for C), scaled as
// (rating - 10.5) / 20 + 0.5 and held to 0..1. Without a rating (no season,
// or a value of 0 or less) the throwing result alone.
double defArmMetric(int32_t simId, int position)
{
    return trapErrors("defArmMetric", 0.0, [&] {
        FieldingTotals t = fieldingTotals(simId, position);
        double throwing = position == 0 ? floatRatio(simBat(simId, kCaughtCol), simBat(simId, kAttemptsCol))
                                        : floatRatio(t.assists, t.chances());
        int32_t season = hlxSeasonOf(simId);
        int stat = position == 0 ? 12 : position == 5 ? 11 : 10;
        int rating = season > 0 ? db2Get(season, stat) : 0;
        if (rating <= 0)
            return throwing;
        double scaled = std::clamp((rating - 10.5) / 20 + 0.5, 0.0, 1.0);
        return 0.45 * throwing + 0.55 * scaled;
    });
}

// Reliability: fielding percentage, (putouts + assists) over chances, the
// same measure as the population's mean; 0 without chances.
double defErrorMetric(int32_t simId, int position)
{
    return trapErrors("defErrorMetric", 0.0, [&] {
        FieldingTotals t = fieldingTotals(simId, position);
        return floatRatio(t.putouts + t.assists, t.chances());
    });
}

int primaryPositionCode(int32_t simId)
{
    return trapErrors("primaryPositionCode", 0, [&] {
        int best = 0;
        double most = simBat(simId, kOutsCol);
        for (int pos = 1; pos < 5; ++pos) {
            double outs = simBat(simId, kOutsCol + pos);
            if (outs > most) {
                most = outs;
                best = pos;
            }
        }
        double outfield = simBat(simId, kOfOuts[0]) + simBat(simId, kOfOuts[1]) + simBat(simId, kOfOuts[2]);
        return outfield > most ? 5 : best;
    });
}

std::string positionCodeText(int code)
{
    static const char* const kTexts[6] = {"C", "1B", "2B", "3B", "SS", "OF"};
    return code >= 0 && code < 6 ? kTexts[code] : "--";
}

std::string profileScopeCaption(int scope, bool shortForm)
{
    if (scope == 1)
        return shortForm ? "(All Eras, Same Pool)" : "Compared to All Eras, Same Pool";
    if (scope == 2)
        return shortForm ? "(Same Era, Same Pool)" : "Compared to Same Era, Same Pool";
    return shortForm ? "(All HLX)" : "Compared to All HLX Players";
}

std::string profileNumberText(double value, int decimals)
{
    static const char* const kMasks[4] = {"0", "0.0", "0.00", "0.000"};
    return maskText(value, kMasks[decimals >= 0 && decimals < 3 ? decimals : 3]);
}

// The scale is split at the mean: floor..mean maps to 0..50, mean..ceiling
// to 50..100 (a mean not strictly inside takes the middle); the result is
// 0.9 x that + 5, rounded half to even: 5..95. An empty scale gives 50.
int percentileScore(double value, double floor, double mean, double ceiling)
{
    if (floor >= ceiling)
        return 50;
    if (!(mean > floor && mean < ceiling))
        mean = (floor + ceiling) / 2;
    double v = std::clamp(value, floor, ceiling);
    double s = v < mean ? 50 * (v - floor) / (mean - floor) : 50 + 50 * (v - mean) / (ceiling - mean);
    s = std::clamp(s, 0.0, 100.0);
    return static_cast<int>(roundHalfEven(0.9 * s + 5));
}

std::string defensiveArchetype(int range, int arm, int reliability)
{
    const int avg = (range + arm + reliability) / 3;
    if (avg >= 72 && range >= 60 && arm >= 60 && reliability >= 60)
        return "Complete Defender";
    if (range >= 78 && arm >= 60)
        return "Premium Range Defender";
    if (range >= 78)
        return "Elite Range Defender";
    if (range >= 68 && reliability >= 55)
        return "Range-Oriented Defender";
    if (arm >= 78)
        return "Elite Throwing Arm";
    if (arm >= 68)
        return "Strong Throwing Defender";
    if (reliability >= 72 && range >= 50)
        return "Reliable Defender";
    if (range <= 30 && reliability <= 40)
        return "Defensive Liability";
    if (range <= 35)
        return "Limited Range Defender";
    if (reliability <= 35)
        return "Error-Prone Defender";
    if (avg >= 60)
        return "Above-Average Defender";
    if (avg <= 42)
        return "Below-Average Defender";
    return "Average Defender";
}
