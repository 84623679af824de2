// What the pitcher and batter assessments share.
#include "engines/scouting/assessment_shared.h"

#include <cmath>

#include "leaguedata/playerdb.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace assessment {

BaselineKind baselineKind(bool career)
{
    if (career)
        return {"CAREER", "career level", "career tendency", "the career baseline", "his career record",
                "career workload pace"};
    return {"HISTORICAL",
            "historical level",
            "historical tendency",
            "the historical-season baseline",
            "his historical season",
            "historical season pace"};
}

int BaselineReader::get(int stat) const { return career_ ? careerGet(record_, stat, 2) : db2Get(id_, stat); }

int32_t BaselineReader::wide(int stat) const
{
    return career_ ? careerGet(record_, stat, 2) : db2Value(id_, stat);
}

int BaselineReader::count(int stat) const
{
    const int v = get(stat);
    return v < 0 ? 0 : v;
}

float share(float a, float b) { return b > 0 ? a / b : 0.0f; }

std::string countText(long long v) { return std::to_string(v); }
std::string baseCountText(long long v) { return v < 0 ? "-" : countText(v); }
std::string oneDecimal(float v) { return maskText(v, "* .0"); }
std::string twoDecimals(float v) { return maskText(v, "* .00"); }

std::string averageText(float v)
{
    std::string t = maskText(v, "0.000");
    size_t i = 0;
    while (i < t.size() && t[i] == '0')
        ++i;
    return t.substr(i);
}

float tenthsInnings(int32_t tenths)
{
    const float whole = std::floor(static_cast<float>(tenths) / 10.0f);
    const int outs = tenths % 10;
    return whole + (outs == 1 ? 1.0f / 3.0f : outs == 2 ? 2.0f / 3.0f : 0.0f);
}

int gamesPlayed(const LeagueData& d, int team)
{
    return d.gTeamRecord.value(1, team, 1) + d.gTeamRecord.value(1, team, 2) + d.gTeamRecord.value(1, team, 3);
}

Workload workloadOf(const LeagueData& d, int team, float season, float baseline)
{
    Workload w;
    const float games = static_cast<float>(gamesPlayed(d, team));
    w.pacePercent = d.gSeasonGames > 0 ? 100.0f * games / static_cast<float>(d.gSeasonGames) : 0.0f;
    const float limit = static_cast<float>(d.gLeagueStructure.value(2, 2));
    // no limit or no baseline: nothing to measure the season against
    w.known = limit > 0 && baseline > 0;
    if (!w.known)
        return w;
    const float permitted = limit * baseline / 100.0f;
    w.workloadPercent = share(100.0f * season, permitted);
    w.drift = w.workloadPercent - w.pacePercent;
    w.ceiling = static_cast<long long>(std::floor(permitted));
    return w;
}

std::string ceilingText(const Workload& w) { return w.known ? countText(w.ceiling) : "-"; }

ComingGames comingGames(const LeagueData& d, int team)
{
    ComingGames g;
    for (int day = d.gTodayIndex; day <= 183 && g.counted < 9; ++day) {
        if (day < 1)
            continue;
        const std::string entry = d.gScheduleText.value(team, day);
        if (entry.empty())
            continue;
        const std::string sides = fieldOfText(entry, 2, ',');
        const size_t at = sides.find('@');
        if (at == std::string::npos)
            continue;
        const int away = static_cast<int>(valText(sides.substr(0, at)));
        const int home = static_cast<int>(valText(sides.substr(at + 1)));
        if (team != away && team != home)
            continue;
        ++g.counted;
        ++(team == home ? g.home : g.road);
    }
    return g;
}

std::string workloadSentence(const Workload& w, const char* const ahead[3], const BaselineKind& kind)
{
    if (!w.known)
        return "";
    const float drift = w.drift;
    if (drift >= 20)
        return ahead[0];
    if (drift >= 12)
        return ahead[1];
    if (drift >= 6)
        return ahead[2];
    if (drift <= -15)
        return "His workload is well below " + kind.pace + ".";
    return "His workload is reasonably consistent with season pace.";
}

std::string performanceSentence(float sample, bool declined, bool improved, const PerformanceTexts& texts,
                                const BaselineKind& kind)
{
    if (sample < 50)
        return texts.limited;
    if (sample < 100)
        return texts.early;
    if (declined)
        return texts.below + kind.level + ".";
    if (improved)
        return "He is performing materially better than his " + kind.level + ".";
    return texts.close + kind.level + ".";
}

std::string scheduleSentence(const ComingGames& g)
{
    if (g.counted <= 0)
        return "";
    if (g.home >= 6)
        return countText(g.home) + " of the next " + countText(g.counted) + " games are at home.";
    if (g.road >= 6)
        return countText(g.road) + " of the next " + countText(g.counted) + " games are on the road.";
    return "";
}

void addSentence(std::string& paragraph, const std::string& sentence)
{
    if (sentence.empty())
        return;
    if (!paragraph.empty())
        paragraph += " ";
    paragraph += sentence;
}

std::string assembleNarrative(const std::string& first, const std::string& splits, const std::string& schedule,
                              const std::string& extra, const std::string& recommendation)
{
    static const std::string kBreak = "\r\n\r\n";
    std::string text = first;
    if (!splits.empty())
        text += kBreak + splits + (schedule.empty() ? "" : " " + schedule);
    else if (!schedule.empty())
        text += kBreak + schedule;
    if (!extra.empty())
        text += kBreak + extra;
    return text + kBreak + "Recommendation: " + recommendation;
}

} // namespace assessment
