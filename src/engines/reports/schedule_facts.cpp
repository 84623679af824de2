// The facts of a team's month beside the calendar.
#include "engines/reports/schedule_facts.h"

#include <algorithm>
#include <cmath>

#include "engines/reports/schedule_calendar.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {


std::string winLossText(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

// A day with a date: one whose date is known and is not of the post-season.
bool hasDate(const LeagueData& d, int day)
{
    const std::string date = d.gDayDate.value(day);
    return !date.empty() && date.substr(0, 3) != "Oct";
}

// Adds one day of the month to the counts.
void countDay(const LeagueData& d, int team, int day, ScheduleFacts& f)
{
    const std::string entry = d.gScheduleText.value(team, day);
    const ScheduleDay s = scheduleDayRead(entry, team);
    if (s.kind >= 0) {
        (s.kind == 1 ? f.homeGames : f.roadGames) += s.games;
        if (s.games > 0)
            ++(s.kind == 1 ? f.homeDates : f.roadDates);
    }
    if (s.opponent >= 1) {
        for (int k = 0; k < s.games; ++k) {
            const char letter = s.results[static_cast<size_t>(k)];
            if (letter == 'W')
                ++(s.kind == 1 ? f.homeWins : f.roadWins);
            else if (letter == 'L')
                ++(s.kind == 1 ? f.homeLosses : f.roadLosses);
        }
        f.opponentWins += d.gTeamRecord.value(1, s.opponent, 1);
        f.opponentLosses += d.gTeamRecord.value(1, s.opponent, 2);
    }
    if (!hasDate(d, day))
        return;
    if (s.opponent < 1) {
        ++f.offDays;
        return;
    }
    if (s.doubleHeader)
        ++f.doubleHeaders;
    if (!s.played)
        return;
    // a game whose letter is neither W nor L adds no runs
    for (int k = 0; k < s.games; ++k) {
        const char letter = s.results[static_cast<size_t>(k)];
        if (letter != 'W' && letter != 'L')
            continue;
        const std::array<int, 2> runs = scheduleNumberPair(s.scores[static_cast<size_t>(k)]);
        f.runsScored += runs[0];
        f.runsAllowed += runs[1];
    }
}

} // namespace

float scheduleVenueRate(int wins, int losses, float overall)
{
    const float rate = wins + losses >= 10 ? static_cast<float>(wins) / static_cast<float>(wins + losses) : overall;
    return std::clamp(rate, 0.333f, 0.667f);
}

float scheduleDifficulty(float roadRate, int roadGames, float homeRate, int homeGames, int offDays,
                         int doubleHeaders, float opponentRate)
{
    float score = roadRate * static_cast<float>(roadGames) - homeRate * static_cast<float>(homeGames) -
                  static_cast<float>(offDays - 3) + static_cast<float>(doubleHeaders);
    score = score + 10.0f + 150.0f * (opponentRate - 0.5f);
    return score;
}

std::string scheduleDifferentialText(int differential)
{
    return differential >= 1 ? "+" + std::to_string(differential) : std::to_string(differential);
}

int scheduleDifferentialColour(int differential) { return differential > 0 ? 18 : differential == 0 ? 600 : 20; }

ScheduleFacts scheduleFactsCount(const LeagueData& d, int team, int month)
{
    ScheduleFacts f;
    f.month = std::clamp(month, 1, 6);
    const ScheduleMonthRow& m = scheduleMonthRow(f.month);
    const int firstScheduled = scheduleFirstDay(d, team);
    for (int day = m.first; day <= m.last; ++day)
        if (f.month != 1 || day >= firstScheduled)
            countDay(d, team, day, f);
    for (int day = 1; day <= kSeasonDays; ++day) {
        const ScheduleDay s = scheduleDayRead(d.gScheduleText.value(team, day), team);
        if (s.opponent < 1)
            continue;
        for (int k = 0; k < s.games; ++k) {
            const char letter = s.results[static_cast<size_t>(k)];
            if (letter == 'W')
                ++(s.kind == 1 ? f.seasonHomeWins : f.seasonRoadWins);
            else if (letter == 'L')
                ++(s.kind == 1 ? f.seasonHomeLosses : f.seasonRoadLosses);
        }
    }
    const int wins = d.gTeamRecord.value(1, team, 1), losses = d.gTeamRecord.value(1, team, 2);
    f.overall = wins + losses > 0 ? static_cast<float>(wins) / static_cast<float>(wins + losses) : 0.5f;
    f.homeRate = scheduleVenueRate(f.seasonHomeWins, f.seasonHomeLosses, f.overall);
    f.roadRate = scheduleVenueRate(f.seasonRoadWins, f.seasonRoadLosses, f.overall);
    f.opponentRate = f.opponentWins + f.opponentLosses > 0
                         ? static_cast<float>(f.opponentWins) / static_cast<float>(f.opponentWins + f.opponentLosses)
                         : 0.5f;
    f.difficulty = scheduleDifficulty(f.roadRate, f.roadGames, f.homeRate, f.homeGames, f.offDays, f.doubleHeaders,
                                      f.opponentRate);
    f.density = 100.0f * static_cast<float>(f.homeGames + f.roadGames) / static_cast<float>(m.last - m.first + 1);
    return f;
}

ScheduleFactsPanel scheduleFactsDraw(const LeagueData& d, int team, int month)
{
    ScheduleFactsPanel p;
    if (month < 0)
        return p;
    p.drawn = true;
    const int shown = month == 0 ? scheduleMonthOf(d.gTodayIndex) : std::min(month, 6);
    const ScheduleFacts& f = p.facts = scheduleFactsCount(d, team, shown);
    Sketch& s = p.sketch;
    s.width = kFactsWidth;
    s.height = kFactsHeight;
    const auto centred = [&](int x1, int y1, int x2, int y2, const std::string& t, int colour, int font) {
        s.text(x1, y1, x2, y2, t, colour, font, SketchAlign::Centre);
    };
    s.box(0, 0, 269, 573, 600, 602);
    centred(12, 11, 258, 36, upperAscii(scheduleMonthRow(shown).name) + " " + kScheduleBullet + " OVERVIEW", 749, 108);
    s.line(14, 46, 255, 46, 749);
    centred(4, 52, 88, 81, winLossText(d.gTeamMonthWins.value(team, shown), d.gTeamMonthLosses.value(team, shown)), 25,
            109);
    centred(94, 52, 178, 81, winLossText(f.homeWins, f.homeLosses), 600, 109);
    centred(184, 52, 266, 81, winLossText(f.roadWins, f.roadLosses), 600, 109);
    centred(4, 83, 88, 104, "MONTH", 749, 110);
    centred(94, 83, 178, 104, "HOME", 749, 110);
    centred(184, 83, 266, 104, "ROAD", 749, 110);
    centred(4, 117, 88, 147, std::to_string(f.runsScored), 600, 109);
    centred(94, 117, 178, 147, std::to_string(f.runsAllowed), 600, 109);
    centred(184, 117, 266, 147, scheduleDifferentialText(f.differential()), scheduleDifferentialColour(f.differential()),
            109);
    // the captions under the runs take the whole third of the box each: the longest needs it
    centred(0, 149, 90, 174, "RUNS SCORED", 749, 110);
    centred(90, 149, 180, 174, "RUNS ALLOWED", 749, 110);
    centred(180, 149, 269, 174, "DIFFERENTIAL", 749, 110);
    const std::pair<const char*, std::string> rows[7] = {
        {"Opponent Win Pct.", maskText(f.opponentRate, "0.000")},
        {"Schedule Difficulty", maskText(f.difficulty, "0")},
        {"Density of Play", maskText(f.density, "0") + "%"},
        {"Off Days", std::to_string(f.offDays)},
        {"Doubleheaders", std::to_string(f.doubleHeaders)},
        {"Home Dates", std::to_string(f.homeDates)},
        {"Road Dates", std::to_string(f.roadDates)},
    };
    for (int i = 0; i < 7; ++i) {
        const int y = 190 + 26 * i;
        s.text(15, y, 170, y + 21, rows[i].first, 600, 111, SketchAlign::Left);
        s.text(175, y, 255, y + 21, rows[i].second, 600, 111, SketchAlign::Right);
    }
    s.line(14, 383, 255, 383, 749);
    centred(12, 391, 258, 418, std::string("SEASON ") + kScheduleBullet + " CONTEXT", 749, 108);
    centred(12, 430, 258, 461, winLossText(d.gTeamRecord.value(1, team, 1), d.gTeamRecord.value(1, team, 2)), 600, 109);
    centred(12, 463, 258, 484, "OVERALL RECORD", 749, 110);
    centred(14, 499, 132, 530, winLossText(f.seasonHomeWins, f.seasonHomeLosses), 600, 109);
    centred(138, 499, 256, 530, winLossText(f.seasonRoadWins, f.seasonRoadLosses), 600, 109);
    centred(14, 533, 132, 554, "HOME RECORD", 749, 110);
    centred(138, 533, 256, 554, "ROAD RECORD", 749, 110);
    return p;
}
