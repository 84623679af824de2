#include "leaguedata/seasons.h"

#include <algorithm>

#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

int32_t leadingNumber(const std::string& text) { return static_cast<int32_t>(roundHalfEven(valText(text))); }

bool customDraft(const LeagueSeasonSettings& s) { return upperAscii(trimBlanks(s.draftEra)) == "CUSTOM"; }

} // namespace

int32_t rangeFirst(const std::string& range) { return leadingNumber(fieldOfText(range, 1, '-')); }
int32_t rangeLast(const std::string& range) { return leadingNumber(fieldOfText(range, 2, '-')); }

int leagueCodeIndex(const std::string& code, const std::vector<std::string>& histLeague)
{
    const std::string c = trimTrailingBlanks(code);
    for (size_t i = 0; i < histLeague.size(); ++i)
        if (fieldOfText(histLeague[i], 1, '|') == c)
            return static_cast<int>(i);
    return 0;
}

std::string leagueSeasonRange(int type, int team, const LeagueSeasonSettings& s,
                              const std::vector<std::string>& histLeague)
{
    int32_t first = std::min(rangeFirst(s.regularRange), rangeFirst(s.reserveRange));
    int32_t last = std::max({rangeLast(s.regularRange), rangeLast(s.reserveRange), leadingNumber(s.seasonBoundary)});
    if (type == 3)
        return std::to_string(first) + "-" + std::to_string(last);

    std::string own = fieldOfText(fieldOfText(s.lgTeamCities, team, '|'), 1, '-');
    if (team >= 1 && !own.empty()) {
        if (type == 1)
            return own;
        if (type == 2) {
            int idx = leadingNumber(own);
            return idx >= 0 && idx < static_cast<int>(histLeague.size()) ? fieldOfText(histLeague[idx], 1, '|')
                                                                         : std::string();
        }
    }

    std::vector<int> candidates;
    if (team >= 1 && team <= s.numTeams / 2)
        candidates = {0, 3, 4, 5};
    else
        candidates = {1, 2, 6};
    std::string out;
    for (int idx : candidates) {
        if (idx >= static_cast<int>(histLeague.size()))
            continue;
        std::string years = fieldOfText(histLeague[idx], 3, '|');
        if (last >= rangeFirst(years) && first <= rangeLast(years)) {
            if (type == 1)
                out += std::to_string(idx) + "|";
            else if (type == 2)
                out += fieldOfText(histLeague[idx], 1, '|') + "|";
        }
    }
    if (!out.empty())
        out.pop_back();
    return out;
}

int customSeasonWindow(int32_t& first, int32_t& last, const LeagueSeasonSettings& s)
{
    first = 0;
    last = 0;
    if (!customDraft(s))
        return 0;
    int32_t a = rangeFirst(s.reserveRange);
    int32_t b = rangeLast(s.reserveRange);
    if (a < 1871 || b > 2025 || a > b)
        return 0;
    int32_t n = b - a + 1;
    if (b + n <= 2025) {
        first = b + 1;
        last = b + n;
    } else if (a - n >= 1871) {
        first = a - n;
        last = a - 1;
    } else {
        return 0;
    }
    return 1;
}

int customPlayerEligible(int32_t id, const LeagueSeasonSettings& s, const PlayerRecordSource& players)
{
    if (!customDraft(s))
        return 1;
    if (id < 1 || id > 125681)
        return 0;
    int32_t from, to;
    if (customSeasonWindow(from, to, s) != 1)
        return 0;
    int season = players.db2Get(id, 570);
    if (season < from || season > to)
        return 0;
    int simId = players.db2Get(id, 506);
    if (simId < 1 || simId > 23543)
        return 0;
    int pool = players.db2Get(id, 508);
    if (pool < 1 || pool > 12 || pool == 5)
        return 0;
    std::string rank = players.rankingsGet(simId, pool, 1);
    size_t slash = rank.find('/');
    double r = valText(rank.substr(0, slash));
    double c = slash == std::string::npos ? 0 : valText(rank.substr(slash + 1));
    if (!(r > 0 && c > 0 && r <= c))
        return 0;
    return 100.0 - 100.0 * r / c <= 85.0 ? 1 : 0;
}
