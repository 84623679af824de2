// The hitter scouting report: the opposing hitters most likely to play,
// graded in twelve categories against the league, with a summary line and
// the scout's notes.
#include <cmath>
#include <utility>

#include "engines/scouting/scout_report.h"
#include "frame/tables.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

// Batting statistics of the league arrays.
enum Bat : int {
    AtBats = 0,
    Hits = 1,
    Triples = 5,
    HomeRuns = 6,
    Walks = 7,
    Strikeouts = 8,
    StolenBases = 9,
    CaughtStealing = 10,
    HitByPitch = 13,
    SacrificeHits = 15,
    DoublePlays = 16,
    GroundBalls = 17,
    FlyBalls = 18,
    SacrificeFlies = 33,
    AtBatsRisp = 46,
    HitsRisp = 47,
    DoublePlayChances = 54,
    AtBatsVsLeft = 89,
    HitsVsLeft = 90,
    AtBatsVsRight = 91,
    HitsVsRight = 92
};
// Zones of batted balls: 22, 23 and 28 the right side, 24 to 26 the left.
constexpr int kRightZones[] = {22, 23, 28};
constexpr int kLeftZones[] = {24, 25, 26};
// The team pitching table 2: against left- and right-handed batters, with
// runners in scoring position.
enum Pitch2 : int {
    AtBatsRispAgainst = 1,
    HitsRispAgainst = 2,
    AtBatsLeftAgainst = 11,
    HitsLeftAgainst = 12,
    AtBatsRightAgainst = 13,
    HitsRightAgainst = 14
};

constexpr int kKeepLeast = 8, kKeepMost = 11;

struct HitterLine {
    const LeagueData& d;
    int period, team, slot;
    long long operator()(int stat) const { return d.gBatterStats.get(period, team, slot, stat); }
    long long zones(const int (&z)[3]) const { return (*this)(z[0]) + (*this)(z[1]) + (*this)(z[2]); }
};

void hitterNotes(ScoutHitterReport& r)
{
    auto& n = r.notes;
    const auto& m = r.metrics;
    n.clear();
    if (r.injured)
        scoutAddNote(n, 1, 100, 100, "Currently injured");
    if (m[HitPower].reliability >= 35)
        scoutBandNote(n, 4, m[HitPower],
                      {ScoutBand{90, 100, 88, "Elite home-run power"},
                       {75, 89, 78, "Strong home-run threat"},
                       {0, 19, 62, "Offers little home-run threat"}});
    if (m[HitContact].reliability >= 35)
        scoutBandNote(n, 4, m[HitContact],
                      {ScoutBand{90, 100, 86, "Exceptionally difficult to strike out"},
                       {75, 89, 76, "Makes consistent contact"},
                       {0, 19, 72, "Frequent strikeout risk"}});
    if (m[HitDiscipline].reliability >= 35)
        scoutBandNote(n, 4, m[HitDiscipline],
                      {ScoutBand{90, 100, 84, "Exceptional strike-zone judgment"},
                       {75, 89, 72, "Draws walks at a strong rate"},
                       {0, 19, 68, "Rarely works a walk"}});
    const auto graded = [&](int k, int least) { return m[k].level != 0 && m[k].reliability >= least; };
    if (graded(HitVsLeft, 30))
        scoutBandNote(n, 3, m[HitVsLeft],
                      {ScoutBand{90, 100, 94, "Punishes left-handed pitching"},
                       {75, 89, 84, "Strong against left-handed pitching"},
                       {0, 19, 90, "Vulnerable to left-handed pitching"}});
    if (graded(HitVsRight, 30))
        scoutBandNote(n, 3, m[HitVsRight],
                      {ScoutBand{90, 100, 94, "Punishes right-handed pitching"},
                       {75, 89, 84, "Strong against right-handed pitching"},
                       {0, 19, 90, "Vulnerable to right-handed pitching"}});
    if (graded(HitGroundBall, 35))
        scoutBandNote(
            n, 5, m[HitGroundBall],
            {ScoutBand{75, 100, 67, "Pronounced ground-ball hitter"}, {0, 25, 67, "Pronounced fly-ball hitter"}});
    if (graded(HitPull, 35))
        scoutBandNote(
            n, 5, m[HitPull],
            {ScoutBand{75, 100, 80, "Strong pull tendency"}, {0, 25, 72, "Uses the opposite field unusually often"}});
    if (m[HitRunning].reliability >= 30)
        scoutBandNote(n, 6, m[HitRunning],
                      {ScoutBand{90, 100, 82, "Constant threat to run"},
                       {75, 89, 72, "Aggressive baserunner"},
                       {0, 19, 50, "Rarely attempts to steal"}});
    if (graded(HitStealing, 25))
        scoutBandNote(n, 6, m[HitStealing],
                      {ScoutBand{80, 100, 78, "Highly successful stolen-base threat"},
                       {0, 25, 70, "Poor stolen-base success rate"}});
    if (graded(HitDoublePlay, 30))
        scoutBandNote(n, 7, m[HitDoublePlay],
                      {ScoutBand{80, 100, 76, "Elevated double-play risk"}, {0, 20, 74, "Difficult to double up"}});
    if (graded(HitRisp, 30))
        scoutBandNote(n, 7, m[HitRisp],
                      {ScoutBand{85, 100, 82, "Exceptional production with runners in scoring position"},
                       {0, 20, 72, "Has struggled with runners in scoring position"}});
    if (graded(HitTrend, 25)) {
        const std::string recent = maskText(m[HitTrend].player, ".000");
        const int s = m[HitTrend].score;
        if (s >= 80)
            scoutAddNote(n, 2, 96, m[HitTrend].reliability, "Heating up; batting " + recent + " recently");
        else if (s <= 20)
            scoutAddNote(n, 2, 96, m[HitTrend].reliability, "Deep slump; batting " + recent + " recently");
        else
            scoutBandNote(n, 2, m[HitTrend],
                          {ScoutBand{65, 79, 84, "Trending upward at the plate"},
                           {21, 35, 84, "Production has cooled recently"}});
    }
    scoutSortNotes(n);
}

} // namespace

std::vector<ScoutHitterCandidate> scoutHitterCandidates(const LeagueData& d, int period, int team)
{
    std::vector<ScoutHitterCandidate> out;
    const long long games = scoutTeamGames(d, period, team);
    if (games < 1)
        return out;
    int regulars = 0;
    for (int s = 0; s <= d.brLimit; ++s) {
        if (d.gBatterName.get(team, s) == "OPEN" || scoutGone(d.gBatterCondition, team, s))
            continue;
        const HitterLine b{d, period, team, s};
        ScoutHitterCandidate c;
        c.slot = s;
        c.plateAppearances = b(AtBats) + b(Walks) + b(SacrificeHits) + b(SacrificeFlies) + b(HitByPitch);
        c.regular = static_cast<double>(c.plateAppearances) >= 3.0 * static_cast<double>(games);
        c.injured = scoutInjured(d.gBatterCondition, team, s);
        regulars += c.regular ? 1 : 0;
        out.push_back(c);
    }
    // an exchange sort: equal counts keep no order of their own
    for (size_t j = 0; j + 1 < out.size(); ++j)
        for (size_t r = j + 1; r < out.size(); ++r)
            if (out[j].plateAppearances < out[r].plateAppearances)
                std::swap(out[j], out[r]);
    out.resize(static_cast<size_t>(scoutKeepCount(regulars, kKeepLeast, kKeepMost, static_cast<int>(out.size()))));
    return out;
}

ScoutHitterLeague scoutHitterLeagueContext(const LeagueData& d, int period)
{
    ScoutHitterLeague l;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const auto bat = [&](int stat) -> long long { return d.gTeamBatting.get(period, t, stat); };
        const auto pitch = [&](int stat) -> long long { return d.gTeamPitching2.get(period, t, stat); };
        l.atBats += bat(AtBats);
        l.walks += bat(Walks);
        l.strikeouts += bat(Strikeouts);
        l.homeRuns += bat(HomeRuns);
        l.groundBalls += bat(GroundBalls);
        l.flyBalls += bat(FlyBalls);
        for (int z : kLeftZones)
            l.leftZones += bat(z);
        for (int z : kRightZones)
            l.rightZones += bat(z);
        l.atBatsVsLeft += pitch(AtBatsLeftAgainst);
        l.hitsVsLeft += pitch(HitsLeftAgainst);
        l.atBatsVsRight += pitch(AtBatsRightAgainst);
        l.hitsVsRight += pitch(HitsRightAgainst);
        l.atBatsRisp += pitch(AtBatsRispAgainst);
        l.hitsRisp += pitch(HitsRispAgainst);
        l.stealAttempts += bat(StolenBases) + bat(CaughtStealing);
        l.stolenBases += bat(StolenBases);
        l.stealChances += bat(Hits) + bat(Walks) - bat(Triples) - bat(HomeRuns);
        l.doublePlays += bat(DoublePlays);
        l.doublePlayChances += bat(DoublePlayChances);
    }
    return l;
}

ScoutHitterReport scoutHitterReportOf(const LeagueData& d, int period, int team, const ScoutHitterCandidate& c,
                                      const ScoutHitterLeague& l)
{
    ScoutHitterReport r;
    const HitterLine b{d, period, team, c.slot};
    r.slot = c.slot;
    r.name = trimBlanks(d.gBatterName.get(team, c.slot)).substr(0, 50);
    r.position = trimBlanks(gPoolCode.value(d.gBatterPool.get(team, c.slot))).substr(0, 20);
    r.bats = trimBlanks(d.gBatterBats.get(team, c.slot)).substr(0, 3);
    r.plateAppearances = c.plateAppearances;
    r.regular = c.regular;
    r.injured = c.injured;
    r.status = c.injured ? "Currently injured" : "Available";
    r.summary = (maskText(scoutRate(b(Hits), b(AtBats)), ".000") + " AVG   " + std::to_string(b(HomeRuns)) + " HR   " +
                 std::to_string(c.plateAppearances) + " Sim PA")
                    .substr(0, 80);

    auto& m = r.metrics;
    m[HitPower] =
        scoutGrade(scoutRate(b(HomeRuns), b(AtBats)), scoutRate(l.homeRuns, l.atBats), 50, 50, true, b(AtBats), 400);
    const long long seen = b(AtBats) + b(Walks), leagueSeen = l.atBats + l.walks;
    const float contact = seen < 1 ? 0.0f : 1.0f - scoutRate(b(Strikeouts), seen);
    const float leagueContact = leagueSeen < 1 ? 0.0f : 1.0f - scoutRate(l.strikeouts, leagueSeen);
    m[HitContact] = scoutGrade(contact, leagueContact, 50, 500, false, seen, 400);
    m[HitDiscipline] = scoutGrade(scoutRate(b(Walks), seen), scoutRate(l.walks, leagueSeen), 50, 500, false, seen, 400);
    const long long attempts = b(StolenBases) + b(CaughtStealing);
    const long long chances = b(Hits) + b(Walks) - b(Triples) - b(HomeRuns);
    m[HitRunning] = scoutGrade(scoutRate(attempts, chances), scoutRate(l.stealAttempts, l.stealChances), 50, 40, true,
                               chances, 150);
    if (attempts > 0)
        m[HitStealing] = scoutGrade(scoutRate(b(StolenBases), attempts), scoutRate(l.stolenBases, l.stealAttempts), 50,
                                    200, false, attempts, 25);
    if (b(AtBatsVsLeft) > 0)
        m[HitVsLeft] = scoutGrade(scoutRate(b(HitsVsLeft), b(AtBatsVsLeft)), scoutRate(l.hitsVsLeft, l.atBatsVsLeft),
                                  50, 300, false, b(AtBatsVsLeft), 200);
    if (b(AtBatsVsRight) > 0)
        m[HitVsRight] = scoutGrade(scoutRate(b(HitsVsRight), b(AtBatsVsRight)),
                                   scoutRate(l.hitsVsRight, l.atBatsVsRight), 50, 300, false, b(AtBatsVsRight), 200);
    if (b(AtBatsRisp) > 0)
        m[HitRisp] = scoutGrade(scoutRate(b(HitsRisp), b(AtBatsRisp)), scoutRate(l.hitsRisp, l.atBatsRisp), 50, 250,
                                false, b(AtBatsRisp), 150);
    const long long batted = b(GroundBalls) + b(FlyBalls);
    if (batted > 0)
        m[HitGroundBall] =
            scoutGrade(scoutRate(b(GroundBalls), batted), scoutRate(l.groundBalls, l.groundBalls + l.flyBalls), 50, 200,
                       false, batted, 300);
    // the pull side: the right side for a left-handed batter, the left for a
    // right-handed one
    const std::string bats = upperAscii(r.bats);
    const long long left = b.zones(kLeftZones), right = b.zones(kRightZones);
    if (left + right > 0 && (bats == "L" || bats == "R")) {
        const bool lefty = bats == "L";
        m[HitPull] = scoutGrade(scoutRate(lefty ? right : left, left + right),
                                scoutRate(lefty ? l.rightZones : l.leftZones, l.leftZones + l.rightZones), 50, 200,
                                false, left + right, 300);
    }
    if (b(DoublePlayChances) > 0)
        m[HitDoublePlay] =
            scoutGrade(scoutRate(b(DoublePlays), b(DoublePlayChances)), scoutRate(l.doublePlays, l.doublePlayChances),
                       50, 35, true, b(DoublePlayChances), 100);
    // the latest months back until 50 at-bats
    long long recentAtBats = 0, recentHits = 0;
    for (int month = 5; month >= 0 && recentAtBats < 50; --month) {
        recentAtBats += d.gMonthStats.get(team, c.slot, month, 0);
        recentHits += d.gMonthStats.get(team, c.slot, month, 1);
    }
    if (b(AtBats) > 0 && recentAtBats >= 20)
        m[HitTrend] = scoutGrade(scoutRate(recentHits, recentAtBats), scoutRate(b(Hits), b(AtBats)), 50, 300, false,
                                 recentAtBats, 75);
    hitterNotes(r);
    return r;
}

ScoutHitterResult scoutHitterBuild(const LeagueData& d, int period, int team)
{
    ScoutHitterResult out;
    out.period = period;
    out.team = team;
    if (team < 1 || team > d.gNumTeams)
        return out;
    const std::vector<ScoutHitterCandidate> candidates = scoutHitterCandidates(d, period, team);
    if (candidates.empty())
        return out;
    const ScoutHitterLeague league = scoutHitterLeagueContext(d, period);
    for (const ScoutHitterCandidate& c : candidates)
        out.reports.push_back(scoutHitterReportOf(d, period, team, c, league));
    return out;
}
