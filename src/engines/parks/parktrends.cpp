// A team's home park this season against its road games, ranked in the league.
#include "engines/parks/parktrends.h"

#include <array>
#include <cmath>

#include "platform/strings.h"

namespace {

enum Effect { Scoring, HomeRuns, Doubles, Triples, Era, Average, kEffects };

using Ratios = std::array<float, kEffects>; // 0: not available

constexpr int kQualifyingGames = 20;

bool qualifies(const std::optional<ParkStatsRecord>& r)
{
    return r && r->home.games >= kQualifyingGames && r->road.games >= kQualifyingGames;
}

float perGame(int count, int games) { return static_cast<float>(count) / static_cast<float>(games); }

float eraOf(const ParkStatsHalf& h)
{
    return 9.0f * static_cast<float>(h.earnedRuns) / (static_cast<float>(h.outs) / 3.0f);
}

// The home-to-road ratios of a record; `computed` is set when any of them
// had a road rate to divide by.
Ratios ratiosOf(const ParkStatsRecord& r, bool& computed)
{
    Ratios out{};
    computed = false;
    const auto ratio = [&](Effect e, float home, float road) {
        if (road > 0) {
            out[e] = home / road;
            computed = true;
        }
    };
    const ParkStatsHalf &h = r.home, &a = r.road;
    ratio(Scoring, perGame(h.runs, h.games), perGame(a.runs, a.games));
    ratio(HomeRuns, perGame(h.homeRuns, h.games), perGame(a.homeRuns, a.games));
    ratio(Doubles, perGame(h.doubles, h.games), perGame(a.doubles, a.games));
    ratio(Triples, perGame(h.triples, h.games), perGame(a.triples, a.games));
    if (h.outs > 0 && a.outs > 0)
        ratio(Era, eraOf(h), eraOf(a));
    if (h.atBats > 0 && a.atBats > 0)
        ratio(Average, perGame(h.hits, h.atBats), perGame(a.hits, a.atBats));
    return out;
}

struct Sentence {
    Effect effect;
    float threshold;
    const char* opening;
    const char* higher;
    const char* lower;
};

constexpr const char* kMore = "% more common here than in the occupant's road games.";
constexpr const char* kLess = "% less common here than in the occupant's road games.";
constexpr const char* kHigher = "% higher here than in the occupant's road games.";
constexpr const char* kLower = "% lower here than in the occupant's road games.";

// The effects in the order they are told.
constexpr Sentence kSentences[] = {
    {Scoring, 5, "", "", ""}, // its own wording below
    {HomeRuns, 8, "- Home runs are ", kMore, kLess},
    {Average, 3, "- Batting average is ", kHigher, kLower},
    {Triples, 15, "- Triples are ", kMore, kLess},
    {Doubles, 10, "- Doubles are ", kMore, kLess},
    {Era, 5, "- ERA is ", kHigher, kLower},
};

} // namespace

std::string parkTrendNotes(const LeagueParkStats& parks, int team)
{
    if (!parks.opened || team < 1 || team > static_cast<int>(parks.teams.size()))
        return {};
    const std::optional<ParkStatsRecord>& own = parks.teams[static_cast<size_t>(team - 1)];
    if (!qualifies(own))
        return "- Seasonal trends will emerge as additional home and road games are played.";
    bool computed = false;
    const Ratios mine = ratiosOf(*own, computed);
    if (!computed)
        return "- There is not yet enough home and road event data to identify a reliable park trend.";

    std::array<int, kEffects> fromTop, fromBottom;
    fromTop.fill(1);
    fromBottom.fill(1);
    for (const std::optional<ParkStatsRecord>& other : parks.teams) {
        if (!qualifies(other))
            continue;
        bool any = false;
        const Ratios theirs = ratiosOf(*other, any);
        for (int e = 0; e < kEffects; ++e) {
            if (!(mine[e] > 0 && theirs[e] > 0))
                continue;
            fromTop[e] += theirs[e] > mine[e] ? 1 : 0;
            fromBottom[e] += theirs[e] < mine[e] ? 1 : 0;
        }
    }

    std::string text;
    int told = 0;
    for (const Sentence& s : kSentences) {
        if (told >= 4)
            break;
        const float r = mine[s.effect];
        if (!(r > 0))
            continue;
        const float p = 100.0f * (r - 1.0f);
        const std::string number = std::to_string(std::lround(std::fabs(p)));
        const bool up = fromTop[s.effect] <= 3 && p >= s.threshold;
        const bool down = fromBottom[s.effect] <= 3 && p <= -s.threshold;
        std::string line;
        if (s.effect == Scoring) {
            if (up)
                line = "- This park has increased scoring by " + number;
            else if (down)
                line = "- This park has reduced scoring by " + number;
            if (!line.empty())
                line += "% relative to the occupant's road environment.";
        } else if (s.effect == Era) {
            // a lower ERA is told first
            if (down)
                line = s.opening + number + s.lower;
            else if (up)
                line = s.opening + number + s.higher;
        } else if (up) {
            line = s.opening + number + s.higher;
        } else if (down) {
            line = s.opening + number + s.lower;
        }
        if (line.empty())
            continue;
        text += line + "\r\n";
        ++told;
    }
    if (text.empty())
        text = "- This park has played close to the occupant's road environment.\r\n"
               "- No single current-season park effect ranks among the league's strongest trends.";
    return trimTrailingBlanks(text);
}
