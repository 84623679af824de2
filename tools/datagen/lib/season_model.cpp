// The season of a generated league: one record of games that the schedule,
// the standings, the box scores and the news all read.
#include "season_model.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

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

// What the schedule knows of each club while the series are drawn: its games
// so far, how many more of them it played at home than on the road, its last
// series in a row at one kind of park (> 0 at home, < 0 on the road) and the
// opponent of its last series.
struct ClubRun {
    int games = 0;
    int homeLead = 0;
    int standRun = 0;
    int lastOpponent = 0;
};

// The longest homestand or road trip, in series.
constexpr int kSeriesInARow = 3;
// No club plays a series that would leave it more than this many more games
// at home than on the road (or the other way round).
constexpr int kHomeLeadLimit = 4;
// The longest series of a double-header: one of two or three days (of three
// or four games).
constexpr size_t kDoubleHeaderSeriesDays = 3;
// A club visits a park again only when this many days have passed since its
// last visit there ended.
constexpr int kRevisitDays = 7;

// The series' days. The game days fall into runs between the weekly off days
// (the season's lone last day joins the run before it); the owner's showcase
// days make a run of their own. Each run is split into series of two to four
// days, most of them three: a six-day week is two series of three, or one of
// two and one of four. Only a run of one day (a showcase of one day between
// two others) makes a series of one day.
std::vector<std::vector<int>> seriesDays(SeasonDraw& r, const SeasonOptions& o, bool showcase)
{
    std::vector<int> gameDays;
    for (int day = 1; day <= kRegularSeasonDays; ++day)
        if (!SeasonModel::offDay(day))
            gameDays.push_back(day);
    const auto fixedCut = [&](int previous, int day) {
        return showcase && ((previous < o.showcaseFirst && day >= o.showcaseFirst) ||
                            (previous <= o.showcaseLast && day > o.showcaseLast));
    };
    struct Run {
        std::vector<int> days;
        bool fixedBefore = false;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < gameDays.size(); ++i) {
        const int day = gameDays[i], previous = i > 0 ? gameDays[i - 1] : 0;
        const bool fixed = i > 0 && fixedCut(previous, day);
        if (i == 0 || fixed || day != previous + 1)
            runs.push_back({{}, fixed});
        runs.back().days.push_back(day);
    }
    // a lone game day joins a run beside it across an off day
    for (size_t i = 0; i < runs.size();) {
        if (runs[i].days.size() == 1 && i > 0 && !runs[i].fixedBefore) {
            runs[i - 1].days.push_back(runs[i].days.front());
            runs.erase(runs.begin() + static_cast<long>(i));
            continue;
        }
        if (runs[i].days.size() == 1 && i + 1 < runs.size() && !runs[i + 1].fixedBefore) {
            runs[i + 1].days.insert(runs[i + 1].days.begin(), runs[i].days.front());
            runs[i + 1].fixedBefore = runs[i].fixedBefore;
            runs.erase(runs.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
    std::vector<std::vector<int>> series;
    for (const Run& run : runs) {
        size_t at = 0;
        const size_t n = run.days.size();
        while (n - at > 4) {
            const int drawn = r.in(1, 5);
            size_t length = drawn == 1 ? 2 : drawn == 5 ? 4 : 3;
            if (n - at - length == 1)
                length = 3; // never leave a lone day
            series.emplace_back(run.days.begin() + static_cast<long>(at),
                                run.days.begin() + static_cast<long>(at + length));
            at += length;
        }
        series.emplace_back(run.days.begin() + static_cast<long>(at), run.days.end());
    }
    return series;
}

// The schedule drawn series by series: for each series the league's clubs
// pair off (one sits out when their number is odd: one of those with the
// most games), each pair plays every day of the series at one park, and now
// and then a pair plays a double-header in a series of two or three days.
class SeriesDraw {
public:
    SeriesDraw(SeasonDraw& r, const SeasonOptions& o)
        : r_(r), o_(o), teams_(o.teams), clubs_(static_cast<size_t>(o.teams) + 1),
          met_(clubs_.size() * clubs_.size()), hosted_(met_.size())
    {
        owner_ = o.myTeam >= 1 && o.myTeam <= o.teams ? o.myTeam : 0;
        showcase_ = owner_ > 0 && o.showcaseFirst >= 1 && o.showcaseLast >= o.showcaseFirst;
    }

    void draw(SeasonModel& s)
    {
        const std::vector<std::vector<int>> series = seriesDays(r_, o_, showcase_);
        for (size_t k = 0; k < series.size(); ++k)
            drawSeries(s, series, k);
        spaceVisits(s);
    }

private:
    // A pair's series as drawn: its days, its clubs, its double-header and
    // whether its clubs are fixed (the owner's showcase).
    struct Drawn {
        const std::vector<int>* days = nullptr;
        int home = 0, away = 0, doubleHeader = 0; // the day of its double-header (-1 every day, 0 none)
        bool fixed = false;
        int drawnAway = 0; // the visitor it was drawn with
    };

    // The times club t meets the same opponent in two series in a row.
    int twiceInARow(int t) const
    {
        int n = 0, last = 0;
        for (const size_t i : seriesOf_[static_cast<size_t>(t)]) {
            const int opponent = drawn_[i].home == t ? drawn_[i].away : drawn_[i].home;
            n += opponent == last;
            last = opponent;
        }
        return n;
    }
    // The visits of the away club to the home club's park that come a week
    // or less after the last one there.
    int revisits(int home, int away) const
    {
        int n = 0, ended = 0;
        for (const size_t i : seriesOf_[static_cast<size_t>(away)]) {
            const Drawn& x = drawn_[i];
            if (x.home != home)
                continue;
            n += ended > 0 && x.days->front() - ended <= kRevisitDays;
            ended = x.days->back();
        }
        return n;
    }
    // The visitors of two pairs of one series trade places.
    void swapVisitors(size_t i, size_t j)
    {
        const int a = drawn_[i].away, c = drawn_[j].away;
        std::swap(drawn_[i].away, drawn_[j].away);
        std::vector<size_t>&ofA = seriesOf_[static_cast<size_t>(a)], &ofC = seriesOf_[static_cast<size_t>(c)];
        std::replace(ofA.begin(), ofA.end(), i, j);
        std::replace(ofC.begin(), ofC.end(), j, i);
    }
    // The fewest and the most series any two clubs meet in.
    std::pair<int, int> meetings() const
    {
        std::vector<int> met(clubs_.size() * clubs_.size());
        for (const Drawn& x : drawn_)
            ++met[static_cast<size_t>(std::min(x.home, x.away)) * clubs_.size() + static_cast<size_t>(std::max(x.home, x.away))];
        int fewest = 1 << 20, most = 0;
        for (int a = 1; a <= teams_; ++a)
            for (int b = a + 1; b <= teams_; ++b) {
                const int n = met[static_cast<size_t>(a) * clubs_.size() + static_cast<size_t>(b)];
                fewest = std::min(fewest, n);
                most = std::max(most, n);
            }
        return {fewest, most};
    }

    // A club visits a park again a week or less after its last visit there
    // only where the drawn schedule leaves no way round it: a visiting club
    // that would trades places with the visitor of another pair of the same
    // series, or three such visitors go round (each club keeps its days, its
    // side of the park, its double-headers and so its games, homestands, road
    // trips and balance of home and road games), when that spaces the clubs'
    // visits better, has no more clubs meet one opponent in two series in a
    // row and keeps every two clubs meeting about as often as the others.
    void spaceVisits(SeasonModel& s)
    {
        seriesOf_.assign(clubs_.size(), {});
        for (size_t i = 0; i < drawn_.size(); ++i) {
            seriesOf_[static_cast<size_t>(drawn_[i].home)].push_back(i);
            seriesOf_[static_cast<size_t>(drawn_[i].away)].push_back(i);
        }
        const std::pair<int, int> met = meetings();
        const int fewestMet = std::min(met.first, 1), spread = std::max(met.second - met.first, 2);
        for (size_t i = 0; i < drawn_.size(); ++i) {
            if (drawn_[i].fixed || revisits(drawn_[i].home, drawn_[i].away) == 0)
                continue;
            // the pairs of the same series that could trade visitors with it
            std::vector<size_t> others;
            for (size_t j = 0; j < drawn_.size(); ++j)
                if (j != i && drawn_[j].days == drawn_[i].days && !drawn_[j].fixed &&
                    drawn_[j].doubleHeader == drawn_[i].doubleHeader)
                    others.push_back(j);
            // two visitors trade places, or three go round
            bool done = false;
            for (size_t m = 0; m < others.size() && !done; ++m)
                for (size_t n = m; n < others.size() && !done; ++n)
                    for (const bool back : {false, true}) {
                        if (n == m && back)
                            continue;
                        const size_t j = others[m], k = others[n];
                        std::vector<int> homes{drawn_[i].home, drawn_[j].home}, visitors{drawn_[i].away, drawn_[j].away};
                        if (k != j) {
                            homes.push_back(drawn_[k].home);
                            visitors.push_back(drawn_[k].away);
                        }
                        const auto visits = [&] {
                            int v = 0;
                            for (const int h : homes)
                                for (const int a : visitors)
                                    v += revisits(h, a);
                            return v;
                        };
                        const auto twice = [&] {
                            int v = 0;
                            for (const std::vector<int>* clubs : {&homes, &visitors})
                                for (const int t : *clubs)
                                    v += twiceInARow(t);
                            return v;
                        };
                        const int before = visits(), twiceBefore = twice();
                        const auto go = [&](bool undo) {
                            if (k == j)
                                swapVisitors(i, j);
                            else if (back != undo) {
                                swapVisitors(i, k);
                                swapVisitors(j, k);
                            } else {
                                swapVisitors(j, k);
                                swapVisitors(i, k);
                            }
                        };
                        go(false);
                        const std::pair<int, int> now = meetings();
                        if (visits() < before && twice() <= twiceBefore && now.first >= fewestMet &&
                            now.second - now.first <= spread) {
                            done = true;
                            break;
                        }
                        go(true);
                    }
        }
        for (const Drawn& x : drawn_)
            if (x.away != x.drawnAway)
                for (const int day : *x.days)
                    for (ReplayGame& g : s.days[static_cast<size_t>(day)])
                        if (g.home == x.home && g.visitor == x.drawnAway)
                            g.visitor = x.away;
    }

    ClubRun& club(int t) { return clubs_[static_cast<size_t>(t)]; }
    int& met(int a, int b) { return met_[static_cast<size_t>(a) * clubs_.size() + static_cast<size_t>(b)]; }
    int& hosted(int home, int away)
    {
        return hosted_[static_cast<size_t>(home) * clubs_.size() + static_cast<size_t>(away)];
    }
    bool showcaseSeries(const std::vector<int>& days) const
    {
        return showcase_ && days.front() >= o_.showcaseFirst && days.front() <= o_.showcaseLast;
    }

    // A club that has played its longest homestand, or leads its road games
    // by the limit, plays at home; and the other way round. The owner's club
    // plays its showcase series at home (its crowds are two games' on one
    // date), and the series before it on the road when the showcase would
    // make its homestand too long.
    bool mustHome(int t) const
    {
        const ClubRun& c = clubs_[static_cast<size_t>(t)];
        if (t == owner_ && showcaseNow_)
            return true;
        return c.standRun <= -kSeriesInARow || c.homeLead - gamesOf(t) < -kHomeLeadLimit ||
               (!showcaseWay(t, false) && showcaseWay(t, true));
    }
    bool mustRoad(int t) const
    {
        const ClubRun& c = clubs_[static_cast<size_t>(t)];
        if (t == owner_ && showcaseNow_)
            return false;
        if (t == owner_ && showcaseNext_ && c.standRun >= kSeriesInARow - 1)
            return true;
        return c.standRun >= kSeriesInARow || c.homeLead + gamesOf(t) > kHomeLeadLimit ||
               (!showcaseWay(t, true) && showcaseWay(t, false));
    }
    bool fewest(int t) const { return clubs_[static_cast<size_t>(t)].games == fewestGames_; }
    // The games a club plays in the series: the owner's club and its partner
    // play double-headers on the showcase's days.
    int gamesOf(int t) const
    {
        if (roundNow_ && fewest(t))
            return seriesGames_ + 1;
        const bool doubled = showcaseNow_ && (t == owner_ || (fewest(t) && fewestCount_ == 2));
        return seriesGames_ * (doubled ? 2 : 1);
    }
    // Whether a home (or road) series now leaves the owner's club, or its
    // showcase partner (the other club with the fewest games, once the others
    // have played their double-headers), a way to the showcase: its two
    // double-headers at the owner's park then leave both within the limit of
    // home games less road games. The other clubs are free.
    bool showcaseWay(int t, bool home) const
    {
        const bool partner = t != owner_ && fewestCount_ == 2 && fewest(t);
        if (!beforeShowcase_ || (t != owner_ && !partner))
            return true;
        const int lead = clubs_[static_cast<size_t>(t)].homeLead + (home ? seriesGames_ : -seriesGames_);
        // the leads at the showcase's start that leave it within the limit,
        // then those at each series' start back to the next one (bit lead + limit)
        const int showcaseGames = 2 * static_cast<int>((*series_)[showcaseAt_].size());
        unsigned ways = 0;
        for (int l = -kHomeLeadLimit; l <= kHomeLeadLimit; ++l)
            if (std::abs(l + (t == owner_ ? showcaseGames : -showcaseGames)) <= kHomeLeadLimit)
                ways |= 1u << (l + kHomeLeadLimit);
        for (size_t j = showcaseAt_; j-- > k_ + 1;) {
            const int g = static_cast<int>((*series_)[j].size());
            unsigned before = 0;
            for (int l = -kHomeLeadLimit; l <= kHomeLeadLimit; ++l)
                for (const int next : {l + g, l - g})
                    if (std::abs(next) <= kHomeLeadLimit && ((ways >> (next + kHomeLeadLimit)) & 1u))
                        before |= 1u << (l + kHomeLeadLimit);
            ways = before;
        }
        return std::abs(lead) <= kHomeLeadLimit && ((ways >> (lead + kHomeLeadLimit)) & 1u);
    }

    // What a pairing costs the schedule: meeting the opponent of the last
    // series again (the two series would read as one), meeting a club already
    // met more often than others (every club meets every other about as often), two
    // clubs both due at home or both due on the road, the owner's showcase
    // partner not one of the clubs with the fewest games, and before the
    // showcase a club with the fewest games paired with one that cannot
    // play a double-header with it.
    int cost(int a, int b)
    {
        int c = 40 * met(a, b) * met(a, b) + (club(a).lastOpponent == b ? 500 : 0);
        if ((mustHome(a) && mustHome(b)) || (mustRoad(a) && mustRoad(b)))
            c += 1000;
        const int la = club(a).homeLead, lb = club(b).homeLead;
        if ((la >= 2 && lb >= 2) || (la <= -2 && lb <= -2))
            c += 3;
        const bool owners = a == owner_ || b == owner_;
        if (showcaseNow_ && owners && !(fewest(a) && fewest(b)))
            c += 5000;
        if (doubleHeadersDue_ > 0 && !owners && fewest(a) != fewest(b))
            c += 200;
        if (!showcase_ || (!showcaseNow_ && !beforeShowcase_))
            if (fewest(a) != fewest(b) && (fewestCount_ <= 4 || roundNow_))
                c += roundNow_ ? 600 : 4;
        return c;
    }

    // The series' pairs (first a club, then its opponent): the cheapest of a
    // few orders of drawing, each club taking the cheapest opponent left,
    // bettered by trading opponents between two pairs.
    std::vector<std::pair<int, int>> pairOff(const std::vector<int>& pool)
    {
        std::vector<std::pair<int, int>> best;
        long bestCost = -1;
        for (int trial = 0; trial < 48; ++trial) {
            std::vector<int> order = pool;
            for (size_t i = order.size(); i > 1; --i)
                std::swap(order[i - 1], order[static_cast<size_t>(r_.in(0, static_cast<int>(i) - 1))]);
            std::vector<bool> taken(order.size());
            std::vector<std::pair<int, int>> pairs;
            long total = 0;
            for (size_t i = 0; i < order.size(); ++i) {
                if (taken[i])
                    continue;
                size_t pick = order.size();
                int pickCost = 0;
                for (size_t j = i + 1; j < order.size(); ++j) {
                    if (taken[j])
                        continue;
                    const int c = cost(order[i], order[j]);
                    if (pick == order.size() || c < pickCost) {
                        pick = j;
                        pickCost = c;
                    }
                }
                if (pick == order.size())
                    break;
                taken[i] = taken[pick] = true;
                pairs.push_back({order[i], order[pick]});
                total += pickCost;
            }
            if (bestCost < 0 || total < bestCost) {
                best = pairs;
                bestCost = total;
            }
        }
        // then two pairs trade opponents while that costs less
        for (bool better = true; better;) {
            better = false;
            for (size_t i = 0; i < best.size(); ++i)
                for (size_t j = i + 1; j < best.size(); ++j) {
                    auto& [a, b] = best[i];
                    auto& [c, d] = best[j];
                    const int now = cost(a, b) + cost(c, d);
                    if (cost(a, c) + cost(b, d) < now) {
                        std::swap(b, c);
                        better = true;
                    } else if (cost(a, d) + cost(b, c) < now) {
                        std::swap(b, d);
                        better = true;
                    }
                }
        }
        return best;
    }

    // Whether the first club of a pair is the home side: a club due at home
    // or on the road is; else the club with fewer home games than the other
    // by two or more; else the one that was the visitor of their series
    // more often, or whose last series were on the road; else the draw.
    bool firstIsHome(int a, int b)
    {
        if (showcaseNow_ && (a == owner_ || b == owner_))
            return a == owner_;
        const bool aHome = mustHome(a) || mustRoad(b), bHome = mustHome(b) || mustRoad(a);
        if (aHome != bHome)
            return aHome;
        const int la = club(a).homeLead, lb = club(b).homeLead;
        if (std::abs(la - lb) >= 2)
            return la < lb;
        if (hosted(a, b) != hosted(b, a))
            return hosted(a, b) < hosted(b, a);
        if (club(a).standRun != club(b).standRun)
            return club(a).standRun < club(b).standRun;
        return r_.in(0, 1) == 0;
    }

    void drawSeries(SeasonModel& s, const std::vector<std::vector<int>>& series, size_t k)
    {
        const std::vector<int>& days = series[k];
        showcaseNow_ = showcaseSeries(days);
        showcaseNext_ = k + 1 < series.size() && showcaseSeries(series[k + 1]);
        series_ = &series;
        k_ = k;
        showcaseAt_ = k;
        while (showcaseAt_ < series.size() && !showcaseSeries(series[showcaseAt_]))
            ++showcaseAt_;
        beforeShowcase_ = showcase_ && days.back() < o_.showcaseFirst;
        seriesGames_ = static_cast<int>(days.size());
        fewestGames_ = club(1).games;
        int most = club(1).games;
        for (int t = 2; t <= teams_; ++t) {
            fewestGames_ = std::min(fewestGames_, club(t).games);
            most = std::max(most, club(t).games);
        }
        fewestCount_ = 0;
        for (int t = 1; t <= teams_; ++t)
            fewestCount_ += fewest(t);
        // the double-header rounds (a league of an even number, after the
        // showcase or without one): the games a club with the fewest still
        // needs beyond one a game day left, and whether this series (of two
        // or three days) is a round's, the rounds spread over the series
        // left that can hold one: in a round every pair of clubs with the
        // fewest games plays a double-header, so the clubs stay level
        roundDue_ = 0;
        roundNow_ = roundLastChance_ = false;
        if (teams_ % 2 == 0 && !showcaseNow_ && !beforeShowcase_) {
            int daysLeft = 0, eligibleLeft = 0;
            for (size_t j = k; j < series.size(); ++j) {
                daysLeft += static_cast<int>(series[j].size());
                eligibleLeft += series[j].size() >= 2 && series[j].size() <= kDoubleHeaderSeriesDays &&
                                !showcaseSeries(series[j]);
            }
            roundDue_ = std::max(0, o_.seasonGames - fewestGames_ - daysLeft);
            if (roundDue_ > 0 && days.size() >= 2 && days.size() <= kDoubleHeaderSeriesDays) {
                roundLastChance_ = roundDue_ + 1 >= eligibleLeft;
                roundNow_ = roundDue_ + 2 >= eligibleLeft || r_.in(1, eligibleLeft) <= roundDue_ + 1;
            }
        }
        // Before the showcase the owner's club plays no double-header, and
        // the other clubs with the fewest games play theirs in time, spread
        // over the series of two or three days left, until one of them is
        // left besides the owner's: after the showcase's first day every club
        // has played as many games as the others.
        doubleHeadersDue_ = 0;
        int dueNow = 0;
        bool lastChance = false;
        if (beforeShowcase_ && fewest(owner_) && fewestCount_ >= 4) {
            doubleHeadersDue_ = (fewestCount_ - 2) / 2;
            int seriesLeft = 0;
            for (size_t j = k; j < series.size() && series[j].back() < o_.showcaseFirst; ++j)
                seriesLeft += series[j].size() >= 2 && series[j].size() <= kDoubleHeaderSeriesDays;
            // spread so that they are played a few series ahead of the
            // showcase, the last series left for any a pairing put off
            const int spread = std::max(1, seriesLeft - 3);
            lastChance = seriesLeft <= 1;
            if (days.size() >= 2 && days.size() <= kDoubleHeaderSeriesDays)
                dueNow = doubleHeadersDue_ >= spread ? (doubleHeadersDue_ + spread - 1) / spread
                                                     : (r_.in(1, spread) <= doubleHeadersDue_ ? 1 : 0);
        }
        std::vector<int> pool;
        for (int t = 1; t <= teams_; ++t)
            pool.push_back(t);
        // an odd club out: one with the most games
        if (teams_ % 2 == 1) {
            std::vector<int> leaders;
            for (const int t : pool)
                if (club(t).games == most && !(showcaseNow_ && t == owner_))
                    leaders.push_back(t);
            if (leaders.empty())
                leaders = pool;
            const int out = leaders[static_cast<size_t>(r_.in(0, static_cast<int>(leaders.size()) - 1))];
            pool.erase(std::find(pool.begin(), pool.end(), out));
        }
        std::vector<std::pair<int, int>> pairs = pairOff(pool);
        // home side first
        for (auto& p : pairs)
            if (!firstIsHome(p.first, p.second))
                std::swap(p.first, p.second);
        // the double-headers: the day of the series each pair plays two games
        // (0: none); only clubs with the fewest games play one
        std::vector<int> doubleHeaderOn(pairs.size());
        std::vector<size_t> candidates;
        for (size_t i = 0; i < pairs.size(); ++i) {
            const auto [home, away] = pairs[i];
            const bool owners = home == owner_ || away == owner_;
            if (showcaseNow_ && owners && fewest(home) && fewest(away))
                doubleHeaderOn[i] = -1; // every day of the showcase
            else if (roundNow_ && fewest(home) && fewest(away) &&
                     ((club(home).homeLead + seriesGames_ + 1 <= kHomeLeadLimit &&
                       club(away).homeLead - seriesGames_ - 1 >= -kHomeLeadLimit) ||
                      roundLastChance_))
                // (a pair a game more would take past the limit of home games less road
                // games waits for a later series of the round, but for the season's last chance)
                doubleHeaderOn[i] = days[static_cast<size_t>(r_.in(0, static_cast<int>(days.size()) - 1))];
            else if (!roundNow_ && !showcaseNow_ && fewest(home) && fewest(away) && days.size() >= 2 &&
                     days.size() <= kDoubleHeaderSeriesDays && !(beforeShowcase_ && owners) &&
                     ((club(home).homeLead + seriesGames_ + 1 <= kHomeLeadLimit &&
                       club(away).homeLead - seriesGames_ - 1 >= -kHomeLeadLimit) ||
                      lastChance))
                candidates.push_back(i); // a game more leaves both within the limit (but for the showcase's sake)
        }
        if (beforeShowcase_) {
            for (; dueNow > 0 && !candidates.empty(); --dueNow) {
                const size_t c = static_cast<size_t>(r_.in(0, static_cast<int>(candidates.size()) - 1));
                doubleHeaderOn[candidates[c]] = days[static_cast<size_t>(r_.in(0, static_cast<int>(days.size()) - 1))];
                candidates.erase(candidates.begin() + static_cast<long>(c));
            }
        } else if (!showcaseNow_ && teams_ % 2 == 1) {
            for (const size_t c : candidates)
                if (r_.in(1, 100) <= (fewestCount_ <= 4 ? 50 : 10))
                    doubleHeaderOn[c] = days[static_cast<size_t>(r_.in(0, static_cast<int>(days.size()) - 1))];
        }
        for (const int day : days)
            drawDay(s.days[static_cast<size_t>(day)], day, pairs, doubleHeaderOn);
        for (size_t i = 0; i < pairs.size(); ++i) {
            const auto [home, away] = pairs[i];
            const bool fixed = showcaseNow_ && (home == owner_ || away == owner_);
            drawn_.push_back({&series[k], home, away, doubleHeaderOn[i], fixed, away});
        }
        for (const auto& [home, away] : pairs) {
            ++met(home, away);
            ++met(away, home);
            ++hosted(home, away);
            club(home).standRun = std::max(club(home).standRun, 0) + 1;
            club(away).standRun = std::min(club(away).standRun, 0) - 1;
            club(home).lastOpponent = away;
            club(away).lastOpponent = home;
        }
    }

    // The games of one day of a series, the pairs in a drawn order. On the
    // first showcase day the owner's double-header is the scripted one (a
    // walk-off, then eleven innings; no other game goes to extra innings and
    // the day's last other game is stopped by rain).
    void drawDay(std::vector<ReplayGame>& games, int day, const std::vector<std::pair<int, int>>& pairs,
                 const std::vector<int>& doubleHeaderOn)
    {
        std::vector<size_t> order;
        for (size_t i = 0; i < pairs.size(); ++i)
            order.push_back(i);
        for (size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[static_cast<size_t>(r_.in(0, static_cast<int>(i) - 1))]);
        const bool scripted = showcase_ && day == o_.showcaseFirst;
        const auto mine = [&](size_t i) { return pairs[i].first == owner_ || pairs[i].second == owner_; };
        // the owner's pair neither first nor last of the scripted day
        if (scripted && order.size() >= 3) {
            const auto at = std::find_if(order.begin(), order.end(), mine);
            if (at != order.end()) {
                const size_t pair = *at;
                order.erase(at);
                order.insert(order.begin() + r_.in(1, static_cast<int>(order.size()) - 1), pair);
            }
        }
        for (const size_t i : order) {
            const auto [home, away] = pairs[i];
            const bool doubleHeader = doubleHeaderOn[i] == day || doubleHeaderOn[i] == -1;
            ReplayGame first;
            first.visitor = away;
            first.home = home;
            if (scripted)
                first.shape = mine(i) && doubleHeader ? ReplayGame::Shape::WalkOff : ReplayGame::Shape::NineInnings;
            else
                rainMayCome(r_, first);
            games.push_back(first);
            if (doubleHeader) {
                ReplayGame second;
                second.visitor = away;
                second.home = home;
                second.secondOfDoubleHeader = true;
                if (scripted)
                    second.shape = mine(i) ? ReplayGame::Shape::ElevenInnings : ReplayGame::Shape::NineInnings;
                else
                    rainMayCome(r_, second);
                games.push_back(second);
            }
            const int n = doubleHeader ? 2 : 1;
            club(home).games += n;
            club(away).games += n;
            club(home).homeLead += n;
            club(away).homeLead -= n;
        }
        if (scripted && games.size() >= 3) {
            ReplayGame& last = games.back();
            if (last.visitor != owner_ && last.home != owner_) {
                last.shape = ReplayGame::Shape::RainAfterSeven;
                last.rainAfter = 7;
            }
        }
    }

    SeasonDraw& r_;
    const SeasonOptions& o_;
    int teams_ = 0, owner_ = 0;
    bool showcase_ = false;
    std::vector<ClubRun> clubs_;
    std::vector<int> met_, hosted_; // by pair: series met, series hosted
    std::vector<Drawn> drawn_;      // the series drawn, in order
    std::vector<std::vector<size_t>> seriesOf_; // by club: its series (drawn_)
    // the series being drawn
    bool showcaseNow_ = false, showcaseNext_ = false, beforeShowcase_ = false;
    const std::vector<std::vector<int>>* series_ = nullptr;
    size_t k_ = 0, showcaseAt_ = 0; // the series drawn and the showcase's
    int fewestGames_ = 0, fewestCount_ = 0, doubleHeadersDue_ = 0, seriesGames_ = 0;
    // the rounds of double-headers: the games still due a club with the
    // fewest, and whether this series is a round's
    int roundDue_ = 0;
    bool roundNow_ = false, roundLastChance_ = false;
};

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
    SeasonDraw r(o.seed);
    if (o.teams >= 2)
        SeriesDraw(r, o).draw(s);
    // every club of a league of an even number plays the season's games
    if (o.teams >= 2 && o.teams % 2 == 0) {
        std::vector<int> games(static_cast<size_t>(o.teams) + 1, 0);
        for (const std::vector<ReplayGame>& day : s.days)
            for (const ReplayGame& g : day) {
                ++games[static_cast<size_t>(g.home)];
                ++games[static_cast<size_t>(g.visitor)];
            }
        for (int t = 1; t <= o.teams; ++t)
            if (games[static_cast<size_t>(t)] != o.seasonGames)
                s.missed.push_back("the schedule gives club " + std::to_string(t) + " " +
                                   std::to_string(games[static_cast<size_t>(t)]) + " games, not " +
                                   std::to_string(o.seasonGames));
    }
    countStandings(s);
    return s;
}

int divisionsOf(const SeasonOptions& o) { return o.divisions > 0 ? o.divisions : o.teams > 12 ? 4 : 2; }

bool standsLevel(const SeasonModel& s)
{
    const SeasonOptions& o = s.options;
    if (o.levelOnDay <= 0 || o.teams < 2)
        return true;
    const int divisions = divisionsOf(o), perDivision = std::max(1, o.teams / divisions);
    const int last = std::min(o.levelOnDay, kScheduleDays);
    std::vector<int> margin(static_cast<size_t>(o.teams) + 1);
    for (int day = 1; day <= last; ++day)
        for (const ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            const bool homeWon = g.hRuns() > g.vRuns();
            ++margin[static_cast<size_t>(homeWon ? g.home : g.visitor)];
            --margin[static_cast<size_t>(homeWon ? g.visitor : g.home)];
        }
    for (int division = 1; division <= divisions; ++division) {
        std::vector<int> margins;
        for (int t = 1; t <= o.teams; ++t)
            if (std::min(divisions, (t - 1) / perDivision + 1) == division)
                margins.push_back(margin[static_cast<size_t>(t)]);
        std::sort(margins.rbegin(), margins.rend());
        if (margins.size() >= 2 && margins[0] == margins[1])
            return true;
    }
    return false;
}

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
