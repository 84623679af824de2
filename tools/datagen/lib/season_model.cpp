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

// About one game in seventy has rain due after seven or eight innings: it
// stops there when a club leads then (a game called even would be a tie,
// which no game of the season is), else it is played out.
void rainMayCome(SeasonDraw& r, ReplayGame& g)
{
    const bool rain = r.in(1, 70) == 1;
    const int after = r.in(7, 8);
    if (rain)
        g.rainAfter = after;
}

// What the schedule knows of each club while the days are drawn: its games so
// far, how many more of them it played at home than on the road, and the
// double-headers it played on its last game days in a row.
struct ClubRun {
    int games = 0;
    int homeLead = 0;
    int doubleHeadersInARow = 0;
};

// The home side of a pairing: the club that has played fewer of its games at
// home than the other, by two or more, so that every club's home and road
// games stay within a few of each other; between clubs about alike, the draw.
bool firstIsHome(const std::vector<ClubRun>& clubs, int first, int second, bool drawn)
{
    const int a = clubs[static_cast<size_t>(first)].homeLead, b = clubs[static_cast<size_t>(second)].homeLead;
    return std::abs(a - b) < 2 ? drawn : a < b;
}

// The longest run of days with a double-header a club may play.
constexpr int kDoubleHeadersInARow = 2;

// The games of a day. Every club plays (one sits out when their number is
// odd: one of those with the most games), so the clubs' games stay within
// one of each other: a pair plays a double-header of its own only when both
// have the fewest games of the league and neither has played one on each of
// its last two game days. Now and then the last few clubs with the fewest
// games meet for one, so that every club's turn comes round.
//
// The owner's club plays a double-header on each showcase day, the first of
// them the scripted one (a walk-off, then eleven innings; no other game goes
// to extra innings and the day's last other game is stopped by rain); the
// other clubs play once on those days. So that the owner's club has the
// fewest games then, it plays no double-header before the showcase, and the
// other clubs with the fewest games play theirs in time, spread over the
// game days left, until one of them is left besides the owner's: after the
// first showcase day every club has played as many games as the others, and
// the owner's club may play again on the next.
std::vector<ReplayGame> drawDay(SeasonDraw& r, const SeasonOptions& o, int day, const std::vector<ClubRun>& clubs)
{
    const auto gamesOf = [&](int t) { return clubs[static_cast<size_t>(t)].games; };
    int fewest = gamesOf(1), most = gamesOf(1);
    for (int t = 2; t <= o.teams; ++t) {
        fewest = std::min(fewest, gamesOf(t));
        most = std::max(most, gamesOf(t));
    }
    std::vector<int> order;
    for (int t = 1; t <= o.teams; ++t)
        order.push_back(t);
    for (int i = o.teams - 1; i > 0; --i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(r.in(0, i))]);
    // an odd club out (the last of the order): one with the most games
    if (o.teams % 2 == 1) {
        const auto out = std::find_if(order.begin(), order.end(), [&](int t) { return gamesOf(t) == most; });
        std::rotate(out, out + 1, order.end());
    }
    const auto placeOf = [&](int t) {
        return static_cast<size_t>(std::find(order.begin(), order.end(), t) - order.begin());
    };
    // puts b beside a, as a's opponent
    const auto meet = [&](int a, int b) {
        const size_t at = placeOf(a), partner = at % 2 == 0 ? at + 1 : at - 1;
        if (partner < order.size())
            std::swap(order[partner], order[placeOf(b)]);
    };
    const int owner = o.myTeam >= 1 && o.myTeam <= o.teams ? o.myTeam : 0;
    const bool showcase = owner > 0 && day >= o.showcaseFirst && day <= o.showcaseLast;
    const bool scripted = showcase && day == o.showcaseFirst;
    const bool beforeShowcase = owner > 0 && day < o.showcaseFirst;
    std::vector<int> fewestClubs, eligible;
    for (int t = 1; t <= o.teams; ++t)
        if (gamesOf(t) == fewest)
            fewestClubs.push_back(t);
    const bool ownerFewest = owner > 0 && gamesOf(owner) == fewest;
    for (const int t : fewestClubs)
        if (clubs[static_cast<size_t>(t)].doubleHeadersInARow < kDoubleHeadersInARow && !(beforeShowcase && t == owner))
            eligible.push_back(t);
    const auto isEligible = [&](int t) { return std::find(eligible.begin(), eligible.end(), t) != eligible.end(); };
    // with the clubs level and one of them sitting out, a double-header would
    // put two clubs two games ahead of it
    const bool doubleHeadersToday = !showcase && !(fewest == most && o.teams % 2 == 1);
    // before the showcase a double-header of two other clubs leaves the
    // owner's club one more with the fewest games
    size_t fewestLeft = fewestClubs.size();
    const auto leavesOwnerAlone = [&](int a, int b) {
        return beforeShowcase && ownerFewest && a != owner && b != owner && fewestLeft < 4;
    };
    // the double-headers planned for today
    std::vector<std::pair<int, int>> planned;
    std::vector<int> free = eligible;
    const auto plan = [&]() {
        const size_t a = static_cast<size_t>(r.in(0, static_cast<int>(free.size()) - 1));
        const size_t b = (a + 1 + static_cast<size_t>(r.in(0, static_cast<int>(free.size()) - 2))) % free.size();
        const int x = free[a], y = free[b];
        free.erase(std::remove_if(free.begin(), free.end(), [&](int t) { return t == x || t == y; }), free.end());
        planned.push_back({x, y});
        meet(x, y);
    };
    if (doubleHeadersToday && beforeShowcase && ownerFewest && fewestClubs.size() >= 4) {
        // the other clubs' turns, in time for the showcase: as many pairs as
        // there are still to play, spread over the game days left
        int daysLeft = 0;
        for (int d = day; d < o.showcaseFirst; ++d)
            daysLeft += !SeasonModel::offDay(d);
        const int pairs = static_cast<int>(fewestClubs.size() - 2) / 2;
        int today = pairs >= daysLeft ? (pairs + daysLeft - 1) / std::max(1, daysLeft)
                                      : (r.in(1, std::max(1, daysLeft)) <= pairs ? 1 : 0);
        for (; today > 0 && free.size() >= 2 && !leavesOwnerAlone(0, 0); --today) {
            plan();
            fewestLeft -= 2;
        }
    } else if (doubleHeadersToday && free.size() >= 2 && fewestClubs.size() <= 4 && r.in(1, 100) <= 20) {
        plan();
        fewestLeft -= 2;
    }
    // the owner meets a club with the fewest games on a showcase day
    const bool showcasePair = showcase && ownerFewest && fewestClubs.size() >= 2;
    if (showcasePair) {
        std::vector<int> others, rested;
        for (const int t : fewestClubs)
            if (t != owner) {
                others.push_back(t);
                if (clubs[static_cast<size_t>(t)].doubleHeadersInARow < kDoubleHeadersInARow)
                    rested.push_back(t);
            }
        if (!rested.empty())
            others = rested;
        meet(owner, others[static_cast<size_t>(r.in(0, static_cast<int>(others.size()) - 1))]);
    }
    std::vector<ReplayGame> games;
    for (size_t i = 0; i + 1 < order.size(); i += 2) {
        bool swapSides = firstIsHome(clubs, order[i], order[i + 1], r.in(1, 100) <= 50);
        // the owner's showcase double-header is played at home: its crowds are
        // two games' on one date
        if (showcasePair && (order[i] == owner || order[i + 1] == owner))
            swapSides = order[i] == owner;
        const int away = swapSides ? order[i + 1] : order[i], home = swapSides ? order[i] : order[i + 1];
        const bool mine = away == owner || home == owner;
        const bool wasPlanned = std::any_of(planned.begin(), planned.end(), [&](const std::pair<int, int>& p) {
            return (p.first == away && p.second == home) || (p.first == home && p.second == away);
        });
        const bool drawn = r.in(1, 100) <= 5 && isEligible(away) && isEligible(home) && !leavesOwnerAlone(away, home);
        const bool doubleHeader = (doubleHeadersToday && (wasPlanned || drawn)) || (showcasePair && mine);
        if (doubleHeader && !wasPlanned)
            fewestLeft -= 2;
        ReplayGame first;
        first.visitor = away;
        first.home = home;
        if (scripted) {
            first.shape = mine && doubleHeader ? ReplayGame::Shape::WalkOff : ReplayGame::Shape::NineInnings;
        } else {
            rainMayCome(r, first);
        }
        games.push_back(first);
        if (doubleHeader) {
            ReplayGame second;
            second.visitor = away;
            second.home = home;
            second.secondOfDoubleHeader = true;
            if (scripted)
                second.shape = mine ? ReplayGame::Shape::ElevenInnings : ReplayGame::Shape::NineInnings;
            else
                rainMayCome(r, second);
            games.push_back(second);
        }
    }
    if (scripted && games.size() >= 3) {
        ReplayGame& last = games.back();
        if (last.visitor != owner && last.home != owner) {
            last.shape = ReplayGame::Shape::RainAfterSeven;
            last.rainAfter = 7;
        }
    }
    return games;
}

std::string recordText(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

// One game as one of its clubs saw it.
struct TeamGame {
    int day = 0, opponent = 0, runs = 0, opponentRuns = 0, innings = 9;
    bool home = false, ledIntoNinth = false, leftHandedStarter = false;
    bool won() const { return runs > opponentRuns; }
};

TeamGame sideOf(const ReplayGame& g, bool home, int day, bool leftHanded)
{
    TeamGame t;
    t.day = day;
    t.home = home;
    t.opponent = home ? g.visitor : g.home;
    t.runs = home ? g.hRuns() : g.vRuns();
    t.opponentRuns = home ? g.vRuns() : g.hRuns();
    t.innings = g.innings();
    int mine = 0, theirs = 0;
    for (int k = 0; k < 8 && k < g.innings(); ++k) {
        mine += std::max(0, (home ? g.hLine : g.vLine)[static_cast<size_t>(k)]);
        theirs += std::max(0, (home ? g.vLine : g.hLine)[static_cast<size_t>(k)]);
    }
    t.ledIntoNinth = g.innings() >= 9 && mine > theirs;
    t.leftHandedStarter = leftHanded;
    return t;
}

// Counts one pair slot: wins at `slot`, losses at `slot` + 1.
void countPair(TeamSeason& ts, int slot, bool won) { ++ts.record[won ? slot : slot + 1]; }

// The records one game adds by itself (the opponents' class needs the whole
// season and is counted afterwards).
void countGame(TeamSeason& ts, const TeamGame& g, int teamsPerDivision)
{
    using namespace record;
    const bool won = g.won();
    countPair(ts, kWon, won);
    if (g.home)
        countPair(ts, kHome, won);
    const int margin = std::abs(g.runs - g.opponentRuns);
    if (margin == 1)
        countPair(ts, kOneRun, won);
    if (margin >= 5)
        countPair(ts, kBlowouts, won);
    if (g.ledIntoNinth)
        countPair(ts, kLedIntoNinth, won);
    if (g.innings > 9)
        countPair(ts, kExtraInnings, won);
    if (g.opponentRuns == 0 || g.runs == 0)
        countPair(ts, kShutouts, won);
    countPair(ts, g.leftHandedStarter ? kVsLeftHanders : kVsRightHanders, won);
    const int division = std::min(4, (g.opponent - 1) / std::max(1, teamsPerDivision) + 1);
    countPair(ts, kVsDivision1 + 2 * (division - 1), won);
    countPair(ts, g.day <= kFirstHalfLastDay ? kFirstHalf : kSecondHalf, won);
    ++(won ? ts.headToHeadWins : ts.headToHeadLosses)[static_cast<size_t>(g.opponent)];
    const int month = calendarDay(g.day).month - 3;
    ++(won ? ts.monthWins : ts.monthLosses)[month];
}

// The records of the season's sequence of results: the streak at its end,
// the longest streaks and the last ten games.
void countStreaks(TeamSeason& ts, const std::vector<TeamGame>& games)
{
    using namespace record;
    int run = 0; // > 0 wins in a row, < 0 losses in a row
    for (const TeamGame& g : games) {
        run = g.won() ? std::max(run, 0) + 1 : std::min(run, 0) - 1;
        ts.record[kLongestWinStreak] = std::max(ts.record[kLongestWinStreak], run);
        ts.record[kLongestLoseStreak] = std::max(ts.record[kLongestLoseStreak], -run);
    }
    ts.record[kWinStreak] = std::max(run, 0);
    ts.record[kLoseStreak] = std::max(-run, 0);
    const size_t from = games.size() > 10 ? games.size() - 10 : 0;
    const auto wins = static_cast<int>(
        std::count_if(games.begin() + static_cast<long>(from), games.end(), [](const TeamGame& g) { return g.won(); }));
    ts.last10 = recordText(wins, static_cast<int>(games.size() - from) - wins);
}

// The records against the opponents' class at the end of the played days:
// the best clubs above .525, the worst below .475, the others average.
void countOpponentClasses(std::vector<TeamSeason>& standings, const std::vector<std::vector<TeamGame>>& games)
{
    using namespace record;
    for (size_t t = 1; t < standings.size(); ++t)
        for (const TeamGame& g : games[t]) {
            const TeamSeason& o = standings[static_cast<size_t>(g.opponent)];
            const int decisions = o.wins() + o.losses();
            const double pct = decisions > 0 ? static_cast<double>(o.wins()) / decisions : 0.5;
            countPair(standings[t], pct > 0.525 ? kVsBest : pct < 0.475 ? kVsWorst : kVsAverage, g.won());
        }
}

// A game turned round: played again until the other club wins it.
void turnRound(ReplayGame& g) { g.mustWin = g.hRuns() > g.vRuns() ? g.visitor : g.home; }

bool canTurnRound(const ReplayGame& g, const SeasonOptions& o, int day)
{
    const bool showcase = day >= o.showcaseFirst && day <= o.showcaseLast;
    const bool owners = g.visitor == o.myTeam || g.home == o.myTeam;
    // a game a player was hurt in keeps its result: played again it would
    // hurt another man or none, and change the games after it
    return g.shape == ReplayGame::Shape::Any && !(showcase && owners) && g.mustWin == 0 && g.injuries.empty();
}

// One club level with its division's leader on o.levelOnDay (see
// SeasonOptions::levelOnDay).
void levelWithLeader(SeasonModel& s, const SeasonOptions& o, int divisions, int teamsPerDivision)
{
    const int last = std::min(o.levelOnDay, kScheduleDays);
    const auto divisionOf = [&](int t) { return std::min(divisions, (t - 1) / teamsPerDivision + 1); };
    std::vector<int> wins(static_cast<size_t>(o.teams) + 1), losses(wins.size());
    for (int day = 1; day <= last; ++day)
        for (const ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            const bool homeWon = g.hRuns() > g.vRuns();
            ++wins[static_cast<size_t>(homeWon ? g.home : g.visitor)];
            ++losses[static_cast<size_t>(homeWon ? g.visitor : g.home)];
        }
    const auto at = [](const std::vector<int>& v, int t) { return v[static_cast<size_t>(t)]; };
    const auto margin = [&](int t) { return at(wins, t) - at(losses, t); };
    // the lost games of club t the turning may take, latest first
    const auto turnable = [&](int t) {
        std::vector<ReplayGame*> out;
        for (int day = last; day >= 1; --day)
            for (ReplayGame& g : s.days[static_cast<size_t>(day)]) {
                const bool home = g.home == t;
                if ((home || g.visitor == t) && (home ? g.hRuns() < g.vRuns() : g.vRuns() < g.hRuns()) &&
                    divisionOf(home ? g.visitor : g.home) != divisionOf(t) && canTurnRound(g, o, day))
                    out.push_back(&g);
            }
        return out;
    };
    const int owners = o.myTeam >= 1 && o.myTeam <= o.teams ? divisionOf(o.myTeam) : 1;
    for (int step = 0; step < divisions; ++step) {
        const int division = (owners - 1 + step) % divisions + 1;
        std::vector<int> clubs;
        for (int t = 1; t <= o.teams; ++t)
            if (divisionOf(t) == division)
                clubs.push_back(t);
        if (clubs.size() < 2)
            continue;
        std::sort(clubs.begin(), clubs.end(), [&](int a, int b) { return margin(a) > margin(b); });
        if (margin(clubs[0]) == margin(clubs[1]))
            return; // already level
        for (size_t i = 1; i < clubs.size(); ++i) {
            const int gap = margin(clubs[0]) - margin(clubs[i]);
            const std::vector<ReplayGame*> games = turnable(clubs[i]);
            // each game turned round closes two of the gap
            if (gap % 2 != 0 || static_cast<size_t>(gap / 2) > games.size())
                continue;
            for (int k = 0; k < gap / 2; ++k)
                turnRound(*games[static_cast<size_t>(k)]);
            return;
        }
    }
}

} // namespace

CalendarDay calendarDay(int day)
{
    static const int firstDays[] = {1, 31, 62, 92, 123, 154, 184};
    int m = 6;
    while (m > 0 && day < firstDays[m])
        --m;
    return {4 + m, day - firstDays[m] + 1};
}

bool leftHandedStarter(uint64_t seed, int day, int game, bool home)
{
    uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(day) * 0x100000001B3ULL +
                 static_cast<uint64_t>(game) * 2 + (home ? 1 : 0);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return (z ^ (z >> 31)) % 10 < 3;
}

std::string boxScoreKey(int season, int day, int game)
{
    return std::to_string(season) + "." + std::to_string(day) + "." + std::to_string(game);
}

SeasonModel makeSeason(const SeasonOptions& o)
{
    SeasonModel s;
    s.options = o;
    s.teams = o.teams;
    s.season = o.season;
    s.simDay = std::clamp(o.simDay, 0, kScheduleDays);
    s.days.assign(static_cast<size_t>(kScheduleDays) + 1, {});
    const size_t teamSlots = static_cast<size_t>(std::max(o.teams, 0)) + 1;
    SeasonDraw r(o.seed);
    std::vector<ClubRun> clubs(teamSlots);
    for (int day = 1; day <= kScheduleDays; ++day)
        if (!SeasonModel::offDay(day) && o.teams >= 2) {
            s.days[static_cast<size_t>(day)] = drawDay(r, o, day, clubs);
            std::vector<int> today(teamSlots);
            for (const ReplayGame& g : s.days[static_cast<size_t>(day)]) {
                ++today[static_cast<size_t>(g.visitor)];
                ++today[static_cast<size_t>(g.home)];
                --clubs[static_cast<size_t>(g.visitor)].homeLead;
                ++clubs[static_cast<size_t>(g.home)].homeLead;
            }
            for (size_t t = 1; t < teamSlots; ++t) {
                clubs[t].games += today[t];
                if (today[t] > 0)
                    clubs[t].doubleHeadersInARow = today[t] > 1 ? clubs[t].doubleHeadersInARow + 1 : 0;
            }
        }
    countStandings(s);
    return s;
}

int divisionsOf(const SeasonOptions& o) { return o.divisions > 0 ? o.divisions : o.teams > 12 ? 4 : 2; }

void levelWithLeader(SeasonModel& s)
{
    const SeasonOptions& o = s.options;
    if (o.levelOnDay <= 0 || o.teams < 2)
        return;
    const int divisions = divisionsOf(o);
    levelWithLeader(s, o, divisions, std::max(1, o.teams / divisions));
}

void countStandings(SeasonModel& s)
{
    const SeasonOptions& o = s.options;
    const size_t teamSlots = static_cast<size_t>(std::max(o.teams, 0)) + 1;
    s.standings.assign(teamSlots, TeamSeason{});
    for (TeamSeason& ts : s.standings) {
        ts.headToHeadWins.assign(teamSlots, 0);
        ts.headToHeadLosses.assign(teamSlots, 0);
    }
    const int teamsPerDivision = std::max(1, o.teams / divisionsOf(o));
    std::vector<std::vector<TeamGame>> played(teamSlots);
    for (int day = 1; day <= kScheduleDays; ++day) {
        if (!s.played(day))
            continue;
        int n = 0;
        for (const ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            ++n;
            if (g.vLine.empty())
                continue; // a game its clubs could not field
            for (const bool home : {false, true}) {
                const TeamGame side = sideOf(g, home, day, leftHandedStarter(o.seed, day, n, !home));
                const auto t = static_cast<size_t>(home ? g.home : g.visitor);
                countGame(s.standings[t], side, teamsPerDivision);
                played[t].push_back(side);
            }
        }
    }
    for (size_t t = 1; t < teamSlots; ++t)
        countStreaks(s.standings[t], played[t]);
    countOpponentClasses(s.standings, played);
}

namespace {

// What one club did in one game, for its head-to-head record: the runs and
// at-bats, hits, home runs and earned runs of its batters, the outs its
// pitchers recorded, as its box score lines count them.
struct SideLine {
    int runs = 0, atBats = 0, hits = 0, homeRuns = 0, earnedRuns = 0, outsPitched = 0;
};

SideLine sideLine(const ReplayGame& g, bool home)
{
    SideLine l;
    l.runs = home ? g.hRuns() : g.vRuns();
    for (const ReplayBoxLine& b : home ? g.hBatting : g.vBatting) {
        l.atBats += b.atBats;
        l.hits += b.hits;
        l.homeRuns += b.homeRuns;
    }
    // the earned runs its batters scored are those the other club's pitchers were charged
    for (const ReplayPitchLine& p : home ? g.vPitching : g.hPitching)
        l.earnedRuns += p.earnedRuns;
    for (const ReplayPitchLine& p : home ? g.hPitching : g.vPitching)
        l.outsPitched += p.outs;
    return l;
}

// The head-to-head records (gHeadToHead, stats 1 to 10) of the season
// (scope 2) from its games, and of the league's history (scope 1): the
// season and three earlier ones like it; and the records by inning
// (gInningRecord): each club's wins and losses by its state (tied, ahead,
// behind) after each inning it played.
void writeMatchupsAndInnings(LeagueData& d, const SeasonModel& s, int T)
{
    const int opponents = std::min(T, static_cast<int>(d.gHeadToHead.ubound(3)));
    for (int t = 1; t <= T; ++t) {
        for (int o = 0; o <= opponents; ++o)
            for (int k = 1; k <= 10; ++k)
                for (int scope = 1; scope <= 2; ++scope)
                    d.gHeadToHead.set(t, scope, o, k, 0);
        for (int i = 1; i <= 9; ++i)
            for (int state = 0; state <= 2; ++state)
                for (int result = 0; result <= 1; ++result)
                    d.gInningRecord.set(t, i, state, result, 0);
    }
    const auto add = [&](int t, int o, int k, int v) {
        if (t <= T && o <= opponents)
            d.gHeadToHead.set(t, 2, o, k, d.gHeadToHead.get(t, 2, o, k) + v);
    };
    for (int day = 1; day <= kScheduleDays && s.played(day); ++day) {
        const std::vector<ReplayGame>& games = s.days[static_cast<size_t>(day)];
        for (const ReplayGame& g : games) {
            if (g.vLine.empty())
                continue;
            const SideLine away = sideLine(g, false), home = sideLine(g, true);
            const int side[2] = {g.visitor, g.home};
            const SideLine* line[2] = {&away, &home};
            for (int k = 0; k < 2; ++k) {
                const int t = side[k], o = side[1 - k];
                const SideLine &own = *line[k], &their = *line[1 - k];
                const bool won = own.runs > their.runs;
                add(t, o, won ? 1 : 2, 1);
                add(t, o, 3, own.runs);
                add(t, o, 4, own.atBats);
                add(t, o, 5, own.hits);
                add(t, o, 6, own.homeRuns);
                add(t, o, 7, their.runs);
                add(t, o, 8, their.earnedRuns);
                add(t, o, 9, own.outsPitched);
                add(t, o, 10, their.homeRuns);
                // the state after each inning both clubs finished batting in
                int ownRuns = 0, theirRuns = 0;
                const std::vector<int>& ownLine = k == 0 ? g.vLine : g.hLine;
                const std::vector<int>& theirLine = k == 0 ? g.hLine : g.vLine;
                for (int inning = 1; inning <= std::min(9, g.innings()); ++inning) {
                    ownRuns += std::max(0, ownLine[static_cast<size_t>(inning - 1)]);
                    theirRuns += std::max(0, theirLine[static_cast<size_t>(inning - 1)]);
                    const int state = ownRuns == theirRuns ? 0 : ownRuns > theirRuns ? 1 : 2;
                    if (t <= T)
                        d.gInningRecord.set(t, inning, state, won ? 0 : 1,
                                            d.gInningRecord.get(t, inning, state, won ? 0 : 1) + 1);
                }
            }
        }
    }
    // the history: this season and three earlier ones like it, the wins and
    // losses a little apart from pair to pair (t's wins over o are o's losses to t)
    for (int t = 1; t <= T; ++t)
        for (int o = 1; o <= opponents; ++o) {
            if (o == t)
                continue;
            for (int k = 1; k <= 10; ++k)
                d.gHeadToHead.set(t, 1, o, k, 4 * d.gHeadToHead.get(t, 2, o, k));
            d.gHeadToHead.set(t, 1, o, 1, d.gHeadToHead.get(t, 1, o, 1) + (t * 7 + o * 3) % 5);
            d.gHeadToHead.set(t, 1, o, 2, d.gHeadToHead.get(t, 1, o, 2) + (o * 7 + t * 3) % 5);
        }
}

} // namespace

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
                const std::string sep = g ? "|" : "";
                keys += sep + boxScoreKey(s.season, day, static_cast<int>(i + g) + 1);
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
    writeMatchupsAndInnings(d, s, T);
    for (int t = 1; t <= T; ++t) {
        const TeamSeason& ts = s.standings[static_cast<size_t>(t)];
        for (int slot = 1; slot <= record::kLast; ++slot)
            d.gTeamRecord.set(1, t, slot, ts.record[slot]);
        for (int o = 1; o <= T && o <= d.gHeadToHead.ubound(3); ++o) {
            d.gHeadToHead.set(t, 2, o, 1, ts.headToHeadWins[static_cast<size_t>(o)]);
            d.gHeadToHead.set(t, 2, o, 2, ts.headToHeadLosses[static_cast<size_t>(o)]);
        }
        for (int m = 1; m <= 7; ++m) {
            d.gTeamMonthWins.set(t, m, static_cast<int16_t>(ts.monthWins[m]));
            d.gTeamMonthLosses.set(t, m, static_cast<int16_t>(ts.monthLosses[m]));
        }
        if (t <= kMaxTeams)
            d.gTeamLast10.set(t, ts.last10);
    }
}

} // namespace datagen
