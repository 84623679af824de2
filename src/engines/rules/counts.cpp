#include "engines/rules/counts.h"

#include <cctype>
#include <set>

#include "frame/errortrap.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

std::set<int> numbersOf(const std::string& list)
{
    std::set<int> out;
    size_t from = 0;
    while (from <= list.size()) {
        size_t bar = list.find('|', from);
        if (bar == std::string::npos)
            bar = list.size();
        const std::string item = list.substr(from, bar - from);
        if (item.find_first_of("0123456789") != std::string::npos) {
            const int n = textToInt(item);
            if (n > 0)
                out.insert(n);
        }
        from = bar + 1;
    }
    return out;
}

} // namespace

std::string ordinalSuffix(const std::string& numberText)
{
    const std::string t = trimBlanks(numberText);
    if (t.empty())
        return std::string();
    const char last = t.back();
    if (!std::isdigit(static_cast<unsigned char>(last)))
        return std::string();
    if (t.size() >= 2) {
        const std::string two = t.substr(t.size() - 2);
        if (two == "11" || two == "12" || two == "13")
            return "th";
    }
    switch (last) {
    case '1': return "st";
    case '2': return "nd";
    case '3': return "rd";
    default: return "th";
    }
}

int activeRosterOf(const LeagueData& d, int team)
{
    int n = 0;
    for (int s = 0; s <= d.brLimit; ++s)
        if (!isOpenSlot(d.gBatterName.get(team, s)) && d.gRosterBatterActive.get(s) == 1 &&
            d.gBatterContract.get(team, 0, s) > 0)
            ++n;
    for (int s = 0; s <= d.prLimit; ++s)
        if (!isOpenSlot(d.gPitcherName.get(team, s)) && d.gRosterPitcherActive.get(s) == 1 &&
            d.gPitcherContract.get(team, 0, s) > 0)
            ++n;
    return n;
}

int countActiveRoster()
{
    return trapErrors("countActiveRoster", 0, [] { return activeRosterOf(gLeague, gLeague.gMyTeam); }, "");
}

int batterSlotOf(const LeagueData& d, int mode, int team, int x)
{
    if (mode == 1) {
        if (x < 0 || x > d.brLimit || isOpenSlot(d.gBatterName.get(team, x)))
            return -1;
        return d.gBatterNumber.get(team, x);
    }
    if (mode == 2) {
        int found = -1;
        for (int s = 0; s <= d.brLimit; ++s)
            if (!isOpenSlot(d.gBatterName.get(team, s)) && d.gBatterNumber.get(team, s) == x)
                found = s;
        return found;
    }
    return -1;
}

int batterSlotOfId(int mode, int team, int x)
{
    return trapErrors("batterSlotOfId", -1, [&] { return batterSlotOf(gLeague, mode, team, x); });
}

std::string playerNamesOf(const LeagueData& d, const std::string& numberList)
{
    const std::set<int> wanted = numbersOf(numberList);
    std::string out;
    auto add = [&out](const std::string& name) { out += (out.empty() ? "" : ", ") + name; };
    for (int t = 1; t <= d.gNumTeams && !wanted.empty(); ++t) {
        if (t == d.gMyTeam)
            continue;
        for (int s = 0; s <= d.brLimit; ++s)
            if (!isOpenSlot(d.gBatterName.get(t, s)) && wanted.count(d.gBatterNumber.get(t, s)))
                add(d.gBatterName.get(t, s));
        for (int s = 0; s <= d.prLimit; ++s)
            if (!isOpenSlot(d.gPitcherName.get(t, s)) && wanted.count(d.gPitcherNumber.get(t, s)))
                add(d.gPitcherName.get(t, s));
    }
    return out.empty() ? "None" : out;
}

std::string playerNamesByIds(const std::string& numberList)
{
    return trapErrors("playerNamesByIds", std::string("None"), [&] { return playerNamesOf(gLeague, numberList); });
}
