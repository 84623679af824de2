#include "engines/stats/normalise.h"

#include <cstring>

#include "engines/stats/statmath.h"
#include "frame/errortrap.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/playerdb.h"
#include "leaguedata/programarrays.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

std::vector<NormRecord> gNormCache(1);
int gNormCacheCount = 0;

namespace {

using Value = std::optional<double>;

enum Factor { kHrF, kAvF, k1bF, k2bF, k3bF, kBbF, kSoF };
enum Ratio { kR1b, kR2b, kR3b, kRHr, kRBb, kRSo, kREra };

std::string db1Part(const std::string& rec, int field)
{
    const playerdb::TextField f = playerdb::kDb1Fields[field];
    if (static_cast<int>(rec.size()) < f.offset)
        return std::string();
    return rec.substr(static_cast<size_t>(f.offset), static_cast<size_t>(f.width));
}

uint64_t hashOf(const std::vector<int32_t>& raw)
{
    uint64_t h = 14695981039346656037ull; // FNV-1a over the values' bytes
    for (size_t i = 1; i < raw.size(); ++i)
        for (int b = 0; b < 4; ++b) {
            h ^= (static_cast<uint32_t>(raw[i]) >> (8 * b)) & 0xFF;
            h *= 1099511628211ull;
        }
    return h;
}

double homeShare(int32_t home, int32_t away)
{
    return home >= 0 && away >= 0 && home + away > 0 ? static_cast<double>(home) / (home + away) : 0.5;
}

// Reference rate over league rate; none when a league total is 0 or less.
Value leagueRatio(double reference, int32_t part, int32_t whole)
{
    if (part <= 0 || whole <= 0)
        return std::nullopt;
    return reference / (static_cast<double>(part) / whole);
}

Value stat(const NormRecord& r, int i)
{
    int32_t v = i > 0 && i < static_cast<int>(r.raw.size()) ? r.raw[static_cast<size_t>(i)] : -1;
    return v < 0 ? Value() : Value(v);
}

Value operator+(Value a, Value b) { return a && b ? Value(*a + *b) : Value(); }
Value operator-(Value a, Value b) { return a && b ? Value(*a - *b) : Value(); }
Value operator*(Value a, Value b) { return a && b ? Value(*a * *b) : Value(); }
Value operator*(double a, Value b) { return b ? Value(a * *b) : Value(); }
Value over(Value a, Value b) { return a && b && *b > 0 ? Value(*a / *b) : Value(); }

std::string normalisedCountText(Value v) { return v ? maskText(roundHalfEven(*v), "0") : "-"; }
std::string rateText(Value v, const char* mask) { return v && *v >= 0 ? maskText(*v, mask) : "-"; }

} // namespace

void normCacheReset(int n)
{
    gNormCacheCount = n > 0 ? n : 0;
    gNormCache.assign(static_cast<size_t>(gNormCacheCount) + 1, NormRecord());
}

int normCacheLoad(int slot, int32_t seasonId, const std::vector<int32_t>& raw, const std::string& db1Record)
{
    return trapErrors("normCacheLoad", 0, [&] {
        if (slot < 1 || slot > gNormCacheCount || slot >= static_cast<int>(gNormCache.size()))
            return 0;
        NormRecord& rec = gNormCache[static_cast<size_t>(slot)];
        const std::string parkText = db1Part(db1Record, 27);
        const std::string key = parkText + "|" + db1Part(db1Record, 28) + "|" + db1Part(db1Record, 29) + "|" +
                                db1Part(db1Record, 14) + "|" + db1Part(db1Record, 31);
        std::vector<int32_t> values = raw;
        values.resize(playerdb::kDb2Stats + 1, -1);
        const uint64_t hash = hashOf(values);
        if (rec.valid && rec.seasonId == seasonId && rec.key == key && rec.rawHash == hash && rec.raw == values)
            return 2;
        NormRecord fresh;
        fresh.seasonId = seasonId;
        fresh.key = key;
        fresh.rawHash = hash;
        fresh.raw = std::move(values);
        for (int k = 0; k < 7; ++k) {
            double f = valText(fieldOfText(numberedField(parkText, k + 2, '|'), 1, ':')) / 100;
            fresh.factors[static_cast<size_t>(k)] = f > 0 ? f : 1;
        }
        fresh.homeShareBat = homeShare(fresh.raw[65], fresh.raw[74]);
        fresh.homeSharePitch = homeShare(fresh.raw[385], fresh.raw[395]);
        const int32_t year = fresh.raw[2], league = fresh.raw[1];
        auto lg = [&](int s) { return db3Get(year, league, s); };
        const int32_t ab = lg(20), pa = lg(19);
        fresh.leagueRatio[kR1b] = leagueRatio(0.170, lg(24), ab);
        fresh.leagueRatio[kR2b] = leagueRatio(0.045, lg(25), ab);
        fresh.leagueRatio[kR3b] = leagueRatio(0.007, lg(26), ab);
        fresh.leagueRatio[kRHr] = leagueRatio(0.025, lg(27), ab);
        fresh.leagueRatio[kRBb] = leagueRatio(0.085, lg(37), pa);
        fresh.leagueRatio[kRSo] = leagueRatio(0.170, lg(39), pa);
        const int32_t er = lg(346), ip = lg(337);
        if (er > 0 && ip > 0)
            fresh.leagueRatio[kREra] = 4.00 / eraOfInnings(er, ip);
        fresh.valid = true;
        rec = std::move(fresh);
        return 1;
    });
}

namespace {

// The six components of a batting or pitching line after the park step and
// (leagueToo) the league step: singles, doubles, triples, home runs, walks,
// strikeouts, from the statistics given in that order.
struct Components {
    Value b1, b2, b3, hr, bb, so;
    Value hits() const { return b1 + b2 + b3 + hr; }
    Value totalBases() const { return b1 + 2 * b2 + 3 * b3 + 4 * hr; }
};

Components adjusted(const NormRecord& rec, const int (&stats)[6], double h, bool leagueToo)
{
    static constexpr Factor kFactors[6] = {k1bF, k2bF, k3bF, kHrF, kBbF, kSoF};
    static constexpr Ratio kRatios[6] = {kR1b, kR2b, kR3b, kRHr, kRBb, kRSo};
    Value v[6];
    for (int k = 0; k < 6; ++k) {
        const double e = h * rec.factors[kFactors[k]] + (1 - h);
        v[k] = Value(1 / e) * stat(rec, stats[k]) * (leagueToo ? rec.leagueRatio[kRatios[k]] : Value(1.0));
    }
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

} // namespace

std::vector<std::pair<int, std::string>> normAdjustedFields(const NormRecord& rec, bool leagueToo)
{
    std::vector<std::pair<int, std::string>> out;
    // batting
    const Components b = adjusted(rec, {24, 25, 26, 27, 37, 39}, rec.homeShareBat, leagueToo);
    const Value ab = stat(rec, 20), hp = stat(rec, 36), sf = stat(rec, 35);
    const Value avg = over(b.hits(), ab), sla = over(b.totalBases(), ab);
    const std::pair<int, Value> counts[] = {{22, b.hits()}, {23, b.totalBases()}, {24, b.b1}, {25, b.b2},
                                            {26, b.b3},     {27, b.hr},           {37, b.bb}, {39, b.so}};
    for (const auto& [field, v] : counts)
        out.emplace_back(field, normalisedCountText(v));
    out.emplace_back(57, rateText(avg, ".000"));
    out.emplace_back(58, rateText(over(b.hits() + b.bb + hp, ab + b.bb + hp + sf), ".000"));
    out.emplace_back(59, rateText(sla, ".000"));
    out.emplace_back(524, rateText(sla - avg, ".000"));

    // pitching: ERA by the mean of the AVG and HR factors
    const double h = rec.homeSharePitch;
    const Components p = adjusted(rec, {341, 342, 343, 344, 352, 354}, h, leagueToo);
    const double parkRuns = h * (rec.factors[kAvF] + rec.factors[kHrF]) / 2 + (1 - h);
    const Value era = Value(1 / parkRuns) * over(stat(rec, 319), Value(100.0)) *
                      (leagueToo ? rec.leagueRatio[kREra] : Value(1.0));
    out.emplace_back(319, rateText(era, ".00"));
    const std::pair<int, Value> allowed[] = {{340, p.hits()}, {341, p.b1}, {342, p.b2}, {343, p.b3},
                                             {344, p.hr},     {352, p.bb}, {354, p.so}};
    for (const auto& [field, v] : allowed)
        out.emplace_back(field, normalisedCountText(v));
    out.emplace_back(366, rateText(over(p.hits(), stat(rec, 348)), ".000"));
    return out;
}

void normRatesFill(int slot, int cardRow, bool leagueToo)
{
    trapErrorsVoid("normRatesFill", [&] {
        if (slot < 1 || slot > gNormCacheCount || slot >= static_cast<int>(gNormCache.size()))
            return;
        const NormRecord& rec = gNormCache[static_cast<size_t>(slot)];
        if (!rec.valid)
            return;
        for (const auto& [field, text] : normAdjustedFields(rec, leagueToo))
            gPlayerCardRows.set(cardRow, field, text);
    });
}
