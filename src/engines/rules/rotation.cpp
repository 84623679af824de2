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

void rotationSetType(LeagueData& d, int mode)
{
    const int me = d.gMyTeam;
    d.gRotationMode.set(me, mode);
    const int depth = d.gRotationSize.value(me);
    if (mode == kRotationStandard && depth > 5)
        d.gRotationSize.set(me, 5);
    else if (mode == kRotationExtended && depth < 6)
        d.gRotationSize.set(me, 6);
}

void rotationSetDepth(LeagueData& d, int depth)
{
    const int me = d.gMyTeam;
    d.gRotationSize.set(me, depth);
    d.gRotationMode.set(me, rotationTypeOf(depth));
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
