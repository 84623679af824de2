#include "engines/rules/lineupmaker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engines/rules/upcoming.h"
#include "frame/errortrap.h"
#include "frame/startup.h"
#include "platform/textvalue.h"

namespace {

// season batting statistics
constexpr int kAB = 0, kH = 1, kBB = 7, kSB = 9, kCS = 10, kHP = 13, kSH = 15, kSF = 33, kTB = 101;
// inside a split block
constexpr int kSplitAB = 0, kSplitH = 1, kSplit2B = 2, kSplit3B = 3, kSplitHR = 4, kSplitBB = 5, kSplitHP = 7;
constexpr int kHomeBlock = 126, kRoadBlock = 136, kLeftBlock = 146, kRightBlock = 156;
constexpr int kSeasonPaNeeded = 50;
constexpr int kSplitPaAlone = 100;

struct Rates {
    double avg = .255, obp = .320, slg = .390;
    double ops() const { return obp + slg; }
};

struct Candidate {
    int slot = 0;
    Rates r;
    double speed = 0; // SB + CS per plate appearance
};

bool seasonRates(const LeagueData& d, int period, int s, Rates& r, double& speed)
{
    auto st = [&](int k) { return static_cast<double>(d.gBatterStats.get(period, d.gMyTeam, s, k)); };
    const double pa = st(kAB) + st(kBB) + st(kHP) + st(kSH) + st(kSF);
    if (pa < kSeasonPaNeeded || st(kAB) <= 0)
        return false;
    r.avg = st(kH) / st(kAB);
    r.obp = (st(kH) + st(kBB) + st(kHP)) / (st(kAB) + st(kBB) + st(kHP) + st(kSF));
    r.slg = st(kTB) / st(kAB);
    speed = (st(kSB) + st(kCS)) / pa;
    return true;
}

Rates blended(const LeagueData& d, int s, int block, const Rates& base)
{
    auto st = [&](int k) { return static_cast<double>(d.gBatterStats.get(1, d.gMyTeam, s, block + k)); };
    const double ab = st(kSplitAB);
    const double pa = ab + st(kSplitBB) + st(kSplitHP);
    if (ab <= 0)
        return base;
    Rates split;
    split.avg = st(kSplitH) / ab;
    split.obp = (st(kSplitH) + st(kSplitBB) + st(kSplitHP)) / pa;
    split.slg = (st(kSplitH) + st(kSplit2B) + 2 * st(kSplit3B) + 3 * st(kSplitHR)) / ab;
    if (pa >= kSplitPaAlone)
        return split;
    return {(split.avg + base.avg) / 2, (split.obp + base.obp) / 2, (split.slg + base.slg) / 2};
}

Rates average(const Rates& a, const Rates& b) { return {(a.avg + b.avg) / 2, (a.obp + b.obp) / 2, (a.slg + b.slg) / 2}; }

std::vector<Candidate> candidatesOf(const LeagueData& d)
{
    const int me = d.gMyTeam;
    std::vector<Candidate> out;
    for (int s = 0; s <= d.brLimit; ++s) {
        if (d.gBatterName.get(me, s) == kOpenSlotName || d.gRosterBatterActive.get(s) != 1 ||
            d.gBatterContract.get(me, 0, s) <= 0 || d.gRosterBatterStart.get(s) != 0 ||
            d.gBatterCondition.get(me, s, 4, 0) > 0)
            continue;
        Candidate c;
        c.slot = s;
        if (!seasonRates(d, 1, s, c.r, c.speed))
            seasonRates(d, 0, s, c.r, c.speed);
        out.push_back(c);
    }
    return out;
}

// Exhaustive search of positions 2..9 with the best total OPS.
struct DefenceSearch {
    DefenceSearch(const LeagueData& league, const std::vector<Candidate>& candidates)
        : d(league), c(candidates), used(candidates.size(), false)
    {
    }
    const LeagueData& d;
    const std::vector<Candidate>& c;
    std::vector<int> at = std::vector<int>(10, -1), best;
    std::vector<bool> used;
    double bestSum = -1;

    bool permitted(size_t i, int pos) const { return d.gBatterPosPermit.get(c[i].slot, pos) == 1; }
    double bound(int pos) const
    {
        double b = 0;
        for (int p = pos; p <= 9; ++p) {
            double m = -1;
            for (size_t i = 0; i < c.size(); ++i)
                if (!used[i] && permitted(i, p))
                    m = std::max(m, c[i].r.ops());
            if (m < 0)
                return -1;
            b += m;
        }
        return b;
    }
    void run(int pos, double sum)
    {
        if (pos > 9) {
            if (sum > bestSum) {
                bestSum = sum;
                best = at;
            }
            return;
        }
        const double b = bound(pos);
        if (b < 0 || sum + b <= bestSum)
            return;
        for (size_t i = 0; i < c.size(); ++i)
            if (!used[i] && permitted(i, pos)) {
                used[i] = true;
                at[static_cast<size_t>(pos)] = static_cast<int>(i);
                run(pos + 1, sum + c[i].r.ops());
                used[i] = false;
            }
        at[static_cast<size_t>(pos)] = -1;
    }
};

// The batting order (candidate indexes, order 1 first) of the starters.
std::vector<int> battingOrder(const std::vector<Candidate>& c, std::vector<int> starters, bool modern)
{
    auto byOps = [&](int a, int b) { return c[static_cast<size_t>(a)].r.ops() > c[static_cast<size_t>(b)].r.ops(); };
    std::stable_sort(starters.begin(), starters.end(), byOps);
    const size_t n = starters.size();
    std::vector<int> order(n, -1);
    auto take = [&](std::vector<int>& pool, auto better) {
        auto it = std::min_element(pool.begin(), pool.end(), [&](int a, int b) { return better(a, b); });
        const int v = *it;
        pool.erase(it);
        return v;
    };
    auto rate = [&](int i) -> const Rates& { return c[static_cast<size_t>(i)].r; };
    if (modern) {
        std::vector<int> top(starters.begin(), starters.begin() + 3);
        order[0] = take(top, [&](int a, int b) { return rate(a).obp > rate(b).obp; });
        order[3] = take(top, [&](int a, int b) { return rate(a).slg > rate(b).slg; });
        order[1] = top[0];
        order[4] = starters[3];
        order[2] = starters[4];
        for (size_t k = 5; k < n; ++k)
            order[k] = starters[k];
        return order;
    }
    std::vector<int> rest = starters;
    std::vector<int> fast = starters;
    std::stable_sort(fast.begin(), fast.end(),
                     [&](int a, int b) { return c[static_cast<size_t>(a)].speed > c[static_cast<size_t>(b)].speed; });
    fast.resize((n + 1) / 2);
    order[0] = take(fast, [&](int a, int b) { return rate(a).obp > rate(b).obp; });
    rest.erase(std::find(rest.begin(), rest.end(), order[0]));
    order[1] = take(rest, [&](int a, int b) { return rate(a).avg > rate(b).avg; });
    order[2] = take(rest, [&](int a, int b) { return rate(a).ops() > rate(b).ops(); });
    order[3] = take(rest, [&](int a, int b) { return rate(a).slg > rate(b).slg; });
    order[4] = take(rest, [&](int a, int b) { return rate(a).slg > rate(b).slg; });
    for (size_t k = 5; k < n; ++k)
        order[k] = take(rest, [&](int a, int b) { return rate(a).ops() > rate(b).ops(); });
    return order;
}

struct MadePlan {
    int slot[10] = {};
    int pos[10] = {};
};

// One plan for the rates function; "" or the failure text.
std::string buildPlan(const LeagueData& d, std::vector<Candidate> c, bool modern, MadePlan& out)
{
    const bool dh = d.gDesignatedHitter == "Y";
    const size_t length = dh ? 9 : 8;
    if (c.size() < length)
        return kLineupIncomplete;
    DefenceSearch search(d, c);
    search.run(2, 0);
    if (search.best.empty())
        return kLineupRestricted;
    std::vector<int> starters;
    std::vector<int> posOf(c.size(), 0);
    for (int p = 2; p <= 9; ++p) {
        starters.push_back(search.best[static_cast<size_t>(p)]);
        posOf[static_cast<size_t>(search.best[static_cast<size_t>(p)])] = p;
    }
    if (dh) {
        int bestDh = -1;
        for (size_t i = 0; i < c.size(); ++i)
            if (posOf[i] == 0 && (bestDh < 0 || c[i].r.ops() > c[static_cast<size_t>(bestDh)].r.ops()))
                bestDh = static_cast<int>(i);
        if (bestDh < 0)
            return kLineupIncomplete;
        posOf[static_cast<size_t>(bestDh)] = 10;
        starters.push_back(bestDh);
    }
    const std::vector<int> order = battingOrder(c, starters, modern);
    if (order.size() != length || std::count(order.begin(), order.end(), -1) != 0)
        return kLineupOrderFailed;
    for (int o = 1; o <= 9; ++o) {
        const bool filled = static_cast<size_t>(o) <= length;
        out.slot[o] = filled ? c[static_cast<size_t>(order[static_cast<size_t>(o - 1)])].slot : -1;
        out.pos[o] = filled ? posOf[static_cast<size_t>(order[static_cast<size_t>(o - 1)])] : 0;
    }
    return {};
}

std::vector<Candidate> withRates(const LeagueData& d, std::vector<Candidate> c, int blockA, int blockB)
{
    for (auto& x : c) {
        const Rates base = x.r;
        x.r = blockB < 0 ? blended(d, x.slot, blockA, base)
                         : average(blended(d, x.slot, blockA, base), blended(d, x.slot, blockB, base));
    }
    return c;
}

bool dailyInRange(const LeagueData& d, int row)
{
    return row >= d.gLineupPlanSlot.lbound(1) && row <= d.gLineupPlanSlot.ubound(1) && d.gTodayIndex + row >= 1 &&
           d.gTodayIndex + row <= kScheduleDays;
}

} // namespace

LineupQuestion recommendLineupQuestion(const LeagueData& d, int type, int dailyRow)
{
    LineupQuestion q;
    if (type < 1 || type > 3 || (type == 3 && !dailyInRange(d, dailyRow)))
        return q;
    q.ask = true;
    bool held = false;
    for (int o = 1; o <= 9; ++o) {
        if (type == 3)
            held = held || d.gLineupPlanSlot.get(dailyRow, o) > 0 || d.gLineupPlanPos.get(dailyRow, o) > 1;
        else
            for (int c : {2 * type - 1, 2 * type})
                held = held || d.gLineupSlot.get(c, o) > 0 || d.gLineupPos.get(c, o) > 1;
    }
    q.text = held ? "A saved lineup already exists for this plan.\r\nChoosing Traditional or Modern will overwrite the "
                    "existing lineup."
                  : "Choose a lineup construction style.";
    return q;
}

std::string recommendLineupApply(LeagueData& d, int type, int dailyRow, const std::string& answer, bool home,
                                 const std::string& opposingHand)
{
    if (answer != "Traditional" && answer != "Modern")
        return {};
    if (type < 1 || type > 3 || (type == 3 && !dailyInRange(d, dailyRow)))
        return {};
    const bool modern = answer == "Modern";
    const std::vector<Candidate> base = candidatesOf(d);
    if (type == 3) {
        MadePlan p;
        const std::string failure = buildPlan(
            d, withRates(d, base, home ? kHomeBlock : kRoadBlock, opposingHand == "L" ? kLeftBlock : kRightBlock),
            modern, p);
        if (!failure.empty())
            return failure;
        for (int o = 1; o <= 9; ++o) {
            d.gLineupPlanSlot.set(dailyRow, o, p.slot[o]);
            d.gLineupPlanPos.set(dailyRow, o, p.pos[o]);
        }
        return {};
    }
    const int blocks[] = {0, kHomeBlock, kRoadBlock, kLeftBlock, kRightBlock};
    MadePlan plans[2];
    for (int k = 0; k < 2; ++k) {
        const int situation = 2 * type - 1 + k;
        const std::string failure = buildPlan(d, withRates(d, base, blocks[situation], -1), modern, plans[k]);
        if (!failure.empty())
            return failure;
    }
    d.gLineupPlanMode = static_cast<int16_t>(type - 1);
    for (int k = 0; k < 2; ++k)
        for (int o = 1; o <= 9; ++o) {
            d.gLineupSlot.set(2 * type - 1 + k, o, plans[k].slot[o]);
            d.gLineupPos.set(2 * type - 1 + k, o, plans[k].pos[o]);
        }
    return {};
}

RecommendLineupResult recommendLineup(int type, const std::string& answer)
{
    RecommendLineupResult r;
    r.failure = trapErrors("recommendLineup", std::string(kLineupOrderFailed), [&] {
        r.question = recommendLineupQuestion(gLeague, type, gLineupPlanDay);
        if (!r.question.ask)
            return std::string();
        const int row = gLineupPlanDay;
        const bool home = gGameCheckHost.value(row) == gLeague.gMyTeam;
        const std::string starter = gLeague.gScoutStarter.value(gLeague.gMyTeam, row + 1);
        std::string hand = starter.substr(starter.rfind(',') == std::string::npos ? starter.size()
                                                                                   : starter.rfind(',') + 1);
        return recommendLineupApply(gLeague, type, row, answer, home, hand);
    });
    return r;
}
