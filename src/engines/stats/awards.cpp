#include "engines/stats/awards.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "frame/errortrap.h"
#include "frame/texthelpers.h"
#include "leaguedata/programarrays.h"

namespace {

constexpr int kBatter = 1;
constexpr int kPitcher = 2;
constexpr int kRealPlayLimit = 105;
constexpr double kPaPerGame = 3.1;
constexpr double kIpPerGame = 1.0;
constexpr int kSavesQualify = 10;

// batting statistics
constexpr int kAB = 0, kH = 1, kBB = 7, kSB = 9, kCS = 10, kIBB = 12, kHP = 13, kSH = 15, kGDP = 16, kSF = 33,
              kG = 34, kTB = 101, kPosGames = 71;
// pitching statistics (table 1)
constexpr int kOuts = 0, kER = 3, kSO = 5, kW = 25, kL = 26, kSHO = 30, kSV = 31;

bool isPlayer(const std::string& name) { return !name.empty() && name != kOpenSlotName; }

int teamGames(const LeagueData& d, int t)
{
    return d.gTeamRecord.value(1, t, 1) + d.gTeamRecord.value(1, t, 2) + d.gTeamRecord.value(1, t, 3);
}

double parkFactor(const LeagueData& d, int t)
{
    double tpf = std::atof(getDelimitedField(d.gTeamPark.value(t), 10, ",").c_str()) / 100.0;
    if (tpf <= 0)
        tpf = 1.0;
    return (1.0 + tpf) / 2.0;
}

int bat(const LeagueData& d, int t, int s, int k) { return d.gBatterStats.get(1, t, s, k); }
int pit(const LeagueData& d, int t, int s, int k) { return d.gPitcherStats1.get(1, t, s, k); }

int plateAppearances(const LeagueData& d, int t, int s)
{
    return bat(d, t, s, kAB) + bat(d, t, s, kBB) + bat(d, t, s, kHP) + bat(d, t, s, kSH) + bat(d, t, s, kSF);
}

double runsCreated(const LeagueData& d, int t, int s)
{
    const double pa = plateAppearances(d, t, s);
    if (pa <= 0)
        return 0;
    const double onBase = bat(d, t, s, kH) + bat(d, t, s, kBB) + bat(d, t, s, kHP) - bat(d, t, s, kCS) -
                          bat(d, t, s, kGDP);
    const double advance = bat(d, t, s, kTB) + 0.26 * (bat(d, t, s, kBB) - bat(d, t, s, kIBB) + bat(d, t, s, kHP)) +
                           0.52 * (bat(d, t, s, kSH) + bat(d, t, s, kSF) + bat(d, t, s, kSB));
    return onBase * advance / pa;
}

// Runs per 150 games of the position he played most (C, 1B, 2B, 3B, SS, LF,
// CF, RF); a batter without games in the field is a DH.
double positionalRuns(const LeagueData& d, int t, int s)
{
    static const double kRuns[8] = {10, -10, 3, 2, 7, -7, 3, -7};
    int best = -1, most = 0;
    for (int k = 0; k < 8; ++k)
        if (bat(d, t, s, kPosGames + k) > most) {
            most = bat(d, t, s, kPosGames + k);
            best = k;
        }
    return best < 0 ? -15.0 : kRuns[best];
}

double innings(const LeagueData& d, int t, int s) { return pit(d, t, s, kOuts) / 3.0; }

bool leadsDivision(const LeagueData& d, int t)
{
    int groups = d.gLeagueStructure.value(7, 0);
    if (groups < 1 || groups > d.gNumTeams)
        groups = 1;
    const int size = std::max(1, d.gNumTeams / groups);
    const int first = std::min((t - 1) / size, groups - 1) * size + 1;
    const int last = (t - 1) / size >= groups - 1 ? d.gNumTeams : first + size - 1;
    auto margin = [&](int u) { return d.gTeamRecord.value(1, u, 1) - d.gTeamRecord.value(1, u, 2); };
    for (int u = first; u <= last; ++u)
        if (margin(u) > margin(t))
            return false;
    return true;
}

std::string nameOf(const LeagueData& d, const AwardContender& c, int kind)
{
    std::string name = kind == kBatter ? d.gBatterName.get(c.team, c.slot) : d.gPitcherName.get(c.team, c.slot);
    if (isCareerName(name))
        name.pop_back();
    return name;
}

std::vector<AwardContender> ranked(const LeagueData& d, std::vector<AwardContender> all, int kind)
{
    std::stable_sort(all.begin(), all.end(), [&](const AwardContender& a, const AwardContender& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.volume != b.volume)
            return a.volume > b.volume;
        return nameOf(d, a, kind) < nameOf(d, b, kind);
    });
    if (all.size() > static_cast<size_t>(kAwardContenders))
        all.resize(kAwardContenders);
    return all;
}

// Copies one player's slot (from, s) to (to, toSlot): his fields of one
// value a slot, his contract, and each period's statistics of every table given.
template <class Contract, class... Fields>
void copyPlayerFields(int to, int toSlot, int from, int s, Contract& contract, Fields&... fields)
{
    (fields.set(to, toSlot, fields.get(from, s)), ...);
    for (int f = 0; f <= 5; ++f)
        contract.set(to, f, toSlot, contract.get(from, f, s));
}

// Copies each period's statistics of one table from (from, s) to (to, toSlot).
template <class Stats>
void copyPlayerStats(int to, int toSlot, int from, int s, Stats& stats, int bound)
{
    for (int p = 0; p <= 2; ++p)
        for (int k = 0; k <= bound; ++k)
            stats.set(p, to, toSlot, k, stats.get(p, from, s, k));
}

// Each period's statistics of one table at (t, s) set to 0.
template <class Stats>
void clearPlayerStats(int t, int s, Stats& stats, int bound)
{
    for (int p = 0; p <= 2; ++p)
        for (int k = 0; k <= bound; ++k)
            stats.set(p, t, s, k, 0);
}

void copyBatter(LeagueData& d, int to, int toSlot, int from, int s)
{
    copyPlayerFields(to, toSlot, from, s, d.gBatterContract, d.gBatterName, d.gBatterBats, d.gBatterPool,
                     d.gBatterEra, d.gBatterNumber, d.gBatterDbId, d.gBatterRealPlay, d.gBatterSalaryBase,
                     d.gBatterMark);
    copyPlayerStats(to, toSlot, from, s, d.gBatterStats, kBattingStatBound);
}

void copyPitcher(LeagueData& d, int to, int toSlot, int from, int s)
{
    copyPlayerFields(to, toSlot, from, s, d.gPitcherContract, d.gPitcherName, d.gPitcherThrows, d.gPitcherPool,
                     d.gPitcherEra, d.gPitcherNumber, d.gPitcherDbId, d.gPitcherRealPlay, d.gPitcherSalaryBase,
                     d.gPitcherMark);
    copyPlayerStats(to, toSlot, from, s, d.gPitcherStats1, kPitching1StatBound);
    copyPlayerStats(to, toSlot, from, s, d.gPitcherStats2, kPitching2StatBound);
}

void openBatter(LeagueData& d, int t, int s)
{
    d.gBatterName.set(t, s, kOpenSlotName);
    d.gBatterNumber.set(t, s, 0);
    d.gBatterDbId.set(t, s, 0);
    clearPlayerStats(t, s, d.gBatterStats, kBattingStatBound);
}

void openPitcher(LeagueData& d, int t, int s)
{
    d.gPitcherName.set(t, s, kOpenSlotName);
    d.gPitcherNumber.set(t, s, 0);
    d.gPitcherDbId.set(t, s, 0);
    clearPlayerStats(t, s, d.gPitcherStats1, kPitching1StatBound);
    clearPlayerStats(t, s, d.gPitcherStats2, kPitching2StatBound);
}

} // namespace

std::vector<AwardContender> mvpContendersOf(const LeagueData& d)
{
    double leagueRc = 0, leaguePa = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.brLimit; ++s)
            if (isPlayer(d.gBatterName.get(t, s))) {
                leagueRc += runsCreated(d, t, s);
                leaguePa += plateAppearances(d, t, s);
            }
    const double rcPerPa = leaguePa > 0 ? leagueRc / leaguePa : 0;
    std::vector<AwardContender> all;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const int games = teamGames(d, t);
        if (games <= 0)
            continue;
        const double e = parkFactor(d, t);
        for (int s = 0; s <= d.brLimit; ++s) {
            const int pa = plateAppearances(d, t, s);
            if (!isPlayer(d.gBatterName.get(t, s)) || d.gBatterRealPlay.get(t, s) > kRealPlayLimit ||
                pa <= 0 || pa < kPaPerGame * games)
                continue;
            AwardContender c;
            c.team = t;
            c.slot = s;
            c.volume = pa;
            c.score = runsCreated(d, t, s) / e - pa * rcPerPa + positionalRuns(d, t, s) * bat(d, t, s, kG) / 150.0;
            all.push_back(c);
        }
    }
    return ranked(d, std::move(all), kBatter);
}

std::vector<AwardContender> cyYoungContendersOf(const LeagueData& d)
{
    std::vector<AwardContender> all;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const int games = teamGames(d, t);
        if (games <= 0)
            continue;
        const double e = parkFactor(d, t);
        const double bonus = leadsDivision(d, t) ? 12.0 : 0.0;
        for (int s = 0; s <= d.prLimit; ++s) {
            const double ip = innings(d, t, s);
            if (!isPlayer(d.gPitcherName.get(t, s)) || d.gPitcherRealPlay.get(t, s) > kRealPlayLimit ||
                (ip <= 0 && pit(d, t, s, kSV) <= 0) || (ip < kIpPerGame * games && pit(d, t, s, kSV) < kSavesQualify))
                continue;
            AwardContender c;
            c.team = t;
            c.slot = s;
            c.volume = ip;
            c.score = (5.0 * ip / 9.0 - pit(d, t, s, kER) / e) + pit(d, t, s, kSO) / 12.0 + 2.5 * pit(d, t, s, kSV) +
                      pit(d, t, s, kSHO) + 6.0 * pit(d, t, s, kW) - 2.0 * pit(d, t, s, kL) + bonus;
            all.push_back(c);
        }
    }
    return ranked(d, std::move(all), kPitcher);
}

std::string ballotCandidate(const LeagueData& d, const AwardContender& c, int kind)
{
    const std::string name = nameOf(d, c, kind);
    const int number = kind == kBatter ? d.gBatterNumber.get(c.team, c.slot) : d.gPitcherNumber.get(c.team, c.slot);
    char score[64];
    std::snprintf(score, sizeof score, "%.1f", c.score);
    char num[32];
    std::snprintf(num, sizeof num, "%05d", number);
    const std::string team = std::to_string(c.team);
    return name + ", " + d.gTeamName.get(c.team) + "," + score + "," + num + "," + team + "," +
           std::to_string(c.slot) + "," + name + "," + team;
}

AwardBallots awardContendersFillOn(LeagueData& d)
{
    AwardBallots out;
    if (d.gNumTeams < 1 || d.gNumTeams >= kTeamBound)
        return out;
    const std::vector<AwardContender> mvp = mvpContendersOf(d);
    const std::vector<AwardContender> cy = cyYoungContendersOf(d);
    if (mvp.empty() && cy.empty())
        return out;
    for (const AwardContender& c : mvp)
        out.mvp.push_back(ballotCandidate(d, c, kBatter));
    for (const AwardContender& c : cy)
        out.cy.push_back(ballotCandidate(d, c, kPitcher));

    // The extra team; only the arrays bounded at 25 teams are written.
    const int x = d.gNumTeams + 1;
    d.gTeamName.set(x, kAwardTeamName);
    for (int s = 0; s <= kBatterSlotBound; ++s) {
        if (s < static_cast<int>(mvp.size()))
            copyBatter(d, x, s, mvp[s].team, mvp[s].slot);
        else
            openBatter(d, x, s);
    }
    for (int s = 0; s <= kPitcherSlotBound; ++s) {
        if (s < static_cast<int>(cy.size()))
            copyPitcher(d, x, s, cy[s].team, cy[s].slot);
        else
            openPitcher(d, x, s);
    }
    return out;
}

void applyAwardBallots(const AwardBallots& ballots)
{
    for (size_t i = 0; i < ballots.mvp.size(); ++i)
        gBallotMvpName.set(static_cast<long>(i + 1), ballots.mvp[i]);
    for (size_t i = 0; i < ballots.cy.size(); ++i)
        gBallotCyName.set(static_cast<long>(i + 1), ballots.cy[i]);
}

int awardContendersFill()
{
    return trapErrors("awardContendersFill", -1, [] {
        const AwardBallots b = awardContendersFillOn(gLeague);
        if (b.mvp.empty() && b.cy.empty())
            return -1;
        applyAwardBallots(b);
        return 1;
    });
}
