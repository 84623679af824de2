// The games of a generated league played plate appearance by plate
// appearance (GameWriter), with their counts, box score lines and replay rows.
#include "replays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "leaguedata/playername.h"
#include "platform/strings.h"
#include "rng.h"
#include "season_play.h"

namespace datagen {

namespace {

class ReplayDraw : public SplitDraw {
public:
    explicit ReplayDraw(uint64_t seed) : SplitDraw(seed, 0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL) {}
    bool chance(int percent) { return in(1, 100) <= percent; }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
};

// Position texts by the lineup's position numbers (0 the designated hitter, 9 the pitcher).
constexpr std::array<const char*, 10> kPositionText = {"DH", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "P"};
constexpr std::array<const char*, 5> kDirections = {"left", "center", "right", "left-center", "right-center"};
constexpr std::array<const char*, 4> kWind = {"In", "Out", "L to R", "R to L"};
constexpr std::array<const char*, 9> kFielderWords = {"pitcher", "catcher", "first baseman", "second baseman",
                                                      "third baseman", "shortstop", "left fielder",
                                                      "center fielder", "right fielder"};

std::string plain(std::string name)
{
    while (!name.empty() && static_cast<unsigned char>(name.back()) >= 0x80)
        name.pop_back();
    size_t first = 0;
    while (first < name.size() && static_cast<unsigned char>(name[first]) >= 0x80)
        ++first;
    return name.substr(first);
}

std::string ipText(int outs)
{
    static const char* const kThirds[] = {"", ".33", ".67"};
    return std::to_string(outs / 3) + kThirds[outs % 3];
}

std::string ordinal(int n)
{
    const int t = n % 100;
    if (t >= 11 && t <= 13)
        return std::to_string(n) + "th";
    static const char* const kEnd[] = {"th", "st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
    return std::to_string(n) + kEnd[n % 10];
}

// A batting average of hits over at-bats as the box scores print it (".287", "1.000").
std::string averageText(int hits, int atBats)
{
    if (atBats <= 0)
        return ".000";
    const int thousandths = static_cast<int>((1000LL * hits + atBats / 2) / atBats);
    char buf[16];
    if (thousandths >= 1000)
        std::snprintf(buf, sizeof buf, "%d.%03d", thousandths / 1000, thousandths % 1000);
    else
        std::snprintf(buf, sizeof buf, ".%03d", thousandths);
    return buf;
}

// An earned run average over outs pitched ("3.41"); "-" for earned runs without an out.
std::string eraText(int earned, int outs)
{
    if (outs <= 0)
        return earned > 0 ? std::string("-") : std::string("0.00");
    const long long hundredths = (2700LL * earned + outs / 2) / outs;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld.%02lld", hundredths / 100, hundredths % 100);
    return buf;
}

// The names of the data folder's players by player database id, as its
// player databases hold them ("Last,First").
class FolderNames {
public:
    explicit FolderNames(const std::vector<IndexedPlayer>& players) : players_(players)
    {
        for (size_t i = 0; i < players.size(); ++i)
            for (int32_t id : players[i].seasonIds) {
                if (id >= static_cast<int32_t>(owner_.size()))
                    owner_.resize(static_cast<size_t>(id) + 1, -1);
                owner_[static_cast<size_t>(id)] = static_cast<int32_t>(i);
            }
    }
    // "" for an id the folder does not hold
    std::string of(int32_t dbId) const
    {
        if (dbId < 1 || dbId >= static_cast<int32_t>(owner_.size()) || owner_[static_cast<size_t>(dbId)] < 0)
            return {};
        const IndexedPlayer& p = players_[static_cast<size_t>(owner_[static_cast<size_t>(dbId)])];
        return p.last + "," + p.first;
    }
    // nullptr for an id the folder does not hold
    const IndexedPlayer* player(int32_t dbId) const
    {
        if (dbId < 1 || dbId >= static_cast<int32_t>(owner_.size()) || owner_[static_cast<size_t>(dbId)] < 0)
            return nullptr;
        return &players_[static_cast<size_t>(owner_[static_cast<size_t>(dbId)])];
    }

private:
    const std::vector<IndexedPlayer>& players_;
    std::vector<int32_t> owner_; // player index by database id, -1 for none
};

// A player on the field as the viewer's lineups show him: the short form of
// the name his player database holds, whatever the roster calls him (a
// nickname, a name the owner gave); a player the data folder does not hold
// by his roster name ("First Last", a career mark at its end).
std::string fieldLabel(const FolderNames& names, int32_t dbId, const std::string& rosterName)
{
    const std::string stored = names.of(dbId);
    if (!stored.empty())
        return shortPlayerName(stored);
    const std::string name = plain(rosterName);
    const size_t space = name.find(' ');
    return shortPlayerName(space == std::string::npos ? name
                                                      : name.substr(space + 1) + "," + name.substr(0, space));
}

std::string joined(const std::vector<std::string>& items, const char* sep)
{
    const size_t sepSize = std::char_traits<char>::length(sep);
    size_t size = 0;
    for (const std::string& item : items)
        size += item.size() + sepSize;
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            out.append(sep, sepSize);
        out.append(items[i]);
    }
    return out;
}

// What a plate appearance ends in, as the batting line counts it.
enum class Kind {
    Single,
    Double,
    Triple,
    Homer,
    Walk,
    IntentionalWalk,
    HitByPitch,
    Error,          // reached on an error
    Strikeout,
    Ground,         // a ground out, a fielder's choice or a bunt that failed
    Fly,            // a fly, a liner or a pop-up caught
    SacrificeFly,
    SacrificeHit,
    DoublePlay,     // grounded into a double play
    TriplePlay,     // grounded into a triple play
};

// The shares by which the home club's batters hit and walk more and strike
// out less (and the visitors the other way) than the rates they meet give
// (atPark), as real leagues' clubs bat higher, walk more and strike out less
// at home.
constexpr struct {
    double avg, bb, so;
} kHomeEdge = {.016, .05, .04};

// What a pinch hitter's turn makes of his hits, home runs and strikeouts
// (offTheBench).
constexpr struct {
    double avg, hr, so;
} kPinchHitting = {.85, .85, 1.15};

// The share of the hits the met rates give that the plays give: the level at
// which the league's totals per game are those of real seasons (the table of
// tools/datagen/README.md). The men the rosters hold, met at their own rates,
// hit .270 with 19.3 hits and 9.7 runs a game, and with the managers'
// batting orders a half of nine runs or more came more often than real
// seasons see one.
constexpr double kHitLevel = .94;

// How much better than the man in the game a bench batter must hit (his
// average against his era's and the league's, relativeAverage) for a
// manager to send him up for a batter who is not the pitcher; for the
// designated hitter, a club's bat, more (some .020 and .030 of a .260
// league's average).
constexpr double kPinchBetter = .08, kPinchBetterThanTheHitter = .12;

// A fielder a manager pinch-hits for: one who hits below the league (his
// average against his era's and the league's, relativeAverage, under 1).
constexpr double kWeakBat = 1.0;

bool isHit(Kind k) { return k == Kind::Single || k == Kind::Double || k == Kind::Triple || k == Kind::Homer; }

// What one plate appearance is drawn from: the batter's and the pitcher's
// rates met in the middle of their eras (the odds of each against the
// eras' average), per plate appearance (walks, hit batters, strikeouts)
// and per at-bat (hits, home runs).
struct PlayRates {
    double bb = .085, hbp = .008, so = .17, avg = .26, hr = .025;
};

double oddsMeet(double batter, double pitcher, double league)
{
    batter = std::clamp(batter, 0.001, 0.999);
    pitcher = std::clamp(pitcher, 0.001, 0.999);
    league = std::clamp(league, 0.001, 0.999);
    const double a = batter * pitcher / league, b = (1 - batter) * (1 - pitcher) / (1 - league);
    return a / (a + b);
}

// What a batter did in a game, and who he is.
struct Bat {
    int slot = -1;  // batter slot; -1 for a pitcher batting
    int pslot = -1; // the pitcher's slot when he bats
    int32_t id = 0;
    std::string name, label;
    int pos = 0;    // 0 DH, 1 to 8 his fielding position, 9 the pitcher; the pinch hitters keep the place's
    bool pinch = false;
    bool pinchTurn = false; // a pinch hitter whose turn at bat he came in for is still to end
    int place = 0;  // 0 to 8
    int entry = 0;  // order of entry
    char bats = 'R';
    int beforeAb = 0, beforeH = 0;
    int ab = 0, h = 0, r = 0, rbi = 0, doubles = 0, triples = 0, hr = 0, bb = 0, k = 0, sb = 0, cs = 0, sf = 0,
        sh = 0, hbp = 0, gdp = 0, grandSlams = 0;
    int runsFor = 0, runsAgainst = 0, outsInField = 0;
    bool starter = false;
    int era = 19;         // the era of his rates
    PlayRates rates;      // his rates as a batter
    double speed = 1;     // his steal attempts and bunt hits against the average man's
    double arm = 1;       // as a catcher, his throwing against the average catcher's
};

struct Arm {
    int slot = 0;
    int32_t id = 0;
    std::string name;
    char throws = 'R';
    bool starter = false;
    int beforeOuts = 0, beforeEr = 0, beforeW = 0, beforeL = 0, beforeSv = 0;
    int outs = 0, bf = 0, h = 0, r = 0, er = 0, bb = 0, k = 0, hr = 0, hbp = 0;
    int pitches = 0;      // thrown in the game so far
    int rBeforeHalf = 0;  // his runs allowed before the half now played
    int outLimit = 3;
    bool saveSituation = false, blown = false, scripted = false, finished = false;
    int runsFor = 0, runsAgainst = 0;
    std::string decision;
    int era = 19;         // the era of his rates
    PlayRates rates;      // his rates as a pitcher
    double talent = 0;    // his class against his era's
};

// A runner on base: his place in the batting club's list, the arm that let
// him on (index into the fielding club's arms), and whether his run is
// earned; the situation he reached base in, for his run.
struct Runner {
    bool on = false;
    int bat = -1;
    int arm = -1;
    bool earned = true;
    bool vsLeft = false, empty = false, pinch = false;
    bool extra = false; // tried for an extra base on a hit
};

struct Club {
    int team = 0;
    bool home = false;
    std::array<LineupSpot, 9> order{};
    std::vector<Bat> bats;
    std::array<int, 9> at{};       // place -> index into bats
    std::array<int, 9> fielder{};  // position 1 to 8 (index 1..8) -> index into bats; 0 unused
    std::vector<int> bench;
    std::vector<Arm> arms;
    int cur = 0;                   // the arm in the game
    std::vector<int> bullpen;
    std::vector<bool> used;        // by bullpen index
    int scripted = -1, scriptedInning = 0;
    bool needPitcher = false;
    int runs = 0, hits = 0, errors = 0, leftOnBase = 0;
    std::vector<std::string> line;
    int up = 0;
    int starterBatters = 27;
    int pinchHitPercent = 12;
    bool pinchHitterByPlan = false;                // GameSide::pinchHitterByPlan
    std::vector<std::array<int, 3>> seasonBatting; // GameSide::seasonBatting
    // what the club's games count for its diagnostics (and its fielding)
    int doublePlays = 0, triplePlays = 0, pinchHitters = 0, bunts = 0, buntHitTries = 0, buntHits = 0;
    int starterOuts = 0, intentionalWalksHeld = 0;
    int starterOutInning = 0; // the inning its starter left in (0: he finished)
    int starterPitches = 110;  // the pitches its manager lets the starter throw
    int defensiveSubs = 0, hitAndRuns = 0, ejections = 0;
    bool defensiveSubWeighed = false; // the manager weighs one late defensive replacement a game
    bool battersMayBeHurt = false, pitchersMayBeHurt = false;
    int hurtBatter = -1;
    Arm& arm() { return arms[static_cast<size_t>(cur)]; }
};

// The situation of a plate appearance, for the splits.
struct Situation {
    bool home = false; // the batting club is at home
    bool pitcherLeft = false, batterLeft = false;
    bool empty = true, risp = false, onFirst = false;
    bool pinch = false;
};

} // namespace

// A batter's rates as the games play them: his era's, as his class in the
// data folder moves them.
static PlayRates batterRatesOf(const LeagueData& d, const FolderNames& names, int team, int slot, int* era)
{
    const IndexedPlayer* p = names.player(d.gBatterDbId.get(team, slot));
    const double t = p ? p->talent : 0.0;
    *era = std::clamp(static_cast<int>(d.gBatterEra.get(team, slot)), 1, 19);
    const EraRates& e = eraRates(*era);
    PlayRates r;
    r.bb = e.bb * (1 + t * 0.8);
    r.so = std::max(.02, e.so * (1 - t * 0.6));
    r.avg = std::clamp(e.avg * (1 + t * 0.5), .15, .40);
    r.hr = std::max(.0005, e.hr * (1 + t * 2.0));
    return r;
}

// The eras' level of the league's men: the average and the home runs an
// at-bat of their eras, over every man of every club's roster.
struct LeagueLevel {
    double avg = .26, hr = .025;
};
static LeagueLevel leagueLevelOf(const LeagueData& d)
{
    double avg = 0, hr = 0;
    int n = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.brLimit; ++s) {
            if (d.gBatterDbId.get(t, s) == 0)
                continue;
            const EraRates& e = eraRates(std::clamp(static_cast<int>(d.gBatterEra.get(t, s)), 1, 19));
            avg += e.avg;
            hr += e.hr;
            ++n;
        }
    LeagueLevel l;
    if (n > 0)
        l.avg = avg / n, l.hr = hr / n;
    return l;
}

// How a batter hits in this league, as a manager weighs him: the plays meet
// his rates with a pitcher's in the middle of their eras, so against the
// league's pitching his rates count against the middle of his era and the
// league's. His average so (1 a man who hits as the league does), and the
// danger a manager walks him for, his power on top.
static double relativeAverage(const PlayRates& r, int era, const LeagueLevel& l)
{
    return r.avg / ((eraRates(era).avg + l.avg) / 2);
}
static double dangerOf(const PlayRates& r, int era, const LeagueLevel& l)
{
    return .6 * relativeAverage(r, era, l) + .4 * r.hr / ((eraRates(era).hr + l.hr) / 2);
}

struct GamePlayer::Impl {
    const LeagueData& d;
    FolderNames names;
    LeagueLevel level;
    Impl(const LeagueData& league, const DataFolderOf& folder)
        : d(league), names(indexedPlayers(folder.size, folder.seed)), level(leagueLevelOf(d))
    {
    }
};

namespace {

class GameWriter {
public:
    GameWriter(const LeagueData& d, const FolderNames& names, const LeagueLevel& level, ReplayGame& g,
               const GameContext& c, uint64_t seed)
        : d_(d), names_(names), level_(level), g_(g), c_(c), r_(seed), words_(seed ^ 0x7E47ULL),
          manager_(seed ^ 0x3A11ULL), hurt_(seed ^ 0x1D7AB5ULL), told_(seed ^ 0x70D5ULL)
    {
    }

    void write(const GameSide& visitor, const GameSide& home)
    {
        club(v_, g_.visitor, visitor, false);
        club(h_, g_.home, home, true);
        if (c_.rows)
            header();
        g_.rainShortened = false;
        g_.injuries.clear();
        before_ = "|" + d_.gTeamName.get(g_.visitor) + " at " + d_.gTeamName.get(g_.home) + "|Starting for the " +
                  nick(g_.home) + ": " + h_.arm().name;
        startHalf();
        row();
        for (int guard = 0; guard < 40000; ++guard)
            if (plateAppearance())
                break;
        // the line score as played ("X": a half not played)
        for (Club* c : {&v_, &h_}) {
            std::vector<int>& line = c == &v_ ? g_.vLine : g_.hLine;
            line.clear();
            for (const std::string& runs : c->line)
                line.push_back(runs == "X" ? -1 : std::atoi(runs.c_str()));
        }
        finish();
        if (c_.rows)
            finalRow();
        g_.vHits = v_.hits;
        g_.hHits = h_.hits;
        g_.vErrors = v_.errors;
        g_.hErrors = h_.errors;
        g_.vTriplePlays = v_.triplePlays;
        g_.hTriplePlays = h_.triplePlays;
        g_.vLeftOnBase = v_.leftOnBase;
        g_.hLeftOnBase = h_.leftOnBase;
        g_.vBatting = box(v_);
        g_.hBatting = box(h_);
        g_.vPitching = pitching(v_);
        g_.hPitching = pitching(h_);
        if (c_.rows)
            g_.rows = std::move(out_);
    }

private:
    SlotTally* tallyOf(int team, int slot)
    {
        if (!c_.tally || slot < 0 || slot >= kTallySlots || team < 0 ||
            team >= static_cast<int>(c_.tally->team.size()))
            return nullptr;
        return &c_.tally->batter(team, slot);
    }
    TeamTally* teamTally(int team)
    {
        if (!c_.tally || team < 0 || team >= static_cast<int>(c_.tally->team.size()))
            return nullptr;
        return &c_.tally->team[static_cast<size_t>(team)];
    }
    // A batting count of a batter slot; a pitcher's batting goes to the staff's line.
    void bat(const Club& c, const Bat& b, int k, int v = 1)
    {
        if (b.slot < 0) {
            if (TeamTally* t = teamTally(c.team))
                t->staffBat[static_cast<size_t>(k)] += v;
            return;
        }
        if (SlotTally* t = tallyOf(c.team, b.slot))
            t->bat[static_cast<size_t>(k)] += v;
    }
    void p1(const Club& c, const Arm& a, int k, int v = 1)
    {
        if (SlotTally* t = tallyOf(c.team, a.slot))
            t->p1[static_cast<size_t>(k)] += v;
    }
    void p2(const Club& c, const Arm& a, int k, int v = 1)
    {
        if (SlotTally* t = tallyOf(c.team, a.slot))
            t->p2[static_cast<size_t>(k)] += v;
    }
    void pitcherBatting1(const Club& c, const Bat& b, int k, int v = 1)
    {
        if (SlotTally* t = tallyOf(c.team, b.pslot))
            t->p1[static_cast<size_t>(k)] += v;
    }
    void pitcherBatting2(const Club& c, const Bat& b, int k, int v = 1)
    {
        if (SlotTally* t = tallyOf(c.team, b.pslot))
            t->p2[static_cast<size_t>(k)] += v;
    }

    std::string nick(int team) const
    {
        const std::string name = d_.gTeamName.get(team);
        const size_t sp = name.rfind(' ');
        return sp == std::string::npos ? name : name.substr(sp + 1);
    }

    char batsOf(int team, int slot) const
    {
        const std::string b = d_.gBatterBats.get(team, slot);
        return b == "L" ? 'L' : (b == "S" || b == "B") ? 'S' : 'R';
    }

    Bat batter(const Club& c, int slot)
    {
        Bat b;
        b.slot = slot;
        b.id = d_.gBatterDbId.get(c.team, slot);
        const std::string name = d_.gBatterName.get(c.team, slot);
        b.name = plain(name);
        b.label = fieldLabel(names_, b.id, name);
        b.bats = batsOf(c.team, slot);
        // his rates: his era's, as his class in the data folder moves them
        const IndexedPlayer* p = names_.player(b.id);
        const double t = p ? p->talent : 0.0;
        b.rates = batterRatesOf(d_, names_, c.team, slot, &b.era);
        b.speed = std::clamp(1 + t * 2.5 + (static_cast<double>(static_cast<uint32_t>(b.id) * 2654435761u % 1000) / 1000 - .5),
                             .3, 2.5);
        b.arm = std::clamp(1 + t + (static_cast<double>(static_cast<uint32_t>(b.id) * 2246822519u >> 8 & 1023) / 1023 - .5) * .6,
                           .6, 1.4);
        if (const SlotTally* t = tallyOf(c.team, slot)) {
            b.beforeAb = t->bat[0];
            b.beforeH = t->bat[1];
        }
        b.entry = entries_++;
        return b;
    }

    Arm pitcher(const Club& c, int slot)
    {
        Arm a;
        a.slot = slot;
        a.id = d_.gPitcherDbId.get(c.team, slot);
        a.name = plain(d_.gPitcherName.get(c.team, slot));
        a.throws = d_.gPitcherThrows.get(c.team, slot) == "L" ? 'L' : 'R';
        const IndexedPlayer* p = names_.player(a.id);
        const double t = p ? p->talent : 0.0;
        a.talent = t;
        a.era = std::clamp(static_cast<int>(d_.gPitcherEra.get(c.team, slot)), 1, 19);
        const EraRates& e = eraRates(a.era);
        a.rates.bb = std::max(.02, e.bb * (1 - t * 0.5));
        a.rates.so = std::clamp(e.so * (1 + t * 1.2), .02, .4);
        a.rates.avg = std::clamp(e.avg * (1 - t * 0.5), .15, .35);
        a.rates.hr = std::max(.0005, e.hr * (1 - t));
        if (const SlotTally* t = tallyOf(c.team, slot)) {
            a.beforeOuts = t->p1[0];
            a.beforeEr = t->p1[3];
            a.beforeW = t->p1[25];
            a.beforeL = t->p1[26];
            a.beforeSv = t->p1[31];
        }
        return a;
    }

    // The pitcher's own entry among the batters (made when he first comes up).
    int pitcherBat(Club& c)
    {
        const Arm& a = c.arm();
        for (size_t i = 0; i < c.bats.size(); ++i)
            if (c.bats[i].pslot == a.slot && c.bats[i].slot < 0)
                return static_cast<int>(i);
        Bat b;
        b.pslot = a.slot;
        b.id = a.id;
        b.name = a.name;
        b.label = fieldLabel(names_, a.id, d_.gPitcherName.get(c.team, a.slot));
        b.pos = kPitcherTurn;
        b.bats = a.throws;
        // a pitcher bats as pitchers do: seldom a hit, often a strikeout
        b.era = a.era;
        const EraRates& e = eraRates(a.era);
        b.rates.bb = e.bb * 0.5;
        b.rates.so = std::min(.45, e.so * 1.9);
        b.rates.avg = e.avg * 0.62;
        b.rates.hr = e.hr * 0.25;
        b.speed = 0.5;
        if (const SlotTally* t = tallyOf(c.team, a.slot)) {
            b.beforeAb = t->p1[16];
            b.beforeH = t->p1[17];
        }
        b.entry = entries_++;
        for (int place = 0; place < 9; ++place)
            if (c.order[static_cast<size_t>(place)].pos == kPitcherTurn)
                b.place = place;
        c.bats.push_back(b);
        return static_cast<int>(c.bats.size() - 1);
    }

    void club(Club& c, int team, const GameSide& side, bool home)
    {
        c.team = team;
        c.home = home;
        c.order = side.order;
        c.bench = side.bench;
        c.starterBatters = side.starterBatters;
        c.pinchHitPercent = side.pinchHitPercent;
        c.pinchHitterByPlan = side.pinchHitterByPlan;
        c.seasonBatting = side.seasonBatting;
        c.battersMayBeHurt = side.battersMayBeHurt;
        c.pitchersMayBeHurt = side.pitchersMayBeHurt;
        c.hurtBatter = side.hurtBatter;
        Arm starter = pitcher(c, side.starter);
        starter.starter = true;
        // the early game's starters threw more pitches than the later ones
        c.starterPitches = (starter.era <= 8 ? 120 : 100) + manager_.in(0, 20);
        c.arms.push_back(starter);
        c.bullpen = side.bullpen;
        c.used.assign(c.bullpen.size(), false);
        c.scripted = side.scriptedReliever;
        c.scriptedInning = side.scriptedInning;
        for (int place = 0; place < 9; ++place) {
            const LineupSpot& s = side.order[static_cast<size_t>(place)];
            if (s.pos == kPitcherTurn) {
                c.at[static_cast<size_t>(place)] = pitcherBat(c);
                continue;
            }
            Bat b = batter(c, s.slot);
            b.pos = s.pos;
            b.place = place;
            b.starter = true;
            c.bats.push_back(b);
            c.at[static_cast<size_t>(place)] = static_cast<int>(c.bats.size() - 1);
            if (s.pos >= 1 && s.pos <= 8)
                c.fielder[static_cast<size_t>(s.pos)] = static_cast<int>(c.bats.size() - 1);
        }
        // every batter who takes the field or bats counts a game; the starter his start
        for (const Bat& b : c.bats) {
            if (b.slot < 0)
                continue;
            bat(c, b, 34);
            if (b.pos >= 1 && b.pos <= 8)
                bat(c, b, 70 + b.pos);
        }
        p1(c, c.arm(), 27);
        p1(c, c.arm(), 28);
    }

    void header()
    {
        std::vector<std::string> f(21);
        f[0] = std::to_string(g_.gameNo);
        f[1] = g_.date;
        f[2] = d_.gTeamName.get(g_.visitor);
        f[3] = d_.gTeamName.get(g_.home);
        f[4] = "^";
        f[9] = windText(g_.windDirection);
        f[10] = std::to_string(g_.windSpeed);
        f[11] = std::to_string(g_.temperature);
        f[13] = g_.archiveKey;
        f[14] = g_.vRecord;
        f[15] = g_.hRecord;
        f[16] = std::to_string(g_.visitor);
        f[17] = std::to_string(g_.home);
        f[18] = g_.secondOfDoubleHeader ? "2" : "1";
        f[19] = homeParkKey();
        f[20] = std::to_string(homeParkRecord());
        out_ += joined(f, ",") + "\r\n";
    }

    // The park model key of the home club's park ("league-city-season" from
    // fields 3, 4 and 2 of its park text, as its box scores name it).
    std::string homeParkKey() const
    {
        const std::string park = d_.gTeamPark.get(g_.home);
        return numberedField(park, 3, ',') + "-" + numberedField(park, 4, ',') + "-" + numberedField(park, 2, ',');
    }

    // The park configuration record of the home club's park (field 5 of its
    // park text); a league without one takes a record every generated data
    // folder has.
    int homeParkRecord() const
    {
        const int record = std::atoi(numberedField(d_.gTeamPark.get(g_.home), 5, ',').c_str());
        return record >= 1 ? record : 1 + (g_.home - 1) % 20;
    }

    Club& batting() { return top_ ? v_ : h_; }
    Club& fielding() { return top_ ? h_ : v_; }

    int lead(const Club& c) const { return c.runs - (&c == &v_ ? h_.runs : v_.runs); }

    // A reliever for the fielding club: the closer in a save situation from
    // the ninth, the set-up man in the eighth, else the next of the others.
    int nextReliever(Club& f) const
    {
        const int ahead = lead(f);
        const bool save = ahead >= 1 && ahead <= 3;
        const auto free = [&](size_t i) { return i < f.bullpen.size() && !f.used[i]; };
        // the closer to save a game, or at home with the score tied; the set-up man in a close eighth
        if ((save || (ahead == 0 && f.home)) && inning_ >= 9 && free(0))
            return 0;
        if (ahead >= 0 && ahead <= 3 && inning_ >= 7 && free(1))
            return 1;
        for (size_t i = 2; i < f.bullpen.size(); ++i)
            if (free(i))
                return static_cast<int>(i);
        for (size_t i = 0; i < f.bullpen.size(); ++i)
            if (free(i) && (i > 0 || inning_ >= 9))
                return static_cast<int>(i);
        return -1;
    }

    void bringIn(Club& f, int slot, int outLimit, bool scripted)
    {
        Arm next = pitcher(f, slot);
        next.outLimit = outLimit;
        next.scripted = scripted;
        const int ahead = lead(f);
        next.saveSituation = ahead >= 1 && ahead <= 3;
        if (c_.rows)
            before_ += "|Pitching change: " + next.name + " replaces " + f.arm().name;
        if (f.arm().starter)
            f.starterOutInning = inning_;
        f.arms.push_back(next);
        f.cur = static_cast<int>(f.arms.size() - 1);
        f.needPitcher = false;
        p1(f, f.arm(), 27);
        // in a game without the designated hitter the new man bats in the pitcher's turn
        for (int place = 0; place < 9; ++place)
            if (f.order[static_cast<size_t>(place)].pos == kPitcherTurn)
                f.at[static_cast<size_t>(place)] = pitcherBat(f);
    }

    // The inning gets away from the man on the mound: the runs he has given
    // up in this half, fewer of them with men on, in a close game, for a
    // reliever, for a starter deep in his pitches or in an inning his club
    // has given up many runs in already; and his runs of the game.
    bool inningAway(const Arm& a)
    {
        const int half = a.r - a.rBeforeHalf;
        const int inning = std::stoi(batting().line.back());
        const int on = onBase();
        const int margin = std::abs(v_.runs - h_.runs);
        int limit = a.starter ? 5 : 4;
        if (on >= 2)
            --limit;
        if (margin <= 3 && on >= 1)
            --limit;
        if (a.starter && a.pitches >= 80)
            --limit;
        if (inning >= 5)
            --limit;
        // in a half of seven runs already the manager takes out a man after one more
        return half >= std::max(limit, inning >= 7 ? 1 : 2) || a.r >= (a.starter ? 8 : 6);
    }

    // A change of pitcher before the next batter when the one in the game
    // is done: at the start of a half, a starter who has faced his batters
    // or given up too many runs, a reliever past his outs, one pinch-hit
    // for; in the middle of a half, a starter well past his batters and
    // anyone the inning gets away from.
    void maybeChangePitcher(Club& f, bool halfStart)
    {
        Arm& a = f.arm();
        if (a.scripted)
            return;
        if (halfStart)
            a.rBeforeHalf = a.r;
        bool done = f.needPitcher || (!halfStart && inningAway(a));
        if (a.starter) {
            const int tired = f.starterBatters + (halfStart ? 0 : 4);
            const int pitchLimit = f.starterPitches + (halfStart ? 0 : 15);
            // a starter laboring through the middle innings (three quarters of
            // his pitches before the fifth is out) goes whatever the score
            const bool laboring = halfStart && inning_ >= 4 && a.outs < 15 && a.pitches * 4 >= f.starterPitches * 3;
            done = done || a.bf >= tired || a.pitches >= pitchLimit || laboring ||
                   (halfStart && inning_ >= 3 && a.r >= 6) || (halfStart && inning_ >= 5 && a.r >= 4);
        } else if (halfStart) {
            done = done || a.outs >= a.outLimit;
        }
        if (!done)
            return;
        const int i = nextReliever(f);
        if (i < 0)
            return;
        f.used[static_cast<size_t>(i)] = true;
        // the closer and the set-up man get three outs; the others mostly an
        // inning or a little more, one time in four a long outing
        const int limit = i <= 1 ? 3 : r_.in(1, 4) == 1 ? 6 + r_.in(0, 3) : 3 + r_.in(0, 2);
        bringIn(f, f.bullpen[static_cast<size_t>(i)], limit, false);
    }

    void startHalf()
    {
        outs_ = 0;
        errorOuts_ = 0;
        bases_ = {};
        batting().line.push_back("0");
        Club& f = fielding();
        if (f.scripted >= 0 && inning_ == f.scriptedInning && !f.arm().scripted) {
            bringIn(f, f.scripted, 0, true);
            f.scripted = -1;
        } else {
            maybeChangePitcher(f, true);
        }
        defensiveSubstitution(f);
    }

    // A bench man comes in at a place of the batting order for the man there
    // and plays his position (0 the designated hitter, 1 C ... 8 RF).
    void replaceAtPlace(Club& c, int place, std::vector<int>::iterator pick, int pos, const std::string& why)
    {
        const std::string gone = c.bats[static_cast<size_t>(c.at[static_cast<size_t>(place)])].name;
        Bat b = batter(c, *pick);
        c.bench.erase(pick);
        b.pos = pos;
        b.place = place;
        if (c_.rows)
            before_ += "|" + why + b.name + " replaces " + gone + " at " + kPositionText[static_cast<size_t>(pos)];
        bat(c, b, 34);
        if (pos >= 1 && pos <= 8)
            bat(c, b, 70 + pos);
        c.bats.push_back(b);
        const int i = static_cast<int>(c.bats.size() - 1);
        c.at[static_cast<size_t>(place)] = i;
        if (pos >= 1 && pos <= 8)
            c.fielder[static_cast<size_t>(pos)] = i;
    }

    // The late defensive replacement: from the eighth inning on, a club ahead
    // by one to three runs now and then sends a bench man of a position in
    // for the starter there who plays out of his pool or is slow afoot (not
    // the catcher); the manager weighs it once a game.
    void defensiveSubstitution(Club& f)
    {
        const int ahead = lead(f);
        if (inning_ < 8 || ahead < 1 || ahead > 3 || f.defensiveSubWeighed || f.bench.empty())
            return;
        f.defensiveSubWeighed = true;
        if (!manager_.chance(45))
            return;
        for (int pos = 2; pos <= 8; ++pos) {
            const Bat& now = f.bats[static_cast<size_t>(f.fielder[static_cast<size_t>(pos)])];
            if (now.pinch || now.slot < 0 || now.pos != pos || (fitsPosition(f.team, now.slot, pos) && now.speed >= .9))
                continue;
            const auto pick = std::find_if(f.bench.begin(), f.bench.end(),
                                           [&](int slot) { return fitsPosition(f.team, slot, pos); });
            if (pick == f.bench.end())
                continue;
            replaceAtPlace(f, now.place, pick, pos, "Defensive substitution: ");
            ++f.defensiveSubs;
            return;
        }
    }

    // The batter put out of the game for arguing a called third strike: a
    // bench man of his position takes his place (none is ejected where the
    // bench has no such man).
    void ejectBatter(Club& c, int batIndex)
    {
        const Bat& gone = c.bats[static_cast<size_t>(batIndex)];
        const int pos = gone.pos;
        if (gone.slot < 0 || pos > 8)
            return;
        const auto pick = std::find_if(c.bench.begin(), c.bench.end(),
                                       [&](int slot) { return pos == 0 || fitsPosition(c.team, slot, pos); });
        if (pick == c.bench.end())
            return;
        if (c_.rows)
            play_ += "; " + gone.name + " is ejected for arguing the call";
        ++c.ejections;
        replaceAtPlace(c, gone.place, pick, pos, "Substitution: ");
    }

    // The pitches of a plate appearance, by what came of it: four balls and
    // a few strikes for a walk, three strikes and a few balls or fouls for a
    // strikeout, some for a ball put in play.
    int pitchesOf(Kind k)
    {
        switch (k) {
        case Kind::IntentionalWalk:
            return 4;
        case Kind::Walk:
            return 4 + manager_.in(0, 2) + manager_.in(0, 1);
        case Kind::Strikeout:
            return 3 + manager_.in(0, 3) + manager_.in(0, 1);
        case Kind::HitByPitch:
            return manager_.in(1, 4);
        case Kind::SacrificeHit:
            return manager_.in(1, 3);
        default:
            return manager_.in(1, 4) + manager_.in(0, 2);
        }
    }

    // How dangerous the manager in the field holds a batter: what his rates
    // make of him (dangerOf) moved toward what he has hit this season, the
    // more the more he has batted (a man in a slump is feared less, a hot
    // one more): his season's average and home runs against the eras' level
    // of the league's men, as the plays hold it.
    double dangerNow(const Club& c, const Bat& b) const
    {
        const double rated = dangerOf(b.rates, b.era, level_);
        const bool kept = b.slot >= 0 && static_cast<size_t>(b.slot) < c.seasonBatting.size();
        const std::array<int, 3> before = kept ? c.seasonBatting[static_cast<size_t>(b.slot)] : std::array<int, 3>{};
        const int ab = before[0] + b.ab;
        if (ab <= 0)
            return rated;
        const double average = static_cast<double>(before[1] + b.h) / ab / (level_.avg * kHitLevel);
        const double power = static_cast<double>(before[2] + b.hr) / ab / level_.hr;
        const double w = ab / (ab + 150.0);
        return (1 - w) * rated + w * (.6 * average + .4 * power);
    }

    // A bench batter for a weak bat late in a game: for the pitcher (while
    // his club is not ahead) the bench's best bat; in a close game, for a
    // weak fielder (not the catcher: a fielder's of his position, who stays
    // in the field there) or now and then for the designated hitter, the
    // man of the bench whose turn it is (its order turns with the games, so
    // that each bench man gets his at-bats) among those who hit clearly
    // better than the man in the game. Nobody bats for a man who hits as
    // well as the bench, so the designated hitter, a club's bat, is seldom
    // pinch-hit for.
    void pinchHitter()
    {
        Club& c = batting();
        if (inning_ < 7 || c.bench.empty())
            return;
        const int place = c.up;
        const LineupSpot& spot = c.order[static_cast<size_t>(place)];
        const Bat& now = c.bats[static_cast<size_t>(c.at[static_cast<size_t>(place)])];
        if (pinchTried_ == plateAppearances_)
            return; // the manager decided for this plate appearance already
        pinchTried_ = plateAppearances_;
        const bool fielder = spot.pos >= 2 && spot.pos <= 8;
        const bool forPitcher = spot.pos == kPitcherTurn && now.slot < 0;
        const int behind = -lead(c);
        const bool close = behind >= 0 && behind <= 3;
        if (spot.pos == 0 && c.pinchHitterByPlan) {
            // the owner's plan: his pinch hitter, the first of the bench, while his club is not ahead
            if (!now.pinch && behind >= 0 && r_.chance(c.pinchHitPercent))
                sendUp(c, c.bench.begin(), place, spot, now);
            return;
        }
        if (now.pinch || !(forPitcher || (close && (fielder || spot.pos == 0))))
            return;
        const double nowAvg = forPitcher ? 0 : relativeAverage(now.rates, now.era, level_);
        if (fielder && nowAvg >= kWeakBat)
            return;
        const double better = forPitcher ? 0 : nowAvg + (spot.pos == 0 ? kPinchBetterThanTheHitter : kPinchBetter);
        auto pick = c.bench.end();
        double pickAvg = 0;
        for (auto it = c.bench.begin(); it != c.bench.end(); ++it) {
            if (fielder && !fitsPosition(c.team, *it, spot.pos))
                continue;
            int era = 0;
            const PlayRates rates = batterRatesOf(d_, names_, c.team, *it, &era);
            const double avg = relativeAverage(rates, era, level_);
            if (avg < better || (pick != c.bench.end() && (!forPitcher || avg <= pickAvg)))
                continue;
            pick = it, pickAvg = avg;
        }
        if (pick == c.bench.end())
            return;
        // a weak fielder with a clearly better bat of his position on the
        // bench is pinch-hit for one time in two (the other time the
        // manager keeps his glove in the game)
        const bool call = forPitcher ? behind >= 0 && r_.chance(70)
                          : spot.pos == 0 ? r_.chance(c.pinchHitPercent)
                                          : r_.chance(50);
        if (call)
            sendUp(c, pick, place, spot, now);
    }

    // The pinch hitter `pick` of the bench bats for `now` at `place`.
    void sendUp(Club& c, std::vector<int>::iterator pick, int place, const LineupSpot& spot, const Bat& now)
    {
        Bat b = batter(c, *pick);
        c.bench.erase(pick);
        b.pos = spot.pos == kPitcherTurn ? kPitcherTurn : spot.pos;
        b.pinch = true;
        b.pinchTurn = true;
        b.place = place;
        if (c_.rows)
            before_ += "|Pinch hitter: " + b.name + " bats for " + now.name;
        ++c.pinchHitters;
        bat(c, b, 34);
        c.bats.push_back(b);
        c.at[static_cast<size_t>(place)] = static_cast<int>(c.bats.size() - 1);
        if (b.pos >= 1 && b.pos <= 8)
            c.fielder[static_cast<size_t>(b.pos)] = static_cast<int>(c.bats.size() - 1);
        if (spot.pos == kPitcherTurn)
            c.needPitcher = true; // the pitcher is out of the game
    }

    // A player hurt at the play just made leaves the game: the batter at his
    // plate appearance (a bench man of his place takes it, and runs for him
    // when he is on base), the pitcher at the batter he faced (a reliever
    // takes the mound by the bullpen's order). The chances are a real
    // season's: about one stint on the injured list a club every ten games,
    // about half of them pitchers', a catcher's and a middle fielder's more
    // often than a corner man's or a designated hitter's. A man with nobody
    // to take his place is not hurt; the half's third out hurts nobody.
    void hurtOnPlay(Club& b, Club& f, int up, bool onBases)
    {
        if (onBases)
            return;
        // per 100,000 plate appearances, by place: DH, C, 1B, 2B, 3B, SS, LF, CF, RF
        static constexpr std::array<int, 9> kBatterChance = {140, 320, 200, 230, 210, 250, 200, 240, 200};
        constexpr int kPitcherChance = 135; // per 100,000 batters faced
        const int batterDraw = hurt_.in(1, 100000), pitcherDraw = hurt_.in(1, 100000);
        const Bat& man = b.bats[static_cast<size_t>(up)];
        const bool planned = b.hurtBatter >= 0 && man.slot == b.hurtBatter;
        const bool batterHurt =
            man.slot >= 0 && man.pos >= 0 && man.pos <= 8 &&
            (planned || (b.battersMayBeHurt && batterDraw <= kBatterChance[static_cast<size_t>(man.pos)]));
        const auto pick = !batterHurt ? b.bench.end()
                          : man.pos == 0 ? b.bench.begin()
                                         : std::find_if(b.bench.begin(), b.bench.end(),
                                                        [&](int slot) { return fitsPosition(b.team, slot, man.pos); });
        if (pick != b.bench.end()) {
            const int place = man.place, pos = man.pos, slot = man.slot;
            const std::string name = man.name;
            Bat sub = batter(b, *pick);
            b.bench.erase(pick);
            sub.pos = pos;
            sub.place = place;
            bat(b, sub, 34);
            if (pos >= 1)
                bat(b, sub, 70 + pos);
            b.bats.push_back(sub);
            const int index = static_cast<int>(b.bats.size() - 1);
            b.at[static_cast<size_t>(place)] = index;
            if (pos >= 1)
                b.fielder[static_cast<size_t>(pos)] = index;
            for (Runner& runner : bases_)
                if (runner.on && runner.bat == up)
                    runner.bat = index;
            if (c_.rows)
                before_ += "|" + name + " leaves the game hurt|Substitution: " + sub.name + " replaces " + name +
                           (pos >= 1 ? std::string(" at ") + kPositionText[static_cast<size_t>(pos)]
                                     : std::string(" as the designated hitter"));
            g_.injuries.push_back({b.team, false, slot, sub.slot, pos, inning_});
            if (planned)
                b.hurtBatter = -1;
        }
        if (!f.pitchersMayBeHurt || f.arm().scripted || pitcherDraw > kPitcherChance)
            return;
        const int i = nextReliever(f);
        if (i < 0)
            return;
        const std::string name = f.arm().name;
        const int slot = f.arm().slot;
        f.used[static_cast<size_t>(i)] = true;
        if (c_.rows)
            before_ += "|" + name + " leaves the game hurt";
        bringIn(f, f.bullpen[static_cast<size_t>(i)], 3 * hurt_.in(1, 3) + hurt_.in(0, 2), false);
        g_.injuries.push_back({f.team, true, slot, f.bullpen[static_cast<size_t>(i)], 0, inning_});
    }

    // Whether the batter of a slot plays a fielding position (1 C ... 8 RF) by his pool.
    bool fitsPosition(int team, int slot, int pos) const
    {
        const int pool = d_.gBatterPool.get(team, slot);
        return pool == 11 ? pos >= 6 : pool >= 6 && pool <= 10 && pool - 5 == pos;
    }

    // the home club bats in the ninth inning or later: its winning run ends the game
    bool lastHalfOfGame() const { return !top_ && inning_ >= 9; }

    int onBase() const { return bases_[0].on + bases_[1].on + bases_[2].on; }

    // A putout, an assist, an error or a hit saved of fielder pos (0 the pitcher).
    void credit(Club& f, int pos, int kind) // kind 0 putout, 1 assist, 2 error, 3 hit saved
    {
        if (pos == 0) {
            if (kind == 3)
                if (TeamTally* t = teamTally(f.team)) {
                    ++t->diagnostics[31];
                    ++t->diagnostics[30];
                }
            static constexpr int kStat[] = {35, 36, 37, 41};
            p2(f, f.arm(), kStat[kind]);
            return;
        }
        const int idx = f.fielder[static_cast<size_t>(pos)];
        const Bat& b = f.bats[static_cast<size_t>(idx)];
        if (kind == 3)
            if (TeamTally* t = teamTally(f.team)) {
                ++t->diagnostics[static_cast<size_t>(31 + pos)];
                ++t->diagnostics[30];
            }
        static constexpr int kBase[] = {54, 53, 80, 115};
        bat(f, b, kBase[kind] + (kind <= 1 ? 2 * pos : pos));
    }

    // Every fielder in the game and the pitcher count the outs made.
    void outsMade(Club& f, const Situation& s, int outs)
    {
        if (outs <= 0)
            return;
        for (int pos = 1; pos <= 8; ++pos) {
            Bat& b = f.bats[static_cast<size_t>(f.fielder[static_cast<size_t>(pos)])];
            b.outsInField += outs;
            bat(f, b, 92 + pos, outs);
        }
        Arm& a = f.arm();
        a.outs += outs;
        p1(f, a, 0, outs);
        p1(f, a, f.home ? 40 + 9 : 52 + 9, outs);
        p1(f, a, (s.batterLeft ? 64 : 76) + 9, outs);
        p1(f, a, (s.empty ? 88 : 100) + 9, outs);
        p1(f, a, (a.starter ? 112 : 124) + 9, outs);
        p1(f, a, (c_.firstHalf ? 136 : 148) + 9, outs);
        if (f.home)
            p1(f, a, 35, outs);
        if (!a.starter)
            p2(f, a, 0, outs);
        if (TeamTally* t = teamTally(f.team); t && a.slot >= 0 && a.slot < kTallySlots)
            t->slot[static_cast<size_t>(a.slot)].month[static_cast<size_t>(c_.month)][3] += outs;
    }

    Situation situation(const Club& b, const Bat& batter) const
    {
        Situation s;
        s.home = b.home;
        const Club& f = &b == &v_ ? h_ : v_;
        const char throws = f.arms[static_cast<size_t>(f.cur)].throws;
        s.pitcherLeft = throws == 'L';
        const char side = batter.bats == 'S' ? (throws == 'L' ? 'R' : 'L') : batter.bats;
        s.batterLeft = side == 'L';
        s.empty = onBase() == 0;
        s.risp = bases_[1].on || bases_[2].on;
        s.onFirst = bases_[0].on;
        // the pinch-hitting split counts the turn at bat he came in for, not his later ones
        s.pinch = batter.pinchTurn;
        return s;
    }

    // The batting line's counts of one plate appearance (blocks of ten:
    // AB, H, 2B, 3B, HR, BB, SO, HP, R, RBI).
    void countBatter(Club& c, Bat& b, const Situation& s, Kind k, int rbi)
    {
        const bool hit = isHit(k);
        const bool walk = k == Kind::Walk || k == Kind::IntentionalWalk;
        const bool atBat = !walk && k != Kind::HitByPitch && k != Kind::SacrificeFly && k != Kind::SacrificeHit;
        const int ab = atBat, h = hit, d2 = k == Kind::Double, d3 = k == Kind::Triple, hr = k == Kind::Homer;
        const int bb = walk, so = k == Kind::Strikeout, hp = k == Kind::HitByPitch;
        b.ab += ab, b.h += h, b.doubles += d2, b.triples += d3, b.hr += hr, b.bb += bb, b.k += so, b.hbp += hp;
        b.rbi += rbi;
        b.sf += k == Kind::SacrificeFly;
        b.sh += k == Kind::SacrificeHit;
        b.gdp += k == Kind::DoublePlay || k == Kind::TriplePlay;
        const int line[10] = {ab, h, d2, d3, hr, bb, so, hp, 0, rbi};
        // by fielding position (1 the designated hitter or the pitcher, 10 pinch-hitting) and by place:
        // AB, H, HP, RBI, 2B, 3B, HR, BB, SO, IBB
        const int byPlace[10] = {ab, h, hp, rbi, d2, d3, hr, bb, so, k == Kind::IntentionalWalk};
        if (TeamTally* t = teamTally(c.team)) {
            const int fieldIndex = s.pinch ? 10 : (b.pos >= 1 && b.pos <= 8 ? b.pos + 1 : 1);
            for (int i = 0; i < 10; ++i) {
                t->fieldPos[static_cast<size_t>(fieldIndex)][static_cast<size_t>(i)] += byPlace[i];
                t->lineupPos[static_cast<size_t>(b.place + 1)][static_cast<size_t>(i)] += byPlace[i];
            }
            if (b.slot < 0) {
                auto& m = t->staffMonth[static_cast<size_t>(c_.month)];
                m[0] += ab, m[1] += h, m[2] += hr;
            } else if (b.slot < kTallySlots) {
                auto& m = t->slot[static_cast<size_t>(b.slot)].month[static_cast<size_t>(c_.month)];
                m[0] += ab, m[1] += h, m[2] += hr;
            }
        }
        if (b.slot < 0) {
            // the pitcher's own batting, besides the staff's line
            for (auto [k1, v] : {std::pair{16, ab}, {17, h}, {18, d2}, {19, d3}, {20, hr}, {21, rbi}, {22, bb}, {23, so},
                                 {24, static_cast<int>(k == Kind::SacrificeHit)}})
                pitcherBatting1(c, b, k1, v);
            pitcherBatting2(c, b, 44, k == Kind::DoublePlay || k == Kind::TriplePlay);
            pitcherBatting2(c, b, 46, k == Kind::SacrificeFly);
            pitcherBatting2(c, b, 47, hp);
        }
        for (auto [k1, v] : {std::pair{0, ab}, {1, h}, {3, rbi}, {4, d2}, {5, d3}, {6, hr}, {7, bb}, {8, so},
                             {12, static_cast<int>(k == Kind::IntentionalWalk)}, {13, hp},
                             {15, static_cast<int>(k == Kind::SacrificeHit)},
                             {16, static_cast<int>(k == Kind::DoublePlay || k == Kind::TriplePlay)},
                             {33, static_cast<int>(k == Kind::SacrificeFly)}, {101, h + d2 + 2 * d3 + 3 * hr}})
            bat(c, b, k1, v);
        if (k == Kind::Ground || k == Kind::DoublePlay || k == Kind::TriplePlay || k == Kind::SacrificeHit)
            bat(c, b, 17);
        if (k == Kind::Fly || k == Kind::SacrificeFly)
            bat(c, b, 18);
        if (s.home)
            for (auto [k1, v] : {std::pair{38, ab}, {39, h}, {40, hr}, {41, rbi}, {43, d2}, {44, d3}, {45, bb}})
                bat(c, b, k1, v);
        if (s.risp) {
            bat(c, b, 46, ab);
            bat(c, b, 47, h);
        }
        if (s.onFirst) {
            bat(c, b, 48, ab);
            bat(c, b, 49, h);
        }
        if (s.empty) {
            bat(c, b, 50, ab);
            bat(c, b, 51, h);
        }
        if (s.onFirst && outs_ < 2)
            bat(c, b, 54);
        bat(c, b, s.pitcherLeft ? 89 : 91, ab);
        bat(c, b, s.pitcherLeft ? 90 : 92, h);
        if (s.pinch) {
            bat(c, b, 52, ab);
            bat(c, b, 53, h);
            bat(c, b, 102, hr);
            bat(c, b, 124, bb);
        }
        const auto block = [&](int base) {
            for (int i = 0; i < 10; ++i)
                bat(c, b, base + i, line[i]);
        };
        block(s.home ? 126 : 136);
        block(s.pitcherLeft ? 146 : 156);
        block(s.empty ? 166 : 176);
        if (s.pinch)
            block(186);
        block(c_.firstHalf ? 196 : 206);
    }

    // The pitching line's counts of one plate appearance (blocks of twelve:
    // AB, H, 2B, 3B, HR, BB, SO, HB, -, outs, SH, SF; the outs as they are made).
    void countPitcher(Club& f, Arm& a, const Situation& s, Kind k)
    {
        const bool hit = isHit(k);
        const bool walk = k == Kind::Walk || k == Kind::IntentionalWalk;
        const bool atBat = !walk && k != Kind::HitByPitch && k != Kind::SacrificeFly && k != Kind::SacrificeHit;
        const int ab = atBat, h = hit, hr = k == Kind::Homer, bb = walk, so = k == Kind::Strikeout;
        const int hb = k == Kind::HitByPitch;
        ++a.bf;
        a.h += h, a.hr += hr, a.bb += bb, a.k += so, a.hbp += hb;
        for (auto [k1, v] : {std::pair{1, h}, {4, bb}, {5, so}, {6, hr}, {7, hb},
                             {10, static_cast<int>(k == Kind::IntentionalWalk)}})
            p1(f, a, k1, v);
        if (k == Kind::Ground || k == Kind::DoublePlay || k == Kind::TriplePlay || k == Kind::SacrificeHit)
            p1(f, a, 11);
        if (k == Kind::Fly || k == Kind::SacrificeFly)
            p1(f, a, 15);
        const bool pitchingHome = f.home;
        if (pitchingHome)
            p1(f, a, 37, hr);
        const int line[12] = {ab, h, k == Kind::Double, k == Kind::Triple, hr, bb, so, hb, 0, 0,
                              k == Kind::SacrificeHit, k == Kind::SacrificeFly};
        const auto block = [&](int base) {
            for (int i = 0; i < 12; ++i)
                if (line[i])
                    p1(f, a, base + i, line[i]);
        };
        block(pitchingHome ? 40 : 52);
        block(s.batterLeft ? 64 : 76);
        block(s.empty ? 88 : 100);
        block(a.starter ? 112 : 124);
        block(c_.firstHalf ? 136 : 148);
        const auto pair = [&](int first, bool when) {
            if (when) {
                p2(f, a, first, ab);
                p2(f, a, first + 1, h);
            }
        };
        pair(1, s.risp);
        pair(3, s.onFirst);
        pair(5, s.empty);
        pair(pitchingHome ? 7 : 9, true);
        pair(s.batterLeft ? 11 : 13, true);
        if (s.onFirst && outs_ < 2)
            p2(f, a, 30);
        if (k == Kind::DoublePlay || k == Kind::TriplePlay)
            p2(f, a, 29);
    }

    // A run scores: the runner's, the batter's runs batted in are counted by
    // the caller; the arm that let him on is charged, earned or not.
    void score(Club& b, Club& f, const Runner& runner)
    {
        Bat& who = b.bats[static_cast<size_t>(runner.bat)];
        ++who.r;
        {
            bat(b, who, 2);
            const auto run = [&](int base) { bat(b, who, base + 8); };
            run(b.home ? 126 : 136);
            run(runner.vsLeft ? 146 : 156);
            run(runner.empty ? 166 : 176);
            if (runner.pinch)
                run(186);
            run(c_.firstHalf ? 196 : 206);
        }
        Arm& charged = f.arms[static_cast<size_t>(runner.arm >= 0 ? runner.arm : f.cur)];
        ++charged.r;
        p1(f, charged, 2);
        if (runner.earned) {
            ++charged.er;
            p1(f, charged, 3);
            if (f.home)
                p1(f, charged, 38);
            if (!charged.starter)
                p2(f, charged, 38);
            if (TeamTally* t = teamTally(f.team); t && charged.slot < kTallySlots)
                ++t->slot[static_cast<size_t>(charged.slot)].month[static_cast<size_t>(c_.month)][4];
        }
        const bool wasAhead = b.runs > f.runs;
        ++b.runs;
        b.line.back() = std::to_string(std::stoi(b.line.back()) + 1);
        // the run difference of everyone in the game
        for (Club* c : {&b, &f}) {
            const int sign = c == &b ? 1 : -1;
            for (int place = 0; place < 9; ++place) {
                Bat& x = c->bats[static_cast<size_t>(c->at[static_cast<size_t>(place)])];
                (sign > 0 ? x.runsFor : x.runsAgainst) += 1;
            }
            (sign > 0 ? c->arm().runsFor : c->arm().runsAgainst) += 1;
        }
        // a lead lost on a reliever who came in to save it
        Arm& now = f.arm();
        if (!now.starter && now.saveSituation && b.runs >= f.runs)
            now.blown = true;
        if (!wasAhead && b.runs > f.runs) {
            // this run puts the batting club ahead
            lastLead_.club = &b == &v_ ? 0 : 1;
            lastLead_.winArm = b.cur;
            lastLead_.loseArm = runner.arm >= 0 ? runner.arm : f.cur;
            lastLead_.batter = runBatter_;
        }
    }

    // The rates of one plate appearance: the batter's met with the pitcher's.
    PlayRates meet(const Bat& b, const Arm& a) const
    {
        const EraRates& lb = eraRates(b.era);
        const EraRates& lp = eraRates(a.era);
        PlayRates r;
        r.bb = oddsMeet(b.rates.bb, a.rates.bb, (lb.bb + lp.bb) / 2);
        r.so = oddsMeet(b.rates.so, a.rates.so, (lb.so + lp.so) / 2);
        r.avg = oddsMeet(b.rates.avg, a.rates.avg, (lb.avg + lp.avg) / 2) * kHitLevel;
        r.hr = std::min(r.avg * 0.5, oddsMeet(b.rates.hr, a.rates.hr, (lb.hr + lp.hr) / 2));
        r.hbp = (b.rates.hbp + a.rates.hbp) / 2;
        return r;
    }

    // The home club's edge: its batters, at their own park before their own
    // crowd, hit and walk a little more and strike out a little less, the
    // visitors the other way (real leagues' home clubs win .535 to .545).
    static PlayRates atPark(PlayRates r, bool home)
    {
        const double sign = home ? 1 : -1;
        r.avg *= 1 + sign * kHomeEdge.avg;
        r.bb *= 1 + sign * kHomeEdge.bb;
        r.so *= 1 - sign * kHomeEdge.so;
        return r;
    }

    // A pinch hitter's turn, the one he came in for: sent up cold off the
    // bench against a pitcher already loose, he hits less and strikes out
    // more than his rates give (real pinch hitters bat some .025 to .035
    // below their leagues).
    static PlayRates offTheBench(PlayRates r, bool pinchTurn)
    {
        if (!pinchTurn)
            return r;
        r.avg *= kPinchHitting.avg;
        r.hr *= kPinchHitting.hr;
        r.so *= kPinchHitting.so;
        return r;
    }

    // Errors a fielder of an era makes on a ball put in play (per chance):
    // many in the early game's gloves and fields, few in the modern one.
    static double errorRate(int era) { return era <= 2 ? .07 : era <= 4 ? .045 : era <= 8 ? .032 : .025; }

    // How often a runner of an era goes on a pitch: the early game ran,
    // the lively-ball years and the fifties stayed put, the seventies and
    // eighties ran again.
    static double stealFactor(int era)
    {
        static constexpr double kFactor[20] = {1,   2.2, 2.2, 2.0, 1.1, 0.7, 0.6, 0.55, 0.6, 0.8, 1.2,
                                               1.5, 1.6, 1.4, 1.2, 1.1, 0.9, 0.8, 0.85, 0.95};
        return kFactor[static_cast<size_t>(std::clamp(era, 1, 19))];
    }

    const Bat& runnerAt(const Club& b, int base) const
    {
        return b.bats[static_cast<size_t>(bases_[static_cast<size_t>(base)].bat)];
    }

    // A play on the bases before the next pitch (a steal, a pickoff, a balk,
    // a wild pitch or a passed ball); false when there is none.
    bool basesEvent(Club& b, Club& f, std::vector<Runner>& scorers, std::string& play, int& outs)
    {
        if (onBase() == 0)
            return false;
        Arm& arm = f.arm();
        const Bat& catcher = f.bats[static_cast<size_t>(f.fielder[1])];
        const double u = r_.uniform();
        const auto allMoveUp = [&] {
            if (bases_[2].on)
                scorers.push_back(bases_[2]);
            bases_ = {Runner{}, bases_[0], bases_[1]};
        };
        // a runner on first with second open, or on second with third open
        const bool firstToSecond = bases_[0].on && !bases_[1].on;
        const bool secondToThird = bases_[1].on && !bases_[2].on && !bases_[0].on;
        // a strong arm behind the plate keeps some runners from going and
        // throws out more of those who go
        const double armFactor = 1.3 - .3 * catcher.arm;
        double steal = 0;
        if (firstToSecond)
            steal = .062 * runnerAt(b, 0).speed * stealFactor(runnerAt(b, 0).era) * armFactor;
        else if (secondToThird && outs_ < 2)
            steal = .015 * runnerAt(b, 1).speed * stealFactor(runnerAt(b, 1).era) * armFactor;
        const double pickoff = bases_[0].on ? .0035 : .0008;
        const double balk = .0012, wild = .014, passed = .0025;
        double at = steal;
        if (u < at) {
            const int from = firstToSecond ? 0 : 1;
            Bat& runner = b.bats[static_cast<size_t>(bases_[static_cast<size_t>(from)].bat)];
            const double success =
                std::clamp(.62 + .08 * runner.speed + (from == 1 ? .05 : 0.0) - .1 * (catcher.arm - 1), .45, .9);
            p1(f, arm, 14);
            bat(f, catcher, 32);
            if (r_.uniform() < success) {
                ++runner.sb;
                bat(b, runner, 9);
                p1(f, arm, 12);
                if (from == 1)
                    bat(b, runner, 107);
                play = runner.name + (from == 0 ? " steals second" : " steals third");
                bases_[static_cast<size_t>(from + 1)] = bases_[static_cast<size_t>(from)];
                bases_[static_cast<size_t>(from)] = Runner{};
                // now and then the throw gets away and he takes another base
                if (r_.uniform() < .025) {
                    credit(f, 1, 2);
                    ++f.errors;
                    play += "; the catcher's throw gets away and the runners move up";
                    if (bases_[2].on)
                        bases_[2].earned = false;
                    allMoveUp();
                }
            } else {
                ++runner.cs;
                bat(b, runner, 10);
                if (from == 1)
                    bat(b, runner, 108);
                bat(f, catcher, 30);
                credit(f, 1, 1);
                credit(f, from == 0 ? (r_.uniform() < .45 ? 5 : 3) : 4, 0);
                outs = 1;
                play = runner.name + (from == 0 ? " is caught stealing second" : " is caught stealing third");
                bases_[static_cast<size_t>(from)] = Runner{};
            }
            return true;
        }
        if (u < (at += pickoff)) {
            const int from = bases_[0].on ? 0 : bases_[1].on ? 1 : 2;
            const Bat& runner = runnerAt(b, from);
            p1(f, arm, 13);
            credit(f, 0, 1);
            credit(f, from == 0 ? 2 : from == 1 ? 5 : 4, 0);
            outs = 1;
            play = runner.name + " is picked off " + (from == 0 ? "first" : from == 1 ? "second" : "third") + " by " +
                   arm.name;
            bases_[static_cast<size_t>(from)] = Runner{};
            return true;
        }
        if (u < (at += balk)) {
            p1(f, arm, 9);
            play = "Balk by " + arm.name + "; the runners move up";
            allMoveUp();
            return true;
        }
        if (u < (at += wild)) {
            p1(f, arm, 8);
            play = "Wild pitch by " + arm.name + "; the runners move up";
            allMoveUp();
            return true;
        }
        if (u < (at += passed)) {
            bat(f, catcher, 29);
            play = "Passed ball; the runners move up";
            if (bases_[2].on)
                bases_[2].earned = false;
            allMoveUp();
            return true;
        }
        return false;
    }

    // The fielder of a ball put in play that is not a hit: 0 the pitcher, 1 to
    // 8 the catcher to right field; a ground ball goes to the infield.
    int groundFielder() { return pickFielder({{0, 7}, {2, 9}, {3, 26}, {4, 22}, {5, 30}, {1, 1}}); }
    int flyFielder() { return pickFielder({{6, 25}, {7, 30}, {8, 25}, {2, 3}, {3, 8}, {4, 5}, {5, 7}, {1, 1}}); }

    // Where a fly an outfielder caught went, told by the man who caught it.
    std::string flyWay(int fielder)
    {
        const int w = told_.in(0, 3);
        return fielder == 6 ? (w == 0 ? "left-center" : "left")
               : fielder == 8 ? (w == 0 ? "right-center" : "right")
                              : (w == 0 ? "left-center" : w == 1 ? "right-center" : "center");
    }
    int pickFielder(std::initializer_list<std::pair<int, int>> table)
    {
        int total = 0;
        for (const auto& [pos, w] : table)
            total += w;
        int p = r_.in(1, total);
        for (const auto& [pos, w] : table)
            if ((p -= w) <= 0)
                return pos;
        return table.begin()->first;
    }

    // The batter's turn: what he does and where the runners go.
    Kind batterEvent(Club& b, Club& f, Bat& batter, Runner me, std::vector<Runner>& scorers, std::string& play,
                     int& outs, bool& infieldHit, bool& rbiCounts)
    {
        Arm& arm = f.arm();
        const size_t way = static_cast<size_t>(words_.in(0, 4));
        const std::string dir = kDirections[way];
        // the zone of the field a ball is hit to: 20 plus its fielder's number
        // (0 the pitcher ... 8 right field); a hit past the infield by its way
        zone_ = -1;
        const int hitZone = 20 + std::array<int, 5>{6, 7, 8, 6, 8}[way];
        const int margin = lead(b);
        const bool close = std::abs(margin) <= 2;
        const bool pitcherBats = batter.slot < 0;
        const auto forced = [&] {
            if (bases_[0].on) {
                if (bases_[1].on) {
                    if (bases_[2].on)
                        scorers.push_back(bases_[2]);
                    bases_[2] = bases_[1];
                }
                bases_[1] = bases_[0];
            }
            bases_[0] = me;
        };
        // the intentional walk: with first base open and a runner in
        // scoring position, a man dangerous as he hits in this league (his
        // average and his power, dangerOf) late in a close game, or a
        // strong one with a man on second; or the man before the pitcher
        // with two out. A weak hitter is not walked to reach the better men
        // after him.
        const bool firstOpen = !bases_[0].on && (bases_[1].on || bases_[2].on);
        const int nextPlace = (b.up + 1) % 9;
        const bool pitcherNext = b.order[static_cast<size_t>(nextPlace)].pos == kPitcherTurn && inning_ <= 7;
        const double danger = dangerNow(b, batter);
        if (firstOpen && !pitcherBats &&
            ((inning_ >= 7 && close && danger > 1.08 && r_.uniform() < .5) ||
             (pitcherNext && outs_ == 2 && r_.uniform() < .5) ||
             (inning_ >= 8 && close && danger > 1 && r_.uniform() < .12) ||
             (outs_ >= 1 && bases_[1].on && danger > 1.15 && r_.uniform() < .1))) {
            forced();
            play = batter.name + " is walked intentionally";
            return Kind::IntentionalWalk;
        }
        // the sacrifice bunt: the pitcher with a runner on first or second and
        // fewer than two out; a weak man late in a close game with none out
        const bool buntBases = (bases_[0].on || bases_[1].on) && !bases_[2].on && outs_ < 2;
        const bool earlyGame = batter.era <= 8;
        const bool bunt = buntBases &&
                          ((pitcherBats && r_.uniform() < (earlyGame ? .7 : .55)) ||
                           (!pitcherBats && inning_ >= 7 && std::abs(margin) <= 1 && outs_ == 0 &&
                            batter.rates.avg < eraRates(batter.era).avg && r_.uniform() < .3) ||
                           (!pitcherBats && earlyGame && outs_ == 0 && r_.uniform() < .05));
        if (bunt) {
            ++b.bunts;
            const double u = r_.uniform();
            const int fielder = pickFielder({{0, 40}, {1, 10}, {4, 30}, {2, 20}});
            zone_ = 20 + fielder;
            if (u < .08) {
                ++b.buntHits;
                infieldHit = true;
                bases_ = {me, bases_[0], bases_[1]};
                play = batter.name + " bunts for a hit";
                return Kind::Single;
            }
            if (u < .25) {
                // the lead runner is forced out
                const int forcedAt = bases_[1].on ? 2 : 1;
                credit(f, fielder, 1);
                credit(f, forcedAt == 2 ? 4 : 5, 0);
                outs = 1;
                if (forcedAt == 2)
                    bases_ = {me, bases_[0], Runner{}};
                else
                    bases_ = {me, Runner{}, Runner{}};
                play = batter.name + " bunts into a force play";
                return Kind::Ground;
            }
            credit(f, fielder, 1);
            credit(f, fielder == 2 ? 3 : 2, 0);
            outs = 1;
            bases_ = {Runner{}, bases_[0], bases_[1]};
            play = batter.name + " lays down a sacrifice bunt";
            return Kind::SacrificeHit;
        }
        // a fast man leading off an inning now and then bunts for a hit
        if (onBase() == 0 && outs_ == 0 && !pitcherBats && batter.speed > 1.3 &&
            r_.uniform() < .02) {
            ++b.bunts;
            ++b.buntHitTries;
            if (r_.uniform() < .45) {
                ++b.buntHits;
                infieldHit = true;
                bases_[0] = me;
                play = batter.name + " bunts for a hit";
                zone_ = 24;
                return Kind::Single;
            }
            const int fielder = pickFielder({{0, 40}, {1, 10}, {4, 40}, {2, 10}});
            zone_ = 20 + fielder;
            credit(f, fielder, 1);
            credit(f, fielder == 2 ? 3 : 2, 0);
            outs = 1;
            play = batter.name + " is thrown out trying to bunt for a hit";
            return Kind::Ground;
        }
        // the hit and run: with a runner on first alone and fewer than two out
        // he goes with the pitch; the batter swings, and a single takes the
        // runner to third more often, a ground ball no double play
        const bool hitAndRun = bases_[0].on && !bases_[1].on && !bases_[2].on && outs_ < 2 && !pitcherBats &&
                               b.bats[static_cast<size_t>(bases_[0].bat)].speed >= .8 &&
                               manager_.uniform() < .08;
        b.hitAndRuns += hitAndRun;
        const PlayRates r = offTheBench(atPark(meet(batter, arm), b.home), batter.pinchTurn);
        double u = r_.uniform();
        if (u < r.hbp) {
            forced();
            play = batter.name + " is hit by a pitch";
            return Kind::HitByPitch;
        }
        u -= r.hbp;
        if (u < r.bb) {
            forced();
            play = batter.name + " walks";
            return Kind::Walk;
        }
        // an at-bat: a strikeout, a hit or a ball put in play
        const double atBatShare = std::max(.5, 1 - r.hbp - r.bb);
        const double v = r_.uniform();
        const double so = r.so / atBatShare;
        if (v < so) {
            outs = 1;
            credit(f, 1, 0);
            // now and then a man called out on strikes argues his way out of
            // the game (one strikeout in two may bring the argument: the
            // draws the game's plays have always taken); a strikeout is
            // called, not swung at, about one time in four
            const bool mayArgue = words_.in(0, 1) == 0;
            ejectPending_ = mayArgue && !pitcherBats && manager_.uniform() < .015;
            const bool looking = ejectPending_ || told_.in(0, 99) < 24;
            play = batter.name + (looking ? " strikes out looking" : " strikes out swinging");
            return Kind::Strikeout;
        }
        if (v < so + r.avg) {
            const double w = (v - so) / r.avg;
            const double homer = r.hr / r.avg;
            if (w < homer) {
                for (int i : {2, 1, 0})
                    if (bases_[static_cast<size_t>(i)].on)
                        scorers.push_back(bases_[static_cast<size_t>(i)]);
                scorers.push_back(me);
                if (scorers.size() == 4) {
                    bat(b, batter, 104);
                    ++batter.grandSlams;
                }
                bases_ = {};
                play = batter.name + " homers to " + dir;
                zone_ = hitZone;
                return Kind::Homer;
            }
            const double x = (w - homer) / (1 - homer);
            const double triple = batter.era <= 6 ? .06 : .025;
            if (x < triple) {
                for (int i : {2, 1, 0})
                    if (bases_[static_cast<size_t>(i)].on)
                        scorers.push_back(bases_[static_cast<size_t>(i)]);
                bases_ = {Runner{}, Runner{}, me};
                play = batter.name + " triples to " + dir;
                zone_ = hitZone;
                return Kind::Triple;
            }
            if (x < triple + .21) {
                for (int i : {2, 1})
                    if (bases_[static_cast<size_t>(i)].on)
                        scorers.push_back(bases_[static_cast<size_t>(i)]);
                Runner first = bases_[0];
                bases_ = {Runner{}, me, Runner{}};
                play = batter.name + " doubles to " + dir;
                zone_ = hitZone;
                if (first.on) {
                    // the runner from first tries to score
                    if (r_.uniform() < (outs_ == 2 ? .6 : .4)) {
                        if (r_.uniform() < .06) {
                            const int of = pickFielder({{6, 1}, {7, 1}, {8, 1}});
                            credit(f, of, 1);
                            credit(f, 1, 0);
                            outs = 1;
                            play += "; " + b.bats[static_cast<size_t>(first.bat)].name + " is thrown out at the plate";
                        } else {
                            scorers.push_back(first);
                        }
                    } else {
                        bases_[2] = first;
                    }
                }
                return Kind::Double;
            }
            // a single: the runner from third scores, from second most of the time
            infieldHit = r_.uniform() < .1;
            const Runner second = bases_[1], first = bases_[0];
            if (bases_[2].on)
                scorers.push_back(bases_[2]);
            bases_ = {me, Runner{}, Runner{}};
            play = batter.name + (infieldHit ? " beats out an infield single" : " singles to " + dir);
            zone_ = infieldHit ? 25 : hitZone;
            int thrownOut = -1;
            if (second.on) {
                if (!infieldHit && r_.uniform() < (outs_ == 2 ? .85 : .6)) {
                    if (r_.uniform() < .05)
                        thrownOut = 2;
                    else
                        scorers.push_back(second);
                } else {
                    bases_[2] = second;
                }
            }
            if (first.on) {
                if (!infieldHit && !bases_[2].on && r_.uniform() < (hitAndRun ? .65 : .3)) {
                    if (thrownOut < 0 && r_.uniform() < .04)
                        thrownOut = 1;
                    else
                        bases_[2] = first;
                } else {
                    bases_[1] = first;
                }
            }
            if (thrownOut >= 0) {
                const int of = pickFielder({{6, 1}, {7, 1}, {8, 1}});
                const Runner& out = thrownOut == 2 ? second : first;
                credit(f, of, 1);
                credit(f, thrownOut == 2 ? 1 : 4, 0);
                outs = 1;
                play += "; " + b.bats[static_cast<size_t>(out.bat)].name + " is thrown out at " +
                        (thrownOut == 2 ? "the plate" : "third");
            }
            return Kind::Single;
        }
        // a ball put in play and not a hit: an out, unless the fielder errs
        const bool ground = r_.uniform() < .47;
        const int fielder = ground ? groundFielder() : flyFielder();
        zone_ = 20 + fielder;
        const double errs = errorRate(fielder == 0 ? arm.era : f.bats[static_cast<size_t>(f.fielder[static_cast<size_t>(fielder)])].era);
        if (r_.uniform() < errs * (ground ? 1.3 : .5)) {
            me.earned = false;
            forced();
            credit(f, fielder, 2);
            ++f.errors;
            ++errorOuts_;
            rbiCounts = false;
            play = batter.name + " reaches on an error by the " + kFielderWords[static_cast<size_t>(fielder)];
            return Kind::Error;
        }
        if (ground) {
            // a triple play now and then, with runners on first and second and none out
            if (bases_[0].on && bases_[1].on && outs_ == 0 && (fielder == 4 || fielder == 5) && r_.uniform() < .009) {
                credit(f, 4, 0);
                credit(f, 4, 1);
                credit(f, 3, 0);
                credit(f, 3, 1);
                credit(f, 2, 0);
                outs = 3;
                ++f.triplePlays;
                bases_ = {};
                play = batter.name + " grounds into a triple play";
                return Kind::TriplePlay;
            }
            // the double play on a runner forced at second
            if (bases_[0].on && outs_ < 2 && fielder != 1 && !hitAndRun) {
                const double dp = std::clamp(.5 - .08 * batter.speed, .25, .55);
                const double w = r_.uniform();
                const int pivot = fielder == 3 ? 5 : fielder == 5 ? 3 : (r_.uniform() < .65 ? 3 : 5);
                if (w < dp) {
                    credit(f, fielder, 1);
                    credit(f, pivot, 0);
                    credit(f, pivot, 1);
                    credit(f, 2, 0);
                    outs = 2;
                    ++f.doublePlays;
                    rbiCounts = false;
                    // the others move up (with one out the inning is over)
                    if (bases_[2].on)
                        scorers.push_back(bases_[2]);
                    bases_ = {Runner{}, Runner{}, bases_[1]};
                    play = batter.name + " grounds into a double play";
                    return Kind::DoublePlay;
                }
                if (w < dp + .3) {
                    // the lead runner forced at second, the batter safe at first
                    credit(f, fielder, 1);
                    credit(f, pivot, 0);
                    outs = 1;
                    // a runner on second is forced to third, one on third home with the bases full
                    std::array<Runner, 3> next{me, Runner{}, Runner{}};
                    if (bases_[2].on) {
                        if (bases_[1].on || (outs_ < 2 && r_.uniform() < .5))
                            scorers.push_back(bases_[2]);
                        else
                            next[2] = bases_[2];
                    }
                    if (bases_[1].on)
                        next[2] = bases_[1];
                    bases_ = next;
                    play = batter.name + " forces a runner at second";
                    return Kind::Ground;
                }
            }
            outs = 1;
            if (fielder == 2 && r_.uniform() < .5) {
                credit(f, 2, 0);
            } else {
                credit(f, fielder, 1);
                credit(f, fielder == 2 ? 0 : 2, 0);
            }
            if (r_.uniform() < .03)
                credit(f, fielder, 3);
            // the runners move up on the throw to first
            const bool rightSide = fielder == 2 || fielder == 3;
            std::array<Runner, 3> next{};
            if (bases_[2].on) {
                if (outs_ < 2 && r_.uniform() < .55)
                    scorers.push_back(bases_[2]);
                else
                    next[2] = bases_[2];
            }
            if (bases_[1].on) {
                if (!next[2].on && (bases_[0].on || r_.uniform() < (rightSide ? .75 : .35)))
                    next[2] = bases_[1];
                else
                    next[1] = bases_[1];
            }
            if (bases_[0].on && next[1].on)
                next[0] = bases_[0];
            else if (bases_[0].on)
                next[1] = bases_[0];
            bases_ = next;
            play = batter.name + " grounds out to the " + kFielderWords[static_cast<size_t>(fielder)];
            return Kind::Ground;
        }
        outs = 1;
        credit(f, fielder, 0);
        if (r_.uniform() < .03)
            credit(f, fielder, 3);
        const bool outfield = fielder >= 6;
        if (outfield && bases_[2].on && outs_ < 2 && r_.uniform() < .62) {
            // the runner from third tags up
            if (r_.uniform() < .04) {
                credit(f, fielder, 1);
                credit(f, 1, 0);
                outs = 2;
                ++f.doublePlays;
                play = batter.name + " flies out to " + flyWay(fielder) + "; " +
                       b.bats[static_cast<size_t>(bases_[2].bat)].name + " is thrown out at the plate";
                bases_[2] = Runner{};
                return Kind::Fly;
            }
            scorers.push_back(bases_[2]);
            bases_[2] = Runner{};
            if (bases_[1].on && r_.uniform() < .3)
                bases_[2] = bases_[1], bases_[1] = Runner{};
            play = batter.name + " hits a sacrifice fly to " + flyWay(fielder);
            return Kind::SacrificeFly;
        }
        if (outfield && bases_[1].on && !bases_[2].on && outs_ < 2 && r_.uniform() < .3)
            bases_[2] = bases_[1], bases_[1] = Runner{};
        const bool liner = r_.uniform() < .2 && fielder != 1; // (a catcher's is a pop-up)
        // a fly caught in foul ground: most of the catcher's, many of the
        // corner infielders', a few of the corner outfielders'
        const int foulPercent = fielder == 1                   ? 75
                                : fielder == 2 || fielder == 4 ? 40
                                : fielder == 6 || fielder == 8 ? 8
                                                               : 0;
        const bool foul = !liner && told_.in(0, 99) < foulPercent;
        if (foul)
            play = batter.name + " fouls out to " +
                   (outfield ? std::string(fielder == 6 ? "left" : "right")
                             : "the " + std::string(kFielderWords[static_cast<size_t>(fielder)]));
        else
            play = batter.name + (outfield ? (liner ? " lines out to " : " flies out to ") + flyWay(fielder)
                                           : (liner ? " lines out to the " : " pops out to the ") +
                                                 std::string(kFielderWords[static_cast<size_t>(fielder)]));
        return Kind::Fly;
    }

    // One plate appearance (or a play on the bases) and the row after it;
    // true when the game is over.
    bool plateAppearance()
    {
        Club& b = batting();
        Club& f = fielding();
        maybeChangePitcher(f, false);
        // a pitcher's turn: whoever pitches now, unless a bench batter hits for him
        if (b.order[static_cast<size_t>(b.up)].pos == kPitcherTurn)
            b.at[static_cast<size_t>(b.up)] = pitcherBat(b);
        pinchHitter();
        const int up = b.at[static_cast<size_t>(b.up)];
        Bat& batter = b.bats[static_cast<size_t>(up)];
        const Situation s = situation(b, batter);
        Arm& arm = f.arm();
        const int armIndex = f.cur;
        std::vector<Runner> scorers;
        Runner me;
        me.on = true;
        me.bat = up;
        me.arm = armIndex;
        me.vsLeft = s.pitcherLeft;
        me.empty = s.empty;
        me.pinch = s.pinch;
        std::string play;
        int outs = 0;
        bool infieldHit = false, rbiCounts = true;
        const bool onBases = basesEvent(b, f, scorers, play, outs);
        Kind k = Kind::Walk;
        ejectPending_ = false;
        if (!onBases) {
            k = batterEvent(b, f, batter, me, scorers, play, outs, infieldHit, rbiCounts);
            arm.pitches += pitchesOf(k);
            if (zone_ >= 0)
                bat(b, batter, zone_);
        }
        // the outs first: a run that scores on the third out of a force or
        // of the batter at first does not count
        const bool thirdOut = outs_ + outs >= 3;
        if (thirdOut && (k == Kind::DoublePlay || k == Kind::TriplePlay || k == Kind::Ground || k == Kind::Strikeout ||
                         k == Kind::SacrificeHit || onBases))
            scorers.clear();
        // the statistics of the play
        if (!onBases) {
            const int rbi = rbiCounts ? static_cast<int>(scorers.size()) : 0;
            countBatter(b, batter, s, k, rbi);
            if (infieldHit && batter.slot >= 0)
                bat(b, batter, 19);
            countPitcher(f, arm, s, k);
            b.hits += isHit(k);
            ++plateAppearances_;
            batter.pinchTurn = false;
            if (TeamTally* t = teamTally(f.team)) {
                const bool out = k == Kind::Ground || k == Kind::Fly || k == Kind::SacrificeFly ||
                                 k == Kind::SacrificeHit || k == Kind::DoublePlay || k == Kind::TriplePlay;
                const bool inPlay = out || k == Kind::Error || k == Kind::Single || k == Kind::Double ||
                                    k == Kind::Triple;
                t->ballsInPlay += inPlay;
                t->ballsInPlayOut += out;
            }
            if (k == Kind::IntentionalWalk && walksHalf_ == 0) {
                walksHalf_ = 1;
                runsAtWalk_ = b.runs;
            } else if (k == Kind::IntentionalWalk) {
                ++walksHalf_;
            }
            b.up = (b.up + 1) % 9;
        }
        // the earned runs: none once the inning would have ended without the errors
        if (outs_ + errorOuts_ >= 3)
            for (Runner& runner : scorers)
                runner.earned = false;
        outs_ += outs;
        outsMade(f, s, outs);
        runBatter_ = !onBases && rbiCounts && !scorers.empty() ? up : -1;
        std::vector<std::string> after;
        const bool homer = k == Kind::Homer && !onBases;
        for (const Runner& runner : scorers) {
            // the winning run ends the game (a home run's runs all count)
            if (lastHalfOfGame() && h_.runs > v_.runs && !homer)
                break;
            if (c_.rows)
                after.push_back(b.bats[static_cast<size_t>(runner.bat)].name + " scores");
            score(b, f, runner);
        }
        if (c_.rows) {
            play_ = "|" + play;
            after_ = after.empty() ? std::string() : "|" + joined(after, "|");
        }
        if (ejectPending_)
            ejectBatter(b, up);
        extra_.clear();
        endCode_.clear();
        // the scripted reliever leaves once a run he let on has scored
        if (f.arm().scripted && f.arm().r > 0) {
            Arm& gone = f.arm();
            gone.scripted = false;
            gone.outLimit = 0;
            const int i = nextReliever(f);
            if (i >= 0) {
                f.used[static_cast<size_t>(i)] = true;
                bringIn(f, f.bullpen[static_cast<size_t>(i)], 3 + 3 * r_.in(0, 1), false);
            }
        }

        const bool walkOff = lastHalfOfGame() && h_.runs > v_.runs;
        if (walkOff) {
            if (c_.rows)
                extra_ = "|The " + nick(g_.home) + " win it in the bottom of the " + ordinal(inning_) + "!";
            endCode_ = "E";
            b.leftOnBase += onBase();
            row();
            return true;
        }
        if (outs_ < 3) {
            hurtOnPlay(b, f, up, onBases);
            row();
            return false;
        }
        // the half is over: its intentional walks held when no run scored after them
        b.leftOnBase += onBase();
        if (walksHalf_ > 0 && b.runs == runsAtWalk_)
            f.intentionalWalksHeld += walksHalf_;
        walksHalf_ = 0;
        endCode_ = top_ ? "M" : "E";
        const bool homeLeads = h_.runs > v_.runs;
        const bool rain = g_.rainAfter > 0 && inning_ == g_.rainAfter && h_.runs != v_.runs && (!top_ || homeLeads);
        const bool gameOver = rain || (!top_ && inning_ >= 9 && h_.runs != v_.runs) || (top_ && inning_ >= 9 && homeLeads);
        if (gameOver) {
            if (top_)
                h_.line.push_back("X");
            g_.rainShortened = rain;
            outs_ = 0;
            bases_ = {};
            row();
            return true;
        }
        if (!top_)
            ++inning_;
        top_ = !top_;
        startHalf();
        row();
        return false;
    }

    // A batter's items of a play row: a pinch hitter who stayed in the game
    // shows his position while his club is in the field.
    std::string batterItems(const Bat& b, bool fielding) const
    {
        const std::string average = averageText(b.beforeH + b.h, b.beforeAb + b.ab);
        const bool pinch = b.pinch && !(fielding && b.pos >= 1 && b.pos <= 8);
        const char* pos = pinch ? "PH" : kPositionText[static_cast<size_t>(std::clamp(b.pos, 0, 9))];
        char buf[200];
        const int n = std::snprintf(buf, sizeof buf, "%d-%s-%d-%d-%d-%d-%d-%d-%d-%s", static_cast<int>(b.id), pos,
                                    b.h, b.ab, b.r, b.hr, b.rbi, b.bb, b.k, average.c_str());
        return n >= 0 && n < static_cast<int>(sizeof buf) ? std::string(buf, static_cast<size_t>(n)) : std::string();
    }

    std::string pitcherItems(const Arm& a) const
    {
        const std::string ip = ipText(a.outs);
        const std::string era = eraText(a.beforeEr + a.er, a.beforeOuts + a.outs);
        char buf[200];
        const int n = std::snprintf(buf, sizeof buf, "%d-0-0-0-%s-%s-%d-%d-%d-%d-%d", static_cast<int>(a.id),
                                    era.c_str(), ip.c_str(), a.h, a.hr, a.bb, a.k, a.er);
        return n >= 0 && n < static_cast<int>(sizeof buf) ? std::string(buf, static_cast<size_t>(n)) : std::string();
    }

    void row()
    {
        if (!c_.rows) {
            before_.clear();
            return;
        }
        Club& b = batting();
        Club& f = fielding();
        std::vector<std::string> x(53);
        x[0] = std::to_string(g_.gameNo);
        x[1] = std::to_string(v_.runs) + "-" + std::to_string(v_.hits) + "-" + std::to_string(v_.errors);
        x[2] = std::to_string(h_.runs) + "-" + std::to_string(h_.hits) + "-" + std::to_string(h_.errors);
        x[3] = std::to_string(b.up + 1);
        x[4] = "1";
        x[7] = pitcherItems(v_.arm());
        x[8] = pitcherItems(h_.arm());
        for (int i = 0; i < 9; ++i) {
            x[static_cast<size_t>(9 + i)] =
                batterItems(v_.bats[static_cast<size_t>(v_.at[static_cast<size_t>(i)])], &f == &v_);
            x[static_cast<size_t>(18 + i)] =
                batterItems(h_.bats[static_cast<size_t>(h_.at[static_cast<size_t>(i)])], &f == &h_);
        }
        for (int pos = 1; pos <= 8; ++pos)
            x[static_cast<size_t>(26 + pos)] = f.bats[static_cast<size_t>(f.fielder[static_cast<size_t>(pos)])].label;
        for (size_t base = 0; base < 3; ++base)
            x[35 + base] = bases_[base].on ? b.bats[static_cast<size_t>(bases_[base].bat)].label : std::string();
        x[38] = joined(v_.line, "-");
        x[39] = joined(h_.line, "-");
        x[40] = std::to_string(inning_);
        x[41] = top_ ? "Top" : "Bottom";
        x[42] = std::to_string(outs_);
        const bool late = inning_ >= 7;
        if (late && bases_[2].on && outs_ < 2)
            x[43] = "1";
        else if (late && bases_[0].on && !bases_[1].on && outs_ == 0)
            x[43] = "2";
        if (inning_ >= 8 && std::abs(v_.runs - h_.runs) <= 1)
            x[44] = "1";
        if (!top_ && inning_ >= 9 && bases_[2].on)
            x[45] = "1";
        x[46] = before_;
        x[47] = play_;
        x[48] = after_;
        x[49] = extra_;
        x[52] = endCode_;
        out_ += joined(x, ",") + "\r\n";
        before_.clear();
    }

    // The decisions, the games' records and what every player's line adds up to.
    void finish()
    {
        const bool homeWon = h_.runs > v_.runs;
        Club& w = homeWon ? h_ : v_;
        Club& l = homeWon ? v_ : h_;
        const int winner = homeWon ? 1 : 0;
        int winArm = 0, loseArm = 0, gwBatter = -1;
        if (lastLead_.club == winner) {
            winArm = lastLead_.winArm;
            loseArm = lastLead_.loseArm;
            gwBatter = lastLead_.batter;
        }
        // a starter wins only with five innings pitched; else the reliever who pitched most
        if (w.arms[static_cast<size_t>(winArm)].starter && w.arms[static_cast<size_t>(winArm)].outs < 15 &&
            w.arms.size() > 1) {
            size_t best = 1;
            for (size_t i = 2; i < w.arms.size(); ++i)
                if (w.arms[i].outs > w.arms[best].outs)
                    best = i;
            winArm = static_cast<int>(best);
        }
        w.arms[static_cast<size_t>(winArm)].decision = "W";
        l.arms[static_cast<size_t>(loseArm)].decision = "L";
        // the save: the last of the winners' relievers, when he finished what he came in to save
        Arm& last = w.arms.back();
        if (w.arms.size() > 1 && static_cast<int>(w.arms.size() - 1) != winArm && last.outs > 0 &&
            (last.saveSituation || last.outs >= 9) && !last.blown)
            last.decision = "S";
        for (Club* c : {&w, &l}) {
            for (size_t i = 1; i < c->arms.size(); ++i) {
                Arm& a = c->arms[i];
                const bool finished = i + 1 == c->arms.size();
                if (a.decision.empty() && a.saveSituation && !a.blown && !finished && a.outs > 0)
                    a.decision = "H";
                if (a.decision.empty() && a.blown)
                    a.decision = "BS";
            }
            c->arms.back().finished = true;
        }
        if (!c_.tally)
            return;
        // the pitchers' games
        for (Club* c : {&v_, &h_}) {
            const bool won = c == &w;
            const Club& other = c == &v_ ? h_ : v_;
            for (size_t i = 0; i < c->arms.size(); ++i) {
                Arm& a = c->arms[i];
                const auto add = [&](int which, int k) {
                    if (which == 1)
                        p1(*c, a, k);
                    else
                        p2(*c, a, k);
                };
                SlotTally* t = tallyOf(c->team, a.slot);
                const bool whole = c->arms.size() == 1;
                if (a.decision == "W") {
                    add(1, 25);
                    if (c->home)
                        add(1, 32);
                    if (t)
                        ++t->month[static_cast<size_t>(c_.month)][5];
                } else if (a.decision == "L") {
                    add(1, 26);
                    if (c->home)
                        add(1, 33);
                    if (t)
                        ++t->month[static_cast<size_t>(c_.month)][6];
                } else if (a.decision == "S") {
                    add(1, 31);
                    if (c->home)
                        add(1, 34);
                    if (t)
                        ++t->month[static_cast<size_t>(c_.month)][7];
                } else if (a.decision == "H") {
                    add(2, 16);
                }
                if (a.blown)
                    add(2, 15);
                if (a.finished && !a.starter)
                    add(2, 17);
                if (a.starter) {
                    if (whole) {
                        add(1, 29);
                        if (other.runs == 0)
                            add(1, 30);
                        if (a.h <= 3)
                            add(2, 22 + a.h);
                        if (a.h == 0 && a.bb == 0 && a.hbp == 0 && c->errors == 0)
                            add(2, 21);
                    }
                    // the quality start; a win without one is a cheap win, a loss with one a tough loss
                    const bool quality = a.outs >= 18 && a.er <= 3;
                    if (quality)
                        add(2, 20);
                    if (a.decision == "W" && !quality)
                        add(2, 18);
                    if (a.decision == "L" && quality)
                        add(2, 19);
                    p2(*c, a, 31, c->runs);
                    if (t) {
                        ++t->pitcherStart[won ? 1 : 2];
                    }
                }
                if (t) {
                    t->pitcherStart[3] += a.runsFor - a.runsAgainst;
                    t->pitcherStart[4] += a.outs;
                }
                // the two figures of the SOO rating: a game, and a tenth of a point a strikeout over two
                p2(*c, a, 43);
                p2(*c, a, 42, 4 + a.k / 2);
            }
            // the club's diagnostics
            if (TeamTally* tt = teamTally(c->team)) {
                auto& dg = tt->diagnostics;
                const Arm& starter = c->arms.front();
                dg[1] += c->bunts;
                dg[3] += static_cast<int>(std::lround(56 + 100 * starter.talent));
                if (c->arms.size() > 1) {
                    double relief = 0;
                    for (size_t i = 1; i < c->arms.size(); ++i)
                        relief += 28 + 50 * c->arms[i].talent;
                    dg[4] += static_cast<int>(std::lround(relief / static_cast<double>(c->arms.size() - 1)));
                }
                dg[0] += c->defensiveSubs;
                dg[2] += c->hitAndRuns;
                dg[5] += c->pinchHitters;
                dg[6] += starter.outs;
                dg[7] += c->starterOutInning > 0 && starter.outs < 15 && starter.r <= 2;
                dg[8] += starter.r >= 6;
                dg[9] += c->leftOnBase;
                dg[10] += c->buntHits;
                dg[11] += c->buntHitTries;
                ++dg[static_cast<size_t>(c->starterOutInning >= 1 && c->starterOutInning <= 9 ? 11 + c->starterOutInning : 21)];
                dg[29] += c->intentionalWalksHeld;
                dg[40] += c->ejections;
                tt->doublePlays += c->doublePlays;
                tt->triplePlays += c->triplePlays;
            }
            // the batters' games
            for (const Bat& b : c->bats) {
                if (b.slot < 0)
                    continue;
                SlotTally* t = tallyOf(c->team, b.slot);
                if (!t)
                    continue;
                if (b.starter) {
                    ++t->batterStart[won ? 1 : 2];
                }
                t->batterStart[3] += b.runsFor - b.runsAgainst;
                t->batterStart[4] += b.outsInField;
                if (b.h >= 2)
                    ++t->bat[103];
                if (b.h > 0 && b.doubles > 0 && b.triples > 0 && b.hr > 0 && b.h - b.doubles - b.triples - b.hr > 0)
                    ++t->bat[105];
                if (b.ab > 0) {
                    t->hittingStreak = b.h > 0 ? t->hittingStreak + 1 : 0;
                    t->bat[35] = t->hittingStreak;
                    if (t->hittingStreak > t->bat[37]) {
                        t->bat[37] = t->hittingStreak;
                        t->longestStreakDay = c_.day;
                    }
                }
            }
            if (gwBatter >= 0 && c == &w) {
                const Bat& b = c->bats[static_cast<size_t>(gwBatter)];
                if (b.slot >= 0)
                    bat(*c, b, 106);
            }
        }
    }

    void finalRow()
    {
        const bool homeWon = h_.runs > v_.runs;
        Club& w = homeWon ? h_ : v_;
        Club& l = homeWon ? v_ : h_;
        const auto withDecision = [](Club& c, const char* which) -> const Arm* {
            for (const Arm& a : c.arms)
                if (a.decision == which)
                    return &a;
            return nullptr;
        };
        const Arm* won = withDecision(w, "W");
        const Arm* lost = withDecision(l, "L");
        const Arm* saved = withDecision(w, "S");
        std::vector<std::string> f;
        f.push_back(std::to_string(g_.gameNo));
        f.push_back(std::to_string(g_.attendance));
        if (won)
            f.push_back("Winning Pitcher: " + won->name + " (" + std::to_string(won->beforeW + 1) + "-" +
                        std::to_string(won->beforeL) + ")|" + std::to_string(won->id));
        if (lost)
            f.push_back("Losing Pitcher: " + lost->name + " (" + std::to_string(lost->beforeW) + "-" +
                        std::to_string(lost->beforeL + 1) + ")");
        if (saved)
            f.push_back("Save: " + saved->name + " (" + std::to_string(saved->beforeSv + 1) + ")");
        const Bat* best = nullptr;
        int bestScore = -1;
        for (Club* c : {&v_, &h_})
            for (const Bat& b : c->bats) {
                const int score = b.h * 2 + b.hr * 3 + b.rbi * 2 + b.r;
                if (score > bestScore)
                    bestScore = score, best = &b;
            }
        if (best) {
            std::string line = " " + best->name + " " + std::to_string(best->h) + "-for-" + std::to_string(best->ab);
            if (best->hr)
                line += " " + std::to_string(best->hr) + " HR";
            if (best->rbi)
                line += " " + std::to_string(best->rbi) + " RBI";
            f.push_back("Top Performer:" + line + "|" + std::to_string(best->id));
        }
        out_ += joined(f, ",") + "\r\n";
    }

    static std::vector<ReplayBoxLine> box(const Club& c)
    {
        std::vector<const Bat*> order;
        for (const Bat& b : c.bats)
            order.push_back(&b);
        // by place in the order, each substitute after the man he batted for
        std::stable_sort(order.begin(), order.end(), [](const Bat* a, const Bat* b) {
            return a->place != b->place ? a->place < b->place : a->entry < b->entry;
        });
        std::vector<ReplayBoxLine> out;
        for (const Bat* b : order) {
            ReplayBoxLine l;
            l.slot = b->slot >= 0 ? b->slot : b->pslot;
            l.pitcher = b->slot < 0;
            l.pos = b->pinch ? "PH" : kPositionText[static_cast<size_t>(std::clamp(b->pos, 0, 9))];
            l.atBats = b->ab, l.runs = b->r, l.hits = b->h, l.rbi = b->rbi, l.homeRuns = b->hr, l.walks = b->bb;
            l.strikeouts = b->k, l.doubles = b->doubles, l.triples = b->triples, l.steals = b->sb;
            l.caughtStealing = b->cs, l.sacrificeFlies = b->sf, l.sacrificeHits = b->sh, l.hitByPitch = b->hbp;
            l.doublePlays = b->gdp;
            l.grandSlams = b->grandSlams;
            l.average = averageText(b->beforeH + b->h, b->beforeAb + b->ab);
            out.push_back(l);
        }
        return out;
    }

    static std::vector<ReplayPitchLine> pitching(const Club& c)
    {
        std::vector<ReplayPitchLine> out;
        for (const Arm& a : c.arms) {
            ReplayPitchLine l;
            l.slot = a.slot;
            l.era = eraText(a.beforeEr + a.er, a.beforeOuts + a.outs);
            l.outs = a.outs, l.hits = a.h, l.runs = a.r, l.earnedRuns = a.er, l.walks = a.bb, l.strikeouts = a.k;
            l.homeRuns = a.hr, l.hitBatters = a.hbp;
            l.decision = a.decision;
            l.wins = a.beforeW + (a.decision == "W");
            l.losses = a.beforeL + (a.decision == "L");
            l.saves = a.beforeSv + (a.decision == "S");
            out.push_back(l);
        }
        return out;
    }

    struct Lead {
        int club = -1, winArm = 0, loseArm = 0, batter = -1;
    };

    const LeagueData& d_;
    const FolderNames& names_;
    const LeagueLevel& level_; // the eras' level of the league's men
    ReplayGame& g_;
    const GameContext& c_;
    ReplayDraw r_;     // the plays
    ReplayDraw words_; // the words that tell them
    ReplayDraw manager_; // the pitches, the hit and run, the late defensive replacement, the ejections
    ReplayDraw hurt_;    // the injuries (a game nobody is hurt in plays as it would without them)
    ReplayDraw told_;  // how an out was made (called or swinging, in foul ground, where a fly went)
    Club v_, h_;
    int entries_ = 0;
    int inning_ = 1;
    bool top_ = true;
    int outs_ = 0;
    std::array<Runner, 3> bases_{};
    int errorOuts_ = 0; // the outs the fielders' errors of the half took away
    int plateAppearances_ = 0; // the game's so far
    int pinchTried_ = -1;      // the plate appearance the manager weighed a pinch hitter for
    int walksHalf_ = 0, runsAtWalk_ = 0; // the half's intentional walks, the runs when the first was given
    int runBatter_ = -1;
    bool ejectPending_ = false; // the batter of the play argued a called third strike
    int zone_ = -1;             // the batted ball's zone (batting statistics 20 to 28), -1 none
    Lead lastLead_;
    std::string before_, play_, after_, extra_, endCode_;
    std::string out_;
};

} // namespace

int ReplayGame::vRuns() const { return std::accumulate(vLine.begin(), vLine.end(), 0); }

int ReplayGame::hRuns() const
{
    int s = 0;
    for (int v : hLine)
        s += std::max(v, 0);
    return s;
}

const char* windText(int direction) { return kWind[static_cast<size_t>(std::clamp(direction, 0, 3))]; }

GamePlayer::GamePlayer(const LeagueData& d, const DataFolderOf& folder) : impl_(new Impl(d, folder)) {}

GamePlayer::~GamePlayer() { delete impl_; }

void GamePlayer::play(ReplayGame& g, const GameSide& visitor, const GameSide& home, const GameContext& c,
                      uint64_t seed)
{
    GameWriter w(impl_->d, impl_->names, impl_->level, g, c, seed);
    w.write(visitor, home);
}

BatterStrength GamePlayer::batterStrength(int team, int slot) const
{
    int era = 0;
    const PlayRates r = batterRatesOf(impl_->d, impl_->names, team, slot, &era);
    BatterStrength b;
    const double atBat = 1 - r.bb - r.hbp;
    b.onBase = r.bb + r.hbp + atBat * r.avg;
    b.homers = atBat * r.hr;
    b.value = b.onBase + r.avg + 3 * r.hr;
    return b;
}

std::string replayRows(const LeagueData& d, const DataFolderOf& folder, std::vector<ReplayGame>& games,
                       uint64_t seed)
{
    SeasonTally tally = tallyOfLeague(d);
    GamePlayer player(d, folder);
    GameContext c;
    c.tally = &tally;
    std::string out;
    ReplayDraw r(seed);
    for (ReplayGame& g : games) {
        const bool dh = d.gDesignatedHitter != "N";
        const GameSide visitor = plainSide(d, g.visitor, g.gameNo, dh);
        const GameSide home = plainSide(d, g.home, g.gameNo, dh);
        player.play(g, visitor, home, c, r.next());
        out += g.rows;
    }
    return out;
}

} // namespace datagen
