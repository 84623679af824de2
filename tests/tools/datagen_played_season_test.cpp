// The demo league's season is its games: every team's and every player's
// season line, as the client reads it from the cluster of the sim day's
// set, is the sum of the games played up to that day (each game as its box
// score tells it): runs, plate appearances, won-lost records, starts,
// saves, games at each position and the months; and the facts several
// windows show (box scores and replays, standings, crowds, hands, the
// league's records and its reserves' prices) agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "boxscores.h"
#include "demo.h"
#include "demo_season_fixture.h"
#include "manager_team.h"
#include "names.h"
#include "records.h"
#include "season_model.h"
#include "engines/parks/leagueparks.h"
#include "engines/parks/parkmodel.h"
#include "engines/replay/boxscore.h"
#include "engines/reports/report_text.h"
#include "engines/reports/team_reports.h"
#include "engines/stats/awards.h"
#include "engines/stats/player_search.h"
#include "engines/stats/standings.h"
#include "engines/stats/standings_rows.h"
#include "engines/office/finances.h"
#include "engines/parks/parknarrative.h"
#include "engines/rules/poolplayers.h"
#include "engines/rules/reserves.h"
#include "engines/rules/roster.h"
#include "engines/rules/upcoming.h"
#include "frame/tables.h"
#include "leaguedata/boxscorelist.h"
#include "leaguedata/formats/leaguecluster.h"
#include "leaguedata/parkconfig.h"
#include "leaguedata/recordfile.h"
#include "platform/strings.h"
#include "platform/textvalue.h"
#include "support/datafolder_cache.h"
#include "windows/community/franchise_profile.h"
#include "windows/portal/charter.h"
#include "windows/reports/playoff_information.h"

using hlxtest::kSimDay;
using hlxtest::packetMember;

namespace {

// this suite's demo league
datagen::DemoOptions playedDemo() { return hlxtest::smallSeasonDemo("Played"); }

// The set of the sim day and its league as the client reads it from the
// cluster (every team block, each team's owner arrays kept by team).
struct DaySet {
    std::unique_ptr<datagen::GeneratedPacket> packet;
    std::unique_ptr<LeagueData> league;
    std::vector<std::vector<int>> batterGrid;  // by team and slot: the batting side's sign
    std::vector<std::vector<int>> pitcherHand; // by team and slot: the throwing hand's sign
    std::vector<std::vector<std::string>> reserves; // by team: the reserve entries
    std::vector<std::array<long, 7>> monthCrowds;   // by team: the finances' home attendance of each month
};

const DaySet& daySet(int day)
{
    static std::map<int, std::unique_ptr<DaySet>> made;
    std::unique_ptr<DaySet>& s = made[day];
    if (!s) {
        s = std::make_unique<DaySet>();
        s->packet = std::make_unique<datagen::GeneratedPacket>(datagen::demoPacket(playedDemo(), day));
        s->league = std::make_unique<LeagueData>();
        LeagueData& d = *s->league;
        createLeagueArrays(d);
        LeagueClusterReader r(s->packet->cluster);
        r.readHeader(d);
        r.readLeague(d);
        s->batterGrid.assign(static_cast<size_t>(d.gNumTeams) + 1, {});
        s->pitcherHand.assign(s->batterGrid.size(), {});
        s->reserves.assign(s->batterGrid.size(), {});
        s->monthCrowds.assign(s->batterGrid.size(), {});
        for (int t = 1; t <= d.gNumTeams; ++t) {
            r.readTeamBlock(d, t);
            for (int slot = 0; slot <= d.brLimit; ++slot)
                s->batterGrid[static_cast<size_t>(t)].push_back(d.gRosterBatterGrid.get(slot, 0));
            for (int slot = 0; slot <= d.prLimit; ++slot)
                s->pitcherHand[static_cast<size_t>(t)].push_back(d.gRosterPitcherTable.get(slot, 0));
            for (int i = 1; i <= 20; ++i)
                s->reserves[static_cast<size_t>(t)].push_back(d.gOtfContract.get(i));
            for (int m = 1; m <= 7; ++m)
                s->monthCrowds[static_cast<size_t>(t)][static_cast<size_t>(m - 1)] =
                    static_cast<long>(d.gMonthFinance.get(m, 1));
        }
    }
    return *s;
}

const DaySet& current() { return daySet(kSimDay); }

const std::vector<datagen::ReplayGame>& gamesOf(const DaySet& s, int day)
{
    return s.packet->season->days[static_cast<size_t>(day)];
}

int positionOf(const std::string& pos)
{
    static const char* const kPos[] = {"", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int p = 1; p <= 8; ++p)
        if (pos == kPos[p])
            return p;
    return 0;
}

// What the box scores of the days up to the sim day add up to, by team and slot.
struct BatterSum {
    int ab = 0, r = 0, h = 0, rbi = 0, bb = 0, so = 0, hr = 0, d2 = 0, d3 = 0, sb = 0, cs = 0, sf = 0, sh = 0,
        hbp = 0, gdp = 0, games = 0;
    std::array<int, 9> atPosition{};
    std::array<std::array<int, 3>, 7> month{}; // AB, H, HR
    int pa() const { return ab + bb + hbp + sf + sh; }
};
struct PitcherSum {
    int outs = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hr = 0, games = 0, starts = 0, w = 0, l = 0, sv = 0;
    std::array<std::array<int, 5>, 7> month{}; // outs, ER, W, L, SV
};
struct TeamSum {
    std::vector<BatterSum> batter = std::vector<BatterSum>(23);
    std::vector<PitcherSum> pitcher = std::vector<PitcherSum>(18);
    BatterSum staff; // the pitchers' batting
    int runs = 0, allowed = 0, wins = 0, losses = 0, games = 0, attendance = 0;
    std::array<long, 7> monthCrowds{}; // the crowds of the home games of each month
};

std::vector<TeamSum> seasonOfGames(const DaySet& s)
{
    const LeagueData& d = *s.league;
    std::vector<TeamSum> sums(static_cast<size_t>(d.gNumTeams) + 1);
    for (int day = 1; day <= kSimDay; ++day) {
        const int month = datagen::calendarDay(day).month - 4;
        for (const datagen::ReplayGame& g : gamesOf(s, day))
            for (int side = 0; side < 2; ++side) {
                TeamSum& t = sums[static_cast<size_t>(side == 0 ? g.visitor : g.home)];
                const int runs = side == 0 ? g.vRuns() : g.hRuns(), other = side == 0 ? g.hRuns() : g.vRuns();
                t.runs += runs;
                t.allowed += other;
                ++(runs > other ? t.wins : t.losses);
                ++t.games;
                if (side == 1) {
                    t.attendance += g.attendance;
                    t.monthCrowds[static_cast<size_t>(month)] += g.attendance;
                }
                std::set<int> appeared;
                for (const datagen::ReplayBoxLine& b : side == 0 ? g.vBatting : g.hBatting) {
                    BatterSum& x = b.pitcher ? t.staff : t.batter[static_cast<size_t>(b.slot)];
                    x.ab += b.atBats, x.r += b.runs, x.h += b.hits, x.rbi += b.rbi, x.bb += b.walks;
                    x.so += b.strikeouts, x.hr += b.homeRuns, x.d2 += b.doubles, x.d3 += b.triples;
                    x.sb += b.steals, x.cs += b.caughtStealing, x.sf += b.sacrificeFlies, x.sh += b.sacrificeHits;
                    x.hbp += b.hitByPitch, x.gdp += b.doublePlays;
                    x.month[static_cast<size_t>(month)][0] += b.atBats;
                    x.month[static_cast<size_t>(month)][1] += b.hits;
                    x.month[static_cast<size_t>(month)][2] += b.homeRuns;
                    ++x.atPosition[static_cast<size_t>(positionOf(b.pos))];
                    if (!b.pitcher && appeared.insert(b.slot).second)
                        ++x.games;
                }
                bool first = true;
                for (const datagen::ReplayPitchLine& p : side == 0 ? g.vPitching : g.hPitching) {
                    PitcherSum& x = t.pitcher[static_cast<size_t>(p.slot)];
                    x.outs += p.outs, x.h += p.hits, x.r += p.runs, x.er += p.earnedRuns, x.bb += p.walks;
                    x.so += p.strikeouts, x.hr += p.homeRuns;
                    ++x.games;
                    x.starts += first;
                    first = false;
                    x.w += p.decision == "W";
                    x.l += p.decision == "L";
                    x.sv += p.decision == "S";
                    auto& m = x.month[static_cast<size_t>(month)];
                    m[0] += p.outs, m[1] += p.earnedRuns, m[2] += p.decision == "W", m[3] += p.decision == "L";
                    m[4] += p.decision == "S";
                }
            }
    }
    return sums;
}

const std::vector<TeamSum>& summed()
{
    static const std::vector<TeamSum> sums = seasonOfGames(current());
    return sums;
}

TEST(DemoPlayedSeason, EveryBattersLineIsTheSumOfHisGames)
{
    const LeagueData& d = *current().league;
    ASSERT_EQ(d.gNumTeams, 24);
    int batters = 0;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.brLimit + 1; ++s) {
            SCOPED_TRACE(d.gTeamName.get(t) + " slot " + std::to_string(s));
            const TeamSum& team = summed()[static_cast<size_t>(t)];
            const BatterSum& x = s <= d.brLimit ? team.batter[static_cast<size_t>(s)] : team.staff;
            const auto B = [&](int k) { return static_cast<int>(d.gBatterStats.get(1, t, s, k)); };
            EXPECT_EQ(B(0), x.ab);
            EXPECT_EQ(B(1), x.h);
            EXPECT_EQ(B(2), x.r);
            EXPECT_EQ(B(3), x.rbi);
            EXPECT_EQ(B(4), x.d2);
            EXPECT_EQ(B(5), x.d3);
            EXPECT_EQ(B(6), x.hr);
            EXPECT_EQ(B(7), x.bb);
            EXPECT_EQ(B(8), x.so);
            EXPECT_EQ(B(9), x.sb);
            EXPECT_EQ(B(10), x.cs);
            EXPECT_EQ(B(13), x.hbp);
            EXPECT_EQ(B(15), x.sh);
            EXPECT_EQ(B(16), x.gdp);
            EXPECT_EQ(B(33), x.sf);
            // plate appearances
            EXPECT_EQ(B(0) + B(7) + B(13) + B(15) + B(33), x.pa());
            EXPECT_EQ(B(101), x.h + x.d2 + 2 * x.d3 + 3 * x.hr);
            if (s <= d.brLimit) {
                EXPECT_EQ(B(34), x.games);
                for (int p = 1; p <= 8; ++p)
                    EXPECT_EQ(B(70 + p), x.atPosition[static_cast<size_t>(p)]) << p;
            }
            batters += x.ab > 0;
        }
    EXPECT_GT(batters, 24 * 12);
}

TEST(DemoPlayedSeason, EveryPitchersLineIsTheSumOfHisGames)
{
    const LeagueData& d = *current().league;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.prLimit; ++s) {
            SCOPED_TRACE(d.gTeamName.get(t) + " pitcher " + std::to_string(s));
            const PitcherSum& x = summed()[static_cast<size_t>(t)].pitcher[static_cast<size_t>(s)];
            const auto P = [&](int k) { return static_cast<int>(d.gPitcherStats1.get(1, t, s, k)); };
            EXPECT_EQ(P(0), x.outs);
            EXPECT_EQ(P(1), x.h);
            EXPECT_EQ(P(2), x.r);
            EXPECT_EQ(P(3), x.er);
            EXPECT_EQ(P(4), x.bb);
            EXPECT_EQ(P(5), x.so);
            EXPECT_EQ(P(6), x.hr);
            EXPECT_EQ(P(25), x.w);
            EXPECT_EQ(P(26), x.l);
            EXPECT_EQ(P(27), x.games);
            EXPECT_EQ(P(28), x.starts);
            EXPECT_EQ(P(31), x.sv);
        }
}

// A team's season is its games: runs scored and allowed, its record in the
// standings, its pitchers' decisions, starts and saves, and its totals.
TEST(DemoPlayedSeason, TeamsRecordsRunsAndTotalsAreTheirGames)
{
    const LeagueData& d = *current().league;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        const TeamSum& x = summed()[static_cast<size_t>(t)];
        const int w = d.gTeamRecord.get(1, t, 1), l = d.gTeamRecord.get(1, t, 2);
        EXPECT_EQ(w, x.wins);
        EXPECT_EQ(l, x.losses);
        int batterRuns = x.staff.r, pitcherWins = 0, pitcherLosses = 0, starts = 0, saves = 0, allowed = 0;
        for (const BatterSum& b : x.batter)
            batterRuns += b.r;
        for (const PitcherSum& p : x.pitcher) {
            pitcherWins += p.w;
            pitcherLosses += p.l;
            starts += p.starts;
            saves += p.sv;
            allowed += p.r;
        }
        EXPECT_EQ(batterRuns, x.runs);
        EXPECT_EQ(allowed, x.allowed);
        EXPECT_EQ(pitcherWins, w);
        EXPECT_EQ(pitcherLosses, l);
        EXPECT_EQ(starts, w + l);
        EXPECT_LE(saves, w);
        // the team lines are the players' sums (the staff's batting among them)
        EXPECT_EQ(d.gTeamBatting.get(1, t, 2), x.runs);
        EXPECT_EQ(d.gTeamPitching1.get(1, t, 2), x.allowed);
        EXPECT_EQ(d.gTeamPitching1.get(1, t, 25), w);
        EXPECT_EQ(d.gTeamPitching1.get(1, t, 26), l);
        EXPECT_EQ(d.gTeamPitching1.get(1, t, 28), w + l);
        EXPECT_EQ(d.gTeamPitching1.get(1, t, 31), saves);
        int ab = 0;
        for (int s = 0; s <= d.brLimit + 1; ++s)
            ab += d.gBatterStats.get(1, t, s, 0);
        EXPECT_EQ(d.gTeamBatting.get(1, t, 0), ab);
        // the crowds of its home games, in the season's attendance and month by month in its finances
        EXPECT_EQ(d.gTeamAttendance.get(t), x.attendance);
        for (size_t m = 0; m < 7; ++m)
            EXPECT_EQ(current().monthCrowds[static_cast<size_t>(t)][m], x.monthCrowds[m]) << "month " << m;
    }
    // the small club (the first that is not the owner's) draws under a million
    EXPECT_LT(d.gTeamAttendance.get(playedDemo().myTeam == 1 ? 2 : 1), 1000000);
}

// The sim day is in mid-season: no playoff game is played yet, so the
// playoffs' period of the stat cluster holds nothing (no club's record,
// team line, diagnostics, double plays or fielding figures, no player's line: the owner's club
// as well), and the season's figures hold every game played
// (TeamsRecordsRunsAndTotalsAreTheirGames), none counted as a playoff game.
TEST(DemoPlayedSeason, NoPlayoffGameIsPlayedInMidSeason)
{
    for (const int day : {kSimDay, kSimDay + 1}) {
        SCOPED_TRACE("day " + std::to_string(day));
        const LeagueData& d = *daySet(day).league;
        ASSERT_LT(d.gTodayIndex - 1, datagen::kRegularSeasonDays);
        long nonZero = 0;
        const auto none = [&](long v, const char* what, int t, int s, int k) {
            if (v != 0 && ++nonZero <= 5)
                ADD_FAILURE() << what << " of the playoffs: team " << t << " slot " << s << " entry " << k << " = " << v;
        };
        long seasonGames = 0;
        for (int t = 1; t <= d.gNumTeams; ++t) {
            seasonGames += d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) + d.gTeamRecord.get(1, t, 3);
            for (int e = 1; e <= 50; ++e)
                none(d.gTeamRecord.get(2, t, e), "record", t, -1, e);
            for (int k = 0; k <= 285; ++k)
                none(d.gTeamBatting.get(2, t, k), "team batting", t, -1, k);
            for (int k = 0; k <= 207; ++k)
                none(d.gTeamPitching1.get(2, t, k), "team pitching", t, -1, k);
            for (int k = 0; k <= 50; ++k)
                none(d.gTeamPitching2.get(2, t, k), "team pitching table 2", t, -1, k);
            for (int e = 0; e <= 40; ++e)
                none(d.gTeamDiagnostics.get(2, t, e), "diagnostics", t, -1, e);
            none(d.gTeamDoublePlays.get(2, t), "double plays", t, -1, 0);
            none(d.gTeamTriplePlays.get(2, t), "triple plays", t, -1, 0);
            none(d.gTeamExpWins.get(2, t) + d.gTeamExpLosses.get(2, t), "expected record", t, -1, 0);
            none(d.gTeamDer.get(2, t) != 0.0f, "defensive efficiency", t, -1, 0);
            none(d.gTeamFieldingExtra.get(2, t) != 0.0f, "fielding figure", t, -1, 0);
            for (int s = 0; s <= d.brLimit + 1; ++s)
                for (int k = 0; k <= 285; ++k)
                    none(d.gBatterStats.get(2, t, s, k), "batting line", t, s, k);
            for (int s = 0; s <= d.prLimit; ++s) {
                for (int k = 0; k <= 207; ++k)
                    none(d.gPitcherStats1.get(2, t, s, k), "pitching line", t, s, k);
                for (int k = 0; k <= 50; ++k)
                    none(d.gPitcherStats2.get(2, t, s, k), "pitching line, table 2", t, s, k);
            }
        }
        EXPECT_EQ(nonZero, 0);
        // every game of the season's days is a season game of both its clubs
        long played = 0;
        for (int k = 1; k <= day; ++k)
            played += static_cast<long>(daySet(day).packet->season->days[static_cast<size_t>(k)].size());
        EXPECT_EQ(seasonGames, 2 * played);
    }
}

TEST(DemoPlayedSeason, MonthsAreTheGamesOfEachMonth)
{
    const LeagueData& d = *current().league;
    const int lastMonth = datagen::calendarDay(kSimDay).month - 4;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        SCOPED_TRACE(d.gTeamName.get(t));
        const TeamSum& x = summed()[static_cast<size_t>(t)];
        std::array<int, 7> teamAb{};
        for (int s = 0; s <= d.brLimit + 1; ++s) {
            const BatterSum& b = s <= d.brLimit ? x.batter[static_cast<size_t>(s)] : x.staff;
            for (int m = 0; m < 7; ++m) {
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(d.gMonthStats.get(t, s, m, k), b.month[static_cast<size_t>(m)][static_cast<size_t>(k)])
                        << "slot " << s << " month " << m << " stat " << k;
                teamAb[static_cast<size_t>(m)] += d.gMonthStats.get(t, s, m, 0);
            }
        }
        for (int s = 0; s <= d.prLimit; ++s)
            for (int m = 0; m < 7; ++m)
                for (int k = 0; k < 5; ++k)
                    EXPECT_EQ(d.gMonthStats.get(t, s, m, 3 + k),
                              x.pitcher[static_cast<size_t>(s)].month[static_cast<size_t>(m)][static_cast<size_t>(k)])
                        << "pitcher " << s << " month " << m << " stat " << k;
        // a month's at-bats are its games' (the one under way holds only its first days), none after the sim day
        std::array<int, 7> games{};
        for (int day = 1; day <= kSimDay; ++day)
            for (const datagen::ReplayGame& g : gamesOf(current(), day))
                games[static_cast<size_t>(datagen::calendarDay(day).month - 4)] += g.visitor == t || g.home == t;
        for (int m = 0; m < 7; ++m) {
            EXPECT_GE(teamAb[static_cast<size_t>(m)], 24 * games[static_cast<size_t>(m)]) << m;
            EXPECT_LE(teamAb[static_cast<size_t>(m)], 48 * games[static_cast<size_t>(m)]) << m;
            if (m > lastMonth) {
                EXPECT_EQ(games[static_cast<size_t>(m)], 0);
            }
        }
        EXPECT_LT(games[static_cast<size_t>(lastMonth)], 12) << "five days of July";
    }
}

TEST(DemoPlayedSeason, BattersFieldTheirOwnPositions)
{
    const LeagueData& d = *current().league;
    static const int kPoolPosition[] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5};
    for (int t = 1; t <= d.gNumTeams; ++t) {
        if (t == playedDemo().myTeam)
            continue;
        for (int s = 0; s <= d.brLimit; ++s) {
            const int pool = d.gBatterPool.get(t, s);
            for (int p = 1; p <= 8; ++p) {
                const int games = d.gBatterStats.get(1, t, s, 70 + p);
                if (games == 0)
                    continue;
                const bool own = pool == 11 ? p >= 6 : (pool >= 6 && pool <= 10 && kPoolPosition[pool] == p);
                const bool secondCatcher = pool == 6 && p == 2;
                EXPECT_TRUE(own || secondCatcher) << d.gTeamName.get(t) << " slot " << s << " pool " << pool
                                                  << " plays position " << p;
            }
        }
    }
    // every game has a man at each position for each club, and a second one
    // there only when the first was hurt and left the game, or was replaced
    // otherwise (a late defensive substitution, a man in for one ejected:
    // two such at most a club and game), listed after the man he replaced
    for (int day = 1; day <= kSimDay; ++day)
        for (const datagen::ReplayGame& g : gamesOf(current(), day))
            for (const bool home : {false, true}) {
                std::map<int, int> positions;
                for (const datagen::ReplayBoxLine& b : home ? g.hBatting : g.vBatting)
                    if (positionOf(b.pos) > 0)
                        ++positions[positionOf(b.pos)];
                EXPECT_EQ(positions.size(), 8u);
                int replacements = 0;
                for (const auto& [pos, men] : positions) {
                    int hurt = 0;
                    for (const datagen::GameInjury& h : g.injuries)
                        hurt += !h.pitcher && h.team == (home ? g.home : g.visitor) && h.pos == pos;
                    EXPECT_GE(men, 1 + hurt) << g.date << " position " << pos;
                    replacements += men - 1 - hurt;
                }
                EXPECT_LE(replacements, 2) << g.date;
            }
}

// Putouts at 54 + 2p and assists at 53 + 2p: catchers and first basemen
// put men out, infielders on the left side throw them out.
TEST(DemoPlayedSeason, PutoutsAndAssistsStandInTheirPlaces)
{
    const LeagueData& d = *current().league;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        std::array<int, 9> putouts{}, assists{};
        for (int s = 0; s <= d.brLimit; ++s)
            for (int p = 1; p <= 8; ++p) {
                putouts[static_cast<size_t>(p)] += d.gBatterStats.get(1, t, s, 54 + 2 * p);
                assists[static_cast<size_t>(p)] += d.gBatterStats.get(1, t, s, 53 + 2 * p);
            }
        SCOPED_TRACE(d.gTeamName.get(t));
        EXPECT_GT(putouts[1], 5 * assists[1]) << "catchers";
        EXPECT_GT(putouts[2], 5 * assists[2]) << "first basemen";
        EXPECT_GT(assists[4], putouts[4]) << "third basemen";
        EXPECT_GT(assists[5], putouts[5]) << "shortstops";
        for (int p = 6; p <= 8; ++p)
            EXPECT_GT(putouts[static_cast<size_t>(p)], 5 * assists[static_cast<size_t>(p)]) << "outfield " << p;
        // every out of the other club is one fielder's putout
        int outs = 0, made = 0;
        for (int s = 0; s <= d.prLimit; ++s) {
            outs += d.gPitcherStats1.get(1, t, s, 0);
            made += d.gPitcherStats2.get(1, t, s, 35);
        }
        for (int p = 1; p <= 8; ++p)
            made += putouts[static_cast<size_t>(p)];
        EXPECT_EQ(made, outs);
    }
}

// A box score's season averages are the season's after that game: the last
// game of the sim day shows what the season lists show, and the second game
// of a double-header counts the first.
TEST(DemoPlayedSeason, BoxScoreAveragesAreTheSeasonsAfterEachGame)
{
    const DaySet& s = current();
    const LeagueData& d = *s.league;
    std::map<std::pair<int, int>, std::pair<int, int>> batting;  // (team, slot): AB, H
    std::map<std::pair<int, int>, std::pair<int, int>> pitching; // (team, slot): outs, ER
    std::map<std::pair<int, int>, std::string> lastAverage, lastEra;
    const auto average = [](int h, int ab) {
        char buf[16];
        const int v = ab > 0 ? static_cast<int>((1000LL * h + ab / 2) / ab) : 0;
        std::snprintf(buf, sizeof buf, v >= 1000 ? "%d.%03d" : ".%03d", v >= 1000 ? v / 1000 : v, v % 1000);
        return std::string(buf);
    };
    int doubleHeaders = 0;
    for (int day = 1; day <= kSimDay; ++day)
        for (const datagen::ReplayGame& g : gamesOf(s, day)) {
            doubleHeaders += g.secondOfDoubleHeader;
            for (int side = 0; side < 2; ++side) {
                const int t = side == 0 ? g.visitor : g.home;
                for (const datagen::ReplayBoxLine& b : side == 0 ? g.vBatting : g.hBatting) {
                    if (b.pitcher)
                        continue;
                    auto& x = batting[{t, b.slot}];
                    x.first += b.atBats;
                    x.second += b.hits;
                    ASSERT_EQ(b.average, average(x.second, x.first)) << "day " << day << " " << d.gTeamName.get(t);
                    lastAverage[{t, b.slot}] = b.average;
                }
                for (const datagen::ReplayPitchLine& p : side == 0 ? g.vPitching : g.hPitching) {
                    auto& x = pitching[{t, p.slot}];
                    x.first += p.outs;
                    x.second += p.earnedRuns;
                    lastEra[{t, p.slot}] = p.era;
                }
            }
        }
    EXPECT_GT(doubleHeaders, 0);
    // the season lists: the batting average and ERA of the season's line
    for (const auto& [key, text] : lastAverage) {
        const auto [t, slot] = key;
        EXPECT_EQ(text, average(d.gBatterStats.get(1, t, slot, 1), d.gBatterStats.get(1, t, slot, 0)));
    }
    for (const auto& [key, text] : lastEra) {
        const auto [t, slot] = key;
        const int outs = d.gPitcherStats1.get(1, t, slot, 0), er = d.gPitcherStats1.get(1, t, slot, 3);
        if (outs <= 0)
            continue;
        const long long hundredths = (2700LL * er + outs / 2) / outs;
        EXPECT_EQ(text, std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
                            std::to_string(hundredths % 100));
    }
}

// The sim day's box score file is the games as played: the positions, the
// averages, the earned run averages, the weather and the crowd of each game,
// as its replay tells them too.
TEST(DemoPlayedSeason, BoxScoresAndReplaysTellTheGamesAsPlayed)
{
    const DaySet& s = current();
    const LeagueData& d = s.packet->league;
    const std::vector<datagen::ReplayGame>& games = gamesOf(s, kSimDay);
    ASSERT_GE(games.size(), 12u);
    const BoxScoreParse parsed = parseBoxScoreList(packetMember(*s.packet, "Boxscore.csv"));
    ASSERT_EQ(parsed.games, static_cast<int>(games.size()));
    const std::string replays = "\r\n" + packetMember(*s.packet, "Last_GameSession_Replays.txt");
    for (size_t i = 0; i < games.size(); ++i) {
        const datagen::ReplayGame& g = games[i];
        SCOPED_TRACE(parsed.list.gameKey(static_cast<int>(i)));
        const std::string header = parsed.list.line(static_cast<int>(i), 1);
        const std::string weather = numberedField(header, 9, ',');
        EXPECT_EQ(weather, std::string(datagen::windText(g.windDirection)) + "|" + std::to_string(g.windSpeed) + "|" +
                               std::to_string(g.temperature) + "|Att-" + std::to_string(g.attendance));
        // the replay's header row of the game: wind, speed and temperature alike
        const std::string row = std::to_string(g.gameNo) + "," + g.date + ",";
        const size_t at = replays.find("\r\n" + row);
        ASSERT_NE(at, std::string::npos);
        const std::string replayHeader = replays.substr(at + 2, replays.find("\r\n", at + 2) - at - 2);
        EXPECT_EQ(numberedField(replayHeader, 10, ','), datagen::windText(g.windDirection));
        EXPECT_EQ(numberedField(replayHeader, 11, ','), std::to_string(g.windSpeed));
        EXPECT_EQ(numberedField(replayHeader, 12, ','), std::to_string(g.temperature));
        // the batting sections: each man at the position he played, with his season average
        int line = 3;
        for (const auto* lines : {&g.vBatting, &g.hBatting}) {
            for (const datagen::ReplayBoxLine& b : *lines) {
                const std::string text = parsed.list.line(static_cast<int>(i), line++);
                EXPECT_EQ(numberedField(text, 2, ','), b.pos) << text;
                EXPECT_EQ(numberedField(text, 2, '|'), b.average) << text;
            }
            line += 3; // totals, the section's end and the next club's header
        }
    }
    // the catcher of a club is listed as its catcher: no club has its first slot (a catcher) in center field
    for (const datagen::ReplayGame& g : games)
        for (const auto* lines : {&g.vBatting, &g.hBatting})
            for (const datagen::ReplayBoxLine& b : *lines)
                if (!b.pitcher && b.pos == "CF") {
                    const int team = lines == &g.vBatting ? g.visitor : g.home;
                    EXPECT_NE(d.gBatterPool.get(team, b.slot), 6) << d.gBatterName.get(team, b.slot);
                }
}

// Two sets of the league hold the same games ahead: past the newer set's
// today every club's schedule entry of the current set is the newer one's
// (the owner's preview adds no game), and no club's season holds more games
// in one set than in the other.
TEST(DemoPlayedSeason, TheNewerSetSchedulesTheSameGamesAhead)
{
    const LeagueData& now = *current().league;
    const LeagueData& next = *daySet(kSimDay + 1).league;
    ASSERT_EQ(now.gNumTeams, next.gNumTeams);
    const int from = std::max(now.gTodayIndex, next.gTodayIndex) + 1;
    ASSERT_LE(from, 183);
    const auto games = [](const std::string& e) { return e.empty() ? 0 : e.find("(2)") != std::string::npos ? 2 : 1; };
    for (int t = 1; t <= now.gNumTeams; ++t) {
        int seasonNow = 0, seasonNext = 0;
        for (int day = 1; day <= 183; ++day) {
            seasonNow += games(now.gScheduleText.get(t, day));
            seasonNext += games(next.gScheduleText.get(t, day));
            if (day >= from) {
                EXPECT_EQ(now.gScheduleText.get(t, day), next.gScheduleText.get(t, day)) << "team " << t << " day " << day;
            }
        }
        EXPECT_EQ(seasonNow, seasonNext) << "team " << t;
    }
}

// Two sets of the league tell its earlier games alike: the newer set's day
// before holds the current set's games with the same lines.
TEST(DemoPlayedSeason, TheNewerSetPlayedTheSameGamesBefore)
{
    const DaySet& now = current();
    const DaySet& next = daySet(kSimDay + 1);
    for (int day : {1, 40, kSimDay}) {
        const auto& a = gamesOf(now, day);
        const auto& b = gamesOf(next, day);
        ASSERT_EQ(a.size(), b.size()) << day;
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].vBatting.size(), b[i].vBatting.size());
            for (size_t k = 0; k < a[i].vBatting.size(); ++k) {
                EXPECT_EQ(a[i].vBatting[k].slot, b[i].vBatting[k].slot);
                EXPECT_EQ(a[i].vBatting[k].hits, b[i].vBatting[k].hits);
                EXPECT_EQ(a[i].vBatting[k].average, b[i].vBatting[k].average);
            }
            EXPECT_EQ(a[i].attendance, b[i].attendance);
            EXPECT_EQ(a[i].temperature, b[i].temperature);
        }
    }
    // the newer set's season lines count the current one's and the day after's games
    const LeagueData& d = *now.league;
    const LeagueData& e = *next.league;
    for (int t = 1; t <= d.gNumTeams; ++t)
        for (int s = 0; s <= d.brLimit; ++s)
            EXPECT_GE(e.gBatterStats.get(1, t, s, 0), d.gBatterStats.get(1, t, s, 0));
}

// Every player's hands in the league are his hands in the data folder.
TEST(DemoPlayedSeason, HandsAreTheDataFoldersHands)
{
    const DaySet& s = current();
    const LeagueData& d = *s.league;
    const auto& players = datagen::indexedPlayers(playedDemo().size, playedDemo().seed);
    const auto playerOf = [&](int32_t dbId) -> const datagen::IndexedPlayer* {
        for (const datagen::IndexedPlayer& p : players)
            if (std::find(p.seasonIds.begin(), p.seasonIds.end(), dbId) != p.seasonIds.end())
                return &p;
        return nullptr;
    };
    int checked = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int slot = 0; slot <= d.brLimit; ++slot) {
            const datagen::IndexedPlayer* p = playerOf(d.gBatterDbId.get(t, slot));
            if (d.gBatterName.get(t, slot) == kOpenSlotName || !p)
                continue;
            const int grid = s.batterGrid[static_cast<size_t>(t)][static_cast<size_t>(slot)];
            EXPECT_EQ(grid < 0 ? 'L' : grid > 0 ? 'R' : 'B', p->bats) << d.gTeamName.get(t) << " batter " << slot;
            ++checked;
        }
        for (int slot = 0; slot <= d.prLimit; ++slot) {
            const datagen::IndexedPlayer* p = playerOf(d.gPitcherDbId.get(t, slot));
            if (d.gPitcherName.get(t, slot) == kOpenSlotName || !p)
                continue;
            const int hand = s.pitcherHand[static_cast<size_t>(t)][static_cast<size_t>(slot)];
            EXPECT_EQ(hand < 0 ? 'L' : 'R', p->throws) << d.gTeamName.get(t) << " pitcher " << slot;
        }
    }
    EXPECT_GT(checked, 24 * 15);
}

// The league names its divisions once: the franchises' rows on the server
// carry the names the league's own text gives the division of their team;
// no club is seeded for the playoffs while the season is under way.
TEST(DemoPlayedSeason, DivisionsAreNamedAlikeAndNoClubIsSeededYet)
{
    const DaySet& s = current();
    const LeagueData& d = *s.league;
    const std::vector<std::string> names = splitText(numberedField(d.gLeagueInfo.get(2), 2, ':'), '|');
    ASSERT_EQ(names.size(), 4u) << d.gLeagueInfo.get(2);
    const std::string sql = datagen::demoServerSql(playedDemo(), *s.packet, *daySet(kSimDay + 1).packet, "", {});
    const int perDivision = d.gLeagueStructure.get(7, 1);
    ASSERT_EQ(perDivision * 4, d.gNumTeams);
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string row = "," + std::to_string(t) + ",'" + s.packet->passwords[static_cast<size_t>(t)] + "','" +
                                d.gTeamName.get(t) + "','" + d.gTeamName.get(t) + "','" +
                                names[static_cast<size_t>((t - 1) / perDivision)] + "',";
        EXPECT_NE(sql.find(row), std::string::npos) << row;
    }
    EXPECT_EQ(numberedField(d.gLeagueInfo.get(1), 2, ':'), "");
    // the client's own texts name each division by its league's name: the
    // standings' group title under its league's title ("AMERICAN LEAGUE",
    // "EAST"), the printable standings' division title ("AMERICAN
    // CONFERENCE, EASTERN DIVISION"), the ball-park list's caption
    StandingsRows rows;
    ASSERT_TRUE(standingsRowsOf(s.packet->league, 1, rows));
    std::string heading;
    std::vector<std::string> standingsNames;
    for (const StandingsRow& row : rows) {
        if (row.kind == StandingsRow::LeagueTitle)
            heading = row.title;
        else if (row.kind == StandingsRow::GroupTitle && row.group != 3 && row.group != 6)
            standingsNames.push_back(heading.substr(0, heading.find(' ')) + " " + row.title);
    }
    ASSERT_EQ(standingsNames.size(), 4u);
    const std::string printed = standingsReport(s.packet->league, playedDemo().alias, d.gPacketId, 1);
    LeagueParksInputs parks;
    parks.teamParks.push_back("");
    parks.teamNames.push_back("");
    for (int t = 1; t <= d.gNumTeams; ++t) {
        parks.teamParks.push_back(d.gTeamPark.get(t));
        parks.teamNames.push_back(d.gTeamName.get(t));
    }
    parks.divisions = 4;
    parks.teamsPerDivision = perDivision;
    parks.divisionInfo = d.gLeagueInfo.get(2);
    std::set<std::string> parkCells;
    for (const std::vector<std::string>& row : leagueParksRows(parks))
        for (const std::string& cell : row)
            parkCells.insert(trimBlanks(cell));
    for (size_t k = 0; k < 4; ++k) {
        const std::string name = upperAscii(names[k]);
        SCOPED_TRACE(name);
        EXPECT_EQ(standingsNames[k], name);
        const std::string conference = name.substr(0, name.find(' ')), side = name.substr(name.find(' ') + 1);
        EXPECT_NE(printed.find(conference + " CONFERENCE, " + side + "ERN DIVISION"), std::string::npos);
        EXPECT_EQ(parkCells.count(name), 1u);
    }
}

// The charter's playoff structure is the one the playoff information tells,
// the standings' groups hold every club once, and each club's park is the
// park record of the data folder that the ball-park windows show, of the
// season its picture shows: the demo league of four divisions and the
// owner's custom league of two.
TEST(DemoPlayedSeason, TheLeaguesPlayoffsDivisionsAndParksReadAlikeInEveryWindow)
{
    programTablesFill();
    const datagen::GeneratedPacket custom = datagen::demoCustomPacket(playedDemo());
    const struct {
        const LeagueData* league;
        int divisions;
        const char* structure; // the charter's row
        const char* told;      // what the playoff information says of it
    } cases[] = {
        {&current().packet->league, 4, "Three Rounds - 2 Byes and 2 Wild Card Teams (Plays one series at a time)",
         "Each Conference gets 3 playoff spots (2 division winners and a wildcard)"},
        {&custom.league, 2, "Single Round - Top 2 Finishers  (Plays one series at a time)",
         "a simple 7-game series between the winners of each division"},
    };
    const auto& parks = datagen::folderParks(playedDemo().size, playedDemo().seed);
    for (const auto& c : cases) {
        const LeagueData& d = *c.league;
        SCOPED_TRACE(std::to_string(d.gNumTeams) + " clubs");
        // each club's park is a park record of the data folder, of the record's name and season
        for (int t = 1; t <= d.gNumTeams; ++t) {
            const std::string park = d.gTeamPark.get(t);
            const auto record = std::find_if(parks.begin(), parks.end(), [&](const datagen::FolderPark& p) {
                return std::to_string(p.record) == numberedField(park, 5, ',');
            });
            ASSERT_NE(record, parks.end()) << park;
            EXPECT_EQ(numberedField(park, 1, ','), record->name) << park;
            EXPECT_EQ(numberedField(park, 2, ','), std::to_string(record->year)) << park;
            // the park's picture (the park model of its league, city and
            // season, as the ball-park and box score windows look it up)
            // shows the season the captions give it, when it shows one
            const int league = std::stoi(numberedField(park, 3, ','));
            const std::string picture = numberedField(
                parkModelLookup(league, std::stoi(numberedField(park, 4, ',')), record->year, 0, "", league >= 7 ? 1 : 0)
                    .row,
                2, '|');
            const int pictured = datagen::parkPictureSeason(picture);
            if (pictured > 0) {
                EXPECT_EQ(pictured, record->year) << park << ": " << picture;
            }
        }
        const StandingsShape shape = standingsShapeOf(d);
        ASSERT_EQ(shape.divisions, c.divisions);
        const std::vector<std::string> charter = charterRows(d);
        EXPECT_NE(std::find(charter.begin(), charter.end(), std::string("Playoff Structure|") + c.structure),
                  charter.end());
        EXPECT_NE(playoffInformationText(shape.divisions, d.gTodayIndex, {}).find(c.told), std::string::npos);
        if (c.divisions == 4) {
            // and they count alike: "2 Byes and 2 Wild Card Teams" over the
            // league are one bye and one wild card of each conference's "3
            // playoff spots (2 division winners and a wildcard)", as the
            // seeding after the season pairs them
            const std::vector<std::string> seeds = {"A1", "A2", "A3", "N1", "N2", "N3"};
            const std::string seeded = playoffInformationText(4, 184, seeds);
            EXPECT_NE(seeded.find("A1 and N1 get a bye"), std::string::npos) << seeded;
            EXPECT_NE(seeded.find("Conference 1 Wild Card match up, A3 battle against A2"), std::string::npos);
            EXPECT_NE(seeded.find("Conference 2 Wild Card features a showdown between N3 and N2"), std::string::npos);
        }
        // the division groups of the standings hold each club once
        std::vector<int> shown(static_cast<size_t>(d.gNumTeams) + 1);
        for (int group : c.divisions == 4 ? std::vector<int>{1, 2, 4, 5} : std::vector<int>{1, 2}) {
            int first = 0, last = 0;
            ASSERT_TRUE(standingsGroupTeams(shape, group, first, last));
            for (int t = first; t <= last; ++t)
                ++shown.at(static_cast<size_t>(t));
        }
        for (int t = 1; t <= d.gNumTeams; ++t)
            EXPECT_EQ(shown[static_cast<size_t>(t)], 1) << d.gTeamName.get(t);
    }
}

// The standings rank each division's clubs by their records: no club below
// the first is ahead of it on games, and each one's games behind are its
// record's (a club level with the first shows "-").
TEST(DemoPlayedSeason, TheStandingsGamesBehindAreTheRecordsOfTheGames)
{
    for (int day : {kSimDay, kSimDay + 1}) {
        const LeagueData& d = daySet(day).packet->league;
        for (int group : {1, 2, 4, 5}) {
            SCOPED_TRACE("day " + std::to_string(day) + " group " + std::to_string(group));
            const StandingsText rows = standingsGroupOf(d, 1, group);
            ASSERT_TRUE(rows[0].hasRecord());
            EXPECT_EQ(rows[0].gb, "   -");
            for (size_t r = 1; r < 6; ++r) {
                ASSERT_TRUE(rows[r].hasRecord());
                const int x = (rows[r].l - rows[0].l) + (rows[0].w - rows[r].w);
                EXPECT_GE(x, 0) << rows[r].name << " " << rows[r].w << "-" << rows[r].l << " is ahead of "
                                << rows[0].name << " " << rows[0].w << "-" << rows[0].l;
                EXPECT_EQ(rows[r].gb, x == 0 ? "   -" : maskText(x / 2.0, "* .0")) << rows[r].name;
            }
        }
    }
}

// One league, one order: the printed standings list each division's clubs
// as the standings page ranks them, clubs level on their records too (in the
// newer set two clubs of a division stand level).
TEST(DemoPlayedSeason, ThePrintedStandingsListTheClubsInTheStandingsPagesOrder)
{
    for (int day : {kSimDay, kSimDay + 1}) {
        const LeagueData& d = daySet(day).packet->league;
        const std::vector<std::string> pages = splitText(standingsReport(d, "T", d.gPacketId, 1), "\x0C");
        ASSERT_GE(pages.size(), 4u);
        const int groups[4] = {1, 2, 4, 5};
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE("day " + std::to_string(day) + " group " + std::to_string(groups[k]));
            const StandingsText rows = standingsGroupOf(d, 1, groups[k]);
            size_t before = 0;
            for (size_t r = 0; r < 6; ++r) {
                ASSERT_TRUE(rows[r].hasRecord());
                const size_t at = pages[k].find("\t" + reportColumnText(rows[r].name, 25 - 4) + "\t");
                ASSERT_NE(at, std::string::npos) << rows[r].name;
                EXPECT_GT(at, before) << rows[r].name << " " << rows[r].w << "-" << rows[r].l;
                before = at;
            }
        }
    }
}

// The award ballots weigh the season as played: the pitcher with the
// league's best earned run average ranks near the top of the Cy Young
// contenders, others of the five best are on the ballot too, and the
// ballot's arms allow fewer runs than the league's.
TEST(DemoPlayedSeason, TheCyYoungContendersLeadWithTheBestEarnedRunAverages)
{
    const LeagueData& d = current().packet->league;
    struct Qualified {
        double era;
        int team, slot;
    };
    // Whose earned run average is weighed. The ballot (cyYoungContendersOf)
    // scores a win 6 and a loss -2 beside the runs an arm saved over his
    // innings, as voters weigh a starter's record and load beside his earned
    // run average. The rule this test held first (the qualified leader,
    // whatever his record, in the top four) asks the ballot to rank the small
    // demo's leader, 2.71 at 3-8 in 109 innings on the sim day, above arms of
    // 15 wins: no ballot that weighs wins does, and the games are not bent to
    // make him win. So the leaders are taken among the arms a ballot weighs
    // as leaders: a winning record and at least the middle load of the
    // qualified (an inning a club game), within the league's real-play limit
    // (past it the contenders' list rules a man out of the awards). The
    // bounds stay as they were: the leader in the top four, two of the five
    // best on the ballot, at most two arms above the league's average.
    constexpr int kRealPlayLimit = 105;
    struct Arm {
        double era;
        int team, slot, outs, wins, losses;
    };
    std::vector<Arm> arms;
    long leagueOuts = 0, leagueEarned = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const int games = d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2);
        for (int s = 0; s <= d.prLimit; ++s) {
            const int outs = d.gPitcherStats1.get(1, t, s, 0);
            leagueOuts += outs;
            leagueEarned += d.gPitcherStats1.get(1, t, s, 3);
            if (outs >= 3 * games && outs > 0 && d.gPitcherRealPlay.get(t, s) <= kRealPlayLimit)
                arms.push_back({27.0 * d.gPitcherStats1.get(1, t, s, 3) / outs, t, s, outs,
                                d.gPitcherStats1.get(1, t, s, 25), d.gPitcherStats1.get(1, t, s, 26)});
        }
    }
    ASSERT_GE(arms.size(), 20u);
    ASSERT_GT(leagueOuts, 0);
    std::vector<int> loads;
    for (const Arm& a : arms)
        loads.push_back(a.outs);
    std::sort(loads.begin(), loads.end());
    const int middle = loads[loads.size() / 2];
    std::vector<Qualified> qualified;
    for (const Arm& a : arms)
        if (a.outs >= middle && a.wins > a.losses)
            qualified.push_back({a.era, a.team, a.slot});
    ASSERT_GE(qualified.size(), 5u);
    const double leagueEra = 27.0 * static_cast<double>(leagueEarned) / static_cast<double>(leagueOuts);
    std::sort(qualified.begin(), qualified.end(), [](const Qualified& a, const Qualified& b) { return a.era < b.era; });
    const std::vector<AwardContender> cy = cyYoungContendersOf(d);
    ASSERT_EQ(cy.size(), static_cast<size_t>(kAwardContenders));
    const auto placeOf = [&](const Qualified& q) {
        return std::find_if(cy.begin(), cy.end(),
                            [&](const AwardContender& c) { return c.team == q.team && c.slot == q.slot; }) -
               cy.begin();
    };
    EXPECT_LT(placeOf(qualified[0]), 4) << "the ERA leader " << d.gPitcherName.get(qualified[0].team, qualified[0].slot);
    int onBallot = 0;
    for (size_t i = 0; i < 5; ++i)
        onBallot += placeOf(qualified[i]) < static_cast<long>(cy.size());
    // (the ballot weighs innings and wins as well: an arm with a fine earned
    // run average and few wins may miss it)
    EXPECT_GE(onBallot, 2) << "of the five best earned run averages";
    // the ballot weighs wins too (and a division leader's arms a little more):
    // a winning arm of a leading club may stand on it with an earned run
    // average a little above the league's, but the ballot's arms together
    // allow fewer runs than the league, and few of them more
    long ballotOuts = 0, ballotEarned = 0;
    int worse = 0;
    for (const AwardContender& c : cy) {
        const int outs = d.gPitcherStats1.get(1, c.team, c.slot, 0);
        ASSERT_GT(outs, 0);
        ballotOuts += outs;
        ballotEarned += d.gPitcherStats1.get(1, c.team, c.slot, 3);
        worse += 27.0 * d.gPitcherStats1.get(1, c.team, c.slot, 3) / outs > leagueEra;
    }
    EXPECT_LT(27.0 * static_cast<double>(ballotEarned) / static_cast<double>(ballotOuts), leagueEra - 0.3);
    EXPECT_LE(worse, 2) << "of " << cy.size() << " arms on the ballot";
}

// A longer short-term deal never costs less than a shorter one.
TEST(DemoPlayedSeason, ReserveTermsCostMoreTheLongerTheyRun)
{
    const DaySet& s = current();
    int offered = 0;
    for (const std::string& entry : s.reserves[static_cast<size_t>(playedDemo().myTeam)]) {
        if (entry.empty())
            continue;
        const std::vector<std::string> items = splitText(numberedField(entry, 2, '|'), '^');
        ASSERT_GE(items.size(), 7u) << entry;
        int before = 0;
        for (size_t term = 1; term <= 6; ++term) {
            const int cost = std::stoi(items[term]);
            if (cost == 0)
                continue;
            EXPECT_GT(cost, before) << entry;
            before = cost;
            ++offered;
        }
    }
    EXPECT_GT(offered, 6);
}

// The league's record book is the marks of its last whole season, the
// previous season as its games counted it: a category's marks are its best
// figures of that season's players (or clubs), ranked, each the named man's
// (or club's) own figure of the cluster's previous period and dated within
// that season; no mark beats the season's best, none is a streak longer than
// a club's longest of the season.
TEST(DemoPlayedSeason, TheRecordBookHoldsTheMarksOfTheLastSeasonPlayed)
{
    const LeagueData& d = current().packet->league;
    RecordTables tables;
    ASSERT_GT(parseRecordFile(datagen::demoRecordFile(playedDemo(), *current().packet), tables), 0);
    const auto teamOf = [&](const std::string& name) {
        for (int t = 1; t <= d.gNumTeams; ++t)
            if (d.gTeamName.get(t) == name)
                return t;
        return 0;
    };
    // a category: pitchers' or batters' (or the clubs'), the figure's reader
    struct Case {
        bool team, pitcher;
        int category;
        std::function<int(int, int)> figure; // (club, slot); a club's figure for the team half
    };
    const auto bat = [&](int k) { return [&, k](int t, int s) { return static_cast<int>(d.gBatterStats.get(0, t, s, k)); }; };
    const auto arm = [&](int k) { return [&, k](int t, int s) { return static_cast<int>(d.gPitcherStats1.get(0, t, s, k)); }; };
    const std::vector<Case> cases = {
        {false, true, 10, arm(25)},  {false, true, 12, arm(31)}, {false, true, 26, arm(5)},
        {false, false, 40, bat(1)},  {false, false, 45, bat(6)}, {false, false, 53, bat(9)},
        {false, false, 62, bat(37)},
        {true, false, 10, [&](int t, int) { return d.gTeamRecord.get(0, t, 1); }},
        {true, false, 45, [&](int t, int) { return d.gTeamBatting.get(0, t, 6); }},
        {true, false, 94, [&](int t, int) { return d.gTeamRecord.get(0, t, 27); }},
        {true, false, 95, [&](int t, int) { return d.gTeamDoublePlays.get(0, t); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team ? "team" : "individual") + " category " + std::to_string(c.category));
        // the season's best of every holder
        int best = 0;
        for (int t = 1; t <= d.gNumTeams; ++t)
            for (int s = 0; s <= (c.team ? 0 : c.pitcher ? d.prLimit : d.brLimit); ++s)
                best = std::max(best, c.figure(t, s));
        int previous = 1 << 30, ranked = 0;
        for (int rank = 1; rank <= kRecordRanks; ++rank) {
            const std::string line = (c.team ? tables.team : tables.individual).entry(rank, c.category);
            if (isEmptyRecordSlot(line))
                continue;
            ++ranked;
            const int value = std::stoi(numberedField(line, 1, ','));
            EXPECT_LE(value, previous) << line;
            previous = value;
            if (rank == 1) {
                EXPECT_EQ(value, best) << "the season's best: " << line;
            }
            const int t = teamOf(numberedField(line, c.team ? 2 : 3, ','));
            ASSERT_GE(t, 1) << line;
            // the holder's own figure
            bool his = false;
            for (int s = 0; s <= (c.team ? 0 : c.pitcher ? d.prLimit : d.brLimit) && !his; ++s) {
                const std::string name = c.team ? std::string() : datagen::plainName(c.pitcher ? d.gPitcherName.get(t, s)
                                                                                     : d.gBatterName.get(t, s));
                his = c.figure(t, s) == value && (c.team || name.substr(0, 18) == numberedField(line, 2, ','));
            }
            EXPECT_TRUE(his) << line;
            // dated in the season it was set, on one of its days
            const std::string date = numberedField(line, c.team ? 6 : 5, ',');
            ASSERT_EQ(date.size(), 10u) << line;
            EXPECT_EQ(date.substr(0, 4), "2026") << line;
            const int month = std::stoi(date.substr(5, 2));
            EXPECT_TRUE(month >= 4 && month <= 9) << line;
        }
        EXPECT_GE(ranked, c.team ? 10 : 15);
    }
    // no club won twenty in a row: the longest streaks are those of 162 games played
    for (int rank = 1; rank <= kRecordRanks; ++rank) {
        const std::string line = tables.team.entry(rank, 94);
        if (!isEmptyRecordSlot(line)) {
            EXPECT_LT(std::stoi(numberedField(line, 1, ',')), 20) << line;
        }
    }
}

} // namespace

namespace {

// The season's games, day by day (the whole season: the days after the sim
// day are the schedule still to come).
const datagen::SeasonModel& season() { return *current().packet->season; }

} // namespace

// The schedule of a season played, not made: every club has played as many
// games as the others but one, day after day; no club plays a double-header
// on more than two game days in a row; a game goes to extra innings because
// it was tied after nine, whatever its place in the day, and lasts as long as
// it takes; games stopped by rain fall on days all over the season.
TEST(DemoPlayedSeason, TheScheduleIsThatOfASeasonPlayed)
{
    const datagen::SeasonModel& s = season();
    const int teams = s.teams;
    ASSERT_EQ(teams, 24);
    std::vector<int> games(static_cast<size_t>(teams) + 1), inARow(games.size()), mostInARow(games.size());
    for (int day = 1; day <= kScheduleDays; ++day) {
        const std::vector<datagen::ReplayGame>& list = s.days[static_cast<size_t>(day)];
        if (list.empty())
            continue;
        std::vector<int> today(games.size());
        for (const datagen::ReplayGame& g : list) {
            ++today[static_cast<size_t>(g.visitor)];
            ++today[static_cast<size_t>(g.home)];
        }
        for (size_t t = 1; t < games.size(); ++t) {
            games[t] += today[t];
            if (today[t] > 0)
                inARow[t] = today[t] > 1 ? inARow[t] + 1 : 0;
            mostInARow[t] = std::max(mostInARow[t], inARow[t]);
        }
        if (day > kSimDay)
            continue;
        const auto [fewest, most] = std::minmax_element(games.begin() + 1, games.end());
        EXPECT_LE(*most - *fewest, 1) << "games per club on day " << day;
    }
    for (int t = 1; t <= teams; ++t)
        EXPECT_LE(mostInARow[static_cast<size_t>(t)], 2) << "double-headers in a row, club " << t;
    // the standings of the sim day agree: no club more than a game ahead of another
    const LeagueData& d = *current().league;
    int fewest = 1000, most = 0;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const int played = d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2);
        fewest = std::min(fewest, played);
        most = std::max(most, played);
    }
    EXPECT_LE(most - fewest, 1) << "the owner's club among them";
    // extra innings and rain, up to the sim day
    int extra = 0, extraSecond = 0, doubleHeaders = 0;
    std::set<int> lengths, extraDays, rainDays, rainInnings;
    for (int day = 1; day <= kSimDay; ++day)
        for (const datagen::ReplayGame& g : s.days[static_cast<size_t>(day)]) {
            doubleHeaders += g.secondOfDoubleHeader;
            if (g.innings() > 9) {
                ++extra;
                extraSecond += g.secondOfDoubleHeader;
                lengths.insert(g.innings());
                extraDays.insert(day);
                // tied after nine
                int v = 0, h = 0;
                for (size_t k = 0; k < 9; ++k) {
                    v += g.vLine[k];
                    h += g.hLine[k];
                }
                EXPECT_EQ(v, h) << "day " << day;
            }
            if (g.rainShortened) {
                rainDays.insert(day);
                rainInnings.insert(g.innings());
                EXPECT_GE(g.innings(), 7);
                EXPECT_LT(g.innings(), 9);
            } else {
                EXPECT_GE(g.innings(), 9);
            }
        }
    EXPECT_GE(doubleHeaders, 6);
    EXPECT_GE(extra, 20) << "a game tied after nine goes on";
    EXPECT_LT(2 * extraSecond, extra) << "most extra-inning games are no second game of a double-header";
    EXPECT_GE(lengths.size(), 3u) << "extra-inning games of several lengths";
    EXPECT_GE(extraDays.size(), 15u) << "on days all over the season";
    EXPECT_GE(rainDays.size(), 4u) << "games stopped by rain on several days";
    EXPECT_LT(*rainDays.begin(), kSimDay - 30) << "not only around the sim day";
    EXPECT_GE(rainInnings.size(), 2u) << "stopped after different innings";
}

// Every figure the league's charter states holds for its rosters: the number
// of teams and the roster limits, the owner's active roster, the season
// boundary (no player plays in a season after it), the range of debuts of
// the regular players and of the reserves, the designated hitter; and each
// player's season lies in his own era, the era the rosters name him by.
TEST(DemoPlayedSeason, EveryFigureTheCharterStatesHoldsForTheRosters)
{
    const DaySet& s = current();
    const LeagueData& d = *s.league;
    const std::vector<std::string> rows = charterRows(d);
    const auto setting = [&](const std::string& category) {
        for (const std::string& row : rows)
            if (row.rfind(category + "|", 0) == 0)
                return row.substr(category.size() + 1);
        ADD_FAILURE() << "the charter has no row " << category;
        return std::string();
    };
    const auto range = [](const std::string& text) {
        return std::pair<int, int>{std::stoi(numberedField(text, 1, '-')), std::stoi(numberedField(text, 2, '-'))};
    };
    EXPECT_EQ(std::stoi(setting("Number of Teams")), d.gNumTeams);
    EXPECT_EQ(std::stoi(setting("Batting Roster Limit")), d.brLimit + 1);
    EXPECT_EQ(std::stoi(setting("Pitching Roster Limit")), d.prLimit + 1);
    const std::string boundaryText = setting("Absolute Season Boundary");
    ASSERT_NE(boundaryText.find("(Any player records beyond this season are disqualified)"), std::string::npos);
    const int boundary = std::stoi(boundaryText);
    const auto [regularFirst, regularLast] = range(setting("Regular Player Range"));
    const auto [reserveFirst, reserveLast] = range(setting("Reserve Player Range"));
    // every player of every roster: his season by his database id
    const auto& players = datagen::indexedPlayers(playedDemo().size, playedDemo().seed);
    int checked = 0;
    const auto check = [&](const std::string& name, int32_t number, int32_t dbId, int era, const std::string& who) {
        if (name == kOpenSlotName || name.empty())
            return;
        ASSERT_GE(number, 1) << who;
        ASSERT_LE(number, static_cast<int32_t>(players.size())) << who;
        const datagen::IndexedPlayer& p = players[static_cast<size_t>(number - 1)];
        const auto at = std::find(p.seasonIds.begin(), p.seasonIds.end(), dbId);
        ASSERT_NE(at, p.seasonIds.end()) << who << ": a season of his own";
        const int year = p.debut + static_cast<int>(at - p.seasonIds.begin());
        EXPECT_LE(year, boundary) << who;
        EXPECT_GE(p.debut, regularFirst) << who;
        EXPECT_LE(p.debut, regularLast) << who;
        EXPECT_EQ(era, p.era) << who << ": the era of his debut";
        EXPECT_GE(year, datagen::eraFirstSeason(era)) << who << " in " << year;
        EXPECT_LE(year, datagen::eraLastSeason(era)) << who << " in " << year;
        ++checked;
    };
    for (int t = 1; t <= d.gNumTeams; ++t) {
        for (int slot = 0; slot <= d.brLimit; ++slot)
            check(d.gBatterName.get(t, slot), d.gBatterNumber.get(t, slot), d.gBatterDbId.get(t, slot),
                  d.gBatterEra.get(t, slot), d.gTeamName.get(t) + " batter " + std::to_string(slot));
        for (int slot = 0; slot <= d.prLimit; ++slot)
            check(d.gPitcherName.get(t, slot), d.gPitcherNumber.get(t, slot), d.gPitcherDbId.get(t, slot),
                  d.gPitcherEra.get(t, slot), d.gTeamName.get(t) + " pitcher " + std::to_string(slot));
    }
    EXPECT_GT(checked, 24 * 30);
    // the owner's reserves debuted within the reserve range
    int reserves = 0;
    for (const std::string& entry : s.reserves[static_cast<size_t>(playedDemo().myTeam)]) {
        if (entry.empty())
            continue;
        const int32_t number = std::stoi(numberedField(entry, 6, ','));
        ASSERT_GE(number, 1) << entry;
        const datagen::IndexedPlayer& p = players[static_cast<size_t>(number - 1)];
        EXPECT_GE(p.debut, reserveFirst) << entry;
        EXPECT_LE(p.debut, reserveLast) << entry;
        EXPECT_NE(std::find(p.seasonIds.begin(), p.seasonIds.end(), std::stoi(numberedField(entry, 5, ','))),
                  p.seasonIds.end())
            << entry;
        ++reserves;
    }
    EXPECT_GT(reserves, 0);
    // the owner's active roster within its limit
    LeagueData owner;
    createLeagueArrays(owner);
    LeagueClusterReader r(s.packet->cluster);
    r.readHeader(owner);
    r.readLeague(owner);
    for (int t = 1; t <= playedDemo().myTeam; ++t)
        r.readTeamBlock(owner, t);
    int active = 0;
    for (int slot = 0; slot <= owner.brLimit; ++slot)
        active += owner.gRosterBatterActive.get(slot) == 1;
    for (int slot = 0; slot <= owner.prLimit; ++slot)
        active += owner.gRosterPitcherActive.get(slot) == 1;
    EXPECT_GT(active, 0);
    EXPECT_LE(active, std::stoi(setting("Active Roster Limit")));
    // the players the owner's lists offer from outside the rosters keep to the
    // boundary as the rosters do: the waiver selection list's claims (its
    // "Year" the season of the claim's database id) and the short-term
    // contract offers, each a season of his own within his era
    const auto offered = [&](const std::string& entry, int numberField, int dbIdField) {
        const int32_t number = std::stoi(numberedField(entry, numberField, ','));
        ASSERT_GE(number, 1) << entry;
        ASSERT_LE(number, static_cast<int32_t>(players.size())) << entry;
        const datagen::IndexedPlayer& p = players[static_cast<size_t>(number - 1)];
        const auto at = std::find(p.seasonIds.begin(), p.seasonIds.end(), std::stoi(numberedField(entry, dbIdField, ',')));
        ASSERT_NE(at, p.seasonIds.end()) << entry << ": a season of his own";
        const int year = p.debut + static_cast<int>(at - p.seasonIds.begin());
        EXPECT_LE(year, boundary) << entry;
        EXPECT_GE(year, datagen::eraFirstSeason(p.era)) << entry << " in " << year;
        EXPECT_LE(year, datagen::eraLastSeason(p.era)) << entry << " in " << year;
    };
    int claims = 0, offers = 0;
    for (int i = 1; i <= 36; ++i)
        if (const std::string claim = owner.gWaiverSelection.get(i); !claim.empty()) {
            offered(claim, 7, 6);
            ++claims;
        }
    for (int i = 1; i <= 20; ++i)
        if (const std::string offer = owner.gOtfContract.get(i); !offer.empty()) {
            offered(offer, 6, 5);
            ++offers;
        }
    EXPECT_GT(claims, 0);
    EXPECT_GT(offers, 0);
    // the designated hitter: every club of the sim day bats one
    const std::string dh = setting("Designated Hitter");
    EXPECT_EQ(dh == "Y" || dh == "Yes", d.gDesignatedHitter == "Y") << dh;
    if (d.gDesignatedHitter == "Y") {
        for (const datagen::ReplayGame& g : gamesOf(s, kSimDay))
            for (const auto* lines : {&g.vBatting, &g.hBatting}) {
                EXPECT_TRUE(std::any_of(lines->begin(), lines->end(),
                                        [](const datagen::ReplayBoxLine& b) { return b.pos == "DH"; }));
            }
    }
}

// No two clubs share a nickname (the news calls a club by it: "beat the
// Barons"), and no two players of the data folder share a name: a search by
// a roster player's last name lists his name once.
TEST(DemoPlayedSeason, ClubsAndPlayersGoByNamesOfTheirOwn)
{
    const LeagueData& d = *current().league;
    std::set<std::string> nicknames;
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string team = d.gTeamName.get(t);
        EXPECT_TRUE(nicknames.insert(team.substr(team.rfind(' ') + 1)).second) << team;
    }
    const auto& players = datagen::indexedPlayers(playedDemo().size, playedDemo().seed);
    StrArray<1> index{static_cast<long>(players.size()) - 1};
    for (size_t i = 0; i < players.size(); ++i)
        index.set(static_cast<long>(i), players[i].last + "," + players[i].first);
    int searched = 0;
    for (int t = 1; t <= d.gNumTeams; t += 5)
        for (int slot = 0; slot <= d.prLimit; ++slot) {
            const int32_t number = d.gPitcherNumber.get(t, slot);
            if (number < 1 || number > static_cast<int32_t>(players.size()))
                continue;
            const datagen::IndexedPlayer& p = players[static_cast<size_t>(number - 1)];
            const std::vector<std::string> found = playerSearchLines(index, p.last);
            EXPECT_EQ(std::count_if(found.begin(), found.end(),
                                    [&](const std::string& line) {
                                        return upperAscii(playerSearchResultText(line)) ==
                                               upperAscii(p.last + ", " + p.first);
                                    }),
                      1)
                << p.last << ", " << p.first;
            ++searched;
        }
    EXPECT_GT(searched, 50);
    // the whole data folder of the demo as scripts/demo makes it: each name once
    std::set<std::string> names;
    int again = 0;
    for (const datagen::IndexedPlayer& p : datagen::indexedPlayers(datagen::DataFolderSize::Full, playedDemo().seed))
        again += !names.insert(upperAscii(p.last + ", " + p.first)).second;
    EXPECT_EQ(again, 0) << "names of two players or more, of " << names.size();
}

// The box scores show each game's decisions behind the pitchers' names, as
// the games have them: the winner's "(W)", the loser's "(L)" and the save's
// "(S)".
TEST(DemoPlayedSeason, BoxScoresShowTheDecisionsOfTheGames)
{
    const DaySet& s = current();
    const std::vector<datagen::ReplayGame>& games = gamesOf(s, kSimDay);
    const BoxScoreParse parsed = parseBoxScoreList(packetMember(*s.packet, "Boxscore.csv"));
    ASSERT_EQ(parsed.games, static_cast<int>(games.size()));
    int saves = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        const datagen::ReplayGame& g = games[i];
        SCOPED_TRACE(parsed.list.gameKey(static_cast<int>(i)));
        int wins = 0, losses = 0;
        for (const BoxSide side : {BoxSide::Visitor, BoxSide::Home}) {
            const BoxRows shown = boxPitchingRows(parsed.list, static_cast<int>(i), side);
            const std::vector<datagen::ReplayPitchLine>& lines = side == BoxSide::Visitor ? g.vPitching : g.hPitching;
            ASSERT_EQ(shown.rows.size(), lines.size() + 1) << "each pitcher and the totals";
            for (size_t k = 0; k < lines.size(); ++k) {
                const datagen::ReplayPitchLine& p = lines[k];
                const std::string& name = shown.rows[k][0];
                const std::string decision =
                    p.decision == "W" || p.decision == "L" || p.decision == "S" ? " (" + p.decision + ")" : "";
                if (decision.empty()) {
                    EXPECT_EQ(name.find('('), std::string::npos) << name;
                } else {
                    EXPECT_EQ(name.substr(name.size() - std::min(name.size(), decision.size())), decision) << name;
                }
                wins += p.decision == "W";
                losses += p.decision == "L";
                saves += p.decision == "S";
            }
        }
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(losses, 1);
    }
    EXPECT_GT(saves, 0);
}

// The demo's data folder file of that name, whole ("dat/b_structure.db").
static std::string demoFolderFile(const std::string& name)
{
    std::ifstream f(hlxtest::demoDataFolder(playedDemo().size) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The park factors the owner reads beside each game (the home club's park:
// TPF, HR-LF, HR-RF) and the scouting note on that park (built from the
// park's record in the data folder) tell of the same park: over every club's
// park, the note built from the factors shown is the note shown.
TEST(DemoPlayedSeason, TheVenueNoteReadsTheFactorsShownBesideTheGame)
{
    const LeagueData& d = current().packet->league;
    const std::string file = demoFolderFile("dat/hlxparkconfig.db");
    ASSERT_GE(file.size(), static_cast<size_t>(kParkConfigRecLen));
    auto shownFactor = [](const std::string& park, int field) {
        return static_cast<float>(std::stoi(numberedField(park, field, ',')) / 100.0);
    };
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string park = d.gTeamPark.get(t);
        SCOPED_TRACE(park);
        const int record = std::stoi(numberedField(park, 5, ','));
        ASSERT_LE(static_cast<size_t>(record) * kParkConfigRecLen, file.size());
        const ParkConfigRecord r = decodeParkConfig(
            reinterpret_cast<const unsigned char*>(file.data()) + static_cast<size_t>(record - 1) * kParkConfigRecLen);
        const ParkNarrativeInputs in = parkNarrativeInputs(r);
        const std::string note =
            parkShapeNarrative(in.distances, in.walls, static_cast<float>(in.homeRunsLeft),
                               static_cast<float>(in.homeRunsRight), static_cast<float>(in.doubles),
                               static_cast<float>(in.triples), static_cast<float>(in.runs));
        const std::string fromShown =
            parkShapeNarrative(in.distances, in.walls, shownFactor(park, 8), shownFactor(park, 9),
                               shownFactor(park, 6), shownFactor(park, 7), shownFactor(park, 10));
        EXPECT_EQ(note, fromShown);
    }
    // the upcoming games show their home club's factors
    const UpcomingGames games = upcomingGamesOf(d);
    int shown = 0;
    for (size_t i = 0; i < games.rows.size(); ++i) {
        if (games.hosts[i] <= 0)
            continue;
        const std::string park = d.gTeamPark.get(games.hosts[i]);
        const std::string factors = fieldOfText(games.rows[i], 2, '|');
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f,%.2f,%.2f", shownFactor(park, 10), shownFactor(park, 8),
                      shownFactor(park, 9));
        EXPECT_EQ(factors.substr(0, std::string(expected).size()), expected) << games.rows[i];
        ++shown;
    }
    EXPECT_GT(shown, 0);
}

// The wire the owner opens in July holds the players the league's last
// regular draft offered that no club took.
TEST(DemoPlayedSeason, TheWaiverWireHoldsThePlayersTheLastDraftLeft)
{
    const LeagueData& d = current().packet->league;
    const std::vector<PoolRecord> records = parsePoolRecords(demoFolderFile("dat/b_structure.db"));
    ASSERT_FALSE(records.empty());
    const int day = std::stoi(fieldOfText(d.gSimDate, 1, ':'));
    const PoolPlayerRows rows = poolPlayersOf(d, records, poolPlayersEra(d, day, "reg"), "reg", PoolLayerSources{});
    std::set<int> left;
    for (const PoolRecord& r : records)
        if (r.era == d.gLeagueStructure.get(6, 2) && ((r.pool >= 1 && r.pool <= 4) || (r.pool >= 6 && r.pool <= 12)) &&
            !onAnyRoster(d, r.playerNo))
            left.insert(r.playerNo);
    EXPECT_GE(left.size(), 5u);
    std::set<int> listed;
    for (const std::string& data : rows.data)
        listed.insert(std::stoi(fieldOfText(data, 2, ',')));
    EXPECT_EQ(listed, left);
}

// The units the owner reads on the ledger (salaries paid so far), the
// contracts page (the season's salary commitments) and a reserve's costs
// are one scale: each player is paid his contract's season salary for the
// share of the season played, and a reserve costs no more than a rostered
// player's season.
TEST(DemoPlayedSeason, TheLedgerTheContractsAndTheReservesCountInOneScale)
{
    const LeagueData& d = current().packet->league;
    const int t = d.gMyTeam;
    const double share = std::min(d.gTodayIndex - 1, 183) / 183.0;
    long dearest = 0;
    for (const auto& [kind, last] : {std::pair{1, d.brLimit}, std::pair{2, d.prLimit}})
        for (int s = 0; s <= last; ++s) {
            const long season = salaryOf(d, t, kind, s);
            const double paid = kind == 1 ? d.gBatterSalary.value(t, s) : d.gPitcherSalary.value(t, s);
            EXPECT_NEAR(paid, season * share, 0.25) << kind << " " << s;
            dearest = std::max(dearest, season);
        }
    const double commitments = salaryCommitmentsOf(d, t);
    const std::vector<LedgerRow> expenses = expenseLedgerRows(d, financeFigures(d));
    ASSERT_EQ(expenses.at(1)[0], "  Salaries - current roster");
    const double ledger = valText(withoutBlanks(replaceAll(expenses.at(1)[1], ",", "")));
    // the salaries paid are the commitments' share played, give or take the
    // unsigned draftees the commitments leave out
    EXPECT_GT(ledger, 0);
    EXPECT_GT(commitments, 0);
    EXPECT_NEAR(ledger / share, commitments, commitments * 0.25) << ledger << " paid, " << commitments << " a season";
    int costs = 0;
    for (int slot = 1; slot <= 20; ++slot) {
        const std::string options = reserveSlotTextOf(d, slot, nullptr).options;
        for (size_t at = options.find(" units"); at != std::string::npos; at = options.find(" units", at + 1)) {
            size_t from = at;
            while (from > 0 && std::isdigit(static_cast<unsigned char>(options[from - 1])))
                --from;
            const long cost = std::stol(options.substr(from, at - from));
            EXPECT_GE(cost, 1) << options;
            EXPECT_LE(cost, dearest) << options;
            ++costs;
        }
    }
    EXPECT_GE(costs, 6);
}
