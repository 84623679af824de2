// The season of a generated league: one record of games that the schedule,
// the standings, the box scores and the news all read.
#include "season_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "rng.h"

namespace datagen {

namespace {

class SeasonDraw : public SplitDraw {
public:
    explicit SeasonDraw(uint64_t seed) : SplitDraw(seed, 0x5C4ED01E9E3779B9ULL, 0xA0761D6478BD642FULL) {}
};

// Nine innings, most of them scoreless.
void drawInnings(SeasonDraw& r, ReplayGame& g)
{
    g.vLine.assign(9, 0);
    g.hLine.assign(9, 0);
    for (int inning = 0; inning < 9; ++inning) {
        g.vLine[static_cast<size_t>(inning)] = r.in(0, 9) < 7 ? 0 : r.in(1, 3);
        g.hLine[static_cast<size_t>(inning)] = r.in(0, 9) < 7 ? 0 : r.in(1, 3);
    }
    g.vErrors = r.in(0, 2);
    g.hErrors = r.in(0, 2);
}

// The first game of the owner's showcase double-header: the home side trails
// by one or two and walks off in the ninth.
void walkOff(ReplayGame& g)
{
    const int visitor = g.vRuns();
    int before = 0;
    for (int k = 0; k < 8; ++k) {
        int& runs = g.hLine[static_cast<size_t>(k)];
        runs = std::min(runs, std::max(0, visitor - 1 - before));
        before += runs;
    }
    g.hLine[8] = visitor - before + 1;
}

// The second game: tied after nine, a scoreless tenth, the visitors score in
// the eleventh.
ReplayGame extraInnings(SeasonDraw& r, int visitor, int home)
{
    ReplayGame g;
    g.visitor = visitor;
    g.home = home;
    g.secondOfDoubleHeader = true;
    for (int k = 0; k < 9; ++k) {
        g.vLine.push_back(r.in(0, 9) < 7 ? 0 : r.in(1, 2));
        g.hLine.push_back(r.in(0, 9) < 7 ? 0 : r.in(1, 2));
    }
    const int diff = g.vRuns() - g.hRuns();
    (diff > 0 ? g.hLine : g.vLine)[3] += std::abs(diff);
    g.vLine.insert(g.vLine.end(), {0, r.in(1, 2)});
    g.hLine.insert(g.hLine.end(), {0, 0});
    g.vErrors = r.in(0, 1);
    g.hErrors = r.in(0, 1);
    return g;
}

std::vector<ReplayGame> drawDay(SeasonDraw& r, const SeasonOptions& o, int day)
{
    std::vector<int> order;
    for (int t = 1; t <= o.teams; ++t)
        order.push_back(t);
    for (int i = o.teams - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(r.in(0, i))]);
    const bool showcase = day >= o.showcaseFirst && day <= o.showcaseLast;
    std::vector<ReplayGame> games;
    for (size_t i = 0; i + 1 < order.size(); i += 2) {
        const bool swapSides = r.in(1, 100) <= 50;
        const int away = swapSides ? order[i + 1] : order[i], home = swapSides ? order[i] : order[i + 1];
        const bool owners = away == o.myTeam || home == o.myTeam;
        const bool doubleHeader = r.in(1, 100) <= 4;
        ReplayGame first;
        first.visitor = away;
        first.home = home;
        drawInnings(r, first);
        if (showcase && owners) {
            walkOff(first);
            games.push_back(first);
            games.push_back(extraInnings(r, away, home));
            continue;
        }
        games.push_back(first);
        if (doubleHeader && !showcase) {
            ReplayGame second;
            second.visitor = away;
            second.home = home;
            second.secondOfDoubleHeader = true;
            drawInnings(r, second);
            games.push_back(second);
        }
    }
    if (showcase && games.size() >= 3) {
        ReplayGame& last = games.back();
        if (last.visitor != o.myTeam && last.home != o.myTeam && last.innings() == 9) {
            last.vLine.resize(7);
            last.hLine.resize(7);
            last.rainShortened = true;
        }
    }
    for (ReplayGame& g : games)
        makePlayable(g);
    return games;
}

std::string recordText(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

} // namespace

CalendarDay calendarDay(int day)
{
    static const int firstDays[] = {1, 31, 62, 92, 123, 154, 184};
    int m = 6;
    while (m > 0 && day < firstDays[m])
        --m;
    return {4 + m, day - firstDays[m] + 1};
}

SeasonModel makeSeason(const SeasonOptions& o)
{
    SeasonModel s;
    s.teams = o.teams;
    s.simDay = std::clamp(o.simDay, 0, kScheduleDays);
    s.days.assign(static_cast<size_t>(kScheduleDays) + 1, {});
    s.standings.assign(static_cast<size_t>(std::max(o.teams, 0)) + 1, TeamSeason{});
    SeasonDraw r(o.seed);
    std::vector<std::string> results(s.standings.size());
    for (int day = 1; day <= kScheduleDays; ++day) {
        if (SeasonModel::offDay(day) || o.teams < 2)
            continue;
        s.days[static_cast<size_t>(day)] = drawDay(r, o, day);
        if (!s.played(day))
            continue;
        const int month = calendarDay(day).month - 3;
        for (const ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            const bool homeWon = g.hRuns() > g.vRuns();
            TeamSeason& home = s.standings[static_cast<size_t>(g.home)];
            TeamSeason& visitor = s.standings[static_cast<size_t>(g.visitor)];
            TeamSeason& winner = homeWon ? home : visitor;
            TeamSeason& loser = homeWon ? visitor : home;
            ++winner.wins;
            ++winner.monthWins[month];
            ++loser.losses;
            ++loser.monthLosses[month];
            ++(homeWon ? home.homeWins : home.homeLosses);
            results[static_cast<size_t>(homeWon ? g.home : g.visitor)] += 'W';
            results[static_cast<size_t>(homeWon ? g.visitor : g.home)] += 'L';
        }
    }
    for (size_t t = 1; t < s.standings.size(); ++t) {
        const std::string& all = results[t];
        const std::string last = all.substr(all.size() > 10 ? all.size() - 10 : 0);
        const auto wins = static_cast<int>(std::count(last.begin(), last.end(), 'W'));
        s.standings[t].last10 = recordText(wins, static_cast<int>(last.size()) - wins);
    }
    return s;
}

void writeSeason(LeagueData& d, const SeasonModel& s)
{
    const int T = std::min(d.gNumTeams, s.teams);
    std::vector<int> wins(static_cast<size_t>(T) + 1, 0), losses(static_cast<size_t>(T) + 1, 0);
    for (int day = 1; day <= kScheduleDays; ++day) {
        for (int t = 1; t <= T; ++t)
            d.gScheduleText.set(t, day, std::string());
        const std::vector<ReplayGame>& games = s.days[static_cast<size_t>(day)];
        const bool played = s.played(day);
        for (size_t i = 0; i < games.size();) {
            const int away = games[i].visitor, home = games[i].home;
            size_t n = 1;
            while (i + n < games.size() && games[i + n].secondOfDoubleHeader)
                ++n;
            std::string keys, results[2], scores[2], records[2];
            for (size_t g = 0; g < n; ++g) {
                const ReplayGame& game = games[i + g];
                char key[32];
                std::snprintf(key, sizeof key, "5.%03d.%d", day, static_cast<int>(i + g) + 1);
                const std::string sep = g ? "|" : "";
                keys += sep + key;
                const int side[2] = {away, home};
                const int runs[2] = {game.vRuns(), game.hRuns()};
                for (int k = 0; k < 2; ++k) {
                    const auto team = static_cast<size_t>(side[k]);
                    const bool won = runs[k] > runs[1 - k];
                    if (played)
                        ++(won ? wins : losses)[team];
                    results[k] += sep + (played ? (won ? "W" : "L") : "");
                    scores[k] += sep + (played ? recordText(runs[k], runs[1 - k]) : "");
                    records[k] += sep + (played ? recordText(wins[team], losses[team]) : "0-0");
                }
            }
            const int side[2] = {away, home};
            for (int k = 0; k < 2; ++k)
                d.gScheduleText.set(side[k], day,
                                    std::to_string(day) + "," + std::to_string(away) + "@" + std::to_string(home) +
                                        "," + std::to_string(side[1 - k]) + "," + keys + "," + results[k] + "," +
                                        scores[k] + "," + records[k] + (n == 2 ? ",(2)" : ""));
            i += n;
        }
    }
    for (int t = 1; t <= T; ++t) {
        const TeamSeason& ts = s.standings[static_cast<size_t>(t)];
        d.gTeamRecord.set(1, t, 1, ts.wins);
        d.gTeamRecord.set(1, t, 2, ts.losses);
        d.gTeamRecord.set(1, t, 3, ts.ties);
        d.gTeamRecord.set(1, t, 4, ts.homeWins);
        d.gTeamRecord.set(1, t, 5, ts.homeLosses);
        for (int m = 1; m <= 7; ++m) {
            d.gTeamMonthWins.set(t, m, static_cast<int16_t>(ts.monthWins[m]));
            d.gTeamMonthLosses.set(t, m, static_cast<int16_t>(ts.monthLosses[m]));
        }
        if (t <= kMaxTeams)
            d.gTeamLast10.set(t, ts.last10);
    }
}

} // namespace datagen
