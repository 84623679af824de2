#include "replays.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "leaguedata/playername.h"
#include "platform/strings.h"
#include "rng.h"

namespace datagen {

namespace {

class ReplayDraw : public SplitDraw {
public:
    explicit ReplayDraw(uint64_t seed) : SplitDraw(seed, 0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL) {}
};

// Batting order positions, and the fielders of row fields 28 to 35.
constexpr std::array<const char*, 9> kPositions = {"CF", "2B", "LF", "1B", "RF", "3B", "SS", "C", "DH"};
constexpr std::array<const char*, 8> kFieldOrder = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr std::array<const char*, 5> kDirections = {"left", "center", "right", "left-center", "right-center"};
constexpr std::array<const char*, 4> kWind = {"In", "Out", "L to R", "R to L"};

struct Bat {
    int32_t id = 0;
    std::string name, pos;
    std::string label; // his name on the field, as the viewer's lineups give it
    std::string average;
    int h = 0, ab = 0, r = 0, hr = 0, rbi = 0, bb = 0, k = 0, doubles = 0, steals = 0;
};

struct Arm {
    int32_t id = 0;
    std::string name, era, record;
    int outs = 0, h = 0, hr = 0, bb = 0, k = 0, er = 0;
};

struct Club {
    int team = 0;
    std::vector<Bat> all;     // everyone who batted, in order of appearance
    std::array<size_t, 9> slot{}; // the lineup: indexes into all
    std::vector<Bat> bench;
    std::vector<Arm> arms;    // everyone who pitched; the last one is in the game
    std::vector<Arm> bullpen; // relievers not yet used
    int runs = 0, hits = 0, errors = 0;
    std::vector<std::string> line;
    int up = 0; // lineup index of the next batter
    bool pinched = false;
    Bat& bat(int i) { return all[slot[static_cast<size_t>(i)]]; }
    Arm& arm() { return arms.back(); }
};

enum class Kind { Single, Double, Homer, Walk, Error, Strikeout, Ground, Fly, Steal };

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

std::string plain(std::string name)
{
    while (!name.empty() && static_cast<unsigned char>(name.back()) >= 0x80)
        name.pop_back();
    return name;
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

// A row's items, printed at once: a replay writes them for every batter of
// every row, and a chain of string sums costs the generator most of its time.
std::string batterItems(const Bat& b)
{
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, "%d-%s-%d-%d-%d-%d-%d-%d-%d-%s", static_cast<int>(b.id), b.pos.c_str(),
                                b.h, b.ab, b.r, b.hr, b.rbi, b.bb, b.k, b.average.c_str());
    if (n >= 0 && n < static_cast<int>(sizeof buf))
        return std::string(buf, static_cast<size_t>(n));
    return std::to_string(b.id) + "-" + b.pos + "-" + std::to_string(b.h) + "-" + std::to_string(b.ab) + "-" +
           std::to_string(b.r) + "-" + std::to_string(b.hr) + "-" + std::to_string(b.rbi) + "-" + std::to_string(b.bb) +
           "-" + std::to_string(b.k) + "-" + b.average;
}

std::string pitcherItems(const Arm& a)
{
    const std::string ip = ipText(a.outs);
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, "%d-0-0-0-%s-%s-%d-%d-%d-%d-%d", static_cast<int>(a.id), a.era.c_str(),
                                ip.c_str(), a.h, a.hr, a.bb, a.k, a.er);
    if (n >= 0 && n < static_cast<int>(sizeof buf))
        return std::string(buf, static_cast<size_t>(n));
    return std::to_string(a.id) + "-0-0-0-" + a.era + "-" + ip + "-" + std::to_string(a.h) + "-" +
           std::to_string(a.hr) + "-" + std::to_string(a.bb) + "-" + std::to_string(a.k) + "-" + std::to_string(a.er);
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

std::string record(const LeagueData& d, int team)
{
    int w = 0, l = 0;
    for (int m = 1; m <= 7; ++m) {
        w += d.gTeamMonthWins.get(team, m);
        l += d.gTeamMonthLosses.get(team, m);
    }
    return std::to_string(w) + "-" + std::to_string(l);
}

class GameWriter {
public:
    GameWriter(const LeagueData& d, const FolderNames& names, ReplayGame& g, ReplayDraw& r)
        : d_(d), names_(names), g_(g), r_(r)
    {
    }

    std::string write()
    {
        club(v_, g_.visitor);
        club(h_, g_.home);
        header();
        // errors: each one in a half in which the club that made it is in the field
        const int innings = g_.innings();
        errorsIn_.assign(static_cast<size_t>(innings) * 2, 0);
        for (int e = 0; e < g_.hErrors; ++e)
            ++errorsIn_[static_cast<size_t>(r_.in(0, innings - 1) * 2)]; // the visitors bat
        for (int e = 0; e < g_.vErrors; ++e) {
            int i = r_.in(0, innings - 1);
            if (g_.hLine[static_cast<size_t>(i)] < 0)
                i = 0;
            ++errorsIn_[static_cast<size_t>(i * 2 + 1)];
        }
        before_ = "|" + d_.gTeamName.get(g_.visitor) + " at " + d_.gTeamName.get(g_.home) + "|Starting for the " +
                  nick(g_.home) + ": " + plain(h_.arm().name);
        startHalf();
        row();
        for (;;) {
            const bool over = plateAppearance();
            if (over)
                break;
        }
        finalRow();
        g_.vHits = v_.hits;
        g_.hHits = h_.hits;
        g_.vErrors = v_.errors;
        g_.hErrors = h_.errors;
        g_.vBatting = box(v_);
        g_.hBatting = box(h_);
        g_.vPitching = pitching(v_);
        g_.hPitching = pitching(h_);
        return out_;
    }

private:
    std::string nick(int team) const
    {
        const std::string name = d_.gTeamName.get(team);
        const size_t sp = name.rfind(' ');
        return sp == std::string::npos ? name : name.substr(sp + 1);
    }

    void club(Club& c, int team)
    {
        c.team = team;
        int shown = 0;
        for (int s = 0; s <= d_.brLimit; ++s) {
            const std::string name = d_.gBatterName.get(team, s);
            if (name.empty() || name == kOpenSlotName)
                continue;
            Bat b;
            b.id = d_.gBatterDbId.get(team, s);
            b.name = plain(name);
            b.label = fieldLabel(names_, b.id, name);
            char avg[16];
            std::snprintf(avg, sizeof avg, ".%03d", r_.in(205, 330));
            b.average = avg;
            if (shown < 9) {
                b.pos = kPositions[static_cast<size_t>(shown)];
                c.slot[static_cast<size_t>(shown)] = c.all.size();
                c.all.push_back(b);
            } else {
                b.pos = "DH";
                c.bench.push_back(b);
            }
            ++shown;
        }
        // the starter of the day, then the bullpen from the sixth slot on
        std::vector<Arm> staff;
        for (int s = 0; s <= d_.prLimit; ++s) {
            const std::string name = d_.gPitcherName.get(team, s);
            if (name.empty() || name == kOpenSlotName)
                continue;
            Arm a;
            a.id = d_.gPitcherDbId.get(team, s);
            a.name = plain(name);
            char era[16];
            std::snprintf(era, sizeof era, "%d.%02d", r_.in(2, 5), r_.in(0, 99));
            a.era = era;
            a.record = std::to_string(r_.in(2, 12)) + "-" + std::to_string(r_.in(2, 12));
            staff.push_back(a);
        }
        if (staff.empty())
            staff.push_back(Arm{});
        const size_t starter = static_cast<size_t>(g_.gameNo) % std::min<size_t>(5, staff.size());
        c.arms.push_back(staff[starter]);
        for (size_t i = 5; i < staff.size(); ++i)
            c.bullpen.push_back(staff[i]);
    }

    void header()
    {
        std::vector<std::string> f(21);
        f[0] = std::to_string(g_.gameNo);
        f[1] = g_.date;
        f[2] = d_.gTeamName.get(g_.visitor);
        f[3] = d_.gTeamName.get(g_.home);
        f[4] = "^";
        const int wind = r_.in(0, 18);
        f[9] = kWind[static_cast<size_t>(r_.in(0, 3))];
        f[10] = std::to_string(wind < 4 ? 0 : wind);
        f[11] = std::to_string(r_.in(48, 94));
        f[13] = g_.archiveKey;
        f[14] = record(d_, g_.visitor);
        f[15] = record(d_, g_.home);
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

    void startHalf()
    {
        outs_ = 0;
        bases_ = {-1, -1, -1};
        batting().line.push_back("0");
        Club& f = fielding();
        const bool change = (inning_ == 7 || inning_ == 9 || inning_ == 12) && !f.bullpen.empty();
        if (change) {
            Arm next = f.bullpen.front();
            f.bullpen.erase(f.bullpen.begin());
            before_ += "|Pitching change: " + next.name + " replaces " + f.arm().name;
            f.arms.push_back(next);
        }
        const size_t i = static_cast<size_t>((inning_ - 1) * 2 + (top_ ? 0 : 1));
        errorsLeft_ = i < errorsIn_.size() ? errorsIn_[i] : 0;
        target_ = top_ ? g_.vLine[static_cast<size_t>(inning_ - 1)] : g_.hLine[static_cast<size_t>(inning_ - 1)];
        scored_ = 0;
        pinchHitter();
    }

    void pinchHitter()
    {
        Club& c = batting();
        if (c.up != 8 || inning_ < 7 || c.pinched || c.bench.empty())
            return;
        Bat b = c.bench.front();
        c.bench.erase(c.bench.begin());
        before_ += "|Pinch hitter: " + b.name + " bats for " + c.bat(8).name;
        c.slot[8] = c.all.size();
        c.all.push_back(b);
        c.pinched = true;
    }

    bool lastHalfOfGame() const { return !top_ && inning_ == g_.innings(); }

    int runsOf(Kind k) const
    {
        const int on = (bases_[0] >= 0) + (bases_[1] >= 0) + (bases_[2] >= 0);
        switch (k) {
        case Kind::Single: return bases_[2] >= 0;
        case Kind::Double: return (bases_[1] >= 0) + (bases_[2] >= 0);
        case Kind::Homer: return on + 1;
        case Kind::Walk:
        case Kind::Error: return on == 3;
        default: return 0;
        }
    }

    bool allowed(Kind k) const
    {
        if (k == Kind::Steal)
            return bases_[0] >= 0 && bases_[1] < 0;
        if (k == Kind::Strikeout || k == Kind::Ground || k == Kind::Fly)
            return scored_ >= target_ || outs_ < 2;
        return runsOf(k) <= target_ - scored_;
    }

    Kind choose()
    {
        if (errorsLeft_ > 0 && allowed(Kind::Error)) {
            --errorsLeft_;
            return Kind::Error;
        }
        struct W {
            Kind k;
            int w;
        };
        const bool scoring = scored_ < target_;
        const W table[] = {{Kind::Strikeout, scoring ? 2 : 3}, {Kind::Ground, scoring ? 2 : 4},
                           {Kind::Fly, scoring ? 1 : 3},       {Kind::Single, 3},
                           {Kind::Double, 1},                  {Kind::Homer, scoring ? 2 : 0},
                           {Kind::Walk, 1},                    {Kind::Steal, 1}};
        int total = 0;
        for (const W& w : table)
            total += allowed(w.k) ? w.w : 0;
        int pick = r_.in(1, std::max(1, total));
        for (const W& w : table) {
            if (!allowed(w.k))
                continue;
            pick -= w.w;
            if (pick <= 0)
                return w.k;
        }
        return Kind::Strikeout;
    }

    // One plate appearance (or a steal) and the row after it; true when the
    // game is over.
    bool plateAppearance()
    {
        Club& b = batting();
        Club& f = fielding();
        const Kind k = choose();
        const int up = b.up;
        Bat& batter = b.bat(up);
        std::vector<int> scorers;
        auto advanceForced = [&] {
            if (bases_[0] >= 0) {
                if (bases_[1] >= 0) {
                    if (bases_[2] >= 0)
                        scorers.push_back(bases_[2]);
                    bases_[2] = bases_[1];
                }
                bases_[1] = bases_[0];
            }
            bases_[0] = up;
        };
        const std::string dir = kDirections[static_cast<size_t>(r_.in(0, 4))];
        std::string play;
        switch (k) {
        case Kind::Single:
            if (bases_[2] >= 0)
                scorers.push_back(bases_[2]);
            bases_ = {up, bases_[0], bases_[1]};
            play = batter.name + " singles to " + dir;
            break;
        case Kind::Double:
            for (int i : {2, 1})
                if (bases_[static_cast<size_t>(i)] >= 0)
                    scorers.push_back(bases_[static_cast<size_t>(i)]);
            bases_ = {-1, up, bases_[0]};
            play = batter.name + " doubles to " + dir;
            break;
        case Kind::Homer:
            for (int i : {2, 1, 0})
                if (bases_[static_cast<size_t>(i)] >= 0)
                    scorers.push_back(bases_[static_cast<size_t>(i)]);
            scorers.push_back(up);
            bases_ = {-1, -1, -1};
            play = batter.name + " homers to " + dir;
            break;
        case Kind::Walk:
            advanceForced();
            play = batter.name + " walks";
            break;
        case Kind::Error:
            advanceForced();
            play = batter.name + " reaches on an error by the " +
                   std::string(kFieldOrder[static_cast<size_t>(r_.in(1, 4))]);
            break;
        case Kind::Strikeout:
            ++outs_;
            play = batter.name + (r_.in(0, 1) ? " strikes out swinging" : " strikes out looking");
            break;
        case Kind::Ground:
            ++outs_;
            play = batter.name + " grounds out to " + (r_.in(0, 1) ? "short" : "second");
            break;
        case Kind::Fly:
            ++outs_;
            play = batter.name + " flies out to " + dir;
            break;
        case Kind::Steal:
            play = b.bat(bases_[0]).name + " steals second";
            ++b.bat(bases_[0]).steals;
            bases_ = {-1, bases_[0], bases_[2]};
            break;
        }
        // the statistics of the play
        Arm& arm = f.arm();
        if (k != Kind::Steal) {
            const bool hit = k == Kind::Single || k == Kind::Double || k == Kind::Homer;
            batter.ab += k != Kind::Walk;
            batter.h += hit;
            batter.hr += k == Kind::Homer;
            batter.doubles += k == Kind::Double;
            batter.bb += k == Kind::Walk;
            batter.k += k == Kind::Strikeout;
            if (k != Kind::Error)
                batter.rbi += static_cast<int>(scorers.size());
            b.hits += hit;
            f.errors += k == Kind::Error;
            arm.h += hit;
            arm.hr += k == Kind::Homer;
            arm.bb += k == Kind::Walk;
            arm.k += k == Kind::Strikeout;
            arm.outs += k == Kind::Strikeout || k == Kind::Ground || k == Kind::Fly;
            b.up = (b.up + 1) % 9;
        }
        std::vector<std::string> after;
        for (int s : scorers) {
            Bat& runner = b.bat(s);
            ++runner.r;
            ++arm.er;
            after.push_back(runner.name + " scores");
            const bool wasAhead = b.runs > f.runs;
            ++b.runs;
            ++scored_;
            b.line.back() = std::to_string(std::stoi(b.line.back()) + 1);
            if (!wasAhead && b.runs > f.runs) {
                // this run puts the batting club ahead
                winner_ = &b == &v_ ? 0 : 1;
                winArm_ = b.arm();
                loseArm_ = f.arm();
            }
        }
        play_ = "|" + play;
        after_ = after.empty() ? std::string() : "|" + joined(after, "|");
        extra_.clear();
        endCode_.clear();

        const bool walkOff = lastHalfOfGame() && h_.runs > v_.runs;
        if (walkOff) {
            extra_ = "|The " + nick(g_.home) + " win it in the bottom of the " + ordinal(inning_) + "!";
            endCode_ = "E";
            row();
            return true;
        }
        if (outs_ < 3) {
            pinchHitter();
            row();
            return false;
        }
        // the half is over
        endCode_ = top_ ? "M" : "E";
        const bool homeLeads = h_.runs > v_.runs;
        const bool gameOver = (!top_ && inning_ >= g_.innings()) || (top_ && inning_ == g_.innings() && homeLeads);
        if (gameOver) {
            if (top_)
                h_.line.push_back("X");
            outs_ = 0;
            bases_ = {-1, -1, -1};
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

    void row()
    {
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
            x[static_cast<size_t>(9 + i)] = batterItems(v_.bat(i));
            x[static_cast<size_t>(18 + i)] = batterItems(h_.bat(i));
        }
        for (size_t p = 0; p < kFieldOrder.size(); ++p)
            for (int i = 0; i < 9; ++i)
                if (f.bat(i).pos == kFieldOrder[p])
                    x[27 + p] = f.bat(i).label;
        for (size_t base = 0; base < 3; ++base)
            x[35 + base] = bases_[base] >= 0 ? b.bat(bases_[base]).label : std::string();
        x[38] = joined(v_.line, "-");
        x[39] = joined(h_.line, "-");
        x[40] = std::to_string(inning_);
        x[41] = top_ ? "Top" : "Bottom";
        x[42] = std::to_string(outs_);
        const bool late = inning_ >= 7;
        if (late && bases_[2] >= 0 && outs_ < 2)
            x[43] = "1";
        else if (late && bases_[0] >= 0 && bases_[1] < 0 && outs_ == 0)
            x[43] = "2";
        if (inning_ >= 8 && std::abs(v_.runs - h_.runs) <= 1)
            x[44] = "1";
        if (!top_ && inning_ >= g_.innings() && bases_[2] >= 0)
            x[45] = "1";
        x[46] = before_;
        x[47] = play_;
        x[48] = after_;
        x[49] = extra_;
        x[52] = endCode_;
        out_ += joined(x, ",") + "\r\n";
        before_.clear();
    }

    void finalRow()
    {
        const bool homeWon = h_.runs > v_.runs;
        Club& w = homeWon ? h_ : v_;
        if (winner_ != (homeWon ? 1 : 0)) { // no lead change seen: the starters decide
            winArm_ = w.arms.front();
            loseArm_ = (homeWon ? v_ : h_).arms.front();
        }
        std::vector<std::string> f;
        f.push_back(std::to_string(g_.gameNo));
        f.push_back(std::to_string(g_.attendance));
        f.push_back("Winning Pitcher: " + winArm_.name + " (" + winArm_.record + ")|" + std::to_string(winArm_.id));
        f.push_back("Losing Pitcher: " + loseArm_.name + " (" + loseArm_.record + ")");
        const int margin = std::abs(h_.runs - v_.runs);
        if (w.arm().id != winArm_.id && margin <= 3)
            f.push_back("Save: " + w.arm().name + " (" + std::to_string(r_.in(1, 30)) + ")");
        const Bat* best = nullptr;
        int bestScore = -1;
        for (Club* c : {&v_, &h_})
            for (const Bat& b : c->all) {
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
        std::vector<ReplayBoxLine> out;
        for (const Bat& b : c.all)
            out.push_back({b.name, b.ab, b.r, b.h, b.rbi, b.pos, b.average, b.hr, b.bb, b.k, b.doubles, b.steals});
        return out;
    }

    static std::vector<ReplayPitchLine> pitching(const Club& c)
    {
        std::vector<ReplayPitchLine> out;
        for (const Arm& a : c.arms)
            out.push_back({a.name, a.era, a.outs, a.h, a.er, a.er, a.bb, a.k, a.hr});
        return out;
    }

    const LeagueData& d_;
    const FolderNames& names_;
    ReplayGame& g_;
    ReplayDraw& r_;
    Club v_, h_;
    int inning_ = 1;
    bool top_ = true;
    int outs_ = 0;
    std::array<int, 3> bases_{-1, -1, -1};
    std::vector<int> errorsIn_;
    int errorsLeft_ = 0, target_ = 0, scored_ = 0;
    std::string before_, play_, after_, extra_, endCode_;
    int winner_ = -1;
    Arm winArm_, loseArm_;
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

void makePlayable(ReplayGame& g)
{
    const size_t n = std::max<size_t>(std::max(g.vLine.size(), g.hLine.size()), 1);
    g.vLine.resize(n, 0);
    g.hLine.resize(n, 0);
    for (int& v : g.vLine)
        v = std::max(v, 0);
    for (int& v : g.hLine)
        v = std::max(v, 0);
    const int visitor = g.vRuns();
    int before = 0; // the home team's runs before its last half
    for (size_t i = 0; i + 1 < n; ++i)
        before += g.hLine[i];
    if (before > visitor)
        g.hLine[n - 1] = -1; // the home team leads: its last half is not played
    else if (before + g.hLine[n - 1] >= visitor)
        g.hLine[n - 1] = visitor - before + 1; // it wins when the winning run scores
}

std::string replayRows(const LeagueData& d, const DataFolderOf& folder, std::vector<ReplayGame>& games,
                       uint64_t seed)
{
    const FolderNames names(indexedPlayers(folder.size, folder.seed));
    ReplayDraw r(seed);
    std::string out;
    for (ReplayGame& g : games) {
        makePlayable(g);
        GameWriter w(d, names, g, r);
        out += w.write();
    }
    return out;
}

} // namespace datagen
