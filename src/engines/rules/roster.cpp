#include "engines/rules/roster.h"

#include <cmath>

#include "frame/errortrap.h"
#include "platform/runtime_error.h"

namespace {

constexpr int kBatter = 1;
constexpr int kPitcher = 2;

int slotLimit(const LeagueData& d, int kind) { return kind == kBatter ? d.brLimit : d.prLimit; }

int contractField(const LeagueData& d, int kind, int team, int field, int slot)
{
    return kind == kBatter ? d.gBatterContract.get(team, field, slot) : d.gPitcherContract.get(team, field, slot);
}

} // namespace

int openRosterSlotsOf(const LeagueData& d, int team, const std::string& kind)
{
    int open = 0;
    if (kind == "B") {
        for (int s = 0; s <= d.brLimit; ++s)
            open += isOpenSlot(d.gBatterName.value(team, s)) ? 1 : 0;
    } else if (kind == "P") {
        for (int s = 0; s <= d.prLimit; ++s)
            open += isOpenSlot(d.gPitcherName.value(team, s)) ? 1 : 0;
    }
    return open;
}

std::string countOpenRosterSlots(const std::string& kind)
{
    return std::to_string(openRosterSlotsOf(gLeague, gLeague.gMyTeam, kind));
}

long salaryOf(const LeagueData& d, int team, int kind, int slot)
{
    if (kind != kBatter && kind != kPitcher)
        throw RunTimeError(5);
    const double value = kind == kBatter ? d.gBatterSalaryBase.get(team, slot) : d.gPitcherSalaryBase.get(team, slot);
    return salaryForTerms(d, contractField(d, kind, team, 2, slot), contractField(d, kind, team, 0, slot), value);
}

long salaryForTerms(const LeagueData& d, int type, int seasons, double value)
{
    double factor = 1.0;
    if (type >= 1 && type <= 3) {
        if (seasons > 1)
            factor = 1.0 - d.gLeagueStructure.get(4, 2 * type - 1) / 100.0 * (seasons - 1);
        else
            factor = 1.0 + d.gLeagueStructure.get(4, 2 * type) / 100.0;
    }
    return static_cast<long>(std::floor(0.5 + factor * value));
}

long getSalary(int team, int kind, int slot)
{
    return trapErrors("getSalary", 0L, [&] { return salaryOf(gLeague, team, kind, slot); });
}

double salaryCommitmentsOf(const LeagueData& d, int team)
{
    double sum = 0;
    for (int kind : {kPitcher, kBatter})
        for (int s = 0; s <= slotLimit(d, kind); ++s) {
            const int type = contractField(d, kind, team, 2, s);
            if (type > 0 && type != kUnsignedDraftee && contractField(d, kind, team, 0, s) > 0)
                sum += static_cast<double>(salaryOf(d, team, kind, s));
        }
    return sum;
}
