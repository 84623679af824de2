#include "engines/rules/tradevalue.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/errortrap.h"
#include "leaguedata/playerdb.h"
#include "platform/textvalue.h"
#include "platform/strings.h"

namespace {

// A whole or decimal number spelled out in full, else nothing.
bool numberOf(const std::string& text, double& value)
{
    const std::string t = trimBlanks(text);
    if (t.empty())
        return false;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digits)
        return false;
    value = valText(t);
    return true;
}

struct PlayerFacts {
    bool found = false;
    int kind = 0;
    int slot = -1;
    int rank = 0;  // 0 unranked
    int count = 0;
    double q = 0.25;
    int type = 0;
    int seasons = 0;
    int value = 0;
};

PlayerFacts factsOf(const LeagueData& d, const TradeValueReaders& readers, const std::string& keyText, int team)
{
    PlayerFacts f;
    // a slot text carries the key after "|"
    const std::string key = keyText.find('|') != std::string::npos ? keyText.substr(keyText.find('|') + 1) : keyText;
    std::vector<std::string> items = splitText(key, ';');
    if (items.size() < 4)
        return f;
    const int kind = textToInt(trimBlanks(items[0]));
    const long number = static_cast<long>(valText(trimBlanks(items[1])));
    const long id = static_cast<long>(valText(trimBlanks(items[3])));
    if (number == 0 || id == 0 || team < 1 || team > d.gNumTeams)
        return f;
    const bool batter = kind == 1;
    if (kind != 1 && kind != 2)
        return f;
    const int limit = batter ? d.brLimit : d.prLimit;
    for (int s = 0; s <= limit && f.slot < 0; ++s)
        if ((batter ? d.gBatterNumber.get(team, s) : d.gPitcherNumber.get(team, s)) == number)
            f.slot = s;
    if (f.slot < 0)
        return f;
    f.found = true;
    f.kind = kind;
    const int s = f.slot;
    const int pool = batter ? d.gBatterPool.get(team, s) : d.gPitcherPool.get(team, s);
    const std::string rankText = readers.ranking ? readers.ranking(static_cast<int32_t>(number), pool, 3) : "";
    std::vector<std::string> rc = splitText(rankText, '/');
    if (rc.size() == 2) {
        f.rank = textToInt(trimBlanks(rc[0]));
        f.count = textToInt(trimBlanks(rc[1]));
    }
    if (f.rank >= 1 && f.count >= 1)
        f.q = 1.0 - static_cast<double>(f.rank - 1) / f.count;
    else
        f.rank = f.count = 0;
    double Q = 200.0 * f.q * f.q;
    if (countMarker(key, "[R]") == 1)
        Q = 0.5 * Q + 25.0;

    f.seasons = batter ? d.gBatterContract.get(team, 0, s) : d.gPitcherContract.get(team, 0, s);
    f.type = batter ? d.gBatterContract.get(team, 2, s) : d.gPitcherContract.get(team, 2, s);
    double C = 0;
    if (f.type >= 1 && f.type <= 3)
        C = f.seasons >= 3 ? 1.2 : f.seasons == 2 ? 1.1 : f.seasons == 1 ? 1.0 : 0.6;
    else if (f.type == 4)
        C = 0.9;
    else if (f.type == 10)
        C = 0.8;

    double L = d.gLeagueStructure.get(2, 2);
    if (L <= 0)
        L = 1;
    const double u = batter ? d.gBatterRealPlay.get(team, s) : d.gPitcherRealPlay.get(team, s);
    const double U = 0.5 + 0.5 * std::max(0.0, L - u) / L;

    double A = 1.0;
    const std::string name = batter ? d.gBatterName.get(team, s) : d.gPitcherName.get(team, s);
    const int age = readers.age ? readers.age(team, kind, s) : 0;
    if (!isCareerName(name) && age >= 1)
        A = age <= 26 ? 1.1 : age <= 30 ? 1.0 : age <= 33 ? 0.9 : age <= 36 ? 0.75 : 0.6;
    f.value = static_cast<int>(std::floor(0.5 + Q * C * U * A));
    return f;
}

} // namespace

TradeValueReaders tradeValueReaders()
{
    TradeValueReaders r;
    r.ranking = [](int32_t number, int pool, int kind) { return rankingsGet(number, pool, kind); };
    // the season's age is statistic 4 of the player's database record
    r.age = [](int team, int kind, int slot) {
        const int32_t id = kind == 1 ? gLeague.gBatterDbId.value(team, slot) : gLeague.gPitcherDbId.value(team, slot);
        return id > 0 ? db2Get(id, 4) : 0;
    };
    r.labels = SlotLabelReaders{[](int32_t id, int32_t stat) { return db2Get(id, stat); },
                                [](int32_t no, int32_t stat, int v) { return careerGet(no, stat, v); }};
    return r;
}

int tradePlayerValueOf(const LeagueData& d, const TradeValueReaders& readers, const std::string& key, int team)
{
    return factsOf(d, readers, key, team).value;
}

int tradePlayerValue(const std::string& key, int team)
{
    return trapErrors("tradePlayerValue", 0, [&] { return tradePlayerValueOf(gLeague, tradeValueReaders(), key, team); });
}

int tradePickValueOf(const LeagueData& d, const std::string& key)
{
    if (countMarker(key, "-") != 2)
        return 0;
    std::vector<std::string> parts = splitText(key, '-');
    const int draft = textToInt(trimBlanks(parts[0]));
    const int round = textToInt(trimBlanks(parts[1]));
    if (draft < 1 || draft > 3 || round < 1 || round > 4)
        return 0;
    static const int kBase[] = {140, 70, 32, 12};
    const double base = kBase[round - 1];
    if (draft == 1) {
        const int seed = static_cast<int>(valText(d.gTeamDraftSeed.value(textToInt(trimBlanks(parts[2])))));
        const double factor = seed >= 1 && seed <= 5 ? 1.25 : seed >= 6 && seed <= 12 ? 1.05 : 1.0;
        return static_cast<int>(std::floor(0.5 + base * factor));
    }
    return static_cast<int>(std::floor((draft == 2 ? 0.75 : 0.55) * base));
}

int tradePickValue(const std::string& key)
{
    return trapErrors("tradePickValue", 0, [&] { return tradePickValueOf(gLeague, key); });
}

int tradeUnitsValueOf(const LeagueData& d, const std::string& units, int team)
{
    double typed = 0;
    if (!numberOf(units, typed) || typed < 0)
        typed = 0;
    const long wins = d.gFranchiseRecentWins.value(team);
    const long losses = d.gFranchiseRecentLosses.value(team);
    const long w = wins + losses <= 0 ? 500
                                       : static_cast<long>(std::floor(1000.0 * wins / (wins + losses) + 0.5));
    const int factor = w >= 650 ? 75 : w >= 600 ? 85 : w >= 550 ? 95 : w >= 450 ? 100 : w >= 400 ? 110 : 120;
    const long perHundred = factor * 75 / 100;
    return static_cast<int>(std::floor(perHundred * typed / 100.0));
}

int tradeUnitsValue(const std::string& units, int team)
{
    return trapErrors("tradeUnitsValue", 0, [&] { return tradeUnitsValueOf(gLeague, units, team); });
}

std::string tradeBalanceText(int give, int get)
{
    const int d = give - get;
    const int size = std::abs(d);
    const std::string prefix = "Projected Balance: ";
    if (size <= 5)
        return prefix + "Even Deal";
    const std::string side = d > 0 ? "Ours" : "Theirs";
    if (size <= 15)
        return prefix + "Slight Edge to " + side;
    if (size <= 35)
        return prefix + "Strong Edge to " + side;
    return prefix + "Lopsided Toward " + side;
}

std::string tradePlayerTooltipOf(const LeagueData& d, const TradeValueReaders& readers, const std::string& key,
                                 int team)
{
    const PlayerFacts f = factsOf(d, readers, key, team);
    if (!f.found)
        return "";
    const std::string rank =
        f.rank > 0 ? std::to_string(f.rank) + " / " + std::to_string(f.count) : std::string("Unranked");
    // the slot label counts kind 1 as a pitcher and 2 as a batter
    const std::string position = slotPositionLabel(f.kind == 1 ? 2 : 1, team, f.slot, d, readers.labels);
    return "Pool Rank: " + rank + "\r\nPool Percentile: " + std::to_string(static_cast<int>(std::floor(100 * f.q))) +
           "%\r\nContract Type: " + std::to_string(f.type) + "\r\nRemaining Seasons: " + std::to_string(f.seasons) +
           "\r\nValue: " + std::to_string(f.value) + " (" + position + ")";
}

std::string tradePlayerTooltip(const std::string& key, int team)
{
    return trapErrors("tradePlayerTooltip", std::string(),
                      [&] { return tradePlayerTooltipOf(gLeague, tradeValueReaders(), key, team); });
}
