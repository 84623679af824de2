// The season played game by game, and every season figure summed from its games.
#include "season_play.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "leaguedata/historical.h"
#include "manager_team.h"
#include "player_reports_model.h"
#include "rng.h"

namespace datagen {

namespace {

class PlayDraw : public SplitDraw {
public:
    explicit PlayDraw(uint64_t seed) : SplitDraw(seed, 0x94D049BB133111EBULL, 0x2545F4914F6CDD1DULL) {}
};

constexpr int kSlots = kBatterSlotBound + 1;
constexpr int kBackupsFrom = 8;        // slots 8 to 15 back up the regulars of slots 0 to 7
constexpr int kActiveBatters = 16;     // batters of slots 0 to 15 play
constexpr int kActivePitchers = 13;    // pitchers of slots 0 to 12 pitch
constexpr int kMayMonth = 1;

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

bool occupied(const std::string& name) { return !name.empty() && name != kOpenSlotName; }

// The fielding position (1 C ... 8 RF; 0 none: a designated hitter) of a
// batter's pool; an outfielder plays the outfield position of his slot.
int positionOfPool(int pool, int slot)
{
    if (pool >= 6 && pool <= 10)
        return pool - 5;
    if (pool == 11) {
        const int k = slot % 8;
        return k >= 5 ? k + 1 : 6 + slot % 3;
    }
    return 0;
}

// A club's plan for its season.
struct TeamPlan {
    int team = 0;
    bool managed = false;
    std::vector<int> batters;                 // the slots that play, in slot order
    std::array<int, kSlots> primary{}, secondary{};
    std::array<int, kSlots> restPhase{};
    std::array<int, 8> fieldOrder{};          // positions in batting order, the designated hitter apart
    int dhPlace = 4;                          // the designated hitter's place (0 to 8)
    // how each batter hits (rateBatters): the other clubs' managers set their
    // orders by it; none rated, the order of fieldOrder
    std::array<BatterStrength, kSlots> strength{};
    bool rated = false;
    std::vector<int> rotation;
    std::vector<int> bullpen;                 // the closer, the set-up man, then the rest
    int homeOnly = -1;                        // a reliever used only at home
    int scripted = -1;                        // the reliever who once got nobody out
    int crowd = 20000;                        // a home game's usual crowd
    int capacity = 0;                         // the seats of its park (0: not known)
    // the game about to be played: the players out hurt, and a batter sent
    // in to play (a planned injury's, season_injury.h; -1: none)
    std::array<bool, kSlots> batterOut{}, pitcherOut{};
    int mustBat = -1;
    bool fields = false;                      // enough players for a game
    bool gamesHurt = false;                   // its games may hurt its players
    bool ownerAsOthers = false;               // the owner's club is hurt as the others are
    bool idleMonth = true;                    // the batter of kIdleMonthBatter sits out May
    // the season so far
    int games = 0, wins = 0, losses = 0;
    int lastDay = -1;                         // the day of its last game
    int lastStarterPosition = 0;              // rotation position (from 1) of the last start
    // each pitcher's use so far: the day of his last start, the last day of
    // the rest his last outing asks, and the days he pitched (the latest last)
    std::array<int, kSlots> lastStart{}, restUntil{};
    std::array<std::vector<int>, kSlots> pitched{};
    std::array<int, kSlots> reliefOuts{};     // the outs each got in relief
    std::vector<std::array<int, 3>> batting = std::vector<std::array<int, 3>>(kSlots); // GameSide::seasonBatting

};

// A starter takes the ball again after four days' rest or more; a
// rotation goes five men deep at most, the men a club lists after its
// fifth pitching in long relief and starting when the turn's man is not
// rested.
constexpr int kStartEvery = 5;
constexpr size_t kRotationTurns = 5;

size_t turnsOf(const TeamPlan& p) { return std::min(p.rotation.size(), kRotationTurns); }

// Whether a reliever can pitch on `day`: not hurt, not already in the
// day's first game of a double-header, rested from a long outing or a
// start, and not on his fourth day running; the closer and the set-up man,
// who pitch the close late innings, rest after two days running or three
// outings in five days.
bool reliefReady(const TeamPlan& p, int s, int day, bool leverage)
{
    const std::vector<int>& days = p.pitched[static_cast<size_t>(s)];
    if (p.pitcherOut[static_cast<size_t>(s)] || p.restUntil[static_cast<size_t>(s)] >= day ||
        (!days.empty() && days.back() == day))
        return false;
    const auto within = [&days, day](int span) {
        return static_cast<int>(std::count_if(days.begin(), days.end(), [&](int x) { return x >= day - span; }));
    };
    const bool running = !days.empty() && days.back() == day - 1;
    const int run = running ? within(leverage ? 2 : 3) : 0;
    return run < (leverage ? 2 : 3) && (!leverage || within(5) < 3);
}

// The rest a reliever's outing asks before he pitches again: a day after
// two innings or ten batters, two after three innings, three after four.
int reliefRestOf(const ReplayPitchLine& l)
{
    const int faced = l.outs + l.hits + l.walks + l.hitBatters;
    return l.outs >= 12 || faced >= 19 ? 3 : l.outs >= 9 || faced >= 14 ? 2 : l.outs >= 6 || faced >= 10 ? 1 : 0;
}

// After a game played on `day`: the use of the club's pitchers in it (the
// first line its starter's).
void notePitchers(TeamPlan& p, const std::vector<ReplayPitchLine>& lines, int day)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const int s = lines[i].slot;
        if (s < 0 || s >= kSlots)
            continue;
        std::vector<int>& days = p.pitched[static_cast<size_t>(s)];
        if (days.empty() || days.back() != day)
            days.push_back(day);
        if (days.size() > 8)
            days.erase(days.begin());
        int& rest = p.restUntil[static_cast<size_t>(s)];
        if (i == 0) {
            p.lastStart[static_cast<size_t>(s)] = day;
            rest = std::max(rest, day + 3);
        } else {
            rest = std::max(rest, day + reliefRestOf(lines[i]));
            p.reliefOuts[static_cast<size_t>(s)] += lines[i].outs;
        }
    }
}

// After a game: its batters' at-bats, hits and home runs.
void noteBatters(TeamPlan& p, const std::vector<ReplayBoxLine>& lines)
{
    for (const ReplayBoxLine& l : lines)
        if (!l.pitcher && l.slot >= 0 && l.slot < kSlots) {
            std::array<int, 3>& b = p.batting[static_cast<size_t>(l.slot)];
            b[0] += l.atBats, b[1] += l.hits, b[2] += l.homeRuns;
        }
}

// After a club's game on `day` (its side in it, home or away): the turn
// of its rotation its starter took, its pitchers' and batters' use, its
// games so far.
void noteGame(TeamPlan& p, const GameSide& side, const ReplayGame& g, bool home, int day)
{
    const auto at = std::find(p.rotation.begin(), p.rotation.end(), side.starter);
    if (at - p.rotation.begin() < static_cast<std::ptrdiff_t>(turnsOf(p)))
        p.lastStarterPosition = static_cast<int>(at - p.rotation.begin()) + 1;
    notePitchers(p, home ? g.hPitching : g.vPitching, day);
    noteBatters(p, home ? g.hBatting : g.vBatting);
    ++p.games;
    p.lastDay = day;
}

TeamPlan planOf(const LeagueData& d, int t, bool managed, uint64_t seed)
{
    TeamPlan p;
    p.team = t;
    p.managed = managed;
    PlayDraw r(seed ^ (0x7EA3ULL + static_cast<uint64_t>(t) * 0x9E37ULL));
    const int B = std::min(d.brLimit, kBatterSlotBound), P = std::min(d.prLimit, kPitcherSlotBound);
    const int lastBatter = managed ? ManagerSlots::kOffWaivers : kActiveBatters - 1;
    for (int s = 0; s <= B; ++s) {
        if (!occupied(d.gBatterName.get(t, s)))
            continue;
        const int pool = d.gBatterPool.get(t, s);
        if (managed) {
            const int first = managerFieldingPosition(s, 0), second = managerFieldingPosition(s, 1);
            p.primary[static_cast<size_t>(s)] = pool == 12 ? 0 : std::max(0, first - 1);
            p.secondary[static_cast<size_t>(s)] = pool == 12 ? std::max(0, first - 1) : std::max(0, second - 1);
        } else {
            p.primary[static_cast<size_t>(s)] = positionOfPool(pool, s);
            if (s == kTwoPositionCatcher && p.primary[static_cast<size_t>(s)] == 1)
                p.secondary[static_cast<size_t>(s)] = 2; // the second catcher also plays first base
        }
        p.restPhase[static_cast<size_t>(s)] = r.in(0, 7);
        if (s <= lastBatter)
            p.batters.push_back(s);
    }
    // the batting order: a lead-off man from the middle of the field, the
    // corners and the catcher in the middle and at the end
    p.fieldOrder = {7, 5, 4, 2, 8, 6, 3, 1};
    for (int i = 0; i < 4; ++i) {
        const int a = r.in(0, 7), b = r.in(0, 7);
        std::swap(p.fieldOrder[static_cast<size_t>(a)], p.fieldOrder[static_cast<size_t>(b)]);
    }
    p.dhPlace = r.in(3, 5);
    if (managed) {
        // the owner's regular lineup plan: CF, SS, 1B, 3B, DH, LF, RF, C, 2B
        p.fieldOrder = {7, 5, 2, 4, 6, 8, 1, 3};
        p.dhPlace = 4;
    }
    // the rotation, then the bullpen
    if (managed) {
        for (int s = 0; s < ManagerSlots::kRotationDepth && s <= P; ++s)
            if (occupied(d.gPitcherName.get(t, s)))
                p.rotation.push_back(s);
        for (int s = ManagerSlots::kCloser; s <= ManagerSlots::kLongTermReserve && s <= P; ++s)
            if (occupied(d.gPitcherName.get(t, s)))
                p.bullpen.push_back(s);
        p.homeOnly = ManagerSlots::kMopUp;
        if (P >= ManagerSlots::kNoOutReliever && occupied(d.gPitcherName.get(t, ManagerSlots::kNoOutReliever)))
            p.scripted = ManagerSlots::kNoOutReliever;
    } else {
        const int depth = std::clamp(d.gRotationSize.get(t), 1, 11);
        for (int i = 1; i <= depth; ++i) {
            const int s = d.gRotation.get(t, i);
            if (s >= 0 && s <= P && occupied(d.gPitcherName.get(t, s)) &&
                std::find(p.rotation.begin(), p.rotation.end(), s) == p.rotation.end())
                p.rotation.push_back(s);
        }
        for (int s = 0; s <= std::min(P, kActivePitchers - 1); ++s)
            if (occupied(d.gPitcherName.get(t, s)) &&
                std::find(p.rotation.begin(), p.rotation.end(), s) == p.rotation.end())
                p.bullpen.push_back(s);
    }
    if (p.rotation.empty())
        for (int s = 0; s <= P && p.rotation.empty(); ++s)
            if (occupied(d.gPitcherName.get(t, s)))
                p.rotation.push_back(s);
    p.lastStart.fill(-100);
    p.restUntil.fill(-100);
    p.crowd = r.in(15000, 36000);
    p.fields = p.batters.size() >= 9 && !p.rotation.empty();
    return p;
}

bool playing(const TeamPlan& p, int slot, int month)
{
    return !(p.idleMonth && slot == kIdleMonthBatter && month == kMayMonth) && !p.batterOut[static_cast<size_t>(slot)] &&
           std::find(p.batters.begin(), p.batters.end(), slot) != p.batters.end();
}

// A manager's batting order of the day's men (each at his position, the
// designated hitter at 0) by how they hit: the best hitter third, the most
// power of the best four cleanup, the better on base of the other two leads
// off and the other bats second, the rest by their hitting, the weakest
// last; without a designated hitter the pitcher bats ninth. A place no man
// fills (-1) goes to the end.
std::array<LineupSpot, 9> battingOrder(const TeamPlan& p, std::vector<LineupSpot> men)
{
    const auto of = [&p](const LineupSpot& m) -> const BatterStrength& {
        return p.strength[static_cast<size_t>(m.slot)];
    };
    std::stable_sort(men.begin(), men.end(), [&of](const LineupSpot& a, const LineupSpot& b) {
        if ((a.slot >= 0) != (b.slot >= 0))
            return a.slot >= 0;
        return a.slot >= 0 && of(a).value > of(b).value;
    });
    std::array<LineupSpot, 9> order{};
    for (LineupSpot& spot : order)
        spot = {-1, kPitcherTurn};
    size_t top = 0;
    while (top < std::min<size_t>(4, men.size()) && men[top].slot >= 0)
        ++top;
    std::vector<LineupSpot> best(men.begin(), men.begin() + static_cast<std::ptrdiff_t>(top));
    std::vector<LineupSpot> rest(men.begin() + static_cast<std::ptrdiff_t>(top), men.end());
    const bool topFour = best.size() == 4;
    if (topFour) {
        const auto power = std::max_element(best.begin(), best.end(), [&of](const LineupSpot& a, const LineupSpot& b) {
            return of(a).homers < of(b).homers;
        });
        order[3] = *power;
        best.erase(power);
        order[2] = best[0]; // the best hitter of the other three
        const bool firstOnBase = of(best[1]).onBase >= of(best[2]).onBase;
        order[0] = firstOnBase ? best[1] : best[2];
        order[1] = firstOnBase ? best[2] : best[1];
    } else {
        rest.insert(rest.begin(), best.begin(), best.end());
    }
    size_t place = topFour ? 4 : 0;
    for (const LineupSpot& m : rest)
        if (place < order.size())
            order[place++] = m;
    return order;
}

// The starter of a game on `day`: the man whose turn in the rotation it is
// (one hurt passed over) when he has had his rest, else a spot starter: the
// man of the long end of the bullpen rested longest (a double-header's
// second game, a four-man rotation's fifth day). *spot says which.
int starterOf(const TeamPlan& p, int day, bool* spot)
{
    *spot = false;
    const size_t n = turnsOf(p);
    for (size_t k = 0; k < n; ++k) {
        const int s = p.rotation[(static_cast<size_t>(p.lastStarterPosition) + k) % n];
        if (p.pitcherOut[static_cast<size_t>(s)])
            continue;
        if (day - p.lastStart[static_cast<size_t>(s)] >= kStartEvery)
            return s;
        break;
    }
    *spot = true;
    const auto lastPitched = [&p](int s) {
        const std::vector<int>& days = p.pitched[static_cast<size_t>(s)];
        return days.empty() ? -100 : days.back();
    };
    int best = -1;
    // (this season the owner's swingman, the reliever his plan lets start, alone)
    std::vector<int> others(p.rotation.begin() + static_cast<std::ptrdiff_t>(n), p.rotation.end());
    for (size_t i = p.bullpen.size(); i-- > std::min<size_t>(2, p.bullpen.size());)
        if (!p.managed || p.ownerAsOthers || p.bullpen[i] == ManagerSlots::kSwingman)
            others.push_back(p.bullpen[i]);
    for (const int s : others) {
        if (s == p.scripted || !reliefReady(p, s, day, false) || lastPitched(s) >= day - 1 ||
            day - p.lastStart[static_cast<size_t>(s)] < kStartEvery)
            continue;
        if (best < 0 || lastPitched(s) < lastPitched(best))
            best = s;
    }
    // a bullpen worn out: its man rested longest who has not pitched today
    const bool rested = best >= 0;
    for (size_t i = 0; i < n; ++i)
        others.push_back(p.rotation[i]);
    for (const int s : others)
        if (!rested && s != p.scripted && !p.pitcherOut[static_cast<size_t>(s)] && lastPitched(s) < day &&
            day - p.lastStart[static_cast<size_t>(s)] >= kStartEvery && (best < 0 || lastPitched(s) < lastPitched(best)))
            best = s;
    // a double-header's bullpen all used in its first game: the man of it
    // whose last start lies furthest back
    const bool found = best >= 0;
    for (const int s : others)
        if (!found && s != p.scripted && !p.pitcherOut[static_cast<size_t>(s)] &&
            day - p.lastStart[static_cast<size_t>(s)] >= kStartEvery && lastPitched(s) == day &&
            (best < 0 || p.lastStart[static_cast<size_t>(s)] < p.lastStart[static_cast<size_t>(best)]))
            best = s;
    if (best >= 0) {
        // the man a club lists after its fifth starter starts as one
        *spot = std::find(p.rotation.begin(), p.rotation.end(), best) == p.rotation.end();
        return best;
    }
    // nobody rested: the rotation's man rested longest, never one who started today
    for (int s : p.rotation)
        if (!p.pitcherOut[static_cast<size_t>(s)] && p.lastStart[static_cast<size_t>(s)] < day &&
            (best < 0 || p.lastStart[static_cast<size_t>(s)] < p.lastStart[static_cast<size_t>(best)]))
            best = s;
    *spot = false;
    return best >= 0 ? best : p.rotation[static_cast<size_t>(p.lastStarterPosition) % n];
}

// The club's side for its game number `game` (from 0) on `day` in month `month`.
GameSide sideOf(const LeagueData& d, const TeamPlan& p, int game, int day, int month, bool designatedHitter,
                bool home, PlayDraw& r)
{
    GameSide side;
    std::array<int, 9> atPosition{};
    atPosition.fill(-1);
    std::vector<bool> taken(kSlots, false), resting(kSlots, false);
    // the regulars, resting now and then; a catcher more often: one game in
    // six, and the second game of a double-header, when he has caught a game
    // that day already
    const bool secondGame = p.lastDay == day;
    for (int pos = 1; pos <= 8; ++pos) {
        int regular = -1;
        for (int s : p.batters)
            if (p.primary[static_cast<size_t>(s)] == pos) {
                regular = s;
                break;
            }
        const int every = pos == 1 ? 6 : 9;
        const bool rests = regular >= 0 && ((game + p.restPhase[static_cast<size_t>(regular)]) % every == 0 ||
                                            (pos == 1 && secondGame));
        if (regular >= 0 && rests)
            resting[static_cast<size_t>(regular)] = true;
        if (regular >= 0 && !rests && playing(p, regular, month) && !taken[static_cast<size_t>(regular)]) {
            atPosition[static_cast<size_t>(pos)] = regular;
            taken[static_cast<size_t>(regular)] = true;
        }
    }
    // the backups: of the position first, then a man who plays it as his second
    for (int pos = 1; pos <= 8; ++pos) {
        if (atPosition[static_cast<size_t>(pos)] >= 0)
            continue;
        int pick = -1;
        for (int pass = 0; pass < 6 && pick < 0; ++pass)
            for (int s : p.batters) {
                // of the position, a man who plays it as his second, the
                // resting regular after all, the idle one when nobody else
                // plays it, an outfielder of another outfield place (with
                // the men of the place hurt); else whoever is left
                const bool free = !taken[static_cast<size_t>(s)] && !p.batterOut[static_cast<size_t>(s)] &&
                                  (pass >= 3 || playing(p, s, month)) && (pass >= 2 || !resting[static_cast<size_t>(s)]);
                const bool outfielder = pos >= 6 && p.primary[static_cast<size_t>(s)] >= 6;
                const bool fits = pass == 1 ? p.secondary[static_cast<size_t>(s)] == pos
                                  : pass <= 3 ? p.primary[static_cast<size_t>(s)] == pos
                                  : pass == 4 ? outfielder
                                              : true;
                if (free && fits) {
                    pick = s;
                    break;
                }
            }
        if (pick >= 0) {
            atPosition[static_cast<size_t>(pos)] = pick;
            taken[static_cast<size_t>(pick)] = true;
        }
    }
    // the bench, in an order that turns with the games
    std::vector<int> bench;
    for (int s : p.batters)
        if (!taken[static_cast<size_t>(s)] && playing(p, s, month))
            bench.push_back(s);
    if (!bench.empty())
        std::rotate(bench.begin(), bench.begin() + game % static_cast<int>(bench.size()), bench.end());
    if (p.managed) {
        // the pinch hitter first
        const auto at = std::find(bench.begin(), bench.end(), ManagerSlots::kPinchHitter);
        if (at != bench.end())
            std::rotate(bench.begin(), at, at + 1);
    }
    int dh = -1;
    if (designatedHitter) {
        for (int s : bench)
            if (p.primary[static_cast<size_t>(s)] == 0) {
                dh = s;
                break;
            }
        if (dh < 0 && !bench.empty())
            dh = bench[static_cast<size_t>(game) % bench.size()];
        if (dh >= 0)
            bench.erase(std::find(bench.begin(), bench.end(), dh));
    }
    // the order: the other clubs' by how their men hit, the owner's by his plan
    if (p.rated && !p.managed) {
        std::vector<LineupSpot> nine;
        for (int pos = 1; pos <= 8; ++pos)
            nine.push_back({atPosition[static_cast<size_t>(pos)], pos});
        if (designatedHitter)
            nine.push_back({dh, 0});
        side.order = battingOrder(p, nine);
    } else {
        int place = 0;
        for (int i = 0; i < 8; ++i) {
            if (designatedHitter && place == p.dhPlace)
                side.order[static_cast<size_t>(place++)] = {dh, 0};
            const int pos = p.fieldOrder[static_cast<size_t>(i)];
            side.order[static_cast<size_t>(place++)] = {atPosition[static_cast<size_t>(pos)], pos};
        }
        if (place < 9)
            side.order[static_cast<size_t>(place)] = designatedHitter ? LineupSpot{dh, 0} : LineupSpot{-1, kPitcherTurn};
    }
    // a batter sent in to play: as the designated hitter, else at his position
    if (p.mustBat >= 0 && !p.batterOut[static_cast<size_t>(p.mustBat)]) {
        bool in = false;
        for (const LineupSpot& spot : side.order)
            in = in || spot.slot == p.mustBat;
        const int pos = p.primary[static_cast<size_t>(p.mustBat)];
        for (LineupSpot& spot : side.order) {
            if (in || spot.pos == kPitcherTurn || spot.pos != (designatedHitter ? 0 : pos))
                continue;
            const auto at = std::find(bench.begin(), bench.end(), p.mustBat);
            if (at != bench.end())
                bench.erase(at);
            if (spot.slot >= 0)
                bench.push_back(spot.slot);
            spot.slot = p.mustBat;
            in = true;
        }
    }
    side.bench = bench;
    // the owner's club loses only the batter its briefing names, at his first
    // turn at bat; a club with three batters or four pitchers out hurt loses
    // no more of them (it would call men up in their places)
    int battersOut = 0, pitchersOut = 0;
    for (int s : p.batters)
        battersOut += p.batterOut[static_cast<size_t>(s)];
    for (const std::vector<int>* staff : {&p.rotation, &p.bullpen})
        for (int s : *staff)
            pitchersOut += p.pitcherOut[static_cast<size_t>(s)];
    // nor a club left with fewer than eight pitchers well (its starters
    // would go without their rest)
    const int pitchersWell = static_cast<int>(p.rotation.size() + p.bullpen.size()) - pitchersOut;
    side.battersMayBeHurt = p.gamesHurt && (!p.managed || p.ownerAsOthers) && battersOut < 3;
    side.pitchersMayBeHurt =
        p.gamesHurt && (!p.managed || p.ownerAsOthers) && pitchersOut < 4 && pitchersWell > 8;
    side.hurtBatter = p.mustBat;
    // the owner's bench has its pinch hitter, who bats for the designated
    // hitter more often; the other managers seldom take their designated
    // hitter, a club's bat, out of a close game
    side.pinchHitPercent = p.managed ? 45 : 8;
    side.pinchHitterByPlan = p.managed;
    side.seasonBatting = p.batting;
    // the pitchers
    bool spot = false;
    side.starter = starterOf(p, day, &spot);
    side.starterBatters =
        spot ? 20 + r.in(0, 6) : 24 + r.in(0, 8) + (d.gPitcherPool.get(p.team, side.starter) == 1 ? 3 : 0);
    // the bullpen: the men rested enough to pitch, the closer and the set-up
    // man in their roles when they are (else the next ready men take them),
    // the others in turn from game to game, the least used first
    std::vector<int> middle;
    for (size_t i = 2; i < p.bullpen.size(); ++i)
        if ((home || p.bullpen[i] != p.homeOnly) && p.bullpen[i] != side.starter &&
            reliefReady(p, p.bullpen[i], day, false))
            middle.push_back(p.bullpen[i]);
    for (size_t i = turnsOf(p); i < p.rotation.size(); ++i)
        if (p.rotation[i] != side.starter && reliefReady(p, p.rotation[i], day, false))
            middle.push_back(p.rotation[i]);
    if (!middle.empty())
        std::rotate(middle.begin(), middle.begin() + game % static_cast<int>(middle.size()), middle.end());
    // a man on pace for more than 110 innings of relief sits while another is ready
    for (auto it = middle.begin(); it != middle.end() && middle.size() > 1;)
        it = p.reliefOuts[static_cast<size_t>(*it)] > 9 + p.games * 110 * 3 / 162 ? middle.erase(it) : it + 1;
    // the man with the fewest innings so far called first, so the innings spread over them
    std::stable_sort(middle.begin(), middle.end(), [&p](int a, int b) {
        return p.reliefOuts[static_cast<size_t>(a)] / 6 < p.reliefOuts[static_cast<size_t>(b)] / 6;
    });
    for (size_t i = 0; i < std::min<size_t>(2, p.bullpen.size()); ++i)
        if (p.bullpen[i] != side.starter && reliefReady(p, p.bullpen[i], day, true))
            side.bullpen.push_back(p.bullpen[i]);
    side.bullpen.insert(side.bullpen.end(), middle.begin(), middle.end());
    // a bullpen worn thin: the starter is left in longer, then the starters
    // two or three days after their starts (their day to throw; not the owner's,
    // whose plan names his relievers) are called, and the closer or the
    // set-up man who would rest from his late innings last
    constexpr size_t kThin = 6;
    if (side.bullpen.size() < kThin) {
        const bool throwDays = !p.managed || p.ownerAsOthers;
        side.starterBatters += std::min(6, 2 * static_cast<int>(kThin - side.bullpen.size()));
        for (size_t i = 0; i < turnsOf(p) && throwDays; ++i) {
            const int s = p.rotation[i];
            const std::vector<int>& days = p.pitched[static_cast<size_t>(s)];
            if (s != side.starter && !p.pitcherOut[static_cast<size_t>(s)] &&
                (day - p.lastStart[static_cast<size_t>(s)] == 2 || day - p.lastStart[static_cast<size_t>(s)] == 3) &&
                !days.empty() &&
                days.back() == p.lastStart[static_cast<size_t>(s)])
                side.bullpen.push_back(s);
        }
        for (size_t i = 0; i < std::min<size_t>(2, p.bullpen.size()); ++i)
            if (p.bullpen[i] != side.starter && reliefReady(p, p.bullpen[i], day, false) &&
                std::find(side.bullpen.begin(), side.bullpen.end(), p.bullpen[i]) == side.bullpen.end())
                side.bullpen.push_back(p.bullpen[i]);
    }
    return side;
}

// The innings from the sixth at whose other club's half the club trails by
// three runs or more (a mop-up man's innings), as the game was played.
std::vector<int> moppingUpInningsOf(const ReplayGame& g, bool home)
{
    std::vector<int> out;
    const auto runsTo = [](const std::vector<int>& line, int innings) {
        int r = 0;
        for (int k = 0; k < innings && k < static_cast<int>(line.size()); ++k)
            r += std::max(0, line[static_cast<size_t>(k)]);
        return r;
    };
    for (int i = 6; i <= g.innings(); ++i) {
        // the other club bats in the top of the inning when the club is at home
        const int mine = home ? runsTo(g.hLine, i - 1) : runsTo(g.vLine, i);
        const int theirs = home ? runsTo(g.vLine, i - 1) : runsTo(g.hLine, i - 1);
        const bool halfPlayed = home || (i - 1 < static_cast<int>(g.hLine.size()) && g.hLine[static_cast<size_t>(i - 1)] >= 0);
        if (halfPlayed && theirs - mine >= 3)
            out.push_back(i);
    }
    return out;
}

// The line of a club's pitcher of that slot in a game (nullptr: he did not pitch).
const ReplayPitchLine* pitchLineOf(const ReplayGame& g, bool home, int slot)
{
    for (const ReplayPitchLine& l : home ? g.hPitching : g.vPitching)
        if (l.slot == slot)
            return &l;
    return nullptr;
}

std::string recordText(int w, int l) { return std::to_string(w) + "-" + std::to_string(l); }

uint64_t gameSeed(uint64_t seed, int day, size_t game)
{
    uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(day) * 0xBF58476D1CE4E5B9ULL +
                 static_cast<uint64_t>(game) * 0x94D049BB133111EBULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The temperature of a day in the month (0 April ... 6 October).
int temperatureOf(int month, PlayDraw& r)
{
    static constexpr int kLow[] = {45, 55, 65, 72, 70, 60, 50};
    return kLow[std::clamp(month, 0, 6)] + r.in(0, 22);
}

// What a club's batters and pitchers did against one opponent: the
// head-to-head figures 3 to 10 (runs, at-bats, hits, home runs, runs
// allowed, earned runs allowed, outs pitched, home runs allowed).
struct Meeting {
    int k[11] = {};
};

void writeHeadToHead(LeagueData& d, const std::vector<std::vector<Meeting>>& m, int T, const PreviousSeason* previous)
{
    const int opponents = std::min(T, static_cast<int>(d.gHeadToHead.ubound(3)));
    for (int t = 1; t <= T; ++t)
        for (int o = 1; o <= opponents; ++o)
            for (int k = 3; k <= 10; ++k)
                d.gHeadToHead.set(t, 2, o, k, m[static_cast<size_t>(t)][static_cast<size_t>(o)].k[k]);
    // the league's history with the season before played: the two seasons' games
    if (previous) {
        const int teams = previous->season.teams;
        for (int t = 1; t <= T; ++t)
            for (int o = 1; o <= opponents; ++o) {
                for (int k = 1; k <= 10; ++k)
                    d.gHeadToHead.set(t, 1, o, k, 0);
                if (o == t || t > teams || o > teams)
                    continue;
                const TeamSeason& before = previous->season.standings[static_cast<size_t>(t)];
                const auto& met = previous->meetings[static_cast<size_t>(t * (teams + 1) + o)];
                for (int k = 1; k <= 10; ++k) {
                    const int earlier = k == 1   ? before.headToHeadWins[static_cast<size_t>(o)]
                                        : k == 2 ? before.headToHeadLosses[static_cast<size_t>(o)]
                                                 : met[static_cast<size_t>(k)];
                    d.gHeadToHead.set(t, 1, o, k, d.gHeadToHead.get(t, 2, o, k) + earlier);
                }
            }
        return;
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

// A player's real play: his use so far (plate appearances, batters faced)
// in percent of his season in the player database, whose figure is drawn
// for each slot around what a regular, a starter or a reliever had.
int realPlayOf(int used, int basis) { return basis > 0 ? (200 * used + basis) / (2 * basis) : 0; }

// A period's lines of every player (the staff's batting in the extra
// line), the clubs' diagnostics, double and triple plays and defensive
// efficiency, and the records against either hand, as a season's games
// counted them.
void writePeriodLines(LeagueData& d, const SeasonTally& tally, int period)
{
    const int T = d.gNumTeams, B = d.brLimit, P = d.prLimit;
    for (int t = 1; t <= T && t < static_cast<int>(tally.team.size()); ++t) {
        const TeamTally& tt = tally.team[static_cast<size_t>(t)];
        for (int s = 0; s <= B + 1 && s <= kBatterSlotBound + 1; ++s)
            for (int k = 0; k <= kBattingStatBound; ++k) {
                const int v = s <= B ? tt.slot[static_cast<size_t>(s)].bat[static_cast<size_t>(k)]
                                     : tt.staffBat[static_cast<size_t>(k)];
                d.gBatterStats.set(period, t, s, k, clamp16(v));
            }
        for (int s = 0; s <= P; ++s) {
            const SlotTally& st = tt.slot[static_cast<size_t>(s)];
            for (int k = 0; k <= kPitching1StatBound; ++k)
                d.gPitcherStats1.set(period, t, s, k, clamp16(st.p1[static_cast<size_t>(k)]));
            for (int k = 0; k <= kPitching2StatBound; ++k)
                d.gPitcherStats2.set(period, t, s, k, clamp16(st.p2[static_cast<size_t>(k)]));
        }
        for (int e = 0; e <= 40; ++e)
            d.gTeamDiagnostics.set(period, t, e, tt.diagnostics[static_cast<size_t>(e)]);
        d.gTeamDoublePlays.set(period, t, tt.doublePlays);
        d.gTeamTriplePlays.set(period, t, tt.triplePlays);
        d.gTeamDer.set(period, t,
                       tt.ballsInPlay > 0 ? static_cast<float>(tt.ballsInPlayOut) / static_cast<float>(tt.ballsInPlay)
                                          : 0.0f);
        using namespace record;
        d.gTeamRecord.set(period, t, kVsRightHanders, tt.vsRightWins);
        d.gTeamRecord.set(period, t, kVsRightHanders + 1, tt.vsRightLosses);
        d.gTeamRecord.set(period, t, kVsLeftHanders, tt.vsLeftWins);
        d.gTeamRecord.set(period, t, kVsLeftHanders + 1, tt.vsLeftLosses);
    }
}

void writeTally(LeagueData& d, const SeasonTally& tally, const std::vector<TeamPlan>& plans, uint64_t seed)
{
    constexpr int kSeason = 1;
    const int T = d.gNumTeams, B = d.brLimit, P = d.prLimit;
    writePeriodLines(d, tally, kSeason);
    for (int t = 1; t <= T && t < static_cast<int>(tally.team.size()); ++t) {
        const TeamTally& tt = tally.team[static_cast<size_t>(t)];
        for (int s = 0; s <= d.gMonthStats.ubound(2); ++s)
            for (int m = 0; m < kTallyMonths; ++m)
                for (int k = 0; k <= 7; ++k) {
                    int v = 0;
                    if (k <= 2 && s <= B)
                        v = tt.slot[static_cast<size_t>(s)].month[static_cast<size_t>(m)][static_cast<size_t>(k)];
                    else if (k <= 2 && s == B + 1)
                        v = tt.staffMonth[static_cast<size_t>(m)][static_cast<size_t>(k)];
                    else if (k >= 3 && s <= P)
                        v = tt.slot[static_cast<size_t>(s)].month[static_cast<size_t>(m)][static_cast<size_t>(k)];
                    d.gMonthStats.set(t, s, m, k, clamp16(v));
                }
        for (int n = 0; n <= 10; ++n)
            for (int k = 0; k <= 9; ++k) {
                d.gFieldPosStats.set(t, n, k, clamp16(tt.fieldPos[static_cast<size_t>(n)][static_cast<size_t>(k)]));
                d.gLineupPosStats.set(t, n, k, clamp16(tt.lineupPos[static_cast<size_t>(n)][static_cast<size_t>(k)]));
            }
        for (int e = 1; e <= 4; ++e) {
            for (int s = 0; s <= B; ++s)
                d.gBatterStartRecord.set(t, s, e, tt.slot[static_cast<size_t>(s)].batterStart[static_cast<size_t>(e)]);
            for (int s = 0; s <= P; ++s)
                d.gPitcherStartRecord.set(t, s, e,
                                          tt.slot[static_cast<size_t>(s)].pitcherStart[static_cast<size_t>(e)]);
        }
        if (t <= kMaxTeams)
            d.gTeamAttendance.set(t, tt.attendance);
        PlayDraw basis(seed ^ (0x3E41ULL + static_cast<uint64_t>(t) * 0x1F3ULL));
        for (int s = 0; s <= B; ++s) {
            const auto& b = tt.slot[static_cast<size_t>(s)].bat;
            const int plateAppearances = b[0] + b[7] + b[13] + b[15] + b[33];
            d.gBatterRealPlay.set(t, s, realPlayOf(plateAppearances, s < 8 ? basis.in(520, 720) : basis.in(260, 520)));
        }
        for (int s = 0; s <= P; ++s) {
            const auto& p1 = tt.slot[static_cast<size_t>(s)].p1;
            // batters faced (near enough): outs, hits, walks and hit batters
            const int faced = p1[0] + p1[1] + p1[4] + p1[7];
            const bool starter = p1[28] > 0;
            d.gPitcherRealPlay.set(t, s, realPlayOf(faced, starter ? basis.in(850, 1150) : basis.in(280, 480)));
        }
        // the next starter: the rotation's turn after its last start, five deep at most (the
        // owner's rotation is the one the season was played with, its slots
        // in order: the manager fixture keeps this position)
        const TeamPlan& p = plans[static_cast<size_t>(t)];
        // another club's rotation is the one its season was played with: the
        // starters of its rows that pitched, an open slot or a second mention
        // of one man left out (the scouting projects the next starters from it);
        // a staff too small for the rotation asked of it keeps its rows as drawn
        if (!p.managed && t <= kMaxTeams && !p.rotation.empty() &&
            static_cast<int>(p.rotation.size()) == d.gRotationSize.get(t)) {
            const int depth = std::min(static_cast<int>(p.rotation.size()), 11);
            for (int i = 1; i <= 11; ++i)
                d.gRotation.set(t, i, static_cast<int16_t>(i <= depth ? p.rotation[static_cast<size_t>(i - 1)] : 0));
        }
        const int size = p.managed ? static_cast<int>(turnsOf(p))
                                   : std::min(d.gRotationSize.get(t), static_cast<int>(kRotationTurns));
        if (t <= kMaxTeams && size > 0)
            d.gRotationNext.set(t, p.games > 0 ? p.lastStarterPosition % size + 1 : 1);
    }
}

} // namespace

std::string gameDate(int season, int day)
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    const CalendarDay c = calendarDay(day);
    return std::string(kMonths[c.month - 1]) + " " + std::to_string(c.mday) + " " + std::to_string(season);
}

std::string gameArchiveKey(int season, int day)
{
    const CalendarDay c = calendarDay(day);
    return std::to_string(season) + "-" + std::to_string(c.month) + "-" + std::to_string(c.mday);
}

SeasonTally tallyOfLeague(const LeagueData& d)
{
    constexpr int kSeason = 1;
    SeasonTally tally(d.gNumTeams);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        TeamTally& tt = tally.team[static_cast<size_t>(t)];
        for (int s = 0; s <= std::min(d.brLimit, kTallySlots - 1); ++s)
            for (int k = 0; k <= kBattingStatBound; ++k)
                tt.slot[static_cast<size_t>(s)].bat[static_cast<size_t>(k)] = d.gBatterStats.get(kSeason, t, s, k);
        for (int k = 0; k <= kBattingStatBound; ++k)
            tt.staffBat[static_cast<size_t>(k)] = d.gBatterStats.get(kSeason, t, d.brLimit + 1, k);
        for (int s = 0; s <= std::min(d.prLimit, kTallySlots - 1); ++s) {
            for (int k = 0; k <= kPitching1StatBound; ++k)
                tt.slot[static_cast<size_t>(s)].p1[static_cast<size_t>(k)] = d.gPitcherStats1.get(kSeason, t, s, k);
            for (int k = 0; k <= kPitching2StatBound; ++k)
                tt.slot[static_cast<size_t>(s)].p2[static_cast<size_t>(k)] = d.gPitcherStats2.get(kSeason, t, s, k);
        }
    }
    return tally;
}

GameSide plainSide(const LeagueData& d, int team, int game, bool designatedHitter)
{
    TeamPlan p = planOf(d, team, false, 0);
    // a club short of players fields whom it has, some of them twice
    if (p.batters.empty())
        p.batters.push_back(0);
    if (p.rotation.empty())
        p.rotation.push_back(0);
    PlayDraw r(static_cast<uint64_t>(team) * 7919ULL + static_cast<uint64_t>(game));
    p.lastStarterPosition = std::max(game, 0) % static_cast<int>(turnsOf(p));
    GameSide side = sideOf(d, p, std::max(game, 0), 1, 0, designatedHitter, true, r);
    size_t next = 0;
    for (LineupSpot& spot : side.order)
        if (spot.slot < 0 && spot.pos != kPitcherTurn)
            spot.slot = p.batters[next++ % p.batters.size()];
    return side;
}

namespace {

// What the schedule asked of a game, for the report of one its plays never gave.
std::string shapeText(const ReplayGame& g)
{
    std::string text;
    switch (g.shape) {
    case ReplayGame::Shape::Any: break;
    case ReplayGame::Shape::NineInnings: text = "no extra innings"; break;
    case ReplayGame::Shape::ElevenInnings: text = "decided in the eleventh inning"; break;
    case ReplayGame::Shape::RainAfterSeven: text = "stopped by rain after seven innings"; break;
    case ReplayGame::Shape::WalkOff: text = "won by the home club, one or two runs behind, in the ninth"; break;
    }
    if (g.mustWin != 0)
        text += (text.empty() ? "" : ", ") + std::string("won by club ") + std::to_string(g.mustWin) +
                " and nobody hurt";
    return text;
}

// Whether a game as played is what the schedule asked of it.
bool hasShape(const ReplayGame& g)
{
    const bool homeWon = g.hRuns() > g.vRuns();
    if (g.mustWin != 0 && g.mustWin != (homeWon ? g.home : g.visitor))
        return false;
    // a game turned round hurts nobody, as it did when it was first played
    if (g.mustWin != 0 && !g.injuries.empty())
        return false;
    switch (g.shape) {
    case ReplayGame::Shape::Any: return true;
    case ReplayGame::Shape::NineInnings: return g.innings() <= 9;
    case ReplayGame::Shape::ElevenInnings: return g.innings() == 11;
    case ReplayGame::Shape::RainAfterSeven: return g.rainShortened && g.innings() == 7;
    case ReplayGame::Shape::WalkOff: {
        if (!homeWon || g.innings() != 9 || g.hLine.size() < 9)
            return false;
        int before = 0;
        for (size_t k = 0; k + 1 < g.hLine.size(); ++k)
            before += g.hLine[k];
        const int behind = g.vRuns() - before;
        return behind >= 1 && behind <= 2;
    }
    }
    return true;
}

uint64_t mixSeed(uint64_t seed, uint64_t k)
{
    uint64_t z = seed + k * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// What a season's playing keeps from game to game.
struct SeasonRun {
    std::vector<TeamPlan> plans;
    std::vector<std::vector<Meeting>> meetings;
    bool scriptedDone = false;
    // the planned injuries, each with its game once he is hurt
    std::vector<SeasonInjury> injuries;
    // the rows' roster moves, dated
    std::vector<RosterMove> moves;
    // what the schedule asked and no playing gave (SeasonModel::missed)
    std::vector<std::string> missed;
};

// Before game `game` of day `day`: each club's players out hurt (hurt in an
// earlier game, not back yet) and the batter it sends in to be hurt.
void markInjuries(const SeasonRun& run, TeamPlan& p, int day, int game)
{
    p.batterOut.fill(false);
    p.pitcherOut.fill(false);
    p.mustBat = -1;
    for (const SeasonInjury& i : run.injuries) {
        if (i.team != p.team || i.slot < 0 || i.slot >= kSlots)
            continue;
        const bool hurt = i.day > 0 && (i.day < day || (i.day == day && i.game < game)) && day < i.backDay;
        if (hurt)
            (i.pitcher ? p.pitcherOut : p.batterOut)[static_cast<size_t>(i.slot)] = true;
        else if (i.day == 0 && !i.pitcher && day >= i.fromDay && day < i.backDay)
            p.mustBat = i.slot;
    }
}

// Before the games of day `day`: a player who left the club by then (traded
// away, released) or joins it later (claimed off waivers, called up) sits.
void markMoves(const SeasonRun& run, TeamPlan& p, int day)
{
    for (const RosterMove& m : run.moves)
        if (m.team == p.team && m.slot >= 0 && m.slot < kSlots && !m.withClub(day))
            (m.pitcher ? p.pitcherOut : p.batterOut)[static_cast<size_t>(m.slot)] = true;
}

// After a game: a planned injury's player who played in it is hurt in it.
void strikeInjuries(SeasonRun& run, const ReplayGame& g, int day, int game)
{
    for (SeasonInjury& i : run.injuries) {
        if (i.day > 0 || day < i.fromDay || day >= i.backDay || (i.team != g.visitor && i.team != g.home))
            continue;
        const bool home = i.team == g.home;
        bool played = false;
        if (i.pitcher) {
            for (const ReplayPitchLine& l : home ? g.hPitching : g.vPitching)
                played = played || l.slot == i.slot;
        } else {
            for (const ReplayBoxLine& l : home ? g.hBatting : g.vBatting)
                played = played || (!l.pitcher && l.slot == i.slot);
        }
        if (played) {
            i.day = day;
            i.game = game;
        }
    }
}

// A player hurt in game `game` of day `day`: the days he misses (most
// stints on the injured list run ten to twenty days, about a third three to
// six weeks, a few longer) and his injury, drawn from the injury table's
// injuries of that length by their weights for a pitcher or a batter.
SeasonInjury injuryOfGame(const GameInjury& h, int day, int game, PlayDraw& r)
{
    SeasonInjury i;
    i.team = h.team;
    i.pitcher = h.pitcher;
    i.slot = h.slot;
    i.fromDay = day;
    i.day = day;
    i.game = game;
    const int length = r.in(1, 100);
    int days = 0, first = 0, last = 0;
    if (length <= 55) {
        days = r.in(10, 20), first = 1, last = 63;
    } else if (length <= 88) {
        days = r.in(21, 42), first = 100, last = 163;
    } else {
        days = r.in(43, 90), first = 200, last = 237;
    }
    i.backDay = day + days;
    // an entry is "name,pitcherWeight:batterWeight"
    const auto weight = [&](int id) {
        const std::string e = injuryEntry(id);
        const size_t comma = e.rfind(','), colon = e.rfind(':');
        if (comma == std::string::npos || colon == std::string::npos || colon < comma)
            return 0;
        return std::max(0, std::atoi((h.pitcher ? e.substr(comma + 1) : e.substr(colon + 1)).c_str()));
    };
    int total = 0;
    for (int id = first; id <= last; ++id)
        total += weight(id);
    int x = total > 0 ? r.in(1, total) : 0;
    i.code = first;
    for (int id = first; id <= last && total > 0; ++id) {
        x -= weight(id);
        if (x <= 0) {
            i.code = id;
            break;
        }
    }
    // his capacity follows the days he misses (the draw it once took keeps
    // the season's other draws as they were)
    (void)r.in(70, 95);
    i.capacity = injuryCapacity(days);
    return i;
}

// After a game: each player hurt in it who was not a planned injury goes on
// the season's list of injuries.
void addGameInjuries(SeasonRun& run, const ReplayGame& g, int day, int game, uint64_t seed)
{
    PlayDraw r(gameSeed(seed ^ 0x1B7ULL, day, static_cast<size_t>(game)));
    for (const GameInjury& h : g.injuries) {
        const bool planned = std::any_of(run.injuries.begin(), run.injuries.end(), [&](const SeasonInjury& i) {
            return i.team == h.team && i.pitcher == h.pitcher && i.slot == h.slot && i.day == day && i.game == game;
        });
        if (!planned)
            run.injuries.push_back(injuryOfGame(h, day, game, r));
    }
}

// Plays the games of days 1 to `last` into s (and, with a tally, their
// counts into it).
void playDays(const LeagueData& d, SeasonModel& s, const PlayOptions& o, SeasonRun& run, int last,
              SeasonTally* tally, GamePlayer& player)
{
    const int T = std::min(d.gNumTeams, s.teams);
    const bool designatedHitter = d.gDesignatedHitter != "N";
    std::vector<TeamPlan>& plans = run.plans;
    for (int day = 1; day <= last && day < static_cast<int>(s.days.size()); ++day) {
        std::vector<ReplayGame>& games = s.days[static_cast<size_t>(day)];
        const CalendarDay cd = calendarDay(day);
        GameContext c;
        c.day = day;
        c.month = std::clamp(cd.month - 4, 0, kTallyMonths - 1);
        c.firstHalf = day <= kFirstHalfLastDay;
        c.tally = tally;
        c.rows = tally && day == o.rowsDay;
        GameContext trialContext = c;
        trialContext.tally = nullptr;
        trialContext.rows = false;
        for (size_t i = 0; i < games.size(); ++i) {
            ReplayGame& g = games[i];
            if (g.visitor < 1 || g.visitor > T || g.home < 1 || g.home > T)
                continue;
            TeamPlan& vp = plans[static_cast<size_t>(g.visitor)];
            TeamPlan& hp = plans[static_cast<size_t>(g.home)];
            if (!vp.fields || !hp.fields)
                continue;
            PlayDraw r(gameSeed(o.seed ^ 0xC40DULL, day, i));
            g.gameNo = day * 100 + static_cast<int>(i) + 1;
            g.date = gameDate(s.season, day);
            g.archiveKey = gameArchiveKey(s.season, day);
            // a crowd around the home club's usual one, the weekend's larger
            // (by an eighth of a small park at most), never more than its
            // park seats
            const int weekday = day % 7;
            const int weekend = hp.capacity > 0 ? std::min(4000, hp.capacity / 8) : 4000;
            g.attendance = std::max(3000, hp.crowd * r.in(80, 115) / 100 + (weekday == 5 || weekday == 6 ? weekend : 0));
            if (hp.capacity > 0)
                g.attendance = std::min(g.attendance, hp.capacity);
            g.windDirection = r.in(0, 3);
            g.windSpeed = r.in(3, 18);
            g.temperature = temperatureOf(c.month, r);
            g.vRecord = recordText(vp.wins, vp.losses);
            g.hRecord = recordText(hp.wins, hp.losses);
            markInjuries(run, vp, day, static_cast<int>(i));
            markInjuries(run, hp, day, static_cast<int>(i));
            markMoves(run, vp, day);
            markMoves(run, hp, day);
            GameSide visitor = sideOf(d, vp, vp.games, day, c.month, designatedHitter, false, r);
            GameSide home = sideOf(d, hp, hp.games, day, c.month, designatedHitter, true, r);
            // the game as the schedule asks it: played over from other seeds
            // until its plays give it; when none of o.shapeTrials does, the
            // game is played as its last seed gives it and the season says so
            uint64_t seed = gameSeed(o.seed, day, i);
            const bool shaped = g.shape != ReplayGame::Shape::Any || g.mustWin != 0;
            if (shaped) {
                bool given = false;
                for (uint64_t k = 1; k <= static_cast<uint64_t>(std::max(1, o.shapeTrials)) && !given; ++k) {
                    ReplayGame trial = g;
                    player.play(trial, visitor, home, trialContext, seed);
                    given = hasShape(trial);
                    if (!given && k < static_cast<uint64_t>(std::max(1, o.shapeTrials)))
                        seed = mixSeed(gameSeed(o.seed, day, i), k);
                }
                if (!given)
                    run.missed.push_back("game " + std::to_string(i + 1) + " of " + gameDate(s.season, day) + " (" +
                                         d.gTeamName.get(g.visitor) + " at " + d.gTeamName.get(g.home) + "): none of " +
                                         std::to_string(std::max(1, o.shapeTrials)) + " playings gave it " +
                                         shapeText(g));
            }
            // the owner's reliever who once got nobody out: sent in, in a game
            // his club trails by three runs or more from the sixth inning on,
            // to the first such inning and game whose plays, played so at his
            // own rates, give him no out and a run charged to him (the game is
            // chosen from those the season plays; his plays are not)
            for (TeamPlan* p : {&vp, &hp}) {
                if (shaped || !p->managed || p->scripted < 0 || run.scriptedDone)
                    continue;
                const bool atHome = p == &hp;
                ReplayGame without = g;
                player.play(without, visitor, home, trialContext, seed);
                for (const int inning : moppingUpInningsOf(without, atHome)) {
                    GameSide& side = atHome ? home : visitor;
                    side.scriptedReliever = p->scripted;
                    side.scriptedInning = inning;
                    ReplayGame trial = g;
                    player.play(trial, visitor, home, trialContext, seed);
                    const ReplayPitchLine* his = pitchLineOf(trial, atHome, p->scripted);
                    if (his && his->outs == 0 && his->earnedRuns > 0) {
                        run.scriptedDone = true;
                        break;
                    }
                    side.scriptedReliever = -1;
                    side.scriptedInning = 0;
                }
            }
            player.play(g, visitor, home, c, seed);
            strikeInjuries(run, g, day, static_cast<int>(i));
            addGameInjuries(run, g, day, static_cast<int>(i), o.seed);
            // the season so far
            const bool homeWon = g.hRuns() > g.vRuns();
            for (TeamPlan* p : {&vp, &hp}) {
                const bool won = (p == &hp) == homeWon;
                ++(won ? p->wins : p->losses);
                noteGame(*p, p == &hp ? home : visitor, g, p == &hp, day);
                if (!tally)
                    continue;
                // the record against the other club's starter's hand
                const GameSide& other = p == &hp ? visitor : home;
                const int otherTeam = p == &hp ? g.visitor : g.home;
                const bool left = d.gPitcherThrows.get(otherTeam, other.starter) == "L";
                TeamTally& tt = tally->team[static_cast<size_t>(p->team)];
                ++(left ? (won ? tt.vsLeftWins : tt.vsLeftLosses) : (won ? tt.vsRightWins : tt.vsRightLosses));
            }
            if (!tally)
                continue;
            tally->team[static_cast<size_t>(g.home)].attendance += g.attendance;
            // the head-to-head figures of the two clubs
            for (int side = 0; side < 2; ++side) {
                const int t = side == 0 ? g.visitor : g.home, opp = side == 0 ? g.home : g.visitor;
                Meeting& m = run.meetings[static_cast<size_t>(t)][static_cast<size_t>(opp)];
                const std::vector<ReplayBoxLine>& batting = side == 0 ? g.vBatting : g.hBatting;
                const std::vector<ReplayPitchLine>& pitching = side == 0 ? g.vPitching : g.hPitching;
                for (const ReplayBoxLine& b : batting) {
                    m.k[3] += b.runs;
                    m.k[4] += b.atBats;
                    m.k[5] += b.hits;
                    m.k[6] += b.homeRuns;
                }
                for (const ReplayPitchLine& p : pitching) {
                    m.k[7] += p.runs;
                    m.k[8] += p.earnedRuns;
                    m.k[9] += p.outs;
                    m.k[10] += p.homeRuns;
                }
            }
        }
    }
}

} // namespace

namespace {

// Each club's batters as the games will play them (TeamPlan::strength).
void rateBatters(const LeagueData& d, SeasonRun& run, const GamePlayer& player)
{
    const int B = std::min(d.brLimit, kBatterSlotBound);
    for (size_t t = 1; t < run.plans.size(); ++t) {
        TeamPlan& p = run.plans[t];
        for (int s = 0; s <= B; ++s)
            if (occupied(d.gBatterName.get(p.team, s)))
                p.strength[static_cast<size_t>(s)] = player.batterStrength(p.team, s);
        p.rated = true;
    }
}

// What a season's playing starts from: every club's plan (its crowds those
// its park seats), the planned injuries and the rows' moves.
SeasonRun startOf(const LeagueData& d, int T, const PlayOptions& o)
{
    SeasonRun start;
    start.plans.resize(static_cast<size_t>(T) + 1);
    for (int t = 1; t <= T; ++t)
        start.plans[static_cast<size_t>(t)] = planOf(d, t, t == o.managerTeam, o.seed);
    for (int t = 1; t <= T; ++t) {
        start.plans[static_cast<size_t>(t)].gamesHurt = o.gamesHurt;
        if (!o.noOutReliever)
            start.plans[static_cast<size_t>(t)].scripted = -1;
    }
    // the small club (the first that is not the owner's) draws small crowds
    const int small = d.gMyTeam == 1 ? 2 : 1;
    if (small <= T) {
        PlayDraw r(o.seed ^ 0x5A11ULL);
        start.plans[static_cast<size_t>(small)].crowd = r.in(6500, 9500);
    }
    // each club's crowds are those its park seats: its usual crowd fills
    // three quarters of the park at most, so that only a big day sells out
    for (int t = 1; t <= T; ++t) {
        TeamPlan& p = start.plans[static_cast<size_t>(t)];
        p.capacity = folderParkCapacity(o.folder, d.gTeamPark.get(t));
        if (p.capacity > 0)
            p.crowd = std::min(p.crowd, p.capacity * 3 / 4);
    }
    start.meetings.assign(static_cast<size_t>(T) + 1, std::vector<Meeting>(static_cast<size_t>(T) + 1));
    // the planned injuries, a starter named by his turn as the club's rotation has it
    for (SeasonInjury i : o.injuries) {
        if (i.team < 1 || i.team > T)
            continue;
        const TeamPlan& p = start.plans[static_cast<size_t>(i.team)];
        if (i.turn >= 1 && static_cast<size_t>(i.turn) <= p.rotation.size()) {
            i.pitcher = true;
            i.slot = p.rotation[static_cast<size_t>(i.turn - 1)];
        }
        i.day = 0;
        i.game = -1;
        if (i.slot >= 0 && i.slot < kSlots)
            start.injuries.push_back(i);
    }
    if (o.movesDay > 0)
        start.moves = rosterMovesOfRows(d, o.movesDay);
    return start;
}

} // namespace

void playSeason(LeagueData& d, SeasonModel& s, const PlayOptions& o)
{
    const int T = std::min(d.gNumTeams, s.teams);
    SeasonTally tally(T);
    GamePlayer player(d, o.folder);
    SeasonRun start = startOf(d, T, o);
    rateBatters(d, start, player);
    // a pennant race to level: the games up to its day played for their
    // results, the games that turn it marked, then the season played. A game
    // turned round changes its clubs' pitchers' rest and so the games after
    // it, which may undo the level: the marked games are played again, and
    // more turned, until a club stands level (a few times at most; then the
    // season says what it missed)
    if (s.options.levelOnDay > 0) {
        const std::vector<std::vector<ReplayGame>> scheduled = s.days;
        constexpr int kLevelPlayings = 6;
        bool level = false;
        for (int playing = 0; playing <= kLevelPlayings && !level; ++playing) {
            SeasonRun first = start;
            playDays(d, s, o, first, std::min(s.options.levelOnDay, kScheduleDays), nullptr, player);
            level = playing > 0 && standsLevel(s);
            if (!level)
                levelWithLeader(s);
            // the games keep their marks, the rest of the playing goes
            for (size_t day = 0; day < s.days.size(); ++day)
                for (size_t i = 0; i < s.days[day].size(); ++i) {
                    const int mustWin = s.days[day][i].mustWin;
                    s.days[day][i] = scheduled[day][i];
                    s.days[day][i].mustWin = mustWin;
                }
        }
        if (!level)
            s.missed.push_back("a club level with its division's leader on " +
                               gameDate(s.season, s.options.levelOnDay) + ": none of " +
                               std::to_string(kLevelPlayings) + " playings of the games turned round gave one");
    }
    SeasonRun run = start;
    playDays(d, s, o, run, s.simDay, &tally, player);
    s.missed.insert(s.missed.end(), run.missed.begin(), run.missed.end());
    if (!run.scriptedDone && s.simDay > 0)
        for (int t = 1; t <= T; ++t)
            if (run.plans[static_cast<size_t>(t)].managed && run.plans[static_cast<size_t>(t)].scripted >= 0)
                s.givenUp.push_back("no game of " + d.gTeamName.get(t) + " to " + gameDate(s.season, s.simDay) +
                                    " gave its reliever of slot " +
                                    std::to_string(run.plans[static_cast<size_t>(t)].scripted) +
                                    " nobody out and a run: he has pitched in no game");
    countStandings(s);
    writeSeason(d, s);
    writeTally(d, tally, run.plans, o.seed);
    writeHeadToHead(d, run.meetings, T, o.previous.get());
    s.moves = run.moves;
    s.injuries.clear();
    for (const SeasonInjury& i : run.injuries)
        if (i.day > 0)
            s.injuries.push_back(i);
}

} // namespace datagen

namespace datagen {

namespace {

// Everything the previous season's playing reads of the league and the
// options, as one number: the same number, the same season.
uint64_t previousSeasonKey(const LeagueData& d, const PlayOptions& o)
{
    std::string text;
    const auto add = [&text](const std::string& v) {
        text += v;
        text += '\x1f';
    };
    const auto num = [&add](long long v) { add(std::to_string(v)); };
    for (long long v : {static_cast<long long>(d.gNumTeams), static_cast<long long>(d.brLimit),
                        static_cast<long long>(d.prLimit), static_cast<long long>(d.gMyTeam),
                        static_cast<long long>(o.seed), static_cast<long long>(o.folder.size),
                        static_cast<long long>(o.folder.seed), static_cast<long long>(o.folder.seasonBoundary),
                        static_cast<long long>(o.managerTeam), static_cast<long long>(o.gamesHurt),
                        static_cast<long long>(o.movesDay > 0)})
        num(v);
    add(d.gDesignatedHitter);
    // the league's divisions, which its playoffs take
    num(d.gLeagueStructure.get(7, 0));
    num(d.gLeagueStructure.get(7, 1));
    for (int t = 1; t <= d.gNumTeams; ++t) {
        add(d.gTeamName.get(t));
        add(d.gTeamPark.get(t));
        if (t <= kMaxTeams) {
            num(d.gRotationSize.get(t));
            for (int i = 1; i <= 11; ++i)
                num(d.gRotation.get(t, i));
        }
        for (int s = 0; s <= d.brLimit; ++s) {
            add(d.gBatterName.get(t, s));
            add(d.gBatterBats.get(t, s));
            for (long long v : {static_cast<long long>(d.gBatterDbId.get(t, s)),
                                static_cast<long long>(d.gBatterEra.get(t, s)),
                                static_cast<long long>(d.gBatterPool.get(t, s)),
                                static_cast<long long>(d.gBatterContract.get(t, 2, s)),
                                static_cast<long long>(std::lround(d.gBatterCondition.get(t, s, 0, 0))),
                                static_cast<long long>(std::lround(d.gBatterCondition.get(t, s, 2, 0)))})
                num(v);
        }
        for (int s = 0; s <= d.prLimit; ++s) {
            add(d.gPitcherName.get(t, s));
            add(d.gPitcherThrows.get(t, s));
            for (long long v : {static_cast<long long>(d.gPitcherDbId.get(t, s)),
                                static_cast<long long>(d.gPitcherEra.get(t, s)),
                                static_cast<long long>(d.gPitcherPool.get(t, s)),
                                static_cast<long long>(d.gPitcherContract.get(t, 2, s)),
                                static_cast<long long>(std::lround(d.gPitcherCondition.get(t, s, 0, 0))),
                                static_cast<long long>(std::lround(d.gPitcherCondition.get(t, s, 2, 0)))})
                num(v);
        }
    }
    // FNV-1a over the text
    uint64_t h = 0xCBF29CE484222325ULL;
    for (const unsigned char c : text)
        h = (h ^ c) * 0x100000001B3ULL;
    return h ^ text.size() * 0x9E3779B97F4A7C15ULL;
}

// Whether club a stands above club b in the previous season's standings:
// more wins, then as the league breaks its ties (the playoff information's
// rules): the head-to-head record, the record of the season's second half;
// then the better run difference (for the coin), then the lower number.
bool standsAbove(const PreviousSeason& p, int a, int b)
{
    const TeamSeason& x = p.season.standings[static_cast<size_t>(a)];
    const TeamSeason& y = p.season.standings[static_cast<size_t>(b)];
    if (x.wins() != y.wins())
        return x.wins() > y.wins();
    if (static_cast<size_t>(b) < x.headToHeadWins.size() && static_cast<size_t>(b) < x.headToHeadLosses.size()) {
        const int won = x.headToHeadWins[static_cast<size_t>(b)], lost = x.headToHeadLosses[static_cast<size_t>(b)];
        if (won != lost)
            return won > lost;
    }
    // the second half's share of wins: wins over games, cross-multiplied
    const auto half = [](const TeamSeason& t, int& won, int& games) {
        won = t.record[record::kSecondHalf];
        games = won + t.record[record::kSecondHalf + 1];
    };
    int xw = 0, xg = 0, yw = 0, yg = 0;
    half(x, xw, xg);
    half(y, yw, yg);
    const long secondHalf = static_cast<long>(xw) * yg - static_cast<long>(yw) * xg;
    if (secondHalf != 0)
        return secondHalf > 0;
    const auto difference = [&p](int t) {
        const TeamTally& tt = p.tally.team[static_cast<size_t>(t)];
        int scored = tt.staffBat[2], allowed = 0;
        for (const SlotTally& s : tt.slot) {
            scored += s.bat[2];
            allowed += s.p1[2];
        }
        return scored - allowed;
    };
    const int dx = difference(a), dy = difference(b);
    return dx != dy ? dx > dy : a < b;
}

// The previous season's playoffs (PreviousSeason), played after its last day
// under the league's playoff format (Postseason).
void playPlayoffs(const LeagueData& d, PreviousSeason& p, SeasonRun& run, const PlayOptions& o, GamePlayer& player)
{
    const int T = p.season.teams;
    p.playoffWins.assign(static_cast<size_t>(T) + 1, 0);
    p.playoffLosses.assign(static_cast<size_t>(T) + 1, 0);
    std::vector<int> ranked;
    for (int t = 1; t <= T; ++t)
        ranked.push_back(t);
    std::sort(ranked.begin(), ranked.end(), [&p](int a, int b) { return standsAbove(p, a, b); });
    const bool designatedHitter = d.gDesignatedHitter != "N";
    for (size_t t = 1; t < run.plans.size(); ++t)
        run.plans[t].gamesHurt = false;
    // the opening series on October 2; a round's series on the same days, in
    // the 2-3-2 format with two travel days, the next round the day after its
    // longest series
    int start = kRegularSeasonDays + 2;
    const PlayoffRound round = [&](const std::vector<std::pair<int, int>>& pairs) {
        std::vector<std::array<int, 2>> wins(pairs.size(), {0, 0});
        int last = start;
        for (int n = 1; n <= 7; ++n) {
            const int day = start + n - 1 + (n >= 3) + (n >= 6);
            for (size_t k = 0; k < pairs.size(); ++k) {
                if (wins[k][0] == 4 || wins[k][1] == 4)
                    continue;
                const auto [better, other] = pairs[k];
                const bool betterHome = n <= 2 || n >= 6;
                ReplayGame g;
                g.home = betterHome ? better : other;
                g.visitor = betterHome ? other : better;
                g.gameNo = day * 100 + 1 + static_cast<int>(k);
                g.date = gameDate(p.season.season, day);
                g.archiveKey = gameArchiveKey(p.season.season, day);
                TeamPlan& vp = run.plans[static_cast<size_t>(g.visitor)];
                TeamPlan& hp = run.plans[static_cast<size_t>(g.home)];
                markInjuries(run, vp, day, 0);
                markInjuries(run, hp, day, 0);
                markMoves(run, vp, day);
                markMoves(run, hp, day);
                PlayDraw r(gameSeed(o.seed ^ 0x9057ULL, day, k));
                const GameSide visitor = sideOf(d, vp, vp.games, day, kTallyMonths - 1, designatedHitter, false, r);
                const GameSide home = sideOf(d, hp, hp.games, day, kTallyMonths - 1, designatedHitter, true, r);
                GameContext c;
                c.month = kTallyMonths - 1;
                c.firstHalf = false;
                c.tally = nullptr;
                c.rows = false;
                player.play(g, visitor, home, c, gameSeed(o.seed ^ 0x9058ULL, day, k));
                const int winner = g.hRuns() > g.vRuns() ? g.home : g.visitor;
                ++wins[k][winner == better ? 0 : 1];
                for (TeamPlan* plan : {&vp, &hp}) {
                    noteGame(*plan, plan == &hp ? home : visitor, g, plan == &hp, day);
                    ++(plan->team == winner ? p.playoffWins : p.playoffLosses)[static_cast<size_t>(plan->team)];
                }
                p.playoffGames.push_back(std::move(g));
                last = day;
            }
        }
        start = last + 1;
        std::vector<int> winners;
        for (size_t k = 0; k < pairs.size(); ++k)
            winners.push_back(wins[k][0] == 4 ? pairs[k].first : pairs[k].second);
        return winners;
    };
    const Postseason post = playPostseason(standingsShapeOf(d), ranked, round);
    p.playoffClubs = post.seeds;
    p.divisionWinners = post.divisionWinners;
    p.wildCards = post.wildCards;
    p.champion = post.champion;
    p.runnerUp = post.runnerUp;
}

} // namespace

Postseason playPostseason(const StandingsShape& shape, const std::vector<int>& ranked, const PlayoffRound& round)
{
    Postseason post;
    const auto rankOf = [&ranked](int t) { return std::find(ranked.begin(), ranked.end(), t) - ranked.begin(); };
    const auto better = [&rankOf](int a, int b) { return rankOf(a) <= rankOf(b) ? std::pair{a, b} : std::pair{b, a}; };
    const auto winnerOf = [&ranked, &shape](int division) {
        for (int t : ranked)
            if (standingsDivisionOf(shape, t) == division)
                return t;
        return 0;
    };
    // plays a round's series and keeps each one's outcome
    const auto play = [&](const std::vector<std::pair<int, int>>& pairs) {
        std::vector<int> winners = pairs.empty() ? std::vector<int>{} : round(pairs);
        for (size_t k = 0; k < pairs.size(); ++k)
            post.series.emplace_back(winners[k], winners[k] == pairs[k].first ? pairs[k].second : pairs[k].first);
        return winners;
    };
    std::vector<int> finalists;
    if (shape.divisions == 4) {
        std::vector<int> conference[2];
        for (int c = 0; c < 2; ++c) {
            std::vector<int>& seeds = conference[c];
            for (int division : {2 * c + 1, 2 * c + 2})
                if (const int w = winnerOf(division); w > 0)
                    seeds.push_back(w);
            std::sort(seeds.begin(), seeds.end(), [&rankOf](int a, int b) { return rankOf(a) < rankOf(b); });
            post.divisionWinners.insert(post.divisionWinners.end(), seeds.begin(), seeds.end());
            for (int t : ranked) {
                const int division = standingsDivisionOf(shape, t);
                if (seeds.size() < 3 && (division + 1) / 2 == c + 1 &&
                    std::find(seeds.begin(), seeds.end(), t) == seeds.end()) {
                    seeds.push_back(t);
                    post.wildCards.push_back(t);
                }
            }
            post.seeds.insert(post.seeds.end(), seeds.begin(), seeds.end());
        }
        // round one: the wild card series (the better division winner has a bye)
        std::vector<std::pair<int, int>> pairs;
        for (const std::vector<int>& seeds : conference)
            if (seeds.size() == 3)
                pairs.emplace_back(seeds[1], seeds[2]);
        std::vector<int> won = play(pairs);
        // round two: the survivor against the better winner
        pairs.clear();
        size_t k = 0;
        for (const std::vector<int>& seeds : conference)
            if (seeds.size() == 3)
                pairs.emplace_back(seeds[0], won[k++]);
            else if (seeds.size() == 2)
                pairs.emplace_back(seeds[0], seeds[1]);
        won = play(pairs);
        k = 0;
        for (const std::vector<int>& seeds : conference)
            if (seeds.size() >= 2)
                finalists.push_back(won[k++]);
            else if (seeds.size() == 1)
                finalists.push_back(seeds[0]);
    } else if (shape.divisions == 2) {
        for (int division : {1, 2})
            if (const int w = winnerOf(division); w > 0)
                finalists.push_back(w);
        post.divisionWinners = finalists;
        post.seeds = finalists;
    }
    if (finalists.size() == 2) {
        const std::pair<int, int> series = better(finalists[0], finalists[1]);
        post.champion = play({series})[0];
        post.runnerUp = post.champion == series.first ? series.second : series.first;
    } else if (finalists.size() == 1) {
        post.champion = finalists[0];
    }
    return post;
}

std::shared_ptr<const PreviousSeason> playPreviousSeason(const LeagueData& d, const PlayOptions& o)
{
    // the seasons played in this process, the last few kept
    static std::mutex lock;
    static std::vector<std::pair<uint64_t, std::shared_ptr<const PreviousSeason>>> played;
    const uint64_t key = previousSeasonKey(d, o);
    {
        const std::lock_guard<std::mutex> hold(lock);
        for (const auto& [k, season] : played)
            if (k == key)
                return season;
    }
    auto p = std::make_shared<PreviousSeason>();
    const int T = d.gNumTeams;
    SeasonOptions so;
    so.teams = T;
    so.myTeam = d.gMyTeam;
    so.simDay = kRegularSeasonDays;
    so.seed = o.seed ^ 0x0A2026B5EA50ULL;
    so.season = 2026;
    p->season = makeSeason(so);
    PlayOptions po;
    po.seed = so.seed;
    po.folder = o.folder;
    po.managerTeam = o.managerTeam;
    po.gamesHurt = o.gamesHurt;
    SeasonRun run = startOf(d, T, po);
    for (size_t t = 1; t < run.plans.size(); ++t) {
        TeamPlan& plan = run.plans[t];
        plan.ownerAsOthers = true;
        plan.idleMonth = false;
        plan.scripted = -1;
    }
    // the current season's moves: a man who joins his club in it plays none of its games
    if (o.movesDay > 0)
        for (RosterMove m : rosterMovesOfRows(d, o.movesDay))
            if (m.kind == RosterMove::Kind::Claimed || m.kind == RosterMove::Kind::CalledUp) {
                m.day = kScheduleDays + 1;
                run.moves.push_back(m);
            }
    p->tally = SeasonTally(T);
    GamePlayer player(d, o.folder);
    rateBatters(d, run, player);
    playDays(d, p->season, po, run, kRegularSeasonDays, &p->tally, player);
    p->season.missed.insert(p->season.missed.end(), run.missed.begin(), run.missed.end());
    countStandings(p->season);
    p->meetings.assign(static_cast<size_t>(T + 1) * static_cast<size_t>(T + 1), {});
    for (int t = 1; t <= T; ++t)
        for (int x = 1; x <= T; ++x)
            for (int k = 0; k <= 10; ++k)
                p->meetings[static_cast<size_t>(t * (T + 1) + x)][static_cast<size_t>(k)] =
                    run.meetings[static_cast<size_t>(t)][static_cast<size_t>(x)].k[k];
    for (const SeasonInjury& i : run.injuries)
        if (i.day > 0)
            p->season.injuries.push_back(i);
    playPlayoffs(d, *p, run, po, player);
    const std::lock_guard<std::mutex> hold(lock);
    played.emplace_back(key, p);
    if (played.size() > 4)
        played.erase(played.begin());
    return p;
}

void writePreviousSeason(LeagueData& d, const PreviousSeason& p)
{
    constexpr int kPrevious = 0;
    const int T = std::min(d.gNumTeams, p.season.teams);
    for (int t = 1; t <= T; ++t)
        for (int slot = 1; slot <= record::kLast; ++slot)
            d.gTeamRecord.set(kPrevious, t, slot, p.season.standings[static_cast<size_t>(t)].record[slot]);
    writePeriodLines(d, p.tally, kPrevious);
    for (int t = 1; t <= T; ++t) {
        int hurt[2] = {0, 0}; // batters, pitchers
        for (const SeasonInjury& i : p.season.injuries)
            if (i.team == t)
                ++hurt[i.pitcher ? 1 : 0];
        d.gTeamDiagnostics.set(kPrevious, t, 22, hurt[0]);
        d.gTeamDiagnostics.set(kPrevious, t, 23, hurt[1]);
    }
}

} // namespace datagen
