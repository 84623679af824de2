// The workbench's simulated statistics as rows (see sim_lists.h).
#include "engines/stats/sim_lists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engines/stats/comparisons.h"
#include "engines/stats/poolindex.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/playerdb_files.h"
#include "leaguedata/workbench_state.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

// ---- reading ---------------------------------------------------------------------

// The player's records lie inside a simulated-statistics file (a read
// past its end would show the reader's box for every stat).
bool inFile(const RecordFile& f, int stats, int32_t player)
{
    return f.size() >= int64_t(player) * stats * playerdb::kValueRecLen;
}

bool simRecorded(int32_t player)
{
    return player >= 1 && player <= kMaxSimPlayers && inFile(gSim1File, playerdb::kSimPit1Stats, player) &&
           inFile(gSim2File, playerdb::kSimPit2Stats, player) && inFile(gSim3File, playerdb::kSimBatStats, player);
}

// The stats of one player, read once each.
struct Stats {
    int32_t player = 0;
    int table = 3;
    double operator[](int stat) const
    {
        return table == 1 ? sim1Get(player, stat) : table == 2 ? sim2Get(player, stat) : sim3Get(player, stat);
    }
};

// ---- cells -----------------------------------------------------------------------

// A ratio through its mask: 0 over 0 is the mask's zero, anything else over
// 0 is "-".
std::string ratioCell(double numerator, double denominator, const char* mask)
{
    if (denominator == 0)
        return numerator == 0 ? maskText(0, mask) : std::string("-");
    return maskText(numerator / denominator, mask);
}

// The same with "~" for a denominator not above 0.
std::string perCell(double numerator, double denominator, const char* mask)
{
    return denominator > 0 ? maskText(numerator / denominator, mask) : std::string("~");
}

std::string displayName(const std::string& entry)
{
    return workbenchKeyField(entry, 7) + ", " + workbenchKeyField(entry, 8);
}

// ---- the columns -----------------------------------------------------------------

const std::vector<SimListColumn> kBatColumns = {
    {"#", 4, 2, 0, 0},        {"Player", 15, 0, 0, 1}, {"B", 3, 1, 0, 2},       {"PA", 9, 2, 1, 3},
    {"Avg", 5, 2, 1, 4},      {"Home", 7, 2, 1, 5},    {"Away", 7, 2, 1, 6},    {"Left", 6, 2, 1, 7},
    {"Right", 6, 2, 1, 8},    {"Pinch", 6, 2, 1, 9},   {"OBA", 6, 2, 1, 10},    {"SLA", 5, 2, 1, 11},
    {"ISOP", 6, 2, 1, 12},    {"OPS", 6, 2, 1, 13},    {"G/F", 5, 2, 1, 14},    {"AB/HR", 7, 2, 0, 15},
    {"PA/W", 6, 2, 0, 16},    {"W/K", 6, 2, 1, 17},    {"H/RBI", 7, 2, 0, 18},  {"SBA", 5, 2, 1, 19},
    {"GDPA", 7, 2, 0, 20},    {"LHS", 5, 2, 1, 21},    {"Player", 15, 0, 0, 22},
};

const std::vector<SimListColumn> kDefColumns = {
    {"#", 4, 2, 0, 0},       {"Player", 15, 0, 0, 1}, {"T", 3, 1, 0, 2},       {"(C)", 5, 1, -1, 3},
    {"INN", 9, 2, 1, 4},     {"CSP", 6, 2, 1, 5},     {"AT/G", 6, 2, 1, 6},    {"PB/S", 6, 2, 1, 7},
    {"FLD", 6, 2, 1, 8},     {"(1B)", 5, 1, -1, 9},   {"INN", 9, 2, 1, 10},    {"HSV/S", 7, 2, 1, 34},
    {"FLD", 6, 2, 1, 12},    {"(2B)", 5, 1, -1, 13},  {"INN", 9, 2, 1, 14},    {"HSV/S", 7, 2, 1, 35},
    {"TC/G", 6, 2, 1, 16},   {"FLD", 6, 2, 1, 17},    {"(3B)", 5, 1, -1, 18},  {"INN", 9, 2, 1, 19},
    {"HSV/S", 7, 2, 1, 36},  {"TC/G", 6, 2, 1, 21},   {"FLD", 6, 2, 1, 22},    {"(SS)", 5, 1, -1, 23},
    {"INN", 9, 2, 1, 24},    {"HSV/S", 7, 2, 1, 37},  {"TC/G", 6, 2, 1, 26},   {"FLD", 6, 2, 1, 27},
    {"(OF)", 5, 1, -1, 28},  {"INN", 9, 2, 1, 29},    {"HSV/S", 7, 2, 1, 38},  {"A/S", 5, 2, 1, 31},
    {"FLD", 6, 2, 1, 32},    {"Player", 15, 0, 0, 33}, {"", 0, 0, -1, 34},     {"", 0, 0, -1, 35},
    {"", 0, 0, -1, 36},      {"", 0, 0, -1, 37},      {"", 0, 0, -1, 38},
};

const std::vector<SimListColumn> kPitchColumns = {
    {"#", 4, 2, 0, 0},       {"Player", 15, 0, 0, 1}, {"T", 3, 1, 0, 2},       {"IP", 9, 2, 1, 3},
    {"ERA", 6, 2, 0, 4},     {"Home", 7, 2, 0, 5},    {"Road", 7, 2, 0, 6},    {"OAV", 6, 2, 0, 7},
    {"Home", 7, 2, 0, 8},    {"Road", 7, 2, 0, 9},    {"LHB", 6, 2, 0, 10},    {"RHB", 6, 2, 0, 11},
    {"WHIP", 6, 2, 0, 12},   {"HR/G", 6, 2, 0, 13},   {"SO/G", 6, 2, 1, 14},   {"BB/G", 6, 2, 0, 15},
    {"QSP", 5, 2, 1, 16},    {"SVP", 5, 2, 1, 17},    {"G/F", 5, 2, 1, 18},    {"SBA", 5, 2, 0, 19},
    {"AT/G", 6, 2, 0, 20},   {"GDPA", 7, 2, 1, 21},   {"Player", 15, 0, -1, 22},
};

// ---- the rows ----------------------------------------------------------------------

double plateAppearances(const Stats& b) { return b[0] + b[7] + b[13] + b[33] + b[15]; }

void batRow(std::vector<std::string>& c, const Stats& b)
{
    const double pa = plateAppearances(b);
    const float avg = static_cast<float>(b[0] != 0 ? b[1] / b[0] : 0);
    const float oba = static_cast<float>((b[7] + b[0] + b[13]) != 0 ? (b[7] + b[1] + b[13]) / (b[7] + b[0] + b[13]) : 0);
    const float sla = static_cast<float>(b[0] != 0 ? b[101] / b[0] : 0);
    c.push_back(simTotalText(pa));
    c.push_back(ratioCell(b[1], b[0], ".000"));
    c.push_back(ratioCell(b[39], b[38], ".000"));
    c.push_back(ratioCell(b[1] - b[39], b[0] - b[38], ".000"));
    c.push_back(ratioCell(b[147], b[146], ".000"));
    c.push_back(ratioCell(b[157], b[156], ".000"));
    c.push_back(ratioCell(b[53], b[52], ".000"));
    c.push_back(ratioCell(b[7] + b[1] + b[13], b[7] + b[0] + b[13], ".000"));
    c.push_back(ratioCell(b[101], b[0], ".000"));
    c.push_back(c[4] != "-" && c[11] != "-" ? maskText(double(sla) - double(avg), ".000") : std::string("-"));
    c.push_back(c[10] != "-" && c[11] != "-" ? maskText(double(sla) + double(oba), "0.000") : std::string("-"));
    c.push_back(ratioCell(b[17], b[18], "0.00"));
    c.push_back(perCell(b[0], b[6], "0.0"));
    c.push_back(perCell(pa, b[7], "0.0"));
    c.push_back(perCell(b[7], b[8], "* .00"));
    c.push_back(perCell(b[1], b[3], "* .00"));
    c.push_back(ratioCell(b[9], b[10] + b[9], ".000"));
    c.push_back(ratioCell(b[16], b[54], ".000"));
    c.push_back(maskText(b[37], "0"));
}

void defRow(std::vector<std::string>& c, const Stats& b)
{
    const double outsC = b[93];
    const double gC = outsC / 27;
    c.push_back(""); // (C)
    if (gC > 1) {
        c.push_back(simTotalText(outsC));
        c.push_back(ratioCell(100 * b[30], b[32], "0.0"));
        c.push_back(ratioCell(b[32], gC, "0.00"));
        c.push_back(ratioCell(162 * b[29], gC, "0.0"));
        c.push_back(ratioCell(b[55] + b[56], b[55] + b[56] + b[81], "0.000"));
    } else {
        c.insert(c.end(), 5, "");
    }
    // first base to shortstop and the outfield: outs, the pair, errors, hits saved
    struct Block {
        double outs, pair, errors, saved, assists;
        bool chances, perSeasonAssists;
    };
    const Block blocks[] = {
        {b[94], b[57] + b[58], b[82], b[117], 0, false, false},
        {b[95], b[59] + b[60], b[83], b[118], 0, true, false},
        {b[96], b[61] + b[62], b[84], b[119], 0, true, false},
        {b[97], b[63] + b[64], b[85], b[120], 0, true, false},
        {b[98] + b[99] + b[100], b[65] + b[66] + b[67] + b[68] + b[69] + b[70], b[86] + b[87] + b[88],
         b[121] + b[122] + b[123], b[65] + b[67] + b[69], false, true},
    };
    std::vector<std::string> keys;
    for (int i = 0; i < 5; ++i) {
        const Block& k = blocks[i];
        const double g = k.outs / 27;
        c.push_back(""); // the position's header column
        const int cells = 3 + (k.chances ? 1 : 0) + (k.perSeasonAssists ? 1 : 0);
        if (!(g > 1)) {
            c.insert(c.end(), static_cast<size_t>(cells), "");
            keys.push_back("");
            continue;
        }
        const double hsv = 162 * k.saved / g;
        c.push_back(simTotalText(k.outs));
        c.push_back(maskText(hsv, "0.0"));
        if (k.chances)
            c.push_back(maskText((k.pair + k.errors) / g, "0.00"));
        if (k.perSeasonAssists)
            c.push_back(maskText(162 * k.assists / g, "0.0"));
        c.push_back(ratioCell(k.pair, k.pair + k.errors, "0.000"));
        keys.push_back(maskText(hsv + 100, " 000.000"));
    }
    c.push_back(""); // the second Player column, written by the caller
    c.insert(c.end(), keys.begin(), keys.end());
}

void pitchRow(std::vector<std::string>& c, const Stats& p, const Stats& q, double ip)
{
    const double outs = p[0];
    const double inn = outs / 3, g = outs / 27;
    c.push_back(simTotalText(ip));
    c.push_back(ratioCell(9 * p[3], inn, "* .00"));
    c.push_back(ratioCell(9 * p[38], p[35] / 3, "* .00"));
    c.push_back(ratioCell(9 * (p[3] - p[38]), (outs - p[35]) / 3, "* .00"));
    c.push_back(ratioCell(q[14] + q[12], q[13] + q[11], ".000"));
    c.push_back(ratioCell(q[8], q[7], ".000"));
    c.push_back(ratioCell(q[14] + q[12] - q[8], q[13] + q[11] - q[7], ".000"));
    c.push_back(ratioCell(p[65], p[64], ".000"));
    c.push_back(ratioCell(p[77], p[76], ".000"));
    c.push_back(ratioCell((p[4] + p[1]) / 9, g, "0.00"));
    c.push_back(ratioCell(p[6], g, "0.00"));
    c.push_back(ratioCell(p[5], g, "0.00"));
    c.push_back(ratioCell(p[4], g, "0.00"));
    c.push_back(ratioCell(q[20], p[28], ".000"));
    c.push_back(ratioCell(p[31], q[15] + p[31], ".000"));
    c.push_back(ratioCell(p[11], p[15], "0.00"));
    c.push_back(ratioCell(p[12], p[14], ".000"));
    c.push_back(ratioCell(p[14], g, "0.00"));
    c.push_back(ratioCell(q[29], q[30], ".000"));
}

} // namespace

const std::vector<SimListColumn>& simListColumns(SimList list)
{
    return list == SimList::Batting ? kBatColumns : list == SimList::Defense ? kDefColumns : kPitchColumns;
}

std::string simListLayout(SimList list)
{
    std::string out;
    for (const SimListColumn& c : simListColumns(list)) {
        if (!out.empty())
            out += "|";
        out += std::string(c.header) + "{" + std::to_string(c.width) + "}" +
               (c.align == 2 ? "{R}" : c.align == 1 ? "{C}" : "{L}");
    }
    return out;
}

std::string simRowNumber(int row) { return maskText(row + 1, "* "); }

SimListRows simListRows(SimList list, const std::vector<std::string>& entries, int last,
                        const std::string& workbenchKey)
{
    SimListRows out;
    std::string seen(1, '\x01');
    for (int i = 0; i <= last && i < static_cast<int>(entries.size()); ++i) {
        const std::string& entry = entries[static_cast<size_t>(i)];
        if (entry.empty())
            continue;
        const int32_t player = workbenchKeyNumber(entry, 2);
        if (!simRecorded(player))
            continue;
        const Stats bat{player, 3}, p1{player, 1}, p2{player, 2};
        double ip = 0;
        if (list == SimList::Pitching) {
            ip = std::nearbyint(p1[0] / 3);
            if (!(ip > 30))
                continue;
        } else if (!(plateAppearances(bat) > 30)) {
            continue;
        }
        const std::string name = displayName(entry);
        const std::string mark = '\x01' + upperAscii(name) + '\x01';
        if (seen.find(mark) != std::string::npos)
            continue;
        seen += upperAscii(name) + '\x01';
        const int season = workbenchKeyNumber(entry, 3);
        std::vector<std::string> c;
        c.push_back(simRowNumber(static_cast<int>(out.rows.size())));
        c.push_back(name);
        c.push_back(db1Get(season, list == SimList::Batting ? 14 : 15));
        if (list == SimList::Batting) {
            batRow(c, bat);
            c.push_back(name);
        } else if (list == SimList::Defense) {
            defRow(c, bat);
            c[33] = name;
        } else {
            pitchRow(c, p1, p2, ip);
            c.push_back(name);
        }
        out.rows.push_back(std::move(c));
    }
    const std::string wanted = upperAscii(displayName(workbenchKey));
    for (size_t r = 0; r < out.rows.size() && !workbenchKey.empty(); ++r)
        if (upperAscii(out.rows[r][1]).find(wanted) != std::string::npos) {
            out.selected = static_cast<int>(r);
            break;
        }
    return out;
}

bool simPlayerRecorded(int32_t player) { return simRecorded(player); }

// ---- the track bar ---------------------------------------------------------------------

int drillThresholdOfPosition(int position) { return position <= 0 ? 0 : 25 * position + 25; }

int drillPositionOfThreshold(int threshold, int maxPosition)
{
    const int position = threshold < 25 ? 0 : (threshold - 25) / 25;
    return std::clamp(position, 0, std::max(0, maxPosition));
}

std::string simTotalText(double value) { return maskText(value, "#,##0"); }

std::string drillThresholdTip(int threshold, const std::string& unit)
{
    return threshold > 0 ? numText(threshold) + unit : std::string("Default");
}

// ---- the batting drill-down ------------------------------------------------------------

namespace {

constexpr int kOwnBlockFirst = 216; // the C POOL block; pool p (6..12) at 216 + 10 x (p - 6)

int blockBase(int split) { return 126 + 10 * (split - 1); }

// A count through the fill's base: the whole number, at least two places.
std::string countText(double v)
{
    std::string t = printForm(static_cast<long long>(roundHalfEven(v)));
    t = trimBlanks(t);
    return t.size() < 2 ? std::string(2 - t.size(), ' ') + t : t;
}

std::string scaledCount(double base, double value, double divisor)
{
    return divisor == 0 ? std::string("-") : countText(base * value / divisor);
}

std::string divided(double numerator, double divisor, const char* mask)
{
    return divisor == 0 ? std::string("-") : maskText(numerator / divisor, mask);
}

std::string percentText(double v) { return maskText(v, "0.0") + "%"; }

// The stats of one row: the player's own or a group's sums.
using StatOf = std::function<double(int)>;

// The 22 cells of a batting row of the TOTAL split (block B: the own pool
// block for the pool rows, -1 for the player's and all pools' rows).
std::vector<std::string> totalBatRow(const std::string& label, int base, const StatOf& k, int B)
{
    auto at = [&](int whole, int offset) { return B < 0 ? k(whole) : k(B + offset); };
    const double d = at(7, 5) + at(0, 0) + at(13, 7);
    std::vector<std::string> c{label, countText(base)};
    for (auto [whole, offset] : {std::pair{0, 0}, {1, 1}, {4, 2}, {5, 3}, {6, 4}, {2, 8}, {3, 9}})
        c.push_back(scaledCount(base, at(whole, offset), d));
    c.push_back(divided(at(1, 1), at(0, 0), ".000"));
    c.push_back(divided(at(7, 5) + at(1, 1) + at(13, 7), d, ".000"));
    const double slugging = B < 0 ? k(101) : k(B + 2) + k(B + 1) + 2 * k(B + 3) + 3 * k(B + 4);
    c.push_back(divided(slugging, at(0, 0), ".000"));
    c.push_back(scaledCount(base, at(7, 5), d));
    c.push_back(scaledCount(base, k(12), d));
    c.push_back(scaledCount(base, at(8, 6), d));
    c.push_back(scaledCount(base, at(13, 7), d));
    for (int whole : {15, 33, 16, 9, 10})
        c.push_back(scaledCount(base, k(whole), d));
    c.push_back(divided(k(17), k(18), "0.00"));
    return c;
}

// The 22 cells of a batting row of split s (block b).
std::vector<std::string> splitBatRow(const std::string& label, int base, const StatOf& k, int s)
{
    const int b = blockBase(s);
    const double d = k(b) + k(b + 5) + k(b + 7);
    std::vector<std::string> c{label, countText(base)};
    for (int offset = 0; offset <= 4; ++offset)
        c.push_back(scaledCount(base, k(b + offset), d));
    c.push_back(s >= 3 && s <= 7 ? std::string("-") : scaledCount(base, k(b + 8), d));
    c.push_back(scaledCount(base, k(b + 9), d));
    c.push_back(divided(k(b + 1), k(b), ".000"));
    c.push_back(divided(k(b + 5) + k(b + 1) + k(b + 7), d, ".000"));
    c.push_back(divided(k(b + 2) + k(b + 1) + 2 * k(b + 3) + 3 * k(b + 4), k(b), ".000"));
    c.push_back(scaledCount(base, k(b + 5), d));
    c.push_back("-");
    c.push_back(scaledCount(base, k(b + 6), d));
    c.push_back(scaledCount(base, k(b + 7), d));
    c.insert(c.end(), 5, "-");
    c.push_back(divided(k(17), k(18), "0.00"));
    return c;
}

// The 22 cells of a pitcher-at-the-plate row (P table 1, Q table 2).
std::vector<std::string> pitcherBatRow(const std::string& label, int base, const StatOf& P, const StatOf& Q,
                                       bool own)
{
    const double d = P(22) + P(16) + Q(47) + P(24) + Q(46);
    std::vector<std::string> c{label, countText(base)};
    for (int k = 16; k <= 20; ++k)
        c.push_back(scaledCount(base, P(k), d));
    c.push_back("-");
    c.push_back(scaledCount(base, P(21), d));
    c.push_back(divided(P(17), P(16), ".000"));
    c.push_back(divided(P(22) + P(17) + Q(47), P(22) + P(16) + Q(47) + (own ? Q(46) : 0), ".000"));
    c.push_back(divided(P(18) + P(17) + 2 * P(19) + 3 * P(20), P(16), ".000"));
    c.push_back(scaledCount(base, P(22), d));
    c.push_back("-");
    c.push_back(scaledCount(base, P(23), d));
    c.push_back(scaledCount(base, Q(47), d));
    c.push_back(scaledCount(base, P(24), d));
    c.push_back(scaledCount(base, Q(46), d));
    c.push_back(scaledCount(base, Q(44), d));
    c.insert(c.end(), 3, "-");
    return c;
}

// The counts the SIM TOTALS text ends with, as shares.
struct ShareCounts {
    double ab, h, doubles, triples, hr, bb, so;
};

// The lines and the five shares, one a line (no line break after the last).
std::string withShares(std::vector<std::string> lines, const ShareCounts& c)
{
    lines.push_back(divided(c.doubles, c.h, "0.000") + ": 2B/H");
    lines.push_back(divided(c.triples, c.h, "0.000") + ": 3B/H");
    lines.push_back(divided(c.hr, c.h, "0.000") + ": HR/H");
    lines.push_back(divided(c.so, c.ab - c.h, "0.000") + ": SO/(AB-H)");
    lines.push_back(divided(c.bb, c.bb + c.ab, "0.000") + ": BB/(AB+BB)");
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? "\r\n" : "") + lines[i];
    return out;
}

// The SIM TOTALS text of a batter.
std::string batterTotals(const Stats& b, int seasonPlayer)
{
    std::vector<std::string> lines{"SIM TOTALS: ", ""};
    lines.push_back(simTotalText(plateAppearances(b)) + ": Plate Apps");
    lines.push_back(simTotalText(b[0]) + ": AB (TOT)");
    const char* const pools[] = {"C", "1B", "2B", "3B", "SS", "OF", "OEB"};
    for (int i = 0; i < 7; ++i) {
        const double ab = b[kOwnBlockFirst + 10 * i];
        if (!(ab > 0))
            continue;
        std::string rank = trimTrailingBlanks(rankingsGet(seasonPlayer, 6 + i, 3));
        if (!(valText(fieldOfText(rank, 1, '/')) > 0))
            rank = "Unranked";
        lines.push_back(simTotalText(ab) + ": AB (" + pools[i] + " POOL, " + rank + ")");
    }
    const std::pair<double, const char*> counts[] = {
        {b[1], ": Hits"},
        {b[4], ": Doubles"},
        {b[5], ": Triples"},
        {b[6], ": Home Runs"},
        {b[40], ": Home Runs (Home)"},
        {b[6] - b[40], ": Home Runs (Road)"},
        {b[104], ": Grand Slams"},
        {b[102], ": Home Runs (Pinch)"},
        {b[52], ": Pinch At-Bats"},
        {b[53], ": Pinch Hits"},
        {b[124], ": Pinch Walks"},
        {b[3], ": Runs Batted In"},
        {b[2], ": Runs Scored"},
        {b[7], ": Walks"},
        {b[12], ": Intentional Walks"},
        {b[8], ": Strike Outs"},
        {b[13], ": Hit by Pitch"},
        {b[15], ": Sacrifice Hits"},
        {b[33], ": Sacrifice Flies"},
        {b[16], ": Ground Double Plays"},
        {b[9], ": Stolen Bases"},
        {b[10], ": Caught Stealing"},
        {b[107], ": Steals of Third"},
        {b[108], ": Caught at Third"},
        {b[105], ": Cycles"},
        {b[106], ": Game Winning RBIs"},
        {b[37], ": Longest Hit Streak"},
        {b[101], ": Total Bases"},
        {b[34], ": Total Games"},
        {b[19], ": Infield Hits"},
    };
    for (const auto& [v, label] : counts)
        lines.push_back(simTotalText(v) + label);
    lines.push_back("");
    return withShares(lines, {b[0], b[1], b[4], b[5], b[6], b[7], b[8]});
}

// The SIM TOTALS text from the pitching tables.
std::string pitcherTotals(const Stats& P, const Stats& Q)
{
    std::vector<std::string> lines{"SIM TOTALS:", ""};
    lines.push_back(simTotalText(P[22] + P[16] + Q[47] + P[24] + Q[46]) + ": Plate App");
    const std::pair<double, const char*> counts[] = {
        {P[16], ": At-Bats"},      {P[17], ": Hits"},         {P[18], ": Doubles"},
        {P[19], ": Triples"},      {P[20], ": Home Runs"},    {P[21], ": Runs Batted In"},
        {P[22], ": Walks"},        {P[23], ": Strike Outs"},  {P[24], ": Hit By Pitch"},
        {Q[47], ": Sacrifice Hits"}, {Q[48], ": Sacrifice Flies"}, {Q[44], ": Grounded into Double Plays"},
    };
    for (const auto& [v, label] : counts)
        lines.push_back(simTotalText(v) + label);
    return withShares(lines, {P[16], P[17], P[18], P[19], P[20], P[22], P[23]});
}

// The split sums of the player's seasons in his own pool.
struct SeasonScan {
    double seasonsAll = 0, paAll = 0, paOwn = 0;
    int count = 0, era = 0, seasonPlayer = 0;
    double home = 0, road = 0, left = 0, right = 0, empty = 0, onBase = 0, pinch = 0;
    bool negroLeague = false;
};

double ceilOf(double v) { return std::ceil(v); }

SeasonScan scanSeasons(const std::vector<int>& ids, int pool)
{
    SeasonScan s;
    for (int id : ids) {
        const double pa = db2Get(id, 19);
        if (pa < 0)
            continue;
        s.seasonsAll += 1;
        s.paAll += pa;
        if (db2Get(id, 508) != pool)
            continue;
        s.paOwn += pa;
        s.count = db2Get(id, 510);
        s.era = db2Get(id, 507);
        s.seasonPlayer = db2Get(id, 506);
        auto f = [id](int field) { return static_cast<double>(db2Get(id, field)); };
        const double x = roundHalfEven(f(35) + f(34) + 0.5 * f(36));
        s.home += f(65) >= 0 ? f(65) + f(70) + x : ceilOf(pa / 2);
        s.road += f(74) >= 0 ? f(74) + f(79) + x : ceilOf(pa / 2);
        s.left += f(83) >= 0 ? f(83) + f(88) + x
                  : f(101) >= 0 ? f(101) + f(106) + x
                                : ceilOf(static_cast<double>(0.33f) * pa);
        s.right += f(92) >= 0 ? f(92) + f(97) + x
                   : f(110) >= 0 ? f(110) + f(115) + x
                                 : ceilOf(static_cast<double>(0.67f) * pa);
        s.empty += f(119) >= 0 ? f(119) + f(124) + x : std::floor(pa / 2);
        s.onBase += f(128) >= 0 ? f(128) + f(133) + x : std::floor(pa / 2);
        s.pinch = roundHalfEven(s.pinch + f(173) + f(178) + x / 5);
    }
    if (!ids.empty())
        s.negroLeague = db2Get(ids.front(), 1) >= 7;
    return s;
}

} // namespace

std::string drillIdStructureErrorText(int error)
{
    return "Err=" + numText(error) + " reading id_structure() in ListView12().";
}

BatDrill batDrill(const BatDrillScope& scope)
{
    BatDrill out;
    out.minPaAfter = 0;
    const int32_t player = workbenchKeyNumber(scope.key, 2);
    const int pool = workbenchKeyNumber(scope.key, 5);
    const int split = std::clamp(scope.split, 0, kBatDrillSplits - 1);
    out.thresholdDuringFill = scope.minPa;
    if (!simRecorded(player)) {
        out.minPaAfter = 0;
        return out;
    }
    out.recorded = true;
    const Stats b{player, 3}, P{player, 1}, Q{player, 2};

    // the batted-ball shares
    double balls = 0;
    for (int k = 20; k <= 28; ++k)
        balls += b[k];
    if (balls != 0)
        for (int k = 20; k <= 28; ++k)
            out.shares[static_cast<size_t>(k - 20)] = percentText(100 * b[k] / balls);

    // the seasons
    int err = 0;
    const std::string text = readIdStructureText(player, err);
    out.idStructureError = err;
    const SeasonScan s = scanSeasons(err == 0 ? idStructureIds(text) : std::vector<int>{}, pool);

    int minPa = scope.minPa;
    const bool override = s.seasonPlayer > 0 && s.negroLeague;
    if (override)
        minPa = 625;
    out.thresholdDuringFill = minPa;
    out.minPaAfter = override ? scope.minPa : 0;
    out.hasPitching = P[0] > 0;

    double count = s.count > 0 ? s.count : 0, paOwn = s.paOwn;
    if (count == 0) {
        count = s.seasonsAll;
        paOwn = s.paAll;
    }
    if (count == 0)
        return out; // no season counts: no bases, so no rows and no totals

    double pinch = s.pinch;
    if (std::floor(pinch / count) < 25)
        pinch = 25 * count;
    auto& base = out.bases;
    base[0] = static_cast<int>(ceilOf(paOwn / count));
    base[8] = base[9] = static_cast<int>(ceilOf(paOwn / count / 2));
    for (int i = 10; i <= 16; ++i)
        base[static_cast<size_t>(i)] = base[0];
    const double sums[] = {s.home, s.road, s.left, s.right, s.empty, s.onBase, pinch};
    for (int i = 1; i <= 7; ++i)
        base[static_cast<size_t>(i)] = static_cast<int>(ceilOf(sums[i - 1] / count));
    if (minPa > 0)
        base.fill(minPa);
    const int pab = base[static_cast<size_t>(split)];

    // the comparison rows: none in a custom league, none for a pool without
    // sums (13) or without a pool block (5), the same-era row only for an era
    // of the sums (1..19)
    const bool compare = !scope.customLeague && pool >= 0 && pool <= 12 && pool != 5;
    const bool sameEra = compare && s.era >= 1 && s.era <= 19;
    const int era = s.era;
    const std::string label = " " + workbenchKeyField(scope.key, 7) + ", " +
                              workbenchKeyField(scope.key, 8).substr(0, 1) + ".";

    if (b[0] > 0 && pool >= 5) {
        const StatOf own = [&](int k) { return b[k]; };
        const StatOf eraSums = [&](int k) { return static_cast<double>(gCmpBat.value(era, pool, k)); };
        const StatOf poolSums = [&](int k) { return static_cast<double>(gCmpBatPool.value(pool, k)); };
        const StatOf allSums = [&](int k) { return static_cast<double>(gCmpBatAll.value(k)); };
        if (split == 0) {
            const int B = pool >= 6 && pool <= 12 ? kOwnBlockFirst + 10 * (pool - 6) : 0;
            out.rows.push_back(totalBatRow(label, pab, own, -1));
            if (sameEra)
                out.rows.push_back(totalBatRow(" Same Era, Same Pool", pab, eraSums, B));
            if (compare) {
                out.rows.push_back(totalBatRow(" All Eras, Same Pool", pab, poolSums, B));
                out.rows.push_back(totalBatRow(" All Batting Pools", pab, allSums, -1));
            }
        } else {
            out.rows.push_back(splitBatRow(label, pab, own, split));
            if (sameEra)
                out.rows.push_back(splitBatRow(" Same Era, Same Pool", pab, eraSums, split));
            if (compare)
                out.rows.push_back(splitBatRow(" All Eras, Same Pool", pab, poolSums, split));
        }
    }
    if (P[16] > 0 && pool <= 4) {
        int pitcherBase = pab;
        if (pitcherBase < 25)
            pitcherBase = pool == 1 ? 100 : pool == 2 ? 60 : 25;
        const StatOf p = [&](int k) { return P[k]; }, q = [&](int k) { return Q[k]; };
        out.rows.push_back(pitcherBatRow(label, pitcherBase, p, q, true));
        if (sameEra)
            out.rows.push_back(pitcherBatRow(
                " Same Era, Same Pool", pitcherBase,
                [&](int k) { return static_cast<double>(gCmpPitch.value(era, pool, k)); },
                [&](int k) { return static_cast<double>(gCmpPitchB.value(era, pool, k)); }, false));
        if (compare) {
            out.rows.push_back(pitcherBatRow(
                " All Eras, Same Pool", pitcherBase,
                [&](int k) { return static_cast<double>(gCmpPitchPool.value(pool, k)); },
                [&](int k) { return static_cast<double>(gCmpPitchBPool.value(pool, k)); }, false));
            out.rows.push_back(pitcherBatRow(
                " All Pitchers At Plate", pitcherBase, [&](int k) { return static_cast<double>(gCmpPitchAll.value(k)); },
                [&](int k) { return static_cast<double>(gCmpPitchBAll.value(k)); }, false));
        }
    }
    out.totals = plateAppearances(b) > 0 ? batterTotals(b, s.seasonPlayer) : pitcherTotals(P, Q);
    return out;
}
