// The pick order of a coming draft round and the holders of its picks.
#include "engines/rules/draftpicks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engines/rules/counts.h"
#include "platform/textvalue.h"

namespace {

// A fraction in whole thousandths, rounded as the masks round.
long thousandths(double x) { return static_cast<long>(std::floor(x * 1000.0 + 0.5)); }

std::string teamName(const LeagueData& d, int team)
{
    return team >= 0 && team <= d.gTeamName.ubound() ? d.gTeamName.get(team) : std::string();
}

} // namespace

bool officialDraftSeeding(const LeagueData& d)
{
    const std::string f24 = leagueFlagValue(d, 24);
    return leagueFlagValue(d, 22) == "Y" || f24 == "Y" || f24 == "X" || leagueFlagValue(d, 23) == "Y";
}

std::vector<int> draftPickTeams(const LeagueData& d, bool official)
{
    struct Key {
        double a = 0;
        long b = 0, c = 0;
        int team = 0;
    };
    std::vector<Key> keys;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        Key k;
        k.team = t;
        if (official) {
            k.a = valText(d.gTeamDraftSeed.get(t));
        } else {
            const double w = d.gTeamRecord.value(1, t, 1), l = d.gTeamRecord.value(1, t, 2);
            k.b = w + l > 0 ? thousandths(w / (w + l)) : 500;
            const double rw = d.gFranchiseRecentWins.value(t), rl = d.gFranchiseRecentLosses.value(t);
            k.c = thousandths(rw / (1 + rw + rl));
        }
        keys.push_back(k);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
        return std::tie(x.a, x.b, x.c, x.team) < std::tie(y.a, y.b, y.c, y.team);
    });
    std::vector<int> teams;
    for (const Key& k : keys)
        teams.push_back(k.team);
    return teams;
}

DraftPickRound draftPickRound(const LeagueData& d, int draft, int round)
{
    DraftPickRound out;
    out.official = officialDraftSeeding(d);
    out.note = out.official ? kOfficialSeedNote : kEstimatedSeedNote;
    const std::vector<int> teams = draftPickTeams(d, out.official);
    const int picks = static_cast<int>(d.gDraftPickTable.ubound(3));
    const std::string mine = teamName(d, d.gMyTeam);
    for (size_t p = 0; p < teams.size(); ++p) {
        int original = 0, current = 0;
        for (int j = 1; j <= d.gNumTeams && j <= picks; ++j)
            if (d.gDraftPickTable.value(draft, round, j, 1) == teams[p]) {
                original = d.gDraftPickTable.value(draft, round, j, 1);
                current = d.gDraftPickTable.value(draft, round, j, 2);
            }
        const std::string number = std::to_string(p + 1);
        const std::string ordinal = number + ordinalSuffix(p + 1 < 10 ? "0" + number : number);
        out.original.push_back(original);
        out.current.push_back(current);
        out.originalItems.push_back(ordinal + ": " + teamName(d, original));
        out.currentItems.push_back(ordinal + ": " + teamName(d, current));
        if (!mine.empty() && teamName(d, current) == mine)
            out.myPicks += ordinal + "\r\n";
    }
    return out;
}
