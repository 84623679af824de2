#include "engines/rules/lineupplan.h"

#include <algorithm>

namespace {

bool dailyRow(int row) { return row >= 0 && row <= kLastStoredDailyRow; }

// A batter of a plan has a position from 2 (C) up; 0 and -1 are none, and 1
// (the pitcher's, listed "?") is what older builds stored for an empty choice.
bool hasPosition(int pos) { return pos >= 2; }

bool underContract(const LeagueData& d, int slot)
{
    return slot >= 0 && slot <= d.brLimit && d.gBatterContract.get(d.gMyTeam, 2, slot) > 0;
}

// A row of the upcoming games that holds no game of the owner's team.
bool noGameRow(const GameRows& games, int row)
{
    const auto r = static_cast<size_t>(row);
    return row >= 0 && r < games.hosts.size() && games.hosts[r] == -1;
}

} // namespace

int splitSituation(int mode, int column)
{
    if (column != 0 && column != 1)
        return 0;
    if (mode == 0)
        return 1 + column;
    if (mode == 1)
        return 3 + column;
    return 0;
}

int positionOfItem(int item) { return item >= 1 ? item + 1 : 0; }

int storeSplitEntry(LeagueData& d, int column, int order, bool batter, int value)
{
    const int s = splitSituation(d.gLineupPlanMode, column);
    if (s == 0 || order < 1 || order > 9)
        return 0;
    if (batter)
        d.gLineupSlot.set(s, order, value);
    else
        d.gLineupPos.set(s, order, value);
    return s;
}

bool storeDailyEntry(LeagueData& d, int row, int order, bool batter, int value)
{
    if (!dailyRow(row) || order < 1 || order > 9)
        return false;
    if (batter)
        d.gLineupPlanSlot.set(row, order, value);
    else
        d.gLineupPlanPos.set(row, order, value);
    return true;
}

bool copyDailyRow(LeagueData& d, int from, int to)
{
    if (!dailyRow(from) || !dailyRow(to))
        return false;
    for (int i = 1; i <= 9; ++i) {
        d.gLineupPlanSlot.set(to, i, d.gLineupPlanSlot.get(from, i));
        d.gLineupPlanPos.set(to, i, d.gLineupPlanPos.get(from, i));
    }
    return true;
}

bool eraseDailyRow(LeagueData& d, int row)
{
    if (!dailyRow(row))
        return false;
    for (int i = 1; i <= 9; ++i) {
        d.gLineupPlanSlot.set(row, i, 0);
        d.gLineupPlanPos.set(row, i, 0);
    }
    return true;
}

int clearSplitPair(LeagueData& d)
{
    const int a = splitSituation(d.gLineupPlanMode, 0);
    if (a == 0)
        return 0;
    for (int s : {a, a + 1})
        for (int i = 1; i <= 9; ++i) {
            d.gLineupSlot.set(s, i, 0);
            d.gLineupPos.set(s, i, 0);
        }
    return a;
}

bool letFailingPlansDefault(LeagueData& d, const std::vector<int>& failedDailyRows, bool splitPlanFails)
{
    for (int row : failedDailyRows)
        eraseDailyRow(d, row);
    const bool split = d.gLineupPlanMode == 0 || d.gLineupPlanMode == 1;
    if (split && !splitPlanFails)
        return false;
    d.gLineupPlanMode = 2;
    return true;
}

bool autoAssignStart(LeagueData& d, int slot)
{
    if (!underContract(d, slot))
        return false;
    d.gRosterBatterStart.set(slot, 0);
    return true;
}

bool autoActivate(LeagueData& d, int slot)
{
    if (!underContract(d, slot))
        return false;
    d.gRosterBatterActive.set(slot, 1);
    return true;
}

int lastPlannerRow(int gamesToCheck) { return std::clamp(gamesToCheck, 0, kLastStoredDailyRow); }

LineupPlans lineupPlansOf(const LeagueData& d)
{
    LineupPlans p;
    for (int o = 1; o <= 9; ++o) {
        const auto i = static_cast<size_t>(o);
        for (int s = 1; s <= 4; ++s) {
            p.splitSlot[static_cast<size_t>(s)][i] = d.gLineupSlot.get(s, o);
            p.splitPos[static_cast<size_t>(s)][i] = d.gLineupPos.get(s, o);
        }
        for (int r = 0; r <= kLastStoredDailyRow; ++r) {
            p.dailySlot[static_cast<size_t>(r)][i] = d.gLineupPlanSlot.get(r, o);
            p.dailyPos[static_cast<size_t>(r)][i] = d.gLineupPlanPos.get(r, o);
        }
    }
    return p;
}

UnfinishedPlans resetUnfinishedLineups(LeagueData& d, const GameRows& games, const LineupPlans* asOpened)
{
    const auto splitUntouched = [&](int s, int o) {
        return asOpened && asOpened->splitSlot[static_cast<size_t>(s)][static_cast<size_t>(o)] == d.gLineupSlot.get(s, o) &&
               asOpened->splitPos[static_cast<size_t>(s)][static_cast<size_t>(o)] == d.gLineupPos.get(s, o);
    };
    const auto dailyUntouched = [&](int r) {
        if (!asOpened)
            return false;
        for (int k = 1; k <= 9; ++k)
            if (asOpened->dailySlot[static_cast<size_t>(r)][static_cast<size_t>(k)] != d.gLineupPlanSlot.get(r, k) ||
                asOpened->dailyPos[static_cast<size_t>(r)][static_cast<size_t>(k)] != d.gLineupPlanPos.get(r, k))
                return false;
        return true;
    };
    UnfinishedPlans dropped;
    const int n = d.gDesignatedHitter == "Y" ? 9 : 8;
    // Sim-Generated plays no split plan: they stay as the owner left them
    // (the lineup box's "Sim-Generated" answer promises so)
    const bool splitPlansKept = d.gLineupPlanMode == 2;
    for (int s = 1; s <= 4 && !splitPlansKept; ++s) {
        // a plan with no position at all is an empty one (never made, or cleared)
        bool planned = false;
        for (int o = 1; o <= n; ++o)
            planned = planned || hasPosition(d.gLineupPos.get(s, o));
        for (int o = 1; o <= n; ++o)
            if (!hasPosition(d.gLineupPos.get(s, o)) && !splitUntouched(s, o)) {
                if (planned && d.gLineupSlot.get(s, o) >= 0)
                    dropped.splitEntries.emplace_back(s, o);
                d.gLineupSlot.set(s, o, -1);
                d.gLineupPos.set(s, o, -1);
            }
    }
    for (int r = 0; r <= kLastStoredDailyRow; ++r)
        for (int o = 1; o <= n && !dailyUntouched(r); ++o)
            if (!hasPosition(d.gLineupPlanPos.get(r, o))) {
                bool set = false;
                for (int k = 1; k <= 9; ++k)
                    set = set || d.gLineupPlanSlot.get(r, k) > 0 || d.gLineupPlanPos.get(r, k) > 1;
                if (set && !noGameRow(games, r))
                    dropped.dailyRows.push_back(r);
                for (int k = 1; k <= 9; ++k) {
                    d.gLineupPlanSlot.set(r, k, -1);
                    d.gLineupPlanPos.set(r, k, -1);
                }
                break;
            }
    return dropped;
}
