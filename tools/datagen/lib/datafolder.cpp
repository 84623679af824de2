#include "datafolder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engines/parks/parkmodel.h"
#include "leaguedata/formats/playerdb_layout.h"
#include "leaguedata/historical.h"
#include "leaguedata/parkconfig.h"
#include "names.h"
#include "photo_draw.h"
#include "records.h"
#include "platform/strings.h"
#include "refdb_writers.h"
#include "rng.h"

namespace datagen {

namespace {

constexpr int kFirstYear = kFolderFirstSeason;
constexpr int kLastYear = kFolderLastSeason;
constexpr int kYears = kLastYear - kFirstYear + 1;
constexpr int kStats = 570;
constexpr int kHistLeagueCount = 14;
constexpr int kCareerSeasons = 4; // seasons of sim id 1 at least

// ---- Reference tables of the league's history ---------------------------

struct HistLeague {
    const char* code;
    int from;
    int to;
    double weight; // share of the players of a season it was active
};
constexpr HistLeague kHistLeagues[kHistLeagueCount] = {
    {"AL", 1901, kLastYear, 1.0}, {"NL", 1876, kLastYear, 1.0}, {"NA", 1871, 1875, 1.0},
    {"AA", 1882, 1891, 0.8},      {"UA", 1884, 1884, 0.5},      {"PL", 1890, 1890, 0.6},
    {"FL", 1914, 1915, 0.6},      {"NN1", 1920, 1931, 0.35},    {"NN2", 1933, 1948, 0.35},
    {"NAL", 1937, 1948, 0.35},    {"ECL", 1923, 1928, 0.3},     {"NSL", 1932, 1932, 0.3},
    {"EWL", 1932, 1932, 0.3},     {"ANL", 1929, 1929, 0.3},
};

// City number -> "code|place" (67 franchise cities).
constexpr std::array<const char*, 68> kFolderCities = {
    "???|",          "ALT|Altoona, PA",   "ARI|Phoenix, AZ",     "ATL|Atlanta, GA",     "BAL|Baltimore, MD",
    "BOS|Boston, MA", "BRO|Brooklyn, NY", "BUF|Buffalo, NY",     "ANA|Anaheim, CA",     "CHI|Chicago, IL",
    "CIN|Cincinnnati, OH", "CLE|Cleveland, OH", "COL|Denver, CO", "DET|Detroit, MI",  "ELI|Elizabeth, NJ",
    "FLA|Miami, FL", "FTW|Fort Wayne, IN", "HAR|Hartford, CT",   "HOU|Houston, TX",     "IND|Indianapolis, IN",
    "KC |Kansas City, MO", "KEO|Keokuk, IA", "LOU|Louisville, KY", "LA |Los Angeles, CA", "MID|Middletown, CT",
    "MIL|Milwaukee, WI", "MIN|Minneapolis, MN", "MON|Montreal, Canada", "NEW|Newark, NJ", "NHV|New Haven, CT",
    "NY |New York, NY", "OAK|Oakland, CA", "PHI|Philadelphia, PA", "PIT|Pittsburgh, PA", "PRO|Providence, RI",
    "RIC|Richmond, VA", "ROC|Rochester, NY", "SD |San Diego, CA", "SF |San Francisco, CA", "SEA|Seattle, WA",
    "STL|St. Louis, MO", "STP|St. Paul, MN", "SYR|Syracuse, NY", "TB |Tampa Bay, FL", "TEX|Dallas, TX",
    "TOL|Toledo, OH", "TOR|Toronto, Canada", "TRO|Troy, NY", "WAS|Washington, DC", "WIL|Wilmington, DE",
    "WOR|Worcester", "CSE|Cuban Stars East (No Home City)", "AKR|Akron, OH", "ALC|Atlantic City, NJ",
    "BHM|Birmingham, AL", "CLH|Columbus, OH", "DAY|Dayton, OH", "HBG|Harrisburg, PA", "JAC|Jacksonville, FL",
    "LIT|Little Rock, AK", "MEM|Memphis, TN", "MNR|Monroe, LA", "MTG|Montgomery, AL", "NO|New Orleans, LA",
    "NSH|Nashville, TN", "ROK|Rockford, IL", "CSW|Cuban Stars West (No Home City)",
    "CUP|Cuban Palms Touring Club (No Home City)",
};

std::string cityCode(int city)
{
    std::string c = kFolderCities[static_cast<size_t>(city)];
    return c.substr(0, c.find('|'));
}
// The abbreviation a team season goes by: a Negro-league team one of those
// its league's season lists (the franchise table names the team by it; the
// league's cities take them in turn), any other team its city's code.
std::string teamCodeOf(int league, int year, int city, const std::vector<int>& leagueCityList)
{
    if (league >= kLeagueNN1) {
        const std::vector<std::string> teams = splitText(negroLeagueSeasonText(league, year, 0), '|');
        const auto at = std::find(leagueCityList.begin(), leagueCityList.end(), city);
        if (!teams.empty() && !teams.front().empty() && at != leagueCityList.end()) {
            const auto n = static_cast<size_t>(at - leagueCityList.begin()) % teams.size();
            return teams[n].substr(0, teams[n].find(','));
        }
    }
    return cityCode(city);
}

std::string cityPlace(int city)
{
    std::string c = kFolderCities[static_cast<size_t>(city)];
    return c.substr(c.find('|') + 1);
}

// Eras by debut year: index 1 to 19 with their first years.
constexpr int kEraStart[20] = {0,    1871, 1893, 1910, 1920, 1928, 1936, 1943, 1950, 1960,
                               1968, 1975, 1981, 1987, 1993, 1999, 2005, 2011, 2017, 2024};
int eraOf(int year)
{
    int e = 1;
    for (int i = 1; i <= 19; ++i)
        if (year >= kEraStart[i])
            e = i;
    return e;
}

// League-wide rates by era (datafolder.h: EraRates).
constexpr EraRates kEraRates[20] = {
    {0, 0, 0, 0, 0},
    {.265, .006, .050, .070, 3.60}, {.270, .005, .070, .080, 3.50}, {.255, .005, .080, .110, 2.90},
    {.285, .014, .085, .080, 4.00}, {.280, .017, .085, .090, 4.20}, {.272, .018, .090, .100, 4.10},
    {.258, .016, .100, .100, 3.80}, {.258, .025, .100, .120, 3.90}, {.250, .025, .085, .150, 3.60},
    {.248, .021, .090, .150, 3.40}, {.260, .021, .090, .130, 3.80}, {.260, .022, .085, .140, 3.80},
    {.258, .024, .085, .150, 3.90}, {.268, .030, .095, .160, 4.40}, {.267, .033, .095, .170, 4.50},
    {.262, .030, .090, .180, 4.30}, {.253, .028, .080, .200, 4.00}, {.248, .034, .085, .225, 4.30},
    {.245, .032, .083, .225, 4.10},
};

int gamesInSeason(int year)
{
    if (year < 1877) return 60;
    if (year < 1890) return 110;
    if (year < 1904) return 140;
    if (year < 1961) return 154;
    return 162;
}

const char* const kPoolCode[14] = {"", "SP", "SSP", "RP", "OEP", "PSC", "C", "1B", "2B", "3B", "SS", "OF", "OEB", "BSC"};
const char* const kPosCode[14] = {"", "P", "C", "1B", "2B", "3B", "SS", "OF", "OF", "OF", "OF", "DH", "PH", "PR"};
// Fielding blocks of the player record by position number 2 to 9.
constexpr int kFieldBlock[10] = {0, 0, 212, 227, 238, 249, 260, 271, 282, 293};

// Statistics that are not summed into league and career totals: keys of the
// record and rates (weighted by plate appearances or batters faced); innings
// in tenths notation (whole innings x 10 + the outs of the last one) are
// summed as outs.
enum class StatKind : unsigned char { Count, Key, BatRate, PitchRate, Innings };
std::array<StatKind, kStats + 1> makeStatKinds()
{
    std::array<StatKind, kStats + 1> k{};
    k.fill(StatKind::Count);
    for (int s : {1, 2, 3, 4, 15, 504, 505, 506, 507, 508, 509, 511, 515, 570})
        k[static_cast<size_t>(s)] = StatKind::Key;
    for (int b = 2; b <= 9; ++b) {
        k[static_cast<size_t>(kFieldBlock[b])] = StatKind::BatRate;
        k[static_cast<size_t>(kFieldBlock[b] + 10)] = StatKind::BatRate;
    }
    for (int s : {57, 58, 59, 60})
        k[static_cast<size_t>(s)] = StatKind::BatRate;
    for (int s : {319, 320, 321, 366, 367, 392, 402, 412, 422, 472, 482})
        k[static_cast<size_t>(s)] = StatKind::PitchRate;
    for (int s : {337, 338, 339})
        k[static_cast<size_t>(s)] = StatKind::Innings;
    return k;
}
const std::array<StatKind, kStats + 1> kStatKind = makeStatKinds();

// ---- The players -----------------------------------------------------------

struct Player {
    std::string last, first;
    int debut = 0;
    int seasons = 1;
    int pools[2] = {0, 0};
    char bats = 'R', throws = 'R';
    int position = 1;
    double talent = 0;
    std::vector<int32_t> seasonIds;
};

struct Season {
    int32_t simId;
    int16_t year;
    int8_t league;
    int8_t city;
    int8_t number; // 1 = the player's first season
};

bool isPitcherPool(int pool) { return pool >= 1 && pool <= 5; }

int pickPool(Rng& rng)
{
    const double u = rng.uniform();
    if (u < 0.20) return 1;  // SP
    if (u < 0.26) return 2;  // SSP
    if (u < 0.40) return 3;  // RP
    if (u < 0.44) return 4;  // OEP
    if (u < 0.45) return 5;  // PSC
    if (u < 0.51) return 6;  // C
    if (u < 0.57) return 7;  // 1B
    if (u < 0.63) return 8;  // 2B
    if (u < 0.69) return 9;  // 3B
    if (u < 0.75) return 10; // SS
    if (u < 0.90) return 11; // OF
    if (u < 0.99) return 12; // OEB
    return 13;               // BSC
}

int positionOf(int pool, Rng& rng)
{
    switch (pool) {
    case 6: return 2;
    case 7: return 3;
    case 8: return 4;
    case 9: return 5;
    case 10: return 6;
    case 11: return rng.range(7, 9);
    case 12: return rng.range(3, 9);
    case 13: return rng.chance(0.5) ? 11 : rng.range(3, 9);
    default: return 1;
    }
}

int pickLeague(Rng& rng, int year, int current)
{
    if (current >= 0 && year >= kHistLeagues[current].from && year <= kHistLeagues[current].to && rng.chance(0.92))
        return current;
    double total = 0;
    for (const auto& l : kHistLeagues)
        if (year >= l.from && year <= l.to)
            total += l.weight;
    double u = rng.uniform() * total;
    int last = 0;
    for (int i = 0; i < kHistLeagueCount; ++i) {
        const auto& l = kHistLeagues[i];
        if (year < l.from || year > l.to)
            continue;
        last = i;
        if (u < l.weight)
            return i;
        u -= l.weight;
    }
    return last;
}

// The cities each league played in: a fixed list per league from the seed.
std::vector<std::vector<int>> leagueCities(uint64_t seed)
{
    std::vector<std::vector<int>> out(kHistLeagueCount);
    for (int l = 0; l < kHistLeagueCount; ++l) {
        Rng rng(seed * 131 + static_cast<uint64_t>(l) + 7);
        std::vector<int> all(67);
        std::iota(all.begin(), all.end(), 1);
        for (size_t i = all.size() - 1; i > 0; --i)
            std::swap(all[i], all[rng.next() % (i + 1)]);
        const int n = l <= 1 ? 16 : rng.range(6, 10);
        out[static_cast<size_t>(l)].assign(all.begin(), all.begin() + n);
    }
    return out;
}

// ---- One player-season's record --------------------------------------------

void put(std::array<int32_t, kStats + 1>& v, int stat, long value) { v[static_cast<size_t>(stat)] = static_cast<int32_t>(value); }

void splitBatting(Rng& rng, std::array<int32_t, kStats + 1>& v, int base, double share, int ab, int h, int d, int t,
                  int hr, int bb, int so, bool withSo)
{
    const int sab = rng.trials(ab, share);
    const double f = ab > 0 ? double(sab) / ab : 0;
    put(v, base, sab);
    put(v, base + 1, rng.trials(h, f));
    put(v, base + 2, rng.trials(d, f));
    put(v, base + 3, rng.trials(t, f));
    put(v, base + 4, rng.trials(hr, f));
    put(v, base + 5, rng.trials(bb, f));
    if (withSo)
        put(v, base + 6, rng.trials(so, f));
}

void batterSeason(Rng& rng, const Player& p, const Season& s, std::array<int32_t, kStats + 1>& v)
{
    const EraRates& r = kEraRates[eraOf(s.year)];
    const double t = p.talent;
    const double playing = std::clamp(0.55 + t * 1.5 + rng.gauss() * 0.2, 0.05, 1.0);
    const int games = std::max(1, static_cast<int>(gamesInSeason(s.year) * playing));
    const int pa = std::max(1, static_cast<int>(games * (3.6 + rng.uniform() * 0.8)));
    const int hbp = rng.trials(pa, 0.008);
    const int bb = rng.trials(pa, r.bb * (1 + t * 0.8));
    const int ab = std::max(0, pa - bb - hbp);
    const int h = rng.trials(ab, std::clamp(r.avg * (1 + t * 0.5), 0.1, 0.42));
    const int hr = std::min(h, rng.trials(ab, std::max(0.0, r.hr * (1 + t * 2.0))));
    const int triples = rng.trials(h - hr, s.year < 1940 ? 0.05 : 0.02);
    const int doubles = rng.trials(h - hr - triples, 0.2);
    const int so = rng.trials(pa, std::max(0.01, r.so * (1 - t * 0.6)));
    const int sb = rng.trials(h + bb, 0.04 + std::max(0.0, t) * 0.1);
    put(v, 19, pa);
    put(v, 20, ab);
    put(v, 22, h);
    put(v, 23, h + doubles + 2 * triples + 3 * hr);
    put(v, 24, doubles);
    put(v, 25, triples);
    put(v, 27, hr);
    put(v, 36, hbp);
    put(v, 37, bb);
    put(v, 39, so);
    put(v, 41, sb);
    put(v, 42, rng.trials(sb + 2, 0.3));
    splitBatting(rng, v, 65, 0.5, ab, h, doubles, triples, hr, bb, so, false);
    const int seasonStat[6] = {20, 22, 24, 25, 27, 37}; // road = the season less the home games
    for (int i = 0; i < 6; ++i)
        put(v, 74 + i, std::max(0, v[static_cast<size_t>(seasonStat[i])] - v[static_cast<size_t>(65 + i)]));
    splitBatting(rng, v, 83, 0.3, ab, h, doubles, triples, hr, bb, so, true);
    splitBatting(rng, v, 92, 0.7, ab, h, doubles, triples, hr, bb, so, true);
    const int phab = rng.trials(std::min(ab, 40), 0.3);
    put(v, 173, phab);
    put(v, 174, rng.trials(phab, r.avg * 0.85));
    if (p.position >= 2 && p.position <= 9) {
        const int b = kFieldBlock[p.position];
        put(v, b, 950 + rng.range(0, 45));       // fielding average x 1000
        put(v, b + 2, games);                     // games at the position
        put(v, b + 10, std::clamp(static_cast<int>(5 + t * 10 + rng.gauss()), 1, 9)); // range rating
    }
    put(v, 504, 80 + rng.range(0, 80)); // ground balls per fly ball x 100
    // the rates x 1000: average, on-base and slugging averages
    put(v, 57, ab > 0 ? 1000 * h / ab : 0);
    put(v, 58, ab + bb + hbp > 0 ? 1000 * (h + bb + hbp) / (ab + bb + hbp) : 0);
    put(v, 59, ab > 0 ? 1000 * (h + doubles + 2 * triples + 3 * hr) / ab : 0);
}

// The park-factor text of a season's home park: the run factor, then the
// factors x 100 of home runs, average, singles, doubles, triples, walks and
// strikeouts, each followed by ":" (the parks that favour home runs give
// fewer triples).
std::string parkFactorText(int run, int homeRuns)
{
    const int average = 100 + (run - 100) / 2;
    const int factors[7] = {homeRuns, average, average, run, 200 - homeRuns, 100, 200 - average};
    std::string text = std::to_string(run);
    for (int f : factors)
        text += "|" + std::to_string(f) + ":";
    return text;
}

void pitcherSeason(Rng& rng, const Player& p, const Season& s, std::array<int32_t, kStats + 1>& v)
{
    const EraRates& r = kEraRates[eraOf(s.year)];
    const double t = p.talent;
    const bool starter = p.pools[0] == 1 || p.pools[0] == 2 || (p.pools[0] == 5 && rng.chance(0.5));
    const double playing = std::clamp(0.55 + t * 1.5 + rng.gauss() * 0.2, 0.05, 1.0);
    const double seasonScale = gamesInSeason(s.year) / 162.0;
    int g, gs, outs;
    if (starter) {
        const double perStart = s.year < 1920 ? 8.3 : (s.year < 1980 ? 7.0 : 5.8);
        gs = std::max(1, static_cast<int>((s.year < 1893 ? 45 : 33) * seasonScale * playing));
        g = gs + rng.range(0, 4);
        outs = static_cast<int>(gs * perStart * 3 * (0.85 + rng.uniform() * 0.3)) + (g - gs) * 3;
    } else {
        gs = p.pools[0] == 2 ? rng.range(0, 8) : 0;
        g = std::max(gs + 1, static_cast<int>((s.year < 1950 ? 35 : 65) * seasonScale * playing));
        outs = static_cast<int>((g - gs) * (s.year < 1980 ? 5.0 : 3.3) * (0.8 + rng.uniform() * 0.4)) + gs * 15;
    }
    outs = std::max(outs, 1);
    const double oavg = std::clamp(r.avg * (1 - t * 0.5), 0.15, 0.35);
    const int hExpected = static_cast<int>(oavg * outs / (1 - oavg));
    const int abAgainst = outs + hExpected;
    const int h = rng.trials(abAgainst, oavg);
    const int bb = rng.trials(abAgainst + 20, r.bb * (1 - t * 0.5));
    const int hr = std::min(h, rng.trials(abAgainst, r.hr * (1 - t)));
    const int so = rng.trials(abAgainst + bb, r.so * (1 + t * 1.2));
    const int hbp = rng.trials(abAgainst, 0.007);
    const double eraValue = std::max(0.5, r.era * (1 - t * 1.2) + rng.gauss() * 0.5);
    const int er = static_cast<int>(std::lround(eraValue * outs / 27.0));
    const int decisions = starter ? static_cast<int>(gs * 0.75) : rng.range(0, g / 6 + 1);
    const int wins = rng.trials(decisions, std::clamp(0.5 + t * 1.2, 0.2, 0.8));
    auto tenths = [](int o) { return (o / 3) * 10 + o % 3; };
    auto eraOfOuts = [](int e, int o) { return o > 0 ? static_cast<int>(std::lround(e * 27.0 * 100 / o)) : -1; };
    const int startOuts = starter ? outs - (g - gs) * 3 : gs * 15;
    const int reliefOuts = std::max(0, outs - startOuts);
    const int erStart = outs > 0 ? er * startOuts / outs : 0;
    put(v, 316, wins);
    put(v, 317, decisions - wins);
    put(v, 319, eraOfOuts(er, outs));
    put(v, 320, gs > 0 ? eraOfOuts(erStart, startOuts) : -1);
    put(v, 321, g > gs ? eraOfOuts(er - erStart, reliefOuts) : -1);
    put(v, 322, g);
    put(v, 323, gs);
    put(v, 326, starter ? rng.trials(gs, s.year < 1920 ? 0.75 : (s.year < 1980 ? 0.25 : 0.03)) : 0);
    put(v, 329, g - gs);
    put(v, 331, !starter && p.pools[0] == 3 ? rng.trials(g, 0.15 + std::max(0.0, t)) : 0);
    put(v, 337, tenths(outs));
    put(v, 338, tenths(startOuts));
    put(v, 339, tenths(reliefOuts));
    put(v, 340, h);
    put(v, 344, hr);
    put(v, 346, er);
    put(v, 351, hbp);
    put(v, 347, abAgainst + bb + hbp);
    put(v, 348, abAgainst);
    put(v, 352, bb);
    put(v, 354, so);
    put(v, 366, abAgainst > 0 ? 1000 * h / abAgainst : 0);
    auto split = [&](int abStat, int oavStat, double share) {
        const int a = rng.trials(abAgainst, share);
        put(v, abStat, a);
        const int hh = rng.trials(a, oavg);
        put(v, abStat + 1, hh);
        put(v, oavStat, a > 0 ? 1000 * hh / a : 0);
    };
    split(385, 392, 0.5);
    split(395, 402, 0.5);
    // home runs, walks and strikeouts at home and on the road: the season's
    // shared by the at-bats of each half (no draw, so no other figure moves)
    const int homeAb = v[385], roadAb = v[395];
    for (int k : {4, 5, 6}) {
        const int total = k == 4 ? hr : k == 5 ? bb : so;
        const int home = homeAb + roadAb > 0 ? static_cast<int>(std::lround(double(total) * homeAb / (homeAb + roadAb))) : 0;
        put(v, 385 + k, home);
        put(v, 395 + k, total - home);
    }
    split(405, 412, 0.4);
    put(v, 409, rng.trials(hr, 0.4));
    put(v, 410, rng.trials(bb, 0.4));
    put(v, 411, rng.trials(so, 0.4));
    split(415, 422, 0.6);
    put(v, 419, hr - v[409]);
    put(v, 420, bb - v[410]);
    put(v, 421, so - v[411]);
    // the bases empty and men on base: at-bats and hits, with no draw of their own
    const int emptyAb = static_cast<int>(std::lround(abAgainst * 0.55));
    const int emptyH = static_cast<int>(std::lround(h * 0.55));
    put(v, 445, emptyAb);
    put(v, 446, emptyH);
    put(v, 455, abAgainst - emptyAb);
    put(v, 456, h - emptyH);
    if (g > gs) split(465, 472, double(reliefOuts) / outs);
    if (gs > 0) split(475, 482, double(startOuts) / outs);
    put(v, 505, 80 + rng.range(0, 80));
}

// ---- Accumulators for the league and career totals ------------------------

struct Totals {
    std::vector<double> sum;    // by stat
    std::vector<double> weight; // rate stats: sum of weights
    void init() { sum.assign(kStats + 1, 0.0), weight.assign(kStats + 1, 0.0); }
    void add(const std::array<int32_t, kStats + 1>& v)
    {
        const double pa = v[19], bf = v[347];
        for (int s = 1; s <= kStats; ++s) {
            const StatKind k = kStatKind[static_cast<size_t>(s)];
            if (k == StatKind::Count)
                sum[static_cast<size_t>(s)] += v[static_cast<size_t>(s)];
            else if (k == StatKind::Innings)
                sum[static_cast<size_t>(s)] += v[static_cast<size_t>(s)] / 10 * 3 + v[static_cast<size_t>(s)] % 10;
            else if (k != StatKind::Key) {
                const double w = k == StatKind::BatRate ? pa : bf;
                if (w > 0 && v[static_cast<size_t>(s)] > 0) {
                    sum[static_cast<size_t>(s)] += w * v[static_cast<size_t>(s)];
                    weight[static_cast<size_t>(s)] += w;
                }
            }
        }
    }
    int32_t value(int s) const
    {
        const StatKind k = kStatKind[static_cast<size_t>(s)];
        if (k == StatKind::Count)
            return static_cast<int32_t>(sum[static_cast<size_t>(s)]);
        if (k == StatKind::Innings) {
            const auto outs = static_cast<int32_t>(sum[static_cast<size_t>(s)]);
            return outs / 3 * 10 + outs % 3;
        }
        if (k == StatKind::Key)
            return 0;
        // the ERA of a total: nine times its earned runs over its innings
        if (s == 319 && sum[337] > 0)
            return static_cast<int32_t>(std::lround(sum[346] * 27.0 * 100 / sum[337]));
        return weight[static_cast<size_t>(s)] > 0
                   ? static_cast<int32_t>(std::lround(sum[static_cast<size_t>(s)] / weight[static_cast<size_t>(s)]))
                   : 0;
    }
};

uint64_t mix(uint64_t seed, uint64_t a, uint64_t b = 0)
{
    uint64_t x = seed ^ (a * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return x;
}

// The year a player was born: 19 to 26 years before his first season.
int birthYear(uint64_t seed, int32_t simId, int debut)
{
    Rng r(mix(seed, static_cast<uint64_t>(simId), 11));
    return debut - r.range(19, 26);
}

// The month and day a player was born, one for all his seasons' records
// (days 1 to 28: a date of every year).
std::pair<int, int> birthMonthDay(uint64_t seed, int32_t simId)
{
    Rng r(mix(seed, static_cast<uint64_t>(simId), 12));
    const int month = r.range(1, 12);
    return {month, r.range(1, 28)};
}

std::string pad(long v, int width)
{
    std::string s = std::to_string(v);
    return s.size() >= static_cast<size_t>(width) ? s : std::string(static_cast<size_t>(width) - s.size(), '0') + s;
}

// ---- The generator -------------------------------------------------------------

class Generator {
public:
    Generator(const DataFolderOptions& o) : opt_(o), rng_(o.seed) {}
    bool run(DataFolderSummary* summary, std::string* error);
    std::vector<FolderSeason> folderSeasons();
    std::string teamsCsv();
    std::vector<IndexedPlayer> indexedPlayers();
    std::vector<ParkConfig> parks() const; // the park configuration records in order

private:
    bool fail(const std::string& why)
    {
        if (error_.empty())
            error_ = why;
        return false;
    }
    std::filesystem::path dat(const char* name) const { return opt_.folder / "dat" / name; }
    void makePlayers();
    void makeSeasons();
    void seasonRecord(int32_t dbId, std::array<int32_t, kStats + 1>& v);
    // A season's record without the league's batting average of the season.
    void seasonLine(int32_t dbId, std::array<int32_t, kStats + 1>& v);
    // The league's batting average of a season in thousandths, counted from
    // the folder's records of that league and year.
    int32_t leagueAverageOf(int year, int league);
    std::vector<int32_t> leagueAverages_; // by (year - first year) x leagues + league, once made
    // Each player's place in the groups of rankings.db's pairs 1 to 15 (0:
    // not of the pair's group), and each group's size.
    struct RankingPlaces {
        std::vector<std::array<int, 16>> position; // index simId - 1, then pair
        std::array<int, 16> ranked{};
    };
    RankingPlaces rankingPlaces() const;
    bool writeDb1();
    bool writeValueFiles();
    bool writeSimFiles();
    bool writeRankings();
    bool writeIdStructure();
    bool writeAtIndex();
    bool writePoolEntries();
    bool writePhotos();
    bool writeParks();
    bool writeClimate();
    bool writeLeaders();
    bool writeCa();
    bool writeGraphAnchors();
    bool writeTeamsCsv();

    DataFolderOptions opt_;
    Rng rng_;
    std::string error_;
    std::vector<Player> players_;      // index simId - 1
    std::vector<Season> seasons_;      // index dbId - 1
    std::vector<std::vector<int>> cities_;
    int32_t parks_ = 0;
    int32_t photos_ = 0;
};

void Generator::makePlayers()
{
    const int32_t n = playersOfSize(opt_.size);
    const int32_t target = seasonsOfSize(opt_.size);
    players_.resize(static_cast<size_t>(n));
    // Debut years weighted by the number of clubs of the time; the first 19
    // players debut one in each era, so that even a small folder has them all.
    std::vector<double> cumulative(kYears);
    double total = 0;
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        total += y < 1901 ? 0.5 : (y < 1961 ? 1.0 : 1.4);
        cumulative[static_cast<size_t>(y - kFirstYear)] = total;
    }
    for (int32_t i = 0; i < n; ++i) {
        Player& p = players_[static_cast<size_t>(i)];
        p.last = lastName(rng_);
        p.first = firstName(rng_);
        if (i < 19) {
            const int e = i + 1;
            const int end = e == 19 ? kLastYear : kEraStart[e + 1] - 1;
            p.debut = rng_.range(kEraStart[e], end);
        } else {
            const double u = rng_.uniform() * total;
            p.debut = kFirstYear + static_cast<int>(std::lower_bound(cumulative.begin(), cumulative.end(), u) -
                                                    cumulative.begin());
        }
        p.seasons = std::min(1 + static_cast<int>(-std::log(1.0 - rng_.uniform()) * 4.6), 24);
        p.seasons = std::min(p.seasons, kLastYear - p.debut + 1);
        p.pools[0] = i < 13 ? i + 1 : pickPool(rng_); // every pool present
        if (p.pools[0] >= 6 && p.pools[0] <= 11 && rng_.chance(0.12))
            p.pools[1] = 12;
        else if (p.pools[0] == 1 && rng_.chance(0.15))
            p.pools[1] = 2;
        p.position = positionOf(p.pools[0], rng_);
        p.throws = rng_.chance(isPitcherPool(p.pools[0]) ? 0.3 : 0.15) ? 'L' : 'R';
        p.bats = rng_.chance(0.1) ? 'B' : (rng_.chance(0.3) ? 'L' : p.throws); // B: both sides
        p.talent = rng_.gauss() * 0.12;
    }
    // No two players share a name: a name drawn again is drawn anew (its own
    // draw, so the rest of the folder stays as drawn), or a search by name
    // would list two players no one could tell apart.
    std::set<std::string> names;
    for (int32_t i = 0; i < n; ++i) {
        Player& p = players_[static_cast<size_t>(i)];
        Rng again(mix(opt_.seed, static_cast<uint64_t>(i) + 1, 12));
        while (!names.insert(upperAscii(p.first + " " + p.last)).second) {
            p.last = lastName(again);
            if (again.chance(0.5))
                p.first = firstName(again);
        }
    }
    // Bring the number of player-seasons to the size's exact count.
    int64_t sum = 0;
    for (const auto& p : players_)
        sum += p.seasons;
    while (sum != target) {
        Player& p = players_[rng_.next() % players_.size()];
        if (sum < target && p.seasons < 25 && p.debut + p.seasons <= kLastYear) {
            ++p.seasons;
            ++sum;
        } else if (sum > target && p.seasons > 1) {
            --p.seasons;
            --sum;
        }
    }
    // Sim id 1 plays several seasons (the demo's career-mode pitcher shows
    // the logos of each): seasons move to him from the last players with more than one.
    Player& first = players_.front();
    for (size_t i = players_.size() - 1; i > 0 && first.seasons < kCareerSeasons; --i) {
        Player& p = players_[i];
        while (p.seasons > 1 && first.seasons < kCareerSeasons && first.debut + first.seasons <= kLastYear) {
            --p.seasons;
            ++first.seasons;
        }
    }
}

void Generator::makeSeasons()
{
    cities_ = leagueCities(opt_.seed);
    seasons_.clear();
    seasons_.reserve(static_cast<size_t>(seasonsOfSize(opt_.size)));
    for (size_t i = 0; i < players_.size(); ++i) {
        const Player& p = players_[i];
        Rng r(mix(opt_.seed, i + 1, 1));
        int league = -1, city = 0;
        for (int k = 0; k < p.seasons; ++k) {
            const int year = p.debut + k;
            const int before = league;
            league = pickLeague(r, year, league);
            const auto& cs = cities_[static_cast<size_t>(league)];
            if (league != before || city == 0 || r.chance(0.2))
                city = cs[r.next() % cs.size()];
            seasons_.push_back(Season{static_cast<int32_t>(i + 1), static_cast<int16_t>(year),
                                      static_cast<int8_t>(league), static_cast<int8_t>(city),
                                      static_cast<int8_t>(k + 1)});
        }
    }
    // Player records are stored in season order.
    std::stable_sort(seasons_.begin(), seasons_.end(), [](const Season& a, const Season& b) {
        if (a.year != b.year) return a.year < b.year;
        if (a.league != b.league) return a.league < b.league;
        if (a.city != b.city) return a.city < b.city;
        return a.simId < b.simId;
    });
    for (size_t i = 0; i < seasons_.size(); ++i)
        players_[static_cast<size_t>(seasons_[i].simId - 1)].seasonIds.push_back(static_cast<int32_t>(i + 1));
    for (auto& p : players_)
        std::sort(p.seasonIds.begin(), p.seasonIds.end());
}

// The rest of a pitcher's season line, drawn from the figures pitcherSeason
// put: the runs (his earned runs and the unearned beside them), quality
// starts and shutouts, blown saves and holds, the doubles and triples among
// the hits, intentional walks, wild pitches, balks, pick-offs, double plays,
// steals and runners caught stealing. A draw of its own, so that no figure of
// the first draw moves.
void pitcherSeasonDetail(Rng& rng, std::array<int32_t, kStats + 1>& v)
{
    auto at = [&v](int s) { return v[static_cast<size_t>(s)]; };
    const int outs = at(337) / 10 * 3 + at(337) % 10;
    const int g = at(322), gs = at(323), relief = std::max(0, g - gs), saves = at(331);
    const int h = at(340), hr = at(344), bb = at(352), hbp = at(351), er = at(346);
    const double era = at(319) / 100.0;
    put(v, 345, er + rng.trials(er + 2, 0.08));
    put(v, 324, rng.trials(gs, std::clamp(0.85 - 0.08 * era, 0.15, 0.75)));
    put(v, 327, rng.trials(at(326), 0.3));
    put(v, 332, relief > 0 ? rng.trials(saves + relief / 8, 0.15) : 0);
    put(v, 336, relief > saves ? rng.trials(relief - saves, 0.15) : 0);
    const int doubles = rng.trials(h - hr, 0.2), triples = rng.trials(h - hr - doubles, 0.03);
    put(v, 342, doubles);
    put(v, 343, triples);
    put(v, 353, rng.trials(bb, 0.08));
    put(v, 355, rng.trials(outs, 0.006));
    put(v, 356, rng.trials(outs, 0.0012));
    put(v, 357, rng.trials(outs, 0.003));
    const int onFirst = h - hr - doubles - triples + bb + hbp;
    put(v, 359, rng.trials(onFirst, 0.065));
    const int steals = rng.trials(onFirst, 0.07);
    put(v, 361, steals);
    put(v, 362, rng.trials(steals + 3, 0.3));
}

void Generator::seasonRecord(int32_t dbId, std::array<int32_t, kStats + 1>& v)
{
    seasonLine(dbId, v);
    // the league's batting average of the season, beside his batting and his pitching
    const Season& s = seasons_[static_cast<size_t>(dbId - 1)];
    const int32_t leagueAverage = leagueAverageOf(s.year, s.league);
    put(v, 60, leagueAverage);
    put(v, 367, leagueAverage);
}

int32_t Generator::leagueAverageOf(int year, int league)
{
    if (leagueAverages_.empty()) {
        // the hits and at-bats of every record of each league and year; where
        // a league's records are few (a small folder, a league's first
        // years) its era's average weighs in as 4,000 at-bats would
        std::vector<std::pair<int64_t, int64_t>> sums(static_cast<size_t>(kYears * kHistLeagueCount));
        std::array<int32_t, kStats + 1> v;
        for (size_t i = 0; i < seasons_.size(); ++i) {
            seasonLine(static_cast<int32_t>(i + 1), v);
            auto& [hits, atBats] = sums[static_cast<size_t>((seasons_[i].year - kFirstYear) * kHistLeagueCount +
                                                            seasons_[i].league)];
            hits += v[22], atBats += v[20];
        }
        leagueAverages_.resize(sums.size());
        for (size_t k = 0; k < sums.size(); ++k) {
            constexpr double kEraWeight = 4000;
            const double era = kEraRates[eraOf(kFirstYear + static_cast<int>(k) / kHistLeagueCount)].avg;
            leagueAverages_[k] = static_cast<int32_t>(std::lround(
                1000 * (static_cast<double>(sums[k].first) + era * kEraWeight) / (static_cast<double>(sums[k].second) + kEraWeight)));
        }
    }
    const int k = (year - kFirstYear) * kHistLeagueCount + league;
    return k >= 0 && k < static_cast<int>(leagueAverages_.size()) ? leagueAverages_[static_cast<size_t>(k)]
                                                                  : static_cast<int32_t>(std::lround(kEraRates[eraOf(year)].avg * 1000));
}

void Generator::seasonLine(int32_t dbId, std::array<int32_t, kStats + 1>& v)
{
    v.fill(0);
    const Season& s = seasons_[static_cast<size_t>(dbId - 1)];
    const Player& p = players_[static_cast<size_t>(s.simId - 1)];
    Rng r(mix(opt_.seed, static_cast<uint64_t>(dbId), 2));
    if (isPitcherPool(p.pools[0])) {
        pitcherSeason(r, p, s, v);
        Rng detail(mix(opt_.seed, static_cast<uint64_t>(dbId), 13));
        pitcherSeasonDetail(detail, v);
    } else {
        batterSeason(r, p, s, v);
    }
    put(v, 1, s.league);
    put(v, 2, s.year);
    put(v, 3, s.city);
    put(v, 4, s.year - birthYear(opt_.seed, s.simId, p.debut)); // his age in the season
    put(v, 15, p.position);
    put(v, 506, s.simId);
    put(v, 507, eraOf(p.debut));
    put(v, 508, p.pools[0]);
    put(v, 509, std::clamp(static_cast<int>(40 + p.talent * 300 + r.gauss() * 15), 1, 999));
    put(v, 511, s.number);
    put(v, 515, std::clamp(static_cast<int>(100 + p.talent * 600 + r.gauss() * 40), 0, 999));
    put(v, 570, p.debut);
}

bool Generator::writeDb1()
{
    FileWriter w;
    if (!w.open(dat("db1_struct.db")))
        return fail("cannot write db1_struct.db");
    Db1Record rec;
    for (size_t i = 0; i < seasons_.size(); ++i) {
        const Season& s = seasons_[i];
        const Player& p = players_[static_cast<size_t>(s.simId - 1)];
        Rng r(mix(opt_.seed, i + 1, 3));
        const std::string code = cityCode(s.city);
        const std::string place = cityPlace(s.city);
        rec.clear();
        rec.set(1, p.last + "," + p.first);
        rec.set(5, p.first + " " + p.last);
        rec.set(2, kHistLeagues[s.league].code);
        rec.set(3, code);
        rec.set(4, std::to_string(s.year));
        // the birth date: the same in every season's record of his
        r.range(1, 12); // the draws the date once took, so the fields after it stay as they were
        r.range(1, 28);
        r.range(19, 26);
        const auto [birthMonth, birthMday] = birthMonthDay(opt_.seed, s.simId);
        rec.set(6, pad(birthMonth, 2) + "/" + pad(birthMday, 2) + "/" +
                       std::to_string(birthYear(opt_.seed, s.simId, p.debut)));
        rec.set(7, pad(r.range(4, 9), 2) + "/" + pad(r.range(1, 28), 2) + "/" + std::to_string(p.debut));
        rec.set(8, code);
        rec.set(9, place.substr(0, place.find(',')));
        rec.set(10, pad(eraOf(p.debut), 2));
        rec.set(11, cityPlace(cities_[0][(s.simId * 7u) % cities_[0].size()]));
        rec.set(12, std::to_string(66 + r.range(0, 12)));
        rec.set(13, kPoolCode[p.pools[0]]);
        rec.set(14, std::string(1, p.bats));
        rec.set(15, std::string(1, p.throws));
        rec.set(16, p.first);
        rec.set(17, kPosCode[p.position]);
        rec.set(19, std::to_string(160 + r.range(0, 70)));
        rec.set(25, teamCodeOf(s.league, s.year, s.city, cities_[static_cast<size_t>(s.league)]));
        const int runFactor = 95 + r.range(0, 10);
        const int homeRunFactor = 90 + r.range(0, 20);
        rec.set(27, parkFactorText(runFactor, homeRunFactor));
        rec.set(28, code + "1");
        rec.set(29, code + "2");
        rec.set(30, place.substr(0, place.find(',')) + " Grounds");
        rec.set(31, pad(s.number, 2));
        rec.set(32, pad(s.simId, 6));
        w.append(rec.bytes(), Db1Record::kLength);
    }
    return w.close() || fail("cannot write db1_struct.db");
}

bool Generator::writeValueFiles()
{
    FileWriter db2;
    if (!db2.open(dat("db2_struct.db")))
        return fail("cannot write db2_struct.db");
    std::vector<Totals> league(static_cast<size_t>(kYears * kHistLeagueCount));
    std::vector<Totals> career(players_.size());
    for (auto& t : league)
        t.init();
    for (auto& t : career)
        t.init();
    std::vector<int64_t> valueSum(players_.size()); // each player's season values (515), for his career value
    std::array<int32_t, kStats + 1> v;
    std::vector<unsigned char> buf(kStats * 4);
    for (size_t i = 0; i < seasons_.size(); ++i) {
        seasonRecord(static_cast<int32_t>(i + 1), v);
        for (int s = 1; s <= kStats; ++s)
            putI32(buf.data() + 4 * (s - 1), v[static_cast<size_t>(s)]);
        db2.append(buf.data(), buf.size());
        const Season& se = seasons_[i];
        league[static_cast<size_t>((se.year - kFirstYear) * kHistLeagueCount + se.league)].add(v);
        career[static_cast<size_t>(se.simId - 1)].add(v);
        valueSum[static_cast<size_t>(se.simId - 1)] += v[515];
    }
    if (!db2.close())
        return fail("cannot write db2_struct.db");

    FileWriter db3;
    if (!db3.open(dat("db3_struct.db")))
        return fail("cannot write db3_struct.db");
    for (int y = kFirstYear; y <= kLastYear; ++y)
        for (int l = 0; l < kHistLeagueCount; ++l) {
            const Totals& t = league[static_cast<size_t>((y - kFirstYear) * kHistLeagueCount + l)];
            const bool active = y >= kHistLeagues[l].from && y <= kHistLeagues[l].to;
            for (int s = 1; s <= kStats; ++s) {
                int32_t value = t.value(s);
                if (s == 1) value = active ? l : 0;
                if (s == 2) value = active ? y : 0;
                putI32(buf.data() + 4 * (s - 1), value);
            }
            db3.append(buf.data(), buf.size());
        }
    if (!db3.close())
        return fail("cannot write db3_struct.db");

    // career.db: value 2 the career total (rates over the career), value 1
    // the same (as a comparison count for the few statistics counted so).
    // The career value is the mean of his seasons' values (515), at 513 and
    // at 558 alike: the batters' career report reads 513, the pitchers' 558,
    // and the draft card the one its entry's pool names.
    FileWriter car;
    if (!car.open(dat("career.db")))
        return fail("cannot write career.db");
    std::vector<unsigned char> cbuf(kStats * 8);
    for (size_t i = 0; i < players_.size(); ++i) {
        const Player& p = players_[i];
        seasonRecord(p.seasonIds.front(), v); // the keys of his first season
        for (int s = 1; s <= kStats; ++s) {
            const StatKind k = kStatKind[static_cast<size_t>(s)];
            int32_t v1, v2;
            if (k == StatKind::Key) {
                v1 = v2 = v[static_cast<size_t>(s)];
            } else {
                v1 = v2 = career[i].value(s);
            }
            if ((s == 513 || s == 558) && !p.seasonIds.empty())
                v1 = v2 = static_cast<int32_t>(std::lround(static_cast<double>(valueSum[i]) /
                                                           static_cast<double>(p.seasonIds.size())));
            putI32(cbuf.data() + 8 * (s - 1), v1);
            putI32(cbuf.data() + 8 * (s - 1) + 4, v2);
        }
        car.append(cbuf.data(), cbuf.size());
    }
    return car.close() || fail("cannot write career.db");
}

// A batter's simulated fielding at his position (position numbers 2 C to 9
// RF): total games (34), defensive outs (93 C to 97 SS, 98 to 100 the
// outfield), putouts and assists (55/56 C to 63/64 SS, 65/66, 67/68, 69/70
// the outfield), errors (81 to 88), and a catcher's runners caught (30) over
// steal attempts (32). Chances per nine innings and the assists' share are
// those of each position; drawn from a stream of their own.
void simFielding(const Player& p, uint64_t seed, int pa, std::vector<int32_t>& b)
{
    if (p.position < 2 || p.position > 9)
        return;
    Rng r(seed);
    static constexpr double kChancesPer27[6] = {7.5, 9.0, 5.0, 3.0, 4.6, 2.1};
    static constexpr double kAssistShare[6] = {0.08, 0.08, 0.55, 0.66, 0.62, 0.05};
    const int pos = std::min(p.position - 2, 5); // 0 C .. 4 SS, 5 the outfield
    const int of = p.position - 7;                // 0 LF, 1 CF, 2 RF
    const int games = std::max(1, pa / 4);
    const int outs = games * 27 * r.range(70, 100) / 100;
    const int chances = r.trials(outs, kChancesPer27[pos] / 27);
    const int errors = r.trials(chances, 0.02);
    const int assists = r.trials(chances - errors, kAssistShare[pos]);
    b[34] = games;
    b[static_cast<size_t>(pos < 5 ? 93 + pos : 98 + of)] = outs;
    b[static_cast<size_t>(pos < 5 ? 55 + 2 * pos : 65 + 2 * of)] = chances - errors - assists;
    b[static_cast<size_t>(pos < 5 ? 56 + 2 * pos : 66 + 2 * of)] = assists;
    b[static_cast<size_t>(pos < 5 ? 81 + pos : 86 + of)] = errors;
    if (pos == 0) {
        b[32] = r.range(20, 120);
        b[30] = r.trials(b[32], 0.3);
    }
}

// A pitcher's opponents' at-bats and hits allowed in two halves (table 2
// stats 11 and 12, 13 and 14) with the plate appearances beside them (4),
// and his own turns at the plate (table 1: at-bats 16, hits 17, doubles 18,
// triples 19, home runs 20, walks 22, sacrifice hits 24; table 2: sacrifice
// flies 46, hit by pitch 47), a starter batting about twice a start; drawn
// from a stream of their own.
void simPitcherSides(uint64_t seed, int ab, int hits, bool starter, std::vector<int32_t>& p1,
                     std::vector<int32_t>& p2)
{
    Rng r(seed);
    p2[11] = r.trials(ab, 0.5);
    p2[13] = ab - p2[11];
    p2[12] = ab > 0 ? r.trials(hits, double(p2[11]) / ab) : 0;
    p2[14] = hits - p2[12];
    p2[4] = r.trials(ab, 0.01);
    const int atBats = starter ? r.range(30, 90) : r.range(0, 12);
    const int h = r.trials(atBats, 0.14);
    p1[16] = atBats;
    p1[17] = h;
    p1[18] = r.trials(h, 0.18);
    p1[19] = r.trials(h - p1[18], 0.03);
    p1[20] = r.trials(h - p1[18] - p1[19], 0.03);
    p1[22] = r.trials(atBats, 0.05);
    p1[24] = r.trials(atBats, 0.1);
    p2[46] = r.trials(atBats, 0.01);
    p2[47] = r.trials(atBats, 0.01);
}

// The rest of a pitcher's simulated record around the totals already drawn
// (outs 0, hits 1, earned runs 3, walks 4, strikeouts 5, home runs 6, games
// 27 and starts 28, complete games 29, saves 31; table 2 at-bats and hits 7
// to 10): runs, hit batters, wild pitches, balks, intentional walks,
// grounders and flies, steals and pickoffs, decisions and shutouts, the home
// figures, the fourteen split blocks of table 1 (at-bats, hits, doubles,
// triples, home runs, walks, strikeouts, hit batters, earned runs and outs
// from stat 28 + 12 x split; his whole record in the block of his own pool)
// and table 2's at-bats and hits in two parts, blown saves, holds, games
// finished, quality starts, low-hit games and double plays. Drawn from a
// stream of their own, so the totals stay as they were.
void simPitchingDetail(const Player& p, uint64_t seed, std::vector<int32_t>& x, std::vector<int32_t>& y)
{
    Rng r(seed);
    const bool starter = x[28] > 0;
    const int outs = x[0], h = x[1], bb = x[4], so = x[5], hr = x[6], g = x[27], gs = x[28], er = x[3];
    const int ab = y[7] + y[9];
    const int hbp = r.trials(ab, 0.008);
    const int doubles = r.trials(std::max(0, h - hr), 0.2);
    const int triples = r.trials(std::max(0, h - hr - doubles), 0.03);
    x[2] = er + r.trials(er + 3, 0.1);
    x[7] = hbp;
    x[8] = r.trials(g, 0.15);
    x[9] = r.trials(g, 0.02);
    x[10] = r.trials(bb, 0.08);
    const int inPlay = std::max(0, ab - so);
    x[11] = r.trials(inPlay, 0.45);
    x[15] = r.trials(inPlay - x[11], 0.8);
    x[12] = r.trials(h + bb, 0.04);
    x[14] = x[12] + r.trials(x[12] + 2, 0.35);
    x[13] = r.trials(g, 0.05);
    const int decisions = starter ? gs * 3 / 4 : r.range(0, g / 6 + 1);
    x[25] = r.trials(decisions, std::clamp(0.5 + p.talent, 0.2, 0.8));
    x[26] = decisions - x[25];
    x[30] = r.trials(x[29], 0.3);
    x[32] = r.trials(x[25], 0.52);
    x[33] = r.trials(x[26], 0.48);
    x[34] = r.trials(x[31], 0.5);
    // a block's figures: a share of each total, the rest to its partner block
    const int totals[10] = {ab, h, doubles, triples, hr, bb, so, hbp, er, outs};
    auto pair = [&](int first, int second, double share) {
        for (int k = 0; k < 10; ++k) {
            const int part = r.trials(totals[k], share);
            x[static_cast<size_t>(first + k)] = part;
            x[static_cast<size_t>(second + k)] = totals[k] - part;
        }
    };
    pair(40, 52, 0.5);   // home, road
    pair(64, 76, 0.4);   // left, right
    pair(88, 100, 0.55); // bases empty, men on base
    pair(136, 148, 0.5); // first half, second half
    const double startShare = g > 0 ? static_cast<double>(gs) / g : 0;
    pair(112, 124, starter ? std::max(0.85, startShare) : startShare); // starter, reliever
    const int own = p.pools[0] >= 1 && p.pools[0] <= 4 ? p.pools[0] : 1;
    for (int k = 0; k < 10; ++k)
        x[static_cast<size_t>(148 + 12 * own + k)] = totals[k];
    x[35] = x[49]; // outs, home runs and earned runs at home
    x[37] = x[44];
    x[38] = x[48];
    y[11] = y[9];
    y[12] = y[10];
    y[13] = y[7];
    y[14] = y[8];
    y[15] = starter ? 0 : r.trials(x[31] + 2, 0.2);
    y[16] = starter ? 0 : r.trials(g, 0.15);
    y[17] = starter ? g - gs : r.trials(g, 0.4);
    y[20] = r.trials(gs, 0.5);
    y[22] = r.trials(gs, 0.004);
    y[23] = r.trials(gs, 0.02);
    y[24] = r.trials(gs, 0.04);
    y[25] = r.trials(gs, 0.07);
    y[29] = r.trials(inPlay, 0.03);
    y[30] = y[29] + r.trials(inPlay, 0.06);
}

bool Generator::writeSimFiles()
{
    FileWriter pit1, pit2, bat;
    if (!pit1.open(dat("simpit1.db")) || !pit2.open(dat("simpit2.db")) || !bat.open(dat("simbat1.db")))
        return fail("cannot write the simulated statistics");
    std::vector<int32_t> p1(208), p2(51), b(286);
    for (size_t i = 0; i < players_.size(); ++i) {
        const Player& p = players_[i];
        Rng r(mix(opt_.seed, i + 1, 4));
        std::fill(p1.begin(), p1.end(), 0);
        std::fill(p2.begin(), p2.end(), 0);
        std::fill(b.begin(), b.end(), 0);
        const EraRates& er = kEraRates[eraOf(p.debut)];
        const double t = p.talent;
        if (isPitcherPool(p.pools[0])) {
            const bool starter = p.pools[0] != 3 && p.pools[0] != 4;
            const int g = starter ? r.range(20, 34) : r.range(30, 70);
            const int gs = starter ? g - r.range(0, 3) : 0;
            const int outs = starter ? gs * r.range(15, 21) : g * r.range(2, 5);
            const int ab = outs + static_cast<int>(outs * er.avg / (1 - er.avg));
            p1[0] = outs;
            p1[1] = r.trials(ab, std::clamp(er.avg * (1 - t * 0.5), 0.15, 0.35));
            p1[4] = r.trials(ab, er.bb);
            p1[5] = r.trials(ab, er.so * (1 + t));
            p1[6] = r.trials(ab, er.hr);
            p1[3] = static_cast<int32_t>(std::lround(std::max(0.5, er.era * (1 - t) + r.gauss() * 0.6) * outs / 27.0));
            p1[27] = g;
            p1[28] = gs;
            p1[29] = starter ? r.trials(gs, 0.05) : 0;
            p1[31] = starter ? 0 : r.trials(g, 0.2);
            p2[0] = starter ? 0 : outs;
            p2[7] = r.trials(ab, 0.5);
            p2[8] = r.trials(p1[1], 0.5);
            p2[9] = ab - p2[7];
            p2[10] = p1[1] - p2[8];
            simPitcherSides(mix(opt_.seed, i + 1, 11), ab, p1[1], starter, p1, p2);
            // after the sides: table 2's halves (11 to 14) become the at-bats
            // and hits already split in 7 to 10
            simPitchingDetail(p, mix(opt_.seed, i + 1, 10), p1, p2);
        } else {
            const int pa = r.range(150, 680);
            const int bb = r.trials(pa, er.bb), hbp = r.trials(pa, 0.008), ab = pa - bb - hbp;
            const int h = r.trials(ab, std::clamp(er.avg * (1 + t * 0.5), 0.1, 0.42));
            const int hr = std::min(h, r.trials(ab, er.hr * (1 + 2 * t)));
            const int tr = r.trials(h - hr, 0.03), d = r.trials(h - hr - tr, 0.2);
            b[0] = ab;
            b[1] = h;
            b[4] = d;
            b[5] = tr;
            b[6] = hr;
            b[7] = bb;
            b[8] = r.trials(pa, er.so);
            b[9] = r.trials(h + bb, 0.05);
            b[10] = r.trials(b[9] + 2, 0.3);
            b[13] = hbp;
            b[101] = h + d + 2 * tr + 3 * hr;
            const int splits[4] = {126, 136, 146, 156};
            const double share[4] = {0.5, 0.5, 0.3, 0.7};
            for (int k = 0; k < 4; ++k) {
                const int base = splits[k];
                b[static_cast<size_t>(base)] = r.trials(ab, share[k]);
                const double f = ab > 0 ? double(b[static_cast<size_t>(base)]) / ab : 0;
                // the block's H, 2B, 3B, HR, BB, SO, HP out of the whole record's
                const int whole[7] = {h, d, tr, hr, bb, b[8], hbp};
                for (int j = 0; j < 7; ++j)
                    b[static_cast<size_t>(base + 1 + j)] = r.trials(whole[j], f);
            }
            b[186] = r.range(0, 30);
            b[187] = r.trials(b[186], er.avg * 0.85);
            // the balls put in play: grounders and flies, and the nine fielding zones
            const int inPlay = std::max(0, ab - b[8]);
            b[17] = r.trials(inPlay, 0.45);
            b[18] = r.trials(inPlay - b[17], 0.8);
            static constexpr double kZoneShare[9] = {0.10, 0.06, 0.10, 0.12, 0.13, 0.14, 0.11, 0.12, 0.12};
            for (int z = 0; z < 9; ++z)
                b[static_cast<size_t>(20 + z)] = r.trials(inPlay, kZoneShare[z]);
            // runs and runs batted in, drawn where his pool block drew them
            // before they were kept in the whole record too: no other figure moves
            b[2] = r.trials(h + bb, 0.4);
            b[3] = r.trials(h, 0.45);
            // his whole record again in the block of his own pool (C 216 ... OEB 276)
            if (p.pools[0] >= 6 && p.pools[0] <= 12) {
                const size_t own = static_cast<size_t>(216 + 10 * (p.pools[0] - 6));
                const int block[10] = {ab, h, d, tr, hr, bb, b[8], hbp, b[2], b[3]};
                for (size_t j = 0; j < 10; ++j)
                    b[own + j] = block[j];
            }
            simFielding(p, mix(opt_.seed, i + 1, 9), pa, b);
        }
        for (int32_t x : p1) pit1.appendI32(x);
        for (int32_t x : p2) pit2.appendI32(x);
        for (int32_t x : b) bat.appendI32(x);
    }
    return (pit1.close() && pit2.close() && bat.close()) || fail("cannot write the simulated statistics");
}

Generator::RankingPlaces Generator::rankingPlaces() const
{
    // Each pair ranks the players of one group by their class, the best first.
    const size_t n = players_.size();
    RankingPlaces places;
    places.position.resize(n);
    auto member = [&](const Player& p, int pair) {
        const int pool = p.pools[0];
        switch (pair) {
        case 1: return pool >= 6 && pool <= 13;
        case 2: return pool >= 1 && pool <= 5;
        case 3: return pool >= 6 && pool <= 12;
        case 4: return pool >= 1 && pool <= 4;
        default: return pair <= 8 ? (p.pools[0] == pair - 4 || p.pools[1] == pair - 4)
                                  : (p.pools[0] == pair - 3 || p.pools[1] == pair - 3);
        }
    };
    std::vector<int> order(n);
    for (int pair = 1; pair <= 15; ++pair) {
        order.clear();
        for (size_t i = 0; i < n; ++i)
            if (member(players_[i], pair))
                order.push_back(static_cast<int>(i));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return players_[static_cast<size_t>(a)].talent > players_[static_cast<size_t>(b)].talent;
        });
        places.ranked[static_cast<size_t>(pair)] = static_cast<int>(order.size());
        for (size_t k = 0; k < order.size(); ++k)
            places.position[static_cast<size_t>(order[k])][static_cast<size_t>(pair)] = static_cast<int>(k + 1);
    }
    return places;
}

bool Generator::writeRankings()
{
    const RankingPlaces places = rankingPlaces();
    const auto& position = places.position;
    const auto& ranked = places.ranked;
    const size_t n = players_.size();
    FileWriter w;
    if (!w.open(dat("rankings.db")))
        return fail("cannot write rankings.db");
    char value[16];
    for (size_t i = 0; i < n; ++i) {
        RankingsRecord rec;
        for (int pair = 1; pair <= 15; ++pair) {
            const int pos = position[i][static_cast<size_t>(pair)];
            std::snprintf(value, sizeof value, "%5d", pos > 0 ? ranked[static_cast<size_t>(pair)] : 0);
            rec.set(pair, std::to_string(pos), value);
        }
        w.append(rec.bytes(), RankingsRecord::kLength);
    }
    return w.close() || fail("cannot write rankings.db");
}

bool Generator::writeIdStructure()
{
    FileWriter w;
    if (!w.open(dat("id_structure.db")))
        return fail("cannot write id_structure.db");
    for (const auto& p : players_) {
        const std::string rec = idStructureRecord(p.seasonIds);
        w.append(rec.data(), rec.size());
    }
    return w.close() || fail("cannot write id_structure.db");
}

bool Generator::writeAtIndex()
{
    std::vector<size_t> order(players_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Player &x = players_[a], &y = players_[b];
        return x.last != y.last ? x.last < y.last : x.first < y.first;
    });
    std::string out;
    out.reserve(players_.size() * 48);
    for (size_t i : order) {
        const Player& p = players_[i];
        const std::string bt = std::string(1, p.bats) + "/" + std::string(1, p.throws);
        out += p.last + "," + p.first + "," + pad(eraOf(p.debut), 2) + "," + bt + "," + bt + "," +
               std::to_string(i + 1) + "," + std::to_string(p.seasonIds.front()) + "," + pad(p.pools[0], 2);
        if (p.pools[1])
            out += ":" + pad(p.pools[1], 2);
        out += "\r\n";
    }
    std::ofstream f(dat("AT_INDEX.DB"), std::ios::binary);
    f << out;
    return f.good() || fail("cannot write AT_INDEX.DB");
}

bool Generator::writePoolEntries()
{
    std::vector<PoolEntry> entries;
    for (size_t i = 0; i < players_.size(); ++i) {
        const Player& p = players_[i];
        for (int k = 0; k < 2; ++k) {
            if (!p.pools[k])
                continue;
            PoolEntry e;
            e.name = p.last + "," + p.first;
            e.era = eraOf(p.debut);
            e.pool = p.pools[k];
            e.playerNo = static_cast<int32_t>(i + 1);
            e.dbId = p.seasonIds.front();
            e.valueBase = std::clamp(static_cast<int>(100 + p.talent * 600), 1, 999);
            e.firstSeason = p.debut;
            e.position = kPoolCode[e.pool];
            e.bats = p.bats;
            e.throws = p.throws;
            e.setCode = "S" + pad(e.era, 2); // draft set: the player's era
            entries.push_back(std::move(e));
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const PoolEntry& a, const PoolEntry& b) {
        return a.pool != b.pool ? a.pool < b.pool : a.valueBase > b.valueBase;
    });
    FileWriter w;
    if (!w.open(dat("b_structure.db")))
        return fail("cannot write b_structure.db");
    for (const auto& e : entries) {
        const std::string rec = poolEntryRecord(e);
        w.append(rec.data(), rec.size());
    }
    return w.close() || fail("cannot write b_structure.db");
}

bool Generator::writePhotos()
{
    FileWriter photos, index;
    if (!photos.open(dat("player_photos.db")) || !index.open(dat("player_photos_index.db")))
        return fail("cannot write the player photos");
    int64_t pos = 1;
    for (size_t i = 0; i < players_.size(); ++i) {
        const int32_t no = static_cast<int32_t>(i + 1);
        Rng r(mix(opt_.seed, i + 1, 5));
        std::string rec;
        if (opt_.photos && !r.chance(0.06)) { // a few players have no photo
            const std::string jpeg = drawPlayerPhoto(mix(opt_.seed, i + 1, 6));
            photos.append(jpeg.data(), jpeg.size());
            rec = photoIndexRecord(no, static_cast<int32_t>(pos), static_cast<int32_t>(jpeg.size()));
            pos += static_cast<int64_t>(jpeg.size());
            ++photos_;
        } else {
            rec = photoIndexRecord(no, 0, 0);
        }
        index.append(rec.data(), rec.size());
    }
    if (!photos.close() || !index.close())
        return fail("cannot write the player photos");
    const std::string none = drawNoPicture();
    std::ofstream f(dat("no_pic.jpg"), std::ios::binary);
    f << none;
    return f.good() || fail("cannot write no_pic.jpg");
}

// A record's park is the park the historical park model table pictures for
// its league, city and season, the row the replay viewer and the box scores
// look up for that key (stand-ins included): the park's name is its
// picture's without the season ("Milwaukee_County_Stadium_1976.jpg" is
// "Milwaukee County Stadium"), the record names that picture, and its
// capacity (the era's figure where the row has none), backstop and
// measured distances are the row's (the points
// between two measured ones run straight between them), its fences and
// orientation too where the row has them (else the park's own, the same in
// every record of it). The table is the one source of a
// park's name and size; the record adds its season's own figures (games,
// factors) and what the table does not hold (surface, cover, territories).
void takeParkModel(ParkConfig& pk)
{
    const std::string row =
        parkModelLookup(pk.leagueIndex, pk.cityIndex, pk.year, 0, "", pk.leagueIndex >= 7 ? 1 : 0).row;
    std::vector<std::string> items;
    for (const std::string& item : splitText(row, '|')) {
        if (!item.empty() && (item[0] == '^' || item.rfind("G=", 0) == 0))
            break; // the stand-in's note, or the count of games of a row without model data
        items.push_back(item);
    }
    if (items.size() < 7)
        return;
    const auto number = [](const std::string& text) {
        return static_cast<int32_t>(std::atoi(replaceAll(text, ",", "").c_str())); // "?" and "x" read 0
    };
    std::string picture = items[1];
    if (picture.size() > 4 && picture.compare(picture.size() - 4, 4, ".jpg") == 0) {
        pk.pictureFile = picture;
        picture.resize(picture.size() - 4);
        if (parkPictureSeason(pk.pictureFile) > 0)
            picture.resize(picture.rfind('_')); // the season the picture shows
    }
    pk.parkName = replaceAll(picture, "_", " ").substr(0, 50);
    // a row that gives no capacity ("?") keeps the era's figure drawn for the record
    if (const int32_t seats = number(items[4]); seats > 0)
        pk.capacity = seats;
    pk.backstop = static_cast<int16_t>(number(items[5]));
    const std::vector<std::string> measured = splitText(items[6], '-');
    int16_t primary[5] = {};
    for (size_t k = 0; k < 5 && k < measured.size(); ++k)
        primary[k] = static_cast<int16_t>(number(measured[k]));
    for (int k = 0; k < 5; ++k) {
        const int at = parkconfig::kPrimaryDistance[k];
        pk.distances[at] = primary[k];
        if (k == 4)
            break;
        const int next = parkconfig::kPrimaryDistance[k + 1];
        for (int d = at + 1; d < next; ++d)
            pk.distances[d] = primary[k] > 0 && primary[k + 1] > 0
                                  ? static_cast<int16_t>(primary[k] + (primary[k + 1] - primary[k]) * (d - at) /
                                                                          (next - at))
                                  : int16_t{0};
    }
    if (items.size() >= 10) {
        const std::vector<std::string> fences = splitText(items[8], '-');
        for (size_t k = 0; k < 5 && k < fences.size(); ++k)
            pk.fenceHeights[k] = static_cast<int16_t>(number(fences[k]));
        if (!items[9].empty())
            pk.faces = items[9].substr(0, 3);
        return;
    }
    // a row without fences and orientation: the park's own, made from its
    // picture's name, so that every record of the park gives the same (7 to
    // 14 feet, a tenth of the parks with a high wall in left field)
    static const char* const kFaces[] = {"N", "NNE", "NE", "ENE", "E", "SE", "SSW", "SW", "NW", "NNW"};
    uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : items[1])
        h = (h ^ c) * 1099511628211ULL;
    for (int k = 0; k < 5; ++k)
        pk.fenceHeights[static_cast<size_t>(k)] =
            static_cast<int16_t>(7 + (h >> (8 * k)) % 8 + (k == 0 && (h >> 48) % 10 == 0 ? 25 : 0));
    pk.faces = kFaces[(h >> 56) % 10];
}

// The home-run factor x 100 toward one field (left field: the right-handed
// batters'; right field: the left-handed batters') from the park's
// distances and walls: each foot of the pull field's reach (the line seven
// parts, the gap three) short of the usual park's (330 feet at the line, 375
// in the gap) adds six tenths, each foot of wall above 10 takes four tenths
// off; between 80 and 120. An unmeasured distance or wall reads the usual
// park's.
int homeRunFactorToward(const ParkConfig& pk, bool leftField)
{
    const auto at = [&pk](int k, int usual) {
        const int d = pk.distances[static_cast<size_t>(parkconfig::kPrimaryDistance[k])];
        return d > 0 ? d : usual;
    };
    const auto wall = [&pk](int k) {
        const int h = pk.fenceHeights[static_cast<size_t>(k)];
        return h > 0 ? h : 10;
    };
    const double reach = leftField ? 0.7 * at(0, 330) + 0.3 * at(1, 375) : 0.7 * at(4, 330) + 0.3 * at(3, 375);
    const double height = leftField ? (wall(0) + wall(1)) / 2.0 : (wall(3) + wall(4)) / 2.0;
    const double factor = 100 + 0.6 * (343.5 - reach) - 0.4 * (height - 10);
    return std::clamp(static_cast<int>(std::lround(factor)), 80, 120);
}

// The season of a park record of the seasons from `year` (up to `step` of
// them, none after `last`): the season the park model's picture of `year`
// shows when it is one of those and the model's row covers it, else `year`.
int pictureSeasonNear(int league, int city, int year, int step, int last)
{
    const std::string row = parkModelLookup(league, city, year, 0, "", league >= 7 ? 1 : 0).row;
    const int shown = parkPictureSeason(numberedField(row, 2, '|'));
    int first = 0, final = 0;
    parkModelSeasons(row, first, final);
    if (shown > year && shown < year + step && shown <= last && shown >= first && shown <= final)
        return shown;
    return year;
}

std::vector<ParkConfig> Generator::parks() const
{
    static const char* const kFaces[] = {"N", "NNE", "NE", "ENE", "E", "SE", "SSW", "SW", "NW", "NNW"};
    static const char* const kKinds[] = {" Park", " Field", " Grounds", " Stadium", " Oval"};
    const std::vector<std::vector<int>> cities = leagueCities(opt_.seed);
    std::vector<ParkConfig> out;
    int picture = 0;
    // the records of city c of league l, one every `step` seasons
    const auto cityParks = [&](int l, size_t c, int step) {
        const auto& cs = cities[static_cast<size_t>(l)];
        Rng r(mix(opt_.seed, static_cast<uint64_t>(l * 100 + static_cast<int>(c)), 7));
        ParkConfig pk;
        int built = 0;
        for (int y = kHistLeagues[l].from; y <= kHistLeagues[l].to; y += step) {
            if (built == 0 || y - built > 30 + r.range(0, 40)) { // a new park
                built = y;
                ++picture;
                pk = ParkConfig{};
                pk.leagueIndex = static_cast<int16_t>(l);
                pk.leagueCode = kHistLeagues[l].code;
                pk.cityIndex = static_cast<int16_t>(cs[c]);
                pk.parkCode = cityCode(cs[c]).substr(0, 3) + pad(picture % 100, 2);
                pk.parkName = lastName(r) + kKinds[r.next() % 5];
                pk.pictureFile = "park_" + pad(picture, 4) + ".jpg";
                pk.surface = y >= 1966 && r.chance(0.2) ? 'A' : 'N';
                pk.cover = y >= 1965 && r.chance(0.15) ? (r.chance(0.5) ? 'D' : 'R') : 'O';
                pk.fairTerritory = r.chance(0.5) ? "Avg" : (r.chance(0.5) ? "Large" : "Small");
                pk.foulTerritory = r.chance(0.2) ? "L" : (r.chance(0.5) ? "N" : "S");
                pk.faces = kFaces[r.next() % 10];
                const int line = r.range(290, 345), center = r.range(395, 440);
                for (int d = 0; d < 11; ++d) {
                    const double x = std::abs(d - 5) / 5.0; // 0 at centre, 1 at the lines
                    pk.distances[d] = static_cast<int16_t>(std::lround(center + (line - center) * x * x) + r.range(-6, 6));
                }
                pk.backstop = static_cast<int16_t>(r.range(45, 75));
                for (int f = 0; f < 5; ++f)
                    pk.fenceHeights[f] = static_cast<int16_t>(r.range(7, 14) + (f == 0 && r.chance(0.1) ? 25 : 0));
            }
            // the record of these seasons is of the season the park's
            // picture shows when the picture shows one of them, so that
            // the park's season and its picture agree
            pk.year = static_cast<int16_t>(pictureSeasonNear(l, cs[c], y, step, kHistLeagues[l].to));
            pk.capacity = y < 1910 ? r.range(5000, 15000) : (y < 1960 ? r.range(18000, 45000) : r.range(35000, 56000));
            takeParkModel(pk);
            pk.games = static_cast<int16_t>(r.range(60, 81));
            pk.runFactor = static_cast<int16_t>(100 + r.range(-12, 12));
            // each side's factor about the park's own, and the park's
            // factor for all batters their mix (about 45 of 100 plate
            // appearances by left-handed batters): never outside both.
            // The home runs follow the fences: a batter pulls most of his
            // home runs, the right-handed to left field, the left-handed to
            // right, so each side's factor is its pull field's reach (the
            // line seven parts, the gap three) against the usual park's
            // 330 and 375 feet, lower for a higher wall.
            for (int s = 0; s < 7; ++s) {
                const int park = 100 + r.range(-15, 15);
                int left = park + r.range(-8, 8), right = park + r.range(-8, 8);
                if (s == parkconfig::HR) {
                    left = std::clamp(homeRunFactorToward(pk, false) + (left - park) / 4, 80, 120);
                    right = std::clamp(homeRunFactorToward(pk, true) + (right - park) / 4, 80, 120);
                }
                pk.statFactors[s][1] = static_cast<int16_t>(left);
                pk.statFactors[s][2] = static_cast<int16_t>(right);
                pk.statFactors[s][0] = static_cast<int16_t>((45 * left + 55 * right + 50) / 100);
            }
            out.push_back(pk);
        }
    };
    const bool full = opt_.size == DataFolderSize::Full;
    for (int l = 0; l < kHistLeagueCount; ++l) {
        const size_t all = cities[static_cast<size_t>(l)].size();
        const size_t nCities = full ? all : std::min<size_t>(all, 2);
        for (size_t c = 0; c < nCities; ++c)
            cityParks(l, c, full ? 3 : 12);
    }
    // the small folder's two major leagues have the other cities' parks too,
    // a record every three seasons as in the full folder, after the records
    // above (whose numbers stay): a league of 24 clubs finds parks of 24 names
    if (!full)
        for (int l = 0; l <= 1; ++l)
            for (size_t c = 2; c < cities[static_cast<size_t>(l)].size(); ++c)
                cityParks(l, c, 3);
    return out;
}

bool Generator::writeParks()
{
    FileWriter w;
    if (!w.open(dat("hlxparkconfig.db")))
        return fail("cannot write hlxparkconfig.db");
    for (const ParkConfig& pk : parks()) {
        const std::string rec = parkConfigRecord(pk);
        w.append(rec.data(), rec.size());
        ++parks_;
    }
    return w.close() || fail("cannot write hlxparkconfig.db");
}

bool Generator::writeClimate()
{
    std::string out = "City,AprT,MayT,JunT,JulT,AugT,SepT,AprW,MayW,JunW,JulW,AugW,SepW,AprS,MayS,JunS,JulS,AugS,SepS,"
                      "Name,State\r\n";
    Rng r(mix(opt_.seed, 8));
    for (int c = 1; c <= 67; ++c) {
        const std::string place = cityPlace(c);
        const size_t comma = place.find(',');
        std::string name = place.substr(0, comma);
        std::string state = comma == std::string::npos ? "" : place.substr(comma + 2);
        const int base = r.range(45, 68);
        out += std::to_string(c);
        const int warm[6] = {0, 9, 18, 22, 21, 14};
        for (int m = 0; m < 6; ++m)
            out += "," + std::to_string(base + warm[m] + r.range(-2, 2));
        for (int m = 0; m < 6; ++m)
            out += "," + std::to_string(r.range(1, 16));
        for (int m = 0; m < 6; ++m) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.1f", 6 + r.uniform() * 8);
            out += "," + std::string(buf);
        }
        out += "," + name + "," + state + "\r\n";
    }
    std::ofstream f(dat("climate.csv"), std::ios::binary);
    f << out;
    return f.good() || fail("cannot write climate.csv");
}

bool Generator::writeLeaders()
{
    // All-time single-season records of all leagues: every category of both
    // halves filled, twenty ranks each
    std::ofstream f(dat("leaders.db"), std::ios::binary);
    f << seasonRecordFile(opt_.seed, "");
    return f.good() || fail("cannot write leaders.db");
}

bool Generator::writeCa()
{
    std::string pem;
    if (!opt_.caFile.empty()) {
        std::ifstream in(opt_.caFile, std::ios::binary);
        if (!in)
            return fail("cannot read the CA file " + opt_.caFile.string());
        std::ostringstream s;
        s << in.rdbuf();
        pem = s.str();
        if (pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
            return fail("the CA file holds no certificate: " + opt_.caFile.string());
    } else {
        // No league server given: a bundle without certificates trusts no server.
        pem = "# No league server certificate authority was given to the generator.\n";
    }
    std::ofstream f(dat("ca.pem"), std::ios::binary);
    f << pem;
    return f.good() || fail("cannot write ca.pem");
}

// The comparison profiles' floors and ceilings ("dat\\graph_anchors.csv",
// which the launcher loads at every start) by profile, era, pool, metric and
// position: league-wide ranges of each metric, a little wider in the early eras.
bool Generator::writeGraphAnchors()
{
    struct Range {
        int profile, metric;
        double lo, hi;
    };
    static const Range kRanges[] = {
        {0, 0, 1.80, 6.50}, {0, 1, 0.200, 0.310}, {0, 2, 0.005, 0.040}, {0, 3, 0.050, 0.140}, {0, 4, 0.080, 0.280},
        {1, 0, 0.200, 0.340}, {1, 1, 0.270, 0.420}, {1, 2, 0.300, 0.600}, {1, 3, 0.000, 0.070}, {1, 4, 0.040, 0.160},
        {1, 5, 0.060, 0.300}, {2, 0, 0.600, 1.000}, {2, 1, 0.300, 0.950}, {2, 2, 0.940, 0.995}, {3, 0, 0.080, 0.220},
        {3, 1, 0.100, 0.260}, {3, 2, 0.100, 0.300}, {3, 3, 0.000, 0.080},
    };
    // chances per 27 defensive outs, and assists over chances (catchers:
    // runners caught over attempts), by position
    static constexpr double kFieldRange[6][2] = {{5.0, 10.0}, {6.5, 11.5}, {3.5, 6.5},
                                                 {2.0, 4.2},  {3.2, 6.0},  {1.4, 2.9}};
    static constexpr double kFieldArm[6][2] = {{0.15, 0.45}, {0.03, 0.15}, {0.40, 0.70},
                                               {0.50, 0.80}, {0.48, 0.76}, {0.02, 0.10}};
    std::string out = "profile,era,pool,metric,position,min,max,count\r\n";
    char line[96];
    for (int era = 0; era < 20; ++era)
        for (int pool = 0; pool <= 12; ++pool)
            for (const Range& r : kRanges) {
                const int positions = r.profile == 2 ? 6 : 1;
                const double widen = era < 4 ? 1.15 : 1.0;
                for (int pos = 0; pos < positions; ++pos) {
                    // fielding range and arm differ by position (C, 1B, 2B, 3B, SS, OF)
                    double lo = r.lo, hi = r.hi;
                    if (r.profile == 2 && r.metric < 2) {
                        lo = (r.metric == 0 ? kFieldRange : kFieldArm)[pos][0];
                        hi = (r.metric == 0 ? kFieldRange : kFieldArm)[pos][1];
                    }
                    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%.4f,%.4f,%d\r\n", r.profile, era, pool,
                                  r.metric, pos, lo / widen, hi * widen, 200 + 37 * era + 11 * pool);
                    out += line;
                }
            }
    std::ofstream f(dat("graph_anchors.csv"), std::ios::binary);
    f << out;
    return f.good() || fail("cannot write graph_anchors.csv");
}

bool Generator::run(DataFolderSummary* summary, std::string* error)
{
    std::error_code ec;
    std::filesystem::create_directories(opt_.folder / "dat", ec);
    bool ok = !ec || fail("cannot make the folder " + (opt_.folder / "dat").string());
    if (ok) {
        makePlayers();
        makeSeasons();
        ok = writeDb1() && writeValueFiles() && writeSimFiles() && writeRankings() && writeIdStructure() &&
             writeAtIndex() && writePoolEntries() && writePhotos() && writeParks() && writeClimate() &&
             writeLeaders() && writeCa() && writeGraphAnchors() && writeTeamsCsv();
    }
    if (summary) {
        summary->players = static_cast<int32_t>(players_.size());
        summary->seasons = static_cast<int32_t>(seasons_.size());
        summary->parks = parks_;
        summary->photos = photos_;
        summary->firstYear = seasons_.empty() ? 0 : seasons_.front().year;
        summary->lastYear = seasons_.empty() ? 0 : seasons_.back().year;
    }
    if (!ok && error)
        *error = error_;
    return ok;
}

std::vector<FolderSeason> Generator::folderSeasons()
{
    makePlayers();
    makeSeasons();
    const RankingPlaces places = rankingPlaces();
    std::vector<FolderSeason> out;
    out.reserve(seasons_.size());
    for (const Season& s : seasons_) {
        FolderSeason f;
        f.simId = s.simId;
        f.year = s.year;
        f.pool = players_[static_cast<size_t>(s.simId - 1)].pools[0];
        const int pair = playerdb::rankingPair(f.pool, 3);
        f.poolRank = pair > 0 ? places.position[static_cast<size_t>(s.simId - 1)][static_cast<size_t>(pair)] : 0;
        out.push_back(f);
    }
    return out;
}

// The historical team table: a header line, then one team season a line for
// every league, city and season that has players, 48 fields of which the
// designer reads 1 season, 2 league, 6 rank, 7 games, 9 wins, 10 losses, 11,
// 13 and 14 the division, pennant and championship flags, 41 the team name
// and 48 the team code. The rank-1 team of a league wins its division and
// pennant; the one with the most wins of a season is its champion.
std::string Generator::teamsCsv()
{
    static const char* const kNicknames[] = {"Stars",  "Pilots",   "Comets",  "Rovers",    "Sentinels", "Mariners",
                                             "Colonels", "Foxes",  "Hawks",   "Knights",   "Monarchs",  "Pioneers",
                                             "Rangers", "Sailors", "Travelers", "Wolves"};
    if (seasons_.empty()) {
        makePlayers();
        makeSeasons();
    }
    struct TeamSeason {
        int year, league, city, wins = 0, losses = 0, rank = 0;
    };
    std::vector<TeamSeason> teams;
    {
        std::vector<std::array<int, 3>> keys;
        for (const Season& s : seasons_)
            keys.push_back({s.year, s.league, s.city});
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const auto& k : keys)
            teams.push_back({k[0], k[1], k[2]});
    }
    for (TeamSeason& t : teams) {
        Rng r(mix(opt_.seed, static_cast<uint64_t>(t.year) * 100 + static_cast<uint64_t>(t.league),
                  static_cast<uint64_t>(t.city) + 11));
        const int games = gamesInSeason(t.year);
        t.wins = r.range(games * 35 / 100, games * 65 / 100);
        t.losses = games - t.wins;
    }
    // ranks within each league's season, and the champion of each season
    std::map<std::pair<int, int>, std::vector<TeamSeason*>> byLeague;
    std::map<int, TeamSeason*> champion;
    for (TeamSeason& t : teams)
        byLeague[{t.year, t.league}].push_back(&t);
    for (auto& [key, list] : byLeague) {
        std::stable_sort(list.begin(), list.end(), [](const TeamSeason* a, const TeamSeason* b) { return a->wins > b->wins; });
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->rank = static_cast<int>(i + 1);
        TeamSeason*& best = champion[key.first];
        if (!best || list.front()->wins > best->wins)
            best = list.front();
    }
    std::string out = "yearID,lgID,teamID,franchID,divID,Rank,G,Ghome,W,L,DivWin,WCWin,LgWin,WSWin";
    for (int f = 15; f <= 48; ++f)
        out += f == 41 ? std::string(",name") : f == 48 ? std::string(",teamIDretro") : ",x" + std::to_string(f);
    out += "\r\n";
    for (const TeamSeason& t : teams) {
        const std::string city = kFolderCities[static_cast<size_t>(t.city)];
        std::string code = city.substr(0, city.find('|'));
        while (!code.empty() && code.back() == ' ')
            code.pop_back();
        std::string place = city.substr(city.find('|') + 1);
        place = place.substr(0, place.find(','));
        std::vector<std::string> f(48);
        f[0] = std::to_string(t.year);
        f[1] = kHistLeagues[t.league].code;
        f[2] = f[3] = f[47] = code;
        f[5] = std::to_string(t.rank);
        f[6] = std::to_string(t.wins + t.losses);
        f[7] = std::to_string((t.wins + t.losses) / 2);
        f[8] = std::to_string(t.wins);
        f[9] = std::to_string(t.losses);
        f[10] = f[12] = t.rank == 1 ? "Y" : "N";
        f[11] = "N";
        f[13] = champion[t.year] == &t ? "Y" : "N";
        f[40] = place + " " + kNicknames[static_cast<size_t>(t.city + t.league) % std::size(kNicknames)];
        for (size_t i = 0; i < f.size(); ++i)
            out += (i ? "," : "") + f[i];
        out += "\r\n";
    }
    return out;
}

std::vector<IndexedPlayer> Generator::indexedPlayers()
{
    makePlayers();
    makeSeasons();
    std::vector<IndexedPlayer> out(players_.size());
    for (size_t i = 0; i < players_.size(); ++i) {
        const Player& p = players_[i];
        IndexedPlayer& x = out[i];
        x.simId = static_cast<int32_t>(i + 1);
        x.last = p.last;
        x.first = p.first;
        x.era = eraOf(p.debut);
        x.pools[0] = p.pools[0];
        x.pools[1] = p.pools[1];
        x.bats = p.bats;
        x.throws = p.throws;
        x.debut = p.debut;
        x.seasonIds = p.seasonIds;
        x.talent = p.talent;
    }
    return out;
}

bool Generator::writeTeamsCsv()
{
    std::ofstream f(opt_.folder / "Teams.csv", std::ios::binary);
    f << teamsCsv();
    return f.good() || fail("cannot write Teams.csv");
}

} // namespace

std::string historicalTeamsCsv(DataFolderSize size, uint64_t seed)
{
    DataFolderOptions o;
    o.size = size;
    o.seed = seed;
    Generator g(o);
    return g.teamsCsv();
}

const EraRates& eraRates(int era) { return kEraRates[era >= 1 && era <= 19 ? era : 19]; }

int eraFirstSeason(int era) { return era >= 1 && era <= 19 ? kEraStart[era] : 0; }

int eraLastSeason(int era) { return era >= 1 && era <= 19 ? (era == 19 ? kLastYear : kEraStart[era + 1] - 1) : 0; }

std::vector<int32_t> seasonsInOwnEra(const IndexedPlayer& p, int first, int last)
{
    const int from = std::max(first, eraFirstSeason(p.era)), to = std::min(last, eraLastSeason(p.era));
    std::vector<int32_t> out;
    for (size_t k = 0; k < p.seasonIds.size(); ++k) {
        const int year = p.debut + static_cast<int>(k);
        if (year >= from && year <= to)
            out.push_back(p.seasonIds[k]);
    }
    return out;
}

int parkPictureSeason(const std::string& picture)
{
    if (picture.size() < 9 || picture.compare(picture.size() - 4, 4, ".jpg") != 0)
        return 0;
    const std::string stem = picture.substr(0, picture.size() - 4);
    const size_t last = stem.rfind('_');
    if (last == std::string::npos || stem.size() - last != 5 ||
        stem.find_first_not_of("0123456789", last + 1) != std::string::npos)
        return 0;
    return std::atoi(stem.c_str() + last + 1);
}

std::vector<int32_t> leagueSeasonsOf(const IndexedPlayer& p, const DataFolderOf& folder)
{
    const int last = folder.seasonBoundary > 0 ? folder.seasonBoundary : kFolderLastSeason;
    return seasonsInOwnEra(p, kFolderFirstSeason, last);
}

// What a generator of that size and seed reads off its folder, made once a
// process for each (the generator's work is the folder's, seconds for a full one).
template <class Row>
static const std::vector<Row>& madeOnce(DataFolderSize size, uint64_t seed,
                                        std::vector<Row> (Generator::*make)())
{
    static std::mutex lock;
    static std::map<std::pair<DataFolderSize, uint64_t>, std::vector<Row>> made;
    const std::lock_guard<std::mutex> hold(lock);
    auto [at, fresh] = made.try_emplace({size, seed});
    if (fresh) {
        DataFolderOptions o;
        o.size = size;
        o.seed = seed;
        at->second = (Generator(o).*make)();
    }
    return at->second;
}

const std::vector<IndexedPlayer>& indexedPlayers(DataFolderSize size, uint64_t seed)
{
    return madeOnce(size, seed, &Generator::indexedPlayers);
}

FolderBirthDate folderBirthDate(DataFolderSize size, uint64_t seed, int32_t dbId)
{
    const std::vector<FolderSeason>& seasons = folderSeasons(size, seed);
    if (dbId < 1 || static_cast<size_t>(dbId) > seasons.size())
        return {};
    const int32_t simId = seasons[static_cast<size_t>(dbId - 1)].simId;
    const std::vector<IndexedPlayer>& players = indexedPlayers(size, seed);
    if (simId < 1 || static_cast<size_t>(simId) > players.size())
        return {};
    const auto [month, mday] = birthMonthDay(seed, simId);
    return {birthYear(seed, simId, players[static_cast<size_t>(simId - 1)].debut), month, mday};
}

const std::vector<FolderSeason>& folderSeasons(DataFolderSize size, uint64_t seed)
{
    return madeOnce(size, seed, &Generator::folderSeasons);
}

const std::vector<FolderPark>& folderParks(DataFolderSize size, uint64_t seed)
{
    static std::mutex lock;
    static std::map<std::pair<DataFolderSize, uint64_t>, std::vector<FolderPark>> made;
    const std::lock_guard<std::mutex> hold(lock);
    auto [at, fresh] = made.try_emplace({size, seed});
    if (fresh) {
        DataFolderOptions o;
        o.size = size;
        o.seed = seed;
        int32_t record = 0;
        for (const ParkConfig& pk : Generator(o).parks()) {
            using namespace parkconfig;
            const auto& hr = pk.statFactors[HR];
            at->second.push_back({++record, pk.leagueIndex, pk.cityIndex, pk.year, pk.parkName, pk.capacity,
                                  {pk.statFactors[Double][All], pk.statFactors[Triple][All], hr[Right], hr[Left],
                                   pk.runFactor}});
        }
    }
    return at->second;
}

int32_t folderParkCapacity(const DataFolderOf& folder, const std::string& teamPark)
{
    size_t at = 0;
    for (int comma = 0; comma < 4 && at != std::string::npos; ++comma) {
        at = teamPark.find(',', at);
        if (at != std::string::npos)
            ++at;
    }
    if (at == std::string::npos)
        return 0;
    const long record = std::atol(teamPark.c_str() + at);
    const std::vector<FolderPark>& parks = folderParks(folder.size, folder.seed);
    if (record < 1 || static_cast<size_t>(record) > parks.size())
        return 0;
    return parks[static_cast<size_t>(record - 1)].capacity;
}

int32_t playersOfSize(DataFolderSize size)
{
    return size == DataFolderSize::Full ? 23543 : kSharedPlayers;
}

int32_t seasonsOfSize(DataFolderSize size)
{
    return size == DataFolderSize::Full ? 125681 : 1600;
}

bool generateDataFolder(const DataFolderOptions& options, DataFolderSummary* summary, std::string* error)
{
    Generator g(options);
    return g.run(summary, error);
}

} // namespace datagen
