#include "engines/rules/rotation.h"

#include <algorithm>
#include <string>

int rotationTypeOf(int depth) { return depth > 5 ? kRotationExtended : kRotationStandard; }

void rotationMove(LeagueData& d, int p, int slot, int t)
{
    const int me = d.gMyTeam;
    // the rotation holds positions 1 to 11: a drop past them lands on the last
    t = std::clamp(t, 1, kRotationPositions);
    p = std::clamp(p, 1, kRotationPositions);
    if (t == p)
        return;
    const int step = t > p ? 1 : -1;
    for (int i = p; i != t; i += step)
        d.gRotation.set(me, i, d.gRotation.get(me, i + step));
    d.gRotation.set(me, t, static_cast<int16_t>(slot));
}

void rotationTrash(LeagueData& d, int p)
{
    const int me = d.gMyTeam;
    const int depth = d.gRotationSize.value(me);
    for (int i = std::max(p, 1); i < depth && i < kRotationPositions; ++i)
        d.gRotation.set(me, i, d.gRotation.get(me, i + 1));
    // a rotation keeps at least one man
    d.gRotationSize.set(me, std::max(depth - 1, 1));
}

bool rotationInsert(LeagueData& d, int k, int slot)
{
    const int me = d.gMyTeam;
    const int depth = d.gRotationSize.value(me);
    if (k >= 0) {
        if (depth <= kRotationPositions)
            d.gRotation.set(me, std::min(k + 1, kRotationPositions), static_cast<int16_t>(slot));
        return true;
    }
    if (depth >= kRotationPositions)
        return false;
    d.gRotationSize.set(me, depth + 1);
    d.gRotation.set(me, depth + 1, static_cast<int16_t>(slot));
    return true;
}

namespace {

bool heldAbove(const LeagueData& d, int position, int slot)
{
    for (int i = 1; i < position; ++i)
        if (d.gRotation.value(d.gMyTeam, i) == slot)
            return true;
    return false;
}

// A pitcher who may take a rotation place of his own: cleared to start,
// signed, and holding no bullpen role.
bool freeStarter(const LeagueData& d, int slot)
{
    return rotationEligible(d, slot) && d.gPitcherContract.value(d.gMyTeam, 0, slot) > 0 &&
           slot != d.gCloserSlot && slot != d.gSetUpSlot && slot != d.gMopUpSlot;
}

// Positions from..to come into use as the depth grows. Each shows the pitcher
// it last held, unless he already stands above it (a position never set reads
// as slot 0, most often the first starter): that one takes the free starter
// with the most starts this season (the eligible list's order), so a rotation
// the planner grows never sends a pitcher out twice in one turn of it, the
// first starter on the day after the last.
void fillGrownPositions(LeagueData& d, int from, int to)
{
    const int me = d.gMyTeam;
    for (int p = std::max(from, 1); p <= to && p <= kRotationPositions; ++p) {
        if (!heldAbove(d, p, d.gRotation.value(me, p)))
            continue;
        int best = -1, bestStarts = -1;
        for (int s = 0; s <= d.prLimit; ++s) {
            if (!freeStarter(d, s) || heldAbove(d, p, s))
                continue;
            const int starts = d.gPitcherStats1.value(1, me, s, 28);
            if (starts > bestStarts) {
                best = s;
                bestStarts = starts;
            }
        }
        if (best >= 0)
            d.gRotation.set(me, p, static_cast<int16_t>(best));
    }
}

} // namespace

void rotationSetType(LeagueData& d, int mode)
{
    const int me = d.gMyTeam;
    d.gRotationMode.set(me, mode);
    const int depth = d.gRotationSize.value(me);
    if (mode == kRotationStandard && depth > 5) {
        d.gRotationSize.set(me, 5);
    } else if (mode == kRotationExtended && depth < 6) {
        d.gRotationSize.set(me, 6);
        fillGrownPositions(d, depth + 1, 6);
    }
}

void rotationSetDepth(LeagueData& d, int depth)
{
    const int me = d.gMyTeam;
    const int before = d.gRotationSize.value(me);
    d.gRotationSize.set(me, depth);
    d.gRotationMode.set(me, rotationTypeOf(depth));
    fillGrownPositions(d, before + 1, depth);
}

bool rotationEligible(const LeagueData& d, int slot)
{
    const int me = d.gMyTeam;
    const std::string name = d.gPitcherName.value(me, slot);
    if (d.gRosterPitcherActive.value(slot) != 1 || name == "OPEN" || d.gRosterPitcherStartOk.value(slot) <= 0)
        return false;
    const bool october = d.gDayDate.value(d.gTodayIndex).find("Oct") != std::string::npos;
    const bool careerMark = name.find(kCareerMark) != std::string::npos;
    return !(october && d.gCustomLeague == 0 && d.gPitcherPool.value(me, slot) > 2 && !careerMark);
}
