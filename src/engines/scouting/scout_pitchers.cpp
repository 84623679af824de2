// The pitcher scouting report: the expected starter and the other pitchers
// most likely to appear, graded in nine categories against the league, with
// a summary line and the scout's notes.
#include <cmath>
#include <utility>

#include "engines/scouting/scout_report.h"
#include "platform/strings.h"
#include "platform/textvalue.h"

namespace {

// Pitching table 1 and 2 of a pitcher, team batting of the league.
enum PitchingStat : int {
    Outs = 0,
    EarnedRuns = 3,
    WalksAllowed = 4,
    StrikeoutsPitched = 5,
    HomeRunsAllowed = 6,
    GroundBallsAllowed = 11,
    FlyBallsAllowed = 15,
    Wins = 25,
    Losses = 26,
    Games = 27,
    Starts = 28,
    Saves = 31
};
enum PitchingSplit : int {
    RispAtBats = 1,
    RispHits = 2,
    LeftAtBats = 11,
    LeftHits = 12,
    RightAtBats = 13,
    RightHits = 14
};
enum OpponentBatting : int {
    BatAtBats = 0,
    BatHomeRuns = 6,
    BatWalks = 7,
    BatStrikeouts = 8,
    BatGroundBalls = 17,
    BatFlyBalls = 18
};

constexpr int kPitchersKeptLeast = 5, kPitchersKeptMost = 8;

struct PitcherLine {
    const LeagueData& d;
    int period, team, slot;
    long long one(int stat) const { return d.gPitcherStats1.get(period, team, slot, stat); }
    long long two(int stat) const { return d.gPitcherStats2.get(period, team, slot, stat); }
};

float era(long long earnedRuns, long long outs)
{
    return outs < 1 ? 0.0f : 27.0f * static_cast<float>(earnedRuns) / static_cast<float>(outs);
}

void pitcherNotes(ScoutPitcherReport& r)
{
    auto& n = r.notes;
    const auto& m = r.metrics;
    n.clear();
    if (r.injured)
        scoutAddNote(n, 1, 100, 100, "Currently injured");
    if (r.expected)
        scoutAddNote(n, 1, 98, 100, "Expected starter for the upcoming game");
    const auto graded = [&](int k, int least) { return m[k].level != 0 && m[k].reliability >= least; };
    if (graded(PitStrikeouts, 35))
        scoutBandNote(n, 4, m[PitStrikeouts],
                      {ScoutBand{90, 100, 88, "Dominant strikeout ability"},
                       {75, 89, 78, "Misses bats at a strong rate"},
                       {0, 19, 68, "Relies heavily on balls in play"}});
    if (graded(PitControl, 35))
        scoutBandNote(n, 4, m[PitControl],
                      {ScoutBand{90, 100, 90, "Exceptional control"},
                       {75, 89, 80, "Rarely gives away a base"},
                       {0, 19, 86, "Severe control problems"},
                       {20, 39, 74, "Walks can become a problem"}});
    if (graded(PitHitPrevention, 35))
        scoutBandNote(n, 4, m[PitHitPrevention],
                      {ScoutBand{90, 100, 91, "Exceptionally difficult to hit"},
                       {75, 89, 81, "Consistently limits base hits"},
                       {0, 19, 84, "Opposing hitters square him up frequently"}});
    if (graded(PitHrPrevention, 35))
        scoutBandNote(n, 4, m[PitHrPrevention],
                      {ScoutBand{90, 100, 86, "Suppresses home runs exceptionally well"},
                       {75, 89, 76, "Keeps the ball in the park"},
                       {0, 19, 88, "Highly vulnerable to the long ball"},
                       {20, 39, 72, "Home-run risk is elevated"}});
    if (graded(PitGroundBall, 35))
        scoutBandNote(n, 5, m[PitGroundBall],
                      {ScoutBand{80, 100, 76, "Extreme ground-ball tendency"},
                       {65, 79, 66, "Strong ground-ball tendency"},
                       {0, 20, 76, "Extreme fly-ball tendency"},
                       {21, 35, 66, "Strong fly-ball tendency"}});
    if (graded(PitVsLeft, 30))
        scoutBandNote(n, 3, m[PitVsLeft],
                      {ScoutBand{90, 100, 94, "Dominates left-handed hitters"},
                       {75, 89, 84, "Tough on left-handed hitters"},
                       {0, 19, 92, "Vulnerable to left-handed hitters"}});
    if (graded(PitVsRight, 30))
        scoutBandNote(n, 3, m[PitVsRight],
                      {ScoutBand{90, 100, 94, "Dominates right-handed hitters"},
                       {75, 89, 84, "Tough on right-handed hitters"},
                       {0, 19, 92, "Vulnerable to right-handed hitters"}});
    if (graded(PitRisp, 30))
        scoutBandNote(n, 7, m[PitRisp],
                      {ScoutBand{85, 100, 84, "Excels with runners in scoring position"},
                       {0, 20, 78, "Struggles with runners in scoring position"}});
    if (graded(PitTrend, 25)) {
        const std::string recent = maskText(m[PitTrend].player, "0.00");
        const int s = m[PitTrend].score;
        if (s >= 80)
            scoutAddNote(n, 2, 96, m[PitTrend].reliability, "Recent production is excellent; " + recent + " ERA");
        else if (s <= 20)
            scoutAddNote(n, 2, 96, m[PitTrend].reliability, "Recent production is poor; " + recent + " ERA");
        else
            scoutBandNote(n, 2, m[PitTrend],
                          {ScoutBand{65, 79, 84, "Recent production is improving"},
                           {21, 35, 84, "Recent production has declined"}});
    }
    scoutSortNotes(n);
}

} // namespace

std::vector<ScoutPitcherCandidate> scoutPitcherCandidates(const LeagueData& d, int period, int team, int expectedSlot)
{
    std::vector<ScoutPitcherCandidate> out;
    const long long games = scoutTeamGames(d, period, team);
    if (games < 1)
        return out;
    int counted = 0;
    for (int s = 0; s <= d.prLimit; ++s) {
        if (d.gPitcherName.get(team, s) == "OPEN" || scoutGone(d.gPitcherCondition, team, s))
            continue;
        const PitcherLine p{d, period, team, s};
        ScoutPitcherCandidate c;
        c.slot = s;
        c.battersFaced = p.two(LeftAtBats) + p.two(RightAtBats) + p.one(WalksAllowed);
        c.outs = p.one(Outs);
        c.games = p.one(Games);
        c.starts = p.one(Starts);
        c.expected = s == expectedSlot;
        c.regular = static_cast<float>(c.outs) / 3.0f / static_cast<float>(games) >= 0.33f;
        c.injured = scoutInjured(d.gPitcherCondition, team, s);
        counted += c.regular || c.expected ? 1 : 0;
        out.push_back(c);
    }
    for (size_t j = 0; j + 1 < out.size(); ++j)
        for (size_t r = j + 1; r < out.size(); ++r)
            if (out[j].expected < out[r].expected ||
                (out[j].expected == out[r].expected && out[j].battersFaced < out[r].battersFaced))
                std::swap(out[j], out[r]);
    out.resize(static_cast<size_t>(scoutKeepCount(counted, kPitchersKeptLeast, kPitchersKeptMost, static_cast<int>(out.size()))));
    return out;
}

ScoutPitcherLeague scoutPitcherLeagueContext(const LeagueData& d, int period)
{
    ScoutPitcherLeague l;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const auto bat = [&](int stat) -> long long { return d.gTeamBatting.get(period, t, stat); };
        const auto two = [&](int stat) -> long long { return d.gTeamPitching2.get(period, t, stat); };
        l.battersFaced += bat(BatAtBats) + bat(BatWalks);
        l.walks += bat(BatWalks);
        l.strikeouts += bat(BatStrikeouts);
        l.homeRuns += bat(BatHomeRuns);
        l.groundBalls += bat(BatGroundBalls);
        l.flyBalls += bat(BatFlyBalls);
        l.atBatsVsLeft += two(LeftAtBats);
        l.hitsVsLeft += two(LeftHits);
        l.atBatsVsRight += two(RightAtBats);
        l.hitsVsRight += two(RightHits);
        l.atBatsRisp += two(RispAtBats);
        l.hitsRisp += two(RispHits);
    }
    return l;
}

ScoutPitcherReport scoutPitcherReportOf(const LeagueData& d, int period, int team, const ScoutPitcherCandidate& c,
                                        const ScoutPitcherLeague& l)
{
    ScoutPitcherReport r;
    const PitcherLine p{d, period, team, c.slot};
    r.slot = c.slot;
    r.name = trimBlanks(d.gPitcherName.get(team, c.slot)).substr(0, 50);
    r.throws = trimBlanks(d.gPitcherThrows.get(team, c.slot)).substr(0, 3);
    r.battersFaced = c.battersFaced;
    r.outs = c.outs;
    r.games = c.games;
    r.starts = c.starts;
    r.expected = c.expected;
    r.regular = c.regular;
    r.injured = c.injured;
    r.role = c.expected ? "Expected Starter" : c.starts > 0 ? "Starting Pitcher" : "Relief Pitcher";
    r.status = c.injured ? "Currently injured" : "Available";
    std::string summary = std::to_string(p.one(Wins)) + "-" + std::to_string(p.one(Losses));
    if (p.one(Saves) > 0)
        summary += "-" + std::to_string(p.one(Saves));
    summary += "   " + maskText(era(p.one(EarnedRuns), c.outs), "0.00") + " ERA   " +
               maskText(c.outs < 1 ? 0.0f : static_cast<float>(c.outs) / 3.0f, "0.0") + " Sim IP   " +
               std::to_string(c.games) + " G";
    if (c.starts > 0)
        summary += "   " + std::to_string(c.starts) + " GS";
    r.summary = summary.substr(0, 80);

    auto& m = r.metrics;
    const long long bf = c.battersFaced;
    if (bf > 0) {
        m[PitStrikeouts] = scoutGrade(scoutRate(p.one(StrikeoutsPitched), bf), scoutRate(l.strikeouts, l.battersFaced), 50, 45,
                                      true, bf, 400);
        m[PitControl] =
            scoutGrade(scoutRate(p.one(WalksAllowed), bf), scoutRate(l.walks, l.battersFaced), 50, -45, true, bf, 400);
    }
    const long long against = p.two(LeftAtBats) + p.two(RightAtBats);
    const long long leagueAgainst = l.atBatsVsLeft + l.atBatsVsRight;
    if (against > 0) {
        m[PitHitPrevention] =
            scoutGrade(scoutRate(p.two(LeftHits) + p.two(RightHits), against),
                       scoutRate(l.hitsVsLeft + l.hitsVsRight, leagueAgainst), 50, -300, false, against, 400);
        m[PitHrPrevention] = scoutGrade(scoutRate(p.one(HomeRunsAllowed), against), scoutRate(l.homeRuns, leagueAgainst), 50,
                                        -40, true, against, 400);
    }
    const long long batted = p.one(GroundBallsAllowed) + p.one(FlyBallsAllowed);
    if (batted > 0)
        m[PitGroundBall] =
            scoutGrade(scoutRate(p.one(GroundBallsAllowed), batted), scoutRate(l.groundBalls, l.groundBalls + l.flyBalls), 50,
                       200, false, batted, 300);
    if (p.two(LeftAtBats) > 0)
        m[PitVsLeft] = scoutGrade(scoutRate(p.two(LeftHits), p.two(LeftAtBats)),
                                  scoutRate(l.hitsVsLeft, l.atBatsVsLeft), 50, -300, false, p.two(LeftAtBats), 200);
    if (p.two(RightAtBats) > 0)
        m[PitVsRight] =
            scoutGrade(scoutRate(p.two(RightHits), p.two(RightAtBats)), scoutRate(l.hitsVsRight, l.atBatsVsRight),
                       50, -300, false, p.two(RightAtBats), 200);
    if (p.two(RispAtBats) > 0)
        m[PitRisp] = scoutGrade(scoutRate(p.two(RispHits), p.two(RispAtBats)), scoutRate(l.hitsRisp, l.atBatsRisp), 50,
                                -250, false, p.two(RispAtBats), 150);
    // the latest months back until 45 outs
    long long recentOuts = 0, recentRuns = 0;
    for (int month = 5; month >= 0 && recentOuts < 45; --month) {
        recentOuts += d.gMonthStats.get(team, c.slot, month, 3);
        recentRuns += d.gMonthStats.get(team, c.slot, month, 4);
    }
    if (c.outs > 0 && recentOuts >= 24)
        m[PitTrend] =
            scoutGrade(era(recentRuns, recentOuts), era(p.one(EarnedRuns), c.outs), 50, -12, false, recentOuts, 75);
    pitcherNotes(r);
    return r;
}

ScoutPitcherResult scoutPitcherBuild(const LeagueData& d, int period, int team, int expectedSlot)
{
    ScoutPitcherResult out;
    out.period = period;
    out.team = team;
    if (team < 1 || team > d.gNumTeams)
        return out;
    const std::vector<ScoutPitcherCandidate> candidates = scoutPitcherCandidates(d, period, team, expectedSlot);
    if (candidates.empty())
        return out;
    const ScoutPitcherLeague league = scoutPitcherLeagueContext(d, period);
    for (const ScoutPitcherCandidate& c : candidates)
        out.reports.push_back(scoutPitcherReportOf(d, period, team, c, league));
    return out;
}
