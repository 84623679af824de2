#include "player_reports_model.h"

#include <algorithm>
#include <array>

#include "rng.h"
#include "season_model.h"

namespace datagen {

namespace {

constexpr int kSeason = 1;
constexpr int kMonths = 7;

int16_t s16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Fielding at position p (1 C ... 8 RF) cleared, or set from outs.
void fieldAt(LeagueData& d, Rng& r, int t, int s, int p, int outs)
{
    const auto put = [&](int k, int v) { d.gBatterStats.set(kSeason, t, s, k, s16(v)); };
    put(92 + p, outs);
    put(70 + p, outs > 0 ? std::max(1, outs / r.range(22, 27)) : 0);
    put(115 + p, outs > 0 ? r.range(0, outs / 600 + 2) : 0);
    if (outs <= 0) {
        put(54 + 2 * p, 0);
        put(53 + 2 * p, 0);
        put(80 + p, 0);
    }
}

void shapeFielding(LeagueData& d, Rng& r, int t)
{
    for (int s = 0; s <= d.brLimit; ++s) {
        const auto get = [&](int k) { return static_cast<int>(d.gBatterStats.get(kSeason, t, s, k)); };
        const int own = s % 8 + 1;
        const int ab = get(0);
        for (int p = 1; p <= 8; ++p)
            fieldAt(d, r, t, s, p, p == own ? std::max(3, ab * r.range(480, 620) / 100) : 0);
        // the line drew its putouts where the assists belong (54 + 2p putouts, 53 + 2p assists)
        const int drawnPutouts = get(53 + 2 * own);
        d.gBatterStats.set(kSeason, t, s, 53 + 2 * own, s16(get(54 + 2 * own)));
        d.gBatterStats.set(kSeason, t, s, 54 + 2 * own, s16(drawnPutouts));
        if (s != kTwoPositionCatcher || own != 1)
            continue;
        // the second catcher: a few games at first base, and nobody ran on him
        const int outs = r.range(40, 120);
        fieldAt(d, r, t, s, 2, outs);
        d.gBatterStats.set(kSeason, t, s, 58, s16(outs / 3 * r.range(85, 100) / 100));
        d.gBatterStats.set(kSeason, t, s, 57, s16(r.range(0, 6)));
        d.gBatterStats.set(kSeason, t, s, 82, s16(r.range(0, 1)));
        d.gBatterStats.set(kSeason, t, s, 30, 0);
        d.gBatterStats.set(kSeason, t, s, 32, 0);
    }
}

// A pitcher's batting: a few at-bats, or none at all for the one who never batted.
void shapePitcherBatting(LeagueData& d, Rng& r, int t)
{
    const int never = nonBattingPitcher(d, t);
    for (int s = 0; s <= d.prLimit; ++s) {
        const auto one = [&](int k, int v) { d.gPitcherStats1.set(kSeason, t, s, k, s16(v)); };
        const auto two = [&](int k, int v) { d.gPitcherStats2.set(kSeason, t, s, k, s16(v)); };
        const int games = d.gPitcherStats1.get(kSeason, t, s, 27);
        const int ab = s == never ? 0 : std::min(90, r.range(0, games * 2 + 1));
        const int h = ab * r.range(5, 25) / 100;
        const int hr = std::min(h, r.range(0, ab / 40));
        const int doubles = std::min(h - hr, ab * r.range(0, 5) / 100);
        const int triples = std::min(h - hr - doubles, r.range(0, ab / 60));
        one(16, ab);
        one(17, h);
        one(18, doubles);
        one(19, triples);
        one(20, hr);
        one(21, ab > 0 ? r.range(0, h + hr) : 0);
        one(22, ab > 0 ? r.range(0, ab / 12 + 1) : 0);
        one(23, ab * r.range(25, 45) / 100);
        one(24, ab > 0 ? r.range(0, ab / 10 + 1) : 0);
        two(44, ab > 0 ? r.range(0, ab / 30) : 0);
        two(46, 0);
        two(47, ab > 0 ? r.range(0, 1) : 0);
    }
}

// The months played by the day before today (1 April ... 7 October).
int monthsPlayed(const LeagueData& d)
{
    const int day = std::max(1, d.gTodayIndex - 1);
    return std::clamp(calendarDay(day).month - 3, 1, kMonths);
}

// Splits `whole` into the months' parts in the proportions of `weights`.
std::array<int, kMonths> split(int whole, const std::array<int, kMonths>& weights)
{
    std::array<int, kMonths> part{};
    int sum = 0;
    for (int w : weights)
        sum += w;
    if (sum <= 0)
        return part;
    int given = 0, last = 0;
    for (int m = 0; m < kMonths; ++m)
        if (weights[m] > 0) {
            part[m] = whole * weights[m] / sum;
            given += part[m];
            last = m;
        }
    part[last] += whole - given;
    return part;
}

std::array<int, kMonths> monthWeights(Rng& r, int played)
{
    std::array<int, kMonths> w{};
    for (int m = 0; m < played; ++m)
        w[m] = r.range(70, 130);
    return w;
}

void shapeMonths(LeagueData& d, Rng& r, int t)
{
    const int played = monthsPlayed(d);
    for (int s = 0; s <= d.gMonthStats.ubound(2); ++s)
        for (int m = 0; m < kMonths; ++m)
            for (int k = 0; k <= 7; ++k)
                d.gMonthStats.set(t, s, m, k, int16_t(0));
    // a batting line (AB, H, HR) split over the months: hits and home runs go with the at-bats
    const auto batting = [&](int slot, int ab, int h, int hr, std::array<int, kMonths> w) {
        const std::array<int, kMonths> abs = split(ab, w), hs = split(h, abs), hrs = split(hr, abs);
        for (int m = 0; m < kMonths; ++m) {
            d.gMonthStats.set(t, slot, m, 0, s16(abs[m]));
            d.gMonthStats.set(t, slot, m, 1, s16(std::min(hs[m], abs[m])));
            d.gMonthStats.set(t, slot, m, 2, s16(std::min(hrs[m], hs[m])));
        }
    };
    for (int s = 0; s <= d.brLimit; ++s) {
        std::array<int, kMonths> w = monthWeights(r, played);
        if (s == kIdleMonthBatter && played >= 2)
            w[1] = 0;
        const auto B = [&](int k) { return static_cast<int>(d.gBatterStats.get(kSeason, t, s, k)); };
        batting(s, B(0), B(1), B(6), w);
    }
    int staff[3] = {};
    for (int s = 0; s <= d.prLimit; ++s) {
        const auto P = [&](int k) { return static_cast<int>(d.gPitcherStats1.get(kSeason, t, s, k)); };
        staff[0] += P(16);
        staff[1] += P(17);
        staff[2] += P(20);
        const std::array<int, kMonths> w = monthWeights(r, played);
        const std::array<int, kMonths> outs = split(P(0), w), earned = split(P(3), outs), wins = split(P(25), w),
                                       losses = split(P(26), w), saves = split(P(31), w);
        for (int m = 0; m < kMonths; ++m) {
            d.gMonthStats.set(t, s, m, 3, s16(outs[m]));
            d.gMonthStats.set(t, s, m, 4, s16(earned[m]));
            d.gMonthStats.set(t, s, m, 5, s16(wins[m]));
            d.gMonthStats.set(t, s, m, 6, s16(losses[m]));
            d.gMonthStats.set(t, s, m, 7, s16(saves[m]));
        }
    }
    if (d.brLimit + 1 <= d.gMonthStats.ubound(2))
        batting(d.brLimit + 1, staff[0], staff[1], staff[2], monthWeights(r, played));
}

// The team's batting by fielding position (1 the pitchers, 2 C ... 9 RF, 10
// pinch-hitting) and by place in the order: AB, H, HP, RBI, 2B, 3B, HR, BB, SO, IBB.
void shapePositions(LeagueData& d, int t)
{
    for (int n = 0; n <= 10; ++n)
        for (int k = 0; k <= 9; ++k) {
            d.gFieldPosStats.set(t, n, k, int16_t(0));
            d.gLineupPosStats.set(t, n, k, int16_t(0));
        }
    const auto add = [&](auto& table, int n, const std::array<int, 10>& line) {
        for (int k = 0; k < 10; ++k)
            table.set(t, n, k, s16(table.get(t, n, k) + line[static_cast<size_t>(k)]));
    };
    for (int s = 0; s <= d.brLimit; ++s) {
        const auto B = [&](int k) { return static_cast<int>(d.gBatterStats.get(kSeason, t, s, k)); };
        // the pinch block: AB, H, 2B, 3B, HR, BB, SO, HP, R, RBI
        const std::array<int, 10> pinch = {B(186), B(187), B(193), B(195), B(188), B(189), B(190), B(191), B(192), 0};
        const std::array<int, 10> line = {B(0), B(1), B(13), B(3), B(4), B(5), B(6), B(7), B(8), B(12)};
        std::array<int, 10> regular{};
        for (int k = 0; k < 10; ++k)
            regular[static_cast<size_t>(k)] = std::max(0, line[static_cast<size_t>(k)] - pinch[static_cast<size_t>(k)]);
        add(d.gFieldPosStats, s % 8 + 2, regular);
        add(d.gFieldPosStats, 10, pinch);
        add(d.gLineupPosStats, s % 9 + 1, regular);
        add(d.gLineupPosStats, 9, pinch);
    }
    for (int s = 0; s <= d.prLimit; ++s) {
        const auto P = [&](int k) { return static_cast<int>(d.gPitcherStats1.get(kSeason, t, s, k)); };
        const std::array<int, 10> line = {P(16), P(17), d.gPitcherStats2.get(kSeason, t, s, 47), P(21), P(18), P(19),
                                          P(20), P(22), P(23), 0};
        add(d.gFieldPosStats, 1, line);
        add(d.gLineupPosStats, 9, line);
    }
}

// W and L of the team in a player's starts, his run difference and his outs.
void shapeStartRecords(LeagueData& d, Rng& r, int t)
{
    const auto record = [&](auto& table, int s, int starts, int outs, int spread) {
        const int w = starts > 0 ? starts * r.range(35, 65) / 100 : 0;
        table.set(t, s, 1, w);
        table.set(t, s, 2, starts - w);
        table.set(t, s, 3, outs > 0 ? r.range(-spread, spread) : 0);
        table.set(t, s, 4, outs);
    };
    for (int s = 0; s <= d.brLimit; ++s) {
        int games = 0, outs = 0;
        for (int p = 1; p <= 8; ++p) {
            games += d.gBatterStats.get(kSeason, t, s, 70 + p);
            outs += d.gBatterStats.get(kSeason, t, s, 92 + p);
        }
        record(d.gBatterStartRecord, s, games * r.range(80, 100) / 100, outs, 60);
    }
    for (int s = 0; s <= d.prLimit; ++s)
        record(d.gPitcherStartRecord, s, d.gPitcherStats1.get(kSeason, t, s, 28), d.gPitcherStats1.get(kSeason, t, s, 0),
               40);
}

} // namespace

int nonBattingPitcher(const LeagueData& d, int t)
{
    for (int s = d.prLimit; s >= 0; --s)
        if (d.gPitcherName.get(t, s) != kOpenSlotName && !d.gPitcherName.get(t, s).empty())
            return s;
    return -1;
}

void playerReportsLines(LeagueData& d, uint64_t seed)
{
    for (int t = 1; t <= d.gNumTeams; ++t) {
        Rng r(seed * 7919ULL + static_cast<uint64_t>(t) * 104729ULL + 0x9E90ULL);
        shapeFielding(d, r, t);
        shapePitcherBatting(d, r, t);
        shapeMonths(d, r, t);
        shapePositions(d, t);
        shapeStartRecords(d, r, t);
    }
}

} // namespace datagen
