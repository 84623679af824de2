#include "engines/rules/lineupview.h"

#include "engines/rules/lineupfile.h"
#include "engines/rules/upcoming.h"
#include "frame/tables.h"
#include "platform/strings.h"

namespace {

bool rowInRange(int row) { return row >= 0 && row <= 15; }

constexpr int kDesignatedHitterPosition = 10;

bool playsDesignatedHitter(const LeagueData& d) { return d.gDesignatedHitter == "Y"; }

std::string positionCode(int position)
{
    if (position == kDesignatedHitterPosition)
        return "DH";
    return position >= 1 && position <= gFieldPosCode.ubound() ? gFieldPosCode.get(position) : std::string();
}

// Entries with a fielding position 2 to 9 (10, the designated hitter, in a
// league that plays one) and a batter on the roster; a later entry at the
// same position wins.
template <class SlotOf, class PosOf>
void placeFielders(const LeagueData& d, LineupView& v, SlotOf slotOf, PosOf posOf)
{
    const int last = playsDesignatedHitter(d) ? kDesignatedHitterPosition : 9;
    for (int i = 1; i <= lineupLength(d); ++i) {
        const int c = posOf(i), s = slotOf(i);
        if (c < 2 || c > last || s < 0 || s > d.brLimit)
            continue;
        const std::string name = d.gBatterName.get(d.gMyTeam, s);
        if (name.empty() || name == kOpenSlotName)
            continue;
        if (c == kDesignatedHitterPosition)
            v.designatedHitter = fielderLabel(d, i, s, c);
        else
            v.fielder[static_cast<size_t>(c)] = fielderLabel(d, i, s, c);
    }
}

} // namespace

bool dailyRowHasLineup(const LeagueData& d, int row)
{
    if (!rowInRange(row))
        return false;
    const int first = d.gLineupPlanSlot.get(row, 1);
    for (int i = 2; i <= lineupLength(d); ++i)
        if (d.gLineupPlanSlot.get(row, i) != first)
            return true;
    return false;
}

bool planDayHasGame(int row)
{
    if (row < gGameCheckList.lbound() || row > gGameCheckList.ubound())
        return true;
    return gGameCheckList.get(row).find("No Game") == std::string::npos;
}

int visualizerOpeningPlan(const LeagueData& d, int planDay)
{
    if (!planDayHasGame(planDay) || dailyRowHasLineup(d, planDay))
        return kDailyPlanCode;
    return d.gLineupPlanMode == 0 ? 1 : d.gLineupPlanMode == 1 ? 3 : 0;
}

std::string fielderLabel(const LeagueData& d, int order, int slot, int position)
{
    return "#" + std::to_string(order) + "-" + d.gBatterName.get(d.gMyTeam, slot) + " (" +
           d.gBatterBats.get(d.gMyTeam, slot) + "), " + positionCode(position);
}

LineupView lineupViewOf(const LeagueData& d, int plan, int planDay, const std::string& dateText,
                        const std::string& starterText)
{
    LineupView v;
    v.fielder.fill("?");
    v.fielder[0].clear();
    v.designatedHitter = playsDesignatedHitter(d) ? "?" : "";
    v.button.fill(true);
    const int mode = d.gLineupPlanMode;
    if (plan != kDailyPlanCode) {
        if (mode == 2) {
            for (int b = 1; b <= 4; ++b)
                v.button[static_cast<size_t>(b)] = false;
            v.planChanged = true;
            v.plan = "SIM";
        } else if ((mode == 0 || mode == 1) && plan >= 1 && plan <= 4) {
            v.focus = plan;
            v.planChanged = true;
            if (mode == 0) {
                v.button[3] = v.button[4] = false;
                v.plan = "HM-RD Split";
            } else {
                v.button[1] = v.button[2] = false;
                v.plan = "LH-RH Split";
            }
            placeFielders(
                d, v, [&](int i) { return d.gLineupSlot.get(plan, i); }, [&](int i) { return d.gLineupPos.get(plan, i); });
        }
        return v;
    }
    if (!planDayHasGame(planDay)) {
        // no game plays a plan that day ("----", as the planner lists it):
        // its date, nobody on the field, and the split plans of the mode to
        // look at, whatever its daily row holds
        v.date = dateText;
        v.planChanged = true;
        v.plan = "----";
        if (mode == 0)
            v.button[3] = v.button[4] = false;
        else if (mode == 1)
            v.button[1] = v.button[2] = false;
        else
            v.button.fill(false);
        return v;
    }
    if (!dailyRowHasLineup(d, planDay))
        return v;
    for (int b = 1; b <= 4; ++b)
        v.button[static_cast<size_t>(b)] = false;
    placeFielders(
        d, v, [&](int i) { return d.gLineupPlanSlot.get(planDay, i); },
        [&](int i) { return d.gLineupPlanPos.get(planDay, i); });
    v.date = dateText;
    // the pitcher's place names the expected opposing starter; without one it stays unknown
    if (trimChars(starterText, " ,", " ,").empty())
        v.fielder[1] = "?";
    else
        v.fielder[1] = "VS-" + starterText;
    v.planChanged = true;
    v.plan = "DAILY";
    return v;
}
