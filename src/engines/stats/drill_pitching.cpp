// The pitching drill-down of the workbench as rows (see drill_pitching.h).
#include "engines/stats/drill_pitching.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engines/stats/comparisons.h"
#include "engines/stats/sim_lists.h"
#include "frame/tables.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/workbench_state.h"
#include "platform/runtime_error.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

// ---- the reference innings -----------------------------------------------------------

// The season statistics the reference innings read.
enum SeasonStat : int {
    kLeague = 1,
    kInnings = 337,     // tenths
    kRelief = 339,      // tenths
    kReliefFigure = 329,
    kHomePair = 385,
    kRoadPair = 395,
    kLeftPair = 405,
    kRightPair = 415,
    kLeftPair2 = 425,
    kRightPair2 = 435,
    kEmptyPair = 445,
    kOnBasePair = 455,
    kSeasonSimId = 506,
    kSeasonEra = 507,
    kSeasonPool = 508,
    kSeasonCount = 510,
};

// The league's constants are single-precision numbers, taken at double.
const double kPairDivisor = static_cast<double>(2.85f);
const double kLeftShare = static_cast<double>(0.4f);
const double kRightShare = static_cast<double>(0.6f);

// Adds a season's value to a whole-number sum: the sum rounded, halves to even.
void addTo(int& sum, double value) { sum = static_cast<int>(roundHalfEven(sum + value)); }

// a \ b: both rounded to whole numbers, the quotient truncated toward zero.
int intDiv(double a, double b)
{
    const long long d = static_cast<long long>(roundHalfEven(b));
    return d == 0 ? 0 : static_cast<int>(static_cast<long long>(roundHalfEven(a)) / d);
}

// The innings of a split pair (a, b) of a season, or `fallback` when stat a
// is not recorded.
struct Season {
    int32_t id;
    double operator()(int stat) const { return db2Value(id, stat); }
    bool usable(int pair) const { return (*this)(pair) > -1; }
    double pairInnings(int pair) const { return std::ceil(((*this)(pair) - (*this)(pair + 1)) / kPairDivisor); }
};

// ---- cells ---------------------------------------------------------------------------

const char* const kWhole = "* ";
const char* const kEra = "* .00";
const char* const kRate = ".000";
const char* const kGroundFly = "0.00";

std::string dash() { return "-"; }

std::string ratio(double numerator, double divisor, const char* mask)
{
    return divisor == 0 ? dash() : maskText(numerator / divisor, mask);
}

// "per R of v over the outs o": R x v / (o / 3), a whole number.
std::string perInnings(int R, double v, double outs)
{
    return outs == 0 ? dash() : maskText(R * v / (outs / 3), kWhole);
}

// The same rounded to a whole number first (halves to even).
std::string perInningsRounded(int R, double v, double outs)
{
    return outs == 0 ? dash() : maskText(roundHalfEven(R * v / (outs / 3)), kWhole);
}

// The statistics of one row: tables 1 (X) and 2 (Y) of the player or of a group's sums.
using StatOf = std::function<double(int)>;
struct Source {
    StatOf X, Y;
};

// TOTAL: P < 0 the whole-career rules (the player, all pitchers), else the
// pool block P (same era, all eras).
std::vector<std::string> totalRow(const std::string& label, int R, const Source& s, int P)
{
    const StatOf& X = s.X;
    const StatOf& Y = s.Y;
    const double outs = X(0);
    std::vector<std::string> c{label};
    for (double v : {X(25), X(26), X(31), Y(15), Y(16), X(28), Y(17), X(29), X(30)})
        c.push_back(perInnings(R, v, outs));
    c.push_back(maskText(R, kWhole));
    if (P < 0) {
        const double doubles = X(42) + X(54), triples = X(43) + X(55), atBats = X(40) + X(52);
        for (double v : {X(1), doubles, triples, X(6)})
            c.push_back(perInnings(R, v, outs));
        c.push_back(ratio(9 * X(3), outs / 3, kEra));
        c.push_back(ratio(Y(12) + Y(14), Y(11) + Y(13), kRate));
        c.push_back(ratio(X(4) + X(1) + X(7), atBats + X(4) + X(7), kRate));
        c.push_back(ratio(X(1) + doubles + 2 * triples + 3 * X(6), atBats, kRate));
        c.push_back(perInnings(R, X(4), outs));
        c.push_back(perInnings(R, X(10), outs));
        c.push_back(perInnings(R, X(5), outs));
        c.push_back(perInnings(R, X(7), outs));
    } else {
        const double o = X(P + 9);
        for (int k = 1; k <= 4; ++k)
            c.push_back(perInnings(R, X(P + k), o));
        c.push_back(ratio(9 * X(P + 8), o / 3, kEra));
        c.push_back(ratio(X(P + 1), X(P), kRate));
        c.push_back(ratio(X(P + 5) + X(P + 1) + X(P + 7), X(P + 5) + X(P) + X(P + 7), kRate));
        c.push_back(ratio(X(P + 1) + X(P + 2) + 2 * X(P + 3) + 3 * X(P + 4), X(P), kRate));
        c.push_back(perInnings(R, X(P + 5), o));
        c.push_back(perInnings(R, X(10), outs));
        c.push_back(perInnings(R, X(P + 6), o));
        c.push_back(perInnings(R, X(P + 7), o));
    }
    for (double v : {X(8), X(12), Y(29)})
        c.push_back(perInnings(R, v, outs));
    c.push_back(ratio(X(11), X(15), kGroundFly));
    return c;
}

// A split s (1..14) on its block: the same rule for every row.
std::vector<std::string> splitRow(const std::string& label, int R, const Source& s, int split)
{
    const StatOf& X = s.X;
    const int B = pitchSplitBlock(split);
    const double O = X(B + 9);
    std::vector<std::string> c{label};
    // W, L, SV: at home from the home stats, on the road the totals less them
    const std::pair<int, int> decisions[] = {{25, 32}, {26, 33}, {31, 34}};
    for (auto [total, home] : decisions)
        c.push_back(split == 1   ? perInningsRounded(R, X(home), O)
                    : split == 2 ? perInningsRounded(R, X(total) - X(home), O)
                                 : dash());
    c.insert(c.end(), 6, dash()); // BS, HD, GS, GF, CG, SHO
    c.push_back(maskText(R, kWhole));
    for (int k = 1; k <= 4; ++k)
        c.push_back(perInnings(R, X(B + k), O));
    c.push_back(split >= 3 && split <= 6 ? dash() : ratio(9 * X(B + 8), O / 3, kEra));
    c.push_back(ratio(X(B + 1), X(B), kRate));
    c.push_back(ratio(X(B + 5) + X(B + 1) + X(B + 7), X(B + 5) + X(B) + X(B + 7), kRate));
    c.push_back(ratio(X(B + 1) + X(B + 2) + 2 * X(B + 3) + 3 * X(B + 4), X(B), kRate));
    c.push_back(perInnings(R, X(B + 5), O));
    c.push_back(dash()); // IBB
    c.push_back(perInnings(R, X(B + 6), O));
    c.push_back(perInnings(R, X(B + 7), O));
    c.insert(c.end(), 3, dash()); // WP, SB, GDP
    c.push_back(ratio(X(11), X(15), kGroundFly));
    return c;
}

// The comparison sums have been loaded (dimensioned, zero when they could not be built).
bool sumsLoaded()
{
    auto has = [](const auto& a) { return a.ubound(1) >= a.lbound(1); };
    return has(gCmpPitch) && has(gCmpPitchB) && has(gCmpPitchPool) && has(gCmpPitchBPool) && has(gCmpPitchAll) &&
           has(gCmpPitchBAll);
}

} // namespace

int pitchSplitBlock(int split) { return split <= 0 ? 0 : 28 + 12 * split; }

int pitchDrillPool(int keyPool) { return keyPool >= 1 && keyPool <= 4 ? keyPool : 1; }

std::string pitchIdStructureErrorText(int error)
{
    return "Err=" + numText(error) + " reading id_structure() in ListView13().";
}

PitchReference pitchReferenceInnings(int32_t simId, int pool, int defaultEra, int minIp, bool readSeasons)
{
    PitchReference out;
    out.era = defaultEra;
    std::vector<int> ids;
    if (readSeasons) {
        int err = 0;
        const std::string text = readIdStructureText(simId, err);
        out.idStructureError = err;
        if (err == 0)
            ids = idStructureIds(text);
    }
    // N seasons to average over, I innings in the pool; Iall and Nall of all
    // his pitching seasons; the relief and situational innings
    int N = 0, I = 0, Iall = 0, Nall = 0, Rel = 0;
    int Hm = 0, Rd = 0, Lf = 0, Rt = 0, Em = 0, Ob = 0;
    for (int id : ids) {
        const Season s{id};
        const double tenths = s(kInnings);
        if (!(tenths > -1))
            continue;
        const double innings = tenths / 10;
        if (s(kSeasonPool) != pool) {
            Nall += 1;
            addTo(Iall, innings);
            continue;
        }
        addTo(Rel, s(kRelief) > 0 ? s(kRelief) / 10 : 1.5 * s(kReliefFigure));
        N = static_cast<int>(s(kSeasonCount));
        addTo(I, innings);
        const int ip = static_cast<int>(roundHalfEven(innings));
        addTo(Iall, innings);
        out.era = static_cast<int>(s(kSeasonEra));
        out.rankId = static_cast<int>(s(kSeasonSimId));
        Nall += 1;
        addTo(Hm, s.usable(kHomePair) ? s.pairInnings(kHomePair) : ip / 2);
        addTo(Rd, s.usable(kRoadPair) ? s.pairInnings(kRoadPair) : ip / 2);
        addTo(Lf, s.usable(kLeftPair)    ? s.pairInnings(kLeftPair)
                  : s.usable(kLeftPair2) ? s.pairInnings(kLeftPair2)
                                         : std::ceil(kLeftShare * ip));
        addTo(Rt, s.usable(kRightPair)    ? s.pairInnings(kRightPair)
                  : s.usable(kRightPair2) ? s.pairInnings(kRightPair2)
                                          : std::ceil(kRightShare * ip));
        addTo(Em, s.usable(kEmptyPair) ? s.pairInnings(kEmptyPair) : std::ceil(0.5 * ip));
        addTo(Ob, s.usable(kOnBasePair) ? s.pairInnings(kOnBasePair) : std::ceil(0.5 * ip));
    }
    // a Negro-league pitcher (his first season in league 7 or above) is
    // measured on his career innings
    out.threshold = minIp;
    if (out.rankId > 0 && !ids.empty() && db2Value(ids.front(), kLeague) >= 7) {
        out.threshold = static_cast<int>(roundHalfEven(careerValue(simId, kInnings, 2) / 10.0));
        out.careerOverride = true;
    }
    // a count that is not recorded (negative) is no count either
    if (N <= 0) {
        N = Nall;
        I = Iall;
    }
    if (N > 0) {
        auto& R = out.innings;
        const int whole = intDiv(I, N);
        const int sums[] = {Hm, Rd, Lf, Rt, Em, Ob};
        R[0] = R[7] = whole;
        for (int s = 11; s <= 14; ++s)
            R[static_cast<size_t>(s)] = whole;
        for (int s = 1; s <= 6; ++s)
            R[static_cast<size_t>(s)] = intDiv(sums[s - 1], N);
        R[8] = std::max(0, intDiv(Rel, N));
        R[9] = R[10] = intDiv(whole, 2);
    }
    if (out.threshold > 0)
        out.innings.fill(out.threshold);
    return out;
}

int pitchThumbPosition(const PitchReference& reference, int maxPosition)
{
    if (!reference.careerOverride)
        return drillPositionOfThreshold(reference.threshold, maxPosition);
    return std::clamp(std::max(0, reference.threshold) / 25, 0, std::max(0, maxPosition));
}

std::string pitchSimTotalsText(int32_t simId, int32_t rankId)
{
    auto X = [simId](int k) { return static_cast<double>(sim1Get(simId, k)); };
    auto Y = [simId](int k) { return static_cast<double>(sim2Get(simId, k)); };
    const std::string br = "\r\n";
    std::string out = "SIM TOTALS:" + br + br;
    out += simTotalText(X(0) / 3) + ": IP (TOT)" + br;
    const char* const pools[] = {"SP", "SSP", "RP", "OEP"};
    for (int k = 1; k <= 4; ++k) {
        const double outs = X(pitchSplitBlock(10 + k) + 9); // 169, 181, 193, 205
        if (!(outs / 3 > 0))
            continue;
        std::string rank = trimTrailingBlanks(rankingsGet(rankId, k, 3));
        if (!(valText(fieldOfText(rank, 1, '/')) > 0))
            rank = "Unranked";
        out += simTotalText(outs / 3) + ": IP (" + pools[k - 1] + ", " + rank + ")" + br;
    }
    if (X(121) / 3 > 0)
        out += simTotalText(X(121) / 3) + ": IP (STARTER)" + br;
    if (X(133) / 3 > 0)
        out += simTotalText(X(133) / 3) + ": IP (RELIEVER)" + br;
    const std::pair<double, const char*> counts[] = {
        {X(25), ": Wins"},
        {X(26), ": Losses"},
        {X(31), ": Saves"},
        {Y(15), ": Blown Saves"},
        {Y(16), ": Holds"},
        {X(28), ": Games Started"},
        {Y(20), ": Quality Starts"},
        {X(27) - X(28), ": Games Relieved"},
        {Y(17), ": Games Finished"},
        {X(29), ": Complete Games"},
        {X(30), ": Shut Outs"},
        {Y(14) + Y(12), ": Hits"},
        {X(6), ": Home Runs (Total)"},
        {X(37), ": Home Runs (Home)"},
        {X(6) - X(37), ": Home Runs (Road)"},
        {X(4), ": Walks"},
        {X(10), ": Intentional Walks"},
        {X(5), ": Strike Outs"},
        {X(2), ": Runs"},
        {X(3), ": Earned Runs"},
        {X(7), ": Hit Batters"},
        {X(8), ": Wild Pitches"},
        {X(9), ": Balks"},
        {X(13), ": Pickoffs"},
        {Y(29), ": Double Plays Induced"},
        {X(12), ": Stolen Bases"},
        {X(14), ": Steal Attempts"},
        {Y(21), ": Perfect Games"},
        {Y(22), ": No Hitters"},
        {Y(23), ": 1 Hitters"},
        {Y(24), ": 2 Hitters"},
        {Y(25), ": 3 Hitters"},
    };
    for (const auto& [v, label] : counts)
        out += simTotalText(v) + label + br;
    out += br;
    // the steal attempts per baserunner are taken in single precision
    const double runners = X(4) + X(1) + X(7) - X(10) - X(6);
    out += (runners == 0 ? dash()
                         : maskText(static_cast<double>(static_cast<float>(100 * X(14) / runners)), "0.0")) +
           ": CAT/BR" + br;
    out += ratio(X(6), Y(14) + Y(12), "0.000") + ": HR/H" + br;
    out += ratio(X(5), Y(13) + Y(11) - Y(12) - Y(14), "0.000") + ": SO/(AB-H)" + br;
    out += ratio(X(4), Y(13) + Y(11) + X(4), "0.000") + ": BB/(AB+BB)";
    return out;
}

PitchDrill pitchDrill(const PitchDrillScope& scope)
{
    PitchDrill out;
    const int split = std::clamp(scope.split, 0, kPitchDrillSplits - 1);
    const int32_t player = workbenchKeyNumber(scope.key, 2);
    const int pool = pitchDrillPool(workbenchKeyNumber(scope.key, 5));
    const bool recorded = simPlayerRecorded(player);
    bool comparing = false;
    try {
        out.reference = pitchReferenceInnings(player, pool, workbenchKeyNumber(scope.key, 4), scope.minIp, recorded);
        if (!recorded || !(sim1Get(player, 0) > 0))
            return out;
        out.hasOuts = true;
        const int R = out.reference.innings[static_cast<size_t>(split)];
        auto row = [&](const std::string& label, const Source& s, int block) {
            out.rows.push_back(split == 0 ? totalRow(label, R, s, block) : splitRow(label, R, s, split));
        };
        const std::string name = " " + workbenchKeyField(scope.key, 7) + ", " +
                                 workbenchKeyField(scope.key, 8).substr(0, 1) + ".";
        row(name, {[player](int k) { return static_cast<double>(sim1Get(player, k)); },
                   [player](int k) { return static_cast<double>(sim2Get(player, k)); }},
            -1);
        out.totals = pitchSimTotalsText(player, out.reference.rankId);

        // the comparison rows read the sums of the player's pool (the pool
        // block for TOTAL); the same era only for an era the sums hold; sums
        // that were never loaded give none (the launcher loads them before
        // any window opens)
        if (!sumsLoaded())
            return out;
        comparing = true;
        const int era = out.reference.era, P = pitchSplitBlock(10 + pool);
        if (era >= 0 && era <= 19)
            row(" Same Era, Same Pool",
                {[&](int k) { return static_cast<double>(gCmpPitch.get(era, pool, k)); },
                 [&](int k) { return static_cast<double>(gCmpPitchB.get(era, pool, k)); }},
                P);
        const char* const splitPools[] = {"SP", "SSP", "RP", "OEP"};
        row(split == 0    ? std::string(" All Eras, Same Pool")
            : split >= 11 ? std::string(" All ") + splitPools[split - 11]
                          : " All " + gPoolCode.value(pool),
            {[&](int k) { return static_cast<double>(gCmpPitchPool.get(pool, k)); },
             [&](int k) { return static_cast<double>(gCmpPitchBPool.get(pool, k)); }},
            P);
        if (split == 0)
            row(" All Pitchers",
                {[](int k) { return static_cast<double>(gCmpPitchAll.get(k)); },
                 [](int k) { return static_cast<double>(gCmpPitchBAll.get(k)); }},
                -1);
    } catch (...) {
        out.failure = currentErrorNumber();
        out.failureInSplitComparisons = comparing && split != 0;
    }
    return out;
}
