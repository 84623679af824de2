// The grade words, the reliability and the note list the hitter and pitcher
// scouting reports share.
#include "engines/scouting/scout_report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/strings.h"

int scoutLevelOf(int score)
{
    score = std::clamp(score, 0, 100);
    if (score < 20)
        return 1;
    if (score < 40)
        return 2;
    if (score < 60)
        return 3;
    if (score < 75)
        return 4;
    if (score < 90)
        return 5;
    return 6;
}

std::string scoutGradeWord(int level)
{
    static const char* const words[] = {"Poor", "Below Average", "Average", "Above Average", "Strong", "Elite"};
    return level >= 1 && level <= 6 ? words[level - 1] : "Insufficient Data";
}

std::string scoutDegreeWord(int score)
{
    static const char* const words[] = {"Minimal", "Slight", "Moderate", "Strong", "Extreme"};
    return words[std::min(std::clamp(score, 0, 100) / 20, 4)];
}

int scoutReliability(long long count, long long full)
{
    if (count < 1 || full < 1)
        return 0;
    const float share = std::min(1.0f, static_cast<float>(count) / static_cast<float>(full));
    return static_cast<int>(share * 100.0f + 0.5f);
}

ScoutMetric scoutGrade(float player, float league, float base, float slope, bool onRatio, long long count,
                       long long full)
{
    ScoutMetric m;
    m.player = player;
    m.league = league;
    m.ratio = league > 0 ? player / league : 1.0f;
    const float expression = base + slope * (onRatio ? m.ratio - 1.0f : player - league);
    m.score = static_cast<int>(std::clamp(std::floor(expression + 0.5f), 0.0f, 100.0f));
    m.reliability = scoutReliability(count, full);
    m.level = scoutLevelOf(m.score);
    return m;
}

float scoutRate(long long a, long long b) { return b < 1 ? 0.0f : static_cast<float>(a) / static_cast<float>(b); }

long long scoutTeamGames(const LeagueData& d, int period, int team)
{
    return static_cast<long long>(d.gTeamRecord.get(period, team, 1)) + d.gTeamRecord.get(period, team, 2) +
           d.gTeamRecord.get(period, team, 3);
}

bool scoutGone(const SglArray<4>& condition, int team, int slot)
{
    return condition.get(team, slot, 0, 0) != 0.0f || condition.get(team, slot, 2, 0) >= 2.0f;
}

bool scoutInjured(const SglArray<4>& condition, int team, int slot)
{
    return condition.get(team, slot, 4, 0) > 0.0f &&
           static_cast<int>(std::floor(condition.get(team, slot, 1, 2) * 100.0f)) < 100;
}

int scoutKeepCount(int counted, int least, int most, int candidates)
{
    return std::min(std::clamp(counted, least, most), candidates);
}

void scoutAddNote(std::vector<ScoutNote>& notes, int kind, int priority, int weight, const std::string& text)
{
    std::string t = trimBlanks(text);
    if (t.empty() || notes.size() >= kScoutNotesMax)
        return;
    if (t.size() > 160)
        t.resize(160);
    notes.push_back({std::clamp(priority, 0, 100), std::clamp(weight, 0, 100), kind, std::move(t)});
}

void scoutBandNote(std::vector<ScoutNote>& notes, int kind, const ScoutMetric& m,
                   std::initializer_list<ScoutBand> bands)
{
    for (const ScoutBand& b : bands)
        if (m.score >= b.from && m.score <= b.to) {
            scoutAddNote(notes, kind, b.priority, m.reliability, b.text);
            return;
        }
}

void scoutSortNotes(std::vector<ScoutNote>& notes)
{
    const size_t n = std::min<size_t>(notes.size(), kScoutNotesMax);
    for (size_t j = 0; j + 1 < n; ++j)
        for (size_t i = j + 1; i < n; ++i)
            if (notes[j].priority < notes[i].priority ||
                (notes[j].priority == notes[i].priority && notes[j].weight < notes[i].weight))
                std::swap(notes[j], notes[i]);
}

std::string scoutNoteText(const std::vector<ScoutNote>& notes, int i)
{
    if (i < 0 || i >= kScoutNotesShown || i >= static_cast<int>(notes.size()))
        return "";
    return trimBlanks(notes[static_cast<size_t>(i)].text);
}
