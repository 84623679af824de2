// The player profile text and the real-play light (see profile.h).
#include "engines/scouting/profile.h"

#include <vector>

#include "frame/errortrap.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {


// "  " + position + ". " + item for each item; empty ones only when asked.
void writeItems(std::string& out, const std::vector<std::string>& items, bool keepEmpty)
{
    for (size_t i = 0; i < items.size(); ++i)
        if (keepEmpty || !items[i].empty())
            out += "  " + std::to_string(i + 1) + ". " + items[i] + kCrLf;
}

} // namespace

std::string playerProfileOf(const LeagueData& d, int team, int kind, int slot)
{
    std::vector<std::vector<std::string>> sections(5);
    std::vector<std::string> contract;
    if (kind == 1 || kind == 2) {
        const std::string history = kind == 1 ? d.gBatterHistory.get(team, slot) : d.gPitcherHistory.get(team, slot);
        const std::vector<std::string> parts = splitText(history, '|');
        for (size_t k = 0; k < sections.size(); ++k)
            sections[k] = splitText(k < parts.size() ? parts[k] : std::string(), '^');
        const auto field = [&](int f) {
            return kind == 1 ? d.gBatterContract.get(team, f, slot) : d.gPitcherContract.get(team, f, slot);
        };
        contract = sections[3];
        contract.push_back("Seasons Contracted: " + maskText(field(0), "0"));
        contract.push_back("Full Seasons Played: " + maskText(field(3), "0"));
        contract.push_back("Contract Type: " + maskText(field(2), "* "));
    } else {
        sections.assign(5, {});
    }
    std::string out = std::string("SIM CIRCULATION") + kCrLf;
    writeItems(out, sections[0], false);
    out += std::string(kCrLf) + "SIM INJUIRIES AND EJECTIONS" + kCrLf;
    writeItems(out, sections[1], false);
    out += std::string(kCrLf) + "SIM CONTRACT" + kCrLf;
    writeItems(out, contract, true);
    out += std::string(kCrLf) + "SIM RARE ACCOMPLISHMENTS" + kCrLf;
    writeItems(out, sections[4], false);
    return out;
}

std::string rplLightOf(const LeagueData& d, int team, int /*pool*/, float usage, int /*contractValue*/,
                       const std::string& mark)
{
    const auto decisions = [&](int period) {
        return d.gTeamRecord.get(period, team, 1) + d.gTeamRecord.get(period, team, 2) +
               d.gTeamRecord.get(period, team, 3);
    };
    const int32_t gamesPlayed = decisions(1) + decisions(2);
    const int32_t seasonPlayed = decisions(1);
    const float rpl = static_cast<float>(d.gLeagueStructure.get(2, 2));
    const bool marked = mark == "L";
    const std::string within = marked ? "3," : "0,";
    // a league without a season length has no prorated limit: nothing to light
    if (d.gSeasonGames <= 0)
        return within;
    const float margin = 0.0185f * static_cast<float>(seasonPlayed) + 2.0f;
    const float limit =
        static_cast<float>(static_cast<double>(rpl) * gamesPlayed / static_cast<double>(d.gSeasonGames));
    std::string code = within;
    if (usage > 0 && usage >= limit - margin && usage <= limit)
        code = marked ? "4," : "1,";
    if (usage > 0 && (usage > limit || usage > rpl))
        code = marked ? "5," : "2,";
    const bool phase = fieldOfText(d.gLeagueInfo.get(22), 2, ':') == "Y";
    if (phase || d.gTeamRecord.get(1, team, 1) + d.gTeamRecord.get(1, team, 2) == 0)
        code = within;
    return code;
}

std::string player_profile(int team, int kind, int slot)
{
    return trapErrors("player_profile", std::string(), [&] { return playerProfileOf(gLeague, team, kind, slot); });
}

std::string rplLight(int team, int pool, float usage, int contractValue, const std::string& mark)
{
    return trapErrors("rplLight", std::string(),
                      [&] { return rplLightOf(gLeague, team, pool, usage, contractValue, mark); });
}
